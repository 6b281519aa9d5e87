// The desktop player: a resizable 960 × 640 window running the game loop.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/ExitHook.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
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
            std::printf("Varnholt %s\n", VARNHOLT_VERSION_STR);
            return 0;
        }
        std::fprintf(stderr, "varnholt: unknown option '%s'\n\n%s", arg.c_str(), kUsage);
        return 2;
    }

    try {
        engine::FileStorage::setApplicationDir(findApplicationDir());
        engine::RuntimeOptions options;
        options.headless = false;
        engine::Runtime runtime(options);
        return runtime.run();
    } catch (const std::exception& e) {
        engine::trace(std::string("varnholt: ") + e.what());
        return 1;
    }
}
