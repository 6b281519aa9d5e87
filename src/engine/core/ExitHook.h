#pragma once
// Ending the program goes through one replaceable hook. The desktop player's hook
// quits the running loop and then the process; tests install one that records
// the call, so that a fatal dialog's exit button can be tested.
#include <functional>

namespace engine {

class ExitHook {
public:
    using Hook = std::function<void(int code)>;

    ExitHook() = delete;

    // Ends the program (or does what the installed hook does instead).
    static void exit(int code = 0);
    // Returns the hook it replaces; an empty hook restores the default, which
    // asks the running Runtime to quit, or ends the process when none runs.
    static Hook set(Hook hook);
};

}  // namespace engine
