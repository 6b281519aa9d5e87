// The desktop player: a resizable 960 × 640 window running the game loop. The
// shell (Qel) starts the game on it: the display root, the layers and the
// login state.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <memory>

#include "app/Qel.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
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
    "                     else ~/.local/share/varnholt)\n";

// The application folder sits beside the program (build/<kind>/app).
std::filesystem::path findApplicationDir() {
    auto beside = engine::FileStorage::executableDir() / "app";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return VARNHOLT_APP_DIR;
}

}  // namespace

int main(int argc, char** argv) {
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
        engine::FileStorage::setApplicationDir(findApplicationDir());
        engine::RuntimeOptions options;
        options.headless = false;
        options.title = varnholt::Qel::GAME_NAME;
        engine::Runtime runtime(options);
        auto stage = std::make_shared<engine::Stage>(options.windowWidth, options.windowHeight);
        stage->attach(runtime);
        int code = 0;
        {
            varnholt::Qel shell(runtime, stage);
            code = runtime.run();
        }
        stage->removeChildren(0, -1, true);
        stage->detach();
        return code;
    } catch (const std::exception& e) {
        engine::trace(std::string("varnholt: ") + e.what());
        return 1;
    }
}
