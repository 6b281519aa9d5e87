#include "data/info/myInfos/MyWallInfo.h"

#include "data/gameConst/WallTalentConst.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"

namespace varnholt {

void MyWallInfo::setCurWallTalent(std::vector<std::shared_ptr<WallTalentInfo>> talents) {
    std::erase(talents, nullptr);
    _curWallTalent = std::move(talents);
}

std::shared_ptr<WallTalentInfo> MyWallInfo::getWallTalentInfo(int talentId) const {
    return WallTalentInfo::find(_curWallTalent, talentId);
}

int MyWallInfo::durabilityWithTalent(int maxHP) const {
    const auto talent = getWallTalentInfo(WallTalentConst::ID_WALL_HP_INC);
    return detail::addClamped(maxHP, talent ? detail::truncToInt(talent->value()) : 0);
}

void MyWallInfo::updateWallTalent(int talentId) {
    auto talent = getWallTalentInfo(talentId);
    if (!talent) return;
    talent->upGrade();
    dispatchEvent(MyEvent(MyEvent::WALL_TALENT_UPDATE, talentId));
}

int MyWallInfo::getWallTalentSetLvAdd(int talentId) const {
    switch (talentId) {
        case WallTalentConst::ID_FIRE_ARROW: return _arrowFireRateAdd;
        case WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC: return _wallRangeDmgTaken;
        case WallTalentConst::ID_ARROW_CRIT_X3: return _arrow3CritRateAdd;
        case WallTalentConst::ID_LIGHTING_ARROW: return _arrowLightingRateAdd;
        case WallTalentConst::ID_WALL_MELEE_ANTI_INJURY: return _wallAntiInjury;
        case WallTalentConst::ID_WALL_MELEE_DAMAGE_DEC: return _wallMeleeDmgTaken;
        case WallTalentConst::ID_ONE_SHOT_ARROW: return _arrowOneShotRateAdd;
        case WallTalentConst::ID_ICE_ARROW: return _arrowIceRateAdd;
        case WallTalentConst::ID_WALL_INV_WHEN_BROKEN: return _wallInviTimeAdd;
        default: return 0;
    }
}

}  // namespace varnholt
