// Sweeping a three-star level from the level detail: the button's texts by
// cool-down, the price, the ticket or the jade question, the checks before,
// the request and its show (QuickBattleAnima), the completion once both the
// reply and the show are done, a refusal that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/info/event/MyEvent.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "inGame/ui/GameResultPanel.h"
#include "panelModules/levelSelect/LevelDetailContainer.h"
#include "panelModules/levelSelect/QuickBattleAnima.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/Toasts.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using Detail = LevelDetailContainer;
using vtest::LoopbackServer;

namespace {

// The whole show in milliseconds, the title and then the march. Tests move the clock by this sum,
// so a changed duration in QuickBattleAnima needs no edit here.
constexpr double kShowMs = QuickBattleAnima::TITLE_SECONDS * 1000 + QuickBattleAnima::MARCH_SECONDS * 1000;

// Puts a level detail on the base container and drives it through onSweep(). Player data, popups
// and toasts are reached through statics, so the constructor resets what a test relies on and the
// destructor closes what it left open.
class Sweep : public MenuFixture {
protected:
    Sweep() {
        auto& my = GameUtils::myInfo();
        my.init();
        // Enough stamina and jade for the checks to pass; a test about a shortage lowers the value
        // itself.
        my.setCurAP(100);
        my.setDiamond(500);
        TextAlert::clear();
        detail = std::make_shared<Detail>();
        UIMananger::getBaseContainer()->addChild(detail);
    }
    ~Sweep() override {
        ConfirmPanel::hide();
        PopupManager::removeAll();
    }
    void online() {
        goOnline();
        answerMenu();
        // The default reply is a free success that starts a 1800 second cool-down. A test wanting
        // another outcome registers its own reply for the same path after online().
        answer("/Mission/quickBattle",
               R"({"prize":{"money":120,"jade":0,"exp":30,"heroExp":40},"qbLeftTime":1800,"costJade":0})");
    }
    // Records the grade first, then shows the level, since update() draws the button from it. The
    // scene number comes out of the id: 1001 / 1000 % 1000 = 1, and the hard 1001001 / 1000 =
    // 1001, % 1000 = 1. Ids above 1000000 count as hard.
    void at(int levelId, int grade) {
        GameUtils::myInfo().addLevelInfo(levelId, grade);
        detail->update(levelId / 1000 % 1000, levelId, levelId > 1000000);
    }
    int toasts(const std::string& text) const { return toastMark.times(text); }
    vtest::ToastMark toastMark;
    // The sweep requests that really reached the server, in order. The recorded path carries the
    // "/game" prefix that answer() is not given.
    std::vector<LoopbackServer::Request> sweeps() const {
        std::vector<LoopbackServer::Request> out;
        for (const auto& r : server.requests())
            if (r.path == "/game/Mission/quickBattle") out.push_back(r);
        return out;
    }
    // The running show, looked up among the base container's children. Null means that none was
    // started or that it has already been taken off.
    static std::shared_ptr<QuickBattleAnima> anima() {
        for (const auto& child : UIMananger::getBaseContainer()->children())
            if (auto a = std::dynamic_pointer_cast<QuickBattleAnima>(child)) return a;
        return nullptr;
    }

    std::shared_ptr<Detail> detail;
};

}  // namespace

TEST_F(Sweep, PriceAndButtonTextFollowTheCoolDown) {
    online();  // grades are kept online only
    // The price is 20 for each begun block of ten minutes: 599 / 600 = 0 gives 20, exactly 600
    // gives 40, and 1250 / 600 = 2 gives 60. Zero seconds still costs 20, which matters when the
    // cool-down runs out under an open question.
    const std::pair<int, int> prices[] = {{1, 20}, {599, 20}, {600, 40}, {1250, 60}, {0, 20}};
    for (const auto& [seconds, price] : prices) EXPECT_EQ(Detail::sweepPrice(seconds), price) << seconds;

    auto& my = GameUtils::myInfo();
    my.freeQbNum = 4;
    at(1001, 2);
    EXPECT_EQ(detail->sweepBtn()->lab()->text(), "三星后可扫荡");
    EXPECT_FALSE(detail->sweepBtn()->touchable());
    // Minutes are rounded down, 125 / 60 = 2, and below one minute the text changes to seconds.
    const std::pair<int, std::string> texts[] = {{125, "2分钟后可扫荡"}, {59, "59秒后可扫荡"}, {0, "立即扫荡!"}};
    at(1001, 3);
    for (const auto& [seconds, text] : texts) {
        my.quickBattleSec = seconds;
        detail->update(1, 1001, false);
        EXPECT_EQ(detail->sweepBtn()->lab()->text(), text) << seconds;
        // The button stays touchable during the cool-down, because a ticket or jade can pay for an
        // early sweep.
        EXPECT_TRUE(detail->sweepBtn()->touchable());
    }
    EXPECT_EQ(detail->ticketLab()->text(), "扫荡券:4");
    // The clock's tick redraws it.
    my.quickBattleSec = 61;
    // There is no update() call here, so the new text can only come from the event: 61 / 60 = 1
    // minute.
    my.dispatchEventWith(MyEvent::QUICK_BATTLE_TIME_CHANGE);
    EXPECT_EQ(detail->sweepBtn()->lab()->text(), "1分钟后可扫荡");
}

