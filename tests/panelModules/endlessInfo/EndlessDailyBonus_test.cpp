// Yesterday's endless ranking and its rows: the reward of a rank and its text
// form, the rows a reply fills, the player's own figures and claim, and the
// offline screen that asks nothing.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/display/Quad.h"
#include "panelModules/endlessInfo/EndlessDailyBonusPanel.h"
#include "panelModules/endlessInfo/EndlessDailyRankListItemView.h"
#include "panelModules/endlessInfo/EndlessFixture.h"
#include "panelModules/endlessInfo/detail/YesterdayRankParts.h"
#include "panelModules/rankList/RankImage.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using Row = EndlessDailyRankListItemView;
using Self = detail::YesterdayRankSelfView;

// Checks how yesterday's ranking turns a reply into rows, the player's own figures and a claim
// button, and how a rank becomes a drop group and then a reward text. A reply must be registered
// before the panel is entered, since entering online sends the request; until it arrives the
// spinner shows and the claim button is hidden. Whether the button can be pressed then depends on
// the player's rank and on the flag in the player's info that the reward was taken, which a
// successful claim sets.
class EndlessDaily : public EndlessFixture {
protected:
    // The reply is given as the data part of the answer. The spinner and the hidden button are
    // checked between entering and settle(), the only stretch in which the waiting state can be
    // seen. The panel may come back null, so callers assert it.
    std::shared_ptr<EndlessDailyBonusPanel> open(const nlohmann::json& reply) {
        online();
        answer("/Rank/getEndlessList", reply.dump());
        auto panel = enter<EndlessDailyBonusPanel>(Q::STATE_ENDLESS_DAILY_BONUS, Q::PANEL_ENDLESS_DAILY_BONUS);
        EXPECT_TRUE(LoadingSpinner::isShown());
        if (panel) {
            EXPECT_FALSE(panel->selfView()->claimBtn()->visible()) << "hidden until the reply";
        }
        EXPECT_TRUE(settle());
        return panel;
    }
};

// In tower 0, ranks 2, 3 and 5 share group 40002 and rank 6 starts the next band. Its last band
// ends at 10000, so rank 10001 gets group 0, which stands for no reward and gives an empty text. A
// tower's list has a default instead, so rank 25 in tower 2 still gets 60299.
TEST_F(EndlessDaily, ARankTakesTheRewardOfTheFirstBandThatHoldsIt) {
    const struct {
        int tower, rank, group;
    } cases[] = {{0, 1, 40001}, {0, 2, 40002}, {0, 3, 40002}, {0, 5, 40002}, {0, 6, 40003}, {0, 21, 40005},
                 {0, 10000, 40005}, {0, 10001, 0},
                 // The towers' lists: ranks 1 to 5 each their own, 6 to 10 one, 11 to 20 one, the default after.
                 {2, 1, 60201}, {2, 5, 60205}, {2, 7, 60206}, {2, 12, 60211}, {2, 20, 60211}, {2, 25, 60299}};
    for (const auto& c : cases) {
        SCOPED_TRACE("tower " + std::to_string(c.tower) + " rank " + std::to_string(c.rank));
        EXPECT_EQ(Row::dropGroupOf(c.tower, c.rank), c.group);
    }
    EXPECT_EQ(Row::dropGroupText(0), "");
    EXPECT_EQ(Row::dropGroupText(40001), "勾玉x500 金币x50000 进化丹x10 ");
    EXPECT_EQ(Row::dropGroupText(60206), "战功x3000 勾玉x300 ");
}

// The second g and the second i are dropped, so gold stays at 100 and 30002 at 2. A count of 1 is
// not written, which is why 41001 and 10002 show as bare names. The code x is unknown and leaves
// no trace in the text. Each part ends with a space, the last one too.
TEST_F(EndlessDaily, TheTextFormNamesEachCodeOnceWithItsFirstCount) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<root><row><id>7</id><items>g:100$d:5$g:7$a:30$e#41001:1$s#10001:3$i#30002:2$"
                                "h#10002:1$x:9$i#30002:8</items></row></root>"));
    StaticData::initMap(doc, "dropGroup");
    EXPECT_EQ(Row::dropGroupText(7), "金币x100 勾玉x5 战功x30 倚天剑 刘备武魂x3 经验丹x2 曹操 ");
}

