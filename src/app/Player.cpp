#include "app/Player.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "app/Qel.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Renderer.h"
#include "engine/media/AudioMixer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/native/NativeAlert.h"
#include "engine/native/UrlOpener.h"
#include "engine/storage/FileStorage.h"
#include "data/staticData/StaticData.h"
#include "inGame/GameFactory.h"
#include "login/GamePreLoader.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/AssetLoader.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/sound/SoundManager.h"
#include "tutorial/TutorialUI.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GameLoading.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr const char* kUsage =
    "Usage: varnholt [--help] [--version]\n"
    "\n"
    "Starts the Varnholt desktop player.\n"
    "\n"
    "  --help      print this text and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Escape asks whether to quit; closing the window, SIGTERM and SIGINT quit.\n"
    "\n"
    "Environment:\n"
    "  VARNHOLT_STORAGE   the storage folder (default: $XDG_DATA_HOME/varnholt,\n"
    "                     else ~/.local/share/varnholt)\n"
    "  VARNHOLT_APP_DIR   the application folder with the game's files res/\n"
    "                     (default: app/ beside the program)\n"
    "  SDL_VIDEODRIVER    offscreen: run without a window (otherwise a player\n"
    "                     that finds no display stops with an error)\n";

// Where the application folder is looked for, in order: the setting, beside
// the program (build/<kind>/app), the build's own folder.
std::vector<std::filesystem::path> applicationDirCandidates() {
    if (const char* set = std::getenv("VARNHOLT_APP_DIR"); set && *set) return {set};
    return {engine::FileStorage::executableDir() / "app", VARNHOLT_APP_DIR};
}

bool readableDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    return !ec;
}

// A start-up failure the player can see: on stderr and, where a window system
// answers, in a message box. The program then ends with status 1.
int failStart(const std::string& text) {
    std::fprintf(stderr, "varnholt: %s\n", text.c_str());
    (void)engine::NativeAlert::showStartError(Qel::GAME_NAME, text);
    return 1;
}

// The application folder with the game's files, or why there is none.
std::string findApplicationDir(std::filesystem::path& found) {
    const auto candidates = applicationDirCandidates();
    std::string looked;
    for (const auto& dir : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) {
            found = dir;
            if (!readableDir(dir / "res"))
                return "the game's files are missing: no readable folder res/ in " + dir.string();
            return "";
        }
        looked += (looked.empty() ? "" : ", ") + dir.string();
    }
    return "no application folder (looked in " + looked + ")";
}

// The pictures the start loads before the login screen can show anything:
// the atlases of the menus and of the battles, the in-battle objects and the
// effect sets, and the tutorial atlas of a new player's first screens. A
// missing or empty one ends the start here, before a window opens; one that
// is there but cannot be decoded ends it once its load fails (Qel::endIfBroken).
// The configuration and the data tables are the start-up loader's, with its
// own message.
std::vector<std::string> startPictures() {
    std::vector<std::string> files = {
        StaticData::getQel02SheetPath("res.atf"),   StaticData::getQel02SheetPath("res.xml"),
        StaticData::getBaseUIPath("baseUI.atf"),    StaticData::getBaseUIPath("baseUI.xml"),
        StaticData::getSheetPath("mainUI.atf"),     StaticData::getSheetPath("mainUI.xml"),
        StaticData::getSheetPath("icon.atf"),       StaticData::getSheetPath("icon.xml"),
        StaticData::getSheetPath("inGame.atf"),     StaticData::getSheetPath("inGame.xml"),
        InGameObjPool::TEXTURE_PATH,                InGameObjPool::ATLAS_PATH,
        InGameObjPool::SKELETON_PATH,               StaticData::getSheetPath("tutorial.atf"),
        StaticData::getSheetPath("tutorial.xml"),
    };
    for (const auto& effect : GamePreLoader::effects())
        for (const char* file : {"texture.atf", "texture.json", "skeleton.json"})
            files.push_back(StaticData::getSheetPath("effect/" + effect + "/" + file));
    // The pictures of ".atf" names are stored as PNG.
    for (auto& file : files) file = AssetLoader::pictureFileOf(file);
    return files;
}

