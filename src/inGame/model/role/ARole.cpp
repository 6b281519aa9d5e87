/*
 * Drives one battlefield role through a state machine keyed by state name. update() runs the
 * state's own work first, then movement, buffs and the view, while the view reports back through
 * events for finished animations and hit points. HP changes end in setCurHP(), which on reaching
 * zero clears the buffs and enters the DEAD state; from then on isDead blocks further state
 * changes, hits and buffs. Area skills, traps and target searches work on the row lists of
 * GameFactory, indexed by the role's row.
 */
#include "inGame/model/role/ARole.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BuffConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/Trap.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/view/role/IRoleView.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// The buff types that hold a role still. isFrozen() tests the same pair, so a new type has to go
// into both.
bool isFreezing(int type) { return type == BuffConst::TYPE_ICE || type == BuffConst::TYPE_STUN; }

// An empty slot has no logic, so a true result also tells the caller that the item may be
// dereferenced.
bool hasLogic(const std::shared_ptr<const ItemSDS>& item, int logicType) {
    return item && ItemConst::containType(item->logicType(), logicType);
}

// Id 0 yields one shared, default-built row, so a role without a hero still has a row to read.
std::shared_ptr<const HeroSDS> rowOf(int heroId) {
    if (heroId != 0) return StaticData::getHero(heroId);
    static const auto empty = std::make_shared<const HeroSDS>();
    return empty;
}

// A missing entry and text that is no number both give 0.
double pivotOf(const ARole::Res& res, std::size_t i) {
    return res.size() > i ? std::atof(res[i].c_str()) : 0;
}

// The states whose animation ends by itself.
bool waitsForCompletion(const std::string& s) {
    // Each state here has its branch in onAnimationComplete(); setState() calls that by hand when
    // the view cannot play the animation, so a state added here needs a branch there too.
    return s == RoleState::ATK || s == RoleState::SKILL || s == RoleState::RUSH || s == RoleState::BORN ||
           s == RoleState::DISP || s == RoleState::DEAD;
}

}  // namespace

// The base class is initialised before the members, so the view is still read here before it is
// moved into roleView.
ARole::ARole(int heroId, RoleViewPtr view, int row)
    : LinesGameObject(view ? view->displayObject() : nullptr, row, false),
      roleView(std::move(view)),
      _heroSds(rowOf(heroId)) {
    areaWidth = _heroSds->hitAreaWidth();
    areaHeight = _heroSds->hitAreaHeight();
    // Height becomes a number of rows: 100 gives 1, 101 to 150 give 2, and more gives 3.
    areaHeightCount = areaHeight <= 100 ? 1 : areaHeight <= 150 ? 2 : 3;
    // Truncated, so a width of 75 gives 37; checkCollision() uses it as the reach to either side.
    half = static_cast<int>(areaWidth * 0.5);
    _thinkPeriod = _heroSds->thinkPeriod();
    _range = _heroSds->range();
}

ARole::~ARole() = default;

// Listening has to wait until here: it calls shared_from_this(), which works only once a
// shared_ptr owns the role and therefore not in the constructor.
void ARole::init() {
    LinesGameObject::init();
    BattleObserver::joined(*this);
    listenToView();
    // The equipment is set by now (the subclass's constructor).
    _thinkPeriod = _heroSds->thinkPeriod();
    _range = _heroSds->range();
    // The ring can shorten the period only down to 500: a period of 1200 less 900 gives 500, not
    // 300.
    if (hasLogic(_ring, ItemConst::L_TYPE_THINKPERIOD_DEC))
        _thinkPeriod = std::max(500, _heroSds->thinkPeriod() - _ring->thinkPeriodDec());
    if (hasLogic(_weapon, ItemConst::L_TYPE_RANGE)) _range = _heroSds->range() + _weapon->rangeAdd();
}

// The callbacks hold weak pointers because the view keeps them while the role keeps the view;
// strong ones would form a cycle and neither would be freed. The handles are stored so that
// forgetView() can take them off.
void ARole::listenToView() {
    if (!roleView || !_view) return;
    std::weak_ptr<ARole> weak = std::static_pointer_cast<ARole>(shared_from_this());
    _viewListeners.push_back(_view->addEventListener(engine::Event::COMPLETE, [weak](engine::Event&) {
        if (auto self = weak.lock()) self->onAnimationComplete();
    }));
    // Views without bones send no hit point events here; updateAtk() and updateSkill() poll for
    // the point instead.
    if (!_heroSds->useBones()) return;
    _viewListeners.push_back(_view->addEventListener(RoleEvent::ANIMA_HIT_POINT, [weak](engine::Event&) {
        if (auto self = weak.lock()) self->attackHitPoint();
    }));
    _viewListeners.push_back(_view->addEventListener(RoleEvent::ANIM_SKILL_HIT_POINT, [weak](engine::Event&) {
        if (auto self = weak.lock()) self->skillHitPoint();
    }));
}

