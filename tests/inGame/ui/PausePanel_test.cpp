// The pause popup and the give-up confirmation: which buttons work by game
// type, the restart's stamina check, giving up an endless run, the saved
// automatic-shooting switch, the activation inside the tutorial, and the
// give-up's share, requests and grants against the loopback game server.
// Saves pause-panel.png and quit-confirm.png.
#include <gtest/gtest.h>

#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/ui/BattlePopupFixture.h"
#include "inGame/ui/ImageLab.h"
#include "inGame/ui/PausePanel.h"
#include "inGame/ui/QuitGameConfirmPanel.h"
#include "net/UrlLoaderService.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Mobile.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/ConfirmPanel.h"
#include "ui/SmallWidgets.h"

using namespace varnholt;

namespace {

// Opens the pause and give-up popups over a running battle on level 1001. Game type, level,
// tutorial step and player type are all static state, so the helpers set them before a panel is
// built and the teardown puts them back.
class PauseTest : public vtest::BattlePopupFixture {
protected:
    // The level and experience tables are loaded ahead of the base setup. The level id follows it,
    // because it is written through GameSceneUtil::vo, which has to exist by then; both copies of
    // the id must name the same level.
    void SetUp() override {
        vtest::loadShippedTable("sceneLevel");
        vtest::loadShippedTable("playerExp");
        BattlePopupFixture::SetUp();
        GameSceneUtil::_levelID = 1001;
        GameSceneUtil::vo->levelID = 1001;
    }
    // What the tests change here outlives the fixture. Left alone, a tutorial step, the
    // stand-alone player type or a switched-on automatic shooting would carry over into the next
    // test.
    void TearDown() override {
        ConfirmPanel::hide();
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        Mobile::setPlayerType(Mobile::PLAYER_DESKTOP);
        GameUtils::preferenceInfo().setAutoShot(false);
        GameSceneUtil::_levelID = 0;
        BattlePopupFixture::TearDown();
    }
    // The type is set before the panel is constructed, so the panel cannot pick up the type of an
    // earlier case.
    std::shared_ptr<PausePanel> open(const std::string& type) {
        setType(type);
        auto panel = std::make_shared<PausePanel>();
        panel->show();
        return panel;
    }
    // The battle run to about `ms` of battle time, the planned length set.
    void fight(int frames, int maxTime) {
        // The first argument counts frames, not milliseconds. The planned length is stored after
        // they have run, so a caller can pass 0 and then derive it from the game time actually
        // reached.
        battle.frames(frames);
        GameSceneUtil::vo->maxTime = maxTime;
    }
    int gameTime() const { return GameFactory::gameScene->gameTime(); }
    std::shared_ptr<QuitGameConfirmPanel> quit(const std::string& type) {
        setType(type);
        // The signature check of the training and arena give-ups recomputes the sign with this
        // same key.
        GameSceneUtil::vo->key = "battle-key";
        auto panel = std::make_shared<QuitGameConfirmPanel>();
        panel->show();
        return panel;
    }
    struct Probe {
        int ok = 0, cancel = 0;
    };
    // The handlers hold the probe by reference, so it must stay alive for as long as the panel can
    // still send events.
    static void listen(QuitGameConfirmPanel& panel, Probe& probe) {
        panel.addEventListener(QuitGameConfirmPanelEvent::OK, [&probe](engine::Event&) { ++probe.ok; });
        panel.addEventListener(QuitGameConfirmPanelEvent::CANEL, [&probe](engine::Event&) { ++probe.cancel; });
    }
};

}  // namespace

TEST_F(PauseTest, RestartOnlyInNormalLevelsAndHomeNeitherInRaidsNorInTheTutorial) {
    struct Case {
        std::string type;
        bool tutorial, restart, home;
    };
    // The last row repeats the normal type inside the tutorial: the tutorial locks both buttons
    // even where the type alone would allow them. Continue has to work in every row, otherwise a
    // raid could not be resumed.
    const Case cases[] = {
        {LevelConst::TYPE_NORMAL, false, true, true},
        {LevelConst::TYPE_HARD, false, false, true},
        {LevelConst::TYPE_INSTANCE, false, false, true},
        {LevelConst::TYPE_ENDLESS, false, false, true},
        {LevelConst::TYPE_TOWER, false, false, true},
        {LevelConst::TYPE_PVP, false, false, true},
        {LevelConst::TYPE_WOODMAN, false, false, true},
        {LevelConst::TYPE_RAID_BOSS, false, false, false},
        {LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, false, false, false},
        {LevelConst::TYPE_NORMAL, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + (c.tutorial ? " in the tutorial" : ""));
        // Any step other than the finished one would do only if the panel treats it as running;
        // step 3 is the one these tests use for being inside the tutorial.
        TutorialLogic::curServerStep = c.tutorial ? 3 : TutorialLogic::FINISHED_SERVER_STEP;
        auto panel = open(c.type);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(panel->isShown);
        EXPECT_EQ(panel->reGameBtn()->touchable(), c.restart);
        EXPECT_EQ(panel->toMainMenuBtn()->touchable(), c.home);
        EXPECT_TRUE(panel->playBtn()->touchable());
        if (c.type == LevelConst::TYPE_NORMAL && !c.tutorial) shot("pause-panel");
        // Continuing also clears the pause for the next row, whose paused() check would otherwise
        // pass without its own panel doing anything.
        panel->onPlayBtnClick();
        EXPECT_FALSE(panel->isShown);
        EXPECT_FALSE(paused()) << "continue resumes";
    }
}

