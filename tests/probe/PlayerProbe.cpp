// The desktop player's run (the same as the player program's) with a script
// of steps on its command line (probe/ScreenScript.h), played inside the loop
// as a player would: taps go in as the window's mouse events, and the run
// ends as a player ends it. The tests that quit the game on its screens and
// those of the broken starts run this program.
//
//   player_probe STEP…
//     any step of ScreenScript
//     to-login | to-main-menu | to-launch | to-battle
//                           the road of a new offline player (to-launch: to
//                           the first battle's launch, its resources loading)
//     close | term | int    close the window, raise SIGTERM, raise SIGINT
//     x-close               ask the window to close as a window manager does
//                           (WM_DELETE_WINDOW from a connection of its own);
//                           without X, as close
//     hold                  stay on the screen until the run is ended
//                           ("probe: holding" once there; bench/idle-cpu)
//     read-only-storage     (first) every write to the storage folder fails
//                           as on a read-only file system
//
// A step that does not come within a minute ends the run with status 3 and
// a line naming it.
#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Player.h"
#include "engine/core/QuitSignals.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/storage/FileStorage.h"
#include "probe/ScreenScript.h"
#include "probe/WindowClose.h"

namespace {

void pushButton(Uint32 type, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    SDL_PushEvent(&e);
}


bool quitBy(const std::string& way) {
    if (way == "x-close" && engine::Runtime::exists() &&
        probe::closeAsAWindowManager(engine::Runtime::instance().window()))
        return true;
    if (way == "hold") {
        static bool said = false;
        if (!said) std::fprintf(stderr, "probe: holding\n");
        said = true;
        return false;
    }
    if (way == "close" || way == "x-close") {
        SDL_Event e{};
        e.type = SDL_QUIT;
        return SDL_PushEvent(&e) == 1;
    }
    if (way == "term") return std::raise(SIGTERM) == 0;
    if (way == "int") return std::raise(SIGINT) == 0;
    return false;
}

}  // namespace


// As the player's program does (src/main.cpp).
[[gnu::constructor(101)]] static void quitSignalsFirst() { engine::QuitSignals::install(); }

int main(int argc, char** argv) {
    std::vector<std::string> steps;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "read-only-storage") {
        engine::FileStorage::failWritesWith(EROFS);
        first = 2;
    }
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto road = arg == "to-login"       ? probe::ScreenScript::toLogin()
                          : arg == "to-main-menu" ? probe::ScreenScript::toMainMenu()
                          : arg == "to-launch"    ? probe::ScreenScript::toBattleLaunch()
                          : arg == "to-battle"    ? probe::ScreenScript::toBattle()
                                                  : std::vector<std::string>{arg};
        steps.insert(steps.end(), road.begin(), road.end());
    }
    char* programOnly[] = {argv[0], nullptr};
    return varnholt::runPlayer(1, programOnly, [&steps](engine::Runtime& runtime,
                                                        const std::shared_ptr<engine::Stage>& stage) {
        auto script = std::make_shared<probe::ScreenScript>(
            steps,
            [](double x, double y) {
                pushButton(SDL_MOUSEBUTTONDOWN, x, y);
                pushButton(SDL_MOUSEBUTTONUP, x, y);
            },
            [&runtime](const std::string& step) {
                if (quitBy(step)) return true;
                if (step == "hold") return false;
                std::fprintf(stderr, "probe: unknown step '%s'\n", step.c_str());
                runtime.quit(3);
                return false;
            });
        std::weak_ptr<engine::Stage> weakStage = stage;
        runtime.addPhaseHandler(engine::FramePhase::Input, [&runtime, script, weakStage](double) {
            auto stage = weakStage.lock();
            if (!stage || runtime.quitRequested()) return;
            if (script->play(*stage, runtime.nowMs()) == probe::ScreenScript::Status::Failed) {
                std::fprintf(stderr, "probe: %s\n", script->failure().c_str());
                runtime.quit(3);
            }
        });
    });
}
