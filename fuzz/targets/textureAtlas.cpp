// The atlas description: TextureAtlas::fromXml on arbitrary XML over a small
// texture, each sub-texture then turned into its full picture (what the filters
// read) and drawn by the headless renderer.
//
// Whatever the description says, every sub-texture the atlas hands out lies
// inside the atlas texture with a finite size, and its trim frame (if any) holds
// it and stays within the largest picture the game draws: a description cannot
// make the game read outside the pixels or allocate without bound.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "harness/FuzzEnv.h"
#include "support/HeadlessStage.h"

using namespace engine;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;
// The sub-textures drawn per input: enough for a description's mix of frames.
constexpr int kDrawn = 8;

bool finite(const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vtest::HeadlessStage stage(32, 32);
    vfuzz::FuzzInput input;

    Pixels px(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) px.set(x, y, Color{std::uint8_t(x * 4), std::uint8_t(y * 8), 90, 255});
    auto texture = Texture::fromPixels(std::move(px));

    auto parsed = TextureAtlas::fromXml(texture, vfuzz::asText(data, size));
    if (!parsed) return 0;
    auto atlas = parsed.value();
    FUZZ_CHECK(atlas && atlas->texture() == texture);

    const auto names = atlas->getNames();
    FUZZ_CHECK(atlas->getTextures().size() == names.size());
    int drawn = 0;
    for (const auto& name : names) {
        auto sub = atlas->getTexture(name);
        FUZZ_CHECK(sub != nullptr);
        const Rectangle& region = sub->region();
        FUZZ_CHECK(finite(region));
        FUZZ_CHECK(region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0);
        FUZZ_CHECK(region.right() <= kWidth && region.bottom() <= kHeight);
        if (const auto& frame = sub->frame()) {
            FUZZ_CHECK(finite(*frame));
            FUZZ_CHECK(frame->width > 0 && frame->height > 0);
            FUZZ_CHECK(frame->width <= TextureAtlas::MAX_FRAME_SIZE && frame->height <= TextureAtlas::MAX_FRAME_SIZE);
            FUZZ_CHECK(frame->x <= 0 && frame->y <= 0);
            FUZZ_CHECK(region.width - frame->x <= frame->width && region.height - frame->y <= frame->height);
        }
        const Pixels full = sub->framePixels();
        FUZZ_CHECK(full.width == int(sub->width()) && full.height == int(sub->height()));

        if (drawn++ < kDrawn) {
            auto image = std::make_shared<Image>(sub);
            image->setX(double(drawn % 4) * 8);
            stage.stage().addChild(image);
        }
    }
    if (drawn > 0) {
        (void)stage.frame();
        stage.stage().removeChildren();
    }

    // Frame sequences come by prefix, in name order.
    if (!names.empty()) {
        const std::string prefix = names.front().substr(0, names.front().size() / 2);
        const auto frames = atlas->getNames(prefix);
        FUZZ_CHECK(!frames.empty() && frames.front().starts_with(prefix));
    }
    atlas->dispose();
    FUZZ_CHECK(texture->disposed());
    return 0;
}
