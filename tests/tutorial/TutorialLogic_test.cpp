// The tutorial's step machine: the login's server step, the tap filter, the
// crossbow rule, the scene levels, and the step reports against a loopback
// game server with what their replies write into the player state.
#include "tutorial/TutorialLogic.h"

#include <gtest/gtest.h>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "toolkit/slComponent/GameLab.h"
#include "data/info/ItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "tutorial/TutorialFixture.h"
#include "ui/bonus/MulityBonusPanel.h"

using namespace varnholt;
using vtest::LoopbackServer;

namespace {

class TutorialSteps : public vtest::OnlineTutorial {};

// The shown row's text, "" when the overlay shows none.
std::string shownTip() {
    // The overlay doesn't exist until a row is first shown, so the null check comes first. A text
    // left in the label counts as none while the overlay or its text box is hidden.
    auto ui = TutorialUI::instance();
    return ui && ui->isShown() && ui->tipsContainer()->visible() ? ui->textLabel()->text() : "";
}

}  // namespace

// Login hands in the server's step number. 0 is stored as 999, the value that also means finished,
// and the row goes to 0. A fresh state counts as in the tutorial, so code that runs before login
// gets true from isInTutorial().
TEST_F(TutorialSteps, TheLoginsServerStepSetsTheRowAndShowsNothing) {
    EXPECT_TRUE(TutorialLogic::isInTutorial()) << "before login";
    TutorialLogic::initServerStep(0);
    EXPECT_EQ(TutorialLogic::curServerStep, 999);
    EXPECT_EQ(TutorialLogic::curStep, 0);
    EXPECT_FALSE(TutorialLogic::isInTutorial());

    // Setting the step and drawing it are separate calls: initServerStep(7) only picks row 37, and
    // the overlay is not created until showCurStep().
    TutorialLogic::initServerStep(7);
    EXPECT_EQ(TutorialLogic::curServerStep, 7);
    EXPECT_EQ(TutorialLogic::curStep, 37) << "the first row of server step 7";
    EXPECT_FALSE(TutorialUI::instance()) << "nothing is shown";
    EXPECT_TRUE(TutorialLogic::showCurStep());
    EXPECT_EQ(shownTip(), "使用经验丹为武将升级。");

    TutorialLogic::initServerStep(999);
    EXPECT_EQ(TutorialLogic::curStep, 0);
    EXPECT_FALSE(TutorialLogic::isInTutorial());
}

// timeLock() returns true for a tap to be refused and measures from the last accepted tap.
// Accepted at 0 ms, refused at 150, accepted at 250: had the refused tap restarted the count, only
// 100 ms would have passed and the third would be refused too.
TEST_F(TutorialSteps, TheTapFilterTakesOneTapIn200Milliseconds) {
    stage.wait(5);
    TutorialLogic::initServerStep(3);
    EXPECT_FALSE(TutorialLogic::timeLock()) << "0 ms: the last accepted tap is long ago";
    stage.wait(0.15);
    EXPECT_TRUE(TutorialLogic::timeLock()) << "150 ms";
    stage.wait(0.1);
    EXPECT_FALSE(TutorialLogic::timeLock()) << "250 ms: the refused tap did not move the lock";

    TutorialLogic::initServerStep(0);
    const double before = TutorialLogic::preTime;
    EXPECT_FALSE(TutorialLogic::timeLock());
    EXPECT_FALSE(TutorialLogic::timeLock());
    EXPECT_EQ(TutorialLogic::preTime, before) << "outside the tutorial nothing is recorded";
}

TEST_F(TutorialSteps, TheCrossbowRestsAtRowNineAndRowsThirteenToFifteen) {
    TutorialLogic::curServerStep = 1;
    // The table has the rows on both sides of each rest, so a range that is off by one row shows
    // up: 12 and 16 shoot, 13 and 15 do not.
    const std::pair<int, bool> rows[] = {{8, true},  {9, false},  {10, true},  {11, true}, {12, true},
                                         {13, false}, {14, false}, {15, false}, {16, true}};
    for (auto [row, shoots] : rows) {
        TutorialLogic::curStep = row;
        EXPECT_EQ(TutorialLogic::canInGameShot(), shoots) << "row " << row;
    }
    TutorialLogic::curServerStep = 999;
    TutorialLogic::curStep = 9;
    EXPECT_TRUE(TutorialLogic::canInGameShot()) << "outside the tutorial";
}

