#include "inGame/view/role/ARoleView.h"

#include <algorithm>
#include <cstdlib>

#include "data/gameConst/RoleState.h"
#include "data/gameConst/ViewActions.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/IAnimatable.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

double pivotOf(const IRoleView::Res& res, std::size_t i) {
    return res.size() > i ? std::atof(res[i].c_str()) : 0;
}

// The HP bar stands this far above the figure's feet.
constexpr double kHpBarY = -90;

}  // namespace

// The display object of the view: disposing it releases the armature.
class ARoleView::Figure : public engine::Sprite {
public:
    std::shared_ptr<engine::Armature> armature;
    void dispose() override {
        if (auto a = std::exchange(armature, nullptr)) a->dispose();
        engine::Sprite::dispose();
    }
};

ARoleView::ARoleView(int heroId) : ARoleView(heroId, StaticData::getHero(heroId)->res().value_or("")) {}

ARoleView::ARoleView(int heroId, const std::string& armatureName)
    : _heroId(heroId), _display(std::make_shared<Figure>()) {
    _display->setTouchable(false);
    _backLayer = std::make_shared<engine::Sprite>();
    _frontLayer = std::make_shared<engine::Sprite>();
    _display->addChild(_backLayer);
    build(armatureName);
    _display->addChild(_frontLayer);

    _hpBar = std::make_shared<engine::Sprite>();
    auto back = std::make_shared<engine::Quad>(HP_BAR_WIDTH + 2, HP_BAR_HEIGHT + 2, 0x000000);
    _hpFill = std::make_shared<engine::Quad>(HP_BAR_WIDTH, HP_BAR_HEIGHT, 0xE02020);
    _hpFill->setX(1);
    _hpFill->setY(1);
    _hpBar->addChild(back);
    _hpBar->addChild(_hpFill);
    _hpBar->setX(-(HP_BAR_WIDTH + 2) / 2);
    _hpBar->setY(kHpBarY);
    _hpBar->setVisible(false);
    _display->addChild(_hpBar);
}

ARoleView::~ARoleView() {
    if (_armature) _armature->dispose();
}

void ARoleView::build(const std::string& armatureName) {
    if (armatureName.empty()) return;
    _armature = SkeletonLoader::factory.buildArmature(armatureName);
    if (!_armature) return;
    _display->armature = _armature;
    _display->addChild(_armature->display());
    if (GameFactory::skeletonClock) GameFactory::skeletonClock->add(_armature);
    // The events go out on the display; a listener may dispose the role and
    // this view with it, so only the display is reached, and weakly.
    std::weak_ptr<engine::Sprite> weak = _display;
    _armature->addEventListener(engine::SkeletonEvent::COMPLETE, [weak](engine::Event&) {
        if (auto display = weak.lock()) display->dispatchEventWith(engine::Event::COMPLETE);
    });
    _armature->addEventListener(engine::SkeletonEvent::FRAME_EVENT, [weak](engine::Event& e) {
        auto* event = dynamic_cast<engine::SkeletonEvent*>(&e);
        auto display = weak.lock();
        if (!event || !display) return;
        if (event->label() == "hit") display->dispatchEventWith(RoleEvent::ANIMA_HIT_POINT);
        if (event->label() == "skillHit") display->dispatchEventWith(RoleEvent::ANIM_SKILL_HIT_POINT);
    });
}

std::string ARoleView::animationOf(const std::string& state, bool useSkill2) {
    if (state == RoleState::MOVE) return ViewActions::MOVE;
    if (state == RoleState::IDLE || state == RoleState::CREATING) return ViewActions::REST;
    if (state == RoleState::ATK) return ViewActions::ATTACK;
    if (state == RoleState::SKILL) return useSkill2 ? ViewActions::SKILL2 : ViewActions::SKILL;
    if (state == RoleState::DEAD) return ViewActions::DEAD;
    if (state == RoleState::RUSH) return ViewActions::RUSH;
    if (state == RoleState::BORN) return ViewActions::BORN;
    if (state == RoleState::DISP) return ViewActions::DISP;
    return "";
}

std::shared_ptr<engine::DisplayObject> ARoleView::displayObject() { return _display; }

bool ARoleView::showAnimation(const std::string& state, bool useSkill2) {
    if (state == _state && useSkill2 == _skill2) return true;
    const std::string name = animationOf(state, useSkill2);
    if (!_armature || name.empty()) return false;
    const auto names = _armature->animation().animationNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) return false;
    const bool loops = state == RoleState::MOVE || state == RoleState::IDLE || state == RoleState::CREATING;
    _state = state;
    _skill2 = useSkill2;
    if (state == RoleState::DEAD) {
        _hpBar->setVisible(false);
        _hpTimer = 0;
    }
    return _armature->animation().gotoAndPlay(name, -1, -1, loops ? 0 : 1);
}

