#include "engine/display/ColorMatrixFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {
// Luminance weights of red, green and blue.
constexpr double kLumR = 0.299, kLumG = 0.587, kLumB = 0.114;

std::uint8_t clampByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

void ColorMatrixFilter::setMatrix(const Matrix& matrix) {
    _matrix = matrix;
    changed();
}

void ColorMatrixFilter::concat(const Matrix& o) {
    Matrix r{};
    // Treat both as 5 × 5 matrices with the bottom row (0 0 0 0 1); result = o · this.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            double v = 0;
            for (int k = 0; k < 4; ++k) v += o[row * 5 + k] * _matrix[k * 5 + col];
            if (col == 4) v += o[row * 5 + 4];
            r[row * 5 + col] = v;
        }
    setMatrix(r);
}

void ColorMatrixFilter::adjustSaturation(double s) {
    s += 1;
    double inv = 1 - s;
    double ir = inv * kLumR, ig = inv * kLumG, ib = inv * kLumB;
    concat({ir + s, ig, ib, 0, 0, ir, ig + s, ib, 0, 0, ir, ig, ib + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustBrightness(double value) {
    concat({1, 0, 0, 0, value, 0, 1, 0, 0, value, 0, 0, 1, 0, value, 0, 0, 0, 1, 0});
}

Color ColorMatrixFilter::applyTo(Color c) const {
    const auto& m = _matrix;
    double r = c.r, g = c.g, b = c.b, a = c.a;
    return {clampByte(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]),
            clampByte(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]),
            clampByte(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]),
            clampByte(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19])};
}

Pixels ColorMatrixFilter::apply(const Pixels& source) const {
    Pixels out = source;
    const auto& m = _matrix;
    // Each channel read from itself alone (a tint, a brightness, the wall's
    // pulse): the matrix maps each channel through a table of its 256 values.
    // A zero weight adds a zero whatever the other channels hold, so each
    // entry is what the whole sum gives for every pixel with that value.
    const bool separate = m[1] == 0 && m[2] == 0 && m[3] == 0 && m[5] == 0 && m[7] == 0 && m[8] == 0 &&
                          m[10] == 0 && m[11] == 0 && m[13] == 0 && m[15] == 0 && m[16] == 0 && m[17] == 0;
    if (separate) {
        std::array<std::array<std::uint8_t, 256>, 4> table{};
        for (int v = 0; v < 256; ++v) {
            const auto b = static_cast<std::uint8_t>(v);
            const Color c = applyTo(Color(b, b, b, b));
            table[0][b] = c.r;
            table[1][b] = c.g;
            table[2][b] = c.b;
            table[3][b] = c.a;
        }
        std::uint8_t* p = out.rgba.data();
        for (std::size_t i = 0, n = out.rgba.size() / 4; i < n; ++i, p += 4) {
            if (p[3] == 0) continue;
            p[0] = table[0][p[0]];
            p[1] = table[1][p[1]];
            p[2] = table[2][p[2]];
            p[3] = table[3][p[3]];
        }
        return out;
    }
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Color c = out.color(x, y);
            if (c.a == 0) continue;
            out.set(x, y, applyTo(c));
        }
    return out;
}

}  // namespace engine
