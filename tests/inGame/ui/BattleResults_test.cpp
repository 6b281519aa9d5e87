// The end of a battle: the result requests of every game type (the loopback
// game server, the signature checked), the rewards on the result screen, its
// counting gate and buttons, the end of a request that never succeeds, and
// the victory, defeat and draw splashes — battles on the driver, ended by the
// scene.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/info/PlayerInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "inGame/ui/GameDrawEffect.h"
#include "inGame/ui/GameLoseEffect.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/GameWinEffect.h"
#include "inGame/ui/ResultHeroIcon.h"
#include "inGame/ui/WinEffectStar.h"
#include "inGame/ui/ResultFixture.h"
#include "managers/QelPanelManager.h"
#include "net/UrlLoaderService.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/TweenNumLab.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/PlayerLvUpPopUp.h"
#include "utils/SceneLevelUtil.h"

using namespace varnholt;
using json = nlohmann::json;

namespace {

// The level most battles here are started on. The expectations about its row, grade and fight
// count read the same id, so changing it means picking another level whose row exists in the
// static data.
constexpr int LEVEL = 1001;
// The plain success reply. Its extra has type 0, which stands for no extra at all: the panel then
// leaves its extra area empty and the account gains no piece.
const char* REPLY = R"({"money":120,"jade":2,"exp":30,"heroExp":40,"extra":{"type":0}})";

// Returns the first open popup that is a T or derives from it, or null when there is none, so
// tests use it for presence and absence alike. It stops at the first match; a test that must rule
// out a second popup counts the whole list instead.
template <class T>
std::shared_ptr<T> popupOf() {
    for (const auto& p : PopupManager::getInstance().popups())
        if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
    return nullptr;
}

}  // namespace

// Adds to the shared fixture the two steps most tests need after a battle has ended. openResult
// only shows the panel: online, the test must let the request settle before it reads the reply's
// effects, and countUp must run before the final label texts or the buttons can be checked.
class BattleResults : public vtest::ResultFixture {
protected:
    // Opens the result screen of the battle as the splash does.
    std::shared_ptr<GameResultPanel> openResult(bool win, int reason = 0) {
        // The second argument marks a sweep. It is false here because the panel reports a fought
        // battle through show(); the sweep tests pass true and feed the reply in by hand through
        // showQuickBattle().
        auto panel = std::make_shared<GameResultPanel>(win, false, reason);
        panel->show();
        return panel;
    }
    // Frames until the counts are done (20 steps, one every second frame).
    void countUp() { advance(33 * 45); }
};

