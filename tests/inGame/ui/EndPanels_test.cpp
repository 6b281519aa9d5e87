// The raid end panels and the endless win panel over a running battle,
// against a loopback game server: what they send, how the reply fills them,
// the rewards reaching the player state without a popup, the endless level
// and free items, and the way back after a refused or undecodable reply and
// offline.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/RaidSDS.h"
#include "inGame/model/base/GameObject.h"
#include "net/UrlLoaderService.h"
#include "inGame/ui/BattlePopupFixture.h"
#include "inGame/ui/EndlessWinPanel.h"
#include "inGame/ui/RaidEndPanel.h"
#include "inGame/ui/RaidSouthEndPanel.h"
#include "inGame/ui/SupportItemBonusView.h"
#include "managers/QelPanelManager.h"
#include "ui/GameLoading.h"
#include "panelModules/raid/RaidBossHPBar.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;

namespace {

// Stages a raid or endless battle in GameSceneUtil::vo, opens the matching end panel and compares
// its request, its widgets and the player state with the canned reply. A test calls raid() or
// endless() first, because the key stored there is the one the expected signatures are computed
// with. openRaid() and openEndless() then start the server, register the reply before show() sends
// the request, check the waiting state and return once the server has settled. The offline tests
// skip these helpers and call show() directly, so their panels must be filled when show() returns.
// Loops over several cases hide the panel and drop the server at the end of each round.
class EndPanels : public vtest::BattlePopupFixture {
protected:
    // Any type other than TYPE_RAID_BOSS is filled in as the southern raid. The key is written
    // after the vo update, and the strike test repeats the same literal to recompute the
    // signature.
    void raid(const std::string& type, int level) {
        setType(type);
        if (type == LevelConst::TYPE_RAID_BOSS) GameSceneUtil::vo->updateByRaid(level);
        else GameSceneUtil::vo->updateByRaidSouthMan(level);
        GameSceneUtil::vo->key = "raid-key";
    }
    // Panel decides the request path by exact type, so the southern panel gets its own path
    // although it can be held as a RaidEndPanel. An empty reply registers no answer.
    template <class Panel>
    std::shared_ptr<Panel> openRaid(const std::string& reply) {
        online();
        if (!reply.empty()) server->answer(std::is_same_v<Panel, RaidSouthEndPanel> ? "/Meng/endFight" : "/Dong/endFight", reply);
        auto panel = std::make_shared<Panel>();
        panel->show();
        // These checks must stand between show() and settle(): they describe the wait for the
        // reply, when the spinner is up and the return button has not been built yet.
        EXPECT_TRUE(LoadingSpinner::isShown());
        EXPECT_FALSE(panel->returnBtn());
        EXPECT_TRUE(server->settle());
        return panel;
    }
    static bool shown(const std::shared_ptr<IPopupable>& panel) { return PopupManager::contain(panel); }
    void endless(int level) {
        setType(LevelConst::TYPE_ENDLESS);
        GameUtils::myInfo().setCurEndlessLevel(level);
        GameSceneUtil::vo->key = "endless-key";
    }
    // Takes the whole reply body, so a test can pass a refusal as it stands or wrap its data with
    // ok(). The rest button differs from the raid's return button: it exists from the start and is
    // merely hidden while the request is out.
    std::shared_ptr<EndlessWinPanel> openEndless(const std::string& replyBody) {
        online();
        server->server.on("/game/Endless/endlessLevelSuccess", vtest::LoopbackServer::reply(replyBody));
        auto panel = std::make_shared<EndlessWinPanel>();
        panel->show();
        EXPECT_TRUE(LoadingSpinner::isShown());
        EXPECT_FALSE(panel->content()->visible());
        EXPECT_FALSE(panel->restBtn()->visible());
        EXPECT_TRUE(server->settle());
        return panel;
    }
    // The data is spliced in unquoted, so it must be valid JSON by itself.
    static std::string ok(const std::string& data) { return R"({"status":200,"data":)" + data + "}"; }
};

}  // namespace

