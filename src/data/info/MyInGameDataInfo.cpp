/*
 * Takes a snapshot of the player's shooting values, line-up, skills and wall talents for one
 * battle, then runs the wall's HP and answers talent queries from it. One of the three init
 * methods fills the snapshot, and resetHPMP has to follow it, since it copies the maximum set
 * there. The arena variant also rearranges the player's real line-up, which dispose puts back
 * afterwards. Both HP setters end in applyHPChange, which books the difference as healing or
 * damage and notifies listeners.
 */
#include "data/info/MyInGameDataInfo.h"

#include <cmath>

#include "data/gameConst/LevelConst.h"
#include "data/gameConst/WallTalentConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowAtkLevelSDS.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "data/staticData/sds/BowSpeedLevelSDS.h"
#include "data/staticData/sds/WallTalentSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/BattleRules.h"
#include "inGame/data/AntiHackData.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

bool inOpeningBattle() { return GameSceneUtil::vo && GameSceneUtil::vo->type == LevelConst::TYPE_TUTORIAL; }

// The hero that the first tutorial battle adds to the line-up, and its cell.
constexpr int kTutorialHeroId = 10132;

struct OpeningHero {
    int heroId;
    int column;
    int row;
};
constexpr OpeningHero kOpeningHeroes[] = {
    {10001, 4, 3}, {10002, 0, 2}, {10020, 5, 1}, {10021, 5, 5}, {10257, 0, 4},
};

}  // namespace

void MyInGameDataInfo::initByMyInfo() {
    MyInfo& my = GameUtils::myInfo();
    arrowSpeed = my.arrowSpeed;
    _curBolt = my.curBowLevel();
    _shotFreq = my.shotFreq();
    _arrowQuality = my.arrowQuality();
    _arrowAtk = my.arrowAtk();
    _critRate = my.critRate();
    _mulityArrowCount = my.mulityArrowCount();
    _workingHeroList = my.workingHeroList();
    _curSkillList = my.curSkillList();
    _curWallTalent = my.curWallTalent();
    arrowFireRateAdd = my.arrowFireRateAdd();
    wallRangeDmgTaken = my.wallRangeDmgTaken();
    arrow3CritRateAdd = my.arrow3CritRateAdd();
    arrowLightingRateAdd = my.arrowLightingRateAdd();
    wallAntiInjury = my.wallAntiInjury();
    wallMeleeDmgTaken = my.wallMeleeDmgTaken();
    arrowOneShotRateAdd = my.arrowOneShotRateAdd();
    arrowIceRateAdd = my.arrowIceRateAdd();
    wallInviTimeAdd = my.wallInviTimeAdd();
    _mSkillSDS = my.mSkillSDS();
    _mainHeroSkillMulityCount = my.mainHeroSkillMulityCount();

    _maxHP = my.durabilityWithTalent(my.maxHP());

    if (TutorialLogic::curServerStep == 1) {
        auto hero = std::make_shared<HeroInfo>(kTutorialHeroId, 0);
        hero->setIsWorking(true);
        // Set after setIsWorking, which puts the cell back to 0, 0 when the state changes.
        hero->inGamePosX = 4;
        hero->inGamePosY = 3;
        _workingHeroList.push_back(hero);
        // Heroes without an active skill add nothing, so positions in the skill list need not
        // match those in the hero list.
        if (hero->skillInfo()) _curSkillList.push_back(hero->skillInfo());
    }
}

void MyInGameDataInfo::initByPvpInfo() {
    MyInfo& my = GameUtils::myInfo();
    // The backup is taken once. A second call before dispose would otherwise save the arena
    // line-up as the normal one.
    if (!_hasHeroListbak) {
        _heroListbak = my.workingHeroList();
        _hasHeroListbak = true;
    }
    const auto arena = my.pvpWorkingHeroList();
    // Without an arena line-up the normal one stays in place and is used for the snapshot.
    if (!arena.empty() && arena.front()) {
        // The order matters: the new main hero is set first, the other working heroes are then
        // released, and the arena's remaining heroes enter with their list index, 1 and up, as
        // slot.
        my.setMainHero(arena.front()->sid());
        const int mainSid = arena.front()->sid();
        for (const auto& hero : my.workingHeroList())
            if (hero && hero->sid() != mainSid) my.setHeroWorking(hero->sid(), false, false);
        for (std::size_t i = 1; i < arena.size(); ++i)
            if (arena[i]) my.setHeroWorking(arena[i]->sid(), true, false, static_cast<int>(i));
    }
    // Runs last so that the snapshot reads the rearranged line-up.
    initByMyInfo();
}

