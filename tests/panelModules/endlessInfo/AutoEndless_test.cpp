// Automatic endless runs: the choices' targets and prices, the reward text,
// the begin (and a refused one, which takes nothing), the progress popup's
// steps 3 s after each applied one, the status line and its summary, a step
// answered after the popup was closed, and the offline local steps.
#include <gtest/gtest.h>

#include <thread>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "panelModules/endlessInfo/AutoEndlessBuyPanel.h"
#include "panelModules/endlessInfo/AutoEndlessConst.h"
#include "panelModules/endlessInfo/AutoEndlessProcessItemView.h"
#include "panelModules/endlessInfo/AutoEndlessProcessPanel.h"
#include "panelModules/endlessInfo/EndlessFixture.h"
#include "support/PlainText.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using Row = AutoEndlessProcessItemView;
using C = AutoEndlessConst;

class AutoEndless : public EndlessFixture {
protected:
    AutoEndless() {
        auto& my = GameUtils::myInfo();
        my.setLastEndlessLevel(10);
        my.setCurEndlessLevel(1);
        my.setEndLessLeftCount(2);
        my.setEndlessMode(MyLevelInfo::ENDLESS_MODE_NONE);
    }
    std::shared_ptr<AutoEndlessProcessPanel> progress() { return shownPopup<AutoEndlessProcessPanel>(); }
    static std::string step(int next, const std::string& extra = "[]", const std::string& support = "[]") {
        return R"({"nextLevel":)" + std::to_string(next) + R"(,"extraItem":)" + extra + R"(,"supportItem":)" +
               support + R"(,"currMaxLevel":1,"currMaxRank":1})";
    }
    std::string supportName() const { return *StaticData::getSupportItem(supportId)->name(); }
    int supportId = StaticData::getAllSupportItemIDs().front();
};

TEST_F(AutoEndless, TargetsAndPricesFollowTheLastRunsFloor) {
    auto& my = GameUtils::myInfo();
    const struct {
        int last, left, right, leftCost, rightCost;
    } cases[] = {{10, 5, 8, 10, 40}, {2, 1, 1, 2, 5}, {0, 0, 0, 0, 0}, {99, 49, 79, 98, 395}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        my.setLastEndlessLevel(c.last);
        EXPECT_EQ(C::targetLevel(C::LEFT), c.left);
        EXPECT_EQ(C::targetLevel(C::RIGHT), c.right);
        EXPECT_EQ(C::cost(C::LEFT), c.leftCost);
        EXPECT_EQ(C::cost(C::RIGHT), c.rightCost);
    }
    EXPECT_EQ(C::mode(C::LEFT), MyLevelInfo::ENDLESS_MODE_AUTO_LEFT);
    EXPECT_EQ(C::mode(C::RIGHT), MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT);
}

