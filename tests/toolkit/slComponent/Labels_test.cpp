// Labels: the glow's strength, colour fragments and the counting label's steps
// on displayed frames.
#include <gtest/gtest.h>

#include "engine/display/GlowFilter.h"
#include "engine/display/DisplayEvent.h"
#include "support/HeadlessStage.h"
#include "support/TouchSim.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/TweenNumLab.h"

using namespace varnholt;

TEST(GameLab, GlowStrengthFollowsTheSizeUnlessGivenAndColourFragmentsAreBuilt) {
    struct Case {
        const char* name;
        bool glow;
        int strength;
        double expected;
    };
    // A strength of -1 means "not given": the label then takes twice its font size, 30 × 2 = 60.
    // Without a glow the strength reads 0.
    const Case cases[] = {{"size × 2", true, -1, 60}, {"given", true, 4, 4}, {"no glow", false, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLab lab(100, 40, "主公", "simHei", 30, 0xFFFFFF, c.glow, 0, 0x723000, c.strength);
        EXPECT_DOUBLE_EQ(lab.glowStrength(), c.expected);
        EXPECT_FALSE(lab.touchable());
        // Recolouring must keep the strength, which is why it is compared again on the filter
        // below.
        lab.setGlowColor(0x00FF00);
        auto glow = std::dynamic_pointer_cast<engine::GlowFilter>(lab.filter());
        if (!c.glow) {
            EXPECT_FALSE(lab.filter());  // setting the colour of a label without glow changes nothing
            continue;
        }
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->color(), 0x00FF00u);
        EXPECT_DOUBLE_EQ(glow->strength(), c.expected);
        EXPECT_DOUBLE_EQ(glow->blurX(), 2);
        EXPECT_EQ(glow->quality(), 2);
    }
    EXPECT_EQ(GameLab::red("x"), "<font color='#c80000'>x</font>");
    // Without a colour argument the fragment is black.
    EXPECT_EQ(GameLab::color("y"), "<font color='#000000'>y</font>");
    GameLab lab(200, 40, "", "simHei", 20);
    lab.setHtmlText(GameLab::green("获得") + GameLab::coffee("100") + "金币");
    // text() gives the characters without the font tags.
    EXPECT_EQ(lab.text(), "获得100金币");

    // In button mode a label underlines itself and triggers on a touch that ends on it.
    vtest::HeadlessStage hs(200, 60);
    vtest::TouchSim touch(hs.stage());
    auto link = std::make_shared<GameLab>(100, 30, "查看", "simHei", 20);
    hs.stage().addChild(link);
    int taps = 0;
    link->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++taps; });
    touch.tap(10, 10);
    EXPECT_EQ(taps, 0);  // untouchable until then
    // Button mode also makes the label touchable, and switching it off takes that back.
    link->setButtonMode(true);
    EXPECT_TRUE(link->underline());
    touch.tap(10, 10);
    EXPECT_EQ(taps, 1);
    link->setButtonMode(false);
    EXPECT_FALSE(link->touchable());

    GameLab whole(200, 30, "", "simHei", 20, 0xFFFFFF, true);
    // The label is split in two: it keeps the first text at width 80 itself and returns a new
    // label with the second text at width 120, which takes over the glow.
    auto second = whole.subLab("攻击", "防御", 80, 120);
    EXPECT_DOUBLE_EQ(whole.width(), 80);
    EXPECT_EQ(whole.text(), "攻击");
    EXPECT_DOUBLE_EQ(second->width(), 120);
    EXPECT_EQ(second->text(), "防御");
    EXPECT_TRUE(second->isGlow());
}

// Puts a counting label on a small stage and lets the tests wait in displayed frames instead of
// milliseconds. The label's callbacks add to ends, so a test can tell whether a count finished and
// how often.
class TweenNumLabTest : public ::testing::Test {
protected:
    TweenNumLabTest() { hs.stage().addChild(lab); }
    void frames(int n) {
        const auto target = hs.runtime().frameCount() + std::uint64_t(n);
        while (hs.runtime().frameCount() < target) hs.runtime().advance(1);
    }
    vtest::HeadlessStage hs{100, 40};
    std::shared_ptr<TweenNumLab> lab = std::make_shared<TweenNumLab>(100, 40, "初始", "simHei", 20);
    int ends = 0;
};

TEST_F(TweenNumLabTest, CountsInTwentyStepsOnEverySecondFrame) {
    // Step k of the twenty lands on frame 2k + 1 and shows k × 250 / 20, rounded. Frame 3 gives
    // 12.5, shown as 13; frame 39 is step 19 with 237.5, shown as 238; frame 41 is step 20 with
    // the full 250 and the callback.
    lab->tweenGain(250, [this] { ++ends; });
    frames(2);
    EXPECT_EQ(lab->text(), "初始");
    frames(1);  // the third frame: the first step
    EXPECT_EQ(lab->text(), "+13");  // 12.5 rounds up
    frames(36);  // nineteen more steps by frame 39
    EXPECT_EQ(lab->text(), "+238");
    EXPECT_EQ(ends, 0);
    frames(2);
    EXPECT_EQ(lab->text(), "+250");
    EXPECT_EQ(ends, 1);
    frames(10);
    EXPECT_EQ(ends, 1);

    // A second count goes on from 250 and drops the first callback.
    int firstEnds = 0;
    lab->tweenNum(450, "", [&] { ++firstEnds; });
    // This replaces the count to 450 before a single frame has passed, so firstEnds stays 0 and
    // only the callback given here runs.
    lab->tweenNum(290, "", [this] { ++ends; });
    frames(40);
    EXPECT_EQ(lab->text(), "290");
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenNumLabTest, AGainBelowZeroShowsItsOwnSignAndAPrefixIsOnlyText) {
    // The plus of a gain is left out for a negative number, whereas tweenNum puts its prefix
    // before the number unchanged, hence "+-5000010" below.
    lab->tweenGain(-5000000);
    frames(41);
    EXPECT_EQ(lab->text(), "-5000000");
    lab->tweenNum(-5000010, "+");
    frames(41);
    EXPECT_EQ(lab->text(), "+-5000010");
}

TEST_F(TweenNumLabTest, ZeroEndsAtOnceAndForceZeroShowsZeroThroughout) {
    // A gain of zero has nothing to count: the text and the callback are both done before the call
    // returns, so no frames are needed.
    lab->tweenGain(0, [this] { ++ends; });
    EXPECT_EQ(lab->text(), "+0");
    EXPECT_EQ(ends, 1);
    // The final true forces the shown number to 0. The count still runs its full course, and its
    // callback comes at the end, not at once as above.
    lab->tweenNum(100, "x", [this] { ++ends; }, true);
    frames(5);
    EXPECT_EQ(lab->text(), "x0");
    frames(40);
    EXPECT_EQ(lab->text(), "x0");
    EXPECT_EQ(ends, 2);
}