void ARole::forgetView() {
    if (_view)
        for (const auto& handle : _viewListeners) _view->removeEventListener(handle);
    _viewListeners.clear();
}

// ---- state machine ----

void ARole::setState(const std::string& s) {
    // Asking for the current state again does not restart it, so a second attack has to pass
    // through another state. Once dead() has run, DEAD cannot be left.
    if (s == _state || isDead) return;
    _lastState = _state;
    // Set before the view and the branches below run, so that a nested setState() made from one of
    // them compares against the new state.
    _state = s;
    const bool shown = showAnima(s);
    if (s == RoleState::MOVE) {
        move();
    } else if (s == RoleState::IDLE) {
        stop();
        onIDLEBegin();
    } else if (s == RoleState::ATK) {
        // Arms the hit point again: attackHitPoint() strikes once for each entry into ATK.
        _isAttacking = false;
        stop();
    } else if (s == RoleState::DEAD) {
        stop();
        // isDead is set on entering the state, not when the animation ends, so hits and buffs are
        // refused while the role is still falling and fading.
        dead();
    } else if (s == RoleState::SKILL) {
        _isSkilling = false;
        stop();
    } else if (s == RoleState::CREATING || s == RoleState::RUSH) {
        stop();
    }
    // The last test covers a branch above that has already moved the role on to another state;
    // ending the old one would then cut the new one short.
    if (shown || !waitsForCompletion(s) || _state != s) return;
    // The view cannot show it: no completion will come, so the state ends now,
    // after its hit point.
    if (_missingReported.insert(s).second)
        engine::trace("[battle] role " + std::to_string(_heroSds->id()) + " has no animation for " + s +
                      ": the state completes at once");
    if (s == RoleState::ATK) attackHitPoint();
    if (s == RoleState::SKILL) skillHitPoint();
    // Tested again because the hit point itself may have changed the state.
    if (_state == s) onAnimationComplete();
}

// A role without a view counts as shown, so setState() does not end its states at once.
bool ARole::showAnima(const std::string& s) { return roleView ? roleView->showAnimation(s) : true; }

void ARole::onAnimationComplete() {
    if (_state == RoleState::ATK) {
        onAtkEnd();
    } else if (_state == RoleState::DEAD) {
        if (roleView) roleView->stop();
        // Death goes on after its animation: this starts the fade that updateState() counts down
        // to onDeadEnd().
        _deadFadeTimer = DEAD_FADE_TIME;
    } else if (_state == RoleState::SKILL) {
        onSkillEnd();
    } else if (_state == RoleState::RUSH) {
        onRushEnd();
    } else if (_state == RoleState::BORN) {
        setState(RoleState::IDLE);
    } else if (_state == RoleState::DISP) {
        // DISP leaves without a fade: the role is marked dead and disposed of in the same call.
        dead();
        dispose();
    }
}

// The state comes first so that a velocity it sets moves the role in the same frame. It may also
// dispose of the role at the end of a fade, which clears roleView, hence the test before the
// view's update.
void ARole::update(double dt) {
    updateState(dt);
    MovingGameObject::update(dt);
    updateBuffs(dt);
    if (roleView) roleView->update(dt);
}

void ARole::updateState(double dt) {
    const auto thinkTimer = [&] {
        // Fractions are dropped each frame: 100 plus a dt of 16.7 gives 116.
        _atkCache = detail::truncToInt(_atkCache + dt);
        _thinkTimer = detail::truncToInt(_thinkTimer + dt);
        // The timer restarts only when think() reports true; otherwise it is asked again next
        // frame. It also runs on while the role is frozen, so a role may think in the first frame
        // after thawing. Only MOVE and IDLE come here, so nothing is decided during an attack or a
        // skill.
        if (_thinkTimer > getThinkPeriod() && !isDead && !isFrozen() && think()) _thinkTimer = 0;
    };
    if (_state == RoleState::MOVE) {
        updateMove(dt);
        thinkTimer();
    } else if (_state == RoleState::IDLE) {
        updateIdle(dt);
        thinkTimer();
    } else if (_state == RoleState::ATK) {
        updateAtk(dt);
    } else if (_state == RoleState::DEAD) {
        // Zero means that the death animation is still playing and the fade has not begun.
        if (_deadFadeTimer == 0) return;
        _deadFadeTimer = detail::truncToInt(_deadFadeTimer - dt);
        if (_deadFadeTimer <= 0) {
            _deadFadeTimer = 0;
            onDeadEnd();
        } else {
            updateViewAlphaByDead();
        }
    } else if (_state == RoleState::SKILL) {
        updateSkill(dt);
    }
}

