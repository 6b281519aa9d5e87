// The desktop player's start-up failures, seen as a player sees them: the player
// program run without its files, its font or a display says what is missing,
// where it looked, and ends with a non-zero status instead of showing a black or
// empty window (or none) for ever.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"
#include "TestPaths.h"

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

// The build's application folder without one file or folder, or with one file
// in place of the build's: every other entry linked, the folders on the way
// to the changed one copied as folders (so the build's folder is never
// written through a link).
class AppWithout {
public:
    explicit AppWithout(const std::string& missing, std::optional<std::string> replacement = std::nullopt) {
        mirror(VARNHOLT_TEST_APP_DIR, _dir.path(), missing);
        if (replacement) std::ofstream(_dir.path() / missing, std::ios::binary) << *replacement;
    }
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

// A valid PNG of one pixel: a picture of another art edition, too small for
// every region its description names.
std::string onePixelPng() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
        0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
        0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return {reinterpret_cast<const char*>(bytes), sizeof bytes};
}

// The build's atlas description without the entries whose lines hold any of
// the words: a description of another art edition that lacks them.
std::string descriptionWithout(const std::string& file, std::initializer_list<const char*> words) {
    std::ifstream in(fs::path(VARNHOLT_TEST_APP_DIR) / file);
    std::string out, line;
    while (std::getline(in, line)) {
        bool drop = false;
        for (const char* word : words) drop = drop || line.find(word) != std::string::npos;
        if (!drop) out += line + "\n";
    }
    return out;
}

constexpr const char* kNoEntries = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"x.png\">\n</TextureAtlas>\n";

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

TEST(PlayerStart, AnEmptyOrUndecodableStartPictureEndsTheStartNamingIt) {
    // An empty one is seen before the window opens; one that is there but
    // cannot be used (a picture that does not decode, a description that does
    // not parse) once its load fails. Either way no blank screen for ever.
    struct Case {
        const char* file;
        const char* content;
        const char* says;
    };
    const Case cases[] = {
        {"res/sheet/mainUI.png", "", "is empty"},
        {"res/sheet/mainUI.png", "not a picture", "cannot be used (cannot decode the picture"},
        {"res/sheet/res.png", "\x89PNG\r\n\x1a\n", "cannot be used (cannot decode the picture"},
        {"res/sheet/baseUI.xml", "<TextureAtlas imagePath=", "cannot be used ("},
        {"res/sheet/icon.png", "not a picture", "cannot be used (cannot decode the picture"},
        {"res/sheet/effect/gx/skeleton.json", "{", "cannot be used ("},
        {"res/sheet/InGameObj.png", "not a picture", "cannot be used (cannot decode the picture"},
        {"res/sheet/skeleton.xml", "<", "cannot be used ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " holding \"" + c.content + "\"");
        const AppWithout app(c.file, c.content);
        const PlayerRun run = runPlayer("SDL_VIDEODRIVER=offscreen VARNHOLT_APP_DIR='" + app.path().string() + "'");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("varnholt: cannot start: the game's files are broken: " + std::string(c.file) +
                                  " in " + app.path().string() + " " + c.says),
                  std::string::npos)
            << run.output;
    }
    // The tutorial atlas loads after the login, for a new player's first screens.
    const AppWithout app("res/sheet/tutorial.png", "not a picture");
    const auto run = runProbe(app.path(), "to-main-menu close");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("varnholt: cannot start: the game's files are broken: res/sheet/tutorial.png in " +
                              app.path().string() + " cannot be used ("),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(run.sanitizerReport()) << run.output;
}

TEST(PlayerStart, AStartAtlasWithoutThePicturesAskedForEndsTheStartNamingThem) {
    // It parses and its picture decodes, yet the screens would find nothing
    // in it: a description with no entry, one without the entries the first
    // screens draw, and a picture of one pixel that every entry lies outside.
    struct Case {
        std::string file;  // replaced, and named by the message
        std::string content;
        std::string says;
    };
    const std::string onePixel = onePixelPng();
    const Case cases[] = {
        {"res/sheet/mainUI.xml", kNoEntries, "(it names no picture)"},
        {"res/sheet/icon.xml", kNoEntries, "(it names no picture)"},
        {"res/sheet/inGame.xml", kNoEntries, "(it names no picture)"},
        {"res/sheet/mainUI.xml", descriptionWithout("res/sheet/mainUI.xml", {"卡片背景_蜀", "\"星\""}),
         "(it lacks the pictures 卡片背景_蜀, 星)"},
        {"res/sheet/baseUI.xml", descriptionWithout("res/sheet/baseUI.xml", {"点击开始"}),
         "(it lacks the picture 点击开始)"},
        {"res/sheet/res.xml", descriptionWithout("res/sheet/res.xml", {"\"loading\""}),
         "(it lacks the picture loading)"},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const char* atlas : {"res", "baseUI", "mainUI", "icon", "inGame", "InGameObj"}) {
        const std::string picture = std::string("res/sheet/") + atlas + ".png";
        all.push_back(
            {picture, onePixel, "(none of the pictures of res/sheet/" + std::string(atlas) + ".xml lies inside it)"});
    }
    // The runs go side by side.
    std::vector<std::unique_ptr<AppWithout>> apps;
    std::vector<std::future<PlayerRun>> runs;
    for (const auto& c : all) {
        apps.push_back(std::make_unique<AppWithout>(c.file, c.content));
        runs.push_back(std::async(std::launch::async, [app = apps.back()->path()] {
            return runPlayer("SDL_VIDEODRIVER=offscreen VARNHOLT_APP_DIR='" + app.string() + "'");
        }));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        SCOPED_TRACE(c.file + " " + c.says);
        const PlayerRun run = runs[i].get();
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("varnholt: cannot start: the game's files are broken: " + c.file + " in " +
                                  apps[i]->path().string() + " cannot be used " + c.says),
                  std::string::npos)
            << run.output;
    }
}

