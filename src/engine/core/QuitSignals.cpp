/*
 * Turns SIGTERM and SIGINT into one flag that, once set, stays set.
 */
#include "engine/core/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {
// A handler can write this type without being caught halfway.
volatile std::sig_atomic_t g_asked = 0;

extern "C" void noteQuit(int) { g_asked = 1; }
}  // namespace

void QuitSignals::install() {
    struct sigaction action {};
    action.sa_handler = noteQuit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::asked() { return g_asked != 0; }

}  // namespace engine