TEST_F(AutoEndless, TheRewardTextListsRewardsThenSupportItems) {
    const auto name = *StaticData::getShopItem(30002)->name();
    const struct {
        const char* what;
        nlohmann::json step;
        std::string expect;
    } cases[] = {
        {"nothing", nlohmann::json::object(), "无"},
        {"rewards only",
         {{"extraItem", {{{"type", 1}, {"num", 100}}, {{"type", 2}, {"num", 5}}, {{"type", 6}, {"id", 30002}, {"num", 2}},
                         {{"type", 4}, {"id", 41001}, {"num", 1}}}}},
         "铜钱+100，勾玉+5，" + name + "+2，未知数据，"},
        {"support items",
         {{"extraItem", {{{"type", 1}, {"num", 7}}}}, {"supportItem", {{{"id", supportId}, {"num", 1}}, {{"id", supportId}, {"num", 2}}}}},
         "铜钱+7，" + supportName() + "+1，" + supportName() + "+2。"},
        // A count the server sends negative reads with its own sign, never
        // "+-5"; one beyond the int range reads as the largest int. A support
        // item that counts none is left out, as the player state leaves it.
        {"counts at the edges",
         nlohmann::json::parse(R"({"extraItem":[{"type":1,"num":-5},{"type":2,"num":3e9},
             {"type":6,"id":30002,"num":-2147483648},{"type":1,"num":"99999999999"}],
             "supportItem":[{"id":)" + std::to_string(supportId) + R"(,"num":-5},{"id":)" + std::to_string(supportId) +
                               R"(,"num":1e308}]})"),
         "铜钱-5，勾玉+2147483647，" + name + "-2147483648，铜钱+2147483647，" + supportName() + "+2147483647。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vtest::plainText(Row::getHtmlTxt(c.step)), c.expect);
    }
    EXPECT_NE(Row::getHtmlTxt(cases[2].step).find(GameLab::red(supportName() + "+1")), std::string::npos);
}

// The summary of steps whose rewards sit at the edge of the int range: sums
// stop at its top, consumables of the largest ids stay apart, and a reward of
// a type the summary leaves out stays out whatever its id.
TEST_F(AutoEndless, TheSummaryOfStepsAtTheEdgesOfTheIntRange) {
    const auto step = nlohmann::json::parse(R"({"extraItem":[
        {"type":6,"id":2147483647,"num":2147483647},{"type":6,"id":2147483646,"num":1},
        {"type":1,"id":2147483647,"num":2147483647},{"type":2,"id":-2147483648,"num":-2147483648},
        {"type":5,"id":2147483647,"num":1}],
        "supportItem":[{"id":1001,"num":2147483647},{"id":2147483647,"num":1},7]})");
    // The support entries that name no support item are left out, as the
    // player state leaves them.
    vtest::TraceCapture traces;
    const auto merged = AutoEndlessProcessPanel::mergeSteps({step, step});
    const auto expected = nlohmann::json::parse(R"({"extraItem":[
        {"type":6,"id":2147483647,"num":2147483647},{"type":6,"id":2147483646,"num":2},
        {"type":1,"id":0,"num":2147483647},{"type":2,"id":0,"num":-2147483648}],
        "supportItem":[{"id":1001,"num":2147483647}]})");
    EXPECT_EQ(merged, expected);
    EXPECT_TRUE(traces.contains("endless win: support item 2147483647 is not in the table, skipped"));
}

TEST_F(AutoEndless, ARefusedBeginTakesNoTryNoModeAndNoJade) {
    online();
    server.on("/game/Endless/beginAutoFight", vtest::LoopbackServer::reply(R"({"status":23,"info":"no"})"));
    auto buy = std::make_shared<AutoEndlessBuyPanel>();
    buy->show();
    EXPECT_EQ(buy->targetLabs()[0]->text(), "自动挑战到5层");
    EXPECT_EQ(buy->costLabs()[1]->text(), "40");
    tap(*buy->choiceBtns()[1]);
    EXPECT_TRUE(settle());
    EXPECT_EQ(lastRequest("/Endless/beginAutoFight").field("type"), "2");
    auto& my = GameUtils::myInfo();
    EXPECT_EQ(my.endLessLeftCount(), 2);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NONE);
    EXPECT_DOUBLE_EQ(my.diamond(), 10000);
    EXPECT_TRUE(shownPopup<AutoEndlessBuyPanel>()) << "the choice stays open";
    EXPECT_FALSE(progress());
}

TEST_F(AutoEndless, TooLittleJadeOffersTheCashShop) {
    GameUtils::myInfo().setDiamond(39);
    auto buy = std::make_shared<AutoEndlessBuyPanel>();
    buy->show();
    buy->choose(C::RIGHT);
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    EXPECT_EQ(GameUtils::myInfo().endlessMode(), MyLevelInfo::ENDLESS_MODE_NONE);
}

