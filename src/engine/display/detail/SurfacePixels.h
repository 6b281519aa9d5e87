#pragma once
// Copies the pixels of an SDL surface in the RGBA32 format into a CPU picture.
#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "engine/display/Pixels.h"

namespace engine::detail {

[[nodiscard]] inline Pixels copyRgbaSurface(SDL_Surface* surface) {
    Pixels px(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(px.at(0, y), static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch,
                    std::size_t(surface->w) * 4);
    SDL_UnlockSurface(surface);
    return px;
}

}  // namespace engine::detail
