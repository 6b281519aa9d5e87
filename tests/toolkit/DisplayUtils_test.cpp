/*
 * Pins down the display helpers on bare engine objects: number texts, centring, the shake, child
 * visibility, and the greying of buttons and icons. Apart from the text formats, a case calls a
 * helper and reads the object's position, visibility, filter or touch flag straight back. The
 * shake needs a Runtime too, whose clock the test moves by hand. Whether a shake is running is
 * known to DisplayUtils and not to the target, so that test lets each shake finish before it
 * leaves.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "toolkit/utils/DisplayUtils.h"
#include "toolkit/utils/EnableUtils.h"

using namespace varnholt;

TEST(DisplayUtils, NumberFormats) {
    struct Case {
        std::int64_t n;
        const char* thousands;
    };
    // Commas go in from the right in groups of three: 999 gets none, 100000 gets one and no
    // leading comma, and the minus sign of -4200 is not counted as a digit.
    const Case cases[] = {{0, "0"},     {7, "7"},         {999, "999"},         {1000, "1,000"},
                          {1005, "1,005"}, {1234567, "1,234,567"}, {100000, "100,000"}, {-4200, "-4,200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(DisplayUtils::toThousandFormat(c.n), c.thousands);
    }
    struct Numeral {
        int n;
        const char* text;
    };
    // Values outside 0 to 9 are clamped to the nearest end, so 12 reads as nine and -1 as zero.
    const Numeral numerals[] = {{12, "九"}, {-1, "零"}, {3, "三"}, {0, "零"}, {9, "九"}};
    for (const auto& c : numerals) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(DisplayUtils::formatCNNum(c.n), c.text);
    }
}

TEST(DisplayUtils, CenterUsesTheOwnBoundsAndDropsTheFraction) {
    engine::Sprite popup;
    auto body = std::make_shared<engine::Quad>(300, 200);
    body->setPos(-20, -30);
    popup.addChild(body);
    // The rectangle counts by its size only: x is (960 - 300) / 2 = 330, less the body's left edge
    // of -20, so 350; y is 220 + 30 = 250. The origin 50, 50 does not enter the sum.
    DisplayUtils::center(popup, engine::Rectangle(50, 50, 960, 640));
    EXPECT_DOUBLE_EQ(popup.x(), 350);
    EXPECT_DOUBLE_EQ(popup.y(), 250);
    engine::Quad odd(301, 201);
    DisplayUtils::center(odd, engine::Rectangle(0, 0, 960, 640));
    EXPECT_DOUBLE_EQ(odd.x(), 329);  // 329.5 toward zero
    EXPECT_DOUBLE_EQ(odd.y(), 219);
}

TEST(DisplayUtils, ShakeStepsRightAndDownAndEndsAtTheWholeStart) {
    engine::Runtime runtime;
    auto target = std::make_shared<engine::Quad>(10, 10);
    target->setPos(10.7, 5.2);
    DisplayUtils::shake(target);
    auto other = std::make_shared<engine::Quad>(10, 10);
    DisplayUtils::shake(other, 4, 9);  // ignored while the first runs
    std::vector<engine::Point> steps;
    for (int i = 0; i < 18; ++i) {
        runtime.advance(32);
        steps.emplace_back(target->x(), target->y());
    }
    // One sample is taken every 32 ms. The start 10.7, 5.2 is cut to 10, 5, then x goes out by 2,
    // y goes out by 2, x comes back and y comes back, which closes a round of six steps.
    const std::vector<engine::Point> firstSix = {{10, 5}, {10, 5}, {12, 5}, {12, 7}, {10, 7}, {10, 5}};
    EXPECT_EQ(std::vector<engine::Point>(steps.begin(), steps.begin() + 6), firstSix);
    EXPECT_EQ(steps.back(), engine::Point(10, 5));
    EXPECT_FALSE(DisplayUtils::isShaking());
    // The refused shake was dropped, not queued: its target never moved.
    EXPECT_EQ(other->x(), 0);
    DisplayUtils::shake(other, 1, 3);  // a new shake after the end runs
    // Three steps pass in this one advance and land on the round's first move to the right, here
    // by 3; three more end the single round.
    runtime.advance(32 * 3);
    EXPECT_EQ(other->x(), 3);
    runtime.advance(32 * 3);
    EXPECT_FALSE(DisplayUtils::isShaking());
}

TEST(DisplayUtils, SetAllChildrenVisible) {
    engine::Sprite layer;
    for (int i = 0; i < 3; ++i) layer.addChild(std::make_shared<engine::Quad>(1, 1));
    DisplayUtils::setAllChildrenVisible(false, layer);
    for (auto& c : layer.children()) EXPECT_FALSE(c->visible());
}

TEST(EnableUtils, GreyingLockingAndRestoring) {
    auto button = std::make_shared<engine::Quad>(10, 10);
    auto glow = std::make_shared<engine::GlowFilter>();
    button->setFilter(glow);
    EnableUtils::setButtonEnable(button, false);
    EXPECT_FALSE(button->touchable());
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::ColorMatrixFilter>(button->filter()));
    EXPECT_FALSE(glow->disposed());  // replaced, not disposed
    auto grey = button->filter();
    EnableUtils::setButtonEnable(button, false);
    EXPECT_EQ(button->filter(), grey);  // an existing colour matrix stays
    // Enabling does not bring the glow back: the filter ends as null, and the colour matrix is
    // disposed with it.
    EnableUtils::setButtonEnable(button, true);
    EXPECT_TRUE(button->touchable());
    EXPECT_EQ(button->filter(), nullptr);
    EXPECT_TRUE(grey->disposed());

    auto icon = std::make_shared<engine::Quad>(10, 10);
    EnableUtils::setOnlyEnableFilter(icon, false);
    EXPECT_TRUE(icon->touchable());
    auto iconGrey = icon->filter();
    ASSERT_TRUE(iconGrey);
    // Unlike setButtonEnable, this pair leaves touch alone and takes the filter off without
    // disposing it.
    EnableUtils::setOnlyEnableFilter(icon, true);
    EXPECT_EQ(icon->filter(), nullptr);
    EXPECT_FALSE(iconGrey->disposed());

    EnableUtils::testBtnEnable(icon, false);
    auto testGrey = icon->filter();
    EnableUtils::testBtnEnable(icon, true);
    EXPECT_TRUE(icon->touchable());
    EXPECT_FALSE(testGrey->disposed());

    EnableUtils::setButtonEnable(nullptr, false);  // nothing for null
    EnableUtils::setOnlyEnableFilter(nullptr, false);
    EXPECT_FALSE(EnableUtils::sfilter()->disposed());
}