// The factor is 1 unless a TYPE_DEC_THINKPERIOD buff is on: a period of 1500 with a buff value of
// 50 gives 750.
int ARole::getThinkPeriod() const { return detail::truncToInt(_thinkPeriod * _thinkPeriodK); }

void ARole::updateAtk(double) {
    if (roleView && roleView->checkAtkPf()) attackHitPoint();
}

void ARole::updateSkill(double) {
    if (roleView && roleView->checkSkillPf()) skillHitPoint();
}

// Reached from polling, from the view's event and from setState() when there is no animation; the
// first to arrive strikes and the flag turns the others away. It is set before the attack runs, so
// a nested call does nothing either.
void ARole::attackHitPoint() {
    if (_isAttacking) return;
    _isAttacking = true;
    // A skeletal view's hit point comes outside the role's frame.
    BattleObserver::Acting acting(this);
    onAtkHitPointFrame();
}

void ARole::skillHitPoint() {
    if (_isSkilling) return;
    _isSkilling = true;
    BattleObserver::Acting acting(this);
    onSkillHitPointFrame();
}

// Without a stored attack the hit point passes silently and the observer is not told of one.
void ARole::onAtkHitPointFrame() {
    // Taken first: the attack may store the next one.
    if (auto attack = std::exchange(_atkFun, nullptr)) {
        BattleObserver::attacked(*this);
        attack();
    }
}

void ARole::onSkillHitPointFrame() {
    // Zero means that no skill has been cast, so there is no row to look up.
    if (_curSkillCasting == 0) return;
    GameSound::playFX(StaticData::getSkill(_curSkillCasting)->fx());
}

// A view stopped by ice or a pause is set going again; otherwise the death animation would stand
// still, its completion would not come and the fade would not start.
void ARole::dead() {
    if (roleView) roleView->play();
    isDead = true;
}

void ARole::updateViewAlphaByDead() {
    // Falls from 1 towards 0: with half the time left the role is half transparent.
    if (_view) _view->setAlpha(static_cast<double>(_deadFadeTimer) / DEAD_FADE_TIME);
}

void ARole::onDeadEnd() { dispose(); }

void ARole::skillViewBegin(int skillId) {
    // Only the flag: the caster runs on while the others stand still.
    isPause = false;
    setState(RoleState::SKILL);
    const auto skill = StaticData::getSkill(skillId);
    if (roleView) roleView->addSkillEffectMC(skill->resCast());
    // Kept for onSkillHitPointFrame(), which looks up the sound of the hit by this id.
    _curSkillCasting = skillId;
    BattleObserver::cast(*this);
    GameSound::playFX(skill->beginFx());
}

int ARole::getSkillPauseTime(const SkillSDS& skill) const {
    int time = skill.pauseTime();
    const auto& vo = GameSceneUtil::vo;
    // In the tutorial a skill that shows no avatar pauses longer: 1000 becomes 1800.
    if (vo && vo->type == LevelConst::TYPE_TUTORIAL && !skill.needAvatarShown()) time += 800;
    return time;
}

// Returns the first match in list order, which need not be the nearest. Only monsters strictly to
// the right in the same row count.
std::shared_ptr<Monster> ARole::getMonsterTargetInNormalAtkRange() const {
    if (_vIndex < 0 || _vIndex >= static_cast<int>(GameFactory::lineMonsters.size())) return nullptr;
    for (const auto& monster : GameFactory::lineMonsters[static_cast<std::size_t>(_vIndex)]) {
        if (!monster->canHit() || monster->x() <= _x || monster->isWoodMan()) continue;
        // Measured to the monster's near edge plus a margin of 50: from x 100 with range 200, a
        // monster 80 wide is reached up to x 290.
        if (monster->x() - _x - monster->areaWidth / 2.0 + 50 <= _range) return monster;
    }
    return nullptr;
}