// Runs a table of battles through one server. Every row starts its own battle, opens the result,
// expects exactly one request with the listed fields, and then compares the player's record with
// the values planted before the panel was opened.
TEST_F(BattleResults, EachGameTypeSendsItsResultRequestWithItsLocalChange) {
    // One row of the table. The path leaves out the "/game" prefix, which the check adds, and
    // fields is the complete list in order, so a missing, added or moved field fails the row.
    // signedResult says whether the signature is recomputed.
    struct Case {
        const char* name;
        std::string type;
        bool win;
        int reason;
        std::string path;
        std::vector<std::string> fields;
        bool signedResult;
    };
    const std::vector<std::string> signedWithInfo = {"token", "btInfo", "sign", "verifyData"};
    // Losses in the story, instance, tower and endless rows send the token alone. The arena row is
    // signed although win is false, because there the outcome travels as a code in btResult and
    // not in the choice of path.
    const Case cases[] = {
        {"story win", LevelConst::TYPE_NORMAL, true, 0, "/Mission/missionSuccess",
         {"token", "grade", "btInfo", "sign", "verifyData"}, true},
        {"hard loss", LevelConst::TYPE_HARD, false, 1, "/Mission/missionNewFail", {"token"}, false},
        {"instance win", LevelConst::TYPE_INSTANCE, true, 0, "/Copy/success", signedWithInfo, true},
        {"instance loss", LevelConst::TYPE_INSTANCE, false, 1, "/Copy/newFail", {"token"}, false},
        {"tower win", LevelConst::TYPE_TOWER, true, 0, "/Tower/levelSuccess", signedWithInfo, true},
        {"tower loss", LevelConst::TYPE_TOWER, false, 1, "/Tower/levelFail", {"token"}, false},
        {"endless loss", LevelConst::TYPE_ENDLESS, false, 1, "/Endless/endlessLevelFail", {"token"}, false},
        {"training", LevelConst::TYPE_WOODMAN, true, 0, "/Trial/endTrial", {"token", "trialResult", "sign", "verifyData"},
         true},
        {"arena draw", LevelConst::TYPE_PVP, false, LevelConst::LOSE_REASON_DRAW, "/Arena/endBattle",
         {"token", "btResult", "sign", "verifyData"}, true},
    };
    game.goOnline();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server outlives the battles of the loop. Without clearing its log, the count of one
        // request below would hold for the first row only.
        game.server.clearRequests();
        game.answer(c.path, REPLY);
        start(c.type, c.type == LevelConst::TYPE_INSTANCE || c.type == LevelConst::TYPE_WOODMAN || c.type == LevelConst::TYPE_NORMAL || c.type == LevelConst::TYPE_HARD ? LEVEL : 0);
        auto& my = GameUtils::myInfo();
        // A known stamina of 50 is set after the battle has started and before the panel opens, so
        // whatever differs afterwards was taken by the result itself.
        my.setCurAP(50);
        // The 19 is the completed index that a tower win must raise to 20. The entry is planted
        // for every row, but the two tower checks at the end of the loop are the ones that look at
        // it.
        my.towerGameInfos[0] = std::make_shared<TowerGameInfo>(1, 0, 19, 1, std::vector<int>{}, 1, 0);
        my.setCurTowerGameID(1);
        auto panel = openResult(c.win, c.reason);
        // The request is answered asynchronously. Both the request log and the local changes are
        // read after this point, and a request that does not settle ends the test here rather than
        // failing on half-applied data.
        ASSERT_TRUE(game.settle());
        const auto requests = game.server.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, "/game" + c.path);
        EXPECT_EQ(requests[0].fieldNames(), c.fields);
        if (c.signedResult) {
            // The signature covers the verifyData text exactly as it was sent, so the test
            // recomputes it from the received field and not from the battle's state.
            EXPECT_EQ(requests[0].field("sign"),
                      UrlLoaderService::getSignByKey("battle-key", requests[0].field("verifyData")));
        }
        if (c.type == LevelConst::TYPE_NORMAL) { EXPECT_EQ(requests[0].field("grade"), "3"); }
        if (c.type == LevelConst::TYPE_WOODMAN) { EXPECT_EQ(requests[0].field("trialResult"), "1"); }
        if (c.type == LevelConst::TYPE_PVP) { EXPECT_EQ(requests[0].field("btResult"), "1"); }
        // Of these rows only the won instance level pays stamina at the result: 50 minus the row's
        // apCost. The lost instance level and all the other types must still show 50.
        const int ap = c.type == LevelConst::TYPE_INSTANCE && c.win ? 50 - StaticData::getSceneLevel(LEVEL)->apCost() : 50;
        EXPECT_EQ(my.curAP(), ap);
        const auto tower = my.getCurTowerInfo();
        if (c.type == LevelConst::TYPE_TOWER && c.win) { EXPECT_EQ(tower->curCompletedIndex, 20); }
        if (c.type == LevelConst::TYPE_TOWER && !c.win) { EXPECT_EQ(tower->currStatus, TowerGameInfo::STATE_LOSE); }
        EXPECT_TRUE(panel->content()->visible()) << "the reply reached the panel";
        panel->hide();
        // The panel is hidden first, then the simulation torn down, then the driver dropped, so
        // that the next row's start() does not meet the popups or the scene of this one.
        driver->sim().teardown();
        driver.reset();
    }
}

TEST_F(BattleResults, TheArenaCodeIsTwoForAWinOneForADrawAndZeroForALoss) {
    game.goOnline();
    game.answer("/Arena/endBattle", R"({"pvpExp":15})");
    // The second and third cases both have win false and differ in the reason alone: 6 is reported
    // as a draw with code 1, while 1 is an ordinary loss with code 0.
    for (const auto& [win, reason, code] : {std::tuple{true, 0, "2"}, std::tuple{false, 6, "1"}, std::tuple{false, 1, "0"}}) {
        game.server.clearRequests();
        start(LevelConst::TYPE_PVP, 0);
        auto panel = openResult(win, reason);
        ASSERT_TRUE(game.settle());
        ASSERT_EQ(game.server.requestCount(), 1u);
        EXPECT_EQ(game.server.requests()[0].field("btResult"), code);
        countUp();
        EXPECT_EQ(panel->meritLab()->text(), "+15");
        for (const auto& icon : panel->heroIcons()) EXPECT_EQ(icon->expLab()->text(), "+0") << "no heroExp";
        EXPECT_TRUE(panel->confirmBtn()->visible());
        panel->hide();
        driver->sim().teardown();
        driver.reset();
    }
}

TEST_F(BattleResults, TheTutorialTriplesItsLevelAndGivesTheFirstHerosWeaponWithoutSending) {
    game.goOnline();
    GameUtils::resetMyInfo();
    auto& my = GameUtils::myInfo();
    my.setExp(StaticData::getWholeLvExp(2));
    // The account was just reset, so the hero has to be added before server id 201 can be put to
    // work and made the main hero. The weapon the tutorial gives, 13001, is the one expected for
    // this hero.
    my.addHero(std::make_shared<HeroInfo>(10002, 201), false);
    my.setHeroWorking(201, true, false, 0);
    my.setMainHero(201);
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    // The tutorial step decides which level row the rewards come from. It must be set before
    // tutorialResult() is called, and the expected row is looked up through the same step, so the
    // test does not depend on LEVEL here.
    TutorialLogic::curServerStep = 3;
    // The local result is checked on its own first and then through the panel. A row worth 40
    // gold, for example, must give 120 in the JSON and "+120" on the label.
    const json local = GameResultPanel::tutorialResult();
    const auto row = StaticData::getSceneLevel(TutorialLogic::getSceneIDByServerStep());
    EXPECT_EQ(local["money"], row->gold() * 3);
    EXPECT_EQ(local["jade"], row->diamond() * 3);
    EXPECT_EQ(local["exp"], row->playerExp() * 3);
    EXPECT_EQ(local["heroExp"], row->exp() * 3);
    EXPECT_EQ(local["extra"]["id"], 13001);
    const auto items = my.itemList().size();
    auto panel = openResult(true);
    countUp();
    // The game is online at this point, so a count of zero shows that the tutorial itself keeps
    // the result local and not the offline switch.
    EXPECT_EQ(game.server.requestCount(), 0u);
    EXPECT_EQ(my.itemList().size(), items + 1);
    EXPECT_EQ(my.itemList().back()->sds()->id(), 13001);
    EXPECT_EQ(panel->goldLab()->text(), "+" + std::to_string(row->gold() * 3));
    panel->hide();
}