void MyInGameDataInfo::initTutorialInfo() {
    arrowSpeed = GameUtils::myInfo().arrowSpeed;
    _curBolt = 6;
    _shotFreq = StaticData::getBowSpeedLevel(200)->speed();
    _arrowQuality = 1;
    _arrowAtk = StaticData::getBowAtkLevel(100)->atk();
    _critRate = 0;
    _mulityArrowCount = StaticData::getBow(6)->arrowNum();
    _maxHP = 1000;
    _workingHeroList.clear();
    _curSkillList.clear();
    for (const auto& h : kOpeningHeroes) {
        // The table id doubles as the server id here, which gives each of these heroes a distinct
        // one for resetHeroPos.
        auto hero = std::make_shared<HeroInfo>(h.heroId, h.heroId);
        hero->inGamePosX = h.column;
        hero->inGamePosY = h.row;
        if (hero->skillInfo()) _curSkillList.push_back(hero->skillInfo());
        _workingHeroList.push_back(std::move(hero));
    }
    _curWallTalent = MyInfo::getTutorialSceneWallTalent();
    // The first entry of kOpeningHeroes leads, so its lord skill serves the battle. The loop above
    // must have filled the list before front() is read.
    _mSkillSDS = StaticData::getMSkill(_workingHeroList.front()->mSkillID());
    _mainHeroSkillMulityCount = 0;
}

void MyInGameDataInfo::dispose() {
    // Without a preceding initByPvpInfo there is nothing to put back, and a second call does
    // nothing.
    if (!_hasHeroListbak) return;
    MyInfo& my = GameUtils::myInfo();
    // The backup is moved out and the flag cleared before the line-up is touched, so the early
    // return below also leaves the object ready for the next arena battle.
    auto backup = std::move(_heroListbak);
    _heroListbak.clear();
    _hasHeroListbak = false;
    if (backup.empty() || !backup.front()) return;
    // Kept in a local because setMainHero below is about to change who leads, and the old leader
    // still has to be released afterwards.
    const auto currentMain = my.mainHero;
    for (const auto& hero : my.workingHeroList())
        if (hero && hero != currentMain) my.setHeroWorking(hero->sid(), false, false);
    if (backup.front() != currentMain) {
        my.setMainHero(backup.front()->sid());
        if (currentMain) my.setHeroWorking(currentMain->sid(), false, false);
    }
    // Index 0 was the main hero, handled above; the other heroes return to the slots they had,
    // with the index as slot number.
    for (std::size_t i = 1; i < backup.size(); ++i)
        if (backup[i]) my.setHeroWorking(backup[i]->sid(), true, true, static_cast<int>(i));
}

void MyInGameDataInfo::resetHPMP() { _curHP = maxHP(); }

// One call lowers the wall by about a quarter of its maximum at most, however low the value asked
// for. With a maximum of 1000, asking for 100 at full HP leaves 750.
void MyInGameDataInfo::setCurHP(int value) {
    // In the opening battle the wall stops at 1 HP, so it cannot fall there.
    if (value <= 0) value = inOpeningBattle() ? 1 : 0;
    // Offline battles are a demonstration: the wall walks down to 1 HP and
    // never falls (real play needs a server).
    if (!BattleRules::online()) value = 1;
    // Offline, even a healing call arrives here as 1. With a maximum of 1000 successive calls give
    // 750, 500, 250 and then 1, the last step of 249 being within the quarter.
    const int max = maxHP();
    int change = 0;
    if (value > max) {
        // Only the HP really gained is booked. At full HP that is 0, and HP_CHANGE is still sent.
        change = max - _curHP;
        _curHP = max;
    } else if (value == _curHP) {
        return;
    } else if (_curHP - value > max / 4.0) {
        // The wall loses the quarter rounded up, the statistics record it
        // rounded down (maxHP 1001: 250.25 lost as 251, recorded as 250).
        _curHP = static_cast<int>(_curHP - max / 4.0);
        change = -static_cast<int>(max / 4.0);
    } else {
        // Healing within the maximum and losses of up to exactly a quarter are taken as asked.
        change = value - _curHP;
        _curHP = value;
    }
    applyHPChange(change);
}

