/*
 * Checks how reward strings become tokens and then cells in a row. Parsed tokens are merged by
 * code and compared directly, then rewards go to the view builders, whose cells are judged by the
 * text and font size of their last child. The expected hero and item names depend on the data
 * tables the fixture loads.
 */
#include <gtest/gtest.h>

#include "data/gameConst/BonusConst.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/RewardArt.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using B = BonusConst;

namespace {

struct Rewards : RewardPlayerFixture {};

// Relies on the label being the cell's last child. A last child of another type yields a marker
// text, so a changed cell layout shows as a readable mismatch.
std::string lastLabel(const engine::DisplayObjectContainer& cell) {
    auto lab = std::dynamic_pointer_cast<GameLab>(cell.getChildAt(cell.numChildren() - 1));
    return lab ? lab->text() : "<no label>";
}

}  // namespace

TEST_F(Rewards, ARewardStringMergesByCodeWithTheFirstCount) {
    // The second d token is dropped, not added: d:1 and d:2 leave one token with count 1, not 3.
    // The text before the colon is the code, and e#11001 splits further into kind e and id 11001.
    auto tokens = GameUtils::mergeRewardTokens(GameUtils::parseRewardString("g:100$d:1$d:2$e#11001:1"));
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].code, "g");
    EXPECT_EQ(tokens[0].count, 100);
    EXPECT_EQ(tokens[1].code, "d");
    EXPECT_EQ(tokens[1].count, 1);
    EXPECT_EQ(tokens[2].code, "e#11001");
    EXPECT_EQ(tokens[2].kind, "e");
    EXPECT_EQ(tokens[2].id, 11001);

    auto row = RewardViews::getListViewByDropGroupItems({"g:100", "d:1", "d:2", "e#11001:1"}, nullptr, 50);
    ASSERT_EQ(row->items().size(), 3u);
    EXPECT_EQ(row->x(), 50);
    EXPECT_EQ(row->y(), 60);
    const char* labels[] = {"100", "1", "木剑"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& cell = *std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row->items()[i]);
        EXPECT_EQ(lastLabel(cell), labels[i]);
        auto lab = std::dynamic_pointer_cast<GameLab>(cell.getChildAt(cell.numChildren() - 1));
        EXPECT_EQ(lab->fontSize(), 16);
    }
    auto hero = RewardViews::getListViewByDropGroupItems({"h#10067:1"}, nullptr, 0);
    const auto& heroCell = *std::dynamic_pointer_cast<engine::DisplayObjectContainer>(hero->items()[0]);
    EXPECT_EQ(std::dynamic_pointer_cast<GameLab>(heroCell.getChildAt(heroCell.numChildren() - 1))->fontSize(), 16);
    // Different ids are different codes; a count that is not a number is 0.
    auto distinct = GameUtils::mergeRewardTokens(GameUtils::parseRewardString("e#11001:1$e#12001:x"));
    ASSERT_EQ(distinct.size(), 2u);
    EXPECT_EQ(distinct[1].count, 0);
}

TEST_F(Rewards, SingleCellsAndRandomRewards) {
    struct Case {
        const char* token;
        const char* label;
    };
    // An id of 0 for e, s or h gives an empty label, while z:4 shows its bare count.
    for (const Case& c : {Case{"g:100", "金币×100"}, Case{"d:5", "勾玉×5"}, Case{"a:7", "战功×7"},
                          Case{"e#0:1", ""}, Case{"s#0:5", ""}, Case{"h#0:1", ""}, Case{"s#10067:3", "诸葛亮武魂x3"},
                          Case{"h#10067:1", "诸葛亮"}, Case{"i#20001:2", "新手宝箱x2"}, Case{"z:4", "4"}}) {
        SCOPED_TRACE(c.token);
        auto cell = RewardViews::getMultiLoginItem(c.token);
        EXPECT_EQ(lastLabel(*cell), c.label);
    }
}

TEST_F(Rewards, RowsOfServerListsAndSoulBonus) {
    // The second field of an entry carries the id and the last one the count, so gold with 5 reads
    // x5.
    auto row = RewardViews::getBonusViewByServerData(
        {{B::TYPE_GOLD, 0, 0, 5}, {B::TYPE_HERO_SOUL, 10067, 0, 2}, {B::TYPE_SHOP_ITEM, 20001, 0, 1}});
    ASSERT_EQ(row->items().size(), 3u);
    EXPECT_EQ(lastLabel(*std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row->items()[0])), "x5");
    EXPECT_EQ(lastLabel(*std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row->items()[1])),
              "诸葛亮武魂\nx2");
    auto souls = RewardViews::getListViewByDropGroupItemsInSoulBonus({"s#10067:2", "s#10067:2", "s#10095:1"});
    EXPECT_EQ(souls->items().size(), 3u);  // not merged
}
