#pragma once
// The player's own window for a start failure, where the system's message
// box cannot be shown (no dialog program, no fonts for SDL's own box): the
// title and the message in the game's font when it opens, else in SDL's
// built-in 8 × 8 font, and one button. The button, Enter, Escape or closing
// the window ends it; the program then ends with status 1.
//
// It draws into the window's surface with a software renderer, so it needs
// nothing of the game's renderer and runs before (or without) the game's loop.
#include <functional>
#include <string>

struct SDL_Window;

namespace engine {

class StartErrorWindow {
public:
    StartErrorWindow() = delete;

    // Opens the window and waits for its end; false when no window opens (no
    // display, or a driver that shows nothing: offscreen, dummy), and nothing
    // was shown.
    static bool show(const std::string& title, const std::string& message);

    // Called once the window first shows its message, with the window, its
    // button's rectangle (x, y, width, height, window pixels) and whether the
    // game's font draws the text: tests read the surface and press the button
    // from here; while it is set, the drivers that show nothing open the
    // window too. Reset by the test main.
    struct Shown {
        SDL_Window* window;
        int buttonX, buttonY, buttonWidth, buttonHeight;
        bool gameFont;
    };
    static inline std::function<void(const Shown&)> onShown;
};

}  // namespace engine