// Blocks share one list for the whole field, so the row is compared here. Their half width is
// taken as 35: from x 100 with range 200 the limit is x 285.
std::shared_ptr<BlockItems> ARole::getBlockItemsInNormalAtkRange() const {
    for (const auto& block : GameFactory::blockItems) {
        if (block->vIndex() != _vIndex || block->x() <= _x || block->isDead) continue;
        if (block->x() - _x - 35 + 50 <= _range) return block;
    }
    return nullptr;
}

// ---- movement, pause, disposal ----

void ARole::updatePos(double dt) {
    if (velocityX == 0 && velocityY == 0) return;
    double k = 1;
    // TYPE_FREEZE stops and TYPE_LIGHTING halves movement to the left only, so a role under either
    // can still be pushed back to the right at full speed. Ice and stun stop both directions.
    if (velocityX < 0) {
        if (hasBuffOfType(BuffConst::TYPE_FREEZE) || isFrozen())
            k = 0;
        else if (hasBuffOfType(BuffConst::TYPE_LIGHTING))
            k = 0.5;
    } else if (isFrozen()) {
        k = 0;
    }
    // Velocity is per second and dt in milliseconds: -60 over 50 ms at half speed moves the role
    // by -1.5. The factor does not apply to the vertical step.
    setX(_x + velocityX * dt / 1000 * k);
    setY(_y + velocityY * dt / 1000);
    checkSceneEdge();
}

void ARole::checkSceneEdge(bool force) {
    // A role beyond the edge that moves left is left alone, so it can walk in from outside; only
    // rightward movement or force puts it on the edge.
    if (_x > SCENE_EDGE && (force || velocityX > 0)) setX(SCENE_EDGE);
}

void ARole::setPause(bool paused) {
    LinesGameObject::setPause(paused);
    if (!roleView) return;
    // On resuming, a frozen role stays stopped until its buff ends, while a dead one plays on so
    // that its death can finish.
    if (paused)
        roleView->stop();
    else if (isDead || !isFrozen())
        roleView->play();
}

void ARole::dispose() {
    _disposed = true;
    forgetView();
    roleView = nullptr;
    // The list is swapped out first, so _buffs is already empty while the buffs are being disposed
    // of.
    for (const auto& buff : std::exchange(_buffs, {})) buff->dispose();
    _weapon = _armor = _ring = _ring2 = nullptr;
    // Releases whatever the stored attack has captured, now rather than when the role is
    // destroyed.
    _atkFun = nullptr;
    LinesGameObject::dispose();
}

// ---- damage, HP, attack ----

int ARole::beHitted(double damage, int hitType, int quality, bool oneShot, bool trueDamage) {
    // Items scale the damage first, then buffs, and hurt() takes off the defence last. A melee hit
    // of 100 with armour at 0.8 gives 80, doubled by poison 160, less a 25 percent buff 120; with
    // _defK at 0.2 the role loses 96 HP. The result is 120, the damage before defence.
    if (isDead) return 0;
    // True damage skips items, buffs, defence and the one-shot rule, but still pushes the role
    // back.
    if (trueDamage) {
        hurt(damage, true);
    } else {
        if (hasLogic(_armor, ItemConst::L_TYPE_MELEE_DMG_DEC) && hitType == HitConst::TYPE_MELEE)
            damage *= _armor->damageTaken();
        else if (hasLogic(_armor, ItemConst::L_TYPE_RANGE_DMG_DEC) && hitType == HitConst::TYPE_RANGE)
            damage *= _armor->damageTaken();
        if (hasLogic(_weapon, ItemConst::L_TYPE_HIGH_HP_HIGH_DMG)) damage *= _weapon->damageTaken();
        if (hasLogic(_weapon, ItemConst::L_TYPE_RANGE_DMG_DEC) && hitType == HitConst::TYPE_RANGE)
            damage *= _weapon->damageTaken();
        // Doubles once, even with both buffs on the role.
        if (hasBuffOfType(BuffConst::TYPE_DOUBLEHPDEC) || hasBuffOfType(BuffConst::TYPE_POSION)) damage *= 2;
        // A boss takes the ordinary damage of a one-shot hit instead of dying from it.
        if (oneShot && !isBoss()) {
            setCurHP(0);
            if (roleView) roleView->showOneShotAnima();
        } else {
            for (const auto& buff : _buffs)
                if (buff->type() == BuffConst::TYPE_DAMAGE_DEC)
                    damage *= 1 - (buff->sds() ? buff->sds()->heroAttrPercentChange() : 0) / 100.0;
            // Must stay after the loop: a death in here empties _buffs, which the loop walks.
            hurt(damage);
        }
    }
    // Comes after the damage, so a role killed by the hit is not pushed.
    hitBack(quality);
    return detail::truncToInt(damage);
}