TEST_F(Sweep, AFreeSweepCompletesOnceWhenReplyAndShowAreDone) {
    online();
    auto& my = GameUtils::myInfo();
    my.quickBattleSec = 0;
    at(1001, 3);
    const int ap = my.curAP(), cost = StaticData::getSceneLevel(1001)->apCost();
    // Planted so that its removal by onSweep() can be seen.
    GameSceneUtil::vo = std::make_shared<GameSceneVO>();
    detail->onSweep();
    EXPECT_FALSE(ConfirmPanel::isShown()) << "no question without a cool-down";
    EXPECT_FALSE(GameSceneUtil::vo) << "the last battle's description goes";
    auto show = anima();
    ASSERT_TRUE(show);
    EXPECT_TRUE(show->backdrop()->touchable());
    EXPECT_DOUBLE_EQ(show->title()->scaleX(), QuickBattleAnima::TITLE_START_SCALE);
    EXPECT_LE(show->row()->x() + show->row()->width(), 0) << "the row starts left of the screen";
    // Lets the reply arrive without moving the show's clock, which sets up the order "reply first,
    // show second". Completion must then wait for the show.
    ASSERT_TRUE(settle());  // the reply is in before the show has moved
    const auto all = sweeps();
    ASSERT_EQ(all.size(), 1u);
    const auto& sent = all.front();
    EXPECT_EQ(sent.fieldNames(), (std::vector<std::string>{"token", "type", "missionId"}));
    EXPECT_EQ(sent.field("type"), "1");
    EXPECT_EQ(sent.field("missionId"), "1001");
    EXPECT_TRUE(show->hasReply());
    EXPECT_EQ(my.quickBattleSec, 0) << "nothing before the show ends";

    hs.runtime().advance(kShowMs / 2);
    vtest::savePanelShot(hs, "sweep-show");
    // Stops 120 ms short of the end; the next 200 ms step passes it by 80 ms. The two steps pin
    // completion to the end of the show.
    hs.runtime().advance(kShowMs / 2 - 120);
    EXPECT_FALSE(show->ended());
    EXPECT_FALSE(shownPopup<GameResultPanel>());
    hs.runtime().advance(200);
    EXPECT_TRUE(show->disposed());
    EXPECT_FALSE(anima());
    EXPECT_EQ(toasts("扫荡【" + *StaticData::getSceneLevel(1001)->name() + "】成功"), 1);
    EXPECT_EQ(my.quickBattleSec, 1800);
    EXPECT_EQ(my.curAP(), ap - cost);
    EXPECT_EQ(detail->sweepBtn()->lab()->text(), "30分钟后可扫荡");
    EXPECT_TRUE(shownPopup<GameResultPanel>());
    // Runs well past the end to catch a completion that fires a second time.
    hs.runtime().advance(3000);
    EXPECT_EQ(toasts("扫荡【" + *StaticData::getSceneLevel(1001)->name() + "】成功"), 1) << "once";
}

TEST_F(Sweep, ATicketIsOfferedWhenHeldAndARefusalGivesItBack) {
    online();
    // A non-zero status is a refusal, and its info text is expected as the toast.
    server.on("/game/Mission/quickBattle",
              LoopbackServer::reply(R"({"status":7,"info":"扫荡次数已用完"})"));
    auto& my = GameUtils::myInfo();
    // A running cool-down is what brings up the question. With two tickets held, the ticket is
    // offered although there is jade as well.
    my.quickBattleSec = 700;
    my.freeQbNum = 2;
    at(1001, 3);
    const int ap = my.curAP();
    const double jade = my.diamond();
    detail->onSweep();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，是否需要消耗1个扫荡券来进行扫荡？");
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(my.freeQbNum, 1) << "taken at the answer";
    EXPECT_EQ(detail->ticketLab()->text(), "扫荡券:1");
    ASSERT_TRUE(anima());
    ASSERT_TRUE(settle());
    ASSERT_EQ(sweeps().size(), 1u);
    // The type tells the server how the sweep is paid: 1 free, 2 jade, 3 ticket.
    EXPECT_EQ(sweeps().front().field("type"), "3");
    EXPECT_FALSE(anima()) << "the show goes at once";
    EXPECT_EQ(toasts("扫荡次数已用完"), 1);
    EXPECT_EQ(my.freeQbNum, 2) << "the server kept the ticket";
    EXPECT_EQ(detail->ticketLab()->text(), "扫荡券:2");
    EXPECT_EQ(my.quickBattleSec, 700);
    EXPECT_EQ(my.curAP(), ap);
    EXPECT_DOUBLE_EQ(my.diamond(), jade);
    // Goes beyond the show's full length, so a completion still pending after the refusal would
    // show up here.
    hs.runtime().advance(kShowMs + 500);
    EXPECT_FALSE(shownPopup<GameResultPanel>());
}

