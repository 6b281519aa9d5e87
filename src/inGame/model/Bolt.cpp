/*
 * Runs the player's crossbow: it gathers time into shot periods, turns a period or a touch into a
 * volley, and creates the arrows that fly. An update ends run-out buffs first, then advances the
 * shot timer, sound lock, tap window and statistics. Touches set the aim point and the count of
 * held touches, which the timer reads later. Outside the training level each arrow is rolled
 * separately, and the rolls hand their results to shot() through shared fields such as _arrowRes
 * and _arrowHitBuff, which a crossbow buff also writes. Numeric buffs add an amount that is stored
 * and taken off again when they end.
 */
#include "inGame/model/Bolt.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/bullet/Arrow.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr int kBoltSize = 256;
const std::string kWoodManArrow = "arrowWoodMan";
const std::string kOneShotArrow = "onShotArrow";
const std::string kShotSound = "arrow_shot.wav";
const std::string kShotEffect = "arrowOnHit_view_";

// The buff id and texture that setWallTalentBuffArrow() puts on the next arrow when a talent roll
// succeeds. The buff's time is not here; it comes from the talent's value.
struct TalentArrow {
    int buffId;
    const char* texture;
};
constexpr TalentArrow kIceArrow{2020000, "hanbingjian"};
constexpr TalentArrow kLightingArrow{3020000, "baoleijian"};
constexpr TalentArrow kFireArrow{1020000, "lieyangong"};

// Wall talents behind the talent arrows and rolls.
constexpr int kTalentFire = 2;
constexpr int kTalentCritArrow = 4;
constexpr int kTalentLighting = 5;
constexpr int kTalentOneShot = 8;
constexpr int kTalentIce = 9;

bool isWoodManBattle() { return GameSceneUtil::vo && GameSceneUtil::vo->type == LevelConst::TYPE_WOODMAN; }

}  // namespace

// The aim starts at the right edge of the stage at half height, so automatic fire has a target
// before the first touch. Without in-battle data the fields keep their header defaults: no damage,
// zero rates and one arrow.
Bolt::Bolt()
    : GameObject(std::make_shared<engine::Sprite>()),
      _touchX(GameConstData::STAGE_WIDTH),
      _touchY(GameConstData::STAGE_HEIGHT / 2.0) {
    _container = std::static_pointer_cast<engine::Sprite>(_view);
    _effectLayer = std::make_shared<engine::Sprite>();
    _boltLayer = std::make_shared<engine::Sprite>();
    _container->addChild(_effectLayer);
    _container->addChild(_boltLayer);

    // Set before the crossbow's row is read, because the training level must not take its arrow
    // texture from there.
    _isWoodMan = isWoodManBattle();
    std::string picture;
    if (const auto& data = GameSceneUtil::myInfoDatas) {
        _damage = static_cast<int>(data->arrowAtk());
        _critRate = data->critRate();
        _hitQuality = data->arrowQuality();
        _shotFreq = data->shotFreq();
        _mulityArrowCount = data->mulityArrowCount();
        _arrowV = data->arrowSpeed;
        fireRate = data->getWallTalentRate(kTalentFire);
        iceRate = data->getWallTalentRate(kTalentIce);
        lightingRate = data->getWallTalentRate(kTalentLighting);
        oneShotRate = data->getWallTalentRate(kTalentOneShot);
        critArrowRate = static_cast<int>(data->getWallTalentRate(kTalentCritArrow));
        fireValue = data->getWallTalentValue(kTalentFire);
        iceValue = data->getWallTalentValue(kTalentIce);
        lightingValue = data->getWallTalentValue(kTalentLighting);
        if (auto bow = data->curBolt() > 0 ? StaticData::getBow(data->curBolt()) : nullptr) {
            if (bow->res()) picture = *bow->res();
            if (!_isWoodMan && bow->arrowRes()) _baseRes = *bow->arrowRes();
        }
    }
    // The training level replaces fire rate and arrow count with fixed values: 80000 / (300 + 50)
    // gives a volley of one arrow every 228 ms.
    if (_isWoodMan) {
        _shotFreq = 300;
        _mulityArrowCount = 1;
    }
    // Three texture names work together: _baseRes is the plain arrow and stays as set here,
    // _buffArrowRes is the one a buffed-arrow buff asks for, and _arrowRes is what the next arrow
    // uses. The rolls overwrite _arrowRes, so the other two are needed to restore it.
    _arrowRes = _isWoodMan ? kWoodManArrow : _baseRes;
    _buffArrowRes = _baseRes;

    if (!picture.empty()) {
        // A picture of its own beside the atlases, read when the crossbow
        // enters the stage.
        auto image = std::make_shared<LocalImage>(StaticData::getBoltPath(picture), kBoltSize, kBoltSize);
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        // The picture keeps the turn towards the field's centre (0 on the
        // standard field); aiming turns the layer.
        image->setRotation(std::atan((GameConstData::BOLT_Y - GameConstData::INGAME_HEIGHT / 2.0) /
                                     (GameConstData::BOLT_X - GameConstData::INGAME_WIDTH)));
        _boltLayer->addChild(image);
    }
}