// Each offline win adds its piece: the reply names a server id the player
// does not own yet (one above the highest, or the lowest free one once the
// highest is the largest int), so the account never refuses it as a second
// piece. The arena's result pays its merit alone.
TEST_F(BattleResults, OfflineEveryTypeShowsTheFixedReplyAndEachWinAddsItsPiece) {
    ConfigInfo::ISNET = false;
    auto& my = GameUtils::myInfo();
    my.addItem(std::make_shared<ItemInfo>(11001, std::numeric_limits<int>::max()), true);
    my.addItem(std::make_shared<ItemInfo>(11001, 1), true);
    vtest::TraceCapture traces;
    // Ids 1 and the largest int are taken, so the first win must get 2. Six types with two wins
    // each then use 2 to 13. The arena does not move the counter, since the increment sits in the
    // other branch.
    int freeSid = 2;
    for (const auto& type : {LevelConst::TYPE_NORMAL, LevelConst::TYPE_HARD, LevelConst::TYPE_INSTANCE,
                             LevelConst::TYPE_TOWER, LevelConst::TYPE_ENDLESS, LevelConst::TYPE_WOODMAN,
                             LevelConst::TYPE_PVP}) {
        SCOPED_TRACE(type);
        start(type, LEVEL, "");
        const bool arena = type == LevelConst::TYPE_PVP;
        // Two wins on the same battle show that the second reply picks a new id instead of
        // repeating the first, which the account would refuse as a piece it already holds.
        for (int win = 1; win <= 2; ++win) {
            SCOPED_TRACE(win);
            const double gold = my.gold();
            const auto items = my.itemList().size();
            auto panel = openResult(true);
            countUp();
            if (arena) {
                EXPECT_EQ(panel->meritLab()->text(), "+0");
                EXPECT_EQ(my.gold(), gold);
                EXPECT_EQ(my.itemList().size(), items);
            } else {
                EXPECT_EQ(panel->goldLab()->text(), "+10");
                EXPECT_EQ(panel->jadeLab()->text(), "+3");
                EXPECT_EQ(panel->expLab()->text(), "+500");
                EXPECT_EQ(my.gold(), gold + 10);
                EXPECT_FALSE(panel->extraText().empty());
                ASSERT_EQ(my.itemList().size(), items + 1);
                EXPECT_EQ(my.itemList().back()->sds()->id(), 10001);
                // The new piece is expected at the end of the list. The macro evaluates its
                // arguments once, so the counter moves on by exactly one per win.
                EXPECT_EQ(my.itemList().back()->sid(), freeSid++);
            }
            panel->hide();
        }
        driver->sim().teardown();
        driver.reset();
    }
    EXPECT_EQ(game.server.requestCount(), 0u);
    for (const auto& line : traces.lines()) EXPECT_EQ(line.find("[items]"), std::string::npos) << line;
}

