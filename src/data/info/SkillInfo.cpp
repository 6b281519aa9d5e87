/*
 * Keeps a skill's level in step with its experience and derives its cool-down. setExp alone
 * changes the level, storing level and experience before it dispatches. cd() starts from
 * getCDByLevel and looks the hero up in the player state on each call, so a change of rings counts
 * at once.
 */
#include "data/info/SkillInfo.h"

#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/SkillInfoEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
// The share of the cool-down a ring takes off; an empty slot takes nothing.
double ringCut(const std::shared_ptr<ItemInfo>& ring) {
    if (!ring || !ring->sds()) return 0;
    return detail::finiteOr(ring->sds()->cdPercentDec(), 0);
}
}  // namespace

SkillInfo::SkillInfo(int skillId, int heroID, int heroSID)
    : _sds(StaticData::getSkill(skillId)), _heroID(heroID), _heroSID(heroSID) {
    // _exp starts at -1, so this 0 passes the equality test and is stored.
    setExp(0);
}

void SkillInfo::setExp(double exp) {
    if (exp == _exp) return;
    _exp = exp;
    const int level = getLevelByExp(detail::truncToInt(exp));
    if (level != _level) {
        _level = level;
        const int maxLv = getMaxLv();
        // A maximum of 0 skips the cap, which would otherwise set the level to 0.
        if (maxLv > 0 && _level >= maxLv) {
            _level = maxLv;
            _exp = StaticData::getSkillWholeLvExp(maxLv);
        }
        dispatchEvent(SkillInfoEvent(SkillInfoEvent::LEVEL_CHANGE));
    }
    dispatchEvent(SkillInfoEvent(SkillInfoEvent::EXP_CHANGE));
}

int SkillInfo::getMaxLv() const { return StaticData::getSkillMaxLv(); }

int SkillInfo::getLevelByExp(int exp) const { return StaticData::getSkillLvByTotalExp(exp); }

int SkillInfo::getCDByLevel(int level) const {
    if (!_sds) return 0;
    // Level 6 takes off 5 × 2 %: 10000 ms becomes 9000.
    return detail::truncToInt(_sds->cd() * (1 - 0.02 * (level - 1)));
}

int SkillInfo::cd() const {
    double value = getCDByLevel(_level);
    if (auto hero = GameUtils::myInfo().getHeroBySID(_heroSID)) {
        // The cuts multiply: two rings of 0.1 leave 81 %, not 80 %.
        value = value * (1 - ringCut(hero->ring())) * (1 - ringCut(hero->ring2()));
    }
    return detail::truncToInt(value);
}

}  // namespace varnholt
