// The colour matrix on every pixel of a picture that holds each channel value,
// for the matrices the game uses (the wall's tint pulse over its whole range,
// greying, a brightness) and others: each pixel is the matrix's sum, rounded
// and clamped, and a fully transparent pixel stays as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/display/ColorMatrixFilter.h"

using engine::Color;
using engine::ColorMatrixFilter;
using engine::Pixels;

namespace {

// 256 × 8: along x every value of red, green reversed, blue and alpha mixed;
// rows vary alpha (one row fully transparent).
Pixels everyValue() {
    Pixels px(256, 8);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            px.set(x, y,
                   Color(std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t((x * 7 + y * 31) & 255),
                         y == 3 ? 0 : std::uint8_t(((x * 13 + y * 40) & 255) | 1)));
    return px;
}

std::uint8_t channel(const ColorMatrixFilter::Matrix& m, int row, Color c) {
    const double v = m[row * 5] * c.r + m[row * 5 + 1] * c.g + m[row * 5 + 2] * c.b + m[row * 5 + 3] * c.a +
                     m[row * 5 + 4];
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

ColorMatrixFilter::Matrix wallTint(double count) {
    ColorMatrixFilter::Matrix m = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    m[4] = count;
    m[9] = count;
    m[12] = 1 - count / 100;
    return m;
}

}  // namespace

TEST(ColorMatrixFilter, EveryPixelIsTheMatrixSumRoundedAndClamped) {
    struct Case {
        std::string name;
        ColorMatrixFilter::Matrix matrix;
    };
    std::vector<Case> cases = {
        {"identity", ColorMatrixFilter::IDENTITY},
        {"brightness -40.5", {1, 0, 0, 0, -40.5, 0, 1, 0, 0, -40.5, 0, 0, 1, 0, -40.5, 0, 0, 0, 1, 0}},
        {"scaled and negative", {1.7, 0, 0, 0, 3, 0, -0.5, 0, 0, 200, 0, 0, 0.333, 0, 0.5, 0, 0, 0, 0.5, 10}},
        {"channels swapped", {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    };
    ColorMatrixFilter grey;
    grey.adjustSaturation(-1);
    cases.push_back({"grey", grey.matrix()});
    for (int count = 0; count <= 100; count += 2) cases.push_back({"wall tint " + std::to_string(count), wallTint(count)});

    const Pixels source = everyValue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorMatrixFilter filter(c.matrix);
        const Pixels out = filter.apply(source);
        ASSERT_EQ(out.width, source.width);
        ASSERT_EQ(out.height, source.height);
        int wrong = 0;
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const Color in = source.color(x, y), got = out.color(x, y);
                const Color expected = in.a == 0 ? in
                                                 : Color(channel(c.matrix, 0, in), channel(c.matrix, 1, in),
                                                         channel(c.matrix, 2, in), channel(c.matrix, 3, in));
                if (got.r != expected.r || got.g != expected.g || got.b != expected.b || got.a != expected.a) {
                    if (++wrong <= 3) ADD_FAILURE() << "at (" << x << ", " << y << ")";
                }
            }
        EXPECT_EQ(wrong, 0);
    }
}
