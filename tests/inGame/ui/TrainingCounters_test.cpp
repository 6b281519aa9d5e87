// The training level's counters: the countdown's digits at its edges, the kill
// count in its three places with the target after the sign, and the hearts.
// Saves training-counters.png.
#include <gtest/gtest.h>

#include "inGame/ui/CountDownContainer.h"
#include "inGame/ui/HeartContainer.h"
#include "inGame/ui/KillCountContainer.h"
#include "HudFixture.h"

using namespace varnholt;

namespace {

using Counters = vtest::HudFixture;
using Digits = std::array<int, 4>;

TEST_F(Counters, TheCountdownShowsMinutesAndSecondsWithinItsFourDigits) {
    CountDownContainer clock;
    EXPECT_EQ(clock.digits(), (Digits{0, 0, 0, 0})) << "the clips start on 0";
    // Milliseconds are cut to whole seconds: 754999 gives 754 s, which is 12 min 34 s, the same as
    // 754000. A negative time reads 0000. 6000000 ms would be 100:00 and need a fifth digit, so it
    // is held at 99:59, while 5940000 is exactly 99:00.
    const std::pair<int, Digits> cases[] = {
        {754000, {1, 2, 3, 4}}, {754999, {1, 2, 3, 4}}, {59000, {0, 0, 5, 9}},   {999, {0, 0, 0, 0}},
        {61000, {0, 1, 0, 1}},  {-20, {0, 0, 0, 0}},    {6000000, {9, 9, 5, 9}}, {5999000, {9, 9, 5, 9}},
        {5940000, {9, 9, 0, 0}},
    };
    for (const auto& [ms, expected] : cases) {
        SCOPED_TRACE(ms);
        clock.update(ms);
        EXPECT_EQ(clock.digits(), expected);
    }
}

TEST_F(Counters, KillsStandRightAlignedAndTheTargetFollowsTheSign) {
    KillCountContainer counter(25);
    EXPECT_EQ(counter.targetDigits(), (std::vector<int>{2, 5}));
    EXPECT_EQ(counter.targetRow()->numChildren(), 3) << "the sign and two digits";
    // Taken before the first update and compared after each one: the target must not slide as the
    // kill count gains or loses digits.
    const double rowX = counter.targetRow()->x();
    // There are three places, so 1234 keeps its last three digits and reads 234. Zero still shows
    // one digit.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {7, "7"}, {10, "10"}, {100, "100"}, {1234, "234"}};
    for (const auto& [kills, shown] : cases) {
        SCOPED_TRACE(kills);
        // update() takes no argument; it reads this static count.
        GameScene::woodKillCount = kills;
        counter.update();
        EXPECT_EQ(counter.shownKills(), shown);
        EXPECT_DOUBLE_EQ(counter.targetRow()->x(), rowX) << "hidden places keep their room";
    }
    // The count is static and outlives the test, so it is put back to zero.
    GameScene::woodKillCount = 0;
    // A target of zero has no digits at all, not a single 0.
    KillCountContainer none(0);
    EXPECT_TRUE(none.targetDigits().empty());
    EXPECT_EQ(none.targetRow()->numChildren(), 1) << "the sign alone";
    KillCountContainer hundred(100);
    EXPECT_EQ(hundred.targetDigits(), (std::vector<int>{1, 0, 0}));
}

TEST_F(Counters, ALostHeartGreysTheRightmostRedOne) {
    HeartContainer hearts;
    const auto red = [&] { return std::array<bool, 3>{hearts.isRed(0), hearts.isRed(1), hearts.isRed(2)}; };
    EXPECT_EQ(red(), (std::array<bool, 3>{true, true, true}));
    GameScene::heartCount = 2;
    hearts.update();
    EXPECT_EQ(red(), (std::array<bool, 3>{true, true, false}));
    GameScene::heartCount = 0;
    hearts.update();
    EXPECT_EQ(red(), (std::array<bool, 3>{false, false, false}));
    // A count below zero must read like zero instead of reaching for a heart that is not there.
    GameScene::heartCount = -1;
    hearts.update();
    EXPECT_EQ(red(), (std::array<bool, 3>{false, false, false}));
    // Hearts turn red again too, because update() redraws all three from the count. This also
    // leaves the static count at 3.
    GameScene::heartCount = 3;
    hearts.update();
    EXPECT_EQ(red(), (std::array<bool, 3>{true, true, true}));
}

TEST_F(Counters, ShotOfTheTrainingCounters) {
    auto clock = std::make_shared<CountDownContainer>();
    clock->setPos(100, 10);
    // 83000 ms is 83 s, 1 min 23 s, which the last check reads as 0, 1, 2, 3.
    clock->update(83000);
    layer->addChild(clock);
    GameScene::woodKillCount = 17;
    auto kills = std::make_shared<KillCountContainer>(25);
    kills->setPos(400, 25);
    kills->update();
    layer->addChild(kills);
    GameScene::heartCount = 2;
    auto hearts = std::make_shared<HeartContainer>();
    hearts->setPos(680, 30);
    hearts->update();
    layer->addChild(hearts);
    shot("training-counters");
    // Both statics go back to the values the other tests start from, ahead of the last check.
    GameScene::woodKillCount = 0;
    GameScene::heartCount = 3;
    EXPECT_EQ(clock->digits(), (Digits{0, 1, 2, 3}));
}

}  // namespace
