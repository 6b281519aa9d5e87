/*
 * Counts one skill's cooldown down in whole milliseconds and runs the stored action with the
 * skill's id once the count is spent and the caller allows it.
 */
#include "inGame/model/role/monsters/BossCDSkillData.h"

#include "data/info/detail/Numbers.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"

namespace varnholt {

using detail::truncToInt;

BossCDSkillData::BossCDSkillData(int skillId, Action action, double cdFactor)
    : _sds(StaticData::getSkill(skillId)), _logicFunc(std::move(action)), _cdFactor(cdFactor) {
    _timer = truncToInt(cd() / 2.0);
}

int BossCDSkillData::cd() const { return _sds ? truncToInt(_sds->cd() * _cdFactor) : 0; }

int BossCDSkillData::id() const { return _sds ? _sds->id() : 0; }

void BossCDSkillData::update(double dt, bool mayFire) {
    _timer = truncToInt(_timer - dt);
    if (_timer > 0 || !mayFire) return;
    // Restarted before the action runs, so a time the action sets through setTimer is kept.
    _timer = cd();
    if (_logicFunc) _logicFunc(id());
}

}  // namespace varnholt
