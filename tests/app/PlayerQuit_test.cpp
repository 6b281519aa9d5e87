// Quitting the desktop player, as a player quits it: the window closed,
// SIGTERM or SIGINT, on the login screen, on the main menu and during a
// battle. Every way ends the process with status 0, after the game was torn
// down in order (no crash in the exit handlers, no address or behaviour
// report in the sanitised tree). The player probe plays the road there with
// taps, in a window on a virtual display of its own where the system has one;
// the sanitised tree's leak check at the exit must find nothing either.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "TestPaths.h"

namespace {

struct Quit {
    const char* screen;  // the probe's road there: to-login, to-main-menu, to-battle
    const char* way;     // and its way to quit: close, term or int
};

class PlayerQuit : public testing::TestWithParam<Quit> {};

std::string quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

TEST_P(PlayerQuit, EndsWithStatusZeroAndNoReport) {
    const Quit quit = GetParam();
    vtest::TempDir storage("quit-storage");
    // In a window on a virtual display, the leak check on; off-screen where
    // the system has no virtual display.
    const std::string onDisplay = vtest::displayEnvironment();
    const vtest::ProgramRun run = vtest::runProgram(
        (onDisplay.empty() ? vtest::probeEnvironment() : onDisplay) + " VARNHOLT_STORAGE=" + quoted(storage.path().string()) +
        " VARNHOLT_APP_DIR=" + quoted(VARNHOLT_TEST_APP_DIR) + " timeout 100 " + quoted(VARNHOLT_PLAYER_PROBE) + " " +
        quit.screen + " " + quit.way);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::string("probe: ") + quit.way), std::string::npos)
        << "the road led there\n" << run.output;
    EXPECT_FALSE(run.sanitizerReport()) << run.output;
}

INSTANTIATE_TEST_SUITE_P(, PlayerQuit,
                         testing::Values(Quit{"to-login", "close"}, Quit{"to-login", "term"}, Quit{"to-login", "int"},
                                         Quit{"to-main-menu", "close"}, Quit{"to-main-menu", "term"},
                                         Quit{"to-main-menu", "int"}, Quit{"to-battle", "close"},
                                         Quit{"to-battle", "term"}, Quit{"to-battle", "int"}),
                         [](const testing::TestParamInfo<Quit>& info) {
                             std::string name = std::string(info.param.screen).substr(3) + "_" + info.param.way;
                             for (auto& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });
