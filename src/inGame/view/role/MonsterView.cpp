/*
 * Adds to ARoleView what monsters need: rafts and shields at sea, speech bubbles, the blink of
 * bosses and clones, and the raid boss's damage label and bar. The model's calls arrive through
 * the IRoleView methods; the special views mostly pass them to shared helpers such as speakAt,
 * blink and buildMasterName with their own numbers. Clips are put on GameFactory::juggler as well
 * as on a layer, so they have to leave both when released. A raft that was left behind no longer
 * belongs to the figure, and update and dispose reach it through the weak _raft.
 */
#include "inGame/view/role/MonsterView.h"

#include <cmath>
#include <cstdio>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/ViewActions.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "inGame/GameFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/HpBar.h"
#include "inGame/view/role/RoleDialogBox.h"
#include "managers/TextureManager.h"
#include "panelModules/raid/RaidBossHPBar.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// Values of classType() that matter for rafts: the first shifts the raft image in addRaft, the
// other two get a ripple from init.
constexpr int SHIELD_CLASS = 10;
constexpr int BOAT_CLASS = 11;
constexpr int BATTLE_BOAT_CLASS = 12;

// An image of an atlas with its pivot; null and one trace line when missing.
std::shared_ptr<engine::Image> atlasImage(const std::string& atlas, const std::string& name, double px, double py) {
    auto texture = TextureManager::getTexture(atlas, name);
    if (!texture) {
        engine::trace("MonsterView: " + name + " not found in " + atlas);
        return nullptr;
    }
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(false);
    // A negative pivot means the middle of the image on that axis.
    image->setPivotX(px < 0 ? image->width() / 2 : px);
    image->setPivotY(py < 0 ? image->height() / 2 : py);
    return image;
}

// Accepts null. Callers pass std::exchange(field, nullptr), so the field is already empty when the
// clip is released.
void releaseClip(const std::shared_ptr<engine::MovieClip>& clip) {
    if (!clip) return;
    clip->removeFromJuggler();
    clip->removeFromParent(true);
}

// Removes and releases a raft container wherever it is, its ripple leaving the clock.
void releaseRaft(const std::shared_ptr<engine::Sprite>& container) {
    if (!container) return;
    // Taking the container off the stage does not take its clips off the juggler, so they are
    // removed there first.
    for (int i = container->numChildren() - 1; i >= 0; --i)
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(container->getChildAt(i))) clip->removeFromJuggler();
    container->removeFromParent(true);
}

}  // namespace

MonsterView::MonsterView(int heroId) : ARoleView(heroId, true, true) { _form = RoleMotion::formOf(RoleViewKind::Monster); }

void MonsterView::init() {
    ARoleView::init();
    if (!_sds) return;
    // Only the ripple is shown here, without the raft image. The container still exists, so
    // addShield has something to attach to.
    if (_sds->classType() == BOAT_CLASS) addRaft(-80, 10, false);
    if (_sds->classType() == BATTLE_BOAT_CLASS) addRaft(-15, 3, false);
}

std::string MonsterView::mapAtlas() { return GameSceneUtil::vo ? GameSceneUtil::vo->getAtlasPath() : ""; }

