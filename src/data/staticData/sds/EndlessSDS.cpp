/*
 * Names the columns of an endless level and turns the boss skill texts into lists, one inner list
 * for each stored text.
 */
#include "data/staticData/sds/EndlessSDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& EndlessSDS::fields() const {
    static const SdsFieldTable table(
        "EndlessSDS",
        {
          SDS_FIELD(EndlessSDS, enemyLevel), SDS_FIELD(EndlessSDS, formationLimit), SDS_FIELD(EndlessSDS, disNum),
          SDS_FIELD(EndlessSDS, formationNum), SDS_FIELD(EndlessSDS, throwerLevel), SDS_FIELD(EndlessSDS, throwerNum),
          SDS_FIELD(EndlessSDS, bigoneNum), SDS_FIELD(EndlessSDS, bigoneLevel), SDS_FIELD(EndlessSDS, sceneTime),
          SDS_FIELD(EndlessSDS, atkK), SDS_FIELD(EndlessSDS, hpK), SDS_FIELD(EndlessSDS, defK),
          SDS_FIELD(EndlessSDS, hitQualityK), SDS_FIELD(EndlessSDS, bossName), SDS_FIELD(EndlessSDS, enemyIds),
          SDS_FIELD(EndlessSDS, bossLevel), SDS_FIELD(EndlessSDS, bossId), SDS_FIELD(EndlessSDS, reward),
          SDS_FIELD(EndlessSDS, bossSkill)});
    return table;
}

// Splits on each call and returns a new object: the stored pieces "a|b" and "c" give {{"a", "b"},
// {"c"}}. The outer order is that of _bossSkill, and without pieces the result is empty.
std::vector<std::vector<std::string>> EndlessSDS::bossSkill() const {
    std::vector<std::vector<std::string>> skills;
    skills.reserve(_bossSkill.size());
    for (const auto& piece : _bossSkill) skills.push_back(sds_detail::splitText(piece, '|'));
    return skills;
}

}  // namespace varnholt