TEST_F(EndPanels, TheRaidStrikesDamageIsSentAndShownWhole) {
    // Damage is rounded to a whole number, not cut: 1234.6 becomes 1235 and 0.4 becomes 0. The
    // same text must be sent, signed and displayed.
    const std::pair<double, const char*> cases[] = {{0.4, "0"}, {1234.6, "1235"}, {0, "0"}};
    raid(LevelConst::TYPE_RAID_BOSS, 3);
    for (const auto& [damage, text] : cases) {
        SCOPED_TRACE(damage);
        RaidBoss::totalDamage = damage;
        auto panel = openRaid<RaidEndPanel>(R"({"hp":500,"statusInfo":{"status":1},"reward":[],"damage":9000,"fightNum":4,"selfRank":12})");
        const auto sent = requestsTo("/Dong/endFight");
        ASSERT_EQ(sent.size(), 1u);
        // The vectors are compared element by element, so the order of the fields counts as well
        // as their names.
        EXPECT_EQ(sent[0].fieldNames(), (std::vector<std::string>{"token", "damage", "verifyData", "sign"}));
        EXPECT_EQ(sent[0].field("damage"), text);
        // verifyData is taken from the request itself, so the signature can be recomputed without
        // knowing in advance what the client put there.
        EXPECT_EQ(sent[0].field("sign"),
                  UrlLoaderService::getSignByRaidKey(text, "raid-key", sent[0].field("verifyData")));
        ASSERT_TRUE(panel->figuresLab());
        EXPECT_EQ(panel->figuresLab()->text(), std::string("本次造成伤害：") + text +
                                                   "\n总计造成伤害：9000\n已讨伐次数：4\n当前排名：12");
        EXPECT_FALSE(LoadingSpinner::isShown());
        ASSERT_TRUE(panel->returnBtn());
        // Each round needs a new server, since the check above expects exactly one request.
        panel->hide();
        server.reset();
    }
}

TEST_F(EndPanels, TheStatusLineNamesTheKillerTheEscapeOrShowsTheBossHp) {
    struct Case {
        std::string type;
        std::string statusInfo;
        double hp;
        std::string text;
        double barWidth;  // -1: no bar
    };
    const double full = StaticData::getRaid(3)->hp();
    // The status decides whether there is a bar, not the HP: status 3 with 10 HP left has none,
    // while status 1 with 0 HP has one of width 0. With a bar, the width is hp / full *
    // FILL_WIDTH, so half the HP gives half the width.
    const Case cases[] = {
        {LevelConst::TYPE_RAID_BOSS, R"({"status":2,"finalKillName":"关云长"})", 0, "董卓已被关云长击杀！", -1},
        {LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, R"({"status":3})", 10, "孟获已逃跑！", -1},
        {LevelConst::TYPE_RAID_BOSS, R"({"status":1})", full / 2, "董卓当前血量：", RaidBossHPBar::FILL_WIDTH / 2},
        {LevelConst::TYPE_RAID_BOSS, R"({"status":1})", full, "董卓当前血量：", RaidBossHPBar::FILL_WIDTH},
        {LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, R"({"status":1})", 0, "孟获当前血量：", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        raid(c.type, 3);
        // The reply leaves out reward, damage, fightNum and selfRank on purpose. std::to_string
        // writes a double with six decimals, so 10 arrives as 10.000000.
        const std::string reply = R"({"hp":)" + std::to_string(c.hp) + R"(,"statusInfo":)" + c.statusInfo + "}";
        std::shared_ptr<RaidEndPanel> panel;
        if (c.type == LevelConst::TYPE_RAID_BOSS) panel = openRaid<RaidEndPanel>(reply);
        else panel = openRaid<RaidSouthEndPanel>(reply);
        EXPECT_EQ(requestsTo(c.type == LevelConst::TYPE_RAID_BOSS ? "/Dong/endFight" : "/Meng/endFight").size(), 1u);
        ASSERT_TRUE(panel->statusLab());
        EXPECT_EQ(panel->statusLab()->text(), c.text);
        if (c.barWidth < 0) {
            EXPECT_FALSE(panel->hpBar());
        } else {
            ASSERT_TRUE(panel->hpBar());
            EXPECT_NEAR(panel->hpBar()->fillWidth(), c.barWidth, 0.01);
        }
        // The first zero is the strike from RaidBoss::totalDamage, which no case here sets; the
        // other three stand for fields the reply omits.
        EXPECT_EQ(panel->figuresLab()->text(),
                  "本次造成伤害：0\n总计造成伤害：0\n已讨伐次数：0\n当前排名：0") << "missing fields read 0";
        panel->hide();
        server.reset();
    }
}

TEST_F(EndPanels, TheStrikesRewardsReachThePlayerWithoutAPopupAndReturnLeavesForTheRaid) {
    raid(LevelConst::TYPE_RAID_BOSS, 3);
    RaidBoss::totalDamage = 50000;
    auto panel = openRaid<RaidEndPanel>(
        R"({"hp":654321,"statusInfo":{"status":1},"reward":[{"type":1,"id":0,"sid":0,"num":300},{"type":2,"id":0,"sid":0,"num":7}],"damage":150000,"fightNum":3,"selfRank":8})");
    // The player starts with 5000 gold and 100 jade: type 1 adds 300 to the gold and type 2 adds 7
    // to the jade.
    EXPECT_EQ(GameUtils::myInfo().gold(), 5300);
    EXPECT_EQ(GameUtils::myInfo().diamond(), 107);
    ASSERT_EQ(PopupManager::getInstance().popups().size(), 1u) << "only the panel";
    EXPECT_EQ(panel->rewardRow()->items().size(), 2u);
    shot("raid-end");

    tap(*panel->returnBtn());
    EXPECT_FALSE(GameFactory::gameScene) << "the battle is left";
    EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_RAID);
    EXPECT_FALSE(shown(panel));
}