TEST_F(TutorialSteps, EachServerStepHasItsSceneLevel) {
    // The scene is 1000 plus the server step, as 12 gives 1012. The values 13, 999 and 0 lie
    // outside the steps 1 to 12 and give 0.
    const std::pair<int, int> cases[] = {{1, 1001}, {12, 1012}, {13, 0}, {999, 0}, {0, 0}};
    for (auto [step, scene] : cases) {
        TutorialLogic::curServerStep = step;
        EXPECT_EQ(TutorialLogic::getSceneIDByServerStep(), scene) << "server step " << step;
    }
}

TEST_F(TutorialSteps, TheFirstRowOfTheNextServerStepIsShownThenReported) {
    server.on("/game/User/incrNewTutorial", LoopbackServer::reply(ok(nlohmann::json::object())));
    TutorialLogic::curServerStep = 3;
    TutorialLogic::curStep = 27;  // the last row of server step 3
    // Going from row 27 to 28 crosses into server step 4. This one call moves the row, shows it,
    // raises the local server step and sends the report, without waiting for the reply.
    TutorialLogic::showNextStep();
    EXPECT_EQ(TutorialLogic::curStep, 28);
    EXPECT_EQ(shownTip(), "为武将装备刚获得的兵器。");
    EXPECT_EQ(TutorialLogic::curServerStep, 4) << "before any reply";
    EXPECT_TRUE(TutorialLogic::isSendingMsg());
    ASSERT_TRUE(settle());
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].field("token"), "tutorial-token");
    EXPECT_EQ(TutorialLogic::curServerStep, 4);

    // Within a server step nothing is reported; back one row neither.
    TutorialLogic::showNextStep();
    // 28 to 29 and back: both rows belong to server step 4, whose last row is 30, so the number of
    // reports stays at 1.
    TutorialLogic::showPreStep();
    EXPECT_EQ(TutorialLogic::curStep, 28);
    ASSERT_TRUE(settle());
    EXPECT_EQ(reports().size(), 1u);
}