void ARole::hurt(double amount, bool ignoreDefence) {
    setCurHP(_curHP - (ignoreDefence ? amount : amount * (1 - _defK)));
}

void ARole::hitBack(int quality, bool, bool capped) {
    if (_x > SCENE_EDGE || isFrozen() || quality == 0) return;
    // A role already moving right is not pushed again, so pushes do not add up while it is still
    // sliding back.
    if (velocityX > 0 || isDead) return;
    // A role without weight cannot be moved.
    const int weight = _heroSds->weight();
    if (weight <= 0) return;
    const auto& data = GameSceneUtil::myInfoDatas;
    const double arrowSpeed = data ? data->arrowSpeed : 1200;
    // With quality 20 and arrow speed 1200, weight 10 gives a push of 120; weight 50 gives 24,
    // which is below 30 and becomes nothing.
    double push = quality / 20.0 * arrowSpeed / weight;
    if (push < 30) push = 0;
    if (capped && push > 300) push = 300;
    // Added to the walking speed: at -40 a push of 120 leaves 80 to the right.
    velocityX += push;
}

void ARole::setCurHP(double value) {
    if (std::isnan(value)) return;
    // _maxHP has to be set before the HP, since a maximum of 0 turns every value into 0. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    value = std::clamp(value, 0.0, std::max(0.0, _maxHP));
    if (value == _curHP) return;
    // Reports the loss after clamping: a hit of 100 on a role with 30 HP counts as 30.
    if (value < _curHP) BattleObserver::hpLost(*this, _curHP - value);
    _curHP = value;
    // Runs once per fall to zero, because setting 0 again returns above as unchanged.
    if (_curHP <= 0) hpBelowZero();
    if (roleView) roleView->showHPBar(_curHP, _maxHP);
}

void ARole::hpBelowZero() {
    // Buffs go while the role is not yet dead, so an iced or stunned view is running again before
    // the DEAD animation is asked for.
    removeAllBuffs();
    setState(RoleState::DEAD);
}

// The weapon's gain comes first and the buffs take their percentage from the raised value. With
// _atk 100, a quarter of the HP left and a weapon value of 0.5, 137.5 is cut to 137; two 20
// percent buffs add 27 and then 27.4, cut to 54, for 191 in all. Buffs add up and do not compound.
int ARole::atk() const {
    double value = _atk;
    if (hasLogic(_weapon, ItemConst::L_TYPE_LOW_HP_HIGH_ATK) && _maxHP > 0)
        value = detail::truncToInt(value * (1 + (1 - _curHP / _maxHP) * _weapon->lowHpHighAtk()));
    double bonus = 0;
    for (const auto& buff : _buffs)
        if (buff->type() == BuffConst::TYPE_ATK_ADD && buff->sds())
            bonus = detail::truncToInt(bonus + buff->sds()->heroAttrPercentChange() * value / 100);
    return detail::truncToInt(value + bonus);
}

// _defK is the share of damage that hurt() takes off. It grows ever more slowly with defence: a
// value equal to DEF_CAL_ARG gives one half. A base of zero or less gives no reduction, which also
// avoids dividing by zero.
void ARole::setDef(double value) {
    _def = value;
    const double base = value + DEF_CAL_ARG;
    _defK = base > 0 ? value / base : 0;
}

// The skill's damage is a percentage of the current attack: 150 at an attack of 80 gives 120.
int ARole::getSkillDamage(const SkillSDS& skill) {
    return detail::truncToInt(static_cast<double>(skill.damage()) * atk() / 100);
}

// The hero class counts as a boss as well, so it too is spared one-shot kills and charm.
bool ARole::isBoss() const {
    const int c = _heroSds->classType();
    return c == HeroConst::CLASS_TYPE_HERO || c == HeroConst::CLASS_TYPE_RAID_BOSS;
}

bool ARole::isSpec() const {
    if (isBoss()) return true;
    switch (_heroSds->classType()) {
        case HeroConst::CLASS_TYPE_BATTLE_BOAT:
        case HeroConst::CLASS_TYPE_BOAT:
        case HeroConst::CLASS_TYPE_CATAPULT:
        case HeroConst::CLASS_TYPE_GOLD_MAN:
        case HeroConst::CLASS_TYPE_HERAT_MAN:
        case HeroConst::CLASS_TYPE_WOOD_MAN:
        case HeroConst::CLASS_TYPE_WOOD_WOMAN:
        case HeroConst::CLASS_TYPE_TANK: return true;
        default: return false;
    }
}