TEST_F(EndPanels, ARaidEndThatNeverFillsThePanelStillLeavesTheWayBack) {
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"refused", R"({"status":31,"info":"活动已结束","keep":"1"})"},
        {"undecodable", "<html>bad gateway</html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither body holds raid figures: one is a refusal with its own status, the other is not
        // JSON. Both must still end the wait.
        raid(LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, 2);
        online();
        server->server.on("/game/Meng/endFight", vtest::LoopbackServer::reply(c.body));
        auto panel = std::make_shared<RaidSouthEndPanel>();
        panel->show();
        ASSERT_TRUE(server->settle());
        EXPECT_FALSE(LoadingSpinner::isShown());
        // Without this button the player could not leave the finished battle. The absent status
        // label below shows that the panel was not filled.
        ASSERT_TRUE(panel->returnBtn());
        EXPECT_TRUE(panel->returnBtn()->touchable());
        EXPECT_FALSE(panel->statusLab());
        panel->hide();
        server.reset();
    }
}

TEST_F(EndPanels, OfflineTheRaidPanelShowsTheStrikeAndTheBossHpLeftInTheBattle) {
    raid(LevelConst::TYPE_RAID_BOSS, 3);
    const double full = StaticData::getRaid(3)->hp();
    auto boss = GameObject::create<RaidBoss>(HeroConst::RAID_BOSS_ID);
    boss->addToScene();
    GameFactory::doAddAndRemove();
    boss->setMaxHP(full);
    boss->setCurHP(full);
    // Zeroed after the HP is set up, so that just the two drops below count. They take a quarter
    // and then half of the full HP, and the sum of 0.75 shows that drops accumulate.
    RaidBoss::totalDamage = 0;
    boss->setCurHP(full * 0.75);
    boss->setCurHP(full * 0.25);
    EXPECT_DOUBLE_EQ(RaidBoss::totalDamage, full * 0.75);
    // A server is listening but online() is not called, so a request count of 0 shows that the
    // panel did not try to send.
    vtest::GameServer idle(battle.runtime());
    auto panel = std::make_shared<RaidEndPanel>();
    panel->show();
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(idle.server.requestCount(), 0u);
    // Offline the strike's own damage is the whole text; the total, the count and the rank are
    // known from a reply alone.
    EXPECT_EQ(panel->figuresLab()->text(), "本次造成伤害：" + UrlLoaderService::damageText(full * 0.75));
    ASSERT_TRUE(panel->hpBar());
    EXPECT_NEAR(panel->hpBar()->fillWidth(), RaidBossHPBar::FILL_WIDTH / 4, 0.01);
    ASSERT_TRUE(panel->returnBtn());
}

TEST_F(EndPanels, AWonEndlessLevelReportsItselfAndGoesOnToTheNextLevel) {
    endless(98);
    // The capture has to begin before the reply is handled, as the two trace lines checked below
    // are written then.
    vtest::TraceCapture traces;
    // The list mixes good and bad entries: 1001 twice (1 + 2 = 3 free uses), 4242 without a table
    // row, 1002 with count 0, and 1004 once.
    auto panel = openEndless(ok(
        R"({"currMaxRank":12,"supportItem":[{"id":1001,"num":1},{"id":1001,"num":2},{"id":4242,"num":1},{"id":1002,"num":0},{"id":1004,"num":1}],"extraItem":[{"type":1,"id":0,"sid":0,"num":200}],"nextLevel":99})"));
    const auto sent = requestsTo("/Endless/endlessLevelSuccess");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fieldNames(), (std::vector<std::string>{"token", "level", "sign", "verifyData"}));
    EXPECT_EQ(sent[0].field("level"), "98");
    // Unlike the raid's signature, which also covers the damage text, this one is computed from
    // the key and verifyData.
    EXPECT_EQ(sent[0].field("sign"), UrlLoaderService::getSignByKey("endless-key", sent[0].field("verifyData")));

    auto& my = GameUtils::myInfo();
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(panel->content()->visible());
    EXPECT_EQ(my.curEndlessLevel(), 99);
    EXPECT_TRUE(panel->continueBtn()->visible());
    EXPECT_TRUE(panel->restBtn()->visible());
    EXPECT_EQ(my.maxEndlessRank(), 12);
    ASSERT_EQ(my.freeSupportItems().size(), 2u) << "one record for each id";
    EXPECT_EQ(my.getSupportFreeUseCount(1001), 3);
    EXPECT_EQ(my.getSupportFreeUseCount(1004), 1);
    // The row shows one item per valid entry, two for 1001 and one for 1004, while the player
    // state merges them into two records.
    EXPECT_EQ(panel->supportRow()->items().size(), 3u);
    EXPECT_TRUE(traces.contains("support item 4242 is not in the table"));
    EXPECT_TRUE(traces.contains("support item 1002 with count 0"));
    EXPECT_EQ(my.gold(), 5200);
    EXPECT_EQ(PopupManager::getInstance().popups().size(), 1u) << "no reward popup";
    shot("endless-win");
}

