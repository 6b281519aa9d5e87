/*
 * Copies the picture into an SDL surface and has SDL_image encode it, making the target's folders
 * first.
 */
#include "picture/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace assetgen {

bool savePicture(const engine::Pixels& pixels, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "assetgen: cannot make a surface for %s: %s\n", file.string().c_str(), SDL_GetError());
        return false;
    }
    SDL_LockSurface(surface);
    // Copied row by row because SDL may pad a surface's rows: where pitch is more than width * 4,
    // one copy of the whole block would shear the picture.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch, pixels.at(0, y),
                    std::size_t(pixels.width) * 4);
    SDL_UnlockSurface(surface);
    const bool jpeg = file.extension() == ".jpg";
    // JPEG has no alpha: flatten onto an opaque copy first.
    int rc;
    if (jpeg) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        // A failed conversion becomes -1, so that both encoders share the one error check below,
        // which runs after the surfaces are freed.
        rc = rgb ? IMG_SaveJPG(rgb, file.string().c_str(), 90) : -1;
        if (rgb) SDL_FreeSurface(rgb);
    } else {
        rc = IMG_SavePNG(surface, file.string().c_str());
    }
    SDL_FreeSurface(surface);
    if (rc != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace assetgen
