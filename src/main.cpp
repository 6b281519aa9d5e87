// The desktop player: a resizable 960 × 640 window running the game loop. The
// shell (Qel) starts the game on it: the display root, the layers and the
// login state.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Qel.h"
#include "managers/QelPanelManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/native/UrlOpener.h"
#include "engine/storage/FileStorage.h"

namespace {

constexpr const char* kUsage =
    "Usage: varnholt [--help] [--version]\n"
    "\n"
    "Starts the Varnholt desktop player.\n"
    "\n"
    "  --help      print this text and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Escape asks whether to quit; closing the window quits.\n"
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
    (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, varnholt::Qel::GAME_NAME.c_str(), text.c_str(), nullptr);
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

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s (%s)\n", varnholt::Qel::GAME_NAME.c_str(), varnholt::Qel::VERSION_STR.c_str(),
                        varnholt::Qel::VERSION.c_str());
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
        engine::RuntimeOptions options;
        options.headless = false;
        options.title = varnholt::Qel::GAME_NAME;
        engine::Runtime runtime(options);
        // A window on a desktop: web addresses open in the system's browser.
        engine::UrlOpener::setSystemOpener(true);
        auto stage = std::make_shared<engine::Stage>(options.windowWidth, options.windowHeight);
        stage->attach(runtime);
        // One line when the first screen is first on the window: how long a
        // player waits after launching (the start-up benchmark reads it).
        engine::PhaseHandle firstFrame{};
        std::uint64_t drawnBefore = 0;
        firstFrame = runtime.addPhaseHandler(engine::FramePhase::Render, [&](double) {
            const auto* renderer = stage->renderer();
            const std::uint64_t drawn = renderer ? renderer->framesDrawn() : 0;
            if (drawn > drawnBefore && varnholt::QelPanelManager::curState() == varnholt::QelPanelManager::STATE_LOGIN) {
                const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched);
                engine::trace("[first frame] " + std::to_string(static_cast<long>(ms.count())) + " ms after launch");
                runtime.removePhaseHandler(firstFrame);
            }
            drawnBefore = drawn;
        });
        int code = 0;
        {
            varnholt::Qel shell(runtime, stage);
            code = runtime.run();
        }
        stage->removeChildren(0, -1, true);
        stage->detach();
        return code;
    } catch (const std::exception& e) {
        return failStart(e.what());
    }
}
