#pragma once
// Moves named numeric properties of one Tweenable from their values at the
// tween's start to given end values over a time, along a transition curve.
//
// The target is held weakly: when it is gone the tween ends quietly (no
// callbacks) and asks its jugglers to drop it. Start values are read when the
// delay is over, so a tween started after another one begins where that one
// ended. When the last cycle ends the tween first dispatches
// REMOVE_FROM_JUGGLER, then calls onComplete.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/IAnimatable.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tweenable.h"

namespace engine {

// Everything a tween can be made with; see Juggler::tween.
struct TweenSpec {
    // Property names and their end values.
    std::vector<std::pair<std::string, double>> properties{};
    std::string transition = Transitions::LINEAR;
    double delay = 0;
    // Number of cycles; 0 repeats forever.
    int repeatCount = 1;
    double repeatDelay = 0;
    // Every second cycle runs backwards (needs repeatCount other than 1).
    bool reverse = false;
    std::function<void()> onStart{};
    std::function<void()> onUpdate{};
    std::function<void()> onRepeat{};
    std::function<void()> onComplete{};
};

class Tween : public IAnimatable {
public:
    Tween(const std::shared_ptr<Tweenable>& target, double seconds, std::string_view transition = Transitions::LINEAR);
    Tween(const std::shared_ptr<Tweenable>& target, double seconds, TweenSpec spec);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Adds a property to move to endValue.
    void animate(std::string property, double endValue);

    void advanceTime(double seconds) override;

    [[nodiscard]] bool isComplete() const { return _complete; }
    // The target, or null once it is gone.
    [[nodiscard]] std::shared_ptr<Tweenable> target() const { return _target.lock(); }
    // Identity of the target (valid for comparison even after it is gone).
    [[nodiscard]] const void* targetKey() const { return _targetKey; }
    [[nodiscard]] double totalTime() const { return _totalTime; }
    // Time into the current cycle; negative while a delay runs.
    [[nodiscard]] double currentTime() const { return _currentTime; }
    // The transition's value at the current time.
    [[nodiscard]] double progress() const { return _progress; }

    [[nodiscard]] double delay() const { return _delay; }
    void setDelay(double seconds);
    [[nodiscard]] int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count < 0 ? 1 : count; }
    [[nodiscard]] double repeatDelay() const { return _repeatDelay; }
    void setRepeatDelay(double seconds) { _repeatDelay = seconds > 0 ? seconds : 0; }
    [[nodiscard]] bool reverse() const { return _reverse; }
    void setReverse(bool reverse) { _reverse = reverse; }
    void setTransition(std::string_view name);

    void setOnStart(std::function<void()> fn) { _onStart = std::move(fn); }
    void setOnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); }
    void setOnRepeat(std::function<void()> fn) { _onRepeat = std::move(fn); }
    void setOnComplete(std::function<void()> fn) { _onComplete = std::move(fn); }

private:
    struct Property {
        std::string name;
        double start = std::numeric_limits<double>::quiet_NaN();  // read at the start
        double end;
        bool missing = false;  // the target has no such property
    };

    void apply(Tweenable& target);
    void endQuietly();

    std::weak_ptr<Tweenable> _target;
    const void* _targetKey;
    std::vector<Property> _properties;
    Transitions::Function _transition;
    double _totalTime;
    double _currentTime = 0;
    double _progress = 0;
    double _delay = 0;
    int _repeatCount = 1;
    double _repeatDelay = 0;
    bool _reverse = false;
    int _currentCycle = -1;  // -1 until the delay is over
    bool _complete = false;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onRepeat;
    std::function<void()> _onComplete;
};

}  // namespace engine
