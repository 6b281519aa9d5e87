// The text roll on the real top layer: its text, the roll under injected
// time, skipping, the end, and the about text.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/TextField.h"
#include "ui/GamePrompts.h"
#include "ui/TextMovie.h"
#include "ui/UiFixture.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {
// Inside the skip area (stage width − 220 …, stage height − 120 …).
constexpr double kSkipX = 860, kSkipY = 580;
// The shared clock moves in frames: a position may lag or lead by about one
// frame's travel (at most 970 px / 30 s / 30 frames per second).
constexpr double kFrameSlack = 1.5;

std::shared_ptr<TextMovie> topRoll() {
    const auto& top = UIMananger::getTopContainer();
    for (int i = top->numChildren() - 1; i >= 0; --i)
        if (auto roll = std::dynamic_pointer_cast<TextMovie>(top->getChildAt(i))) return roll;
    return nullptr;
}
}  // namespace

TEST(TextMovieText, BackslashNMarksBecomeLineBreaks) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"一段话", "一段话\n"},
        {"第一行\\n第二行", "第一行\n第二行\n"},
        {"末尾\\n", "末尾\n\n"},
        {"", "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextMovie roll(c.text, nullptr, true);
        EXPECT_EQ(roll.text(), c.expected);
        roll.dispose();
    }
}

TEST_F(UiFixture, TextMovieFadesInBeforeItRolls) {
    auto roll = std::make_shared<TextMovie>("第一章\\n故事", nullptr);
    roll->show();
    EXPECT_EQ(roll->parent(), UIMananger::getTopContainer().get());
    EXPECT_FALSE(roll->label());  // the roll waits for the cover
    hs.runtime().advance(300);
    EXPECT_FALSE(roll->label());
    hs.runtime().advance(400);
    ASSERT_TRUE(roll->label());
    EXPECT_EQ(roll->label()->text(), "第一章\n故事\n");
    EXPECT_NEAR(roll->label()->y(), TextMovie::START_Y, kFrameSlack);
    roll->skip();
}

TEST_F(UiFixture, TextMovieRollsLinearlyToTheEndThenEnds) {
    int ends = 0;
    auto roll = std::make_shared<TextMovie>("第一章", [&] { ++ends; }, false);
    roll->show();
    ASSERT_TRUE(roll->label());
    EXPECT_DOUBLE_EQ(roll->label()->y(), TextMovie::START_Y);
    // Halfway at 15 s: 150 → −320 passes −85.
    hs.runtime().advance(15000);
    EXPECT_NEAR(roll->label()->y(), (150 + -320) / 2.0, kFrameSlack);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(roll->ended());
    hs.runtime().advance(15100);
    EXPECT_TRUE(roll->ended());
    EXPECT_EQ(roll->parent(), nullptr);
    EXPECT_EQ(ends, 1);
    hs.runtime().advance(1000);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiFixture, TextMovieSkipEndsAtOnceAndCallsBackOnce) {
    int ends = 0;
    auto roll = std::make_shared<TextMovie>("跳过我", [&] { ++ends; }, false);
    roll->show();
    ASSERT_TRUE(roll->label());
    hs.runtime().advance(1000);
    const double y = roll->label()->y();
    EXPECT_LT(y, TextMovie::START_Y);

    touch.tap(kSkipX, kSkipY);
    EXPECT_TRUE(roll->ended());
    EXPECT_EQ(roll->parent(), nullptr);
    EXPECT_EQ(UIMananger::getTopContainer()->numChildren(), 0);
    EXPECT_EQ(ends, 1);
    roll->skip();
    // The roll's tween left the clock: its end calls nothing, the label stays put.
    hs.runtime().advance(31000);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(roll->label()->y(), y);
}

TEST_F(UiFixture, TextMovieCoverTakesTouchesAwayFromTheLayersBelow) {
    auto roll = std::make_shared<TextMovie>("遮挡", nullptr, false);
    roll->show();
    auto hit = hs.stage().hitTest({100, 100});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit == roll.get() || hit->parent() == roll.get());
    // A tap outside the skip area does not end it.
    touch.tap(100, 100);
    EXPECT_FALSE(roll->ended());
    roll->skip();
}

TEST_F(UiFixture, AboutUsRollsTheAboutLinesInOrder) {
    GamePrompts::showAboutUs();
    auto roll = topRoll();
    ASSERT_TRUE(roll);
    ASSERT_TRUE(roll->label());  // no fade-in
    std::string expected;
    for (const auto& line : GameUtils::aboutUsLines()) expected += line + "\n";
    EXPECT_EQ(roll->label()->text(), expected);
    EXPECT_EQ(roll->window()->clipRect()->height, 400);
    EXPECT_DOUBLE_EQ(roll->window()->y(), (640 - 400) / 2.0);
    EXPECT_DOUBLE_EQ(roll->window()->x(), (960 - 560) / 2.0);

    // Into the roll far enough for the text to fill the window; 150 → −820 in 30 s.
    hs.runtime().advance(3000);
    EXPECT_NEAR(roll->label()->y(), 150 - 97, kFrameSlack);
    auto pixels = hs.frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "about-roll.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(hs.stage().renderer()->savePng(out));
    hs.keep("about-roll");
    // Black outside the window, the text inside it.
    const auto outside = pixels.color(100, 100);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
    // The fading strips over the empty top of the text are black too.
    for (int y : {121, 135, 148}) {
        SCOPED_TRACE(y);
        const auto strip = pixels.color(480, y);
        EXPECT_EQ(strip.r + strip.g + strip.b, 0) << int(strip.r);
    }
    bool white = false;
    for (int y = 130; y < 500 && !white; ++y)
        for (int x = 200; x < 760 && !white; ++x) white = pixels.color(x, y).r > 200;
    EXPECT_TRUE(white);
    roll->skip();
    EXPECT_EQ(topRoll(), nullptr);
}