TEST_F(EndlessDaily, ARowDrawsAnEntryOnceHighlightsThePlayerAndTagsTheServer) {
    auto row = std::make_shared<Row>(3);
    EXPECT_TRUE(row->separator());
    EXPECT_FALSE(std::make_shared<Row>(Row::LAST_INDEX_WITHOUT_LINE)->separator()) << "the twentieth row has no line";
    EXPECT_FALSE(row->content()->visible());

    // The pointer is kept because a row recognises an entry by the object itself: handing over the
    // same one again is what the repeated update below relies on.
    auto mine = std::make_shared<const nlohmann::json>(rankEntry(3, ME, 40, 12));
    row->updateData(0, mine);
    EXPECT_EQ(row->drawCount(), 1);
    EXPECT_TRUE(row->content()->visible());
    EXPECT_TRUE(row->highlight()->visible());
    ASSERT_EQ(row->rankImage()->pictures().size(), 1U);
    EXPECT_TRUE(row->serverTag()->visible());
    EXPECT_EQ(row->serverLab()->text(), "12区");
    // The name moves right to make room for the server tag and returns to 70 when an entry has
    // none.
    EXPECT_DOUBLE_EQ(row->nameLab()->x(), 70 + Row::SERVER_NAME_SHIFT);
    EXPECT_EQ(row->levelLab()->text(), "40");
    // Rank 3 in tower 0 falls in the band of ranks 2 to 5, hence group 40002.
    EXPECT_EQ(row->rewardLab()->text(), Row::dropGroupText(40002));

    row->updateData(0, mine);
    EXPECT_EQ(row->drawCount(), 1) << "the same entry object draws nothing";

    // Another player of no server tag, in tower 2's ranking.
    row->updateData(2, std::make_shared<const nlohmann::json>(rankEntry(7, "他", 18)));
    EXPECT_EQ(row->drawCount(), 2);
    EXPECT_FALSE(row->highlight()->visible());
    EXPECT_FALSE(row->serverTag()->visible());
    EXPECT_DOUBLE_EQ(row->nameLab()->x(), 70);
    // The tower given with the update picks the reward list: rank 7 in tower 2 is group 60206,
    // where tower 0 would have given 40003 or a later one.
    EXPECT_EQ(row->rewardLab()->text(), "战功x3000 勾玉x300 ");

    // A null entry empties the row, so a row filled earlier does not keep showing its old player.
    row->updateData(2, nullptr);
    EXPECT_FALSE(row->content()->visible());
}

TEST_F(EndlessDaily, AReplyFillsItsRowsTheOwnFiguresAndTheClaim) {
    auto list = nlohmann::json::array({rankEntry(1, "甲", 60, 3), rankEntry(2, "乙", 51), rankEntry(3, ME, 40)});
    auto panel = open({{"self", {{"maxEndlessLevel", 40}, {"rank", 3}}}, {"list", list}});
    ASSERT_TRUE(panel);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(sent("/Rank/getEndlessList"), 1);
    EXPECT_EQ(lastRequest("/Rank/getEndlessList").field("type"), "2");
    const auto& rows = panel->rows();
    // The ten rows exist whatever the reply holds; a list of three fills the first three and
    // leaves the others hidden.
    ASSERT_EQ(rows.size(), 10U);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->content()->visible(), i < 3) << "row " << i;
    EXPECT_TRUE(rows[2]->highlight()->visible());
    EXPECT_FALSE(rows[0]->highlight()->visible());

    const auto& self = panel->selfView();
    EXPECT_EQ(self->levelLab()->text(), "40");
    EXPECT_EQ(self->rankLab()->text(), "3");
    // A reward is shown as cells, so the text label stays empty; it is used for the words that say
    // there is none.
    EXPECT_EQ(self->rewardLab()->text(), "");
    ASSERT_TRUE(self->rewardRow());
    EXPECT_EQ(self->rewardRow()->items().size(), 3U) << "the cells of group 40002";
    EXPECT_TRUE(self->claimBtn()->visible());
    EXPECT_TRUE(enabled(*self->claimBtn()));
    EXPECT_EQ(self->claimBtn()->lab()->text(), "领取奖励");
    vtest::savePanelShot(hs, "endless-daily");

    // The claim: the flag, the button, the reward in the player state.
    answer("/Endless/rcvReward", R"([{"type":1,"id":0,"sid":0,"num":500}])");
    // Taken before the tap, so that the check measures the 500 gold of the claim and not a fixed
    // balance.
    const double gold = GameUtils::myInfo().gold();
    tap(*self->claimBtn());
    EXPECT_TRUE(settle());
    EXPECT_EQ(sent("/Endless/rcvReward"), 1);
    EXPECT_TRUE(GameUtils::myInfo().endlessDailyRankRewardGetted);
    EXPECT_EQ(self->claimBtn()->lab()->text(), "已领取");
    EXPECT_FALSE(enabled(*self->claimBtn()));
    EXPECT_DOUBLE_EQ(GameUtils::myInfo().gold(), gold + 500);
}

