/*
 * Plays the lightning show as a chain of delayed calls on the stage's juggler: show() freezes the
 * battle and books build() and end(), and build() books the strikes, the bolt and the fade at
 * offsets from its own start. end() resumes the battle before it hits the monsters, provided the
 * battle stored in _scene is still the current one. The pending end() call owns the view, while
 * the other calls hold it weakly.
 */
#include "inGame/SupportFullScreenView.h"

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HitConst.h"
#include "engine/animation/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/Monster.h"
#include "managers/TextureManager.h"
#include "toolkit/sound/GameSound.h"

namespace varnholt {

namespace {

constexpr double kFps = 24;
constexpr double kSkyPivotX = 88, kSkyPivotY = 444;
constexpr double kGroundPivotX = 173, kGroundPivotY = 53;
constexpr double kBoltPivotX = 178, kBoltPivotY = 700;
constexpr double kBoltX = 520, kBoltY = 100, kBoltEndY = 1300, kBoltFallTime = 1.2;

// The view is moved left by this amount and its strikes and bolt are moved right by it, so the two
// cancel out in the parent's coordinates while the backdrop starts further left. With a shift of
// 40, a strike at 700 sits at 740 inside the view and at 700 outside it.
double wideShift() { return 2.0 * GameConstData::getDetalX(); }

}  // namespace

// Times count from build(), not from show(): an entry at 4/24 plays 7/24 + 4/24 = 11/24 s after
// show(). Writing 4.0 keeps the division in floating point; 4 / 24 would be 0.
const std::vector<SupportFullScreenView::Strike>& SupportFullScreenView::skyStrikes() {
    static const std::vector<Strike> strikes = {
        {0, 700, 318},          {0, 450, 450},          {0, 208, 206},          {4.0 / 24, 376, 333},
        {4.0 / 24, 574, 424},   {4.0 / 24, 869, 416},   {6.0 / 24, 240, 471},   {6.0 / 24, 761, 377},
        {6.0 / 24, 805, 196},   {9.0 / 24, 524, 260},   {9.0 / 24, 630, 520},   {9.0 / 24, 918, 260},
    };
    return strikes;
}

// The order of entries does not set the order of play, since build() books a separate delayed call
// for each one.
const std::vector<SupportFullScreenView::Strike>& SupportFullScreenView::groundStrikes() {
    static const std::vector<Strike> strikes = {
        {25.0 / 24, 366, 144}, {30.0 / 24, 652, 525}, {31.0 / 24, 528, 236}, {33.0 / 24, 877, 156},
        {33.0 / 24, 352, 418}, {34.0 / 24, 571, 175}, {35.0 / 24, 455, 505}, {35.0 / 24, 613, 401},
        {36.0 / 24, 858, 446}, {36.0 / 24, 661, 313}, {37.0 / 24, 478, 288}, {37.0 / 24, 366, 144},
        {40.0 / 24, 800, 235}, {40.0 / 24, 559, 164}, {41.0 / 24, 866, 337}, {9.0 / 24, 918, 260},
    };
    return strikes;
}

SupportFullScreenView::SupportFullScreenView() {
    setTouchable(false);
    _bg = std::make_shared<engine::Quad>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT, 0x000000);
    _bg->setAlpha(0.5);
    addChild(_bg);
}

// The view must already be owned by a shared_ptr, because shared_from_this() throws otherwise.
void SupportFullScreenView::show() {
    const auto scene = GameFactory::gameScene;
    if (!scene) return;
    _scene = scene;
    scene->pause();
    scene->setUIEnable(false);
    setX(-wideShift());
    if (GameFactory::topLayer) GameFactory::topLayer->addChild(shared_from_this());
    auto weak = std::weak_ptr<SupportFullScreenView>(std::static_pointer_cast<SupportFullScreenView>(shared_from_this()));
    engine::Stage::juggler().delayCall(
        GameFactory::owner(),
        [weak] {
            if (auto self = weak.lock()) self->build();
        },
        BUILD_DELAY);
    // The end keeps the view alive: it takes itself off at the end.
    auto keep = std::static_pointer_cast<SupportFullScreenView>(shared_from_this());
    engine::Stage::juggler().delayCall(GameFactory::owner(), [keep] { keep->end(); }, LENGTH);
}

