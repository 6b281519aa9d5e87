#pragma once
// A CPU picture: width × height pixels of 8-bit red, green, blue, alpha (straight,
// not premultiplied), rows top to bottom. Textures keep theirs for the filters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/display/Color.h"

namespace engine {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Pixels() = default;
    Pixels(int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0), rgba(std::size_t(width) * height * 4, 0) {}

    [[nodiscard]] bool empty() const { return width == 0 || height == 0; }
    [[nodiscard]] std::uint8_t* at(int x, int y) { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    [[nodiscard]] Color color(int x, int y) const {
        auto* p = at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Color c) {
        auto* p = at(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    void fill(Color c) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) set(x, y, c);
    }
    // The rectangle (x, y, w, h) as a new picture; parts outside are transparent.
    [[nodiscard]] Pixels crop(int x, int y, int w, int h) const {
        Pixels out(w, h);
        // The columns of the rectangle inside the picture, a row at a time.
        const int from = std::max(0, -x), to = std::min(out.width, width - x);
        if (from >= to) return out;
        for (int j = 0; j < out.height; ++j) {
            const int sy = y + j;
            if (sy < 0 || sy >= height) continue;
            std::memcpy(out.at(from, j), at(x + from, sy), std::size_t(to - from) * 4);
        }
        return out;
    }
};

}  // namespace engine
