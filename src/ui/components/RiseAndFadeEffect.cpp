/*
 * Moves one content object inside the effect through two chained tweens. play() starts the first,
 * its completion calls second(), and the completion of that one removes the effect from its parent
 * or, without a parent, disposes it.
 */
#include "ui/components/RiseAndFadeEffect.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "toolkit/slComponent/UIMananger.h"

namespace varnholt {

RiseAndFadeEffect::RiseAndFadeEffect(double stepSeconds, double stepRise)
    : _stepSeconds(stepSeconds), _stepRise(stepRise) {
    setTouchable(false);
}

// The completion callbacks hold a bare this, so a tween left on the shared clock would call into a
// destroyed effect.
RiseAndFadeEffect::~RiseAndFadeEffect() {
    auto& clock = engine::Stage::juggler();
    if (_tween1) clock.remove(_tween1);
    if (_tween2) clock.remove(_tween2);
}

void RiseAndFadeEffect::play(const std::shared_ptr<engine::DisplayObject>& content) {
    _content = content;
    _content->setTouchable(false);
    addChild(_content);
    engine::TweenSpec rise;
    rise.properties = {{"y", _content->y() - _stepRise}};
    rise.onComplete = [this] {
        _tween1.reset();
        second();
    };
    _tween1 = engine::Stage::juggler().tween(_content, _stepSeconds, rise);
}

// The target is taken from where the first movement ended: with a step of 50, content that began
// at y 0 goes to -50 and then to -100.
void RiseAndFadeEffect::second() {
    engine::TweenSpec fade;
    fade.properties = {{"y", _content->y() - _stepRise}, {"alpha", 0}};
    fade.onComplete = [this] {
        // Reset before the removal, because no member may be touched after it.
        _tween2.reset();
        if (auto* holder = parent())
            holder->removeChild(this, true);  // the last reference may go here
        else
            dispose();
    };
    _tween2 = engine::Stage::juggler().tween(_content, _stepSeconds, fade);
}

bool RiseAndFadeEffect::moving() const {
    const auto& clock = engine::Stage::juggler();
    return (_tween1 && clock.contains(_tween1)) || (_tween2 && clock.contains(_tween2));
}

void RiseAndFadeEffect::show(double x, double y, engine::DisplayObjectContainer* parent) {
    setPos(x, y);
    // Needs an effect already owned by a shared_ptr, so show() cannot be called from a
    // constructor.
    auto self = shared_from_this();
    if (parent)
        parent->addChild(self);
    else
        UIMananger::add(self);
}

void RiseAndFadeEffect::dispose() {
    auto& clock = engine::Stage::juggler();
    if (_tween1) clock.remove(_tween1);
    if (_tween2) clock.remove(_tween2);
    _tween1.reset();
    _tween2.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