// Compares x only; the row is up to the caller.
bool ARole::checkCollision(const GameObject& arrow) const { return std::abs(arrow.x() - _x) < half; }

// ---- area hits, grid effects, skill projectiles ----

void ARole::hitTargetsInFrontArea(int skillId, int column, int row, int hCount, int vCount, int oneShotPercent) {
    hitArea(skillId, column, row, hCount, vCount, false, oneShotPercent, false);
}

void ARole::hitTargetsInArea(int skillId, int column, int row, int hCount, int vCount, bool strict,
                             int oneShotPercent, bool noDebuffs) {
    hitArea(skillId, column, row, hCount, vCount, strict, oneShotPercent, noDebuffs);
}

void ARole::hitArea(int skillId, int column, int row, int hCount, int vCount, bool strict, int oneShotPercent,
                    bool noDebuffs) {
    // A strict area is dropped when its corner lies off the grid; otherwise it is trimmed to the
    // field.
    if (strict && (column < 0 || row < 0 || row > 6)) return;
    column = std::max(0, column);
    // From the row as asked: a block above the field keeps only what reaches it.
    int lastRow = row + vCount - 1;
    // Row -1 with vCount 3 ends at row 1, so rows 0 and 1 are hit.
    row = std::max(0, row);
    lastRow = std::min(6, lastRow);
    const auto skill = StaticData::getSkill(skillId);
    const int damage = getSkillDamage(*skill);
    // Columns are 70 wide: column 2 with hCount 3 covers x 309 to 520, both ends included.
    const double left = 70.0 * column + 169;
    const double right = left + 70.0 * hCount + 1;
    for (int r = row; r <= lastRow && r < static_cast<int>(GameFactory::lineMonsters.size()); ++r) {
        // A copy, so that the row list may change while monsters are hit and die.
        const auto inRow = GameFactory::lineMonsters[static_cast<std::size_t>(r)];
        for (const auto& monster : inRow) {
            if (!monster->canHit() || monster->x() < left || monster->x() > right) continue;
            // Debuffs go on before the damage: one that doubles damage already counts for this
            // hit, and a monster killed by the hit would refuse them.
            if (!noDebuffs)
                for (const auto& id : skill->hitDebuffs())
                    monster->addBuff(std::atoi(id.c_str()), HitConst::TYPE_SKILL, damage);
            // With a percentage of 0 no number is drawn, so the battle's random sequence does not
            // advance.
            const bool oneShot = oneShotPercent != 0 && Random::battle().range(0, 100) < oneShotPercent;
            monster->beHitted(damage * (monster->isBoss() ? skill->bossDamagePercent() : 1), HitConst::TYPE_SKILL,
                              skill->hitEffectQuality(), oneShot);
            if (monster->roleView) monster->roleView->addSkillEffectMC(skill->resHit());
        }
    }
    showHitArea(hCount, lastRow, row, left);
}

void ARole::showHitArea(int hCount, int lastRow, int row, double left) {
    // Drawn only in non-release builds with the switch on; lastRow below row means that the area
    // missed the field.
    if (ConfigInfo::RELEASE || !ConfigInfo::SHOW_SKILL_HIT_AREA || !GameFactory::topLayer || lastRow < row) return;
    auto outline = std::make_shared<engine::Quad>(hCount * 70.0, (lastRow - row + 1) * 70.0, 0xFFFFFF);
    outline->setAlpha(0.5);
    outline->setX(left + 2 * GameConstData::getDetalX());
    outline->setY((row - 1) * 70.0 + 160);
    GameFactory::topLayer->addChild(outline);
    if (!GameFactory::juggler) return;
    // Weak, so an outline that is already gone by then is simply skipped.
    std::weak_ptr<engine::Quad> weak = outline;
    GameFactory::juggler->delayCall(GameFactory::owner(), [weak] {
        if (auto quad = weak.lock()) quad->removeFromParent(true);
    }, 3);
}

std::vector<std::pair<int, int>> ARole::gridAnimaCells(int column, int row, int hCount, int vCount, int facing) {
    int lastColumn = column + hCount - 1;
    // Facing 1 holds both ends at column 0 or above; with another facing, columns may be negative.
    if (facing == 1) {
        column = std::max(0, column);
        lastColumn = std::max(0, lastColumn);
    }
    // The row is clamped before the height is counted: row -1 with vCount 3 covers rows 0 to 2.
    row = std::clamp(row, 0, 6);
    const int lastRow = std::min(6, row + vCount - 1);
    std::vector<std::pair<int, int>> cells;
    for (int c = column; c <= lastColumn; ++c)
        for (int r = row; r <= lastRow; ++r) cells.emplace_back(c, r);
    return cells;
}

