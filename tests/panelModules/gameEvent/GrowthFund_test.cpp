// The growth fund against the loopback server: the payouts by level and
// purchase, the purchase's checks in order and its jade, claims, the offer's
// total from the tables, and offline.
#include <gtest/gtest.h>

#include "panelModules/gameEvent/growthFund/GrowthFundItemView.h"
#include "panelModules/gameEvent/growthFund/GrowthFundPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "engine/display/Image.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/PanelShots.h"
#include "ui/TextAlert.h"

using namespace varnholt;

namespace {

// Eight payouts with ids 1 to 8; those named in taken are marked as already received. The reply
// carries no amounts or levels.
nlohmann::json state(int isBuy, const std::vector<int>& taken = {}) {
    auto info = nlohmann::json::array();
    for (int id = 1; id <= 8; ++id)
        info.push_back({{"id", id}, {"isGet", std::find(taken.begin(), taken.end(), id) != taken.end() ? 1 : 0}});
    return {{"isBuy", isBuy}, {"costJade", 1000}, {"fundInfo", info}};
}

// Alert and ConfirmPanel are static, so one left open by a test would still be there for the next.
class GrowthFund : public MenuFixture {
protected:
    ~GrowthFund() override {
        if (_panel) {
            _panel->removeFromParent(false);
            _panel->dispose();
        }
        Alert::clear();
        ConfirmPanel::hide();
    }
    // The level is set through its total experience before the panel is built, so the rows see it
    // from the start. The claim reply pays 300 jade, which is the amount the diamond count rises
    // by.
    std::shared_ptr<GrowthFundPanel> open(const nlohmann::json& reply, int level) {
        GameUtils::myInfo().setExp(StaticData::getWholeLvExp(level));
        goOnline();
        answer("/Activity/getGrowthFundInfo", reply.dump());
        answer("/Activity/buyGrowthFund", "{}");
        answer("/Activity/rcvGrowthFund", R"([{"type":2,"num":300}])");
        return place();
    }
    // Meant for one call in a test: the destructor removes only the panel placed last.
    std::shared_ptr<GrowthFundPanel> place() {
        _panel = std::make_shared<GrowthFundPanel>(10);
        _panel->setPos(75, 140);
        hs.stage().addChild(_panel);
        settle();
        return _panel;
    }
    // Sums up each row in one word. The order of the checks matters: a received payout is reported
    // as taken before claimable is asked, and only a row that is neither shows its label, 未购买
    // before the purchase or 未达成 below the level.
    static std::vector<std::string> looks(const GrowthFundPanel& panel) {
        std::vector<std::string> out;
        for (const auto& row : panel.rows())
            out.push_back(row->isGetted() && row->alreadyGetImage()->visible() ? "taken"
                          : row->claimable()                                   ? "claim"
                                                                               : row->unReachLab()->text());
        return out;
    }

private:
    std::shared_ptr<GrowthFundPanel> _panel;
};

// Level 39 is the last at which the fund can be bought. Before the purchase all eight rows are
// closed alike; after it the level decides, and 39 opens the first three.
TEST_F(GrowthFund, BoughtBelowFortyThePayoutsOpenByLevel) {
    auto panel = open(state(0), 39);
    EXPECT_EQ(looks(*panel), std::vector<std::string>(8, "未购买"));
    for (const auto& row : panel->rows()) EXPECT_NE(row->filter(), nullptr);
    // Comes to 11600 and cannot stem from the reply, which names ids only.
    EXPECT_EQ(GrowthFundPanel::totalJade(), 300 + 500 + 800 + 1000 + 1500 + 2000 + 2500 + 3000);
    EXPECT_EQ(panel->buyBtn()->lab()->text(), "购买");

    auto& my = GameUtils::myInfo();
    my.setDiamond(1500);
    tap(*panel->buyBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公您确定要花费1000勾玉购买成长计划吗？");
    ConfirmPanel::tapConfirm();
    settle();
    // 1500 minus the costJade of 1000. The claim further down then adds 300 and makes 800.
    EXPECT_EQ(my.diamond(), 500);
    EXPECT_EQ(panel->buyBtn()->lab()->text(), "已购买");
    EXPECT_FALSE(panel->buyBtn()->touchable());
    EXPECT_EQ(looks(*panel),
              (std::vector<std::string>{"claim", "claim", "claim", "未达成", "未达成", "未达成", "未达成", "未达成"}));

    tap(*panel->rows()[0]->bgBtn());
    settle();
    EXPECT_EQ(server.requests().back().field("id"), "1");
    EXPECT_EQ(looks(*panel).front(), "taken");
    EXPECT_EQ(my.diamond(), 800);
    PopupManager::removeAll();
    vtest::savePanelShot(hs, "growth-fund");
}

TEST_F(GrowthFund, TheChecksBeforeAPurchase) {
    // At level 40 the alert, with the activity's name, before any question.
    auto panel = open(state(0), 40);
    // The button stays active at level 40 although the purchase is refused, because the tap is
    // what brings up the reason.
    EXPECT_TRUE(panel->buyBtn()->touchable());
    tap(*panel->buyBtn());
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "主公您的等级超过40啦，无法购买成长计划");
    EXPECT_FALSE(ConfirmPanel::isShown());
    Alert::clear();

    // Too little jade after "确定": the jade offer, nothing sent.
    GameUtils::myInfo().setExp(StaticData::getWholeLvExp(20));
    // One less than the price. The level was lowered to 20 with the panel still open, so the check
    // has to read the level at the tap and not the one from when the panel was built.
    GameUtils::myInfo().setDiamond(999);
    tap(*panel->buyBtn());
    ConfirmPanel::tapConfirm();
    settle();
    EXPECT_EQ(sent("/Activity/buyGrowthFund"), 0);
    EXPECT_EQ(GameUtils::myInfo().diamond(), 999);
}

TEST_F(GrowthFund, BoughtAtFiftyWithTwoTaken) {
    auto panel = open(state(1, {1, 2}), 50);
    // Level 50 opens payouts 1 to 6. The first two are taken, which leaves four to claim, and 7
    // and 8 are still out of reach.
    EXPECT_EQ(looks(*panel),
              (std::vector<std::string>{"taken", "taken", "claim", "claim", "claim", "claim", "未达成", "未达成"}));
    EXPECT_EQ(panel->buyBtn()->lab()->text(), "已购买");
}

// Payouts the tables lack (ids 0, negative, past the table, no number) are
// left out with one line; the others stay as they are.
TEST_F(GrowthFund, PayoutsTheTablesLackAreLeftOut) {
    auto reply = state(1, {1});
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus applies. 1e300 is a valid JSON number that no integer type can hold, so it must
    // not be cast without a range check.
    for (const nlohmann::json& id : {nlohmann::json(0), nlohmann::json(-2147483647 - 1), nlohmann::json(99),
                                     nlohmann::json("x"), nlohmann::json(1e300)})
        reply["fundInfo"].push_back({{"id", id}, {"isGet", 0}});
    vtest::TraceCapture traces;
    auto panel = open(reply, 50);
    EXPECT_EQ(looks(*panel),
              (std::vector<std::string>{"taken", "claim", "claim", "claim", "claim", "claim", "未达成", "未达成"}));
    // One line with the total stands for all five, and the check after it makes sure that no
    // lookup wrote a line of its own for an id.
    EXPECT_TRUE(traces.contains("[growth fund] 5 payouts of the list name no growth-fund row; they are left out"));
    EXPECT_FALSE(traces.contains("not found"));
}

TEST_F(GrowthFund, OfflineTheFramesAndAnEnabledBuyButtonOnly) {
    // Level 10 and 5000 jade pass both checks of the purchase, so being offline is the only thing
    // left to stop it.
    GameUtils::myInfo().setExp(StaticData::getWholeLvExp(10));
    GameUtils::myInfo().setDiamond(5000);
    TextAlert::clear();
    auto panel = place();
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_EQ(panel->offer()->numChildren(), 0);
    ASSERT_TRUE(panel->buyBtn()->visible());
    tap(*panel->buyBtn());
    ConfirmPanel::tapConfirm();
    // The question still comes up offline; the message follows only after it is confirmed, and
    // neither a request nor any jade goes out.
    EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(GameUtils::myInfo().diamond(), 5000);
}

}  // namespace
