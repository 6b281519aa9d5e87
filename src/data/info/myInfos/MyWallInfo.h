#pragma once
// The wall part of the player state: the wall's maximum HP (by the player level,
// plus the line-up's hero-set bonus), the ten wall talents, and the hero-set
// bonus levels of talents 2 to 10. Maximum HP and the bonus levels are written
// only by the roster's recompute (updateMyAttrByHeros); a talent's own level
// change does not recompute, since the battle reads the talents themselves.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/info/detail/Numbers.h"
#include "data/info/myInfos/MyBowInfo.h"

namespace varnholt {

class WallTalentInfo;

class MyWallInfo : public MyBowInfo {
public:
    // The level is a row of the level table, which the server may send: the
    // figure stops at the ends of the int range.
    [[nodiscard]] static int getMaxHPByLevel(int level) {
        return detail::clampToInt(450 + std::int64_t{100} * level);
    }
    [[nodiscard]] int baseMaxHP() const { return getMaxHPByLevel(level()); }
    [[nodiscard]] int maxHP() const { return _maxHP; }

    [[nodiscard]] const std::vector<std::shared_ptr<WallTalentInfo>>& curWallTalent() const { return _curWallTalent; }
    // Replaces the talent list (the login fill, the new player's defaults); no event.
    void setCurWallTalent(std::vector<std::shared_ptr<WallTalentInfo>> talents);
    [[nodiscard]] std::shared_ptr<WallTalentInfo> getWallTalentInfo(int talentId) const;
    // The wall's durability on a maximum HP: the HP plus the HP talent's own
    // value (no hero-set bonus levels) truncated, summed clamped to the int range.
    [[nodiscard]] int durabilityWithTalent(int maxHP) const;
    // One level up, then WALL_TALENT_UPDATE with the talent id as its data. A
    // talent the player does not have changes nothing.
    void updateWallTalent(int talentId);

    // Hero-set bonus levels by talent (WallTalentConst ids).
    [[nodiscard]] int arrowFireRateAdd() const { return _arrowFireRateAdd; }          // 2
    [[nodiscard]] int wallRangeDmgTaken() const { return _wallRangeDmgTaken; }        // 3
    [[nodiscard]] int arrow3CritRateAdd() const { return _arrow3CritRateAdd; }        // 4
    [[nodiscard]] int arrowLightingRateAdd() const { return _arrowLightingRateAdd; }  // 5
    [[nodiscard]] int wallAntiInjury() const { return _wallAntiInjury; }              // 6
    [[nodiscard]] int wallMeleeDmgTaken() const { return _wallMeleeDmgTaken; }        // 7
    [[nodiscard]] int arrowOneShotRateAdd() const { return _arrowOneShotRateAdd; }    // 8
    [[nodiscard]] int arrowIceRateAdd() const { return _arrowIceRateAdd; }            // 9
    [[nodiscard]] int wallInviTimeAdd() const { return _wallInviTimeAdd; }            // 10
    // The bonus levels of the talent; 0 for talent 1 and unknown ids.
    [[nodiscard]] int getWallTalentSetLvAdd(int talentId) const;

protected:
    int _maxHP = 0;
    int _arrowFireRateAdd = 0;
    int _wallRangeDmgTaken = 0;
    int _arrow3CritRateAdd = 0;
    int _arrowLightingRateAdd = 0;
    int _wallAntiInjury = 0;
    int _wallMeleeDmgTaken = 0;
    int _arrowOneShotRateAdd = 0;
    int _arrowIceRateAdd = 0;
    int _wallInviTimeAdd = 0;

private:
    std::vector<std::shared_ptr<WallTalentInfo>> _curWallTalent;
};

}  // namespace varnholt
