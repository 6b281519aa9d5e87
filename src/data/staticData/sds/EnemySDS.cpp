/*
 * Names the fields a schedule entry can take from XML, picks the kind of role for its monster and
 * reads its group size. The role kind goes from the entry's id to the hero row and from that row's
 * class type to an enemy type.
 */
#include "data/staticData/sds/EnemySDS.h"

#include "data/gameConst/HeroConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"

namespace varnholt {

const SdsFieldTable& EnemySDS::fields() const {
    // The names are spelled out because these members are public and have no leading underscore.
    // The attached hero in data has no entry, since code sets it and not the XML.
    static const SdsFieldTable table(
        "EnemySDS", {SdsField("time", &EnemySDS::time), SdsField("level", &EnemySDS::level),
                     SdsField("formation", &EnemySDS::formation), SdsField("wave", &EnemySDS::wave),
                     SdsField("startLine", &EnemySDS::startLine), SdsField("distanceX", &EnemySDS::distanceX),
                     SdsField("warning", &EnemySDS::warning), SdsField("yRandom", &EnemySDS::yRandom)});
    return table;
}

// Takes a bare class type, so it also serves callers that have no schedule entry.
int EnemySDS::enemyTypeOfClass(int classType) {
    switch (classType) {
        case HeroConst::CLASS_TYPE_HERO: return HeroConst::ENEMY_TYPE_BOSS;
        case HeroConst::CLASS_TYPE_CATAPULT: return HeroConst::ENEMY_TYPE_CATAPULT;
        case HeroConst::CLASS_TYPE_BOAT: return HeroConst::ENEMY_TYPE_MONSTER_BOAT;
        case HeroConst::CLASS_TYPE_STEP: return HeroConst::ENEMY_TYPE_STEP;
        case HeroConst::CLASS_TYPE_ELEPHANT: return HeroConst::ENEMY_TYPE_ELEPHANT;
        case HeroConst::CLASS_TYPE_TANK: return HeroConst::ENEMY_TYPE_TANK;
        // These four class types share one enemy type, so the result alone does not tell them
        // apart.
        case HeroConst::CLASS_TYPE_WOOD_MAN:
        case HeroConst::CLASS_TYPE_WOOD_WOMAN:
        case HeroConst::CLASS_TYPE_GOLD_MAN:
        case HeroConst::CLASS_TYPE_HERAT_MAN: return HeroConst::ENEMY_TYPE_WOOD_MAN;
        case HeroConst::CLASS_TYPE_RAID_BOSS: return HeroConst::ENEMY_TYPE_RAID_BOSS;
        // A class type without a case of its own becomes an ordinary monster.
        default: return HeroConst::ENEMY_TYPE_MONSTER;
    }
}

int EnemySDS::enemyType() const {
    const auto row = StaticData::getHero(id());
    // An id without a hero row also counts as an ordinary monster, so the lookup result must be
    // tested before use.
    return row ? enemyTypeOfClass(row->classType()) : HeroConst::ENEMY_TYPE_MONSTER;
}

bool EnemySDS::readWave(int& cols, int& rows) const {
    if (!wave) return false;
    const auto star = wave->find('*');
    if (star == std::string::npos) return false;
    // A view on the stored text, so cutting it in two copies nothing.
    const std::string_view text(*wave);
    // The 0 asks for an int. "3*2" gives cols 3 and rows 2.
    cols = StaticData::changeType(0, text.substr(0, star));
    rows = StaticData::changeType(0, text.substr(star + 1));
    // Both outputs are already written here: "60*2" returns false but leaves 60 in cols, so use
    // them only after true.
    return cols >= 1 && rows >= 1 && cols <= MAX_WAVE_SIDE && rows <= MAX_WAVE_SIDE;
}

}  // namespace varnholt
