/*
 * Runs a brightness pulse as a small state machine advanced by the ENTER_FRAME listener. start()
 * sets the counter and puts a new filter on the target, onFrame() moves both, and stop() takes
 * filter and listener away. The target is held weakly, so a pulse never keeps it alive.
 */
#include "ui/components/BrightnessPulse.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/DisplayObject.h"

namespace varnholt {

namespace {
constexpr double kChannel = 255;
}  // namespace

BrightnessPulse::~BrightnessPulse() { stop(); }

void BrightnessPulse::start(const std::shared_ptr<engine::DisplayObject>& target, double stepScale,
                            std::function<void()> onPeak, std::function<void()> onEnd) {
    stop();
    if (!target || !engine::Runtime::exists()) return;
    _target = target;
    _filter = std::make_shared<engine::ColorMatrixFilter>();
    target->setFilter(_filter);
    _stepScale = stepScale;
    _tenths = 0;
    _direction = 1;
    _offset = 0;
    _onPeak = std::move(onPeak);
    _onEnd = std::move(onEnd);
    _listener = engine::Runtime::instance().addEventListener(engine::Event::ENTER_FRAME,
                                                             [this](engine::Event&) { onFrame(); });
}

void BrightnessPulse::stop() {
    if (_listener.valid() && engine::Runtime::exists()) engine::Runtime::instance().removeEventListener(_listener);
    _listener = {};
    // A filter that someone else has put on the target meanwhile is left alone.
    if (auto target = _target.lock(); target && _filter && target->filter() == _filter) target->setFilter(nullptr);
    _target.reset();
    _filter.reset();
    _offset = 0;
}

void BrightnessPulse::onFrame() {
    auto target = _target.lock();
    if (!target || !_filter) {
        stop();
        return;
    }
    _tenths += _direction;
    const double step = _tenths / 10.0 * _stepScale;
    // Rising adds 0.1 + 0.2 + ... + 2.0 = 21 times stepScale, and falling takes the same sum away.
    _offset += step;
    _filter->adjustBrightness(step * kChannel);
    if (_tenths >= TURN_TENTHS) {
        _tenths = 0;
        _direction = -1;
        // A copy is called, since onPeak may call start(), which replaces _onPeak.
        if (auto peak = _onPeak) peak();
    } else if (_tenths <= -TURN_TENTHS) {
        _direction = 1;
        // Moved out before stop(), so that onEnd finds the pulse finished and may start the next
        // one.
        auto end = std::move(_onEnd);
        _onEnd = nullptr;
        stop();
        if (end) end();
    }
}

}  // namespace varnholt
