/*
 * Builds and runs the figure of one battle role: its layers, its animation, its HP bar and the
 * short-lived effects over it. A state change enters at showAnimation, which records it and lets
 * showState either start an armature action or swap the current frame clip. Both paths report
 * progress by dispatching events on the figure, so a listener needs no knowledge of which path is
 * in use. The methods share _state, _curMC, _stopped and _disposed. init must have run before any
 * operation, and after dispose the layers are null, so operations that touch them test _disposed
 * first.
 */
#include "inGame/view/role/ARoleView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/ViewActions.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/role/HpBar.h"
#include "inGame/view/role/RaidHpAnima.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// A pivot of an effect triple; what is not a number counts as 0.
double pivotOf(const IRoleView::Res& res, std::size_t i) {
    // A missing entry gives 0. Parsing takes the leading number and ignores the rest, so "12.5px"
    // gives 12.5 and "px" gives 0; "inf" and "nan" do parse, and the finite test turns them into
    // 0.
    if (res.size() <= i) return 0;
    double v = 0;
    const auto& text = res[i];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && std::isfinite(v) ? v : 0;
}

// Takes a display object off every clock it runs on (frame clips only).
void leaveClock(const std::shared_ptr<engine::DisplayObject>& object) {
    // The cast gives null for a null pointer and for images, sprites or armature effects, so
    // callers can pass any child of a layer without checking its type.
    if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(object)) clip->removeFromJuggler();
}

}  // namespace

// The display container of the view. Whoever releases it (the view's dispose,
// or a field cleared with its contents) releases the view's parts with it.
class ARoleView::Figure : public engine::Sprite {
public:
    // A plain back pointer, not ownership: the view owns the figure. ARoleView::dispose sets it to
    // null, because callers of displayObject() may hold the figure longer than the view lives.
    ARoleView* view = nullptr;
    void dispose() override {
        // The pointer is cleared before the call, so a figure released again from inside the
        // view's dispose does not enter that dispose a second time.
        if (auto* v = std::exchange(view, nullptr)) v->dispose();
        engine::Sprite::dispose();
    }
};

ARoleView::ARoleView(int heroId, bool useBattleClock, bool monsterBar, std::string armature)
    : _sds(StaticData::getHero(heroId).get()),
      _heroId(heroId),
      _useBattleClock(useBattleClock),
      _monsterBar(monsterBar),
      _armatureName(std::move(armature)) {
    // An armature passed in wins over the row's res. When neither gives a name it stays empty, and
    // buildSkeletonMC then traces that and builds nothing.
    if (_armatureName.empty() && _sds) _armatureName = _sds->res().value_or("");
}

// During destruction the virtual call reaches ARoleView's own dispose, never a subclass override;
// a subclass with clean-up of its own has to run it from its own destructor.
ARoleView::~ARoleView() { dispose(); }

void ARoleView::init() {
    auto figure = std::make_shared<Figure>();
    figure->view = this;
    figure->setTouchable(false);
    _display = figure;
    _bgBuffLayer = std::make_shared<engine::Sprite>();
    _animaLayer = std::make_shared<engine::Sprite>();
    _effectLayer = std::make_shared<engine::Sprite>();
    _buffLayer = std::make_shared<engine::Sprite>();
    // The order of this list is the drawing order and fixes the child indexes: background 0,
    // animation 1, effects 2, buffs 3. showRevive relies on it when it puts the bar back at index
    // 2.
    for (const auto& layer : {_bgBuffLayer, _animaLayer, _effectLayer, _buffLayer}) _display->addChild(layer);

    // With no hero row neither branch runs: the view still has its layers and HP bar, but
    // showAnimation returns false.
    if (_sds && _sds->useBones()) {
        buildSkeletonMC();
    } else if (_sds) {
        _animaLayer->setPivotX(_sds->pivotX());
        _animaLayer->setPivotY(_sds->pivotY());
        initAnimations();
    }

    _hpBar = std::make_shared<HpBar>(_monsterBar, _sds && _sds->isBaseMonster());
    // Centred over the foot point and raised by the row's height: a bar 60 wide with an HP height
    // of 120 sits at (-30, -120).
    _hpBar->setX(-_hpBar->width() / 2);
    _hpBar->setY(-getHPHeight());
    const auto& vo = GameSceneUtil::vo;
    // Without a scene record the battle counts as an ordinary one. In the tutorial the bar is
    // still created but has no parent, which is what hpBarVisible tests.
    _hasHpBar = !vo || vo->type != LevelConst::TYPE_TUTORIAL;  // the scripted battle shows none
    if (_hasHpBar) _display->addChild(_hpBar);
    // The bar starts hidden with no time left; the first showHPBar brings it out.
    clearHPBar();

    if (ConfigInfo::SHOW_POS_POINT) {
        auto marker = std::make_shared<engine::Quad>(10, 10, 0xFFFFFF);
        marker->setX(-5);
        marker->setY(-5);
        _display->addChild(marker);
    }
}

