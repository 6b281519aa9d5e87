#pragma once
// The desktop player's run: the options, the checks of the application folder
// and the font, the window, the shell on its stage, the loop, and the ordered
// teardown once the loop ends (window close, SIGTERM or SIGINT, the exit
// question, a fatal box). src/main.cpp is this and nothing else; a test program
// runs the same with a driver that moves through the screens.
#include <functional>
#include <memory>

namespace engine {
class Runtime;
class Stage;
}  // namespace engine

namespace varnholt {

// Called once the shell is on the stage, before the loop's first turn.
using PlayerDriver = std::function<void(engine::Runtime& runtime, const std::shared_ptr<engine::Stage>& stage)>;

// The whole run; returns the process's exit status.
int runPlayer(int argc, char** argv, const PlayerDriver& driver = {});

// Takes the game down in order while the engine still runs: the battle, the
// screens and popups, the UI layers, the managers and the player state. After
// it no object with static storage duration holds a game object whose
// destructor reaches another one, so the process can end in any order.
void shutDownGame();

}  // namespace varnholt
