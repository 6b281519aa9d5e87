/*
 * Runs a field monster: it walks left, stops when a target or the wall is in reach, attacks and
 * walks on. While it stands or walks freely, findEnmay chooses between IDLE and MOVE each frame;
 * think picks the attack, which is stored in _atkFun before ATK is entered, and onAtkEnd chooses
 * the state after it. _atkPos links the two halves: the range tests write it and updateMove halts
 * there. Charm turns the monster against other monsters, and in a sea battle a raft carries it to
 * the land edge of its row.
 */
#include "inGame/model/role/monsters/Monster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/WallTalentConst.h"
#include "data/info/MonsterManual.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Trap.h"
#include "inGame/model/WallDamage.h"
#include "inGame/model/bullet/HeroBullet.h"
#include "inGame/model/bullet/MonsterBullet.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

constexpr int SHIELD_SOLDIER = HeroConst::CLASS_TYPE_SHIELD;

double multiplier(double (GameSceneVO::*get)() const) {
    const auto& vo = GameSceneUtil::vo;
    return vo ? ((*vo).*get)() : 1;
}

// A growth the row leaves out reads as none (it would make every stat NaN).
double growth(double perLevel) { return std::isnan(perLevel) ? 0 : perLevel; }

bool isSeaBattle() { return GameSceneUtil::vo && GameSceneUtil::vo->isSeaBattle; }

int gameTime() { return GameFactory::gameScene ? GameFactory::gameScene->gameTime() : 0; }

}  // namespace

Monster::Monster(int heroId, RoleViewPtr view, int row, double hpMulityK)
    : ARole(heroId, std::move(view), row), _hpMulityK(hpMulityK) {}

// Relies on the class constants between these two being consecutive; a new class numbered among
// them would count as well.
bool Monster::isWoodMan() const {
    const int c = heroSds()->classType();
    return c >= HeroConst::CLASS_TYPE_WOOD_MAN && c <= HeroConst::CLASS_TYPE_HERAT_MAN;
}

bool Monster::isWarrior() const { return heroSds()->type() == HeroConst::TYPE_WARRIOR; }

bool Monster::ridesTheSea() const {
    if (!isSeaBattle() || forceNoBoat) return false;
    const int c = heroSds()->classType();
    return c != HeroConst::CLASS_TYPE_BOAT && c != HeroConst::CLASS_TYPE_BATTLE_BOAT;
}

// ---- joining the field ----

void Monster::addToScene() {
    switch (heroSds()->classType()) {
        case HeroConst::CLASS_TYPE_BOAT:
        case HeroConst::CLASS_TYPE_BATTLE_BOAT:
        case HeroConst::CLASS_TYPE_ELEPHANT: setX(_x + 150); break;
        case HeroConst::CLASS_TYPE_SHIELD: setX(_x + 100); break;
        default: break;
    }
    ARole::addToScene();
    // Must come before updateBoat, which takes a shield soldier's raft shield from _maxHP.
    initProps();
    if (ridesTheSea()) updateBoat();
    setState(RoleState::MOVE);

    const int id = heroSds()->id();
    const auto& vo = GameSceneUtil::vo;
    if (heroSds()->classType() == HeroConst::CLASS_TYPE_HERO || MonsterManual::containMonster(id)) return;
    if (vo && (vo->type == LevelConst::TYPE_ENDLESS || vo->type == LevelConst::TYPE_TOWER)) return;
    // A kind not yet in the manual is announced and recorded; during the tutorial it is recorded
    // without the announcement.
    if (!TutorialLogic::isInTutorial() && GameFactory::gameScene) GameFactory::gameScene->showNewMonsterWarning(id);
    MonsterManual::addMonster(id);
}

// ---- stats ----

double Monster::getBaseFullHP() const {
    const auto& row = *heroSds();
    // Level 1 gets the plain row value. With HP 100, growth 20, level 3 and factor 10 this is (100
    // + 2 * 20) * 10 = 1400, before the scene's multiplier.
    return (row.HP() + (_curLv - 1) * growth(row.HPIncr())) * _hpMulityK * multiplier(&GameSceneVO::getMonsterHPK);
}

double Monster::getBaseDef() const {
    const auto& row = *heroSds();
    return (row.def() + (_curLv - 1) * growth(row.defIncr())) * multiplier(&GameSceneVO::getMonsterDefK);
}