void MonsterView::addRaft(double dx, double dy, bool showRaft) {
    if (_disposed) return;
    auto container = std::make_shared<engine::Sprite>();
    container->setTouchable(false);
    // Index 0 puts the raft behind everything else the role shows.
    _display->addChildAt(container, 0);
    // _raftHeld owns the raft while it is under the figure; _raft only observes it, so it still
    // finds the raft after leaveRaft has handed it to a row.
    _raftHeld = container;
    _raft = container;
    const std::string atlas = mapAtlas();
    auto raft = atlasImage(atlas, "木排", -1, -1);
    // The ripple is placed from the raft's size, so without the raft image the container stays
    // empty. For the same reason the image is loaded even when showRaft is false.
    if (!raft) return;
    raft->setX(_sds && _sds->classType() == SHIELD_CLASS ? -30 : 10);
    if (auto ripple = TextureManager::createInGameMovieClip(atlas, "boatEffect_view_", 24)) {
        // For a raft 100 px wide at x 10, the ripple lies at 10 - 50 - 30 = -70 with dx 0, and at
        // -150 with the dx of -80 used for BOAT_CLASS.
        ripple->setX(raft->x() - raft->width() / 2 - 30 + dx);
        ripple->setY(raft->height() / 2 - 10 + dy);
        if (GameFactory::juggler) GameFactory::juggler->add(ripple);
        container->addChild(ripple);
        ripple->play();
    } else {
        engine::trace("MonsterView: boatEffect_view_ not found in " + atlas);
    }
    // Added after the ripple, so the raft is drawn over it.
    if (showRaft) container->addChild(raft);
}

void MonsterView::setIsBoat(bool boat) {
    // Acts only on a change, so a repeated true does not stack a second raft.
    if (boat == _isBoat || _disposed) return;
    _isBoat = boat;
    if (boat)
        addRaft(0, 0, true);
    else
        leaveRaft();
}

void MonsterView::leaveRaft() {
    // The local pointer keeps the container alive between leaving the figure and joining the row.
    auto container = std::exchange(_raftHeld, nullptr);
    if (!container) return;
    // A value other than 0 starts the blinking in update.
    _blinkTime = RAFT_BLINK_MS;
    container->removeFromParent();
    // The container sat at the figure's origin, so taking over the figure's position leaves the
    // raft on the same spot once it is a child of the row. A shield on it goes along.
    container->setX(_display->x());
    container->setY(_display->y());
    GameFactory::addToLine(MonsterFactory::getCurGridYByPosy(_display->y()), container, true);
}

void MonsterView::addShield() {
    // A shield hangs on the raft container, not on the figure; without a raft none is drawn.
    auto container = _raft.lock();
    if (_disposed || !container) return;
    removeShield();
    _shield = atlasImage(mapAtlas(), "盾牌正常", 100, 80);
    if (_shield) container->addChild(_shield);
}

void MonsterView::destroyShield() {
    removeShield();
    auto container = _raft.lock();
    if (_disposed || !container) return;
    // The broken shield takes the place of the intact one in _shield, so the next addShield,
    // destroyShield or dispose removes it in turn.
    _shield = atlasImage(mapAtlas(), "盾牌损毁", 100, 40);
    if (_shield) container->addChild(_shield);
}

void MonsterView::removeShield() {
    if (auto shield = std::exchange(_shield, nullptr)) shield->removeFromParent(true);
}

bool MonsterView::showAnimation(const std::string& state, bool useSkill2) {
    const auto& vo = GameSceneUtil::vo;
    // The model's state is first translated for this form, afloat or not and in a sea battle or
    // not; without a scene it counts as no sea battle. The base's false is passed on, so the model
    // still learns that no completion will come.
    return ARoleView::showAnimation(RoleMotion::shownState(_form, state, _isBoat, vo && vo->isSeaBattle), useSkill2);
}

void MonsterView::update(double dtMs) {
    ARoleView::update(dtMs);
    // 0 means that no raft was left behind.
    if (_blinkTime == 0) return;
    // Only whole milliseconds count: a step of 16.7 takes off 16.
    _blinkTime -= static_cast<int>(dtMs);
    if (_blinkTime > 0) return;
    // The overshoot is dropped, so one update toggles the raft at most once, however long the
    // step.
    _blinkTime = RAFT_BLINK_MS;
    auto container = _raft.lock();
    if (container) container->setVisible(!container->visible());
    // The count goes on even if the raft is already gone; releaseRaft accepts the null pointer.
    if (++_blinkCount >= RAFT_BLINKS) {
        _blinkTime = 0;
        releaseRaft(container);
        _raft.reset();
    }
}