TEST_F(BattleResults, DeadAndCappedHeroesGetNothingAndExperienceClimbsLevelByLevel) {
    start(LevelConst::TYPE_NORMAL, LEVEL);
    auto& my = GameUtils::myInfo();
    // This hero goes to position 2 and therefore appears as the third icon. Its experience is set
    // to the total of its highest level, and the check on the level makes sure the cap is really
    // reached before anything is concluded from a gain of 0.
    auto capped = std::make_shared<HeroInfo>(10003, 103);
    my.addHero(capped, false);
    my.setHeroWorking(103, true, false, 2);
    capped->setExp(StaticData::getHeroWholeLvExp(capped->getMaxLv()));
    ASSERT_EQ(capped->level(), capped->getMaxLv());
    heroOnField(102, true);
    const auto climber = my.getHeroBySID(101);
    const int before = climber->level();
    ASSERT_GT(StaticData::getHeroLvUpNeededExp(before) + StaticData::getHeroLvUpNeededExp(before + 1), 0);
    // The needs of two consecutive levels plus one point, so the hero ends just inside the second
    // new level. With needs of 100 and 150 the gain would be 251. The check above rejects table
    // rows that are both zero, for which the climb would mean nothing.
    const int twoLevels = StaticData::getHeroLvUpNeededExp(before) + StaticData::getHeroLvUpNeededExp(before + 1) + 1;
    scene().gameOver(true, 0);
    game.goOnline();
    game.answer("/Mission/missionSuccess", json{{"money", 0}, {"jade", 0}, {"exp", 0}, {"heroExp", twoLevels}}.dump());
    auto shown = openResult(true);
    ASSERT_TRUE(game.settle());
    ASSERT_EQ(shown->heroIcons().size(), 3u);
    const auto& icons = shown->heroIcons();
    EXPECT_EQ(icons[1]->expLab()->text(), "+0") << "dead";
    EXPECT_EQ(icons[2]->expLab()->text(), "+0") << "capped";
    // Samples the level label after every frame and keeps only the changes, which turns the
    // animation into the list of levels shown. Fifty frames cover the 40 that the 20 count steps
    // take.
    std::vector<int> seen;
    for (int i = 0; i < 50; ++i) {
        advance(33);
        const std::string lv = icons[0]->levelLab()->text();
        // The label has three characters before the number; they are skipped because stoi would
        // throw on text that does not begin with a number.
        const int shownLevel = std::stoi(lv.substr(3));
        if (seen.empty() || seen.back() != shownLevel) seen.push_back(shownLevel);
    }
    // Comparing the whole list, and not just its last entry, catches a label that jumps two levels
    // at once or runs past the final one.
    EXPECT_EQ(seen, (std::vector<int>{before, before + 1, before + 2}));
    EXPECT_EQ(climber->level(), before + 2);
    EXPECT_NE(icons[0]->arrow(), nullptr);
    EXPECT_EQ(icons[1]->arrow(), nullptr);
    EXPECT_EQ(capped->exp(), StaticData::getHeroWholeLvExp(capped->getMaxLv()));
    shown->hide();
}

// The day's fights of a level come from the login record: a win on a count at
// the top of the int range leaves it there.
TEST_F(BattleResults, AWinOnTheLargestFightCountKeepsIt) {
    ConfigInfo::ISNET = false;
    auto& my = GameUtils::myInfo();
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    my.addLevelFightNumInfo(LEVEL, 2147483647);
    game.goOnline();
    game.answer("/Mission/missionSuccess", REPLY);
    auto shown = openResult(true);
    ASSERT_TRUE(game.settle());
    // Counting this win as usual would add 1 to the largest int, which is undefined for a signed
    // value. The count must stay put instead of turning negative.
    EXPECT_EQ(my.getLevelFightNumInfo(LEVEL), 2147483647);
    shown->hide();
}

TEST_F(BattleResults, AFirstWinShowsTheBadgeAndMovesTheCampaignARepeatDoesNeither) {
    ConfigInfo::ISNET = false;
    auto& my = GameUtils::myInfo();
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    // Taken before the win is reported, since the reply moves the campaign on. The repeat below is
    // measured against a second snapshot taken after that move.
    const int current = my.curSceneLevel();
    game.goOnline();
    game.answer("/Mission/missionSuccess", REPLY);
    auto first = openResult(true);
    ASSERT_TRUE(game.settle());
    EXPECT_TRUE(first->isFirstWin());
    EXPECT_TRUE(first->firstWinBadge()->visible());
    for (const auto& x3 : first->x3Labs()) EXPECT_TRUE(x3->visible());
    EXPECT_NE(my.curSceneLevel(), current);
    EXPECT_EQ(my.getLevelInfoByLevel(LEVEL), 3);
    EXPECT_EQ(my.getLevelFightNumInfo(LEVEL), 1);
    countUp();
    shot("result-win");
    first->hide();

    const int moved = my.curSceneLevel();
    GameSceneUtil::myInfoDatas->setOrgCurHP(GameSceneUtil::myInfoDatas->maxHP() / 2);  // two stars
    // The second result is opened over the same battle, which is still running in the driver. It
    // counts as a new win of the level, so the fight count goes to 2 while the recorded grade and
    // the campaign stay where the first win left them.
    auto again = openResult(true);
    ASSERT_TRUE(game.settle());
    EXPECT_FALSE(again->isFirstWin());
    EXPECT_FALSE(again->firstWinBadge()->visible());
    EXPECT_EQ(again->grade(), 2);
    EXPECT_EQ(my.curSceneLevel(), moved);
    EXPECT_EQ(my.getLevelInfoByLevel(LEVEL), 3) << "a lower grade never replaces a higher one";
    EXPECT_EQ(my.getLevelFightNumInfo(LEVEL), 2);
    again->hide();
}