void Monster::initProps() {
    const auto& row = *heroSds();
    _maxHP = getBaseFullHP();
    // Cut to a whole number here and again after the multiplier: 10 + 0.9 gives 10, and times 1.5
    // gives 15, where a single cut at the end would give 16.
    _atk = detail::truncToInt(row.atk() + (_curLv - 1) * growth(row.atkIncr()));
    _atk = detail::truncToInt(_atk * multiplier(&GameSceneVO::getMonsterAtkK));
    setDef(getBaseDef());
    _baseSpeed = SPEED_K * row.speed();
    // The speed change per millisecond that brings a resting monster to its base speed in 500 ms.
    // Both values are negative, since walking goes left.
    _acc = _baseSpeed / 500.0;
    // Directly: no HP bar.
    _curHP = _maxHP;
}

// ---- one frame ----

void Monster::update(double dt) {
    ARole::update(dt);
    if (canHit()) trapContacts(detail::truncToInt(dt));
    if (ridesTheSea()) updateBoat();
    boulderStrikes();
}

void Monster::updateState(double dt) {
    ARole::updateState(dt);
    // Tested after the base step, so a state changed there already counts.
    if (inSkillCastableState()) findEnmay();
}

bool Monster::inSkillCastableState() const {
    return (_state == RoleState::MOVE || _state == RoleState::IDLE) && !isFrozen() && !GameFactory::isObjPause();
}

void Monster::trapContacts(int dtMs) { takeTrapHits(dtMs, false); }

void Monster::boulderStrikes() {
    if (_charmed) return;
    const auto self = std::static_pointer_cast<ARole>(shared_from_this());
    // A copy of the list, so a strike that leads to boulders being added or removed cannot upset
    // the loop.
    const auto boulders = GameFactory::stoneTrap;
    for (const auto& boulder : boulders) {
        if (boulder->isFromBoss || boulder->isStopped || boulder->vIndex() != _vIndex) continue;
        if (std::abs(boulder->x() - _x) >= StoneTrap::CONTACT_DISTANCE || !boulder->mayStrike(*self)) continue;
        boulder->addHitted(self);
        BattleObserver::Acting acting(boulder.get());
        beHitted(boulder->damage(), HitConst::TYPE_SKILL, boulder->hitQuality());
    }
}

// ---- movement ----

void Monster::stop() {
    // Halts only the walk to the left; a push to the right (velocityX > 0) runs out by itself,
    // except for a dead monster.
    if (velocityX < 0 || _state == RoleState::DEAD) MovingGameObject::stop();
}

void Monster::move() {
    if (velocityX == 0) velocityX = _baseSpeed;
}

void Monster::updateMove(double dt) {
    // A pushed monster slows down, turns and walks again. With base speed -100, _acc is -0.2, so a
    // push of 300 is spent after 1500 ms and full walking speed is back after 2000 ms; the other
    // branch removes the overshoot.
    if (velocityX > _baseSpeed)
        velocityX += _acc * dt;
    else
        velocityX = _baseSpeed;
    // A step past the stop is taken back to _atkPos exactly. The range tests accept equality, so
    // the monster still counts as in reach there.
    if (_x < _atkPos) {
        setX(_atkPos);
        setState(RoleState::IDLE);
    }
}

void Monster::updateAtk(double dt) {
    ARole::updateAtk(dt);
    // An attacker does not walk, but a push it received still fades out; the first value at or
    // below 0 becomes 0.
    if (velocityX > 0)
        velocityX += _acc * dt;
    else
        velocityX = 0;
}

void Monster::updateSkill(double dt) {
    ARole::updateSkill(dt);
    // While _moveTime runs the velocity is left alone, so a movement belonging to the skill is not
    // braked.
    if (_moveTime > 0) return;
    if (velocityX > 0)
        velocityX += _acc * dt;
    else
        velocityX = 0;
}

void Monster::updatePos(double dt) {
    ARole::updatePos(dt);
    checkIsAtLandEdge();
}

// ---- sea: rafts and land edges ----