engine::Juggler* ARoleView::clock() const {
    return _useBattleClock ? GameFactory::juggler.get() : &engine::Stage::juggler();
}

void ARoleView::toClock(const std::shared_ptr<engine::MovieClip>& clip) const {
    if (auto* c = clock(); c && clip) c->add(clip);
}

void ARoleView::offClock(const engine::MovieClip* clip) const {
    if (auto* c = clock(); c && clip) c->remove(clip);
}

// ---- the skeletal path ----

void ARoleView::buildSkeletonMC() {
    // Returning here or below leaves _armature null, and showState then answers false for every
    // state of this view.
    if (_armatureName.empty()) {
        engine::trace("ARoleView: hero " + std::to_string(_heroId) + " has no armature name");
        return;
    }
    _armature = _sds->isBaseMonster()
                    ? SkeletonLoader::factory.buildArmature(_armatureName, InGameObjPool::SKELETON_NAME,
                                                            InGameObjPool::SKELETON_NAME)
                    : SkeletonLoader::factory.buildArmature(_armatureName);
    if (!_armature) {
        engine::trace("ARoleView: armature " + armatureLabel() + " not found");
        return;
    }
    _animaLayer->addChild(_armature->display());
    if (_useBattleClock) {
        // The clock is kept in the view so that dispose takes the armature off the same clock it
        // was put on, even if GameFactory has since been given another.
        _skeletonClock = GameFactory::skeletonClock;
        if (_skeletonClock) _skeletonClock->add(_armature);
    } else {
        engine::SkeletonClock::shared().add(_armature);
    }
    // The listeners reach the figure only, and weakly: a listener of the model
    // may release the role, and this view with it.
    std::weak_ptr<engine::Sprite> weak = _display;
    auto completed = [weak](engine::Event&) {
        // The locked pointer keeps the figure alive until the dispatch returns, even when a
        // listener drops its last other owner.
        if (auto display = weak.lock()) display->dispatchEventWith(engine::Event::COMPLETE);
    };
    _armature->addEventListener(engine::SkeletonEvent::COMPLETE, completed);
    _armature->addEventListener(engine::SkeletonEvent::ACTION, completed);
    _armature->addEventListener(engine::SkeletonEvent::FRAME_EVENT, [weak](engine::Event& e) {
        auto* event = dynamic_cast<engine::SkeletonEvent*>(&e);
        auto display = weak.lock();
        if (!event || !display) return;
        if (event->label() == "hit") display->dispatchEventWith(RoleEvent::ANIMA_HIT_POINT);
        if (event->label() == "skillHit") display->dispatchEventWith(RoleEvent::ANIM_SKILL_HIT_POINT);
    });
}

// Needs a hero row. Both callers have one: showState runs after showAnimation's check, and
// playSkeletonAnima goes on only with an armature, which is built only from a row.
ARoleView::SkeletonPlay ARoleView::skeletonPlayOf(const std::string& state, bool useSkill2) const {
    return RoleMotion::skeletonOf(_form, *_sds, state, useSkill2);
}

void ARoleView::playSkeletonAnima(bool useSkill2) {
    if (!_armature) return;
    // Reads _state and takes no state argument, so showAnimation has to store the new state before
    // it comes here.
    const SkeletonPlay play = skeletonPlayOf(_state, useSkill2);
    if (play.name.empty()) return;
    // 0 plays: without end (the format's 2^31 − 1).
    _armature->animation().gotoAndPlay(play.name, play.fadeIn, play.duration, play.plays);
}

