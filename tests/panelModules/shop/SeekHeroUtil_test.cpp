// The tavern's recruit state: the server's values, the one-second clock of the
// three free pubs, the catch-up after the background and the day change.
#include "panelModules/shop/SeekHeroUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "panelModules/shop/SeekHeroEvent.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Drives the static recruit state through init, clock ticks, catch-up and resets, and reads it
// back through the getters. That state outlives a test, so it is reset both before and after. The
// constructor and destructor bodies run while the runtime and the events vector exist, so the
// clock and a listener that writes through this have their targets during both resets. Tests
// choose when to call listen(), and what fired earlier is not in the vector.
class SeekHeroTest : public testing::Test {
protected:
    SeekHeroTest() { SeekHeroUtil::reset(); }
    ~SeekHeroTest() override { SeekHeroUtil::reset(); }

    // The positions of the COUNTDOWN_CHANGE events, in order.
    std::vector<int> events;
    // An event without an int as data is recorded as -1, which cannot be mistaken for the
    // positions 0 to 2 that the tests expect.
    void listen() {
        SeekHeroUtil::dispatcher().addEventListener(SeekHeroEvent::COUNTDOWN_CHANGE, [this](engine::Event& e) {
            events.push_back(e.dataAs<int>() ? *e.dataAs<int>() : -1);
        });
    }

    engine::Runtime runtime;
};

// One count-down and one chance come as strings. The tests expect "3" to read as the number 3,
// just like a plain number.
const json kLogin = {{"cntDown1", 5}, {"cntDown2", "3"}, {"cntDown3", 0},
                     {"leftChance1", 2}, {"leftChance2", 1}, {"leftChance3", "0"}};

TEST_F(SeekHeroTest, FiveSecondsRunPubOneDownWithThreeEventsATick) {
    listen();
    SeekHeroUtil::init(kLogin);
    EXPECT_TRUE(events.empty());  // init fires nothing
    EXPECT_EQ(SeekHeroUtil::getTime(1), 5);
    EXPECT_EQ(SeekHeroUtil::getTime(2), 3);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(2), 1);
    EXPECT_EQ(SeekHeroUtil::getTime(4), 0);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(4), 0);

    // Row n holds the values after n + 1 seconds. Pub 2 reaches 0 on the third tick and stays
    // there while pub 1 runs on.
    struct Row {
        int pub1, pub2, pub3;
    } table[] = {{4, 2, 0}, {3, 1, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    for (std::size_t tick = 0; tick < std::size(table); ++tick) {
        SCOPED_TRACE(tick + 1);
        runtime.advance(1000);
        EXPECT_EQ(SeekHeroUtil::getTime(1), table[tick].pub1);
        EXPECT_EQ(SeekHeroUtil::getTime(2), table[tick].pub2);
        EXPECT_EQ(SeekHeroUtil::getTime(3), table[tick].pub3);
    }
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 2);
    std::vector<int> expected;
    // Pubs count from 1 but event positions from 0. A pub already at 0 still reports, so five
    // ticks give 15 events, although pub 3 had nothing to count.
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {0, 1, 2});
    EXPECT_EQ(events, expected);

    runtime.advance(3000);  // a count-down of 0 stays 0
    EXPECT_EQ(SeekHeroUtil::getTime(1), 0);
}

TEST_F(SeekHeroTest, ASecondInitTakesTheServerValuesButAddsNoClock) {
    SeekHeroUtil::init(kLogin);
    runtime.advance(1000);
    SeekHeroUtil::init({{"cntDown1", 100}, {"leftChance1", 3}});
    EXPECT_EQ(SeekHeroUtil::getTime(1), 100);
    EXPECT_EQ(SeekHeroUtil::getTime(2), 0);  // absent keys read 0
    // Listening starts after the first tick, whose three events are therefore left out. One clock
    // gives 100 - 4 = 96 and 4 x 3 = 12 events; a second clock would have given 92 and 24.
    listen();
    runtime.advance(4000);
    EXPECT_EQ(SeekHeroUtil::getTime(1), 96);
    EXPECT_EQ(events.size(), 12u);
}

TEST_F(SeekHeroTest, CatchUpDropsWholeSecondsAndNeverGoesBelowZero) {
    listen();
    SeekHeroUtil::handleDetaT(60000);  // nothing before the first init
    EXPECT_TRUE(events.empty());

    SeekHeroUtil::init({{"cntDown1", 5}, {"cntDown2", 1000}, {"cntDown3", -4}});
    // The argument is in milliseconds: 1999 counts as one whole second, and each pub reports once
    // however long the gap was.
    SeekHeroUtil::handleDetaT(1999);
    EXPECT_EQ(SeekHeroUtil::getTime(1), 4);
    EXPECT_EQ(SeekHeroUtil::getTime(2), 999);
    EXPECT_EQ(SeekHeroUtil::getTime(3), 0);  // below 0 becomes 0
    EXPECT_EQ(events, (std::vector<int>{0, 1, 2}));

    // The 999 ms left over before are not carried along: 999 - 10 = 989, where a carried rest
    // would have made it 988.
    SeekHeroUtil::handleDetaT(10000);
    EXPECT_EQ(SeekHeroUtil::getTime(1), 0);
    EXPECT_EQ(SeekHeroUtil::getTime(2), 989);
}

TEST_F(SeekHeroTest, AFreeRecruitRestartsTheFullCountDownAndTheDayChangeOnlyTheChances) {
    SeekHeroUtil::init({{"cntDown1", 0}, {"leftChance1", 1}, {"cntDown3", 0}, {"leftChance3", 1}});
    listen();
    // Taking a chance fires no COUNTDOWN_CHANGE; the two events checked below come from the two
    // resetTime calls.
    SeekHeroUtil::decLeftCount(1);
    SeekHeroUtil::resetTime(1);
    SeekHeroUtil::resetTime(3);
    EXPECT_EQ(events, (std::vector<int>{0, 2}));
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 0);
    EXPECT_EQ(SeekHeroUtil::getTime(1), 600);
    EXPECT_EQ(SeekHeroUtil::getTime(3), 86400);

    // The daily refill gives pub 1 three chances and pubs 2 and 3 one each, whatever was left. Pub
    // 4 has no chances to refill and stays at 0.
    SeekHeroUtil::resetLeftChance();
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 3);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(2), 1);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(3), 1);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(4), 0);
    EXPECT_EQ(SeekHeroUtil::getTime(1), 600);  // the count-down carries on
    // The cost table is indexed from 0, so entry 3 is the price of pub 4.
    EXPECT_EQ(SeekHeroUtil::diamondCost[3], 5000);
}

}  // namespace
