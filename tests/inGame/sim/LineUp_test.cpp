// The battle driver's line-ups on the shipped tables: the newcomer's one
// starter at experience 0 behind the first wall beside today's three starters
// of a seasoned player, and the line-ups it refuses without seating anything.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "inGame/sim/BattleDriver.h"
#include "support/ShippedTables.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

using LineUps = vtest::ShippedBattleTest;

// The working heroes as (hero id, column, row), the leader first.
std::vector<std::tuple<int, int, int>> seated() {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& hero : GameUtils::myInfo().workingHeroList())
        out.emplace_back(hero->id(), hero->inGamePosX, hero->inGamePosY);
    return out;
}

TEST_F(LineUps, ANewPlayerFieldsOneStarterBehindTheFirstWall) {
    ASSERT_EQ(BattleDriver::seatPlayer(BattleDriver::LineUp::newPlayer()), std::nullopt);
    EXPECT_EQ(seated(), (std::vector<std::tuple<int, int, int>>{{10001, 1, 3}}));
    EXPECT_EQ(GameUtils::myInfo().level(), 1);
    EXPECT_EQ(GameUtils::myInfo().maxHP(), 550);

    GameUtils::resetMyInfo();
    BattleDriver::seatStarterPlayer();
    EXPECT_EQ(seated(), (std::vector<std::tuple<int, int, int>>{{10001, 1, 1}, {10002, 1, 3}, {10003, 1, 5}}));
    EXPECT_EQ(GameUtils::myInfo().maxHP(), 10450);
}

TEST_F(LineUps, ALineUpThatCannotBeSeatedIsRefusedAndSeatsNothing) {
    struct Case {
        const char* name;
        BattleDriver::LineUp lineUp;
        std::string problem;
    };
    const Case cases[] = {
        {"more heroes than the level seats", {{10001, 10002}, 0},
         "the player's level at experience 0 seats 1 heroes, not 2"},
        {"an id of no row", {{10001, 99}, 100000000}, "hero 99 is no hero of the tables"},
        {"a monster", {{1001}, 100000000}, "hero 1001 is no hero of the tables"},
        {"a hero twice", {{10001, 10001}, 100000000}, "hero 10001 is given twice"},
        {"no hero", {{}, 100000000}, "a line-up seats 1 to 5 heroes"},
        {"six heroes", {{10001, 10002, 10003, 10020, 10021, 10022}, 100000000}, "a line-up seats 1 to 5 heroes"},
        {"a negative experience", {{10001}, -1}, "the experience is below 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BattleDriver::seatPlayer(c.lineUp), c.problem);
        EXPECT_TRUE(GameUtils::myInfo().workingHeroList().empty());
    }
}

}  // namespace
