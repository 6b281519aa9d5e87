#pragma once
// The application shell's static values: the version number sent to the
// servers and written into every data cache, the three-part version text and
// the game's title. On the desktop player both versions are fixed.
#include <string>

#include "engine/core/ExitHook.h"
#include "toolkit/platform/Platform.h"

namespace varnholt {

class Qel {
public:
    Qel() = delete;

    static inline std::string VERSION = "602008002";
    static inline std::string VERSION_STR = "3.1.1";
    static inline const std::string GAME_NAME = "Varnholt";

    // Ends the application the way every quit button does. A stand-alone desktop
    // run goes on. (The store platform's own exit step joins with the login flow.)
    static void tryToExit() { exit(); }
    // Ends the application at once, except in a stand-alone desktop run.
    static void exit() {
        if (Platform::type != Platform::TYPE_NORMAL) engine::ExitHook::exit(0);
    }
};

}  // namespace varnholt
