/*
 * Counts by adding a fixed step to _current and rewriting the text. count() sets the target, step
 * and format; a frame handler, registered only while the label is on the stage, calls onFrame(),
 * which calls step() on every second frame. A _target of 0 means that no count is running, and
 * step() then returns at once.
 */
#include "toolkit/slComponent/TweenNumLab.h"

#include <cmath>

#include "engine/display/DisplayEvent.h"
#include "toolkit/utils/DisplayUtils.h"
#include "toolkit/utils/StringUtils.h"

namespace varnholt {

TweenNumLab::TweenNumLab(int width, int height, std::string text, std::string font, double size, std::uint32_t color,
                         bool bold)
    : engine::TextField(width, height, std::move(text), std::move(font), size * DisplayUtils::scale, color, bold) {
    setTouchable(false);
    addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [this](engine::Event&) { listenToFrames(true); });
    addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event&) { listenToFrames(false); });
}

TweenNumLab::~TweenNumLab() { listenToFrames(false); }

void TweenNumLab::listenToFrames(bool on) {
    // Repeated calls for the same state do nothing, so the destructor and dispose() may both
    // switch off. A disposed label cannot be switched on again.
    if (on == _listening || (on && _disposed) || !engine::Runtime::exists()) return;
    _listening = on;
    auto& rt = engine::Runtime::instance();
    if (!on) {
        rt.removePhaseHandler(_frames);
        return;
    }
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    _frames = rt.addPhaseHandler(engine::FramePhase::EnterFrame, [this, weak](double) {
        // The lock also keeps the label alive through the frame, even if onEnd drops the last
        // other reference.
        if (auto keep = weak.lock()) onFrame();
    });
}

namespace {

std::string prefixed(const std::string& prefix, long long value) { return prefix + std::to_string(value); }
std::string gain(const std::string&, long long value) { return StringUtils::gainText(value); }

}  // namespace

void TweenNumLab::tweenNum(double target, std::string prefix, std::function<void()> onEnd, bool forceZero) {
    count(target, &prefixed, std::move(prefix), std::move(onEnd), forceZero);
}

void TweenNumLab::tweenGain(double target, std::function<void()> onEnd) {
    count(target, &gain, "", std::move(onEnd), false);
}

void TweenNumLab::count(double target, Format format, std::string prefix, std::function<void()> onEnd,
                        bool forceZero) {
    _format = format;
    _onEnd = std::move(onEnd);
    _prefix = std::move(prefix);
    _forceZero = forceZero;
    if (target == 0) {
        setText(shown(0));
        _current = 0;
        if (auto cb = std::exchange(_onEnd, nullptr)) cb();
        return;
    }
    _target = target;
    // Starts from the value reached so far: 0 to 50 gives steps of 2.5, and a following count to
    // 100 again gives 2.5.
    _step = (target - _current) / STEPS;
    _stepCount = 0;
}

void TweenNumLab::onFrame() {
    // On a fresh label the counter goes 1, 2, then steps and returns to 1, so steps fall on frames
    // 3, 5, 7 and so on.
    if (_frameCounter >= 2) {
        step();
        _frameCounter = 0;
    }
    ++_frameCounter;
}

void TweenNumLab::step() {
    if (_target == 0) return;
    _current += _step;
    ++_stepCount;
    if (_stepCount == STEPS) {
        _stepCount = 0;
        _target = 0;
        _step = 0;
        // The state is cleared and _onEnd emptied before the call, so the callback may start a new
        // count without it being overwritten. The text below is set after the callback.
        if (auto done = std::exchange(_onEnd, nullptr)) done();
    }
    if (_forceZero) {
        // With forceZero the label shows 0 at every step, yet onEnd still waits for all 20.
        _current = 0;
        setText(shown(0));
    } else {
        // Halves round up: 2.5 shows 3 and -2.5 shows -2.
        setText(shown(static_cast<long long>(std::floor(_current + 0.5))));
    }
}

std::string TweenNumLab::shown(long long value) const {
    return _format ? _format(_prefix, value) : prefixed(_prefix, value);
}

void TweenNumLab::dispose() {
    _disposed = true;
    listenToFrames(false);
    _onEnd = nullptr;
    engine::TextField::dispose();
}

}  // namespace varnholt
