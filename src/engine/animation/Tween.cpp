/*
 * Turns elapsed seconds into property values on a weakly held target. Each advance moves the time
 * within the cycle, maps it through the curve, writes the properties and runs the callbacks,
 * repeating while time is left over. A delay is simply a negative current time, both before the
 * first cycle and between cycles.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/detail/Callback.h"
#include "engine/animation/detail/ObjectKey.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {
// A zero-length tween still takes one advance to reach its end.
constexpr double kMinTime = 0.0001;
}  // namespace

// The minimum also replaces negative and NaN durations, so the division by the total time never
// meets zero.
Tween::Tween(const std::shared_ptr<Tweenable>& target, double seconds, std::string_view transition)
    : _target(target),
      _targetKey(detail::objectKey(target.get())),
      _transition(Transitions::getTransition(transition)),
      _totalTime(std::max(kMinTime, seconds)) {}

Tween::Tween(const std::shared_ptr<Tweenable>& target, double seconds, TweenSpec spec)
    : Tween(target, seconds, spec.transition) {
    for (auto& [name, end] : spec.properties) animate(std::move(name), end);
    setDelay(spec.delay);
    setRepeatCount(spec.repeatCount);
    setRepeatDelay(spec.repeatDelay);
    _reverse = spec.reverse;
    _onStart = std::move(spec.onStart);
    _onUpdate = std::move(spec.onUpdate);
    _onRepeat = std::move(spec.onRepeat);
    _onComplete = std::move(spec.onComplete);
}

void Tween::animate(std::string property, double endValue) {
    for (auto& p : _properties) {
        // A property named again only gets a new end; a start value already read is kept.
        if (p.name == property) {
            p.end = endValue;
            return;
        }
    }
    _properties.push_back(Property{std::move(property), std::numeric_limits<double>::quiet_NaN(), endValue});
}

void Tween::setDelay(double seconds) {
    seconds = seconds > 0 ? seconds : 0;
    // Keeps the time already waited: with a delay of 2 and 1 second gone the time is -1, and a new
    // delay of 3 makes it -2.
    _currentTime = _currentTime + _delay - seconds;
    _delay = seconds;
}

void Tween::setTransition(std::string_view name) { _transition = Transitions::getTransition(name); }

void Tween::advanceTime(double seconds) {
    // Time that runs past the end of a cycle goes on into the next one.
    double time = seconds;
    // At 0.8 of a 1 second cycle, a step of 0.5 uses 0.2 and carries 0.3 over. The target is
    // locked anew each round, as a callback may have let go of it.
    while (time > 0 && !_complete) {
        const std::shared_ptr<Tweenable> target = _target.lock();
        if (!target) {
            endQuietly();
            return;
        }
        const double previous = _currentTime;
        const double rest = _totalTime - _currentTime;
        _currentTime += time;
        time = time > rest ? time - rest : 0.0;
        if (_currentTime <= 0) return;  // still waiting for the delay
        _currentTime = std::min(_currentTime, _totalTime);

        // The cycle number is -1 only before the first start, so repeats do not run onStart again.
        if (_currentCycle < 0 && previous <= 0) {
            _currentCycle = 0;
            detail::runStored(_onStart);
        }

        const double ratio = _currentTime / _totalTime;
        // Cycles count from 0, so the odd ones run backwards: a ratio of 0.25 is read as 0.75.
        const bool backwards = _reverse && _currentCycle % 2 == 1;
        _progress = _transition(backwards ? 1.0 - ratio : ratio);
        apply(*target);
        detail::runStored(_onUpdate);

        if (previous < _totalTime && _currentTime >= _totalTime) {
            // A count of 3 falls to 2 and then 1, which makes the third cycle the last; 0 is never
            // counted down.
            if (_repeatCount == 0 || _repeatCount > 1) {
                _currentTime = -_repeatDelay;
                ++_currentCycle;
                if (_repeatCount > 1) --_repeatCount;
                detail::runStored(_onRepeat);
            } else {
                _complete = true;
                // Jugglers drop the tween before onComplete runs, so that the
                // callback may add it (or another tween) again.
                dispatchEventWith(REMOVE_FROM_JUGGLER);
                detail::runStored(_onComplete);
                return;
            }
        }
    }
}

void Tween::apply(Tweenable& target) {
    for (auto& p : _properties) {
        if (p.missing) continue;
        // NaN marks a start not read yet. Once read it serves every later cycle, so repeats begin
        // from the same value.
        if (std::isnan(p.start)) {
            const std::optional<double> value = target.tweenGet(p.name);
            if (!value) {
                // Remembered so that the trace is written once and not on every step.
                p.missing = true;
                trace("Tween: the target has no property \"" + p.name + "\"");
                continue;
            }
            p.start = *value;
        }
        // From 10 to 20, a progress of 0.5 sets 15, and an overshooting 1.1 sets 21.
        target.tweenSet(p.name, p.start + _progress * (p.end - p.start));
    }
}

void Tween::endQuietly() {
    _complete = true;
    dispatchEventWith(REMOVE_FROM_JUGGLER);
}

}  // namespace engine
