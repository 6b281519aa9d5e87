/*
 * Cuts a requested copy to the part that is visible, then blends it onto the target row by row.
 * Whether a modulation is set is decided once per call and picks the row routine, because the two
 * round differently and must not be swapped.
 */
#include "engine/display/detail/BlendCopy.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {
namespace {

// x / 255 for the products of two bytes, as SDL divides them.
inline unsigned div255(unsigned x) { return x / 255u; }

// One row without modulation.
void plainRow(const std::uint8_t* s, std::uint8_t* d, int count) {
    for (int i = 0; i < count; ++i, s += 4, d += 4) {
        const unsigned a = s[3];
        if (a == 0) continue;
        if (a == 255) {
            std::memcpy(d, s, 4);
            continue;
        }
        const unsigned inv = 255u - a;
        // Each product is shifted on its own before the sum, which fixes the rounding: s = 201, a
        // = 128, d = 100 gives 100 + 49 = 149, while one shift of the whole sum would give 150.
        d[0] = std::uint8_t(((s[0] * a) >> 8) + ((d[0] * inv) >> 8));
        d[1] = std::uint8_t(((s[1] * a) >> 8) + ((d[1] * inv) >> 8));
        d[2] = std::uint8_t(((s[2] * a) >> 8) + ((d[2] * inv) >> 8));
        // An opaque target does not stay at 255: a = 128 gives 127 + 126 = 253.
        d[3] = std::uint8_t(((255u * a) >> 8) + ((d[3] * inv) >> 8));
    }
}

// One row with a colour or alpha modulation.
void modulatedRow(const std::uint8_t* s, std::uint8_t* d, int count, Modulation m) {
    for (int i = 0; i < count; ++i, s += 4, d += 4) {
        const unsigned a = div255(s[3] * unsigned(m.a));
        // A faint source can vanish here: alpha 1 with m.a = 128 divides down to 0.
        if (a == 0) continue;
        const unsigned inv = 255u - a;
        d[0] = std::uint8_t(div255(div255(s[0] * unsigned(m.r)) * a) + div255(inv * d[0]));
        d[1] = std::uint8_t(div255(div255(s[1] * unsigned(m.g)) * a) + div255(inv * d[1]));
        d[2] = std::uint8_t(div255(div255(s[2] * unsigned(m.b)) * a) + div255(inv * d[2]));
        d[3] = std::uint8_t(a + div255(inv * d[3]));
    }
}

}  // namespace

void blendCopy(const CopyPixels& from, const BlendCopyRect& source, TargetPixels& to, int atX, int atY,
               const BlendCopyRect& clip, Modulation mod) {
    if (!from.pixels || !to.pixels || source.w <= 0 || source.h <= 0) return;
    if (source.x < 0 || source.y < 0 || source.x + source.w > from.width || source.y + source.h > from.height) return;
    // The target rectangle cut to the clip and the picture.
    const int left = std::max({atX, clip.x, 0});
    const int top = std::max({atY, clip.y, 0});
    const int right = std::min({atX + source.w, clip.x + clip.w, to.width});
    const int bottom = std::min({atY + source.h, clip.y + clip.h, to.height});
    if (left >= right || top >= bottom) return;
    const int count = right - left;
    const bool plain = mod.none();
    for (int y = top; y < bottom; ++y) {
        // What the cut removed at the top and left is skipped in the source too: with atX = -3 and
        // left = 0, reading starts three pixels in. Widening to ptrdiff_t comes before the
        // multiplication, so large offsets do not overflow int.
        const std::uint8_t* s = from.pixels + std::ptrdiff_t(source.y + (y - atY)) * from.pitch +
                                std::ptrdiff_t(source.x + (left - atX)) * 4;
        std::uint8_t* d = to.pixels + std::ptrdiff_t(y) * to.pitch + std::ptrdiff_t(left) * 4;
        if (plain)
            plainRow(s, d, count);
        else
            modulatedRow(s, d, count, mod);
    }
}

}  // namespace engine::detail