// ---- the frame-clip path ----

std::shared_ptr<engine::MovieClip> ARoleView::createAnima(const std::string& atlasPath, const std::string& prefix,
                                                          double fps) {
    return TextureManager::createInGameMovieClip(atlasPath, prefix, fps);
}

int ARoleView::walkFps() const { return _sds ? RoleMotion::walkFps(*_sds) : 0; }

// Looks in the cache first, then builds. Frame and loop flag are set on every call, because a
// cached clip still carries those of its last use.
std::shared_ptr<engine::MovieClip> ARoleView::getAnimation(const std::string& action, bool loop, int startFrame) {
    std::shared_ptr<engine::MovieClip> clip = cachedClip(action);
    if (!clip) {
        // An action that failed once returns null here without another atlas lookup or trace.
        if (!_sds || _missingActions.contains(action)) return nullptr;
        const std::string res = _sds->res().value_or("");
        clip = res.empty() ? nullptr
                           : createAnima(RoleMotion::clipAtlasOf(*_sds), RoleMotion::clipPrefixOf(*_sds, action),
                                         RoleMotion::clipFps(_form, *_sds, action));
        if (!clip) {
            engine::trace("err: ARoleView " + (res.empty() ? std::to_string(_heroId) : res) + " has no frames for " +
                          action);
            _missingActions.insert(action);
            return nullptr;
        }
        clip->setTouchable(false);
        // The clip owns this listener, so a strong pointer to the clip inside it would keep the
        // clip alive for ever.
        std::weak_ptr<engine::MovieClip> weakClip = clip;
        std::weak_ptr<engine::Sprite> weakDisplay = _display;
        const ARoleView* self = this;
        // Cached clips share one figure, so an end counts only when it comes from the clip now
        // shown and that clip does not loop; a looping walk reports no completion.
        clip->addEventListener(engine::Event::COMPLETE, [weakClip, weakDisplay, self](engine::Event&) {
            auto c = weakClip.lock();
            auto display = weakDisplay.lock();
            // The figure outlives no dispose of its view: a live figure means
            // a live view.
            if (!c || !display || self->_curMC != c || c->loop()) return;
            display->dispatchEventWith(engine::Event::COMPLETE);
        });
        _clipCache[action] = clip;
    }
    // With the default start index 1, a clip of ten frames starts at its second frame, while a
    // clip of one frame is held to index 0.
    if (startFrame == -1)
        clip->setCurrentFrame(Random::menu().integer(clip->numFrames()));
    else  // a clip too short for the index shows its last frame
        clip->setCurrentFrame(std::clamp(startFrame, 0, clip->numFrames() - 1));
    clip->setLoop(loop);
    return clip;
}

void ARoleView::initAnimations() {
    // Fills the cache up front, so the first move, attack or death in battle does not have to
    // build its clip. Loop flag and frame are the defaults here; updateCurMC sets the real ones
    // when the state comes.
    for (const auto& action : {ViewActions::MOVE, ViewActions::ATTACK, ViewActions::DEAD, ViewActions::REST})
        (void)getAnimation(action);
    // The skill clip is built ahead only when the row names at least one skill, so a role without
    // skills does not trace a missing action.
    if (_sds->defaultSkill() != 0 || _sds->advancedSkill() != 0 || _sds->ghostSkill() != 0)
        (void)getAnimation(ViewActions::SKILL);
}

void ARoleView::updateCurMC() {
    // Replaces _curMC without detaching the old clip, so showState takes that one off its clock
    // and layer first. A state that maps to no action leaves the view without a current clip.
    const RoleMotion::Clip clip = RoleMotion::clipOf(_form, _state);
    _curMC = clip.action.empty() ? nullptr : getAnimation(clip.action, clip.loop, clip.startFrame);
}

std::shared_ptr<engine::MovieClip> ARoleView::cachedClip(const std::string& action) const {
    auto it = _clipCache.find(action);
    return it == _clipCache.end() ? nullptr : it->second;
}

// ---- operations ----

