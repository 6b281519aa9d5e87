/*
 * Elapsed seconds fill _currentTime up to _totalTime; each time it is full a call is due, until
 * the repeat count is used up or the owner has expired.
 */
#include "engine/animation/DelayedCall.h"

#include <algorithm>

#include "engine/animation/detail/Callback.h"

namespace engine {

DelayedCall::DelayedCall(std::function<void()> call, double delaySeconds) : _call(std::move(call)) {
    reset(delaySeconds);
}

void DelayedCall::reset(double delaySeconds) {
    _totalTime = std::max(0.0, delaySeconds);
    _currentTime = 0;
    _callsMade = 0;
    _complete = false;
    ++_resets;
}

void DelayedCall::advanceTime(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0) || _complete) return;
    double time = seconds;
    for (;;) {
        const double needed = _totalTime - _currentTime;
        if (time < needed) {
            _currentTime += time;
            return;
        }
        // The surplus carries over: a 0.5 s delay repeating forever, advanced by 1.2 s, calls
        // twice and keeps about 0.2 s.
        time -= needed;
        _currentTime = _totalTime;
        if (_hasOwner && _owner.expired()) {
            finish();
            return;
        }
        ++_callsMade;
        if (_repeatCount != 0 && _callsMade >= _repeatCount) {
            // Finishing after the call would undo a reset made inside it.
            finish();
            detail::runStored(_call);
            return;
        }
        _currentTime = 0;
        const unsigned resets = _resets;
        detail::runStored(_call);
        // A reset from inside the call starts afresh from now; a zero delay
        // calls at most once per advance.
        if (_resets != resets || _complete || _totalTime <= 0 || !(time > 0)) return;
    }
}

void DelayedCall::finish() {
    _complete = true;
    dispatchEventWith(REMOVE_FROM_JUGGLER);
}

}  // namespace engine