TEST_F(TutorialSteps, PassingTheLastRowEndsTheTutorialWithTheLastReport) {
    server.on("/game/User/incrNewTutorial", LoopbackServer::reply(ok(nlohmann::json::object())));
    TutorialLogic::curServerStep = 12;
    // Rows are numbered from 1, so the table's length is also the number of the last row.
    TutorialLogic::curStep = StaticData::getTutorialStepLen();
    TutorialLogic::showNextStep();
    EXPECT_EQ(TutorialLogic::curServerStep, 13);
    EXPECT_FALSE(TutorialLogic::isInTutorial());
    EXPECT_FALSE(TutorialUI::instance()) << "no row is shown";
    ASSERT_TRUE(settle());
    EXPECT_EQ(reports().size(), 1u);
    int ran = 0;
    // Once the tutorial is over the callback is dropped, not run at once; a caller can't count on
    // it to carry on its own work.
    TutorialLogic::showNextStep([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(TutorialLogic::curServerStep, 13) << "every hook is inert now";
}

TEST_F(TutorialSteps, AReportDueWhileOneIsOutWaitsForItsReplyThenGoes) {
    server.on("/game/User/incrNewTutorial", LoopbackServer::reply(ok(nlohmann::json::object())));
    TutorialLogic::curServerStep = 3;
    TutorialLogic::curStep = 27;
    TutorialLogic::showNextStep();  // server step 3 finished
    TutorialLogic::curStep = 30;    // the last row of server step 4
    TutorialLogic::showNextStep();  // server step 4 finished before the first reply
    EXPECT_EQ(TutorialLogic::curServerStep, 5) << "the step moves at once";
    EXPECT_EQ(TutorialLogic::queuedReports(), 1);
    EXPECT_EQ(engine::HttpClient::pendingCount(), 1u) << "the second waits for the first reply";
    // Stops as soon as the queue is empty. The first request has then left the pending count and
    // the second has entered it, so the count is 1 again; settle() here would run past that
    // moment.
    ASSERT_TRUE(vtest::pumpUntil(stage.hs.runtime(), [] { return TutorialLogic::queuedReports() == 0; }));
    EXPECT_EQ(engine::HttpClient::pendingCount(), 1u) << "sent once the first was answered";
    ASSERT_TRUE(settle());
    EXPECT_EQ(reports().size(), 2u) << "one request per finished step, none lost";
    EXPECT_EQ(TutorialLogic::queuedReports(), 0);
}

// The local server step stays at 4 and is not set back to 3 when the server refuses the report,
// and the flag falls just as it does on success.
TEST_F(TutorialSteps, AFailedReportClearsTheFlagAndTheRunGoesOn) {
    server.on("/game/User/incrNewTutorial",
              LoopbackServer::reply(nlohmann::json{{"status", 3}, {"info", "busy"}}.dump()));
    TutorialLogic::curServerStep = 3;
    TutorialLogic::curStep = 27;
    TutorialLogic::showNextStep();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(TutorialLogic::isSendingMsg());
    EXPECT_EQ(TutorialLogic::curServerStep, 4);
    EXPECT_FALSE(Alert::isShown()) << "no message of its own";
}

// One finished server step: its number, its last row, from which showNextStep() crosses into the
// next step and reports, and the data the server answers with.
struct ReplyCase {
    int serverStep;
    int lastRow;
    nlohmann::json data;
};

class TutorialReplies : public vtest::OnlineTutorial, public testing::WithParamInterface<ReplyCase> {};

TEST_P(TutorialReplies, TheReplyOfAFinishedStepGivesTheServerIds) {
    const auto& c = GetParam();
    auto& me = GameUtils::myInfo();
    // The order of adding matters, as the checks go by position: heroes[1] is 10067, heroes[2] is
    // 10027 and items[0] is 11001. The negative sids are the ones the replies replace.
    me.addHero(HeroPool::createNewHero(10001, 501));
    me.addHero(HeroPool::createNewHero(10067, -1));
    me.addHero(HeroPool::createNewHero(10027, -2));
    me.addItem(std::make_shared<ItemInfo>(11001, -3, 0), true);
    me.addItem(std::make_shared<ItemInfo>(20001, -4, 0), true);
    me.addItem(std::make_shared<ItemInfo>(30001, -5, 0), true);
    server.on("/game/User/incrNewTutorial", LoopbackServer::reply(ok(c.data)));
    TutorialLogic::curServerStep = c.serverStep;
    TutorialLogic::curStep = c.lastRow;
    TutorialLogic::showNextStep();
    ASSERT_TRUE(settle());
    ASSERT_EQ(reports().size(), 1u);
    const auto& heroes = me.heroList();
    const auto& items = me.itemList();
    // Steps 2 and 10 answer with the same key, heroSid, yet for different heroes: the finished
    // step decides which one gets the id. That is why step 2 also checks that 10027 still has -2.
    switch (c.serverStep) {
    case 2:
        EXPECT_EQ(heroes[1]->sid(), 7002);
        EXPECT_EQ(heroes[2]->sid(), -2);
        break;
    case 3: EXPECT_EQ(items[0]->sid(), 7003); break;
    // equipSid2 comes as the string "7052" and must still arrive as a number.
    case 5:
        EXPECT_EQ(me.getItemByID(20001)->sid(), 7051);
        EXPECT_EQ(me.getItemByID(30001)->sid(), 7052);
        break;
    case 10: EXPECT_EQ(heroes[2]->sid(), 7010); break;
    // jade goes to diamond and money to gold. Gold ends at exactly 654, so the gift's 5 gold is
    // not added on top of the server's total.
    case 12:
        EXPECT_EQ(me.diamond(), 321);
        EXPECT_EQ(me.gold(), 654);
        EXPECT_EQ(PopupManager::getInstance().popups().size(), 1u) << "the gift is shown";
        break;
    default: break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialReplies,
    testing::Values(ReplyCase{2, 23, {{"heroSid", 7002}}}, ReplyCase{3, 27, {{"equipSid1", 7003}}},
                    ReplyCase{5, 33, {{"equipSid1", 7051}, {"equipSid2", "7052"}}},
                    ReplyCase{10, 45, {{"heroSid", 7010}}},
                    ReplyCase{12, 50,
                              {{"newGift", {{{"type", BonusConst::TYPE_GOLD}, {"id", 0}, {"sid", 0}, {"num", 5}}}},
                               {"jade", 321},
                               {"money", 654}}}),
    [](const auto& info) { return "step" + std::to_string(info.param.serverStep); });

TEST_F(TutorialSteps, AReplyWithoutItsIdKeepsThePlaceholderWithATrace) {
    // The key is present but holds no number, which is treated like an absent id.
    server.on("/game/User/incrNewTutorial", LoopbackServer::reply(ok({{"heroSid", "none"}})));
    auto& me = GameUtils::myInfo();
    me.addHero(HeroPool::createNewHero(10001, 501));
    me.addHero(HeroPool::createNewHero(10067, -1));
    vtest::TraceCapture traces;
    TutorialLogic::curServerStep = 2;
    TutorialLogic::curStep = 23;
    TutorialLogic::showNextStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(me.heroList()[1]->sid(), -1);
    EXPECT_TRUE(traces.contains("has no heroSid"));
    EXPECT_FALSE(TutorialLogic::isSendingMsg());
}

TEST_F(TutorialSteps, ARewardRowGivesItsRewardsAndMovesOnWhenThePopupCloses) {
    server.on("/game/User/incrNewTutorial", LoopbackServer::reply(ok(nlohmann::json::object())));
    TutorialLogic::curServerStep = 2;
    // From row 22 the call shows row 23, the reward row and the last of server step 2. Then follow
    // in order: a tap, the rewards given and their popup opened, the popup closed, row 24 and
    // server step 3.
    TutorialLogic::curStep = 22;
    int callerRan = 0;
    TutorialLogic::showNextStep([&] { ++callerRan; });
    ASSERT_EQ(TutorialLogic::curStep, 23);
    stage.wait(0.3);
    stage.touch.tap(480, 300);
    EXPECT_EQ(callerRan, 0) << "the reward takes the caller's place";
    EXPECT_EQ(TutorialLogic::curStep, 23) << "the dismissal alone does not move on";
    ASSERT_EQ(PopupManager::getInstance().popups().size(), 1u);
    auto& me = GameUtils::myInfo();
    // getHeroSoul() can give null, so an absent soul reads as 0 and fails the check instead of
    // crashing. The souls are already there while the popup is still open.
    EXPECT_EQ(me.getHeroSoul(10134) ? me.getHeroSoul(10134)->count() : 0, 8);
    stage.touch.tap(20, 620);  // the popup's dim mask closes it
    EXPECT_EQ(PopupManager::getInstance().popups().size(), 0u);
    EXPECT_EQ(TutorialLogic::curStep, 24);
    EXPECT_EQ(TutorialLogic::curServerStep, 3);
    EXPECT_EQ(callerRan, 0);
    ASSERT_TRUE(settle());
}

TEST_F(TutorialSteps, OutsideTheTutorialNothingMovesAndALostBattleGoesBackBeforeItsPlacement) {
    TutorialLogic::initServerStep(0);
    int ran = 0;
    TutorialLogic::showNextStep([&] { ++ran; });
    TutorialLogic::showPreStep();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(TutorialLogic::curStep, 0);
    EXPECT_FALSE(TutorialUI::instance());

    TutorialLogic::initServerStep(3);
    TutorialLogic::curStep = 26;
    // The way back is counted from the placement row and not from the current one: 25 - 2 = 23,
    // where 26 - 2 would give 24.
    TutorialLogic::resetToLevelBegin();
    EXPECT_EQ(TutorialLogic::curStep, 23) << "two before the placement row 25";
}

TEST_F(TutorialSteps, OfflineNothingIsReported) {
    ConfigInfo::ISNET = false;
    TutorialLogic::curServerStep = 3;
    TutorialLogic::curStep = 27;
    // Offline the row moves as usual, but the server step stays at 3 where online it would become
    // 4.
    TutorialLogic::showNextStep();
    EXPECT_EQ(TutorialLogic::curStep, 28);
    EXPECT_EQ(TutorialLogic::curServerStep, 3);
    EXPECT_FALSE(TutorialLogic::isSendingMsg());
    stage.wait(0.2);
    EXPECT_TRUE(reports().empty());
}