TEST_F(PauseTest, RestartNeedsTheLevelsStaminaAndGoesThroughTheGiveUp) {
    online();
    server->answer("/User/getApRestoreInfo", R"({"leftTimes":0,"jade":10})");
    auto& my = GameUtils::myInfo();
    auto panel = open(LevelConst::TYPE_NORMAL);
    // One short of the cost: the restart is refused before any give-up panel is made, and the game
    // asks the server for the terms of restoring stamina instead.
    my.setCurAP(5);  // level 1001 costs 6
    panel->onReGameBtnClick();
    EXPECT_FALSE(panel->quitPanel());
    EXPECT_TRUE(server->settle());
    EXPECT_EQ(requestsTo("/User/getApRestoreInfo").size(), 1u) << "the stamina offer";
    EXPECT_TRUE(panel->isShown);
    EXPECT_TRUE(paused());
    // Clears away what the refused attempt may have put up, so that the second attempt starts from
    // the pause panel alone.
    Alert::clear();
    my.setCurAP(6);
    panel->onReGameBtnClick();
    ASSERT_TRUE(panel->quitPanel()) << "exact stamina is enough";
    // Cancelling drops the nested panel, so quitPanel() is null again, and neither closes the
    // pause nor reports a failed mission.
    panel->quitPanel()->onCancel();
    EXPECT_FALSE(panel->quitPanel());
    EXPECT_TRUE(panel->isShown) << "cancel leaves the pause open";
    EXPECT_TRUE(requestsTo("/Mission/missionFail").empty());
    panel->hide();
}

TEST_F(PauseTest, GivingUpAnEndlessRunOfflineResetsItAndLeaves) {
    auto& my = GameUtils::myInfo();
    // Any level above 1 makes the reset visible, since 1 is the value expected after giving up.
    my.setCurEndlessLevel(7);
    auto panel = open(LevelConst::TYPE_ENDLESS);
    // Endless runs ask through the general confirm popup; the other types tested here go through
    // QuitGameConfirmPanel. No server is started, so the reset must not wait for a reply.
    panel->onToHomeClick();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), PausePanel::GIVE_UP_QUESTION);
    EXPECT_EQ(ConfirmPanel::confirmLabel(), "放弃");
    EXPECT_EQ(ConfirmPanel::cancelLabel(), "继续");
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(my.curEndlessLevel(), 1);
    EXPECT_FALSE(GameFactory::gameScene) << "the battle was left";
    EXPECT_FALSE(panel->isShown);
}

TEST_F(PauseTest, TheAutomaticShootingSwitchIsSavedAtOnce) {
    auto panel = open(LevelConst::TYPE_NORMAL);
    ASSERT_FALSE(GameUtils::preferenceInfo().autoShot());
    panel->autoBtnClickHandler();
    EXPECT_TRUE(GameUtils::preferenceInfo().autoShot());
    EXPECT_EQ(panel->autoBtn()->shown()->upState(),
              TextureManager::getTexture(TextureManager::ATLAS_INGAME, "自动射击选择框_1"));
    EXPECT_TRUE(paused()) << "the battle stays paused";
    // The battle is then left: the record already holds the switch.
    panel->onToHomeClick();
    panel->quitPanel()->onConfirm();
    // Changes only the copy in memory. Reading the record again must turn the switch back on,
    // which proves that the click had stored it; without this line the final check would pass even
    // if nothing had been saved.
    GameUtils::preferenceInfo().setAutoShot(false);
    RecordInfo::initRecordData();
    EXPECT_TRUE(GameUtils::preferenceInfo().autoShot());
}

