#include "engine/core/Timer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {
// A zero delay would fire forever at one instant.
constexpr double kMinDelayMs = 1;
}  // namespace

Timer::Timer(double delayMs, int repeatCount) : _delayMs(std::max(delayMs, kMinDelayMs)), _repeatCount(repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (_running) return;
    if (!Runtime::exists()) {
        trace("Timer: started without a running Runtime; it will not tick");
        return;
    }
    auto& rt = Runtime::instance();
    _running = true;
    _dueMs = rt.nowMs() + _delayMs;
    _order = rt.registerTimer(this);
}

void Timer::stop() {
    if (!_running) return;
    _running = false;
    if (_order && Runtime::exists()) Runtime::instance().unregisterTimer(_order);
    _order = 0;
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::setDelay(double delayMs) { _delayMs = std::max(delayMs, kMinDelayMs); }

void Timer::tick() {
    auto& rt = Runtime::instance();
    // Ticks missed by a loop that fell behind are dropped, not fired in a burst.
    _dueMs += _delayMs;
    if (_dueMs <= rt.nowMs()) _dueMs = rt.nowMs() + _delayMs;
    ++_currentCount;
    const bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (last) stop();
    if (!dispatchEventWith(TIMER)) return;  // destroyed by its listener
    if (last) dispatchEventWith(TIMER_COMPLETE);
}

}  // namespace engine
