#pragma once
// A repeating timer on the running Runtime's clock: every `delayMs` after start it
// counts and dispatches TIMER; after `repeatCount` ticks (0 = endless) it stops
// and dispatches TIMER_COMPLETE. Destroying the timer unregisters it.
#include <cstdint>

#include "engine/core/EventDispatcher.h"

namespace engine {

class Runtime;

class Timer : public EventDispatcher {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    [[nodiscard]] bool running() const { return _running; }
    [[nodiscard]] int currentCount() const { return _currentCount; }
    [[nodiscard]] double delay() const { return _delayMs; }
    // Takes effect from the next tick.
    void setDelay(double delayMs);
    [[nodiscard]] int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }

private:
    friend class Runtime;
    // Called by the Runtime when the timer is due.
    void tick();

    double _delayMs;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    double _dueMs = 0;
    std::uint64_t _order = 0;  // start order: ties at one instant fire in this order
};

}  // namespace engine