std::shared_ptr<engine::DisplayObject> ARoleView::displayObject() { return _display; }

bool ARoleView::showAnimation(const std::string& state, bool useSkill2) {
    if (_disposed || !_sds) return false;
    // Asking for the current state again does not restart its animation; it repeats the stored
    // answer, so a failed state keeps returning false until another state is asked for.
    if (state == _state) return _shown;
    // Stored before showState runs, because playSkeletonAnima, updateCurMC and the held-walk test
    // all read _state.
    _state = state;
    _shown = showState(state, useSkill2);
    return _shown;
}

bool ARoleView::showState(const std::string& state, bool useSkill2) {
    // Comes before the animation is looked up, so the bar goes even when the role has no death
    // animation. showRevive puts it back.
    if (state == RoleState::DEAD && _hpBar && deathRemovesHPBar()) _hpBar->removeFromParent();
    if (_sds->useBones()) {
        if (!_armature) return false;
        const std::string name = skeletonPlayOf(state, useSkill2).name;
        const auto names = _armature->animation().animationNames();
        // The name is checked against the armature's own list before playing. The insert succeeds
        // only the first time, so each missing pair of state and name is traced once.
        if (name.empty() || std::find(names.begin(), names.end(), name) == names.end()) {
            if (_missingActions.insert(state + "/" + name).second)
                engine::trace("err: ARoleView " + _armatureName + " has no animation " + name + " for " + state);
            return false;
        }
        playSkeletonAnima(useSkill2);
        return true;
    }
    // The old clip leaves the clock and the layer but stays in _clipCache, ready for the next time
    // its action comes up.
    if (_curMC && _curMC->parent() == _animaLayer.get()) {
        offClock(_curMC.get());
        _curMC->stop();
        _curMC->removeFromParent();
    }
    updateCurMC();
    if (!_curMC) return false;
    toClock(_curMC);
    const bool heldWalk = RoleMotion::holdsWalk(*_sds, _state);
    // A state change during a stop still swaps the clip, but the new one does not run until
    // play(). A held walk stays paused even when the view is not stopped.
    if (_stopped) {
        _curMC->stop();
    } else if (heldWalk) {
        _curMC->pause();
    } else {
        _curMC->play();
    }
    _animaLayer->addChild(_curMC);
    return true;
}

void ARoleView::update(double dtMs) {
    // Zero means no countdown is running, so a bar that is already cleared is not cleared again
    // each frame.
    if (_hpBarTime == 0) return;
    // Whole milliseconds are taken off: at 16.7 ms a frame 16 are counted, so the 500 of a fresh
    // bar run out on the 32nd update (31 × 16 = 496).
    _hpBarTime -= static_cast<int>(dtMs);
    if (_hpBarTime <= 0) clearHPBar();
}

void ARoleView::showHPBar(double cur, double max) {
    if (!_hpBar) return;
    // Both values are cut to whole numbers before dividing: 37.9 of 50.2 becomes 37 / 50 = 0.74. A
    // maximum below 1 becomes 0 and shows an empty bar instead of dividing by zero.
    const int c = static_cast<int>(cur), m = static_cast<int>(max);
    _hpBar->setPercent(m != 0 ? static_cast<double>(c) / m : 0);
    _hpBar->setVisible(true);
    // Every change starts the full time again, so a role hit repeatedly keeps its bar in view.
    _hpBarTime = HP_BAR_LAST_TIME;
}

void ARoleView::clearHPBar() {
    if (_hpBar) _hpBar->setVisible(false);
    _hpBarTime = 0;
}

// Unlike clearHPBar this leaves _hpBarTime alone; a running countdown goes on in update and ends
// in clearHPBar.
void ARoleView::hideHPBar() {
    if (_hpBar) _hpBar->setVisible(false);
}

bool ARoleView::hpBarVisible() const { return _hpBar && _hpBar->parent() && _hpBar->visible(); }

double ARoleView::getHPHeight() const { return _sds ? _sds->hpHeight() : 0; }

void ARoleView::stop() {
    // The flag outlasts the current clip: showState reads it so that a clip chosen during the stop
    // also comes up still.
    _stopped = true;
    if (_armature) _armature->animation().stop();
    if (_curMC) _curMC->pause();
}