TEST_F(BattleResults, ExtrasOfEveryTypeAreShownAndApplied) {
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    ConfigInfo::ISNET = true;
    auto& my = GameUtils::myInfo();
    // The type, id and num form the extra of the reply. The applied check looks at the live
    // account after the panel has processed it and compares it with the figures captured before
    // the loop.
    struct Case {
        int type, id, num;
        std::function<bool()> applied;
    };
    const double gold = my.gold(), jade = my.diamond(), tower = my.towerGameGold();
    const auto items = my.itemList().size();
    const auto heroes = my.heroList().size();
    // The captured figures are taken once for all rows. That works because each row changes a
    // different part of the account; a second row for gold, say, would have to allow for the 7
    // added by the first. The equipment row sends num 9 and still adds a single piece.
    const Case cases[] = {
        {0, 0, 0, [] { return true; }},
        {BonusConst::TYPE_GOLD, 0, 7, [&] { return my.gold() == gold + 7; }},
        {BonusConst::TYPE_DIAMOND, 0, 4, [&] { return my.diamond() == jade + 4; }},
        {BonusConst::TYPE_HERO_SOUL, 10003, 5, [&] { return my.getHeroSoul(10003) && my.getHeroSoul(10003)->count() >= 5; }},
        {BonusConst::TYPE_EQUIP, 11001, 9, [&] { return my.itemList().size() == items + 1; }},
        {BonusConst::TYPE_HERO, 10020, 1, [&] { return my.heroList().size() == heroes + 1; }},
        {BonusConst::TYPE_SHOP_ITEM, 20001, 2, [&] {
             // Shop items are kept as stacks, so the stack is searched by id, and a count of at
             // least 2 is accepted in case the player already owned some.
             for (const auto& stack : my.shopItemList())
                 if (stack->id() == 20001 && stack->count() >= 2) return true;
             return false;
         }},
        {BonusConst::TYPE_TOWER_GAME_GOLD, 0, 6, [&] { return my.towerGameGold() == tower + 6; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto panel = std::make_shared<GameResultPanel>(true, true);
        // The server id is derived from the type, 901 for type 1, so no two rows of the table hand
        // out the same id.
        panel->showQuickBattle(json{{"extra", {{"type", c.type}, {"id", c.id}, {"sid", 900 + c.type}, {"num", c.num}}}},
                               LEVEL);
        EXPECT_EQ(panel->extraArea()->numChildren() == 0, c.type == 0);
        EXPECT_TRUE(c.applied());
        if (c.type == BonusConst::TYPE_HERO_SOUL) { EXPECT_NE(panel->extraText().find("武魂x5"), std::string::npos); }
        panel->hide();
    }
    // A sweep: grade 3 recorded, one more fight, no first win, no retry.
    auto sweep = std::make_shared<GameResultPanel>(true, true);
    // The next level has no record yet in this test, so the grade 3 and the single fight can only
    // come from this sweep. The panels of the loop above were all booked on LEVEL.
    sweep->showQuickBattle(json::parse(REPLY), LEVEL + 1);
    EXPECT_EQ(my.getLevelInfoByLevel(LEVEL + 1), 3);
    EXPECT_EQ(my.getLevelFightNumInfo(LEVEL + 1), 1);
    EXPECT_EQ(sweep->firstWinBadge(), nullptr);
    EXPECT_EQ(sweep->textLab()->text(), SceneLevelUtil::getWinTxtByGrade(3));
    countUp();
    EXPECT_FALSE(sweep->retryBtn()->touchable());
    tapOn(*sweep->confirmBtn());
    EXPECT_FALSE(PopupManager::contain(sweep));
    EXPECT_NE(GameFactory::gameScene, nullptr) << "a sweep's confirm only closes the panel";
}

TEST_F(BattleResults, MistypedReplyFieldsCountAsZeroWithATrace) {
    vtest::TraceCapture traces;
    // Four kinds of bad input in one reply: a number written as text is still read as 12, a list
    // and a bare number in place of the extra object give 0 and leave a trace, and the absent
    // heroExp reads as 0.
    const auto r = GameResultPanel::Reply::read(json::parse(R"({"money":"12","jade":[1],"extra":5})"));
    EXPECT_EQ(r.money, 12);
    EXPECT_EQ(r.jade, 0);
    EXPECT_EQ(r.heroExp, 0);
    EXPECT_EQ(r.extraType, 0);
    EXPECT_TRUE(traces.contains("jade is not a number"));
    EXPECT_TRUE(traces.contains("extra is not an object"));
}

// Amounts beyond the int range are clamped, never wrapped: a reply of 3e9 gold
// adds gold; experience gains below 0 take nothing; the totals saturate.
TEST_F(BattleResults, HostileAmountsKeepThePlayerInRange) {
    // Money and jade stop at the largest int, the two experience fields stop at 0 from below, also
    // when the number comes as text, and pvpExp may be negative because an arena loss takes merit
    // away.
    const auto r = GameResultPanel::Reply::read(
        json::parse(R"({"money":3e9,"jade":1e300,"exp":-50,"heroExp":"-7","pvpExp":-1e300})"));
    EXPECT_EQ(r.money, 2147483647);
    EXPECT_EQ(r.jade, 2147483647);
    EXPECT_EQ(r.exp, 0);
    EXPECT_EQ(r.heroExp, 0);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would not give an int expression.
    EXPECT_EQ(r.pvpExp, -2147483647 - 1);

    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    auto& my = GameUtils::myInfo();
    my.setGold(1000);
    // Only 47 points below the largest int, so the clamped gain of the next reply must saturate
    // the total and not wrap it.
    my.setExp(2147483600);
    my.setPvpExp(40);
    const double gold = my.gold();
    auto panel = std::make_shared<GameResultPanel>(true, true);
    panel->showQuickBattle(json::parse(R"({"money":3e9,"exp":1e300})"), LEVEL);
    // The purse is a double and is not held to the int range: 1000 plus the clamped 2147483647
    // gives 2147484647. Only the single amount in the reply is clamped.
    EXPECT_EQ(my.gold(), gold + 2147483647.0);
    EXPECT_EQ(my.exp(), 2147483647);
    panel->hide();
    // A loss shows its own sign ("+-5000000" before) and takes from the purse.
    const double richer = my.gold();
    auto loss = std::make_shared<GameResultPanel>(true, true);
    loss->showQuickBattle(json::parse(R"({"money":-5000000,"extra":{"type":1,"num":-50}})"), LEVEL);
    countUp();
    EXPECT_EQ(loss->goldLab()->text(), "-5000000");
    EXPECT_EQ(loss->jadeLab()->text(), "+0");
    EXPECT_EQ(loss->extraText(), "-50");
    // Both parts of the reply are taken from the purse: 5000000 as money and 50 as the extra,
    // which is gold as well, so together 5000050.
    EXPECT_EQ(my.gold(), richer - 5000050);
    loss->hide();
    // An arena loss beyond the player's merit leaves 0, not a negative total.
    my.setPvpExp(detail::addClamped(my.pvpExp(), r.pvpExp));
    // 40 plus the smallest int is -2147483608, which still fits an int. Clamping the sum to the
    // int range would therefore not yield 0; the total needs a floor of its own.
    EXPECT_EQ(my.pvpExp(), 0);
    EXPECT_GE(my.pvpLevel(), 1);
}

TEST_F(BattleResults, ButtonsAndTheLevelUpWaitForEveryCountAlsoWithDeadHeroes) {
    game.goOnline();
    auto& my = GameUtils::myInfo();
    // The distance to the next player level. The reply pays one point more, so exactly one
    // level-up is due, whatever the experience the player starts with.
    const int need = StaticData::getWholeLvExp(my.level() + 1) - my.exp();
    game.answer("/Mission/missionSuccess",
                json{{"money", 50}, {"jade", 0}, {"exp", need + 1}, {"heroExp", 20}}.dump());
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    heroOnField(102, true);
    auto panel = openResult(true);
    ASSERT_TRUE(game.settle());
    EXPECT_FALSE(panel->retryBtn()->visible());
    EXPECT_FALSE(panel->confirmBtn()->visible());
    EXPECT_EQ(popupOf<PlayerLvUpPopUp>(), nullptr);
    advance(33 * 10);
    EXPECT_FALSE(panel->confirmBtn()->visible()) << "halfway through the counts";
    countUp();
    EXPECT_TRUE(panel->retryBtn()->visible());
    EXPECT_TRUE(panel->confirmBtn()->visible());
    int lvUps = 0;
    // Counts all matching popups because popupOf() would not notice a second one. The count is
    // repeated after another full wait, so a level-up offered again by a later frame would show up
    // as 2.
    for (const auto& p : PopupManager::getInstance().popups()) lvUps += std::dynamic_pointer_cast<PlayerLvUpPopUp>(p) != nullptr;
    EXPECT_EQ(lvUps, 1);
    countUp();
    lvUps = 0;
    for (const auto& p : PopupManager::getInstance().popups()) lvUps += std::dynamic_pointer_cast<PlayerLvUpPopUp>(p) != nullptr;
    EXPECT_EQ(lvUps, 1) << "once";
    popupOf<PlayerLvUpPopUp>()->hide();
    panel->hide();
}

TEST_F(BattleResults, ARefusedOrUndecodableResultLeavesAConfirmThatLeadsHome) {
    game.goOnline();
    // The screens the player lands on ask for their own figures.
    game.server.onAny(vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    // A well-formed refusal and a body that is no JSON at all take different ways to failure, and
    // both must end in the same state: no spinner, a visible confirm and no retry. No counting is
    // waited for, since there are no rewards to count.
    for (const char* body : {R"({"status":12,"info":"不行","keep":"1"})", "not json"}) {
        SCOPED_TRACE(body);
        game.server.on("/game/Mission/missionNewFail", vtest::LoopbackServer::reply(body));
        start(LevelConst::TYPE_NORMAL, LEVEL);
        loseByWall();
        ASSERT_EQ(hudEnd(), "showGameResult lose 1");
        auto panel = openResult(false);
        ASSERT_TRUE(game.settle());
        advance(100);
        EXPECT_FALSE(LoadingSpinner::isShown());
        ASSERT_TRUE(panel->confirmBtn()->visible());
        EXPECT_FALSE(panel->retryBtn()->visible());
        TextAlert::clear();  // the server's message, shown by the shared handling
        tapOn(*panel->confirmBtn());
        advance(500);
        EXPECT_EQ(GameFactory::gameScene, nullptr) << "the battle is released";
        EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_LEVEL_SELECTED) << "home as after a defeat";
        int results = 0;
        // The log also holds what the home screens ask for, so the requests are filtered by path
        // before counting.
        for (const auto& r : game.server.requests()) results += r.path == "/game/Mission/missionNewFail";
        EXPECT_EQ(results, 1) << "the result is not sent again";
        game.server.clearRequests();
        varnholt::TextAlert::clear();
        // No teardown before this one, unlike in the loops above: the confirm has already released
        // the battle, and the check on the null scene has proved it.
        driver.reset();
    }
}

TEST_F(BattleResults, RetryWithoutStaminaOpensThePurchaseOfferAndKeepsThePanel) {
    game.goOnline();
    game.answer("/Mission/missionNewFail", "{}");
    game.answer("/User/getApRestoreInfo", R"({"count":1,"diamond":20})");
    start(LevelConst::TYPE_NORMAL, LEVEL);
    loseByWall();
    GameUtils::myInfo().setCurAP(0);
    auto panel = openResult(false);
    ASSERT_TRUE(game.settle());
    countUp();
    shot("result-lose");
    ASSERT_TRUE(panel->retryBtn()->visible());
    EXPECT_EQ(panel->retryBtn()->lab()->text(), "重新挑战");
    tapOn(*panel->retryBtn());
    ASSERT_TRUE(game.settle());
    EXPECT_TRUE(PopupManager::contain(panel));
    EXPECT_EQ(game.server.requests().back().path, "/game/User/getApRestoreInfo");
    // Remembered to tell the scenes apart. Without stamina the retry must leave this battle in
    // place; with 60 stamina the same button must close the panel and put a different scene here.
    const auto battle = GameFactory::gameScene;
    ASSERT_NE(battle, nullptr);
    // The offer (a confirmation, or the message that none is left) declined.
    ConfirmPanel::hide();
    Alert::clear();
    advance(100);

    GameUtils::myInfo().setCurAP(60);
    tapOn(*panel->retryBtn());
    EXPECT_FALSE(PopupManager::contain(panel));
    EXPECT_NE(GameFactory::gameScene, battle) << "the same battle again, a new scene";
}

// ---- the splashes ----

TEST_F(BattleResults, StarsComeFromTheWallOrTheHearts) {
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    EXPECT_EQ(hudEnd(), "showGameResult win 0");
    EXPECT_EQ(GameWinEffect::starCount(), 3) << "full wall, no death, no revive";
    driver->sim().teardown();
    start(LevelConst::TYPE_WOODMAN, 20001);
    scene().decHeart();
    scene().woodKillAdd(1000);
    // The kills are added from outside, so the driver runs one more step before the end of the
    // battle is read.
    driver->run(1);
    ASSERT_EQ(hudEnd(), "showGameResult win 0");
    // One heart lost out of a full rating of three leaves two stars. The splash is then played out
    // to show that the number of lit stars agrees with this figure.
    EXPECT_EQ(GameWinEffect::starCount(), 2);
    auto splash = std::make_shared<GameWinEffect>(0);
    splash->show();
    advance(2000);
    int lit = 0;
    for (const auto& star : splash->stars()) lit += star->lit();
    EXPECT_EQ(lit, 2);
    splash->hide();
}

TEST_F(BattleResults, ATapDuringTheGrowDoesNothingAfterItContinuesAtOnce) {
    ConfigInfo::ISNET = false;
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    auto splash = std::make_shared<GameWinEffect>(0);
    splash->show();
    // The splash arms itself somewhere between 700 and 1200 ms. A tap before that must be dropped
    // and not remembered, which is why continued() is checked right after it.
    advance(700);  // the grow under way
    EXPECT_FALSE(splash->armed());
    tapOn(*splash->word());
    EXPECT_FALSE(splash->continued());
    advance(500);
    ASSERT_TRUE(splash->armed());
    advance(300);
    shot("win");
    tapOn(*splash->word());
    EXPECT_TRUE(splash->continued());
    EXPECT_NE(popupOf<GameResultPanel>(), nullptr);
    // Long enough for the splash's own timeout to pass. The tap has already opened the result, so
    // a timeout that still fired would leave two panels.
    advance(6000);
    int panels = 0;
    for (const auto& p : PopupManager::getInstance().popups()) panels += std::dynamic_pointer_cast<GameResultPanel>(p) != nullptr;
    EXPECT_EQ(panels, 1) << "the timeout no longer matters";
}

TEST_F(BattleResults, AFriendOfferOpenPastTheTimeoutGivesExactlyOneResult) {
    ConfigInfo::ISNET = false;
    start(LevelConst::TYPE_NORMAL, LEVEL);
    auto helper = std::make_shared<PlayerInfo>();
    helper->uid = 7;
    helper->nickName = "关云长";
    helper->mainHero = std::make_shared<HeroInfo>(10020, 901);
    helper->workingHeroList = {helper->mainHero};
    // The helper is planted before the defeat is played, because the splash offers to add this
    // player as a friend once its time is up.
    GameSceneUtil::vo->assistInfo = helper;
    loseByWall();
    auto splash = std::make_shared<GameLoseEffect>(LevelConst::LOSE_REASON_WALL_HP_0);
    splash->show();
    advance(3000);
    ASSERT_TRUE(splash->armed());
    // 6.5 s in all without a tap: the timeout has passed and brought up the friend offer. The
    // result has to wait behind it, another 5 s included, and closing the offer is what opens the
    // one panel.
    advance(3500);
    const auto offer = popupOf<PlayerInfoPanel>();
    ASSERT_NE(offer, nullptr);
    shot("add-friend");
    EXPECT_EQ(popupOf<GameResultPanel>(), nullptr);
    advance(5000);
    offer->hide();
    int panels = 0;
    for (const auto& p : PopupManager::getInstance().popups()) panels += std::dynamic_pointer_cast<GameResultPanel>(p) != nullptr;
    EXPECT_EQ(panels, 1);
}

TEST_F(BattleResults, TheDefeatShowsItsReasonAndTheDrawItsStrip) {
    start(LevelConst::TYPE_NORMAL, LEVEL);
    // Reason 1 has a text of its own, while 9 is not a known reason and must fall back to the
    // generic text instead of an empty or missing label.
    for (const auto& [reason, text] : {std::pair{1, "城墙被摧毁啦！"}, std::pair{9, "error reason"}}) {
        auto splash = std::make_shared<GameLoseEffect>(reason);
        splash->show();
        advance(1300);
        ASSERT_NE(splash->reasonLab(), nullptr);
        EXPECT_EQ(splash->reasonLab()->text(), text);
        EXPECT_NEAR(splash->dim()->alpha(), 0.8, 1e-6);
        if (reason == 1) shot("lose");
        splash->hide();
    }
    auto draw = std::make_shared<GameDrawEffect>();
    draw->show();
    advance(1300);
    ASSERT_NE(draw->strip(), nullptr);
    shot("draw");
    draw->hide();
}

// ---- where the buttons lead ----

TEST_F(BattleResults, ConfirmSuggestionAndAddHeroesLeaveTheBattleForTheirScreens) {
    ConfigInfo::ISNET = false;
    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    auto won = openResult(true);
    countUp();
    tapOn(*won->confirmBtn());
    advance(500);
    EXPECT_EQ(GameFactory::gameScene, nullptr) << "confirm releases the battle";
    EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_LEVEL_SELECTED);
    driver.reset();

    start(LevelConst::TYPE_NORMAL, LEVEL);
    loseByWall();
    auto lost = openResult(false);
    countUp();
    // Worked out before the tap, because the suggestion belongs to a panel that the tap leaves
    // behind. The wall and the equipment have their own screens; any other kind of suggestion
    // leads to the shop.
    const std::string expected = lost->suggestKind() == LevelConst::SUGGEST_LVUP_WALL ? QelPanelManager::STATE_WALL_LEVELUP
                                 : lost->suggestKind() == LevelConst::SUGGEST_EQUIP   ? QelPanelManager::STATE_HERO_LIST
                                                                                      : QelPanelManager::STATE_SHOP;
    tapOn(*lost->suggestBtn());
    advance(500);
    EXPECT_EQ(GameFactory::gameScene, nullptr);
    EXPECT_EQ(QelPanelManager::curState(), expected);
    driver.reset();

    start(LevelConst::TYPE_NORMAL, LEVEL, "");
    GameUtils::myInfo().setExp(StaticData::getWholeLvExp(2));
    GameUtils::myInfo().setExp(StaticData::getWholeLvExp(3));
    auto offer = std::make_shared<PlayerLvUpPopUp>(1, 10);
    // The button tapped below belongs to the offer of heroes, so the test stops here if this
    // level-up does not make one.
    ASSERT_TRUE(offer->offersHeroes());
    offer->show();
    advance(400);
    tapOn(*offer->addHeroBtn());
    advance(500);
    EXPECT_FALSE(PopupManager::contain(offer));
    EXPECT_EQ(GameFactory::gameScene, nullptr);
    EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_HERO_LIST);
}

