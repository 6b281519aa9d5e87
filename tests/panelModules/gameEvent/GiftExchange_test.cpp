// The gift exchange against the loopback server: the offers in id order, an
// exchange taking its counts and turning the row, inert rows, the tutorial's
// silent rewards, a count the player lacks, the dates line, and offline.
#include <gtest/gtest.h>

#include "data/info/ShopItemInfo.h"
#include "panelModules/gameEvent/detail/ClaimBoard.h"
#include "panelModules/gameEvent/giftExchange/GiftExchangeItemView.h"
#include "panelModules/gameEvent/giftExchange/GiftExchangePanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/PanelShots.h"
#include "ui/bonus/BonusPopup.h"

using namespace varnholt;

namespace {

constexpr int kCard = 30002;

// Status 0 can be exchanged, 1 is already exchanged, and 2 stands for any other state. cards is
// how many of kCard the exchange takes away.
nlohmann::json offer(int id, int status, int cards = 2) {
    return {{"id", id},
            {"status", status},
            {"gifts", "g:1000$d:50"},
            {"items", nlohmann::json::array({{{"itemId", kCard}, {"num", cards}}})}};
}

// The derived destructor runs before those of the base classes, so the panel leaves the stage
// while the stage still exists.
class GiftExchange : public MenuFixture {
protected:
    ~GiftExchange() override { close(); }
    // Does nothing without a panel, and the reset lets it be called twice, once from place and
    // again from the destructor.
    void close() {
        if (!_panel) return;
        _panel->removeFromParent(false);
        _panel->dispose();
        _panel.reset();
    }
    // The replies are set before place, because the panel asks for its offers once it is on the
    // stage. The reward paid out is the one in the giftExchange reply, not the gifts text of the
    // offer.
    std::shared_ptr<GiftExchangePanel> open(const nlohmann::json& offers) {
        goOnline();
        answer("/Activity/getGiftExchangeInfo", offers.dump());
        answer("/Activity/giftExchange", R"([{"type":1,"num":1000}])");
        return place();
    }
    // Also used alone for the offline case. It closes the earlier panel first, so one test can
    // open several in turn.
    std::shared_ptr<GiftExchangePanel> place() {
        close();
        _panel = std::make_shared<GiftExchangePanel>(13);
        _panel->setPos(75, 140);
        hs.stage().addChild(_panel);
        settle();
        return _panel;
    }
    static void holdCards(int n) { GameUtils::myInfo().addShopItem(std::make_shared<ShopItemInfo>(kCard, n), true); }

private:
    std::shared_ptr<GiftExchangePanel> _panel;
};

TEST_F(GiftExchange, OffersInIdOrderAndAnExchangeTakesItsCards) {
    holdCards(5);
    // Sent as 3, 1, 2. After sorting, row 0 is the exchanged offer, row 1 the one in another state
    // and row 2 the only one that can be exchanged.
    auto panel = open(nlohmann::json::array({offer(3, 0), offer(1, 1), offer(2, 2)}));
    const auto& rows = panel->rows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0]->info().id, 1);
    EXPECT_EQ(rows[1]->info().id, 2);
    EXPECT_EQ(rows[2]->info().id, 3);
    EXPECT_EQ(rows[0]->stateLab()->text(), "已兑换");
    EXPECT_FALSE(rows[1]->stateLab()->visible()) << "any other state shows nothing";

    tap(*rows[1]->bgBtn());
    tap(*rows[0]->bgBtn());
    settle();
    EXPECT_EQ(sent("/Activity/giftExchange"), 0) << "neither reacts";

    const int gold = GameUtils::myInfo().gold();
    tap(*rows[2]->bgBtn());
    settle();
    EXPECT_EQ(server.requests().back().field("id"), "3");
    // 5 held minus the 2 that the offer takes.
    EXPECT_EQ(GameUtils::myInfo().getShopItemCount(kCard), 3);
    EXPECT_EQ(GameUtils::myInfo().gold(), gold + 1000);
    EXPECT_TRUE(shownPopup<BonusPopup>());
    EXPECT_EQ(rows[2]->stateLab()->text(), "已兑换");
    EXPECT_EQ(rows[2]->stateLab()->color(), GameLab::COLOR_WHITE);
    // The popup is cleared away first, so that the tap below is aimed at the row itself and its
    // silence says something about the row.
    PopupManager::removeAll();
    tap(*rows[2]->bgBtn());
    settle();
    // The count is still that of the first exchange, so the second tap sent nothing.
    EXPECT_EQ(sent("/Activity/giftExchange"), 1) << "an exchanged row no longer reacts";
    vtest::savePanelShot(hs, "gift-exchange");
}