void ARoleView::play() {
    _stopped = false;
    if (_armature) _armature->animation().play();
    // A walk that the row holds still must stay paused here too, or resuming the view would set it
    // moving.
    if (_curMC && !(_sds && RoleMotion::holdsWalk(*_sds, _state))) _curMC->play();
}

bool ARoleView::pointReached(int pointFrame) const {
    // Skeletal roles answer false because their hit moments arrive as figure events from the
    // armature's frame labels.
    if (!_sds || _sds->useBones() || !_curMC) return false;
    return RoleMotion::pointReached(_curMC->currentFrame(), _curMC->numFrames(), pointFrame);
}

bool ARoleView::checkAtkPf() { return _sds && pointReached(_sds->hitPointFrame()); }

bool ARoleView::checkSkillPf() { return _sds && pointReached(_sds->skillPointFrame()); }

// An effect triple needs all three entries and a non-empty name: ["fire", "10"] is refused, while
// ["fire", "", ""] passes and gets pivots of 0.
bool ARoleView::hasName(const Res& res) { return res.size() >= 3 && !res[0].empty(); }

void ARoleView::addSkillEffectMC(const Res& res, bool autoRemove, double lifeMs) {
    if (_disposed || !hasName(res)) return;
    auto clip = GameUtils::createSkillMC(res[0], pivotOf(res, 1), pivotOf(res, 2), false, autoRemove);
    if (!clip) return;
    // The juggler counts seconds, so a lifeMs of 1500 waits 1.5. An autoRemove clip gets no timer,
    // since it removes itself at its end.
    if (!autoRemove && lifeMs > 0 && GameFactory::juggler) {
        std::weak_ptr<engine::MovieClip> weak = clip;
        GameFactory::juggler->delayCall(clip, [weak] {
            if (auto c = weak.lock()) {
                c->removeFromJuggler();
                c->removeFromParent(true);
            }
        }, lifeMs / 1000);
    }
    toClock(clip);
    _effectLayer->addChild(clip);
    clip->play();
}

std::shared_ptr<engine::DisplayObject> ARoleView::addBuffView(const Res& res, bool autoRemove, bool background,
                                                              double x, double y, bool loop, bool fromSkillSheet,
                                                              bool useArmature) {
    if (_disposed || !hasName(res)) return nullptr;
    const std::string& name = res[0];
    const auto& layer = background ? _bgBuffLayer : _buffLayer;
    // An armature effect takes only the name, position and layer: pivots, loop and autoRemove play
    // no part, and the search for an older clip below is skipped.
    if (useArmature) {
        auto effect = std::make_shared<SimpleDBSkillMC>(name, false, false);
        effect->setX(x);
        effect->setY(y);
        layer->addChild(effect);
        return effect;
    }
    std::shared_ptr<engine::MovieClip> clip =
        fromSkillSheet ? GameUtils::createSkillMC(name, pivotOf(res, 1), pivotOf(res, 2), false, autoRemove)
                       : InGameObjPool::createSkillMC(res, false, autoRemove);
    if (!clip) return nullptr;
    clip->setLoop(loop);
    clip->setX(x);
    clip->setY(y);
    // One skill-sheet clip of a name at one place: the older one goes.
    const std::string prefix = name + "_view_";
    // Runs from the top down, because removing a child shifts those above it. The new clip is
    // added only afterwards, so it cannot match itself; the same name at another x or y is left in
    // place.
    for (int i = layer->numChildren() - 1; i >= 0; --i) {
        auto old = std::dynamic_pointer_cast<engine::MovieClip>(layer->getChildAt(i));
        if (!old || old->preFix() != prefix || old->x() != x || old->y() != y) continue;
        offClock(old.get());
        old->removeFromParent(true);
    }
    toClock(clip);
    layer->addChild(clip);
    clip->play();
    return clip;
}

void ARoleView::removeBuffEffect(const std::shared_ptr<engine::DisplayObject>& effect) {
    if (!effect) return;
    // Only an effect still in one of the view's buff layers: one already
    // removed (removeAllBuffEffect, dispose) is not released again.
    auto* parent = effect->parent();
    if (_disposed || (parent != _bgBuffLayer.get() && parent != _buffLayer.get())) return;
    // Only frame clips have clocks to leave; an armature effect goes straight to its removal from
    // the layer.
    if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(effect); clip && GameFactory::juggler)
        GameFactory::juggler->remove(clip.get());
    leaveClock(effect);
    effect->removeFromParent(true);
}