TEST_F(AutoEndless, StepsComeThreeSecondsAfterEachAppliedOneUntilTheTargetIsPassed) {
    online();
    answer("/Endless/beginAutoFight", "[]");
    auto buy = std::make_shared<AutoEndlessBuyPanel>();
    buy->show();
    vtest::savePanelShot(hs, "auto-endless-buy");
    GameUtils::myInfo().setLastEndlessLevel(6);  // the lower target: floor 3
    // No game time passes while the begin travels: the run starts at the tap's
    // instant however long the reply takes, and the game's clock counts from there.
    const auto [x, y] = vtest::centreOf(*buy->choiceBtns()[0]);
    touch.tap(x, y);
    EXPECT_TRUE(settle());
    auto& my = GameUtils::myInfo();
    EXPECT_EQ(my.endLessLeftCount(), 1) << "a try from a player with no run";
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_AUTO_LEFT);
    EXPECT_DOUBLE_EQ(my.diamond(), 10000 - 6);
    EXPECT_FALSE(shownPopup<AutoEndlessBuyPanel>());
    auto panel = progress();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->rows().size(), 1U);
    EXPECT_EQ(panel->rows()[0]->lab()->text(), "挑战中.");
    EXPECT_EQ(vtest::plainText(panel->statusLab()->htmlText()), "挑战中，已自动挑战:0/3层");
    EXPECT_TRUE(panel->pauseBtn()->visible());
    EXPECT_FALSE(panel->manualBtn()->visible());

    answer("/Endless/autoFight", step(2, R"([{"type":1,"id":0,"sid":0,"num":100}])"));
    // A dot every half second, each looked at in the middle of its half (at
    // 0.75, 1.25 and 1.75 s).
    const struct {
        double wait;
        const char* text;
    } dots[] = {{0.75, "挑战中.."}, {0.5, "挑战中..."}, {0.5, "挑战中."}};
    for (const auto& d : dots) {
        seconds(d.wait);
        EXPECT_EQ(panel->rows()[0]->lab()->text(), d.text);
    }
    seconds(1);
    EXPECT_EQ(sent("/Endless/autoFight"), 0) << "not before 3 s";
    const double gold = my.gold();
    seconds(0.35);
    EXPECT_TRUE(settle());
    EXPECT_EQ(sent("/Endless/autoFight"), 1);
    EXPECT_EQ(vtest::plainText(panel->rows()[0]->lab()->htmlText()), "通过第1层。获得奖励:铜钱+100，");
    EXPECT_EQ(my.curEndlessLevel(), 2);
    EXPECT_DOUBLE_EQ(my.gold(), gold + 100) << "added without a popup";
    EXPECT_EQ(PopupManager::getInstance().popups().size(), 1U) << "no reward popup";
    EXPECT_EQ(vtest::plainText(panel->statusLab()->htmlText()), "挑战中，已自动挑战:1/3层");
    ASSERT_EQ(panel->rows().size(), 2U);

    // The next step 3 s after the last was applied.
    answer("/Endless/autoFight",
           step(3, R"([{"type":1,"id":0,"sid":0,"num":50},{"type":6,"id":30002,"sid":0,"num":1}])",
                R"([{"id":)" + std::to_string(supportId) + R"(,"num":2}])"));
    // The reply may come a frame or two after the request's instant.
    seconds(2.7);
    EXPECT_EQ(sent("/Endless/autoFight"), 1);
    seconds(0.4);
    EXPECT_TRUE(settle());
    EXPECT_EQ(sent("/Endless/autoFight"), 2);
    EXPECT_EQ(my.getSupportFreeUseCount(supportId), 2);
    answer("/Endless/autoFight", step(4, R"([{"type":1,"id":0,"sid":0,"num":5}])"));
    seconds(3.1);
    EXPECT_TRUE(settle());
    EXPECT_EQ(my.curEndlessLevel(), 4);
    // Past the target: a finished row, the summary, "手动挑战".
    ASSERT_EQ(panel->rows().size(), 4U);
    EXPECT_TRUE(panel->rows().back()->finished());
    EXPECT_EQ(panel->rows().back()->lab()->text(), "自动挑战已完成。");
    EXPECT_EQ(vtest::plainText(panel->statusLab()->htmlText()), "当前奖励汇总：铜钱+155，" +
                                                        *StaticData::getShopItem(30002)->name() + "+1，" +
                                                        supportName() + "+2。");
    EXPECT_FALSE(panel->pauseBtn()->visible());
    EXPECT_TRUE(panel->manualBtn()->visible());
    seconds(5);
    EXPECT_EQ(sent("/Endless/autoFight"), 3) << "no step past the target";
    vtest::savePanelShot(hs, "auto-endless-progress");

    // By hand from here: mode 1 and the battle of the current floor.
    battleAhead();
    tap(*panel->manualBtn());
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NORMAL);
    EXPECT_EQ(Q::curState(), Q::STATE_ENDLESS_GAME);
}