void ARole::createGridAnima(const Res& res, int column, int row, int hCount, int vCount, int facing, bool skeletal) {
    // The first entry names the effect; the next two, if present, shift it.
    if (res.empty() || res[0].empty()) return;
    const double pivotX = pivotOf(res, 1);
    const double pivotY = pivotOf(res, 2);
    for (const auto& [c, r] : gridAnimaCells(column, row, hCount, vCount, facing)) {
        std::shared_ptr<engine::DisplayObject> effect;
        // A skeletal effect has the shift added to its position, while a clip receives it when it
        // is made. Both are otherwise placed at 70 times the column plus 205.
        if (skeletal) {
            auto mc = std::make_shared<SimpleDBSkillMC>(res[0]);
            mc->setX(70.0 * c + 35 + 170 + pivotX);
            mc->setY(160 + 70.0 * r + pivotY);
            effect = mc;
        } else {
            // Without a factory or a clip this cell is left out and the others still get theirs.
            auto clip = GameFactory::viewFactory ? GameFactory::viewFactory->makeSkillClip(res[0], pivotX, pivotY) : nullptr;
            if (!clip) continue;
            if (GameFactory::juggler) GameFactory::juggler->add(clip);
            clip->setX(70.0 * c + 205);
            clip->setY(160 + 70.0 * r);
            effect = clip;
        }
        effect->setScaleX(facing);
        GameFactory::addToLine(r, effect);
    }
}

void ARole::skillShot(int skillId, int direction) {
    const auto skill = StaticData::getSkill(skillId);
    int count = skill->bulletVCount();
    // A negative count means the whole height: 16 rows centred on any row from 0 to 6 cover the
    // field, and the loop drops those outside.
    if (count < 0) count = 16;
    const int first = _vIndex - count / 2;
    const int damage = getSkillDamage(*skill);
    for (int r = first; r < first + count; ++r) {
        if (r < 0 || r > 6) continue;
        // The shots form a wedge: each row away from the caster starts 35 further left and 70
        // higher or lower. From row 3, the shot in row 2 starts at x - 35 and y - 95.
        SkillShot shot{skillId, damage, r, direction, _x - std::abs(r - _vIndex) * 35.0,
                       _y - (_vIndex - r) * 70.0 - 25};
        if (skillBulletMaker) skillBulletMaker(shot);
    }
}

// ---- buffs ----

void ARole::takeTrapHits(int dtMs, bool playerSide) {
    if (_vIndex < 0 || _vIndex >= static_cast<int>(GameFactory::lineTraps.size())) return;
    // A copy, so the row's trap list may change while the hits are dealt.
    const auto traps = GameFactory::lineTraps[static_cast<std::size_t>(_vIndex)];
    for (const auto& trap : traps) {
        // With playerSide set only a boss's traps count, and without it only the others.
        if (trap->isFromBoss != playerSide || !trap->touches(*this, playerSide)) continue;
        // Credits the trap with the damage and the buffs that follow.
        BattleObserver::Acting acting(trap.get());
        beHitted(trap->getDamage(dtMs), HitConst::TYPE_TRAP);
        for (const int buffId : trap->hitBuff()) addBuff(buffId, HitConst::TYPE_SKILL, trap->damage());
    }
}

bool ARole::hasBuffOfType(int type) const {
    return std::any_of(_buffs.begin(), _buffs.end(), [type](const BuffPtr& b) { return b->type() == type; });
}

bool ARole::isFrozen() const {
    return hasBuffOfType(BuffConst::TYPE_ICE) || hasBuffOfType(BuffConst::TYPE_STUN);
}

// Returns a list of its own, so addBuff() can remove buffs from _buffs while walking it.
std::vector<ARole::BuffPtr> ARole::getBuffByBuffType(int type) const {
    std::vector<BuffPtr> found;
    for (const auto& buff : _buffs)
        if (buff->type() == type) found.push_back(buff);
    return found;
}