void ARoleView::removeAllBuffEffect() {
    if (_disposed) return;
    for (const auto& layer : {_bgBuffLayer, _buffLayer}) {
        // The clips leave their clocks before the layer releases them, so no juggler goes on
        // advancing a clip that has been disposed.
        for (int i = layer->numChildren() - 1; i >= 0; --i) leaveClock(layer->getChildAt(i));
        layer->removeChildren(0, -1, true);
    }
}

void ARoleView::addPlayerHitEffect() {
    if (_disposed) return;
    auto clip = InGameObjPool::createInGameMovieClip("onHit_view_", 25, false, true);
    if (!clip) return;
    clip->setPivotX(50);
    // The pivot lifts the clip to the middle of the body: a hit area 100 high gives 100 / 2 + 25 =
    // 75 above the foot point.
    clip->setPivotY((_sds ? _sds->hitAreaHeight() : 0) / 2.0 + 25);
    toClock(clip);
    _effectLayer->addChild(clip);
    clip->play();
}

void ARoleView::showTip(const std::string& prefix) {
    if (_disposed) return;
    auto clip = InGameObjPool::createInGameMovieClip(prefix, 25, false, true);
    if (!clip) return;
    // Width is read before the scale is set, so the pivot is in the clip's own units. The pivot is
    // scaled with the clip: an HP height of 100 gives 180, drawn 180 × 0.6 = 108 above the foot.
    clip->setPivotX(clip->width() / 2);
    clip->setPivotY(getHPHeight() + 80);
    clip->setScaleX(0.6);
    clip->setScaleY(0.6);
    if (GameFactory::juggler) GameFactory::juggler->add(clip);
    _effectLayer->addChild(clip);
    clip->play();
}

void ARoleView::showCritTips() { showTip("crit_view_"); }

void ARoleView::showCrit3Tips() { showTip("crit3_view_"); }

void ARoleView::mirrorAnimation() {
    // Flips the present sign, so a second call turns the figure back.
    if (_animaLayer) _animaLayer->setScaleX(-_animaLayer->scaleX());
}

void ARoleView::showRevive() {
    if (_disposed) return;
    // Index 2 is just above the animation layer. A tutorial view is skipped, as its bar never
    // belonged on the figure.
    if (_hpBar && _hasHpBar) _display->addChildAt(_hpBar, std::min(2, _display->numChildren()));
    _animaLayer->setAlpha(0);
    // The layer was just made fully transparent; with no clock to run the one-second fade it is
    // shown at once, or the revived role would stay invisible.
    if (auto* c = clock()) {
        engine::TweenSpec fade;
        fade.properties = {{"alpha", 1}};
        c->tween(_animaLayer, 1, std::move(fade));
    } else {
        _animaLayer->setAlpha(1);
    }
    if (auto clip = TextureManager::createInGameMovieClip(TextureManager::ATLAS_INGAME, "reborn_view_", 24, false,
                                                          true)) {
        clip->setPivotX(clip->width() / 2 + 5);
        clip->setPivotY(230);
        toClock(clip);
        _effectLayer->addChild(clip);
        clip->play();
    }
    // Clears the stop flag as well, so a role stopped before its revival moves again.
    play();
}

