/*
 * Builds the field table through which a level's rewards, battle settings, placements and
 * dialogues are loaded from its XML row.
 */
#include "data/staticData/sds/SceneLevelSDS.h"

namespace varnholt {

const SdsFieldTable& SceneLevelSDS::fields() const {
    // The atkK, hpK and defK entries load the numbers as the table stores them, and the accessors
    // take the quarter. Scaling here as well would apply it twice: a stored 8 should read as 2,
    // not 0.5. A new level member needs an entry here too, or it keeps its initial value.
    static const SdsFieldTable table(
        "SceneLevelSDS",
        {
          SDS_FIELD(SceneLevelSDS, dropGroup), SDS_FIELD(SceneLevelSDS, type), SDS_FIELD(SceneLevelSDS, thumb),
          SDS_FIELD(SceneLevelSDS, exp), SDS_FIELD(SceneLevelSDS, playerExp), SDS_FIELD(SceneLevelSDS, name),
          SDS_FIELD(SceneLevelSDS, desc), SDS_FIELD(SceneLevelSDS, res), SDS_FIELD(SceneLevelSDS, gold),
          SDS_FIELD(SceneLevelSDS, diamond), SDS_FIELD(SceneLevelSDS, isBoss), SDS_FIELD(SceneLevelSDS, seaBattle),
          SDS_FIELD(SceneLevelSDS, atkK), SDS_FIELD(SceneLevelSDS, hpK), SDS_FIELD(SceneLevelSDS, defK),
          SDS_FIELD(SceneLevelSDS, hitQualityK), SDS_FIELD(SceneLevelSDS, winCondition),
          SDS_FIELD(SceneLevelSDS, killNumber), SDS_FIELD(SceneLevelSDS, totalNumber),
          SDS_FIELD(SceneLevelSDS, levelTime), SDS_FIELD(SceneLevelSDS, difficulty), SDS_FIELD(SceneLevelSDS, hpItem),
          SDS_FIELD(SceneLevelSDS, apCost), SDS_FIELD(SceneLevelSDS, dailyLimit), SDS_FIELD(SceneLevelSDS, npcHeroId),
          SDS_FIELD(SceneLevelSDS, npcLevel), SDS_FIELD(SceneLevelSDS, npcX), SDS_FIELD(SceneLevelSDS, npcY),
          SDS_FIELD(SceneLevelSDS, stoneLevels), SDS_FIELD(SceneLevelSDS, stoneX), SDS_FIELD(SceneLevelSDS, stoneY),
          SDS_FIELD(SceneLevelSDS, ironX), SDS_FIELD(SceneLevelSDS, ironY), SDS_FIELD(SceneLevelSDS, beginDialog),
          SDS_FIELD(SceneLevelSDS, endDialog)});
    return table;
}

}  // namespace varnholt
