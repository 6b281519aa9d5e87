// The desktop player's start-up failures, seen as a player sees them: the player
// program run without its files, its font or a display says what is missing,
// where it looked, and ends with a non-zero status instead of showing a black or
// empty window (or none) for ever.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

struct PlayerRun {
    int status = -1;
    std::string output;
};

// Runs the player with no window system in reach (no message box can block),
// the given settings before it, and at most `seconds` long.
PlayerRun runPlayer(const std::string& settings, int seconds = 30) {
    vtest::TempDir storage("player-storage");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                                "VARNHOLT_STORAGE='" + storage.path().string() + "' " + settings + " timeout " +
                                std::to_string(seconds) + " '" VARNHOLT_PLAYER "' 2>&1";
    PlayerRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

namespace fs = std::filesystem;

// The build's application folder without one file or folder: every entry
// linked, the folders on the way to the missing one copied as folders.
class AppWithout {
public:
    explicit AppWithout(const std::string& missing) { mirror(VARNHOLT_TEST_APP_DIR, _dir.path(), missing); }
    [[nodiscard]] const fs::path& path() const { return _dir.path(); }

private:
    static void mirror(const fs::path& from, const fs::path& to, const fs::path& missing) {
        fs::create_directories(to);
        const auto head = *missing.begin();
        for (const auto& entry : fs::directory_iterator(from)) {
            const auto name = entry.path().filename();
            if (name != head)
                fs::create_symlink(entry.path(), to / name);
            else if (std::distance(missing.begin(), missing.end()) > 1)
                mirror(entry.path(), to / name, missing.lexically_relative(head));
        }
    }
    vtest::TempDir _dir{"app-without"};
};

// The probe (the player with a script of steps) on an application folder.
vtest::ProgramRun runProbe(const fs::path& app, const std::string& steps) {
    vtest::TempDir storage("probe-storage");
    return vtest::runProgram(vtest::probeEnvironment() + " VARNHOLT_STORAGE='" +
                             storage.path().string() + "' VARNHOLT_APP_DIR='" + app.string() + "' timeout 100 '" +
                             VARNHOLT_PLAYER_PROBE "' " + steps);
}

}  // namespace

TEST(PlayerStart, MissingFilesFontOrDisplayEndTheStartWithAClearMessage) {
    vtest::TempDir root("player-app");
    const auto missing = root.path() / "nowhere";
    const auto noRes = root.path() / "noRes";
    const auto noFont = root.path() / "noFont";
    std::filesystem::create_directories(noRes);
    std::filesystem::create_directories(noFont / "res/data");
    struct Case {
        const char* what;
        std::string settings;
        std::string message;
    };
    const Case cases[] = {
        {"no application folder", "VARNHOLT_APP_DIR='" + missing.string() + "'",
         "varnholt: cannot start: no application folder (looked in " + missing.string() + ")"},
        {"no res/ in it", "VARNHOLT_APP_DIR='" + noRes.string() + "'",
         "varnholt: cannot start: the game's files are missing: no readable folder res/ in " + noRes.string()},
        {"no font", "VARNHOLT_APP_DIR='" + noFont.string() + "'",
         "varnholt: cannot start: the font " + (noFont / "res/fonts/wqy-microhei.ttc").string() +
             " is missing or unreadable"},
        {"no display", "VARNHOLT_APP_DIR='" VARNHOLT_TEST_APP_DIR "'",
         "varnholt: cannot open a window: no display was found (to run without one, set SDL_VIDEODRIVER=offscreen)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlayerRun run = runPlayer(c.settings);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // Ours is the only line: the platform layer adds none of its own.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

TEST(PlayerStart, AnExplicitRunWithoutAWindowStartsTheGame) {
    // Asked for, the off-screen driver is no failure: the game runs until the
    // time limit ends it (status 124), reaching the first screen on the way.
    // The limit leaves room for a sanitised build on a loaded machine.
    const PlayerRun run = runPlayer("SDL_VIDEODRIVER=offscreen VARNHOLT_APP_DIR='" VARNHOLT_TEST_APP_DIR "'", 12);
    EXPECT_EQ(run.status, 124) << run.output;
    EXPECT_EQ(run.output.find("cannot"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[set panel state] STATE_LOGIN"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[first frame] "), std::string::npos) << run.output;
}

TEST(PlayerStart, AMissingStartPictureEndsTheStartNamingIt) {
    // Without them the login screen would stay blank for ever: no atlas loader
    // reports a failure.
    for (const char* missing : {"res/sheet", "res/sheet/res.png", "res/sheet/baseUI.xml", "res/sheet/mainUI.png",
                                "res/sheet/InGameObj.png", "res/sheet/skeleton.xml",
                                "res/sheet/effect/gx/skeleton.json"}) {
        SCOPED_TRACE(missing);
        const AppWithout app(missing);
        // The first picture looked for that the folder lacks is the one named.
        const std::string named = std::string(missing) == "res/sheet" ? "res/sheet/res.png" : missing;
        const PlayerRun run = runPlayer("SDL_VIDEODRIVER=offscreen VARNHOLT_APP_DIR='" + app.path().string() + "'");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("varnholt: cannot start: the game's files are missing: no " + named + " in " +
                                  app.path().string()),
                  std::string::npos)
            << run.output;
    }
}

TEST(PlayerStart, MissingDataShowsTheReinstallMessageWhoseButtonEndsWithStatusOne) {
    for (const char* missing : {"res/data", "res/data/config.xml", "res/data/hero.xml"}) {
        SCOPED_TRACE(missing);
        const AppWithout app(missing);
        const auto run = runProbe(app.path(), "'label:找不到必要的数据文件，请重新安装游戏' 'tap-label:确定'");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("probe: tap-label:确定"), std::string::npos) << "the message showed\n" << run.output;
        EXPECT_FALSE(run.sanitizerReport()) << run.output;
    }
}

TEST(PlayerStart, AMissingOptionalFileIsATraceLineAndTheGameGoesOn) {
    const AppWithout app("soundIOS/bgm/qel_menu.mp3");
    const auto run = runProbe(app.path(), "'picture:baseUI:点击开始' close");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("qel_menu.mp3"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("cannot start"), std::string::npos) << run.output;
}