void Monster::updateBoat() {
    if (!roleView) return;
    const auto& edges = GameFactory::landPixel;
    // A row without an entry reads as WALL_POS_X, which stands for no land: there the raft is kept
    // all the way to the wall.
    const int edge = _vIndex >= 0 && _vIndex < static_cast<int>(edges.size()) ? edges[static_cast<std::size_t>(_vIndex)]
                                                                               : GameConstData::WALL_POS_X;
    if (edge != GameConstData::WALL_POS_X && _x < edge + GameConstData::POS_INTER_HALF - 10) {
        // Landing waits for MOVE, so a monster fighting at the edge stays on its raft until it
        // walks again.
        if (!_raftShown || _state != RoleState::MOVE) return;
        _raftShown = false;
        roleView->setIsBoat(false);
        // The walk animation restarts: on a raft MOVE shows the resting one.
        setState(RoleState::IDLE);
        setState(RoleState::MOVE);
        _isBoat = false;
        _sheildHP = 0;
        return;
    }
    if (_raftShown) return;
    _raftShown = true;
    roleView->setIsBoat(true);
    // Reached once per boarding because of the _raftShown test. A shield soldier with 500 HP gets
    // a shield of 1000, which beHitted uses up before HP and landing sets to 0.
    if (heroSds()->classType() == SHIELD_SOLDIER) {
        _sheildHP = detail::truncToInt(2 * _maxHP);
        roleView->addShield();
    }
    _isBoat = true;
}

void Monster::checkIsAtLandEdge() {
    // A landed monster is held at or left of its row's edge, so a push cannot send it back onto
    // the water without a raft.
    if (!ridesTheSea() || _isBoat) return;
    const auto& edges = GameFactory::landPixel;
    if (_vIndex < 0 || _vIndex >= static_cast<int>(edges.size())) return;
    const int edge = edges[static_cast<std::size_t>(_vIndex)];
    if (_x > edge) setX(edge);
}

// ---- the state setter and its holds ----

bool Monster::tutorialHold() const {
    // Steps 9 to 12 hold once the battle is past 4000 ms. From step 13 the hold needs tempTime to
    // be set: with 10000 there, it begins at 13501. Lower steps do not hold.
    if (TutorialLogic::curServerStep != 1) return false;
    const int step = TutorialLogic::curStep;
    if (step >= 9 && step <= 12) return gameTime() > 4000;
    if (step >= 13) return TutorialLogic::tempTime && gameTime() - *TutorialLogic::tempTime > 3500;
    return false;
}

void Monster::setState(const std::string& s) {
    std::string next = s;
    bool held = false;
    // The state reached may differ from the one asked for. A stopped boulder close on the left
    // turns MOVE into IDLE, and the tutorial hold turns everything but DEAD into IDLE, so callers
    // must not assume the monster walks after this call.
    if (s == RoleState::MOVE)
        for (const auto& boulder : GameFactory::stoneTrap) {
            const double ahead = _x - boulder->x();
            if (boulder->isStopped && boulder->vIndex() == _vIndex && ahead > 0 && ahead < StoneTrap::CONTACT_DISTANCE) {
                held = true;
                break;
            }
        }
    if (held)
        next = RoleState::IDLE;
    else if (s != RoleState::DEAD && tutorialHold())
        next = RoleState::IDLE;
    ARole::setState(next);
}

// ---- targets ----

std::shared_ptr<ARole> Monster::getHeroInRange() {
    if (_x > GameConstData::INGAME_WIDTH) return nullptr;
    // Besides finding a target this sets the stop for it: a warrior with range 60 has reach 50, so
    // a target at x 300 gives _atkPos 350. A role level with the monster or behind it does not
    // qualify. The first match in list order wins, not the nearest, and player roles come before
    // charmed monsters.
    const int reach = _range - (isWarrior() ? 10 : 50);
    const auto qualifies = [&](const ARole& role) {
        if (role.isDead || role.vIndex() != _vIndex) return false;
        const double gap = _x - role.x();
        return gap > 0 && gap <= reach;
    };
    for (const auto& role : GameFactory::playerRoles)
        if (qualifies(*role)) {
            _atkPos = detail::truncToInt(role->x() + reach);
            return role;
        }
    for (const auto& monster : GameFactory::charmedMonsters)
        if (qualifies(*monster)) {
            _atkPos = detail::truncToInt(monster->x() + reach);
            return monster;
        }
    return nullptr;
}

bool Monster::inAtkWallRange() {
    // Writes _atkPos even when the answer is false; that is what later ends the march at the wall.
    // A shooter with range 500 stops 450 px in front of the wall line.
    if (isWarrior()) {
        _atkPos = GameConstData::WALL_POS_X + GameConstData::POS_INTER_HALF;
        return _x <= _atkPos;
    }
    _atkPos = GameConstData::WALL_POS_X + _range - 50;
    return _x - GameConstData::WALL_POS_X <= _range - 50;
}

// ---- decisions ----

void Monster::findEnmay() {
    if (_charmed) {
        // A charmed monster does not march. It looks for a monster to attack when its wait is
        // over, and both counters restart even if it finds none.
        if (_atkCache > getThinkPeriod()) {
            if (auto target = getMonsterTargetInNormalAtkRange()) atkMonster(target);
            _atkCache = 0;
            _thinkTimer = 0;
        }
        return;
    }
    // The order matters: a target found first skips the wall test, which would overwrite the
    // target's _atkPos with the wall's.
    if (getHeroInRange() || inAtkWallRange())
        setState(RoleState::IDLE);
    else
        setState(RoleState::MOVE);
}

bool Monster::think() { return tryToNomarAtk(); }

bool Monster::tryToNomarAtk() {
    if (_charmed) {
        auto target = getMonsterTargetInNormalAtkRange();
        if (!target) return false;
        _atkCache = 0;
        atkMonster(target);
        return true;
    }
    // Roles come before the wall. False is returned only by a charmed monster without a target, or
    // during a skill with nothing in reach.
    if (auto target = getHeroInRange()) {
        atkHero(target);
        return true;
    }
    if (inAtkWallRange()) {
        atkWall();
        return true;
    }
    if (_state != RoleState::SKILL) {
        setState(RoleState::MOVE);
        return true;
    }
    return false;
}

void Monster::onIDLEBegin() {
    // A monster that has just stopped walking attacks at once if its wait ran out on the way;
    // otherwise the attack is left to a later think.
    if (_lastState != RoleState::MOVE || _atkCache <= getThinkPeriod()) return;
    think();
    _thinkTimer = 0;
    _atkCache = 0;
}

void Monster::onAtkEnd() {
    const auto set = [this](const std::string& s) {
        // Skips a state already held, so it is not entered a second time.
        if (_state != s) setState(s);
    };
    if (getHeroInRange() || inAtkWallRange() || _charmed)
        set(RoleState::IDLE);
    else
        set(RoleState::MOVE);
}

void Monster::onSkillEnd() { setState(RoleState::MOVE); }

// ---- attacks ----

void Monster::atkHero(const std::shared_ptr<ARole>& target) {
    // The target may be gone by the time the blow lands. Held weakly, it then reads as null and
    // atkHeroLogic drops the blow.
    std::weak_ptr<ARole> weak = target;
    _atkFun = [this, weak] { atkHeroLogic(weak.lock()); };
    setState(RoleState::ATK);
}

void Monster::atkWall() {
    _atkFun = [this] { atkWallLogic(); };
    setState(RoleState::ATK);
}

void Monster::atkHeroLogic(const std::shared_ptr<ARole>& target) {
    if (!target || target->isDead) return;
    if (isWarrior())
        target->beHitted(getNormalAtkDamage(), HitConst::TYPE_MELEE);
    else
        shot();
}

void Monster::atkWallLogic() {
    if (!isWarrior()) {
        shot();
        return;
    }
    // While this holds, a melee blow neither harms the wall nor costs the attacker thorn damage.
    if (WallDamage::isInvi()) return;
    const int wallDamage = WallDamage::of(getNormalAtkDamage(), 10, WallTalentConst::ID_WALL_MELEE_DAMAGE_DEC);
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!isBoss() && data && data->getWallTalentLevel(WallTalentConst::ID_WALL_MELEE_ANTI_INJURY) != 0) {
        // A percentage of the attacker's own maximum: talent value 5 against 300 HP returns 15.
        // Results below 1 are cut to 0 and do nothing. The wall's damage is worked out beforehand
        // and is dealt even if the thorn kills the attacker.
        const int thorn = detail::truncToInt(data->getWallTalentValue(WallTalentConst::ID_WALL_MELEE_ANTI_INJURY) * _maxHP / 100);
        if (thorn > 0) hurt(thorn);
    }
    WallDamage::strike(wallDamage);
}

void Monster::shot() {
    const bool battleBoat = heroSds()->classType() == HeroConst::CLASS_TYPE_BATTLE_BOAT;
    // A battle boat shoots with a fixed range of 1000 from 130 px further left, whatever its own
    // _range is.
    auto bullet = GameObject::create<MonsterBullet>(heroSds()->id(), getNormalAtkDamage(), _vIndex,
                                                    battleBoat ? 1000 : _range);
    bullet->initPos(_x + (battleBoat ? -130 : 0), _y - heroSds()->bulletOffsetY());
}