void Bolt::init() {
    GameObject::init();
    BattleObserver::joined(*this);
}

int Bolt::shotPeriodOf(double shotFreq) { return static_cast<int>(80000 / (shotFreq + 50)); }

// Neighbouring arrows lie π/60 (3°) apart and the fan is centred on a. For n = 3 the factors are
// -2, 0 and 2, giving -3°, 0° and +3°; for n = 2 they are -1 and 1, giving -1.5° and +1.5°.
double Bolt::fanAngle(double a, int i, int n) { return a + (2 * i + 1 - n) * std::numbers::pi / 120; }

double Bolt::rotation() const { return _boltLayer ? _boltLayer->rotation() : 0; }

void Bolt::setVisible(bool visible) {
    if (_container) _container->setVisible(visible);
}

void Bolt::update(double dt) {
    // dispose() clears _container, so a late update does nothing.
    if (!_container) return;
    // Buffs come before the shot timer, so one that runs out in this update no longer affects its
    // shot period or its volley.
    updateBuffs(static_cast<int>(dt));
    updateShotTimer(dt);
    if (_soundLock) {
        _soundLockTimer += dt;
        if (_soundLockTimer > SOUND_LOCK_TIME) {
            _soundLock = false;
            _soundLockTimer = 0;
        }
    }
    updateInputCount(dt);
    updateStatistics();
}

bool Bolt::autoFire() const {
    if (GameUtils::preferenceInfo().autoShot() || GameScene::isAutoBattle()) return true;
    return GameFactory::gameScene && GameFactory::gameScene->tutorialAutoShot;
}

void Bolt::updateShotTimer(double dt) {
    // The cast drops the fraction of a millisecond on each update: 100 plus 16.7 is stored as 116.
    _shotTimer = static_cast<int>(_shotTimer + dt);
    const int period = shotPeriod();
    if (period <= 0 || _shotTimer < period) return;
    if (_isShotting > 0 || autoFire()) {
        // Only one period is taken off, so the remainder counts towards the next volley: with a
        // period of 228, a timer of 220 and a step of 16 reach 236, fire, and leave 8. At most one
        // volley is fired per update.
        _shotTimer -= period;
        shot(_touchX, _touchY);
    } else {
        _canShot = true;
    }
}

void Bolt::updateInputCount(double dt) {
    if (_beginCount <= 0) return;
    _beginTimer += dt;
    // The window opens with the first tap, which counts as one of the four. When it closes, the
    // count starts again from nothing whether or not the hint was shown.
    if (_beginTimer <= INPUT_WARNING_WINDOW) return;
    if (_beginCount >= INPUT_WARNING_COUNT && !GameUtils::preferenceInfo().arrowInputCountTipForbidden())
        showHoldHint();
    _beginCount = 0;
    _beginTimer = 0;
}

void Bolt::showHoldHint() {
    // The battle stands still while the panel is open, so both callbacks must call play(); the
    // second also saves the choice not to be asked again.
    GameFactory::pause();
    ConfirmPanel::show(
        HOLD_HINT, [] { GameFactory::play(); }, "确定", HOLD_HINT_NEVER, true,
        [] {
            GameUtils::preferenceInfo().setArrowInputCountTipForbidden(true);
            RecordInfo::saveRecordData();
            GameFactory::play();
        });
}

void Bolt::updateStatistics() {
    if (_statisticsCount < STATISTICS_PERIOD) {
        ++_statisticsCount;
        return;
    }
    _statisticsCount = 0;
    // These are the current values with the buffs included, not the ones read at construction.
    AntiHackData::setAtk(_damage);
    AntiHackData::setSpd(static_cast<int>(_shotFreq));
    AntiHackData::setQua(static_cast<int>(_hitQuality));
    if (GameSceneUtil::myInfoDatas) AntiHackData::setHp(GameSceneUtil::myInfoDatas->maxHP());
    AntiHackData::setCrt(_critRate);
    AntiHackData::setCnt(_mulityArrowCount);
}

