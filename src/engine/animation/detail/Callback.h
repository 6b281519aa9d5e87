#pragma once
#include <functional>
#include <utility>

namespace engine::detail {

// Runs a stored callback that may replace or clear itself while it runs (a
// callback that sets up the next step often does). The callback is moved out
// for the call and put back, also when it throws, unless it was replaced
// meanwhile.
inline void runStored(std::function<void()>& slot) {
    if (!slot) return;
    struct Restore {
        std::function<void()>& slot;
        std::function<void()> fn;
        ~Restore() {
            if (!slot) slot = std::move(fn);
        }
    } running{slot, std::move(slot)};
    slot = nullptr;
    running.fn();
}

}  // namespace engine::detail
