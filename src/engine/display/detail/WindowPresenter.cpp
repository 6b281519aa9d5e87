#include "engine/display/detail/WindowPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Trace.h"

namespace engine::detail {

namespace {
// Where a frame of w × h lands in an area of W × H: scaled uniformly to fit, centred.
SDL_Rect placement(int w, int h, int W, int H) {
    if (w <= 0 || h <= 0) return SDL_Rect{0, 0, W, H};
    const double scale = std::min(double(W) / w, double(H) / h);
    const int dw = std::clamp(int(std::lround(w * scale)), 1, std::max(1, W));
    const int dh = std::clamp(int(std::lround(h * scale)), 1, std::max(1, H));
    return SDL_Rect{(W - dw) / 2, (H - dh) / 2, dw, dh};
}
}  // namespace

void WindowPresenter::present(SDL_Surface* frame, const std::vector<SDL_Rect>& areas, bool whole) {
    SDL_Surface* out = SDL_GetWindowSurface(_window);
    if (!out) {
        if (!_failed) trace(std::string("cannot show the frame on the window: ") + SDL_GetError());
        _failed = true;
        return;
    }
    _failed = false;
    // The frame's pixels as they are, never blended with what the window showed.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    const bool sameSize = out->w == frame->w && out->h == frame->h;
    // A new window surface (the window was resized) holds nothing of ours yet.
    const bool shown = _shownOn == out && _shownWidth == out->w && _shownHeight == out->h;
    if (sameSize && shown && !whole) {
        std::vector<SDL_Rect> sent;
        sent.reserve(areas.size());
        for (SDL_Rect area : areas) {
            SDL_Rect to = area;
            if (area.w <= 0 || area.h <= 0 || SDL_BlitSurface(frame, &area, out, &to) != 0) continue;
            sent.push_back(to);
        }
        if (!sent.empty()) SDL_UpdateWindowSurfaceRects(_window, sent.data(), int(sent.size()));
        return;
    }
    if (sameSize) {
        SDL_BlitSurface(frame, nullptr, out, nullptr);
    } else {
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
        SDL_Rect to = placement(frame->w, frame->h, out->w, out->h);
        SDL_BlitScaled(frame, nullptr, out, &to);
    }
    SDL_UpdateWindowSurface(_window);
    _shownOn = out;
    _shownWidth = out->w;
    _shownHeight = out->h;
}

void WindowPresenter::toFrame(int windowX, int windowY, int frameWidth, int frameHeight, double& x, double& y) const {
    // Window coordinates are points; the surface and the placement are pixels.
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(_window, &pointsW, &pointsH);
    SDL_GetWindowSizeInPixels(_window, &pixelsW, &pixelsH);
    const double px = pointsW > 0 ? windowX * double(pixelsW) / pointsW : windowX;
    const double py = pointsH > 0 ? windowY * double(pixelsH) / pointsH : windowY;
    const SDL_Rect to = placement(frameWidth, frameHeight, pixelsW, pixelsH);
    x = to.w > 0 ? (px - to.x) * frameWidth / to.w : px;
    y = to.h > 0 ? (py - to.y) * frameHeight / to.h : py;
}

}  // namespace engine::detail
