// The desktop player: a resizable 960 × 640 window running the game loop (see
// app/Player.h).
#include "app/Player.h"
#include "engine/core/QuitSignals.h"

// Before every other initialiser of the program: a quit by signal that comes
// while the program is still loading ends it cleanly too.
[[gnu::constructor(101)]] static void quitSignalsFirst() { engine::QuitSignals::install(); }

int main(int argc, char** argv) { return varnholt::runPlayer(argc, argv); }
