#pragma once
// Shows on a window the frames a software renderer drew into its own surface,
// through the window's surface: a frame drawn where it changed sends only those
// rectangles to the window system, so showing it costs what changed, not the
// window. A window of another size shows the whole frame scaled uniformly and
// centred, with black bands where the shapes differ.
#include <vector>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace engine::detail {

class WindowPresenter {
public:
    explicit WindowPresenter(SDL_Window* window) : _window(window) {}

    // Shows the frame: only `areas` of it when the window already shows the
    // frame before, else the whole of it.
    void present(SDL_Surface* frame, const std::vector<SDL_Rect>& areas, bool whole);
    // A point in window coordinates, in the frame's pixels (through the bands
    // and the scale).
    void toFrame(int windowX, int windowY, int frameWidth, int frameHeight, double& x, double& y) const;

private:
    SDL_Window* _window;
    // What the window shows: a frame presented whole onto this surface.
    SDL_Surface* _shownOn = nullptr;
    int _shownWidth = 0, _shownHeight = 0;
    bool _failed = false;
};

}  // namespace engine::detail
