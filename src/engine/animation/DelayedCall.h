#pragma once
// Calls a function once a delay has passed on the clock that advances it, or
// repeatCount times with that delay between calls (0 repeats forever).
//
// A delay of 0 or below fires on the next advance. A call made with an owner
// is skipped, and ends quietly, once the owner is gone; Juggler::removeByTarget
// of the owner cancels it. When the last call is due the object first
// dispatches REMOVE_FROM_JUGGLER, then calls: the function may reset() it and
// add it to a juggler again.
#include <functional>
#include <memory>

#include "engine/animation/IAnimatable.h"
#include "engine/animation/detail/ObjectKey.h"

namespace engine {

class DelayedCall : public IAnimatable {
public:
    DelayedCall(std::function<void()> call, double delaySeconds);
    template <class T>
    DelayedCall(const std::shared_ptr<T>& owner, std::function<void()> call, double delaySeconds)
        : DelayedCall(std::move(call), delaySeconds) {
        _owner = owner;
        _ownerKey = detail::objectKey(owner.get());
        _hasOwner = true;
    }
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    // Starts the count-down again with a new delay and the full repeat count;
    // a completed call becomes pending again (add it back to a juggler).
    void reset(double delaySeconds);

    void advanceTime(double seconds) override;

    [[nodiscard]] bool isComplete() const { return _complete; }
    [[nodiscard]] double totalTime() const { return _totalTime; }
    [[nodiscard]] double currentTime() const { return _currentTime; }
    [[nodiscard]] int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count < 0 ? 1 : count; }
    // Identity of the owner, null without one.
    [[nodiscard]] const void* ownerKey() const { return _ownerKey; }

private:
    void finish();

    std::function<void()> _call;
    std::weak_ptr<const void> _owner;
    const void* _ownerKey = nullptr;
    bool _hasOwner = false;
    double _totalTime = 0;
    double _currentTime = 0;
    int _repeatCount = 1;
    int _callsMade = 0;
    unsigned _resets = 0;
    bool _complete = false;
};

}  // namespace engine