void Bolt::touchBegin(double x, double y) {
    if (!TutorialLogic::isInTutorial()) ++_beginCount;
    _touchX = x;
    _touchY = y;
    const int period = shotPeriod();
    if (_canShot) {
        shot(x, y);
        _shotTimer = 0;
        _canShot = false;
    } else if (period > 0) {
        // The timer can exceed the period when a buff has just shortened it. With a timer of 220
        // and a new period of 200 this leaves 20, so the touch does not release a volley at once.
        _shotTimer %= period;
    }
    // Counts fingers rather than holding a flag, so lifting one of two keeps the fire going.
    ++_isShotting;
}

// The floor of 0 matters because resetShotting() may clear the count while a finger is still down,
// and its touchEnd() comes afterwards.
void Bolt::touchEnd(double /*x*/, double /*y*/) { _isShotting = std::max(0, _isShotting - 1); }

void Bolt::updateBoltRot(double x, double y) {
    if (!TutorialLogic::canInGameShot() || !_boltLayer) return;
    // A point behind the crossbow is moved level with it, so it never turns backwards. x may equal
    // BOLT_X here because atan2 accepts a zero difference, unlike the division in shot().
    if (x <= GameConstData::BOLT_X) x = GameConstData::BOLT_X;
    // The timer fires at this stored point, so held fire follows the finger.
    _touchX = x;
    _touchY = y;
    // The differences run from the target back to the crossbow, hence the added half turn.
    _boltLayer->setRotation(std::atan2(GameConstData::BOLT_Y - y, GameConstData::BOLT_X - x) + std::numbers::pi);
}

void Bolt::shot(double x, double y) {
    if (!TutorialLogic::canInGameShot() || !_container) return;
    // A touch shoots outside the crossbow's frame too: the arrows are its own.
    BattleObserver::Acting acting(this);
    // Keeps x right of the crossbow, so the division below never has a zero divisor and the plain
    // atan is enough for the whole forward half.
    if (x <= GameConstData::BOLT_X) x = GameConstData::BOLT_X + 1;
    const double a = std::atan((GameConstData::BOLT_Y - y) / (GameConstData::BOLT_X - x));
    _isCrit = false;
    _isOneShot = false;
    const int n = _mulityArrowCount;
    for (int i = 0; i < n; ++i) {
        const double angle = fanAngle(a, i, n);
        // In the training level no roll is made: _isCrit stays false, so the damage is not
        // multiplied by this k.
        int k = 2;
        _isTalentBuff = false;
        if (!_isWoodMan) k = rollArrow();
        auto image = InGameObjPool::createImage(_arrowRes);
        if (image) {
            image->setPivotX(image->width() / 2);
            image->setPivotY(image->height() / 2);
            image->setRotation(angle);
            if (GameFactory::topLayer) GameFactory::topLayer->addChild(image);
        }
        // The product is formed in 64 bits because a damage of 1,000,000,000 times 3 no longer
        // fits an int.
        const int damage = _isCrit ? detail::clampToInt(static_cast<std::int64_t>(_damage) * k) : _damage;
        auto arrow = GameObject::create<Arrow>(image, damage, static_cast<int>(_hitQuality), k, _arrowHitBuff,
                                               _forceBuffTime, _isOneShot);
        // A talent's effect belongs to one arrow. If _arrowHitBuff stayed set, the next roll would
        // take it for a crossbow buff and skip the talents. An effect from a crossbow buff leaves
        // _isTalentBuff false and so survives.
        if (_isTalentBuff) {
            _arrowHitBuff = 0;
            _forceBuffTime = 0;
            _arrowRes = _baseRes;
        }
        if (_isOneShot) {
            _isOneShot = false;
            _arrowRes = _baseRes;
        }
        arrow->setPos(_x, _y);
        arrow->velocityX = std::cos(angle) * _arrowV;
        arrow->velocityY = std::sin(angle) * _arrowV;
    }
    // The arrows are already on their way; the lock holds back only the sound and the flash when
    // volleys follow closely.
    if (_soundLock) return;
    GameSound::playFX(kShotSound);
    if (auto clip = InGameObjPool::createInGameMovieClip(kShotEffect, 25, false, true)) {
        clip->setPivotX(-25);
        clip->setPivotY(39);
        if (GameFactory::juggler) GameFactory::juggler->add(clip);
        _container->addChild(clip);
    }
    _soundLock = true;
}