void ARoleView::showBeHitBySkill(double damage, double tweenTime, double y) {
    if (_disposed) return;
    // The damage shown is a whole number: 152.9 shows 152. Negative, non-finite and too large
    // values show 0, since converting them to int would be undefined.
    const double whole = std::isfinite(damage) ? std::trunc(damage) : 0;
    auto number = std::make_shared<RaidHpAnima>(whole > 0 && whole < 2147483647.0 ? static_cast<int>(whole) : 0,
                                                tweenTime);
    const int r = 40 + Random::menu().integer(80);
    // r places the number's right edge, not its left: with r 70 and a width of 50 it starts at x =
    // 20, so long and short numbers end in the same range.
    number->setX(r - number->width());
    number->setY(y);
    _display->addChild(number);
    number->start();

    auto texture = TextureManager::getTexture(TextureManager::ATLAS_INGAME, "raidBossOnHit");
    if (!texture) {
        // The damage number is already running by now; a missing flash image costs only the image.
        engine::trace("ARoleView: raidBossOnHit not found in inGame");
        return;
    }
    auto image = std::make_shared<engine::Image>(std::move(texture));
    image->setTouchable(false);
    image->setX(-image->width() / 2);
    image->setY(-200);
    _display->addChild(image);
    if (!GameFactory::juggler) return;
    // The callback holds the image weakly and does nothing when it is gone. _hitImageRemoval keeps
    // the latest call only, which dispose cancels.
    std::weak_ptr<engine::Image> weak = image;
    _hitImageRemoval = GameFactory::juggler->delayCall(image, [weak] {
        if (auto i = weak.lock()) i->removeFromParent(true);
    }, 0.3);
}

void ARoleView::buildName(const std::string& text, std::uint32_t colour, std::uint32_t glowColour, int width) {
    if (_disposed) return;
    // A view has one name label at a time: calling again replaces the old one.
    if (_nameLab) _nameLab->removeFromParent(true);
    _nameLab = std::make_shared<GameLab>(width, 20, text, TextureManager::DEFAULT_FONT, 14, colour, true, 0,
                                         glowColour);
    _nameLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _nameLab->setTouchable(false);
    // Read after the auto-size is set, so the label is centred by the width it then reports and
    // not by the width passed in.
    _nameLab->setX(-_nameLab->width() / 2);
    _nameLab->setY(0);
    _display->addChild(_nameLab);
}

void ARoleView::dispose() {
    if (_disposed) return;
    // Set before any release, so a call that comes back here during the teardown returns at once.
    _disposed = true;
    // Cuts the way back from the figure, which others may still hold and release after this view
    // is gone.
    if (auto figure = std::dynamic_pointer_cast<Figure>(_display)) figure->view = nullptr;
    // 1. the pending removal of the last skill-hit image
    if (_hitImageRemoval && GameFactory::juggler) GameFactory::juggler->remove(_hitImageRemoval.get());
    _hitImageRemoval = nullptr;
    // 2. the armature
    if (auto armature = std::exchange(_armature, nullptr)) {
        armature->removeEventListeners();
        if (_skeletonClock) _skeletonClock->remove(armature.get());
        if (!_useBattleClock) engine::SkeletonClock::shared().remove(armature.get());
        auto display = armature->display();
        armature->dispose();
        if (display) display->removeFromParent(true);
    }
    _skeletonClock = nullptr;
    if (_display) {
        // 3. every child, each clip first leaving its clock
        if (auto* c = clock()) c->removeTweens(_animaLayer.get());
        for (const auto& layer : {_bgBuffLayer, _animaLayer, _effectLayer, _buffLayer})
            if (layer)
                for (int i = layer->numChildren() - 1; i >= 0; --i) leaveClock(layer->getChildAt(i));
        // Covers clips placed directly on the figure, which the loop over the layers does not
        // reach.
        for (int i = _display->numChildren() - 1; i >= 0; --i) leaveClock(_display->getChildAt(i));
        _display->removeChildren(0, -1, true);
        // 4. every listener on the view
        _display->removeEventListeners();
    }
    // 5. the current clip, 6. the cache
    if (auto current = std::exchange(_curMC, nullptr)) {
        offClock(current.get());
        current->removeFromParent(true);
    }
    // Only the current clip sits in a layer. Clips cached for other actions have no parent, so
    // removing the children did not release them and they are released here.
    for (auto& [action, clip] : std::exchange(_clipCache, {})) {
        clip->removeEventListeners();
        clip->removeFromJuggler();
        clip->dispose();
    }
    // 7. the references
    _hpBar = nullptr;
    _nameLab = nullptr;
    // _display itself is kept, so displayObject() still returns the emptied figure after a
    // dispose.
    _bgBuffLayer = _animaLayer = _effectLayer = _buffLayer = nullptr;
}

}  // namespace varnholt