void SupportFullScreenView::build() {
    GameSound::playFX("item_lightning.ogg");
    auto& juggler = engine::Stage::juggler();
    auto weak = std::weak_ptr<SupportFullScreenView>(std::static_pointer_cast<SupportFullScreenView>(shared_from_this()));
    // This lambda captures by reference and is used only within build(); the delayed one inside
    // copies its values, as it runs after build() has returned. The clip name can stay a bare
    // pointer because both callers pass string literals.
    const auto schedule = [&](const char* clip, double px, double py, const Strike& at) {
        juggler.delayCall(
            GameFactory::owner(),
            [weak, clip, px, py, at] {
                if (auto self = weak.lock()) self->strike(clip, px, py, at);
            },
            at.at);
    };
    for (const auto& at : skyStrikes()) schedule("shandian01_view_", kSkyPivotX, kSkyPivotY, at);
    for (const auto& at : groundStrikes()) schedule("shandian03_view_", kGroundPivotX, kGroundPivotY, at);
    juggler.delayCall(
        GameFactory::owner(),
        [weak] {
            if (auto self = weak.lock()) self->fall();
        },
        BOLT_DELAY);
    juggler.delayCall(
        GameFactory::owner(),
        [weak] {
            const auto self = weak.lock();
            if (self && self->_bg) engine::Stage::juggler().tween(self->_bg, FADE_TIME, {.properties = {{"alpha", 0.0}}});
        },
        FADE_DELAY);
}

void SupportFullScreenView::strike(const char* clip, double pivotX, double pivotY, const Strike& at) {
    auto mc = TextureManager::createInGameMovieClip(TextureManager::ATLAS_INGAME, clip, kFps, false, true);
    if (!mc) return;
    mc->setPivotX(pivotX);
    mc->setPivotY(pivotY);
    mc->setPos(at.x + wideShift(), at.y);
    engine::Stage::juggler().add(mc);
    // Straight above the backdrop: a later strike lies below the earlier ones.
    addChildAt(mc, 1);
}

void SupportFullScreenView::fall() {
    _bolt = TextureManager::createInGameMovieClip(TextureManager::ATLAS_INGAME, "shandian02_view_", kFps);
    if (!_bolt) return;
    _bolt->setLoop(true);
    _bolt->setPivotX(kBoltPivotX);
    _bolt->setPivotY(kBoltPivotY);
    _bolt->setPos(kBoltX + wideShift(), kBoltY);
    engine::Stage::juggler().add(_bolt);
    // Goes on top of the view's children; strikes keep going in at index 1, so later ones stay
    // beneath the bolt.
    addChild(_bolt);
    // From 100 to 1300 in 1.2 s. Starting 16/24 s after build(), the fall ends at 44.8/24 s,
    // shortly before the fade begins at 46/24 s.
    engine::Stage::juggler().tween(_bolt, kBoltFallTime, {.properties = {{"y", kBoltEndY}}});
}

void SupportFullScreenView::end() {
    const auto scene = _scene.lock();
    if (!scene || GameFactory::gameScene != scene) return;
    GameFactory::play();
    scene->setUIEnable(true);
    // A copy of the list, so that a hit which changes GameFactory::monsters cannot disturb this
    // loop.
    const auto monsters = GameFactory::monsters;
    for (const auto& monster : monsters) {
        if (!monster || !monster->canHit()) continue;
        if (monster->isBoss()) {
            if (auto boss = std::dynamic_pointer_cast<Boss>(monster)) boss->forceHitBack(BOSS_PUSH);
            continue;
        }
        monster->beHitted(MONSTER_DAMAGE, HitConst::TYPE_SKILL);
    }
    if (_bolt) engine::Stage::juggler().remove(_bolt);
    removeFromParent(true);
}

}  // namespace varnholt
