// The tower ranking against the loopback server: the tab it opens on, the
// request of each tab and its rows, the own figures and each tab's own claim
// state, the tie-break line, and offline.
#include <gtest/gtest.h>

#include "panelModules/endlessInfo/EndlessDailyRankListItemView.h"
#include "panelModules/endlessInfo/EndlessFixture.h"
#include "panelModules/endlessInfo/detail/YesterdayRankParts.h"
#include "panelModules/towerGameRankList/TowerGameRankListPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/TopIndexLabBtn.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using Self = detail::YesterdayRankSelfView;

// Builds the data part of a ranking reply. The list is numbered from 1 and the own name stands at
// the entry whose number equals the rank. With rank 7 and 3 entries, or with rank -1, the list
// therefore holds no own entry.
nlohmann::json reply(int maxLevel, int rank, int isGet, int entries) {
    auto list = nlohmann::json::array();
    for (int i = 1; i <= entries; ++i) list.push_back(rankEntry(i, i == rank ? "我" : "敌" + std::to_string(i), 30 - i));
    return {{"self", {{"maxLevel", maxLevel}, {"rank", rank}, {"isGet", isGet}}}, {"list", list}};
}

class TowerRanking : public EndlessFixture {
protected:
    // Waits for the list before returning, so tests can read the rows directly. The offline test
    // uses it as well.
    std::shared_ptr<TowerGameRankListPanel> open() {
        auto panel = enter<TowerGameRankListPanel>(Q::STATE_TOWER_GAME_RANKLIST, Q::PANEL_TOWER_GAME_RANKLIST);
        EXPECT_TRUE(settle());
        return panel;
    }
    // The ids come in the order in which the requests arrived, so a comparison checks the order of
    // the tabs as well as their number.
    std::vector<std::string> towersAsked() const {
        std::vector<std::string> ids;
        for (const auto& r : server.requests())
            if (r.path == "/game/Tower/getRankList") ids.push_back(r.field("towerId"));
        return ids;
    }
};

TEST_F(TowerRanking, OpensOnTheChosenTowerOrTheFirst) {
    online();
    answer("/Tower/getRankList", reply(12, 7, 0, 3).dump());
    // Tower 0 stands for no choice and must open tab 0, which asks for tower 1. Tower 3 must open
    // tab 2, so a tab index is the tower id less one.
    for (const auto& [tower, tab] : {std::pair{0, 0}, std::pair{3, 2}}) {
        SCOPED_TRACE(tower);
        GameUtils::myInfo().setCurTowerGameID(tower);
        auto panel = open();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->index(), tab);
        EXPECT_TRUE(panel->indexBtns()[static_cast<std::size_t>(tab)]->selected());
        // The screen is left between the rounds, so the second round enters it anew with the other
        // tower.
        Q::setToMain();
    }
    EXPECT_EQ(towersAsked(), (std::vector<std::string>{"1", "3"}));
}

TEST_F(TowerRanking, AReplyFillsTheRowsAndTheRankTakesItsTowersReward) {
    online();
    answer("/Tower/getRankList", reply(12, 7, 0, 3).dump());
    auto panel = open();
    ASSERT_TRUE(panel);
    // The 20 rows exist whatever the reply holds; a short list leaves the content of the surplus
    // rows hidden.
    ASSERT_EQ(panel->rows().size(), 20U);
    for (std::size_t i = 0; i < panel->rows().size(); ++i)
        EXPECT_EQ(panel->rows()[i]->content()->visible(), i < 3) << "row " << i;
    EXPECT_EQ(panel->rows()[0]->towerId(), 1);
    // The expected text comes from the same helper the rows offer, so this pins which drop group
    // belongs to the row and not the wording of a reward.
    EXPECT_EQ(panel->rows()[0]->rewardLab()->text(), EndlessDailyRankListItemView::dropGroupText(60101));
    const auto& self = panel->selfView();
    EXPECT_EQ(self->levelLab()->text(), "12");
    EXPECT_EQ(self->rankLab()->text(), "7");
    ASSERT_TRUE(self->rewardRow());
    EXPECT_EQ(self->rewardRow()->items().size(), 2U) << "the group of ranks 6 to 10";
    EXPECT_EQ(self->claim(), Self::Claim::Open);
    EXPECT_EQ(self->tieLab()->text(), " 如层数相同，威望低的优先");
    vtest::savePanelShot(hs, "tower-ranking");
}

