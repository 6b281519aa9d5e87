// The headless renderer's own blended copies against SDL's software renderer:
// the blend itself over every source, alpha and destination value, and whole
// frames of placed, tinted, mirrored and clipped quads drawn both ways.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/display/Pixels.h"
#include "engine/display/Renderer.h"
#include "engine/display/Texture.h"
#include "engine/display/detail/BlendCopy.h"
#include "support/PixelDifference.h"

using namespace engine;

namespace {

// One parameter set: name becomes the test's suffix, mod tints and fades the source, and
// targetAlpha is the alpha the target holds before the blend.
struct BlendCase {
    std::string name;
    detail::Modulation mod;
    std::uint8_t targetAlpha;
};

// A 256 × 256 picture: column s, row a holds the colour (s, 255 − s, s ^ 0x5a)
// at alpha a; and a target of one colour for each destination value d.
Pixels sourceOfEveryValue() {
    Pixels px(256, 256);
    // Rows are alpha and columns are value, so one copy of the picture meets every pair of the
    // two: 65536 texels for each target colour.
    for (int a = 0; a < 256; ++a)
        for (int s = 0; s < 256; ++s)
            px.set(s, a, {std::uint8_t(s), std::uint8_t(255 - s), std::uint8_t(s ^ 0x5a), std::uint8_t(a)});
    return px;
}

void fillTarget(SDL_Surface* surface, int d, std::uint8_t alpha) {
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, which SDL may make larger than width * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* p = row + x * 4;
            // Each channel is a one-to-one function of d, so as d runs from 0 to 255 red, green
            // and blue each pass through all 256 values, in different orders.
            p[0] = std::uint8_t(d);
            p[1] = std::uint8_t(d ^ 0xa5);
            p[2] = std::uint8_t(255 - d);
            p[3] = alpha;
        }
    }
}

class BlendOfEveryValue : public ::testing::TestWithParam<BlendCase> {};

// SDL's software renderer and blendCopy each blend the same picture, unscaled, onto their own
// surface, and the two surfaces are compared byte by byte, alpha included.
TEST_P(BlendOfEveryValue, WritesSdlsBytes) {
    const BlendCase& c = GetParam();
    const Pixels source = sourceOfEveryValue();
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(bySdl && byUs);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(bySdl);
    ASSERT_TRUE(sdl);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 256, 256);
    ASSERT_TRUE(texture);
    SDL_UpdateTexture(texture, nullptr, source.rgba.data(), 256 * 4);
    // Blending and modulation are texture state in SDL, while blendCopy takes the modulation as an
    // argument.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(texture, c.mod.a);
    const detail::CopyPixels from{source.rgba.data(), 256, 256, 256 * 4};
    detail::TargetPixels to{static_cast<std::uint8_t*>(byUs->pixels), 256, 256, byUs->pitch};
    int wrong = 0;
    // The targets are refilled for each d, since a blend overwrites them. The loop ends after the
    // first d with a difference, and at most five texels are reported.
    for (int d = 0; d < 256 && wrong == 0; ++d) {
        fillTarget(bySdl, d, c.targetAlpha);
        fillTarget(byUs, d, c.targetAlpha);
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        // SDL batches render commands, so without the flush the surface could still hold just the
        // fill when it is read.
        SDL_RenderFlush(sdl);
        detail::blendCopy(from, {0, 0, 256, 256}, to, 0, 0, {0, 0, 256, 256}, c.mod);
        for (int a = 0; a < 256; ++a) {
            const auto* want = static_cast<const std::uint8_t*>(bySdl->pixels) + std::ptrdiff_t(a) * bySdl->pitch;
            const auto* got = static_cast<const std::uint8_t*>(byUs->pixels) + std::ptrdiff_t(a) * byUs->pitch;
            for (int s = 0; s < 256 && wrong < 5; ++s)
                if (std::memcmp(want + s * 4, got + s * 4, 4) != 0) {
                    ++wrong;
                    ADD_FAILURE() << "d " << d << ", alpha " << a << ", s " << s << ": SDL (" << int(want[s * 4])
                                  << ", " << int(want[s * 4 + 1]) << ", " << int(want[s * 4 + 2]) << ", "
                                  << int(want[s * 4 + 3]) << "), ours (" << int(got[s * 4]) << ", "
                                  << int(got[s * 4 + 1]) << ", " << int(got[s * 4 + 2]) << ", " << int(got[s * 4 + 3])
                                  << ")";
                }
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(byUs);
}

INSTANTIATE_TEST_SUITE_P(BlendCopy, BlendOfEveryValue,
                         ::testing::Values(BlendCase{"Plain", {}, 255}, BlendCase{"PlainOverHalfAlpha", {}, 90},
                                           BlendCase{"FadedTo47", {255, 255, 255, 47}, 255},
                                           BlendCase{"TintedAndFaded", {200, 100, 0, 128}, 60},
                                           BlendCase{"TintedOnly", {128, 255, 7, 255}, 255},
                                           BlendCase{"AlmostGone", {255, 255, 255, 1}, 30}),
                         [](const auto& info) { return info.param.name; });

// A picture of odd size with runs of clear, solid and translucent texels.
std::shared_ptr<TextureData> speckled(std::mt19937& random) {
    Pixels px(37, 29);
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 3);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            const int k = kind(random);
            // k is 0 to 3: about a quarter of the texels are clear, a quarter solid, and the rest
            // take a random alpha, which costs one more draw from the generator.
            const std::uint8_t alpha = k == 0 ? 0 : k == 1 ? 255 : std::uint8_t(byte(random));
            px.set(x, y, {std::uint8_t(byte(random)), std::uint8_t(byte(random)), std::uint8_t(byte(random)), alpha});
        }
    return std::make_shared<TextureData>(std::move(px));
}

