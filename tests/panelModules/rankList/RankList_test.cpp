// The ranking lists against the loopback server: which list an entry shows
// and asks for, the own rank from the list on screen only, rows drawn only
// once seen, the value column, and the hero icons that open their details.
#include <gtest/gtest.h>

#include <thread>

#include "data/info/HeroInfo.h"
#include "panelModules/endlessInfo/EndlessFixture.h"
#include "panelModules/rankList/RankImage.h"
#include "panelModules/rankList/RankListItemView.h"
#include "panelModules/rankList/RankListPanel.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/icon/Icons.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;

nlohmann::json hero(int id, int sid, int grade) {
    return {{"heroId", id}, {"heroSid", sid}, {"grade", grade}, {"exp", 0}, {"skillExp", 0}, {"equip1", "0"}};
}

// Builds a reply in the server's shape. valueKey names the field that fills the value column, and
// the value falls as the rank grows: rank 2 gets 4998. selfRank is independent of the entries, so
// a test can claim an own rank that does not match the row named 我.
nlohmann::json list(int count, const char* valueKey, int selfRank) {
    auto entries = nlohmann::json::array();
    for (int i = 1; i <= count; ++i)
        entries.push_back({{"rank", i},
                           {"name", i == 2 ? "我" : "将" + std::to_string(i)},
                           {"level", 60 - i % 10},
                           {valueKey, 5000 - i},
                           {"btHeroList", nlohmann::json::array({hero(10001, 900 + i, 2), hero(10002, 0, 0)})}});
    return {{"list", entries}, {"self", {{"rank", selfRank}}}};
}

class RankLists : public EndlessFixture {
protected:
    // The state data picks the list: nothing for fight capacity, 1 for endless. settle() comes
    // before the return, so callers look at a panel whose replies have already been handled.
    std::shared_ptr<RankListPanel> open(std::any data = {}) {
        auto panel = enter<RankListPanel>(Q::STATE_RANK_LIST, Q::PANEL_RANK_LIST, std::move(data));
        EXPECT_TRUE(settle());
        return panel;
    }
};

TEST_F(RankLists, WithoutDataTheFightCapacityListIsShownAndFilled) {
    online();
    answer("/Rank/getFightCapacityList", list(40, "fightCapacity", 17).dump());
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), RankListPanel::FIGHT_CAPACITY);
    EXPECT_FALSE(panel->indexBtnContainer()->visible()) << "the tabs are built and hidden";
    EXPECT_EQ(panel->valueTitle()->text(), "战斗力");
    // The request's type is not the list's index: the fight capacity list, at index 0, asks with
    // 1, while the endless list, at index 1, asks with 0.
    EXPECT_EQ(lastRequest("/Rank/getFightCapacityList").field("type"), "1");
    EXPECT_EQ(sent("/Rank/getEndlessList"), 0);
    // Both lists exist from the start, but only the one on screen hangs in the display tree, so
    // having a parent tells which is shown.
    EXPECT_TRUE(panel->list(0)->parent());
    EXPECT_FALSE(panel->list(1)->parent());
    EXPECT_EQ(panel->selfRankLab()->text(), "17");
    EXPECT_TRUE(panel->selfRankLab()->visible());

    // The panel makes 99 rows whatever the reply holds. With 40 entries, rows 0 to 39 carry data
    // and the remaining 59 stay without an entry.
    const auto& rows = panel->rows(0);
    ASSERT_EQ(rows.size(), 99U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<bool>(rows[i]->entry()), i < 40);
        // Only the first page draws; the rest waits until seen.
        EXPECT_EQ(rows[i]->built(), i < RankListPanel::ROWS_PER_PAGE);
    }
    // Rows count from 0, so this is rank 2, the entry named 我. The highlight stands here although
    // the reply gives 17 as the own rank, so it does not follow that number.
    const auto& first = *rows[1];
    EXPECT_EQ(first.nameLab()->text(), "我");
    EXPECT_TRUE(first.highlight()->visible());
    EXPECT_FALSE(rows[0]->highlight()->visible());
    EXPECT_EQ(first.valueLab()->text(), "4998");
    ASSERT_EQ(first.heroIcons().size(), 2U);
    EXPECT_TRUE(first.heroIcons()[0]->hasGradeBadge());
    vtest::savePanelShot(hs, "rank-list");

    // Scrolled to row 20: it draws now.
    EXPECT_FALSE(rows[20]->built());
    // Row 20 now stands at the top of the view. It holds rank 21, and its draw count of 1 shows
    // that scrolling built it once and not repeatedly.
    panel->list(0)->setVerticalScrollPosition(20 * RankListPanel::ITEM_HH);
    EXPECT_TRUE(rows[20]->built());
    EXPECT_EQ(rows[20]->drawCount(), 1);
    EXPECT_EQ(rows[20]->nameLab()->text(), "将21");
    EXPECT_FALSE(rows[60]->entry()) << "rows past the list stay empty";

    // A hero icon opens the details of that player's hero.
    panel->list(0)->setVerticalScrollPosition(0);
    // The list has to be back at the top first, since the tap goes to where the icon of row 1 lies
    // on screen.
    tap(*first.heroIcons()[0]);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
}

