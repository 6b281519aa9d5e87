// The desktop player: a resizable 960 × 640 window running the game loop (see
// app/Player.h).
#include "app/Player.h"

int main(int argc, char** argv) { return varnholt::runPlayer(argc, argv); }
