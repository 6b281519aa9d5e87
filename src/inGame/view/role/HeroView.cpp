/*
 * Builds the looks of heroes, the shadow clone and the stone and iron blocks on top of ARoleView.
 * Each init runs its base's init first and then adds its own parts. HeroView::init asks the
 * virtual buildHeroName for the label, so the assisting and the protected hero change wording and
 * colours without repeating the set-up. A death swaps figure and tombstone through showDeadFlag,
 * and NpcView checks its foot ring again at a revive.
 */
#include "inGame/view/role/HeroView.h"

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/ViewActions.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/HpBar.h"
#include "managers/TextureManager.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

std::shared_ptr<engine::Image> inGameImage(const std::string& name) {
    auto texture = TextureManager::getTexture(TextureManager::ATLAS_INGAME, name);
    if (!texture) {
        engine::trace("HeroView: " + name + " not found in inGame");
        return nullptr;
    }
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(false);
    return image;
}

}  // namespace

HeroView::HeroView(int heroId, int level, bool useBattleClock) : ARoleView(heroId, useBattleClock), _level(level) {}

void HeroView::init() {
    ARoleView::init();
    // The flip is on the figure layer and not on _display, unlike ShadowLvBuView, which flips all
    // that it shows.
    if (_animaLayer) _animaLayer->setScaleX(-1);
    buildHeroName();
    if (_hpBar) _hpBar->setVisible(true);
}

std::string HeroView::heroText() const {
    const std::string name = _sds ? _sds->name().value_or("") : "";
    const auto& vo = GameSceneUtil::vo;
    if (vo && vo->type == LevelConst::TYPE_TUTORIAL) return name;
    // Level 12 of a hero named A gives "ALv.12"; without static data the text is just "Lv.12".
    return name + "Lv." + std::to_string(_level);
}

void HeroView::buildHeroName() { buildName(heroText()); }

std::shared_ptr<engine::MovieClip> HeroView::getAnimation(const std::string& action, bool loop, int startFrame) {
    auto clip = ARoleView::getAnimation(action, loop, startFrame);
    if (clip) clip->setTouchable(true);
    return clip;
}

void HeroView::showDeadFlag(bool dead) {
    if (_disposed) return;
    // Reset in both cases: the tombstone is a child of _display and would be drawn with its faded
    // alpha.
    _display->setAlpha(1);
    if (dead) {
        _animaLayer->setVisible(false);
        // Made at the first death and reused later; while the texture is missing the pointer stays
        // null and the next death tries again.
        if (!_tombstone) {
            _tombstone = inGameImage("mubei");
            if (_tombstone) {
                _tombstone->setPivotX(_tombstone->width() / 2);
                _tombstone->setPivotY(50);
            }
        }
        if (_tombstone) _display->addChild(_tombstone);
    } else {
        _animaLayer->setVisible(true);
        if (_tombstone) _tombstone->removeFromParent();
    }
}

void AssistHeroView::buildHeroName() { buildName("援军 " + heroText(), 0xFFEF40, 0x662F02, 140); }

void NpcView::init() {
    HeroView::init();
    addRing();
}

void NpcView::buildHeroName() { buildName(heroText(), 0x82FF6D, 0x004B12); }

void NpcView::addRing() {
    if (_disposed) return;
    _ring = inGameImage("NPCJiaoxiaguanghuan");
    if (!_ring) return;
    _ring->setPivotX(_ring->width() / 2);
    _ring->setPivotY(_ring->height() / 2);
    _bgBuffLayer->addChild(_ring);
}

void NpcView::showRevive() {
    HeroView::showRevive();
    // The model emptied the buff layers, ring included, at the death.
    if (_ring && _ring->parent() == _bgBuffLayer.get()) return;
    // A ring that was taken off is not put back: addRing makes a new one and replaces the old
    // pointer.
    addRing();
}

void ShadowLvBuView::init() {
    ARoleView::init();
    // Multiplying keeps the size the base's init may have set and changes only the direction.
    _display->setScaleX(_display->scaleX() * -1);
}

std::string ShadowLvBuView::armatureLabel() const {
    return std::string(ARMATURE) + " (res " + (_sds ? _sds->res().value_or("") : "") + ")";
}

void ShadowLvBuView::initAnimations() {
    for (const auto& action : {ViewActions::REST, ViewActions::DISP, ViewActions::BORN, ViewActions::SKILL})
        (void)getAnimation(action);
}

// Id 0, the default argument, selects the ordinary stone; IronView passes its own id through the
// same constructor.
StoneView::StoneView(int heroId) : ARoleView(heroId == 0 ? HeroConst::STONE_ID : heroId, true, true) {
    _form = RoleMotion::formOf(RoleViewKind::Stone);
}

void StoneView::init() {
    ARoleView::init();
    showAnimation(RoleState::IDLE);
}

void StoneView::initAnimations() {
    for (const auto& action : {ViewActions::REST, ViewActions::DEAD}) (void)getAnimation(action);
}

IronView::IronView() : StoneView(HeroConst::IRON_ID) {}

}  // namespace varnholt