TEST_F(Sweep, JadeIsAskedWithoutATicketAndPricedAtTheAnswer) {
    online();
    auto& my = GameUtils::myInfo();
    my.freeQbNum = 0;
    at(1001, 3);

    // Too little jade at the answer: nothing is sent.
    my.quickBattleSec = 100;
    my.setDiamond(10);
    detail->onSweep();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，是否需要花费20勾玉强制进行扫荡?");
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(toasts("勾玉不足"), 1);
    EXPECT_FALSE(anima());

    // The cool-down ends while the question is open: type 2 at 20.
    my.quickBattleSec = 700;
    my.setDiamond(30);
    detail->onSweep();
    EXPECT_EQ(ConfirmPanel::text(), "主公，是否需要花费40勾玉强制进行扫荡?");
    my.quickBattleSec = 0;
    answer("/Mission/quickBattle", R"({"prize":{"money":1},"qbLeftTime":1800,"costJade":20})");
    ConfirmPanel::tapConfirm();
    ASSERT_TRUE(settle());
    // One request in total, which also proves that the first attempt, short of jade, sent nothing.
    ASSERT_EQ(sweeps().size(), 1u);
    EXPECT_EQ(sweeps().front().field("type"), "2");
    hs.runtime().advance(kShowMs + 100);
    // 30 held less the costJade of 20 from the reply.
    EXPECT_DOUBLE_EQ(my.diamond(), 10) << "the jade the server charged";
    EXPECT_EQ(toasts("扫荡【" + *StaticData::getSceneLevel(1001)->name() + "】成功，消耗20勾玉"), 1);
}

TEST_F(Sweep, AHardLevelWithOneAttemptSweepsOnceThenOffersAnAttempt) {
    online();
    answer("/User/getSceneLimitBuyInfo", R"({"leftTimes":0,"jade":20})");
    auto& my = GameUtils::myInfo();
    my.curHSceneId = 1;
    const int limit = StaticData::getSceneLevel(1001001)->dailyLimit();
    // Uses up all but one of the day's attempts, so the first sweep takes the last one.
    my.addLevelFightNumInfo(1001001, limit - 1);
    my.quickBattleSec = 0;
    at(1001001, 3);
    EXPECT_EQ(detail->leftTimesLab()->text(), "今日剩余次数:1");
    detail->onSweep();
    ASSERT_TRUE(settle());
    hs.runtime().advance(kShowMs + 100);
    EXPECT_EQ(toasts("扫荡【" + *StaticData::getSceneLevel(1001001)->name() + "(困难)】成功"), 1);
    EXPECT_EQ(detail->leftTimesLab()->text(), "今日剩余次数:0");
    PopupManager::removeAll();
    // The first sweep left a cool-down of 1800 seconds, yet the purchase request goes out with no
    // question confirmed: used-up attempts are handled before payment.
    detail->onSweep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/User/getSceneLimitBuyInfo"), 1) << "the attempt purchase instead";
    EXPECT_EQ(sweeps().size(), 1u);
}

TEST_F(Sweep, StaminaFirstAndOfflineNothing) {
    auto& my = GameUtils::myInfo();
    online();
    at(1001, 3);
    my.quickBattleSec = 0;
    // Switched off only after at(), because the grade has to be recorded while online.
    ConfigInfo::ISNET = false;
    detail->onSweep();
    EXPECT_FALSE(anima());
    EXPECT_FALSE(ConfirmPanel::isShown());
    ConfigInfo::ISNET = true;
    answer("/User/getApRestoreInfo", R"({"leftTimes":0,"jade":20})");
    // One point short of the cost, the smallest shortage that must stop the sweep.
    my.setCurAP(StaticData::getSceneLevel(1001)->apCost() - 1);
    detail->onSweep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/User/getApRestoreInfo"), 1) << "the stamina offer";
    EXPECT_TRUE(sweeps().empty());
}