// One frame of many quads of the picture: texel rectangles at their own size
// placed at whole, half and quarter pixels (some across the edges), some with
// their texture coordinates reversed (mirrored copies, which SDL draws), tinted
// or faded, some under a clip.
void drawQuads(Renderer& renderer, const std::shared_ptr<TextureData>& texture, unsigned seed) {
    // The generator restarts from the seed on each call, so two calls with the same seed draw the
    // same quads. That is what lets the two frames be compared.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> texelX(0, 36), texelY(0, 28), place(-30, 200), coin(0, 3), byte(0, 255);
    const float fractions[] = {0.0f, 0.25f, 0.5f, 0.75f};
    renderer.begin(Color{20, 40, 60, 255});
    for (int i = 0; i < 60; ++i) {
        int x0 = texelX(random), x1 = texelX(random), y0 = texelY(random), y1 = texelY(random);
        // A rectangle without width or height is skipped, so a frame may hold fewer than 60 quads.
        if (x0 == x1 || y0 == y1) continue;
        if (x0 > x1) std::swap(x0, x1);
        if (y0 > y1) std::swap(y0, y1);
        const float x = float(place(random)) + fractions[coin(random)];
        // The factor brings the range -30 to 200 down to -20 to 133, to suit a frame 150 high.
        const float y = float(place(random) * 2 / 3) + fractions[coin(random)];
        const float w = float(x1 - x0), h = float(y1 - y0);
        // Dividing by the picture's 37 × 29 texels puts the coordinates on texel edges, and w and
        // h are the same texel counts, so nothing is scaled.
        float u0 = float(x0) / 37, u1 = float(x1) / 37, v0 = float(y0) / 29, v1 = float(y1) / 29;
        if (coin(random) == 0) std::swap(u0, u1);
        if (coin(random) == 0) std::swap(v0, v1);
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        if (coin(random) == 0) a = std::uint8_t(byte(random));
        if (coin(random) == 0) r = std::uint8_t(byte(random)), g = std::uint8_t(byte(random));
        const bool clipped = coin(random) == 0;
        // The clip starts inside the quad and ends below it: for x = 10 and w = 20 it spans 13 to
        // 24 across, and it reaches 2 pixels past the bottom edge.
        if (clipped) renderer.pushClip(Rectangle(x + 3, y + 2, w / 2 + 1, h));
        // Corner order is top left, top right, bottom left, bottom right.
        const Vertex corners[4] = {{x, y, r, g, b, a, u0, v0},
                                   {x + w, y, r, g, b, a, u1, v0},
                                   {x, y + h, r, g, b, a, u0, v1},
                                   {x + w, y + h, r, g, b, a, u1, v1}};
        renderer.addQuad(corners, texture, BlendMode::Normal);
        if (clipped) renderer.popClip();
    }
    // A failed ASSERT leaves just this function; the caller goes on to read the pixels.
    ASSERT_TRUE(renderer.end(Renderer::Present::Always));
}

TEST(BlendCopy, RendererCopiesMatchSdlsForPlacedMirroredTintedAndClippedQuads) {
    auto renderer = Renderer::createHeadless(200, 150);
    ASSERT_TRUE(renderer);
    int ownCopies = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto texture = speckled(random);
        // One renderer, texture and seed serve both passes, so this switch is the one thing that
        // differs.
        renderer->drawCopiesOwn(false);
        drawQuads(*renderer, texture, seed);
        // Shows that the reference frame holds no copies of the renderer's own.
        ASSERT_EQ(renderer->ownCopiesDrawn(), 0);
        const Pixels bySdl = renderer->readPixels();
        renderer->drawCopiesOwn(true);
        drawQuads(*renderer, texture, seed);
        ownCopies += renderer->ownCopiesDrawn();
        const Pixels byUs = renderer->readPixels();
        const vtest::PixelDifference d = vtest::pixelDifference(bySdl, byUs);
        ASSERT_EQ(d.pixels, 0) << "first at (" << d.x << ", " << d.y << ")";
    }
    // Most of the quads are copies the renderer draws itself.
    EXPECT_GT(ownCopies, 40 * 30);
}

}  // namespace
