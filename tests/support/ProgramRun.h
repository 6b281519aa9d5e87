#pragma once
// Runs another program of the build (the player, the player probe) as a shell
// command, its stdout and stderr read together, and tells how it ended.
//
// probeEnvironment(): the settings a run of the player probe starts with — no
// window (the off-screen driver), no sound device, and in the sanitised tree
// no leak check at its exit: the graphics and sound drivers a run loads keep
// memory for the process and leave the checker thread-local blocks it cannot
// read after a battle, so it would report on (or fail over) the system's
// libraries; the address and behaviour checks stay on.
#include <string>

namespace vtest {

struct ProgramRun {
    // The exit status; 128 + the signal for a program a signal ended.
    int status = -1;
    std::string output;
    // A sanitizer's report in the output (address, leak, undefined behaviour).
    [[nodiscard]] bool sanitizerReport() const;
};

ProgramRun runProgram(const std::string& command);

// "env" with those settings, ready for more settings and the program.
std::string probeEnvironment();

// The settings of a run in a window on a virtual display of its own (the
// system's xvfb-run): the window system's driver, no sound device, and in the
// sanitised tree the leak check on with the suppressions of tests/lsan.supp
// (the player keeps the system's libraries loaded until it ends, so what they
// hold for the process is matched by name). "" without xvfb-run.
std::string displayEnvironment();

}  // namespace vtest