TEST_F(RankLists, EnteredWithOneBothListsAreAskedAndTheEndlessRankStands) {
    online();
    // The fight-capacity reply comes last.
    answer("/Rank/getEndlessList", list(3, "maxEndlessLevel", -1).dump());
    // The delay of 300 ms makes this reply arrive after the endless one. Its own rank of 4 must
    // not overwrite the label, which belongs to the list on screen. The handler is registered
    // directly, so it needs the full path and writes the status envelope itself.
    server.on("/game/Rank/getFightCapacityList", [](const vtest::LoopbackServer::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content(R"({"status":200,"data":)" + list(5, "fightCapacity", 4).dump() + "}", "application/json");
    });
    auto panel = open(1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), RankListPanel::ENDLESS);
    EXPECT_EQ(sent("/Rank/getFightCapacityList"), 1);
    EXPECT_EQ(sent("/Rank/getEndlessList"), 1);
    EXPECT_EQ(lastRequest("/Rank/getEndlessList").field("type"), "0");
    EXPECT_EQ(panel->valueTitle()->text(), "最高记录");
    EXPECT_TRUE(panel->list(1)->parent());
    EXPECT_FALSE(panel->list(0)->parent());
    // The endless reply's rank of -1 is shown as two dashes. A 4 here would mean that the hidden
    // list had written the label.
    EXPECT_EQ(panel->selfRankLab()->text(), "--");
    // The fifth of the five entries is present, which proves the late reply was handled and that
    // the label did not stay right merely because nothing arrived.
    EXPECT_TRUE(static_cast<bool>(panel->rows(0)[4]->entry())) << "the other list still fills";
    EXPECT_EQ(panel->rows(1)[0]->valueLab()->text(), "4999");
}

// Drives a single row without panel or server, so each step of its update can be seen alone.
TEST_F(RankLists, AValueOfZeroKeepsTheColumnAndARowOffScreenDrawsWhenSeen) {
    auto row = std::make_shared<RankListItemView>();
    row->updateData(std::make_shared<const nlohmann::json>(
        nlohmann::json{{"rank", 3}, {"name", "甲"}, {"level", 9}, {"fightCapacity", 700}}));
    EXPECT_EQ(row->valueLab()->text(), "700");
    row->updateData(std::make_shared<const nlohmann::json>(
        nlohmann::json{{"rank", 4}, {"name", "乙"}, {"level", 9}, {"fightCapacity", 0}, {"maxEndlessLevel", 0}}));
    EXPECT_EQ(row->valueLab()->text(), "700") << "a value of 0 keeps the column's text";
    EXPECT_EQ(row->rankImage()->pictures().size(), 1U);

    auto entry = std::make_shared<const nlohmann::json>(nlohmann::json{{"rank", 5}, {"name", "丙"}, {"level", 2}});
    // A hidden row only remembers its new entry: pending() is true and the old name stays until
    // the row is visible and onShown() is called.
    row->setVisible(false);
    row->updateData(entry);
    EXPECT_TRUE(row->pending());
    EXPECT_EQ(row->nameLab()->text(), "乙");
    row->setVisible(true);
    row->onShown();
    EXPECT_EQ(row->nameLab()->text(), "丙");
    const int draws = row->drawCount();
    // The very same shared entry is handed over again, so the draw count must not move.
    row->updateData(entry);
    EXPECT_EQ(row->drawCount(), draws) << "the same entry draws nothing";
}

TEST_F(RankLists, OfflineNothingIsAskedAndTheOwnRankStaysEmpty) {
    auto panel = open(1);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(panel->selfRankLab()->text(), "");
    for (const auto& row : panel->rows(1)) EXPECT_FALSE(row->entry());

    // A list that is no list, and entries that are no records, fill nothing.
    vtest::TraceCapture trace;
    // Called directly, because offline no reply would bring such data. The own rank is still taken
    // from a reply whose list is unusable.
    panel->loadList(RankListPanel::ENDLESS, {{"list", 7}, {"self", {{"rank", -1}}}});
    EXPECT_TRUE(trace.contains("the list is not a list"));
    EXPECT_EQ(panel->selfRankLab()->text(), "--");
    panel->loadList(RankListPanel::ENDLESS, {{"list", {1, "x"}}});
    for (const auto& row : panel->rows(1)) EXPECT_FALSE(row->entry());
}

}  // namespace