TEST_F(TowerRanking, EachTabShowsItsOwnClaimStateAndTheShownTabAgainSendsNothing) {
    online();
    // The answer depends on the tower asked for: tower 1 has rank 25 with the reward taken, tower
    // 2 has no rank, and tower 3 has rank 12 with the reward still open. A state carried over from
    // the tab before would therefore show.
    server.on("/game/Tower/getRankList", [](const vtest::LoopbackServer::Request& r, httplib::Response& res) {
        const std::string tower = r.field("towerId");
        const auto data = tower == "1" ? reply(12, 25, 1, 20) : tower == "2" ? reply(-1, -1, 0, 0) : reply(3, 12, 0, 12);
        res.set_content(R"({"status":200,"data":)" + data.dump() + "}", "application/json");
    });
    auto panel = open();
    ASSERT_TRUE(panel);
    const auto& self = panel->selfView();
    EXPECT_EQ(self->claim(), Self::Claim::Claimed);
    EXPECT_EQ(self->claimBtn()->lab()->text(), "已领取");
    EXPECT_FALSE(enabled(*self->claimBtn()));
    EXPECT_EQ(self->rewardRow()->items().size(), 1U) << "rank 25: the default group";

    tap(*panel->indexBtns()[0]);
    EXPECT_TRUE(settle());
    EXPECT_EQ(towersAsked().size(), 1U) << "the shown tab sends nothing";

    tap(*panel->indexBtns()[1]);
    EXPECT_TRUE(settle());
    EXPECT_EQ(panel->index(), 1);
    // Both -1 values of the reply turn into words instead of being shown as numbers.
    EXPECT_EQ(self->levelLab()->text(), "未挑战");
    EXPECT_EQ(self->rankLab()->text(), "无排名");
    EXPECT_EQ(self->rewardLab()->text(), "无奖励");
    // The reply says isGet 0 here as for tower 3, so it is the missing rank that decides between
    // Unranked and Open.
    EXPECT_EQ(self->claim(), Self::Claim::Unranked);
    EXPECT_FALSE(enabled(*self->claimBtn()));
    EXPECT_EQ(self->claimBtn()->lab()->text(), "领取奖励");
    // Tower 2 breaks ties the other way round from tower 1: the higher prestige comes first.
    EXPECT_EQ(self->tieLab()->text(), " 如层数相同，威望高的优先");
    // Tower 1 had filled all 20 rows, so an empty list must hide rows that were visible a moment
    // ago.
    for (const auto& row : panel->rows()) EXPECT_FALSE(row->content()->visible());

    tap(*panel->indexBtns()[2]);
    EXPECT_TRUE(settle());
    EXPECT_EQ(self->claim(), Self::Claim::Open);
    EXPECT_EQ(self->claimBtn()->lab()->text(), "领取奖励");
    EXPECT_EQ(self->rewardRow()->items().size(), 2U) << "rank 12: the group of ranks 11 to 20";
    // Row 11 is rank 12, the last entry of this reply.
    EXPECT_EQ(panel->rows()[11]->rewardLab()->text(), EndlessDailyRankListItemView::dropGroupText(60311));
    EXPECT_EQ(towersAsked(), (std::vector<std::string>{"1", "2", "3"}));

    // The claim of tower 3.
    answer("/Tower/rcvRankReward", R"([{"type":7,"id":0,"sid":0,"num":300}])");
    // Taken just before the claim, so the check below does not depend on the player's starting
    // gold.
    const double coins = GameUtils::myInfo().towerGameGold();
    tap(*self->claimBtn());
    EXPECT_TRUE(settle());
    // The claim must name the tower of the tab now shown, although the screen opened on tower 1.
    EXPECT_EQ(lastRequest("/Tower/rcvRankReward").field("towerId"), "3");
    EXPECT_EQ(self->claim(), Self::Claim::Claimed);
    EXPECT_DOUBLE_EQ(GameUtils::myInfo().towerGameGold(), coins + 300);
}

TEST_F(TowerRanking, OfflineTheListStaysEmptyAndNothingIsSent) {
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), 0);
    EXPECT_TRUE(server.requests().empty());
    // Offline the claim button is hidden, whereas an unranked player online sees it disabled.
    EXPECT_FALSE(panel->selfView()->claimBtn()->visible());
    for (const auto& row : panel->rows()) EXPECT_FALSE(row->content()->visible());
}

}  // namespace
