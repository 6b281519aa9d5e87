/*
 * Names the columns of a hero row and holds the read rules too long for the header. Raw values
 * stay in the members as filled, apart from bulletOffsetY, and the rules are applied when a getter
 * is called.
 */
#include "data/staticData/sds/HeroSDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

// A new column needs an entry here as well as a member, otherwise the member keeps its default.
const SdsFieldTable& HeroSDS::fields() const {
    static const SdsFieldTable table(
        "HeroSDS",
        {
          SDS_FIELD(HeroSDS, name), SDS_FIELD(HeroSDS, desc), SDS_FIELD(HeroSDS, region), SDS_FIELD(HeroSDS, type),
          SDS_FIELD(HeroSDS, enable), SDS_FIELD(HeroSDS, classType), SDS_FIELD(HeroSDS, quality),
          SDS_FIELD(HeroSDS, str), SDS_FIELD(HeroSDS, inte), SDS_FIELD(HeroSDS, range), SDS_FIELD(HeroSDS, kAtk),
          SDS_FIELD(HeroSDS, kHP), SDS_FIELD(HeroSDS, kDef), SDS_FIELD(HeroSDS, atk), SDS_FIELD(HeroSDS, HP),
          SDS_FIELD(HeroSDS, def), SDS_FIELD(HeroSDS, atkIncr), SDS_FIELD(HeroSDS, HPIncr),
          SDS_FIELD(HeroSDS, defIncr), SDS_FIELD(HeroSDS, weight), SDS_FIELD(HeroSDS, speed),
          SDS_FIELD(HeroSDS, defaultSkill), SDS_FIELD(HeroSDS, advancedSkill), SDS_FIELD(HeroSDS, ghostSkill),
          SDS_FIELD(HeroSDS, res), SDS_FIELD(HeroSDS, bulletRes), SDS_FIELD(HeroSDS, pivotX),
          SDS_FIELD(HeroSDS, bulletOffsetY), SDS_FIELD(HeroSDS, pivotY), SDS_FIELD(HeroSDS, hitAreaHeight),
          SDS_FIELD(HeroSDS, hitAreaWidth), SDS_FIELD(HeroSDS, hpHeight), SDS_FIELD(HeroSDS, hitPointFrame),
          SDS_FIELD(HeroSDS, skillPointFrame), SDS_FIELD(HeroSDS, avatar), SDS_FIELD(HeroSDS, icon),
          SDS_FIELD(HeroSDS, thinkPeriod), SDS_FIELD(HeroSDS, defaultMSkill), SDS_FIELD(HeroSDS, canRecruit),
          SDS_FIELD(HeroSDS, useBones), SDS_FIELD(HeroSDS, isBaseMonster), SDS_FIELD(HeroSDS, setInsteadHeroID),
          SDS_FIELD(HeroSDS, canAwaken), SDS_FIELD(HeroSDS, bossSkill), SDS_FIELD(HeroSDS, boatMonsters),
          SDS_FIELD(HeroSDS, boatMonstersCount)});
    return table;
}

// Values outside 1 to 4 become 1, not the nearest bound: 0 and 5 both read as 1, while 4 stays 4.
int HeroSDS::type() const { return _type <= 0 || _type > 4 ? 1 : _type; }

// Same rule with 5 as the upper bound, so 6 reads as 1 and not as 5.
int HeroSDS::quality() const { return _quality <= 0 || _quality > 5 ? 1 : _quality; }

int HeroSDS::bulletOffsetY() const {
    // Writes to a mutable member from a const method, so a first read counts as a write where
    // threads share the row.
    if (_bulletOffsetY <= 0) _bulletOffsetY = 30;
    return _bulletOffsetY;
}

// Returns a plain string although the member is optional, so the caller cannot see whether the row
// gave one.
std::string HeroSDS::avatar() const { return sds_detail::textureName(_avatar, true); }

// Differs from avatar() in the flag passed to textureName(), so the two are not interchangeable
// even for equal texts.
std::string HeroSDS::icon() const { return sds_detail::textureName(_icon, false); }

}  // namespace varnholt
