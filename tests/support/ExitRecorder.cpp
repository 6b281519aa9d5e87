/*
 * Puts a callback into the engine's exit hook that appends to one shared list; install() empties
 * it, uninstall() leaves the codes readable.
 */
#include "support/ExitRecorder.h"

#include "engine/core/ExitHook.h"

namespace vtest {

namespace {
std::vector<int>& recorded() {
    static std::vector<int> codes;
    return codes;
}
}  // namespace

void ExitRecorder::install() {
    recorded().clear();
    engine::ExitHook::set([](int code) { recorded().push_back(code); });
}

void ExitRecorder::uninstall() { engine::ExitHook::set({}); }

const std::vector<int>& ExitRecorder::calls() { return recorded(); }

}  // namespace vtest