TEST(PlayerStart, ABrokenBattlePictureEndsTheLaunchWithTheLoadersMessageAndTheWayBack) {
    // Missing, empty or undecodable: the battle's loader says so, its button
    // leads back to the screen before, and the game plays on (here: quits).
    struct Case {
        const char* file;
        std::optional<std::string> content;  // none: missing
    };
    const Case cases[] = {
        {"res/sheet/inGameScenes/scene1.png", std::nullopt},
        {"res/sheet/inGameScenes/scene1.png", ""},
        {"res/sheet/inGameScenes/scene1.png", "not a picture"},
        {"res/sheet/inGameScenes/scene1.xml", "<TextureAtlas"},
        {"res/sheet/character/hero10067/texture.png", "not a picture"},  // a hero of the line-up
        {"res/sheet/character/hero10067/skeleton.xml", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.content ? " holding \"" + *c.content + "\"" : " missing"));
        const AppWithout app(c.file, c.content);
        const auto run = runProbe(app.path(), "to-launch 'label:战斗加载失败，请稍后再试。' 'tap-label:确定' "
                                              "state:STATE_SELECT_ASSIST_FRIEND close");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("probe: close"), std::string::npos) << "back on the screen before\n" << run.output;
        EXPECT_NE(run.output.find(std::string("[battle] the launch ended: ") + c.file + " cannot be used ("),
                  std::string::npos)
            << run.output;
        EXPECT_FALSE(run.sanitizerReport()) << run.output;
    }
}

TEST(PlayerStart, ABattleAtlasWithoutThePicturesTheBattleDrawsEndsEachLaunchWithTheWayBack) {
    // It parses and its picture decodes, yet the battle would draw nothing of
    // it: the map without its background (or without any entry), the
    // in-battle interface without its progress bar, a soldier without his
    // walk (or without any frame). Each launch says so and leads back; the
    // runs go side by side.
    struct Case {
        const char* file;
        std::string content;
        const char* says;
    };
    const Case cases[] = {
        {"res/sheet/inGameScenes/scene1.xml", kNoEntries, "(it names no picture)"},
        {"res/sheet/inGameScenes/scene1.xml", descriptionWithout("res/sheet/inGameScenes/scene1.xml", {"\"bg\""}),
         "(it lacks the picture bg)"},
        {"res/sheet/inGame.xml", descriptionWithout("res/sheet/inGame.xml", {"进攻进度条底图"}),
         "(it lacks the picture 进攻进度条底图)"},
        {"res/sheet/character/daobing.xml", kNoEntries, "(it names no picture)"},
        {"res/sheet/character/daobing.xml", descriptionWithout("res/sheet/character/daobing.xml", {"_walk_"}),
         "(it lacks the picture daobing_walk_)"},
    };
    std::vector<std::unique_ptr<AppWithout>> apps;
    std::vector<std::future<vtest::ProgramRun>> runs;
    for (const auto& c : cases) {
        apps.push_back(std::make_unique<AppWithout>(c.file, c.content));
        runs.push_back(std::async(std::launch::async, [app = apps.back()->path()] {
            return runProbe(app, "to-launch 'label:战斗加载失败，请稍后再试。' 'tap-label:确定' "
                                 "state:STATE_SELECT_ASSIST_FRIEND tap-label:云中鹤 wait:300 'tap-label:确 定' "
                                 "'label:战斗加载失败，请稍后再试。' 'tap-label:确定' "
                                 "state:STATE_SELECT_ASSIST_FRIEND close");
        }));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.file) + " " + c.says);
        const auto run = runs[i].get();
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("probe: close"), std::string::npos) << "back on the screen before\n" << run.output;
        const std::string line = std::string("[battle] the launch ended: ") + c.file + " cannot be used " + c.says;
        const auto first = run.output.find(line);
        EXPECT_NE(first, std::string::npos) << run.output;
        EXPECT_NE(run.output.find(line, first + 1), std::string::npos) << "the second launch\n" << run.output;
        EXPECT_FALSE(run.sanitizerReport()) << run.output;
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
    {
        const AppWithout app("soundIOS/bgm/qel_menu.mp3");
        const auto run = runProbe(app.path(), "'picture:baseUI:点击开始' close");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("qel_menu.mp3"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("cannot start"), std::string::npos) << run.output;
    }
    // A hero's avatar: the battle goes on without it.
    const AppWithout app("res/icon/avatar/10021.png");
    const auto run = runProbe(app.path(), "to-battle close");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("probe: close"), std::string::npos) << "the battle ran\n" << run.output;
    EXPECT_NE(run.output.find("res/icon/avatar/10021.png"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("the launch ended"), std::string::npos) << run.output;
}