void MonsterView::addEffect() {
    if (_animaLayer) _animaLayer->setFilter(GameUtils::getBossFilter());
}

void MonsterView::addCircle() {
    // A second call keeps the running circle; if the clip could not be made, a later call tries
    // again.
    if (_disposed || _circle) return;
    _circle = TextureManager::createInGameMovieClip(TextureManager::ATLAS_INGAME, "BossJiaoxiaguanghuan_view_", 24);
    if (!_circle) return;
    _circle->setPivotX(_circle->width() / 2);
    _circle->setPivotY(_circle->height() / 2);
    if (GameFactory::juggler) GameFactory::juggler->add(_circle);
    _bgBuffLayer->addChild(_circle);
    _circle->play();
}

void MonsterView::buildMasterName(int bossId, const std::string& suffix) {
    const auto boss = StaticData::getHero(bossId);
    // The name comes from the master's data, not from this role's own: a boss named A and the
    // suffix "的护卫" give "A的护卫". An unknown boss leaves the suffix alone.
    buildName((boss ? boss->name().value_or("") : "") + suffix, BOSS_NAME_COLOUR, BOSS_GLOW_COLOUR);
}

void MonsterView::speakAt(const std::string& text, double x, double y) {
    if (_disposed || text.empty()) return;
    // The bubble is made once and reused, so x and y count only at the first line spoken.
    if (!_bubble) {
        _bubble = std::make_shared<RoleDialogBox>(160, 70);
        _bubble->setX(x);
        _bubble->setY(y);
    }
    _bubble->setContent(text);
    if (_bubble->parent() != _display.get()) _display->addChild(_bubble);
    _bubble->show();
}

void MonsterView::blink(bool fadeOut, double fps, const std::string& event) {
    if (_disposed) return;
    // The figure is halted for the length of the blink; finish sets it going again.
    stop();
    // A new blink may start during an old one, so the old clips go first.
    releaseClip(std::exchange(_flashRing, nullptr));
    releaseClip(std::exchange(_flashEffect, nullptr));
    auto* juggler = GameFactory::juggler.get();
    _flashRing = TextureManager::createInGameMovieClip(TextureManager::ATLAS_INGAME, "shanxian_view_", fps);
    if (_flashRing) {
        _flashRing->setPivotX(_flashRing->width() / 2);
        _flashRing->setPivotY(72);
        if (juggler) juggler->add(_flashRing);
        _bgBuffLayer->addChild(_flashRing);
        _flashRing->play();
    }
    _flashEffect = TextureManager::createInGameMovieClip(TextureManager::ATLAS_INGAME, "shanxianxiaoguo_view_", fps,
                                                         false, true);
    if (_flashEffect) {
        _flashEffect->setPivotX(42);
        _flashEffect->setPivotY(143);
        if (juggler) juggler->add(_flashEffect);
        _effectLayer->addChild(_flashEffect);
        _flashEffect->play();
    }
    // The starting alpha is the opposite of the target: fading out runs from 1 to 0, fading in
    // from 0 to 1.
    _animaLayer->setAlpha(fadeOut ? 1 : 0);
    std::weak_ptr<engine::Sprite> weak = _display;
    MonsterView* self = this;
    auto finish = [weak, self, event] {
        // A live figure means a live view (its dispose clears the figure).
        auto display = weak.lock();
        if (!display || self->_disposed) return;
        self->play();
        releaseClip(std::exchange(self->_flashEffect, nullptr));
        releaseClip(std::exchange(self->_flashRing, nullptr));
        // Sent last, when the clips are gone and the figure runs again, since a listener may
        // change the view at once. The locked pointer keeps the display object alive meanwhile.
        display->dispatchEventWith(event);
    };
    // Without a juggler the end state is set at once and the event is sent before blink returns,
    // so the model does not wait for a fade that cannot run.
    if (!juggler) {
        _animaLayer->setAlpha(fadeOut ? 0 : 1);
        finish();
        return;
    }
    engine::TweenSpec fade;
    fade.properties = {{"alpha", fadeOut ? 0.0 : 1.0}};
    fade.onComplete = finish;
    // Two fades on one layer would both write its alpha. The new one takes FLASH_SECONDS whatever
    // the fps of the clips.
    juggler->removeTweens(_animaLayer.get());
    juggler->tween(_animaLayer, FLASH_SECONDS, std::move(fade));
}