TEST_F(EndPanels, WinningLevelNinetyNineEndsTheRunAtOneHundredWithRestOnly) {
    endless(99);
    // The reply names level 140, yet the player must stand at 100 and get no way to continue.
    auto panel = openEndless(ok(R"({"currMaxRank":1,"supportItem":[],"extraItem":[],"nextLevel":140})"));
    EXPECT_EQ(GameUtils::myInfo().curEndlessLevel(), 100);
    EXPECT_FALSE(panel->continueBtn()->visible());
    EXPECT_TRUE(panel->restBtn()->visible());
    EXPECT_TRUE(panel->extraRow()->items().empty());
    EXPECT_EQ(GameUtils::myInfo().gold(), 5000) << "an empty list grants nothing";
}

TEST_F(EndPanels, ARefusedEndlessWinPutsTheSpinnerDownAndLeavesRest) {
    endless(7);
    // Passed without ok(), because the refusal carries its own status. The level stays at 7, so
    // the win is not counted.
    auto panel = openEndless(R"({"status":23,"info":"no"})");
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(panel->restBtn()->visible());
    EXPECT_FALSE(panel->continueBtn()->visible());
    EXPECT_EQ(GameUtils::myInfo().curEndlessLevel(), 7);

    tap(*panel->restBtn());
    EXPECT_FALSE(GameFactory::gameScene);
    EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_MAIN_MENU);
}

TEST_F(EndPanels, OfflineTheEndlessWinMovesOnOneLevelWithBothButtons) {
    endless(5);
    vtest::GameServer idle(battle.runtime());
    auto panel = std::make_shared<EndlessWinPanel>();
    panel->show();
    // There is no settle() here: show() itself has moved the level from 5 to 6.
    EXPECT_EQ(GameUtils::myInfo().curEndlessLevel(), 6);
    EXPECT_TRUE(panel->restBtn()->visible());
    EXPECT_TRUE(panel->continueBtn()->visible());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(idle.server.requestCount(), 0u);
}

TEST_F(EndPanels, ContinueStartsTheNextLevelBehindTheSpinnerAndADevelopmentAutoBattlePressesIt) {
    for (const char* table : {"endless", "endlessDifficulty", "endlessReward"}) vtest::loadShippedTable(table);
    // This loader never calls its callback, so loading stays unfinished and isLoading() can still
    // be observed after the press.
    GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
    ConfigInfo::RELEASE = false;
    GameScene::setAutoBattleSwitch(true);
    endless(5);
    auto panel = std::make_shared<EndlessWinPanel>();
    panel->show();
    // The automatic press falls between 900 and 1100 ms: nothing has happened at the first check,
    // and the next level is loading at the second.
    advance(900);
    EXPECT_FALSE(GameSceneUtil::isLoading());
    EXPECT_TRUE(shown(panel));
    advance(200);
    EXPECT_TRUE(GameSceneUtil::isLoading()) << "the next level is loading";
    EXPECT_EQ(GameSceneUtil::vo->type, LevelConst::TYPE_ENDLESS);
    EXPECT_TRUE(LoadingSpinner::isShown());
    EXPECT_FALSE(GameLoading::current() && GameLoading::current()->stage()) << "no loading view";
    EXPECT_FALSE(shown(panel));
    // Both are static and would reach later tests. The checks above are EXPECTs, so a failed one
    // does not skip these lines.
    GameScene::setAutoBattleSwitch(false);
    GameSceneUtil::resourceLoader = nullptr;
}
