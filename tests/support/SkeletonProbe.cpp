/*
 * Supplies the probe set in two forms, in memory as an atlas and on disk as a folder, from one
 * drawn picture and the fixture's description files. Both forms take their picture from
 * probePixels(), so its rectangles have to agree with the regions the descriptions name. A missing
 * fixture, a rejected atlas or a failed PNG is thrown as std::runtime_error.
 */
#include "support/SkeletonProbe.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include "TestPaths.h"

namespace vtest {

namespace {
const std::filesystem::path kProbe = std::filesystem::path(VARNHOLT_TEST_FIXTURES) / "skeleton" / "probe";
}

std::string probeFile(const std::string& name) {
    std::ifstream in(kProbe / name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::Pixels probePixels() {
    engine::Pixels p(32, 16);
    auto fill = [&](int x0, int y0, int w, int h, engine::Color c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) p.set(x, y, c);
    };
    // The rectangles lie side by side without overlap: columns 0 to 9, 10 to 17 and 18 to 23.
    // Columns 24 to 31 are not painted.
    fill(0, 0, 10, 12, {255, 0, 0, 255});
    fill(10, 0, 8, 4, {0, 255, 0, 255});
    fill(18, 0, 6, 6, {0, 0, 255, 255});
    return p;
}

std::shared_ptr<engine::TextureAtlas> probeAtlas() {
    auto atlas = engine::TextureAtlas::fromXml(engine::Texture::fromPixels(probePixels()), probeFile("texture.xml"));
    if (!atlas) throw std::runtime_error(atlas.error());
    return atlas.value();
}

void writePng(const std::filesystem::path& file, const engine::Pixels& pixels) {
    std::filesystem::create_directories(file.parent_path());
    // The surface borrows the pixel memory instead of copying it, so `pixels` must stay alive
    // until the surface is freed. A row is width × 4 bytes, 128 for the probe picture.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32, pixels.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    const int saved = IMG_SavePNG(surface, file.string().c_str());
    // Freed before the result is looked at, so a failed save does not leak the surface.
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error(IMG_GetError());
}

void writeProbeSet(const std::filesystem::path& folder, bool json) {
    std::filesystem::create_directories(folder);
    writePng(folder / "texture.png", probePixels());
    for (const char* name : {"skeleton", "texture"}) {
        const std::string file = std::string(name) + (json ? ".json" : ".xml");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the next step.
        std::ofstream(folder / file, std::ios::binary) << probeFile(file);
    }
}

}  // namespace vtest