void MonsterView::dispose() {
    // Makes a second dispose harmless. The view's own clips, bubble and raft go before the base is
    // taken down.
    if (_disposed) return;
    releaseClip(std::exchange(_flashRing, nullptr));
    releaseClip(std::exchange(_flashEffect, nullptr));
    if (auto bubble = std::exchange(_bubble, nullptr)) {
        bubble->removeFromParent();
        bubble->dispose();
    }
    releaseClip(std::exchange(_circle, nullptr));
    _blinkTime = 0;
    removeShield();
    _raftHeld = nullptr;
    // Needed for a raft lying on a row: it is no child of _display any more and would not go with
    // the figure.
    releaseRaft(_raft.lock());
    _raft.reset();
    ARoleView::dispose();
}

// ---- bosses ----

BossView::BossView(int heroId) : MonsterView(heroId) { _form = RoleMotion::formOf(RoleViewKind::Boss); }

std::string BossView::nameText() const { return _sds ? _sds->name().value_or("") : ""; }

void BossView::init() {
    MonsterView::init();
    // nameText is virtual, so PvpBossView adds its level without an init of its own.
    buildName(nameText(), BOSS_NAME_COLOUR, BOSS_GLOW_COLOUR);
    addEffect();
    addCircle();
    if (_animaLayer) {
        // Multiplied and not set, so a mirrored figure keeps its direction; a second run would
        // enlarge it again.
        _animaLayer->setScaleX(_animaLayer->scaleX() * GameConstData::BOSS_VIEW_SCALE);
        _animaLayer->setScaleY(_animaLayer->scaleY() * GameConstData::BOSS_VIEW_SCALE);
    }
    if (_hpBar) _hpBar->setVisible(true);
}

// Scaled like the figure, so that the height still fits it: at a scale of 1.5, a height of 100
// would become 150.
double BossView::getHPHeight() const { return _sds ? _sds->hpHeight() * GameConstData::BOSS_VIEW_SCALE : 0; }

void BossView::speak(const std::string& text) { speakAt(text, -100, -150); }

void BossView::playFlashingAnima(bool fadeOut) { blink(fadeOut, 24, RoleEvent::FLASH_COMPLETE); }

std::string PvpBossView::nameText() const { return BossView::nameText() + "Lv." + std::to_string(_level); }

void GuardView::init() {
    MonsterView::init();
    // _bossId has to be set before init, as the name is built here once.
    buildMasterName(_bossId, "的护卫");
    addEffect();
}

}  // namespace varnholt

namespace varnholt {

void ElephantView::initAnimations() {
    // The rush comes on top of the ordinary monster's animations, whereas WoodManView replaces
    // that set with its own four.
    MonsterView::initAnimations();
    (void)getAnimation(ViewActions::RUSH);
}

void WoodManView::initAnimations() {
    for (const auto& action : {ViewActions::REST, ViewActions::BORN, ViewActions::DISP, ViewActions::DEAD})
        (void)getAnimation(action);
}

void WoodManView::showAddThreePoint() {
    if (_disposed) return;
    // Fetched before the old picture is removed, so a missing texture leaves the old one in place.
    auto texture = TextureManager::getTexture(TextureManager::ATLAS_INGAME, "add_3");
    if (!texture) {
        engine::trace("WoodManView: add_3 not found in inGame");
        return;
    }
    if (_addThree) _addThree->removeFromParent(true);
    _addThree = std::make_shared<engine::Image>(std::move(texture));
    _addThree->setTouchable(false);
    // The extra 20 shifts the picture left: at a width of 60 the pivot is 50, so its middle lies
    // 20 px left of the role's origin.
    _addThree->setPivotX(_addThree->width() / 2 + 20);
    _addThree->setPivotY(140);
    _effectLayer->addChild(_addThree);
    if (!GameFactory::juggler) return;
    engine::TweenSpec rise;
    // A smaller y is higher up: the picture climbs 40 px in half a second and then stays there.
    rise.properties = {{"y", _addThree->y() - 40}};
    // The tween holds the image; the view's dispose releases it and its tweens.
    GameFactory::juggler->tween(_addThree, 0.5, std::move(rise));
}

}  // namespace varnholt