TEST_F(GiftExchange, InTheTutorialSilentlyAndACountThePlayerLacksEndsAtNothing) {
    holdCards(1);
    auto panel = open(nlohmann::json::array({offer(1, 0, 2)}));
    TutorialLogic::curServerStep = 5;
    vtest::TraceCapture traces;
    // Calls the handler directly, so the test depends on neither a touch nor what the tutorial
    // lets through.
    panel->rows()[0]->onExchange();
    settle();
    // Set back only after settle, since the reply has to arrive while the tutorial step is in
    // force. The step is static and would otherwise carry over into later tests.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    EXPECT_FALSE(shownPopup<BonusPopup>());
    // 1 held minus 2 taken would be -1; the count stops at 0 and a trace line records the
    // difference.
    EXPECT_EQ(GameUtils::myInfo().getShopItemCount(kCard), 0);
    EXPECT_TRUE(traces.contains("[gift exchange] the player held 1 of 30002 where the exchange took 2"));
}

TEST_F(GiftExchange, TheDatesLineAndOffline) {
    // Dashes and slashes both split the date, and the T or space before the time is dropped.
    // Digits are kept as written, so 4 stays 4 and 04 stays 04. A text that is no date comes back
    // unchanged.
    EXPECT_EQ(detail::activityDateText("2015-4-24T0:00"), "2015年4月24日0:00");
    EXPECT_EQ(detail::activityDateText("2015/1/1 0:00"), "2015年1月1日0:00");
    EXPECT_EQ(detail::activityDateText("2015-04-24 00:00:00"), "2015年04月24日00:00:00");
    EXPECT_EQ(detail::activityDateText("soon"), "soon");
    auto panel = place();
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_EQ(panel->dateLab()->text(), "活动时间: 2026年1月1日00:00:00 - 2099年12月31日23:59:59");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(LoadingSpinner::isShown());
}

}  // namespace

namespace {

// More offers than an activity holds (a reply of 100,000): the lowest ids are
// shown, in order, with one line, wherever the reply lists them.
TEST_F(GiftExchange, AListLongerThanAnActivityShowsItsLowestIds) {
    // Both formulas give each id from 1 to 300 exactly once. The second does so because 113 and
    // 300 share no factor: i = 0, 1, 2, 3 gives 1, 114, 227, 40. Cutting the list before sorting
    // it would pass neither order.
    const std::vector<std::pair<const char*, int (*)(int)>> orders = {
        {"descending", [](int i) { return 300 - i; }},
        {"scattered", [](int i) { return i * 113 % 300 + 1; }},
    };
    for (const auto& [what, idAt] : orders) {
        SCOPED_TRACE(what);
        auto offers = nlohmann::json::array();
        for (int i = 0; i < 300; ++i) offers.push_back(offer(idAt(i), 0));
        // A new capture for each order, so the line found at the end was written by this round.
        vtest::TraceCapture traces;
        auto panel = open(offers);
        const auto& rows = panel->rows();
        ASSERT_EQ(rows.size(), GiftExchangePanel::MAX_OFFERS);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->info().id, static_cast<long long>(i) + 1);
        EXPECT_TRUE(traces.contains("[gift exchange] the offers by id: 300 entries; the first 100 are shown"));
    }
}

}  // namespace