TEST_F(AutoEndless, PastTheTargetAtOpeningTheRunIsFinishedAtOnce) {
    GameUtils::myInfo().setCurEndlessLevel(9);
    auto panel = std::make_shared<AutoEndlessProcessPanel>(C::LEFT);
    panel->show();
    ASSERT_EQ(panel->rows().size(), 1U);
    EXPECT_TRUE(panel->rows()[0]->finished());
    EXPECT_EQ(vtest::plainText(panel->statusLab()->htmlText()), "当前奖励汇总：无");
    EXPECT_TRUE(panel->manualBtn()->visible());
    EXPECT_FALSE(panel->stepPending());
}

TEST_F(AutoEndless, AStepAnsweredAfterClosingMovesTheFloorAndStartsNoOther) {
    online();
    auto& my = GameUtils::myInfo();
    my.setEndlessMode(MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT);
    server.on("/game/Endless/autoFight", [this](const vtest::LoopbackServer::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content(R"({"status":200,"data":)" + step(2, R"([{"type":2,"id":0,"sid":0,"num":3}])") + "}",
                        "application/json");
    });
    auto panel = std::make_shared<AutoEndlessProcessPanel>(C::RIGHT);
    panel->show();
    seconds(3.05);
    EXPECT_EQ(panel->rows()[0]->lab()->text().rfind("挑战中", 0), 0U);
    tap(*panel->pauseBtn());
    EXPECT_TRUE(panel->closed());
    const double jade = my.diamond();
    EXPECT_TRUE(settle());
    EXPECT_EQ(my.curEndlessLevel(), 2);
    EXPECT_DOUBLE_EQ(my.diamond(), jade + 3);
    seconds(6);
    EXPECT_EQ(sent("/Endless/autoFight"), 1);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT) << "the run stays automatic";

    // Reopened: empty, the first step 3 s later.
    answer("/Endless/autoFight", step(3));
    auto again = std::make_shared<AutoEndlessProcessPanel>(C::RIGHT);
    again->show();
    ASSERT_EQ(again->rows().size(), 1U);
    EXPECT_TRUE(again->steps().empty());
    // The reply may come a frame or two after the request's instant.
    seconds(2.7);
    EXPECT_EQ(sent("/Endless/autoFight"), 1);
    seconds(0.4);
    EXPECT_TRUE(settle());
    EXPECT_EQ(sent("/Endless/autoFight"), 2);
    EXPECT_EQ(my.curEndlessLevel(), 3);
}

TEST_F(AutoEndless, OfflineTheBeginIsAtOnceAndEachLocalStepIsOneFloor) {
    auto& my = GameUtils::myInfo();
    auto buy = std::make_shared<AutoEndlessBuyPanel>();
    buy->show();
    buy->choose(C::RIGHT);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT);
    EXPECT_DOUBLE_EQ(my.diamond(), 10000 - 40);
    auto panel = progress();
    ASSERT_TRUE(panel);
    for (int floor = 2; floor <= 4; ++floor) {
        seconds(3.05);
        EXPECT_EQ(my.curEndlessLevel(), floor);
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(vtest::plainText(panel->statusLab()->htmlText()), "挑战中，已自动挑战:3/8层");
}

}  // namespace