void ARoleView::update(double dtMs) {
    if (_hpTimer <= 0) return;
    _hpTimer -= dtMs;
    if (_hpTimer <= 0) {
        _hpTimer = 0;
        _hpBar->setVisible(false);
    }
}

void ARoleView::showHPBar(double cur, double max) {
    const double fill = max > 0 ? std::clamp(cur / max, 0.0, 1.0) : 0;
    _hpFill->setScaleX(fill);
    _hpBar->setVisible(true);
    _hpTimer = HP_BAR_TIME;
}

bool ARoleView::hpBarVisible() const { return _hpBar->visible(); }

double ARoleView::hpBarFill() const { return _hpFill->scaleX(); }

void ARoleView::stop() {
    if (_armature) _armature->animation().stop();
}

void ARoleView::play() {
    if (_armature) _armature->animation().play();
}

void ARoleView::addEffectClip(const std::shared_ptr<engine::DisplayObject>& clip, bool back, double x, double y) {
    clip->setX(x);
    clip->setY(y);
    if (auto animatable = std::dynamic_pointer_cast<engine::IAnimatable>(clip); animatable && GameFactory::juggler)
        GameFactory::juggler->add(animatable);
    (back ? _backLayer : _frontLayer)->addChild(clip);
}

void ARoleView::addSkillEffectMC(const Res& res) {
    if (res.empty() || res[0].empty()) return;
    if (auto clip = GameUtils::createSkillMC(res[0], pivotOf(res, 1), pivotOf(res, 2), false, true))
        addEffectClip(clip, false, 0, 0);
}

std::shared_ptr<engine::DisplayObject> ARoleView::addBuffView(const Res& res, bool autoDispose,
                                                              bool onBackgroundLayer, double x, double y, bool loop,
                                                              bool fromSkillSheet, bool useArmature) {
    if (res.empty() || res[0].empty()) return nullptr;
    std::shared_ptr<engine::DisplayObject> effect;
    if (useArmature) {
        effect = std::make_shared<SimpleDBSkillMC>(res[0], autoDispose && !loop, false, loop ? 0 : 1);
    } else {
        const bool once = autoDispose && !loop;
        std::shared_ptr<engine::MovieClip> clip =
            fromSkillSheet ? GameUtils::createSkillMC(res[0], pivotOf(res, 1), pivotOf(res, 2), false, once)
                           : InGameObjPool::createSkillMC(res, false, once);
        if (!clip) return nullptr;
        clip->setLoop(loop);
        effect = clip;
    }
    addEffectClip(effect, onBackgroundLayer, x, y);
    _effects.push_back(effect);
    return effect;
}

void ARoleView::removeBuffEffect(const std::shared_ptr<engine::DisplayObject>& effect) {
    auto it = std::find(_effects.begin(), _effects.end(), effect);
    if (it == _effects.end()) return;
    if (auto animatable = std::dynamic_pointer_cast<engine::IAnimatable>(effect); animatable && GameFactory::juggler)
        GameFactory::juggler->remove(animatable.get());
    effect->removeFromParent(true);
    _effects.erase(it);
}

void ARoleView::removeAllBuffEffect() {
    for (const auto& effect : std::vector<std::shared_ptr<engine::DisplayObject>>(_effects)) removeBuffEffect(effect);
    _backLayer->removeChildren(0, -1, true);
    _frontLayer->removeChildren(0, -1, true);
}

void ARoleView::addPlayerHitEffect() {
    if (auto clip = InGameObjPool::createInGameMovieClip("onHit_view_", 25, false, true))
        addEffectClip(clip, false, 0, 0);
}

void ARoleView::showTip(const std::string& prefix) {
    auto clip = InGameObjPool::createInGameMovieClip(prefix, 25, false, true);
    if (!clip) return;
    clip->setScaleX(0.6);
    clip->setScaleY(0.6);
    addEffectClip(clip, false, 0, kHpBarY - 10);
}

void ARoleView::showCritTips() { showTip("crit_view_"); }

void ARoleView::showCrit3Tips() { showTip("crit3_view_"); }

void ARoleView::mirrorAnimation() {
    if (_armature) _armature->display()->setScaleX(-_armature->display()->scaleX());
}

void ARoleView::showRevive() {
    _display->setAlpha(1);
    _hpBar->setVisible(true);
    _hpTimer = HP_BAR_TIME;
}

}  // namespace varnholt