TEST_F(PauseTest, InsideTheTutorialComingBackToTheForegroundResumes) {
    TutorialLogic::curServerStep = 3;
    auto panel = open(LevelConst::TYPE_NORMAL);
    // Going inactive and active again stands for the app being sent to the background and brought
    // back. The panel must react to the return by closing and resuming the battle.
    battle.runtime().setActive(false);
    battle.runtime().setActive(true);
    EXPECT_FALSE(panel->isShown);
    EXPECT_FALSE(paused());
    // Outside it, and under the stand-alone player, it stays.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    panel = open(LevelConst::TYPE_NORMAL);
    battle.runtime().setActive(false);
    battle.runtime().setActive(true);
    EXPECT_TRUE(panel->isShown);
    panel->hide();
    TutorialLogic::curServerStep = 3;
    // The tutorial step alone would close the panel, so this case isolates the player type. The
    // teardown restores the desktop type.
    Mobile::setPlayerType(Mobile::PLAYER_STAND_ALONE);
    panel = open(LevelConst::TYPE_NORMAL);
    battle.runtime().setActive(false);
    battle.runtime().setActive(true);
    EXPECT_TRUE(panel->isShown);
    panel->hide();
}

TEST_F(PauseTest, TheGiveUpOffersTheShareOfThePlannedTimeRounded) {
    // The share is elapsed time over planned time, so some battle time has to pass first; the
    // planned lengths below are then derived from it and do not depend on the frame length.
    battle.frames(30);
    const int t = gameTime();
    ASSERT_GT(t, 0);
    struct Case {
        const char* name;
        int maxTime;
        int gold, exp;
    };
    // Level 1001: 145 gold, no jade, 7 experience.
    const Case cases[] = {
        {"half the planned time", 2 * t, 73, 4},
        {"past the planned time", t / 2, 145, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneUtil::vo->maxTime = c.maxTime;
        auto panel = quit(LevelConst::TYPE_NORMAL);
        EXPECT_EQ(panel->gold(), c.gold);
        EXPECT_EQ(panel->diamond(), 0);
        EXPECT_EQ(panel->exp(), c.exp);
        EXPECT_EQ(panel->tipLab()->text(), QuitGameConfirmPanel::TIP_REWARD);
        // A reward of zero gets no entry, so experience moves up to index 1, directly behind the
        // gold.
        ASSERT_EQ(panel->rewards().size(), 2u) << "no jade in the row";
        EXPECT_EQ(panel->rewards()[0]->label()->text(), "+" + std::to_string(c.gold));
        EXPECT_EQ(panel->rewards()[1]->label()->text(), "+" + std::to_string(c.exp));
        // The popup darkens the shared mask while it is open and must hand it back at 0.5, or
        // later popups would keep the darker one.
        EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.8);
        if (c.maxTime == 2 * t) shot("quit-confirm");
        panel->hide();
        EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.5);
    }
    EXPECT_EQ(QuitGameConfirmPanel::shareOf(145, 0.5), 73) << "halves up";
    EXPECT_EQ(QuitGameConfirmPanel::shareOf(7, 0.5), 4);
    // 7 × 0.07 is 0.49, which rounds down to nothing.
    EXPECT_EQ(QuitGameConfirmPanel::shareOf(7, 0.07), 0);
    vtest::TraceCapture trace;
    // With a planned length of 0 there is nothing to divide by. The panel then offers no reward
    // and leaves a trace, and the capture has to exist before the panel does to catch it.
    GameSceneUtil::vo->maxTime = 0;
    auto panel = quit(LevelConst::TYPE_NORMAL);
    EXPECT_TRUE(panel->rewards().empty()) << "no planned length offers nothing";
    EXPECT_TRUE(trace.contains("no planned length"));
    panel->hide();
}

TEST_F(PauseTest, AStoryGiveUpIsReportedAndGrantedOnlyAfterItsReply) {
    fight(30, 0);
    // Half the planned time has passed, so the offer is the 73 gold and 4 experience of the
    // rounding test, and the same figures must turn up in the request and in the grant.
    GameSceneUtil::vo->maxTime = 2 * gameTime();
    online();
    server->answer("/Mission/missionFail", "{}");
    auto& my = GameUtils::myInfo();
    const double gold = my.gold();
    const int exp = my.exp();
    auto panel = quit(LevelConst::TYPE_NORMAL);
    Probe probe;
    listen(*panel, probe);
    panel->onConfirm();
    // The request is still open here: the spinner shows, no OK event has been sent and the gold is
    // unchanged. All three may change only once settle() has let the reply through.
    EXPECT_TRUE(LoadingSpinner::isShown());
    EXPECT_EQ(probe.ok, 0);
    EXPECT_EQ(my.gold(), gold) << "nothing before the reply";
    EXPECT_TRUE(server->settle());
    const auto sent = requestsTo("/Mission/missionFail");
    ASSERT_EQ(sent.size(), 1u);
    // The whole list is compared, so an extra, missing or reordered field fails as well.
    EXPECT_EQ(sent[0].fieldNames(), (std::vector<std::string>{"token", "exp", "money", "jade"}));
    EXPECT_EQ(sent[0].field("exp"), "4");
    EXPECT_EQ(sent[0].field("money"), "73");
    EXPECT_EQ(sent[0].field("jade"), "0");
    EXPECT_EQ(probe.ok, 1);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(PopupManager::contain(panel));
    EXPECT_EQ(my.gold(), gold + 73);
    EXPECT_EQ(my.exp(), exp + 4);
}

