/*
 * Exit tries the installed hook, then the running Runtime, then std::exit; on the first two paths
 * the call can return to its caller.
 */
#include "engine/core/ExitHook.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
ExitHook::Hook& hook() {
    // Built on first use.
    static ExitHook::Hook h;
    return h;
}
}  // namespace

void ExitHook::exit(int code) {
    if (auto& h = hook()) {
        auto copy = h;  // the hook may replace itself
        copy(code);
        return;
    }
    if (Runtime::exists()) {
        Runtime::instance().quit(code);
        return;
    }
    std::exit(code);
}

ExitHook::Hook ExitHook::set(Hook h) { return std::exchange(hook(), std::move(h)); }

}  // namespace engine