TEST_F(BattleResults, ExperienceRingsRaiseAHerosGainAndOtherRingsDoNot) {
    auto hero = std::make_shared<HeroInfo>(10001, 301);
    const auto silver = std::make_shared<ItemInfo>(23001, 1);
    const auto seal = std::make_shared<ItemInfo>(33002, 2);
    // The gains expected below rest on these rows of the item table. If the data changes, the test
    // stops here and names the row instead of failing later with an unexplained number.
    ASSERT_TRUE(ItemConst::containType(silver->sds()->logicType(), ItemConst::L_TYPE_EXP));
    ASSERT_DOUBLE_EQ(silver->sds()->expPercentAdd(), 0.05);
    ASSERT_DOUBLE_EQ(seal->sds()->expPercentAdd(), 0.1);
    EXPECT_EQ(ResultHeroIcon::gainOf(*hero, 100), 100);
    hero->equipItem(silver);
    hero->equipItem(seal, true);
    // The two rings add 5 and 10 percent, so 100 becomes 115. At the largest int the same bonus
    // would reach about 2.47 billion, so the gain has to saturate there.
    EXPECT_EQ(ResultHeroIcon::gainOf(*hero, 100), 115);
    EXPECT_EQ(ResultHeroIcon::gainOf(*hero, 0), 0);
    EXPECT_EQ(ResultHeroIcon::gainOf(*hero, 2147483647), 2147483647) << "a reply's gain at the top of the range";
    // Both rings are still worn here, so the 0 that follows shows that the level cap outweighs any
    // bonus.
    hero->setExp(StaticData::getHeroWholeLvExp(hero->getMaxLv()));
    EXPECT_EQ(ResultHeroIcon::gainOf(*hero, 100), 0) << "at the cap";
}
