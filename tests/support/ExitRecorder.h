#pragma once
// The exit hook every test runs with: it records each call instead of ending
// the process, so a test can assert that the game asked to exit.
#include <vector>

namespace vtest {

class ExitRecorder {
public:
    static void install();
    static void uninstall();
    // The codes the program asked to exit with since the test began.
    [[nodiscard]] static const std::vector<int>& calls();
};

}  // namespace vtest