// Why the application folder's start pictures cannot start the game (the
// first one missing or empty), or "".
std::string brokenStartPicture(const std::filesystem::path& appDir) {
    for (const auto& file : startPictures()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(appDir / file, ec))
            return "the game's files are missing: no " + file + " in " + appDir.string();
        if (std::filesystem::file_size(appDir / file, ec) == 0 && !ec)
            return "the game's files are broken: " + file + " in " + appDir.string() + " is empty";
    }
    return "";
}

// One line when the first screen is first on the window: how long a player
// waits after launching (the start-up benchmark reads it).
void traceFirstFrame(engine::Runtime& runtime, const std::shared_ptr<engine::Stage>& stage,
                     std::chrono::steady_clock::time_point launched) {
    auto handle = std::make_shared<engine::PhaseHandle>();
    auto drawnBefore = std::make_shared<std::uint64_t>(0);
    *handle = runtime.addPhaseHandler(engine::FramePhase::Render, [&runtime, stage, launched, handle,
                                                                    drawnBefore](double) {
        const auto* renderer = stage->renderer();
        const std::uint64_t drawn = renderer ? renderer->framesDrawn() : 0;
        if (drawn > *drawnBefore && QelPanelManager::curState() == QelPanelManager::STATE_LOGIN) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched);
            engine::trace("[first frame] " + std::to_string(static_cast<long>(ms.count())) + " ms after launch");
            runtime.removePhaseHandler(*handle);
        }
        *drawnBefore = drawn;
    });
}

}  // namespace

void shutDownGame() {
    // The battle first: its scene, HUD and clocks reach the player state.
    if (GameFactory::gameScene || GameSceneUtil::_gameScene) GameFactory::dispose();
    GameSceneUtil::hideGame();
    // The screens and popups: the cached panels are disposed while everything
    // their destructors unsubscribe from is still there.
    TutorialUI::reset();
    GameLoading::reset();
    LoadingSpinner::hide();
    TextAlert::clear();
    Alert::clear();
    ConfirmPanel::hide();
    UIMananger::removeAll(true);
    QelPanelManager::reset();
    // The UI layers: what the top layers still hold (spinner, toasts,
    // overlays), and the layers off the display root.
    for (const auto& layer : {UIMananger::getTopContainer(), UIMananger::getGuideContainer()})
        layer->removeChildren(0, -1, true);
    UIMananger::getContainer()->removeFromParent();
    // The managers: the sound (its device's thread ends here), the atlases and
    // the clocks' queues.
    SoundManager::stopBGM();
    engine::AudioMixer::close();
    TextureManager::disposeAll();
    engine::ValueTween::killAll();
    engine::Stage::juggler().purge();
    // The player state last: the panels above listened to it.
    GameUtils::resetMyInfo();
}

int runPlayer(int argc, char** argv, const PlayerDriver& driver) {
    const auto launched = std::chrono::steady_clock::now();
    engine::QuitSignals::install();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s (%s)\n", Qel::GAME_NAME.c_str(), Qel::VERSION_STR.c_str(), Qel::VERSION.c_str());
            return 0;
        }
        std::fprintf(stderr, "varnholt: unknown option '%s'\n\n%s", arg.c_str(), kUsage);
        return 2;
    }

    try {
        std::filesystem::path appDir;
        if (auto missing = findApplicationDir(appDir); !missing.empty()) return failStart("cannot start: " + missing);
        engine::FileStorage::setApplicationDir(appDir);
        if (auto problem = engine::TextField::fontProblem(); !problem.empty())
            return failStart("cannot start: " + problem);
        if (auto broken = brokenStartPicture(appDir); !broken.empty()) return failStart("cannot start: " + broken);
        engine::RuntimeOptions options;
        options.headless = false;
        options.title = Qel::GAME_NAME;
        engine::Runtime runtime(options);
        // A window on a desktop: web addresses open in the system's browser.
        engine::UrlOpener::setSystemOpener(true);
        auto stage = std::make_shared<engine::Stage>(options.windowWidth, options.windowHeight);
        stage->attach(runtime);
        traceFirstFrame(runtime, stage, launched);
        int code = 0;
        {
            Qel shell(runtime, stage);
            if (driver) driver(runtime, stage);
            code = runtime.run();
            // In order, while the shell, the stage and the engine are there.
            shutDownGame();
        }
        stage->removeChildren(0, -1, true);
        stage->detach();
        return code;
    } catch (const std::exception& e) {
        return failStart(e.what());
    }
}

}  // namespace varnholt
