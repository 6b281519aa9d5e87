/*
 * Computes the easing curves as plain functions of the elapsed share and finds them by name in a
 * table built on first use. The in-out and out-in curves are put together from two simpler ones by
 * a template, so each needs no formula of its own.
 */
#include "engine/animation/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/core/Trace.h"

namespace engine {

namespace {

constexpr double kBack = 1.70158;

double linear(double r) { return r; }
double easeIn(double r) { return r * r * r; }
// The cubic of easeIn turned around to slow down at the end: 0.5 gives -0.125 + 1 = 0.875.
double easeOut(double r) {
    const double inv = r - 1.0;
    return inv * inv * inv + 1.0;
}

// Negative until r reaches kBack / (kBack + 1), about 0.63, which makes the pull back: 0.5 gives
// about -0.088.
double easeInBack(double r) { return r * r * ((kBack + 1.0) * r - kBack); }
double easeOutBack(double r) {
    const double inv = r - 1.0;
    return inv * inv * ((kBack + 1.0) * inv + kBack) + 1.0;
}

double easeInElastic(double r) {
    // The ends are returned as they are, because the formula misses 0 slightly: it gives about
    // -0.0005 there.
    if (r == 0.0 || r == 1.0) return r;
    constexpr double period = 0.3;
    constexpr double shift = period / 4.0;
    const double inv = r - 1.0;
    return -std::pow(2.0, 10.0 * inv) * std::sin((inv - shift) * 2.0 * std::numbers::pi / period);
}
double easeOutElastic(double r) {
    // Here the formula misses the other end, giving about 1.0005 at 1.
    if (r == 0.0 || r == 1.0) return r;
    constexpr double period = 0.3;
    constexpr double shift = period / 4.0;
    return std::pow(2.0, -10.0 * r) * std::sin((r - shift) * 2.0 * std::numbers::pi / period) + 1.0;
}

// Four parabolas that meet at the value 1, since s is p squared. Each later one is shifted to its
// own lowest point: 0.5 falls in the second, becomes about -0.045 and gives 0.765625.
double easeOutBounce(double r) {
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    if (r < 1.0 / p) return s * r * r;
    if (r < 2.0 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
// The same bounce mirrored in time and value: 0.5 gives 1 - 0.765625 = 0.234375.
double easeInBounce(double r) { return 1.0 - easeOutBounce(1.0 - r); }

// The first curve over the first half of the time, the second over the rest.
template <Transitions::Function First, Transitions::Function Second>
double combined(double r) {
    // For easeIn then easeOut, 0.25 gives 0.5 * 0.125 = 0.0625 and 0.75 gives 0.5 * 0.875 + 0.5 =
    // 0.9375.
    if (r < 0.5) return 0.5 * First(r * 2.0);
    return 0.5 * Second((r - 0.5) * 2.0) + 0.5;
}

// The transparent comparison lets a string_view be looked up without making a string.
const std::map<std::string, Transitions::Function, std::less<>>& registry() {
    static const std::map<std::string, Transitions::Function, std::less<>> map{
        {Transitions::LINEAR, &linear},
        {Transitions::EASE_IN, &easeIn},
        {Transitions::EASE_OUT, &easeOut},
        {Transitions::EASE_IN_OUT, &combined<easeIn, easeOut>},
        {Transitions::EASE_OUT_IN, &combined<easeOut, easeIn>},
        {Transitions::EASE_IN_BACK, &easeInBack},
        {Transitions::EASE_OUT_BACK, &easeOutBack},
        {Transitions::EASE_IN_OUT_BACK, &combined<easeInBack, easeOutBack>},
        {Transitions::EASE_IN_ELASTIC, &easeInElastic},
        {Transitions::EASE_OUT_ELASTIC, &easeOutElastic},
        {Transitions::EASE_IN_OUT_ELASTIC, &combined<easeInElastic, easeOutElastic>},
        {Transitions::EASE_IN_BOUNCE, &easeInBounce},
        {Transitions::EASE_OUT_BOUNCE, &easeOutBounce},
        {Transitions::EASE_IN_OUT_BOUNCE, &combined<easeInBounce, easeOutBounce>},
    };
    return map;
}

}  // namespace

Transitions::Function Transitions::getTransition(std::string_view name) {
    const auto& map = registry();
    if (auto it = map.find(name); it != map.end()) return it->second;
    trace("Transitions: unknown transition \"" + std::string(name) + "\", using linear");
    return &linear;
}

}  // namespace engine