// The order matters twice. Each roll may draw from the battle stream, so moving one changes the
// results of later draws, and the one-shot roll must follow the talent roll to put its texture
// over the talent's. getCritK() reads the _isCrit that setCrit() has just set.
int Bolt::rollArrow() {
    setWallTalentBuffArrow();
    setWallTalentOnShot();
    setCrit();
    return getCritK();
}

void Bolt::setWallTalentBuffArrow() {
    // Between arrows shot() clears a talent's own value, so a value found here comes from a
    // crossbow buff. It takes precedence: no talent is rolled and nothing is drawn.
    if (_arrowHitBuff != 0) {
        _arrowRes = _buffArrowRes;
        _isTalentBuff = false;
        return;
    }
    auto& stream = Random::battle();
    // A rate of 0 or less draws nothing from the stream. A rate of 12 succeeds on draws 0 to 11.
    const auto roll = [&stream](double rate) { return rate > 0 && stream.integer(100) < rate; };
    const auto take = [this](const TalentArrow& talent, double seconds) {
        _arrowHitBuff = talent.buffId;
        _forceBuffTime = static_cast<int>(seconds * 1000);
        _arrowRes = talent.texture;
        _isTalentBuff = true;
    };
    // The talents are tried in turn and the first success ends the search. With 10 per cent each,
    // ice comes up in 10 per cent of arrows, lightning in 9 and fire in 8.1.
    if (roll(iceRate)) {
        take(kIceArrow, iceValue);
    } else if (roll(lightingRate)) {
        take(kLightingArrow, lightingValue);
    } else if (roll(fireRate)) {
        take(kFireArrow, fireValue);
    } else {
        _arrowHitBuff = 0;
        _forceBuffTime = 0;
        _arrowRes = _baseRes;
        _isTalentBuff = false;
    }
}

void Bolt::setWallTalentOnShot() {
    if (oneShotRate <= 0) return;
    // A buff's rate replaces the talent's rather than adding to it, and counts only when the
    // talent itself is present. The draw is in hundredths of a per cent: a rate of 0.5 succeeds on
    // 0 to 49 of 10000.
    const double rate = _isBuffOneShot != 0 ? _isBuffOneShot : oneShotRate;
    if (Random::battle().integer(10000) < rate * 100) {
        _isOneShot = true;
        _arrowRes = kOneShotArrow;
    }
}

void Bolt::setCrit() {
    // A crit value of c is a chance of c in 100: one draw of 0 … 99 below c.
    _isCrit = _critRate > 0 && Random::battle().integer(100) < _critRate;
}

int Bolt::getCritK() {
    if (!_isCrit) return 1;
    // The triple hit is a second chance within a critical one: a crit rate of 20 and a
    // critArrowRate of 25 give 5 per cent triple and 15 per cent double hits.
    if (critArrowRate > 0 && Random::battle().integer(100) < critArrowRate) return 3;
    return 2;
}

std::shared_ptr<engine::MovieClip> Bolt::addSkillEffectMC(const std::vector<std::string>& res, bool removeAtEnd,
                                                          bool behind) {
    if (res.size() < 3 || res[0].empty()) return nullptr;
    auto clip = InGameObjPool::createSkillMC(res, false, removeAtEnd);
    if (!clip) return nullptr;
    if (GameFactory::juggler) GameFactory::juggler->add(clip);
    if (behind)
        _effectLayer->addChild(clip);
    else
        _container->addChild(clip);
    return clip;
}

void Bolt::addBuff(int buffId) {
    const auto sds = StaticData::getBuff(buffId);
    if (!sds) {
        engine::trace("Bolt: buff " + std::to_string(buffId) + " not found");
        return;
    }
    // One buff per type is kept, so the loop can stop at the first match. The old one must go
    // before the new one is applied: ending a buffed-arrow buff resets the arrow fields and would
    // wipe out the new values.
    for (std::size_t i = 0; i < _buffs.size(); ++i) {
        if (_buffs[i]->type() == sds->type()) {
            removeBuffAt(i);
            break;
        }
    }
    std::vector<std::shared_ptr<engine::DisplayObject>> effects;
    // The clip is not removed at its end, so it stays on the layer until the buff is taken off.
    if (auto clip = addSkillEffectMC(sds->buffRes2(), false, true)) effects.push_back(clip);
    auto buff = std::make_shared<BuffModel>(buffId, std::move(effects));
    int applied = 0;
    buffOn(*buff, applied);
    // _buffs and _buffApplied share their indices, so an entry must be added to or erased from
    // both together.
    _buffs.push_back(std::move(buff));
    _buffApplied.push_back(applied);
}