TEST_F(PauseTest, TrainingInstanceAndArenaGiveUpsOfferAndGrantNothing) {
    fight(30, 0);
    // The planned time is fully used, which would earn the whole reward in a story level. An empty
    // offer therefore comes from the game type and not from a small share.
    GameSceneUtil::vo->maxTime = gameTime();
    struct Case {
        std::string type;
        std::string path;
        std::vector<std::string> fields;
        std::vector<std::pair<std::string, std::string>> values;
    };
    // The instance reports a failure with zero amounts, while training and the arena send a result
    // of 0 together with signed verification data.
    const Case cases[] = {
        {LevelConst::TYPE_WOODMAN, "/Trial/endTrial", {"token", "trialResult", "sign", "verifyData"}, {{"trialResult", "0"}}},
        {LevelConst::TYPE_INSTANCE, "/Copy/fail", {"token", "exp", "money", "jade"},
         {{"exp", "0"}, {"money", "0"}, {"jade", "0"}}},
        {LevelConst::TYPE_PVP, "/Arena/endBattle", {"token", "btResult", "sign", "verifyData"}, {{"btResult", "0"}}},
    };
    auto& my = GameUtils::myInfo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case gets its own server, dropped at the end of the round, so the request count
        // covers this case alone.
        online();
        server->answer(c.path, "{}");
        const double gold = my.gold();
        const int exp = my.exp();
        auto panel = quit(c.type);
        EXPECT_EQ(panel->tipLab()->text(), QuitGameConfirmPanel::TIP_NOTHING);
        EXPECT_TRUE(panel->rewards().empty());
        Probe probe;
        listen(*panel, probe);
        panel->onConfirm();
        EXPECT_TRUE(server->settle());
        const auto sent = requestsTo(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].fieldNames(), c.fields);
        for (const auto& [name, value] : c.values) EXPECT_EQ(sent[0].field(name), value) << name;
        if (c.type != LevelConst::TYPE_INSTANCE) {
            // The sign is recomputed from the verification data that was really sent, so the two
            // fields must belong together whatever the battle recorded.
            EXPECT_EQ(sent[0].field("sign"), UrlLoaderService::getSignByKey("battle-key", sent[0].field("verifyData")));
        }
        EXPECT_EQ(probe.ok, 1);
        EXPECT_EQ(my.gold(), gold);
        EXPECT_EQ(my.exp(), exp);
        server.reset();
    }
}

TEST_F(PauseTest, ARefusedOrCancelledGiveUpSendsOrGrantsNothing) {
    fight(30, 0);
    // A full share means 145 gold is at stake, so a grant made in spite of the refusal would show
    // up in the balance.
    GameSceneUtil::vo->maxTime = gameTime();
    online();
    // The request itself succeeds and the refusal is in the body's status of 9. The panel must
    // therefore look at the status and not take any answer as consent.
    server->server.on("/game/Mission/missionFail",
                      vtest::LoopbackServer::reply(R"({"status":9,"info":"不行","keep":"1","data":{}})"));
    auto& my = GameUtils::myInfo();
    const double gold = my.gold();
    auto panel = quit(LevelConst::TYPE_NORMAL);
    Probe probe;
    listen(*panel, probe);
    panel->onConfirm();
    EXPECT_TRUE(server->settle());
    // A refusal ends the waiting without an OK event. The popup stays usable, because closing it
    // here would leave the player neither out of the battle nor able to try again.
    EXPECT_EQ(probe.ok, 0);
    EXPECT_EQ(my.gold(), gold);
    EXPECT_TRUE(PopupManager::contain(panel)) << "the player may confirm again or cancel";
    EXPECT_FALSE(LoadingSpinner::isShown());
    panel->onCancel();
    EXPECT_EQ(probe.cancel, 1);
    EXPECT_FALSE(PopupManager::contain(panel));
    // The single request is the refused one from the confirm; the cancel adds no second.
    EXPECT_EQ(requestsTo("/Mission/missionFail").size(), 1u) << "cancel sends nothing";
    EXPECT_EQ(my.gold(), gold);
}
