/*
 * Records where and when a press began, repeats the trigger while a long press is held, and judges
 * whether the touch has strayed. The press flag, start time and frame counter are shared by
 * begin(), end() and the per-frame handler, of which at most one is registered at a time.
 */
#include "toolkit/slComponent/detail/ButtonPress.h"

#include <cmath>

#include "engine/display/DisplayEvent.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Touch.h"
#include "toolkit/slComponent/IButton.h"

namespace varnholt::detail {

void ButtonPress::begin(const engine::Touch& touch, const std::shared_ptr<engine::DisplayObject>& button) {
    _down = true;
    _start = {touch.globalX(), touch.globalY()};
    if (!_longPress || !engine::Runtime::exists()) return;
    auto& rt = engine::Runtime::instance();
    _startTime = rt.getTimer();
    _frames = 0;
    // A second begin() without an end() would otherwise leave the earlier handler registered
    // beside the new one.
    stopRepeat();
    // Held weakly, so the handler doesn't keep the button alive.
    std::weak_ptr<engine::DisplayObject> weak = button;
    _repeat = rt.addPhaseHandler(engine::FramePhase::EnterFrame, [this, weak](double) {
        auto b = weak.lock();
        if (!b || !_down || !engine::Runtime::exists()) return;
        // At exactly 500 ms nothing counts yet; of the later frames the 2nd, 4th, 6th and so on
        // dispatch.
        if (double(engine::Runtime::instance().getTimer() - _startTime) <= REPEAT_AFTER_MS) return;
        if (++_frames < FRAMES_PER_REPEAT) return;
        _frames = 0;
        b->dispatchEventWith(engine::DisplayEvent::TRIGGERED, true, ButtonTrigger{true});
    });
    _repeating = true;
}

void ButtonPress::end() {
    _down = false;
    _startTime = 0;
    if (_longPress) stopRepeat();
}

void ButtonPress::setLongPress(bool on) {
    _longPress = on;
    if (!on) stopRepeat();
}

void ButtonPress::stopRepeat() {
    if (!_repeating) return;
    _repeating = false;
    if (engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_repeat);
}

// Edges count as inside: x 10, width 100 and limit 20 accept -10 to 130.
bool ButtonPress::insideGrown(const engine::DisplayObject& button, double x, double y, double limit) {
    const engine::Rectangle b = button.getBounds(nullptr);
    return x >= b.x - limit && x <= b.x + b.width + limit && y >= b.y - limit && y <= b.y + b.height + limit;
}

bool ButtonPress::draggedTooFar(const engine::DisplayObject& button, double x, double y, double limit) const {
    return std::abs(x - _start.x) > limit || std::abs(y - _start.y) > limit || !insideGrown(button, x, y, limit);
}

}  // namespace varnholt::detail
