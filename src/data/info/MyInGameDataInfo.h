#pragma once
// The copy of the player's values that one battle plays with: the crossbow's
// values, the wall's maximum and current HP, the wall talents with the bonus
// levels that hero sets grant, the battle's heroes with their grid cells and
// skills, and the main hero's master skill. Every part of a battle reads them
// here, so changes of the player state do not reach a running battle, and an
// arena fight plays with the arena line-up.
//
// The wall's current HP lives only here: every hit and heal goes through the
// curHP setter, which applies the HP rules, adds the change to the battle
// statistics (AntiHackData) and dispatches MyEvent::HP_CHANGE on this object.
//
// One instance, held by the launcher (GameSceneUtil::myInfoDatas), filled again
// at every battle start and restart by the set-up of the game type. The lists
// are new lists whose elements are the player state's own records, so a cell
// set through resetHeroPos is the player's hero's.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

class HeroInfo;
class MSkillSDS;
class SkillInfo;
class WallTalentInfo;

class MyInGameDataInfo : public engine::EventDispatcher {
public:
    // From the player state (every game type but the arena and the opening).
    void initByMyInfo();
    // The arena: the player's line-up is kept aside (once, across restarts) and
    // the arena line-up made the player's, then initByMyInfo.
    void initByPvpInfo();
    // The scripted opening battle's fixed values.
    void initTutorialInfo();
    // Restores the line-up kept aside by initByPvpInfo; nothing otherwise.
    void dispose();
    // curHP = maxHP, with no event and no statistics (the battle start).
    void resetHPMP();

    [[nodiscard]] int maxHP() const { return _maxHP < 0 ? 0 : _maxHP; }
    [[nodiscard]] int curHP() const { return _curHP; }
    // The HP rules: no decrease takes more than a quarter of maxHP; offline the
    // wall stays at 1 HP; in the opening battle it never falls below 1.
    void setCurHP(int value);
    // The raid boss's strikes: no cap, no floor, no offline rule; a value
    // above maxHP raises maxHP.
    void setOrgCurHP(int value);
    // curHP / maxHP.
    [[nodiscard]] double hpPercent() const;

    // The hero-set bonus level of a talent (0 for an id without one).
    [[nodiscard]] int getWallTalentSetLvAdd(int talentId) const;
    // Owned level + bonus when the talent is owned (level > 0), else 0.
    [[nodiscard]] int getWallTalentLevel(int talentId) const;
    // The talent's value and rate with the bonus levels; 0 when not owned.
    [[nodiscard]] double getWallTalentValue(int talentId) const;
    [[nodiscard]] double getWallTalentRate(int talentId) const;
    [[nodiscard]] const std::vector<std::shared_ptr<WallTalentInfo>>& curWallTalent() const { return _curWallTalent; }

    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& workingHeroList() const { return _workingHeroList; }
    [[nodiscard]] const std::vector<std::shared_ptr<SkillInfo>>& curSkillList() const { return _curSkillList; }
    [[nodiscard]] const std::shared_ptr<const MSkillSDS>& mSkillSDS() const { return _mSkillSDS; }
    [[nodiscard]] int mainHeroSkillMulityCount() const { return _mainHeroSkillMulityCount; }
    [[nodiscard]] int curBolt() const { return _curBolt; }
    [[nodiscard]] double shotFreq() const { return _shotFreq; }
    [[nodiscard]] double arrowQuality() const { return _arrowQuality; }
    [[nodiscard]] double arrowAtk() const { return _arrowAtk; }
    [[nodiscard]] int critRate() const { return _critRate; }
    [[nodiscard]] int mulityArrowCount() const { return _mulityArrowCount; }
    // Every hero of the line-up with that server id gets the cell.
    void resetHeroPos(int sid, int column, int row);

    // Flight speed of the crossbow's arrows, px/s.
    double arrowSpeed = 1200;

    // The hero-set bonus levels (levels, whatever the names say).
    int arrowFireRateAdd = 0;
    int wallRangeDmgTaken = 0;
    int arrow3CritRateAdd = 0;
    int arrowLightingRateAdd = 0;
    int wallAntiInjury = 0;
    int wallMeleeDmgTaken = 0;
    int arrowOneShotRateAdd = 0;
    int arrowIceRateAdd = 0;
    int wallInviTimeAdd = 0;

private:
    [[nodiscard]] std::shared_ptr<WallTalentInfo> ownedTalent(int talentId) const;
    void applyHPChange(int change);

    int _curBolt = 0;
    double _shotFreq = 0;
    double _arrowQuality = 0;
    double _arrowAtk = 0;
    int _critRate = 0;
    int _mulityArrowCount = 0;
    int _maxHP = 0;
    int _curHP = 0;
    std::vector<std::shared_ptr<HeroInfo>> _workingHeroList;
    std::vector<std::shared_ptr<SkillInfo>> _curSkillList;
    std::vector<std::shared_ptr<WallTalentInfo>> _curWallTalent;
    std::shared_ptr<const MSkillSDS> _mSkillSDS;
    int _mainHeroSkillMulityCount = 0;
    // During an arena battle: the player's own line-up, restored by dispose.
    std::vector<std::shared_ptr<HeroInfo>> _heroListbak;
    bool _hasHeroListbak = false;
};

}  // namespace varnholt
