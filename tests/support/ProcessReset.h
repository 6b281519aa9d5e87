#pragma once
// Puts every piece of the game's process-wide state back as a fresh run has it:
// the UI root and its layers, popups, toasts, the spinner, the panel manager,
// the player state, the tutorial, the design tables, the static movie and
// loader states, the clocks, the request layer. The test main runs it between tests, so that a
// test program run whole, in any order, gives each test what a process of its
// own would; a test that needs more sets it up itself. A new global gets its
// reset here.
namespace vtest {

void resetProcessState();

}  // namespace vtest
