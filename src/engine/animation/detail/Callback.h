#pragma once
#include <functional>
#include <utility>

namespace engine::detail {

// Runs a stored callback that may replace or clear itself while it runs (a
// callback that sets up the next step often does). The callback is moved out
// for the call and put back unless it was replaced meanwhile.
inline void runStored(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    fn();
    if (!slot) slot = std::move(fn);
}

}  // namespace engine::detail