namespace varnholt {

void BossMirrorView::init() {
    MonsterView::init();
    buildMasterName(_bossId, "的分身");
    addEffect();
}

// Fades in, so the clone is invisible from this call until the fade begins to raise its alpha.
void BossMirrorView::onAddToScene() { blink(false, 12, RoleEvent::GUARD_BORN_COMPLETE); }

// ---- the raid boss ----

void RaidBossView::init() {
    MonsterView::init();
    // No small bar: not now, not at a revive.
    if (_hpBar) _hpBar->removeFromParent();
    _hasHpBar = false;
    _damageLab = std::make_shared<GameLab>(240, 26, DAMAGE_TEXT, TextureManager::DEFAULT_FONT, 20, DAMAGE_COLOUR, true,
                                           0, 0x000000);
    _damageLab->setTouchable(false);
    _damageLab->setX(-_damageLab->width() / 2);
    _damageLab->setY(10);
    _display->addChild(_damageLab);
    _raidBar = std::make_shared<RaidBossHPBar>();
    _raidBar->setX(-_raidBar->width() / 2);
    // The bar follows the label's real height: with 26 px it lies at 10 + 26 + 4 = 40.
    _raidBar->setY(_damageLab->y() + _damageLab->height() + 4);
    _display->addChild(_raidBar);
}

void RaidBossView::initAnimations() { (void)getAnimation(ViewActions::REST); }

std::string RaidBossView::damageText(double totalDamage) {
    std::string text = std::string(DAMAGE_TEXT) + "：";
    // Written as a negated >= so that NaN also ends up here, together with negative values and
    // those below 1; the second test catches infinity.
    if (!(totalDamage >= 1) || !std::isfinite(totalDamage)) return text + "0";
    char whole[40];
    // std::round takes halves away from zero, so 1234.5 reads 1235 whatever rounding the format
    // would use. snprintf cuts off what does not fit into the buffer.
    std::snprintf(whole, sizeof whole, "%.0f", std::round(totalDamage));
    return text + whole;
}

void RaidBossView::setHPBar(double totalDamage, double hp, double maxHp) {
    if (_disposed) return;
    _damageLab->setText(damageText(totalDamage));
    // The test avoids a division by zero; 50 of 200 HP gives 0.25.
    _raidBar->setPercent(maxHp > 0 ? hp / maxHp : 0);
}

void RaidBossView::hideHPBar() {
    // The base only knows the small bar, so the label and the raid bar are hidden here as well.
    MonsterView::hideHPBar();
    if (_damageLab) _damageLab->setVisible(false);
    if (_raidBar) _raidBar->setVisible(false);
}

void RaidBossView::speak(const std::string& text) { speakAt(text, -125, -280); }

// ---- the two-stage monsters ----

void TwoStageMonsterView::initAnimations() {
    // Both forms are prepared from the start, the second on top of the ordinary set; its attack is
    // asked for only when _secondAttack is set.
    MonsterView::initAnimations();
    (void)getAnimation(ViewActions::MOVE2);
    if (_secondAttack) (void)getAnimation(ViewActions::ATTACK2);
    (void)getAnimation(ViewActions::DEAD2);
    (void)getAnimation(ViewActions::REST2);
}

}  // namespace varnholt