TEST_F(EndlessDaily, UnrankedWithoutAListShowsTheEmptyFiguresAndNoClaim) {
    GameUtils::myInfo().endlessDailyRankRewardGetted = false;
    // A maximum level and a rank of -1 stand for a player who has not taken part. The reply also
    // has no list at all, which must leave the rows hidden rather than fail.
    auto panel = open({{"self", {{"maxEndlessLevel", -1}, {"rank", -1}}}});
    ASSERT_TRUE(panel);
    for (const auto& row : panel->rows()) EXPECT_FALSE(row->content()->visible());
    const auto& self = panel->selfView();
    EXPECT_EQ(self->levelLab()->text(), "未挑战");
    EXPECT_EQ(self->rankLab()->text(), "无排名");
    EXPECT_EQ(self->rewardLab()->text(), "无奖励");
    EXPECT_FALSE(self->rewardRow());
    EXPECT_TRUE(self->claimBtn()->visible());
    EXPECT_FALSE(enabled(*self->claimBtn())) << "nothing to claim whatever the flag";
    EXPECT_EQ(self->claimBtn()->lab()->text(), "领取奖励");
}

TEST_F(EndlessDaily, UnrankedWithTheTakenFlagSetStillOffersNoClaim) {
    // The rank is looked at before the flag: without a rank the button keeps its ordinary label
    // and stays disabled, and does not read as claimed.
    GameUtils::myInfo().endlessDailyRankRewardGetted = true;
    auto panel = open({{"self", {{"maxEndlessLevel", -1}, {"rank", -1}}}});
    ASSERT_TRUE(panel);
    EXPECT_FALSE(enabled(*panel->selfView()->claimBtn()));
    EXPECT_EQ(panel->selfView()->claimBtn()->lab()->text(), "领取奖励");
}

TEST_F(EndlessDaily, ARewardTakenTodayReadsClaimed) {
    GameUtils::myInfo().endlessDailyRankRewardGetted = true;
    // Rank 21 earns a reward, group 40005, so here it is the flag alone that closes the claim. The
    // empty list does not matter to the player's own figures.
    auto panel = open({{"self", {{"maxEndlessLevel", 9}, {"rank", 21}}}, {"list", nlohmann::json::array()}});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->selfView()->claim(), Self::Claim::Claimed);
    EXPECT_EQ(panel->selfView()->claimBtn()->lab()->text(), "已领取");
    EXPECT_FALSE(enabled(*panel->selfView()->claimBtn()));
}

TEST_F(EndlessDaily, ARefusedClaimLeavesTheButtonToTryAgain) {
    auto panel = open({{"self", {{"maxEndlessLevel", 9}, {"rank", 4}}}});
    ASSERT_TRUE(panel);
    // Registered after the panel has loaded, since only the claim is to be refused. The flag is
    // set by a successful claim alone, so after a refusal the button works again.
    server.on("/game/Endless/rcvReward", vtest::LoopbackServer::reply(R"({"status":23,"info":"no"})"));
    tap(*panel->selfView()->claimBtn());
    EXPECT_TRUE(settle());
    EXPECT_FALSE(GameUtils::myInfo().endlessDailyRankRewardGetted);
    EXPECT_TRUE(enabled(*panel->selfView()->claimBtn()));
}

// The replies go straight into loadRankList, with no server between. In the last case the number 1
// at place 0 is skipped with a trace line and the valid entry after it is still drawn, so one row
// shows.
TEST_F(EndlessDaily, ARankingReplyOfAnotherShapeReadsAsUnrankedWithATraceLine) {
    const struct {
        const char* what;
        nlohmann::json reply;
        const char* trace;
        int rowsShown;
    } cases[] = {
        {"not a record", "oops", "the ranking reply is not a record", 0},
        {"no own figures, a list that is no list", {{"self", 3}, {"list", {{"a", 1}}}}, "has no own figures", 0},
        {"an entry that is no record", {{"self", {{"rank", 2}, {"maxEndlessLevel", 5}}}, {"list", {1, rankEntry(2, "乙", 5)}}},
         "ranking entry 0 is not a record", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that a line traced by an earlier one cannot satisfy the
        // check.
        vtest::TraceCapture trace;
        auto panel = std::make_shared<EndlessDailyBonusPanel>(Q::PANEL_ENDLESS_DAILY_BONUS);
        panel->loadRankList(c.reply);
        EXPECT_TRUE(trace.contains(c.trace));
        int shown = 0;
        for (const auto& row : panel->rows()) shown += row->content()->visible() ? 1 : 0;
        EXPECT_EQ(shown, c.rowsShown);
        // Even a malformed reply ends the waiting state and brings the button up, as for an
        // unranked player.
        EXPECT_TRUE(panel->selfView()->claimBtn()->visible());
        // The panel was made by hand and not entered through the manager, so the test disposes of
        // it before the next case builds its own.
        panel->dispose();
    }
}

TEST_F(EndlessDaily, OfflineNothingIsAskedAndTheClaimStaysHidden) {
    auto panel = enter<EndlessDailyBonusPanel>(Q::STATE_ENDLESS_DAILY_BONUS, Q::PANEL_ENDLESS_DAILY_BONUS);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(server.requests().empty());
    for (const auto& row : panel->rows()) EXPECT_FALSE(row->content()->visible());
    // It is the reply that reveals the button, and offline none comes, so it keeps its hidden
    // starting state.
    EXPECT_FALSE(panel->selfView()->claimBtn()->visible());
}

}  // namespace
