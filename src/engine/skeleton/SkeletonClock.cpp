/*
 * Steps one juggler by given seconds or by the runtime time since the last step, both noting that
 * time.
 */
#include "engine/skeleton/SkeletonClock.h"

#include "engine/core/Runtime.h"

namespace engine {

SkeletonClock& SkeletonClock::shared() {
    static SkeletonClock clock;
    return clock;
}

std::optional<double> SkeletonClock::nowMs() {
    if (!Runtime::exists()) return std::nullopt;
    return Runtime::instance().nowMs();
}

void SkeletonClock::clear() {
    _juggler.purge();
    _lastMs.reset();
}

void SkeletonClock::advanceTime(double seconds) {
    _lastMs = nowMs();
    _juggler.advanceTime(seconds);
}

void SkeletonClock::advanceSinceLast() {
    const auto now = nowMs();
    if (!now) return;
    const auto last = _lastMs;
    _lastMs = now;
    // The time is already noted, so a skipped gap is not counted later: 2000 to 2100 moves 0.1 s,
    // 2000 to 2300 nothing.
    if (!last || *now <= *last) return;
    const double seconds = (*now - *last) / 1000;
    if (seconds > MAX_CATCH_UP_SECONDS) return;
    _juggler.advanceTime(seconds);
}

}  // namespace engine
