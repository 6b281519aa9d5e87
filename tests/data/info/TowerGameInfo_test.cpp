// Tower progress per difficulty: floors, run states, revive prices and the
// tries or passports a run takes.
#include "data/info/TowerGameInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/gameConst/ShopItemConst.h"
#include "data/info/InfoTables.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

using TowerTest = vtest::InfoTest;
using T = TowerGameInfo;

TEST_F(TowerTest, FloorsComeFromOneBasedServerFloorsAndCountOnce) {
    // Server floors 1 and 3 become indexes 0 and 2. With a completed index of 3, the indexes 0 to
    // 2 are due a bonus, which leaves index 1 open.
    T tower(1, 0, 3, 1, {1, 3}, T::STATE_PROCE, 0);
    EXPECT_TRUE(tower.isItemGetted(0));
    EXPECT_FALSE(tower.isItemGetted(1));
    EXPECT_TRUE(tower.isItemGetted(2));
    EXPECT_TRUE(tower.hasNoGetBonus());  // floor index 1
    tower.addItemGettedRecord(1);
    tower.addItemGettedRecord(1);
    // The list keeps the order of arrival and is not sorted, and the second record of floor 1 adds
    // nothing.
    EXPECT_EQ(tower.itemGetted, (std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(tower.hasNoGetBonus());

    // The tower was built with no revives, so a count is set first to make its reset visible.
    tower.reviCount = 2;
    tower.reset();
    EXPECT_EQ(tower.curCompletedIndex, 0);
    EXPECT_TRUE(tower.itemGetted.empty());
    EXPECT_EQ(tower.currStatus, T::STATE_PROCE);
    EXPECT_EQ(tower.reviCount, 0);
    // With the completed index back at 0 no floor is due, so an empty list does not mean an open
    // bonus.
    EXPECT_FALSE(tower.hasNoGetBonus());

    // A completed index beyond the tower's floors looks at its 20 floors only.
    T beyond(2, 0, 2000000000, 1, {}, T::STATE_PROCE, 0);
    EXPECT_TRUE(beyond.hasNoGetBonus());
}

TEST_F(TowerTest, TheNthReviveCostsNTimesTheDifficultysBase) {
    struct Case {
        // The cost is the base times one more than the revives already used: difficulty 2 after
        // two revives costs 100 × 3 = 300. Ids outside 1 to 3 take the nearest difficulty's base,
        // so 0 is priced like 1 and 40 like 3.
        int id, revives, cost;
    } cases[] = {{1, 0, 50}, {1, 1, 100}, {1, 2, 150}, {2, 0, 100}, {2, 2, 300},
                 {3, 0, 200}, {3, 1, 400}, {3, 2, 600}, {0, 0, 50}, {40, 0, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.id << ", revives " << c.revives);
        EXPECT_EQ(T(c.id, 0, 0, 1, {}, T::STATE_LOSE, c.revives).getReviveDiamondCost(), c.cost);
    }
}

TEST_F(TowerTest, DailyTriesOrPassportsDecideWhetherARunCanStart) {
    // Difficulty 1 is paid from the tower's own countLeft, while difficulty 3 below is paid with
    // passports from the player's bag.
    T daily(1, 0, 0, 1, {}, T::STATE_PRE_START, 0);
    EXPECT_TRUE(daily.isPlayable());
    daily.playCost();
    EXPECT_EQ(daily.countLeft, 0);
    EXPECT_FALSE(daily.isPlayable());

    auto& info = GameUtils::myInfo();
    // The player must own no passport yet, so this loop comes before the purchase. Only a run that
    // has not started needs payment; one under way, lost or ended stays playable with nothing
    // left.
    for (int state : {T::STATE_PRE_START, T::STATE_PROCE, T::STATE_LOSE, T::STATE_END}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(T(3, 0, 0, 0, {}, state, 0).isPlayable(), state != T::STATE_PRE_START);
    }

    info.addShopItem(std::make_shared<ShopItemInfo>(ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID, 2), true);
    T passport(3, 0, 0, 0, {}, T::STATE_PRE_START, 0);
    EXPECT_EQ(info.getTowerGamePassportCount(), 2);
    EXPECT_TRUE(passport.isPlayable());
    // One call takes one passport from the shared player state, so the two bought above last for
    // exactly two calls.
    passport.playCost();
    EXPECT_EQ(info.getTowerGamePassportCount(), 1);
    EXPECT_EQ(passport.countLeft, 0);  // tries are not touched
    passport.playCost();
    EXPECT_EQ(info.getTowerGamePassportCount(), 0);
    EXPECT_EQ(info.getShopItem(ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID), nullptr);  // the empty stack left
    EXPECT_FALSE(passport.isPlayable());
    passport.playCost();  // without a passport nothing happens
    EXPECT_EQ(info.getTowerGamePassportCount(), 0);
}

}  // namespace
