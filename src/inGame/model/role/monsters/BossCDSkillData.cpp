#include "inGame/model/role/monsters/BossCDSkillData.h"

#include <cmath>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"

namespace varnholt {

namespace {

int whole(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

}  // namespace

BossCDSkillData::BossCDSkillData(int skillId, Action action, double cdFactor)
    : _sds(StaticData::getSkill(skillId)), _logicFunc(std::move(action)), _cdFactor(cdFactor) {
    _timer = whole(cd() / 2.0);
}

int BossCDSkillData::cd() const { return _sds ? whole(_sds->cd() * _cdFactor) : 0; }

int BossCDSkillData::id() const { return _sds ? _sds->id() : 0; }

void BossCDSkillData::update(double dt, bool mayFire) {
    _timer = whole(_timer - dt);
    if (_timer > 0 || !mayFire) return;
    _timer = cd();
    if (_logicFunc) _logicFunc(id());
}

}  // namespace varnholt
