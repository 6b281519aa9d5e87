/*
 * Drives the raid boss by two countdowns in update(), one to the next strike and one through the
 * retreat. addToScene() places the boss and has initProps() fill its stats; from then on each
 * expired strike timer leads through beginStrike() and two chained tweens to landStrike(), which
 * hits the wall and the heroes. HP changes pass through setCurHP(), which adds losses to the
 * static totalDamage and reports them to BattleObserver before it clamps. fadeOut() starts the
 * second countdown, whose end tells the scene that the raid is over.
 */
#include "inGame/model/role/monsters/RaidBoss.h"

#include <algorithm>
#include <cmath>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BossDialogSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObject.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

const char* const kRetreatAlive = "时间不早了，赶紧撤退！";
const char* const kRetreatBeaten = "哥还会回来的！";

// Converts to int with saturation, because casting a double outside the int range is undefined.
// The negated comparison also catches NaN, which ends up at the lower bound: 5e9 gives 2000000000,
// NaN gives -2000000000.
int whole(double value) {
    if (!(value > -2e9)) return -2000000000;
    if (value > 2e9) return 2000000000;
    return static_cast<int>(value);
}

}  // namespace

RaidBoss::RaidBoss(int heroId, RoleViewPtr view) : Monster(heroId, std::move(view), ROW, 1) {
    totalDamage = 0;
    areaHeightCount = 5;
    forceNoBoat = true;
}

void RaidBoss::addToScene() {
    setX(JOIN_X);
    GameFactory::add(shared_from_this());
    if (_view) GameFactory::addToLine(_vIndex, _view, true);
    initProps();
    setState(RoleState::IDLE);
}

void RaidBoss::initProps() {
    const auto& vo = GameSceneUtil::vo;
    const int level = vo ? vo->raidLv() : 1;
    double hp = 0;
    double attack = 0;
    if (heroSds()->id() == HeroConst::RAID_SOUTH_MAN_BOSS_ID) {
        if (const auto row = StaticData::getRaidMeng(level)) hp = row->hp(), attack = row->atk();
    } else if (const auto row = StaticData::getRaid(level)) {
        hp = row->hp(), attack = row->atk();
    }
    _maxHP = std::isnan(hp) ? 0 : std::max(0.0, hp);
    _atk = whole(attack);
    setDef(0);
    _baseSpeed = 0;
    _acc = 0;
    _curHP = 0;
    // HP rises from 0 here, so nothing is tallied; a server HP above the max is clamped.
    setCurHP(vo ? vo->raidBossHP : 0);
    _atkTimer = ATK_PERIOD;
    _dialogSDS = StaticData::getBossDialog(heroSds()->id(), 0, 0);
}

void RaidBoss::update(double dt) {
    Monster::update(dt);
    // The remainder is cut to whole milliseconds, so 10000 less a frame of 16.7 leaves 9983. On
    // expiry the timer restarts at the full period and does not carry the overshoot over.
    _atkTimer = whole(_atkTimer - dt);
    if (_atkTimer <= 0) {
        _atkTimer = ATK_PERIOD;
        beginStrike();
    }
    if (_fadeTimer <= 0) return;
    _fadeTimer = whole(_fadeTimer - dt);
    if (_fadeTimer <= 0) {
        _fadeTimer = 0;
        if (_view) _view->setAlpha(0);
        // The scene hears of the end once. The retreat flag stays set, so fadeOut() cannot start
        // the countdown again either.
        if (!_ended) {
            _ended = true;
            if (const auto scene = GameFactory::gameScene) scene->raidEnd();
        }
    } else if (_fadeTimer < 1000 && _view) {
        _view->setAlpha(_fadeTimer / 1000.0);
    }
}

void RaidBoss::speakOne(const std::vector<std::string>& lines) {
    if (lines.empty() || !roleView) return;
    roleView->speak(Random::battle().randomValueInArr(lines));
}

void RaidBoss::beginStrike() {
    const auto& juggler = GameFactory::juggler;
    // Without a view or a juggler no tween could call back, so the blow lands at once and no line
    // is spoken.
    if (!_view || !juggler) {
        landStrike();
        return;
    }
    // The tweens can outlive the boss, so their callbacks hold a weak reference and do nothing
    // once it is gone. The blow hangs on the end of the second tween, not the first.
    std::weak_ptr<GameObject> weak = shared_from_this();
    const auto land = [weak] {
        if (auto self = std::static_pointer_cast<RaidBoss>(weak.lock())) self->landStrike();
    };
    const auto shrink = [weak, land] {
        const auto self = std::static_pointer_cast<RaidBoss>(weak.lock());
        if (!self || !self->_view || !GameFactory::juggler) return;
        GameFactory::juggler->tween(self->_view, STRIKE_TWEEN,
                                    {.properties = {{"scaleX", 1.0}, {"scaleY", 1.0}}, .onComplete = land});
    };
    juggler->tween(_view, STRIKE_TWEEN,
                   {.properties = {{"scaleX", STRIKE_SCALE}, {"scaleY", STRIKE_SCALE}}, .onComplete = shrink});
    static const BossDialogSDS silent;
    speakOne((_dialogSDS ? *_dialogSDS : silent).normalAtk());
}

void RaidBoss::landStrike() {
    // The strike lands from a tween's end: the boss's own blow.
    BattleObserver::Acting acting(this);
    GameFactory::shakeScene();
    if (const auto& data = GameSceneUtil::myInfoDatas) {
        // With a max HP of 3000 a full wall goes 3000, 2000, 1000, 0. A wall at 300 would come to
        // -700 and is clamped to 0. From the fifth strike the target value is 0 even if the wall
        // was repaired in between.
        const double left = _hitCount < THIRD_STRIKES ? data->curHP() - data->maxHP() / 3.0 : 0;
        data->setOrgCurHP(std::clamp(whole(left), 0, std::max(0, data->maxHP())));
    }
    ++_hitCount;
    // A copy, so the loop stays valid if a hit changes the list of heroes.
    const auto heroes = GameFactory::heros;
    for (const auto& hero : heroes)
        if (hero) hero->beHitted(getNormalAtkDamage(), HitConst::TYPE_RANGE);
}

void RaidBoss::hitBack(int, bool second, bool capped) { Monster::hitBack(0, second, capped); }

RaidBoss::BuffPtr RaidBoss::addBuff(int buffId, int hitType, int damage, int forcedTime) {
    const auto sds = StaticData::getBuff(buffId);
    const int type = sds ? sds->type() : 0;
    if (type != BuffConst::TYPE_DOUBLEHPDEC && type != BuffConst::TYPE_FIRE && type != BuffConst::TYPE_POSION)
        return nullptr;
    return Monster::addBuff(buffId, hitType, damage, forcedTime);
}

void RaidBoss::setCurHP(double value) {
    if (std::isnan(value)) return;
    // The loss is measured against the unclamped value: from 100 HP a value of -50 adds 150, and
    // at 0 HP a value of -30 still adds 30. Moving the clamp above this would drop such damage
    // from the score.
    if (value < _curHP) {
        totalDamage += _curHP - value;
        BattleObserver::hpLost(*this, _curHP - value);
    }
    // Must come before the early return below, or hits on a boss already at 0 HP would not refresh
    // the shown damage.
    if (roleView) roleView->setHPBar(totalDamage, value, _maxHP);
    value = std::clamp(value, 0.0, std::max(0.0, _maxHP));
    if (value == _curHP) return;
    _curHP = value;
}

int RaidBoss::beHitted(double damage, int hitType, int, bool oneShot, bool trueDamage) {
    // The fraction is dropped: an arrow of 57 counts as 11.
    if (hitType == HitConst::TYPE_BOLT) damage = whole(damage / 5);
    const int result = Monster::beHitted(damage, hitType, 0, oneShot, trueDamage);
    if (roleView && (hitType == HitConst::TYPE_SKILL || hitType == HitConst::TYPE_RANGE ||
                     hitType == HitConst::TYPE_MELEE))
        roleView->showBeHitBySkill(result);
    return result;
}

void RaidBoss::fadeOut() {
    // A second call would otherwise speak again and set the countdown back to its full length.
    if (_retreating) return;
    _retreating = true;
    if (roleView) roleView->speak(_curHP > 0 ? kRetreatAlive : kRetreatBeaten);
    GameFactory::pauseAllObjExcept(shared_from_this());
    _fadeTimer = FADE_TIME;
}

void RaidBoss::dispose() {
    _dialogSDS = nullptr;
    _fadeTimer = 0;
    Monster::dispose();
}

}  // namespace varnholt
