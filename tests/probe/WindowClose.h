#pragma once
// A window's close asked for as a window manager asks it: WM_DELETE_WINDOW
// sent to the X window over a connection of its own. False without an X
// window (another video driver).
struct SDL_Window;

namespace probe {

bool closeAsAWindowManager(SDL_Window* window);

}  // namespace probe