void Monster::atkMonster(const std::shared_ptr<Monster>& target) {
    std::weak_ptr<Monster> weak = target;
    _atkFun = [this, weak] { atkMonsterLogic(weak.lock()); };
    setState(RoleState::ATK);
}

void Monster::atkMonsterLogic(const std::shared_ptr<Monster>& target) {
    if (!target || target->isDead) return;
    if (isWarrior()) {
        target->beHitted(atk(), HitConst::TYPE_MELEE);
        return;
    }
    // A charmed shooter fires the heroes' bullet type, and its blows use atk() instead of
    // getNormalAtkDamage().
    auto bullet = GameObject::create<HeroBullet>(heroSds()->id(), atk(), _vIndex, _range, nullptr);
    bullet->initPos(_x, _y - heroSds()->bulletOffsetY());
}

// ---- hits taken ----

void Monster::playerHitted(int damage, int quality, int critN, int buffId, int forcedTime) {
    if (roleView) {
        if (critN == 2) roleView->showCritTips();
        if (critN == 3) roleView->showCrit3Tips();
    }
    quality = detail::truncToInt(quality * multiplier(&GameSceneVO::getQualitK));
    beHitted(damage, HitConst::TYPE_BOLT, quality);
    if (buffId != 0)
        addBuff(buffId, HitConst::TYPE_BOLT, damage, forcedTime);
    else if (roleView)
        roleView->addPlayerHitEffect();
    GameSound::playHittedFX();
}

int Monster::beHitted(double damage, int hitType, int quality, bool oneShot, bool trueDamage) {
    // The shield swallows the whole hit that breaks it: with 30 left, a hit of 100 costs no HP.
    // The hit still goes on to the base method with damage 0. True damage passes the shield by.
    if (!trueDamage && _sheildHP > 0) {
        _sheildHP = detail::truncToInt(_sheildHP - damage);
        damage = 0;
        if (_sheildHP <= 0) {
            if (roleView) roleView->destroyShield();
            _sheildHP = 0;
        }
    }
    if (_charmed) quality = 0;
    return ARole::beHitted(damage, hitType, quality, oneShot, trueDamage);
}

void Monster::hitBack(int quality, bool second, bool capped) {
    ARole::hitBack(_charmed ? 0 : quality, second, capped);
}

// ---- charm ----

ARole::BuffPtr Monster::createBuffModel(int buffId, int damage, int forcedTime) {
    const bool charm = StaticData::getBuff(buffId)->type() == BuffConst::TYPE_CHARM && !isSpec();
    // Clears the older buffs before the charm is created, since doing it afterwards would remove
    // the charm too. A special monster skips this and does not change sides.
    if (charm) removeAllBuffs();
    auto buff = ARole::createBuffModel(buffId, damage, forcedTime);
    if (charm && buff) setCharmed(true);
    return buff;
}

void Monster::removeBuff(const BuffPtr& buff) {
    if (buff && buff->type() == BuffConst::TYPE_CHARM && !isSpec()) setCharmed(false);
    ARole::removeBuff(buff);
}

void Monster::setCharmed(bool value) {
    if (value == _charmed) return;
    // Set before the calls below. When charm ends, hpBelowZero may ask for the same change again
    // and must find it already made.
    _charmed = value;
    auto& list = GameFactory::charmedMonsters;
    if (value) {
        setState(RoleState::IDLE);
        const auto self = std::static_pointer_cast<Monster>(shared_from_this());
        if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
        if (roleView) roleView->mirrorAnimation();
        return;
    }
    std::erase_if(list, [this](const std::shared_ptr<Monster>& m) { return m.get() == this; });
    // The end of charm is fatal: 80 of 100 HP becomes -20, and even a full bar becomes 0.
    setCurHP(_curHP - _maxHP);
}

void Monster::hpBelowZero() {
    // Takes a dying charmed monster off the charmed list before the base class handles the death.
    setCharmed(false);
    ARole::hpBelowZero();
}

void Monster::dispose() {
    ARole::dispose();
    // Once: a second dispose is harmless.
    if (isDead && !_killCounted) {
        // Only a monster that is dead when disposed of counts as a kill; one removed alive does
        // not.
        _killCounted = true;
        ++GameScene::killCount;
    }
}

}  // namespace varnholt