ARole::BuffPtr ARole::addBuff(int buffId, int, int damage, int forcedTime) {
    if (isDead) return nullptr;
    const auto sds = StaticData::getBuff(buffId);
    const int type = sds->type();
    // A role carries one buff of each type, the new one replacing the old; only TYPE_ATK_ADD
    // stacks.
    if (type != BuffConst::TYPE_ATK_ADD)
        for (const auto& old : getBuffByBuffType(type)) removeBuff(old);
    // Has to follow the removal above, because removeBuff() sets the factor back to 1.
    if (type == BuffConst::TYPE_DEC_THINKPERIOD) _thinkPeriodK = sds->heroAttrPercentChange() / 100.0;
    return createBuffModel(buffId, damage, forcedTime);
}

ARole::BuffPtr ARole::createBuffModel(int buffId, int damage, int forcedTime) {
    const auto sds = StaticData::getBuff(buffId);
    const int type = sds->type();
    // Null tells the caller that the buff did not take hold; bosses and the special classes cannot
    // be charmed.
    if (type == BuffConst::TYPE_CHARM && isSpec()) return nullptr;
    // Kills at once and leaves no buff behind. On a boss it is kept as an ordinary buff without
    // the kill.
    if (type == BuffConst::TYPE_ONE_SHOT && !isBoss()) {
        setCurHP(0);
        if (roleView) roleView->showOneShotAnima();
        return nullptr;
    }
    std::vector<std::shared_ptr<engine::DisplayObject>> effects;
    const auto res = sds->buffRes();
    if (roleView && !res.empty() && !res[0].empty()) {
        const auto show = [&](double x, double y) {
            effects.push_back(roleView->addBuffView(res, false, false, x, y, true, false, sds->useSkeleton()));
        };
        // A catapult shows the effect at three further points besides the centre.
        if (_heroSds->classType() == HeroConst::CLASS_TYPE_CATAPULT) {
            show(50, 0);
            show(-50, 0);
            show(0, -50);
        }
        show(0, 0);
    }
    auto buff = std::make_shared<BuffModel>(buffId, std::move(effects), damage, forcedTime);
    _buffs.push_back(buff);
    // After the buff is in the list, so isFrozen() is already true when onFrozenChange() runs.
    if (isFreezing(type)) {
        if (roleView) roleView->stop();
        onFrozenChange();
    }
    return buff;
}

void ARole::updateBuffs(double dt) {
    if (isDead) return;
    // By index: a death in the pass empties the list.
    for (std::size_t i = 0; i < _buffs.size(); ++i) {
        // A pointer of its own keeps the buff alive for the rest of the step, even if a death
        // takes it off the list.
        const BuffPtr buff = _buffs[i];
        buff->setTimeLeft(detail::truncToInt(buff->timeLeft() - dt));
        // The last step counts only the time the buff still had: with 10 ms left and a dt of 16,
        // timeLeft becomes -6 and the share is 10.
        const int share = buff->timeLeft() < 0 ? detail::truncToInt(dt + buff->timeLeft()) : detail::truncToInt(dt);
        if (buff->type() == BuffConst::TYPE_FIRE || buff->type() == BuffConst::TYPE_POSION) {
            // A burn is the doing of whoever laid it.
            BattleObserver::Acting acting(buff.get());
            // The buff's damage is spread over ten seconds: 100 costs 10 HP a second before
            // defence. It goes straight to hurt(), so item factors and the doubling in beHitted()
            // do not apply.
            hurt(buff->damage() / 10.0 / 1000 * share);
        }
        if (isDead) return;
    }
    // Gathered first, because removeBuff() erases from the list being walked.
    std::vector<BuffPtr> ended;
    for (const auto& buff : _buffs)
        if (buff->timeLeft() <= 0) ended.push_back(buff);
    for (const auto& buff : ended) removeBuff(buff);
}

void ARole::removeBuff(const BuffPtr& buff) {
    auto it = std::find(_buffs.begin(), _buffs.end(), buff);
    // A buff that is no longer on the role is ignored, so removing it twice disposes of it once.
    if (it == _buffs.end()) return;
    _buffs.erase(it);
    // Tested after the erase, so only the other buffs count: a role with ice and stun stays still
    // until both are gone.
    if (isFreezing(buff->type()) && !isFrozen()) {
        if (roleView) roleView->play();
        onFrozenChange();
    }
    if (buff->type() == BuffConst::TYPE_DEC_THINKPERIOD) _thinkPeriodK = 1;
    buff->dispose();
}

void ARole::removeAllBuffs() {
    // Walks a copy, since each removal shortens _buffs.
    for (const auto& buff : std::vector<BuffPtr>(_buffs)) removeBuff(buff);
    if (roleView) roleView->removeAllBuffEffect();
}

}  // namespace varnholt
