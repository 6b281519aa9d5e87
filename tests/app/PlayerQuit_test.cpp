// Quitting the desktop player, as a player quits it: the window closed,
// SIGTERM or SIGINT, on the login screen, on the main menu and during a
// battle. Every way ends the process with status 0, after the game was torn
// down in order (no crash in the exit handlers, no address or behaviour
// report in the sanitised tree). The player probe plays the road there with
// taps, in a window on a virtual display of its own where the system has one;
// the sanitised tree's leak check at the exit must find nothing either.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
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

TEST(PlayerQuitWhileLoading, ATermInTheFirstSecondEndsWithStatusZeroAndNoReport) {
    // Every 0.1 s of the first second, while the atlases and the tables are
    // still loading: a read still pending when the loop ends goes with the
    // teardown, and the leak check at the exit finds nothing. The ten runs go
    // side by side, each in a folder of its own. The time counts from the
    // moment the program takes the signal (its first initialiser installs the
    // handler): before that the sanitised program is still being loaded, and
    // the system's default ends any program.
    const std::string kUntilItTakesSignals =
        "until c=; while read -r k v; do [ \"$k\" = SigCgt: ] && c=$v; done </proc/$pid/status 2>/dev/null; "
        "[ -n \"$c\" ] && (( (16#$c >> 14) & 1 )); do kill -0 $pid 2>/dev/null || break; sleep 0.01; done; ";
    vtest::TempDir root("term-while-loading");
    std::string lsan = "suppressions=" VARNHOLT_TEST_FIXTURES "/../lsan.supp:print_suppressions=0";
    if (const char* set = std::getenv("LSAN_OPTIONS"); set && *set) lsan = std::string(set) + ":" + lsan;
    std::string script;
    for (int tenth = 1; tenth <= 10; ++tenth) {
        const std::string dir = (root.path() / std::to_string(tenth)).string();
        script += "( mkdir -p " + ::quoted(dir) + "; env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                  ::quoted("LSAN_OPTIONS=" + lsan) + " VARNHOLT_STORAGE=" + ::quoted(dir) +
                  " VARNHOLT_APP_DIR=" + ::quoted(VARNHOLT_TEST_APP_DIR) + " " + ::quoted(VARNHOLT_PLAYER) + " >" +
                  ::quoted(dir + "/output") + " 2>&1 & pid=$!; " + kUntilItTakesSignals + "sleep 0." +
                  std::to_string(tenth % 10) +
                  (tenth == 10 ? "; sleep 1" : "") + "; kill -TERM $pid; wait $pid; echo $? >" +
                  ::quoted(dir + "/status") + " ) &\n";
    }
    script += "wait\n";
    const auto file = root.path() / "runs.sh";
    std::ofstream(file) << script;
    ASSERT_EQ(std::system(("bash " + ::quoted(file.string())).c_str()), 0);
    for (int tenth = 1; tenth <= 10; ++tenth) {
        SCOPED_TRACE("SIGTERM " + std::to_string(tenth / 10.0).substr(0, 3) + " s after the launch");
        const auto dir = root.path() / std::to_string(tenth);
        auto read = [](const std::filesystem::path& file) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        };
        vtest::ProgramRun run;
        run.output = read(dir / "output");
        EXPECT_EQ(read(dir / "status"), "0\n") << run.output;
        EXPECT_FALSE(run.sanitizerReport()) << run.output;
    }
}