// applied receives the exact amount added, because the battle data behind a percentage may differ
// by the time the buff ends. Types that only set fields leave it at 0.
void Bolt::buffOn(const BuffModel& buff, int& applied) {
    const auto& sds = buff.sds();
    switch (buff.type()) {
        case BuffConst::TYPE_BOW_ATK_ADD:
            applied = buff.bowAtkAdd();
            _damage = detail::clampToInt(static_cast<std::int64_t>(_damage) + applied);
            break;
        case BuffConst::TYPE_BOW_CRIT_ADD:
            applied = buff.bowCritPercentAdd();
            _critRate += applied;
            break;
        case BuffConst::TYPE_BOW_QUALITY_ADD:
            applied = buff.bowHitQualityAdd();
            _hitQuality += applied;
            break;
        case BuffConst::TYPE_BOW_COUNT_ADD:
            applied = sds->bowAttrCountAdd();
            _mulityArrowCount += applied;
            break;
        case BuffConst::TYPE_BOW_FREQ_ADD:
            applied = buff.bowShotFreqAdd();
            _shotFreq += applied;
            break;
        case BuffConst::TYPE_BOW_BUFFED_ARROW: {
            const auto textures = sds->arrowRes();
            if (!textures.empty()) _arrowRes = _buffArrowRes = textures.front();
            // While this id is not 0, every roll keeps the buff's texture and skips the talent
            // arrows.
            _arrowHitBuff = sds->arrowHitBuff();
            break;
        }
        case BuffConst::TYPE_PER_ONSHOT:
            _isBuffOneShot = sds->bowAttrPercentAdd();
            break;
        default:
            break;
    }
}

void Bolt::buffOff(const BuffModel& buff, int applied) {
    switch (buff.type()) {
        case BuffConst::TYPE_BOW_ATK_ADD:
            _damage = detail::clampToInt(static_cast<std::int64_t>(_damage) - applied);
            break;
        case BuffConst::TYPE_BOW_CRIT_ADD:
            _critRate -= applied;
            break;
        case BuffConst::TYPE_BOW_QUALITY_ADD:
            _hitQuality -= applied;
            break;
        case BuffConst::TYPE_BOW_COUNT_ADD:
            _mulityArrowCount -= applied;
            break;
        case BuffConst::TYPE_BOW_FREQ_ADD:
            _shotFreq -= applied;
            break;
        case BuffConst::TYPE_BOW_BUFFED_ARROW:
            _arrowRes = _isWoodMan ? kWoodManArrow : _baseRes;
            _buffArrowRes = _baseRes;
            _arrowHitBuff = 0;
            _forceBuffTime = 0;
            _isCrit = false;
            break;
        case BuffConst::TYPE_PER_ONSHOT:
            _isBuffOneShot = 0;
            break;
        default:
            break;
    }
}

void Bolt::removeBuffAt(std::size_t index) {
    // The copy keeps the buff alive after it is erased from the list.
    auto buff = _buffs[index];
    const int applied = _buffApplied[index];
    _buffs.erase(_buffs.begin() + static_cast<std::ptrdiff_t>(index));
    _buffApplied.erase(_buffApplied.begin() + static_cast<std::ptrdiff_t>(index));
    buffOff(*buff, applied);
    for (const auto& effect : buff->effects()) effect->removeFromParent();
    buff->dispose();
}

void Bolt::updateBuffs(int dt) {
    for (const auto& buff : _buffs) buff->setTimeLeft(buff->timeLeft() - dt);
    // Runs from the back, since removing an entry shifts those behind it.
    for (std::size_t i = _buffs.size(); i-- > 0;)
        if (_buffs[i]->timeLeft() <= 0) removeBuffAt(i);
}

// The buffs end while the layers still exist. Clearing the pointers then makes update(), shot()
// and updateBoltRot() return early.
void Bolt::dispose() {
    while (!_buffs.empty()) removeBuffAt(_buffs.size() - 1);
    _effectLayer = _boltLayer = nullptr;
    _container = nullptr;
    GameObject::dispose();
}

}  // namespace varnholt
