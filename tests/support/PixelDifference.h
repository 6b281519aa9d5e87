#pragma once
// Two pictures compared pixel by pixel, byte for byte: how many pixels differ
// and the first that does, row by row from the top left (-1 pixels for two
// pictures of different sizes).
#include <cstddef>
#include <cstring>

#include "engine/display/Pixels.h"

namespace vtest {

struct PixelDifference {
    int pixels = 0;
    int x = -1, y = -1;  // the first that differs
};

inline PixelDifference pixelDifference(const engine::Pixels& a, const engine::Pixels& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return {-1, -1, -1};
    PixelDifference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4;
            if (std::memcmp(&a.rgba[i], &b.rgba[i], 4) == 0) continue;
            if (d.pixels++ == 0) {
                d.x = x;
                d.y = y;
            }
        }
    return d;
}

}  // namespace vtest
