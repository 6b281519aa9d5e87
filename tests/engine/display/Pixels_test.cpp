// Cropping a CPU picture: the rectangle's pixels where it lies on the picture,
// transparent where it reaches past an edge, on any side or wholly outside.
#include <gtest/gtest.h>

#include "engine/display/Pixels.h"

using engine::Color;
using engine::Pixels;

TEST(Pixels, ACropHoldsThePicturesPixelsAndIsTransparentBeyondItsEdges) {
    Pixels picture(7, 5);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.set(x, y, Color(std::uint8_t(10 + x), std::uint8_t(100 + y), 7, 255));
    struct Case {
        const char* name;
        int x, y, w, h;
    };
    const Case cases[] = {
        {"inside", 2, 1, 3, 2},          {"the whole picture", 0, 0, 7, 5}, {"past the left and top", -2, -1, 4, 3},
        {"past the right and bottom", 5, 3, 4, 4}, {"around it", -1, -1, 9, 7}, {"wholly left", -5, 0, 3, 2},
        {"wholly below", 0, 6, 3, 2},    {"empty", 3, 3, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels out = picture.crop(c.x, c.y, c.w, c.h);
        ASSERT_EQ(out.width, c.w);
        ASSERT_EQ(out.height, c.h);
        for (int j = 0; j < out.height; ++j)
            for (int i = 0; i < out.width; ++i) {
                const int sx = c.x + i, sy = c.y + j;
                const bool on = sx >= 0 && sy >= 0 && sx < picture.width && sy < picture.height;
                const Color expected = on ? picture.color(sx, sy) : Color(0, 0, 0, 0);
                const Color got = out.color(i, j);
                EXPECT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b && got.a == expected.a)
                    << "at (" << i << ", " << j << ")";
            }
    }
}
