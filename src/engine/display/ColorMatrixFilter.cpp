#include "engine/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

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
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Color c = out.color(x, y);
            if (c.a == 0) continue;
            out.set(x, y, applyTo(c));
        }
    return out;
}

}  // namespace engine