// Sets the HP without the quarter limit, the opening-battle floor or the offline rule. A value
// above the maximum raises _maxHP instead of being cut.
void MyInGameDataInfo::setOrgCurHP(int value) {
    if (value < 0) value = 0;
    if (value > maxHP()) _maxHP = value;
    if (value == _curHP) return;
    const int change = value - _curHP;
    _curHP = value;
    applyHPChange(change);
}

// Takes a signed difference: -250 adds 250 to totalDamage, since subtracting a negative number
// raises the sum.
void MyInGameDataInfo::applyHPChange(int change) {
    if (change > 0)
        AntiHackData::totalHeal += change;
    else
        AntiHackData::totalDamage -= change;
    dispatchEventWith(MyEvent::HP_CHANGE);
}

double MyInGameDataInfo::hpPercent() const {
    const int max = maxHP();
    // A maximum of 0 gives 0 instead of a division by zero, and the cast keeps the fraction that
    // integer division would drop.
    return max == 0 ? 0 : static_cast<double>(_curHP) / max;
}

int MyInGameDataInfo::getWallTalentSetLvAdd(int talentId) const {
    switch (talentId) {
        case WallTalentConst::ID_FIRE_ARROW: return arrowFireRateAdd;
        case WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC: return wallRangeDmgTaken;
        case WallTalentConst::ID_ARROW_CRIT_X3: return arrow3CritRateAdd;
        case WallTalentConst::ID_LIGHTING_ARROW: return arrowLightingRateAdd;
        case WallTalentConst::ID_WALL_MELEE_ANTI_INJURY: return wallAntiInjury;
        case WallTalentConst::ID_WALL_MELEE_DAMAGE_DEC: return wallMeleeDmgTaken;
        case WallTalentConst::ID_ONE_SHOT_ARROW: return arrowOneShotRateAdd;
        case WallTalentConst::ID_ICE_ARROW: return arrowIceRateAdd;
        case WallTalentConst::ID_WALL_INV_WHEN_BROKEN: return wallInviTimeAdd;
        // The wall HP talent, id 1, also ends here and gets no added levels.
        default: return 0;
    }
}

std::shared_ptr<WallTalentInfo> MyInGameDataInfo::ownedTalent(int talentId) const {
    auto talent = WallTalentInfo::find(_curWallTalent, talentId);
    // A talent at level 0 counts as not owned, so added levels have no effect on their own: level
    // 3 with 2 added gives 5, level 0 with 2 added gives 0.
    return talent && talent->level() > 0 ? talent : nullptr;
}

int MyInGameDataInfo::getWallTalentLevel(int talentId) const {
    const auto talent = ownedTalent(talentId);
    return talent ? detail::addClamped(talent->level(), getWallTalentSetLvAdd(talentId)) : 0;
}

double MyInGameDataInfo::getWallTalentValue(int talentId) const {
    const auto talent = ownedTalent(talentId);
    if (!talent) return 0;
    const double perLevel = talent->sds() ? talent->sds()->valuePerLevel() : 0;
    // Only the added part is cut to two decimals: 3 added levels of 0.125 make 0.375, which counts
    // as 0.37. The talent's own value is taken as it is.
    return talent->value() + std::trunc(getWallTalentSetLvAdd(talentId) * perLevel * 100) / 100;
}

double MyInGameDataInfo::getWallTalentRate(int talentId) const {
    const auto talent = ownedTalent(talentId);
    if (!talent) return 0;
    const double perLevel = talent->sds() ? talent->sds()->ratePerLevel() : 0;
    // Rounded like the value above, but from the row's ratePerLevel.
    return talent->rate() + std::trunc(getWallTalentSetLvAdd(talentId) * perLevel * 100) / 100;
}

void MyInGameDataInfo::resetHeroPos(int sid, int column, int row) {
    for (const auto& hero : _workingHeroList) {
        // The loop goes on after a match, so heroes that share a server id all move to the cell.
        if (!hero || hero->sid() != sid) continue;
        hero->inGamePosX = column;
        hero->inGamePosY = row;
    }
}

}  // namespace varnholt
