// The player state filled from login records (small records in
// tests/fixtures/login) and with the new-player defaults; malformed records are
// refused whole.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/ItemInfo.h"
#include "data/info/MonsterManual.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/HeroPool.h"
#include "data/record/RecordInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/storage/LocalRecord.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Runtime.h"
#include "net/ServiceLoader.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "support/ExitRecorder.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// A login record of the fixtures, parsed as the request layer parses replies.
json fixture(const std::string& name) {
    std::ifstream in(std::string(VARNHOLT_TEST_FIXTURES) + "/login/" + name);
    std::stringstream text;
    text << in.rdbuf();
    json record = engine::parseBoundedJson(text.str(), ServiceLoader::MAX_REPLY_DEPTH);
    // ASSERT macros work only in functions without a result, so a broken fixture is reported with
    // EXPECT and still handed to the caller.
    EXPECT_TRUE(record.is_object()) << name;
    return record;
}

// Tests of MyInfo::init, with and without a login record. The fill also writes to static state
// outside MyInfo, such as the recruit times and the tutorial step, and it depends on the ISNET
// flag and the platform. The fixture therefore puts these back around each test, which
// resetMyInfo() alone would not cover.
class MyInfoInitTest : public vtest::InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        for (const char* table : {"scene", "bowLevel", "bowAtkLevel", "bowSpeedLevel", "wallTalent"})
            vtest::loadShippedTable(table);
        SeekHeroUtil::reset();
        TutorialLogic::curServerStep = 0;
        ConfirmPanel::hide();
        ConfigInfo::ISNET = true;  // login records come from the game server
    }
    // ISNET and the platform go back to the values saved at construction, as some tests change
    // them and later ones would otherwise run offline or as iOS. The base class is torn down last,
    // the reverse of SetUp.
    void TearDown() override {
        SeekHeroUtil::reset();
        TutorialLogic::curServerStep = 0;
        ConfigInfo::ISNET = _savedIsNet;
        Platform::type = _savedPlatform;
        ConfirmPanel::hide();
        InfoTest::TearDown();
    }
    static MyInfo& info() { return GameUtils::myInfo(); }

    // Records of the fixture with one change each, which the fill takes: a
    // fresh state per case, no fatal box, then the case's checks.
    struct TakenCase {
        const char* name;
        std::function<void(json&)> spoil;
        std::function<void(MyInfo&)> check;
    };
    static void expectTaken(std::span<const TakenCase> cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            GameUtils::resetMyInfo();
            SeekHeroUtil::reset();
            // Read anew for each case, so that the changes of one spoil never reach the next.
            json record = fixture("player.json");
            c.spoil(record);
            // A refused record ends the helper and with it the remaining cases, since check would
            // read a state that was not filled.
            ASSERT_TRUE(info().init(record));
            EXPECT_FALSE(ConfirmPanel::isShown());
            c.check(info());
        }
    }

    engine::Runtime runtime;

private:
    // These initialisers run when the test object is built, before SetUp sets ISNET to true, so
    // they hold the value from before the test.
    bool _savedIsNet = ConfigInfo::ISNET;
    std::string _savedPlatform = Platform::type;
};

TEST_F(MyInfoInitTest, ARecordFillsTheAccountTheBagAndTheRoster) {
    // The expected numbers come from player.json. A change to that fixture has to be carried over
    // here and to the other tests that fill from it, such as the refusals, which expect its gold,
    // heroes and pieces to survive.
    ASSERT_TRUE(info().init(fixture("player.json")));
    auto& me = info();
    EXPECT_TRUE(me.isShowCode);
    EXPECT_EQ(me.totalLogin, 37);
    EXPECT_EQ(TutorialLogic::curServerStep, 999);
    EXPECT_TRUE(MonsterManual::containMonster(1002));
    EXPECT_TRUE(MonsterManual::containMonster(3101));
    EXPECT_EQ(SeekHeroUtil::getTime(2), 43000);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 2);
    EXPECT_EQ(me.nickName, "赵云");
    EXPECT_EQ(me.level(), 4);
    EXPECT_EQ(me.pvpExp(), 12);
    EXPECT_EQ(me.gold(), 12345.5);
    EXPECT_EQ(me.towerGameGold(), 80);
    EXPECT_EQ(me.diamond(), 260);
    EXPECT_EQ(me.curAP(), 20);  // the record's stamina replaces the level's refill
    EXPECT_EQ(me.maxAP(), 54);
    EXPECT_EQ(me.APTs(), 99);
    EXPECT_TRUE(me.hasFirstPayed());
    EXPECT_EQ(me.timeLimitBuySec, 3600);
    EXPECT_TRUE(me.timeLimitBuyDone());
    EXPECT_EQ(me.vipDayLeft, 0);
    EXPECT_EQ(me.freeQbNum, 0);  // no month card, no tickets
    EXPECT_EQ(me.getLevelFightNumInfo(1001), 2);

    // Consumables: item id 0 and empty stacks add nothing.
    ASSERT_EQ(me.shopItemList().size(), 2u);
    EXPECT_EQ(me.getTowerGamePassportCount(), 2);
    EXPECT_EQ(me.getShopItemCount(40001), 7);
    ASSERT_EQ(me.itemList().size(), 4u);
    EXPECT_EQ(me.getItemBySID(901)->improveLevel(), 2);
    // Pieces that arrive with the login are not news, so none of the marks for new things may be
    // raised.
    EXPECT_FALSE(me.hasNewWeapon || me.hasNewRing || me.hasNewArmor || me.hasNewItem);

    ASSERT_EQ(me.heroList().size(), 3u);
    const auto& lead = me.heroList()[0];
    EXPECT_EQ(lead->sid(), 501);
    // Grade before experience: grade 2 lets the hero past grade 0's cap of 50.
    EXPECT_EQ(lead->grade(), 2);
    EXPECT_EQ(lead->level(), 65);
    // Bag before heroes: the slots hold the bag's own pieces by server id, the
    // second ring from equip4.
    EXPECT_EQ(lead->weapon(), me.getItemBySID(901));
    EXPECT_EQ(lead->ring(), me.getItemBySID(902));
    EXPECT_EQ(lead->ring2(), me.getItemBySID(903));
    EXPECT_EQ(lead->armor(), nullptr);
    // This piece lies in the bag but no hero's slot names it, so it must not be tied to a wearer.
    EXPECT_EQ(me.getItemBySID(904)->equipedHero(), nullptr);
    ASSERT_TRUE(lead->skillInfo());
    EXPECT_EQ(lead->skillInfo()->exp(), 35);
    const auto& second = me.heroList()[1];
    EXPECT_EQ(second->sid(), 502);
    EXPECT_EQ(second->mSkillID(), 10305);
    EXPECT_EQ(second->weapon(), nullptr);  // "0" and an unknown piece leave slots empty
    EXPECT_EQ(second->armor(), nullptr);
    EXPECT_EQ(me.heroList()[2]->grade(), 1);

    ASSERT_EQ(me.heroSoulList().size(), 2u);  // a count of 0 adds nothing
    EXPECT_EQ(me.getHeroSoul(10003)->count(), 3);
    EXPECT_EQ(me.getHeroSoul(10002)->count(), 4);
    EXPECT_EQ(me.getHeroSoul(10001), nullptr);
}

TEST_F(MyInfoInitTest, TheCampaignPointersMoveToTheFirstLevelNotCleared) {
    // The record names the last level cleared and the fill moves to the next one. Level 1007 leads
    // to 1008, while 1015 ends chapter 1 and leads to chapter 2, level 2001. After 9025 nothing
    // follows, so the pointer stays and isLastLevel() turns true. Hard mode moves the same way
    // once chapter 1 is done, from 1002020 to chapter 3, level 1003001. Until then its values are
    // passed on unchanged. Numbers may also come as text, as in the fourth case.
    struct Case {
        const char* name;
        json current, hard;
        int scene, level, hScene, hLevel;
        bool last;
    } cases[] = {
        {"nothing cleared: hard mode stays closed", {{"groupId", 0}, {"missionId", 0}},
         {{"groupId", 0}, {"missionId", 0}}, 1, 1001, 0, 0, false},
        {"inside chapter 1: hard values as the record gives them", {{"groupId", 1}, {"missionId", 1007}},
         {{"groupId", 0}, {"missionId", 1001005}}, 1, 1008, 0, 1001005, false},
        {"chapter 1 done: hard mode opens", {{"groupId", 1}, {"missionId", 1015}},
         {{"groupId", 0}, {"missionId", 0}}, 2, 2001, 1, 1001001, false},
        {"later: both move on", {{"groupId", "4"}, {"missionId", "4020"}},
         {{"groupId", 2}, {"missionId", 1002020}}, 5, 5001, 3, 1003001, false},
        {"the end stays", {{"groupId", 9}, {"missionId", 9025}},
         {{"groupId", 9}, {"missionId", 1009025}}, 9, 9025, 9, 1009025, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUtils::resetMyInfo();
        // The small record is enough here; its two mission entries are replaced per case.
        json record = fixture("base.json");
        record["currMission"] = c.current;
        record["currHMission"] = c.hard;
        ASSERT_TRUE(info().init(record));
        EXPECT_EQ(info().curSceneId, c.scene);
        EXPECT_EQ(info().curSceneLevel(), c.level);
        EXPECT_EQ(info().curHSceneId, c.hScene);
        EXPECT_EQ(info().curHSceneLevel(), c.hLevel);
        EXPECT_EQ(info().isLastLevel(), c.last);
    }
}

TEST_F(MyInfoInitTest, AbsentOptionalKeysReadAsTheirDefaults) {
    // A value that is neither the fixture's 0 nor the expected 999, so the check below proves that
    // init() wrote the step.
    TutorialLogic::curServerStep = 5;
    ASSERT_TRUE(info().init(fixture("base.json")));
    EXPECT_FALSE(info().isShowCode);
    EXPECT_EQ(info().totalLogin, 0);
    EXPECT_EQ(TutorialLogic::curServerStep, 999);  // no step: the tutorial is finished
    EXPECT_EQ(info().nickName, "");
    EXPECT_EQ(info().level(), 1);
    // Stamina missing from a record reads as 0; the full refill belongs to new players, who start
    // without a record.
    EXPECT_EQ(info().curAP(), 0);
    EXPECT_TRUE(info().heroList().empty());
    EXPECT_TRUE(info().workingHeroList().empty());

    GameUtils::resetMyInfo();
    json record = fixture("base.json");
    record["newTutorial"] = 3;
    // One count is a number and the other is text, and both have to be read.
    record["monthCard"] = {{"leftDays", 5}, {"freeQbNum", "20"}};
    ASSERT_TRUE(info().init(record));
    EXPECT_EQ(TutorialLogic::curServerStep, 3);
    EXPECT_TRUE(TutorialLogic::isInTutorial());
    EXPECT_EQ(info().vipDayLeft, 5);
    EXPECT_EQ(info().freeQbNum, 20);
}

TEST_F(MyInfoInitTest, AMalformedRecordEndsInTheFatalBoxWithTheStateUntouched) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        // The text expected after "login record refused: ". It names the path to the faulty value,
        // with list positions counted from 0, so the second piece of the bag is bag.equip[1]. A
        // part of the line is enough for the match.
        const char* fault;
    } cases[] = {
        {"not an object", [](json& r) { r = json::array(); }, "the record is not an object"},
        {"no recruit", [](json& r) { r.erase("recruit"); }, "recruit is missing"},
        {"no bow", [](json& r) { r.erase("bow"); }, "bow is missing"},
        {"no bag", [](json& r) { r.erase("bag"); }, "bag is missing"},
        {"null current mission", [](json& r) { r["currMission"] = nullptr; }, "currMission is missing"},
        {"no hard mission", [](json& r) { r.erase("currHMission"); }, "currHMission is missing"},
        {"no endless", [](json& r) { r.erase("endless"); }, "endless is missing"},
        {"no offer", [](json& r) { r.erase("timeLimitPay"); }, "timeLimitPay is missing"},
        {"no month card", [](json& r) { r.erase("monthCard"); }, "monthCard is missing"},
        {"no gold", [](json& r) { r.erase("money"); }, "money is missing"},
        {"no tower coins", [](json& r) { r.erase("tgold"); }, "tgold is missing"},
        {"no jade", [](json& r) { r.erase("jade"); }, "jade is missing"},
        {"jade as words", [](json& r) { r["jade"] = "lots"; }, "jade is not a number"},
        {"gold as an object", [](json& r) { r["money"] = json::object(); }, "money is not a number"},
        {"a flag as a list", [](json& r) { r["isFirstPay"] = json::array({1}); }, "isFirstPay is not a number"},
        {"the bag as a list of pieces", [](json& r) { r["bag"] = json::array({1}); }, "bag is not an object"},
        {"souls as a list", [](json& r) { r["heroSoulList"] = json::array({3}); }, "heroSoulList is not an object"},
        {"the name as a list", [](json& r) { r["name"] = json::array(); }, "name is not a text"},
        {"the bow as a list", [](json& r) { r["bow"] = json::array({1, 2}); }, "bow is not an object"},
        {"heroes as text", [](json& r) { r["heroList"] = "none"; }, "heroList is not a list"},
        {"a hero as a number", [](json& r) { r["heroList"] = json::array({5}); }, "heroList[0] is not an object"},
        {"a piece without a number", [](json& r) { r["bag"]["equip"][1]["equipSid"] = json::array(); },
         "bag.equip[1].equipSid is not a number"},
        {"items as an object", [](json& r) { r["bag"]["item"] = {{"itemId", 1}}; }, "bag.item is not a list"},
        {"souls under a name", [](json& r) { r["heroSoulList"] = {{"zhao", 3}}; }, "heroSoulList has the key"},
        {"monsters of words", [](json& r) { r["monsterList"] = {1001, "x"}; }, "monsterList[1] is not a number"},
        {"endless items broken", [](json& r) { r["endless"]["supportItem"] = {{{"id", "?"}}}; },
         "endless.supportItem[0].id is not a number"},
    };
    // The state of the first login stays what it was.
    ASSERT_TRUE(info().init(fixture("player.json")));
    // The state is deliberately not reset between cases: the values of the good login above have
    // to survive each refusal in turn.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json record = fixture("player.json");
        c.spoil(record);
        vtest::TraceCapture trace;
        // The recorder's calls add up over the cases, so each one compares with the count it
        // started from.
        const auto exits = vtest::ExitRecorder::calls().size();
        int events = 0;
        // Unchanged values alone could also come from a fill that wrote and then restored. No
        // GOLD_CHANGE during the refused call shows that the gold was not touched on the way.
        auto handle = info().addEventListener(MyEvent::GOLD_CHANGE, [&](engine::Event&) { ++events; });
        EXPECT_FALSE(info().init(record));
        // The listener refers to the local counter and the player state outlives this turn of the
        // loop, so it has to go before the counter does.
        info().removeEventListener(handle);
        // On failure the first captured line is printed; the check for an empty capture is needed
        // because front() must not be called on an empty list.
        EXPECT_TRUE(trace.contains(std::string("login record refused: ") + c.fault)) << (trace.lines().empty() ? std::string() : trace.lines().front());
        EXPECT_EQ(events, 0);
        EXPECT_EQ(info().gold(), 12345.5);
        EXPECT_EQ(info().heroList().size(), 3u);
        EXPECT_EQ(info().itemList().size(), 4u);
        EXPECT_EQ(info().curSceneLevel(), 2001);
        EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 2);
        // The box offers only the way out: one button with the exit label and no cancel. Tapping
        // it asks for the exit once, which the recorder counts while the test runs on.
        ASSERT_TRUE(ConfirmPanel::isShown());
        EXPECT_EQ(ConfirmPanel::text(), MyInfo::MSG_BAD_RECORD);
        EXPECT_EQ(ConfirmPanel::confirmLabel(), ServiceLoader::LABEL_EXIT);
        EXPECT_FALSE(ConfirmPanel::cancelShown());
        ConfirmPanel::tapConfirm();
        EXPECT_EQ(vtest::ExitRecorder::calls().size(), exits + 1);
    }
}

TEST_F(MyInfoInitTest, OddValuesThatTheFillReadsAreTakenNotRefused) {
    // The counterpart of the refusals: values of an unexpected type whose reading is still clear.
    // A flag may be true or false, "+350" and " 350 " both read as 350, and blank text reads as 0.
    // An empty list passes for an empty object and the other way round, but a filled one does not:
    // the bag as [1] is refused above.
    const TakenCase cases[] = {
        {"an empty slot as empty text", [](json& r) { r["heroList"][0]["equip2"] = ""; },
         [](const MyInfo& me) { EXPECT_FALSE(me.getHeroBySID(501)->armor()); }},
        {"a flag as true", [](json& r) { r["isShowCode"] = true; },
         [](const MyInfo& me) { EXPECT_TRUE(me.isShowCode); }},
        {"first purchase as true", [](json& r) { r["isFirstPay"] = true; },
         [](const MyInfo& me) { EXPECT_TRUE(me.hasFirstPayed()); }},
        {"first purchase as false", [](json& r) { r["isFirstPay"] = false; },
         [](const MyInfo& me) { EXPECT_FALSE(me.hasFirstPayed()); }},
        {"experience with a sign", [](json& r) { r["exp"] = "+350"; },
         [](const MyInfo& me) { EXPECT_EQ(me.level(), 4); }},
        {"experience with blanks", [](json& r) { r["exp"] = " 350 "; },
         [](const MyInfo& me) { EXPECT_EQ(me.level(), 4); }},
        {"jade as blank text", [](json& r) { r["jade"] = " "; },
         [](const MyInfo& me) { EXPECT_EQ(me.diamond(), 0); }},
        {"an empty bag as an empty list", [](json& r) { r["bag"] = json::array(); },
         [](const MyInfo& me) {
             EXPECT_TRUE(me.itemList().empty());
             EXPECT_TRUE(me.shopItemList().empty());
         }},
        {"an empty month card as an empty list", [](json& r) { r["monthCard"] = json::array(); },
         [](const MyInfo& me) { EXPECT_EQ(me.vipDayLeft, 0); }},
        {"no heroes as an empty object", [](json& r) { r["heroList"] = json::object(); },
         [](const MyInfo& me) { EXPECT_TRUE(me.heroList().empty()); }},
        {"tower coins below 0, kept as they are", [](json& r) { r["tgold"] = -5000; },
         [](const MyInfo& me) { EXPECT_EQ(me.towerGameGold(), -5000); }},
        {"gold beyond any purse", [](json& r) { r["money"] = 1e308; },
         [](const MyInfo& me) {
             // The amount is cut to kMaxAmount. The view counts in units of ten thousand (万), so
             // the text stands for 9007199254740992, which is 2 to the power 53, the end of the
             // range in which a double holds each whole number exactly.
             EXPECT_EQ(me.gold(), detail::kMaxAmount);
             EXPECT_EQ(me.getGoldView(), "900719925474.0992万");
         }},
        {"two pieces under one server id",
         [](json& r) { r["bag"]["equip"][1]["equipSid"] = r["bag"]["equip"][0]["equipSid"]; },
         [](const MyInfo& me) {
             // Four pieces became three because the second one repeats server id 901. The row id
             // checked next tells which of the two was kept.
             EXPECT_EQ(me.itemList().size(), 3u) << "the first is kept, the second refused with a line";
             EXPECT_EQ(me.getItemBySID(901)->sds()->id(), 11001);
         }},
    };
    expectTaken(cases);
}

// Found by fuzzing: a count the server wrote past the int range reads as the
// largest int, and the totals over it overflowed.
TEST_F(MyInfoInitTest, CountsAtTheEdgeOfTheIntRangeAddUpWithoutOverflowing) {
    // Each case starts from a count at this limit and then adds to it. Signed overflow is
    // undefined in C++, so the sums must stop here and not wrap to a negative number.
    static constexpr int kMax = std::numeric_limits<int>::max();
    const TakenCase cases[] = {
        {"free support items",
         [](json& r) {
             // The first count is beyond even the unsigned 64-bit range, so the JSON library keeps
             // it as a floating-point number, and the fill still has to make it an int. Parsing
             // text is the way to get such a value, as no integer literal could hold it.
             r["endless"]["supportItem"] = json::parse(R"([{"id": 1000, "num": 92233720368547758082}, {"id": 1003, "num": 1}])");
         },
         [](MyInfo& me) {
             EXPECT_EQ(me.getSupportFreeUseCount(1000), kMax);
             // The total would be the largest int plus 1 from the second item, so the sum over the
             // items needs the limit as well as each single count.
             EXPECT_EQ(me.getFreeSupportItemTotalCount(), kMax);
             me.addFreeSupportItems({{1000, 5}});
             EXPECT_EQ(me.getSupportFreeUseCount(1000), kMax);
         }},
        {"tower passports in two stacks",
         [](json& r) { r["bag"]["item"] = json::parse(R"([{"itemId": 50001, "num": 2147483647}])"); },
         [](MyInfo& me) {
             // Nine more passports on top of a full stack: the total over the stacks has to stop
             // at the limit.
             me.addShopItem(std::make_shared<ShopItemInfo>(50001, 9));
             EXPECT_EQ(me.getTowerGamePassportCount(), kMax);
         }},
        {"hero souls",
         [](json& r) { r["heroSoulList"] = {{"10003", "1e12"}}; },
         [](MyInfo& me) {
             // The text "1e12" reads as the largest int, and three further souls leave it there.
             me.addHeroSoul(std::make_shared<HeroSoulInfo>(10003, 3));
             EXPECT_EQ(me.getHeroSoul(10003)->count(), kMax);
         }},
        {"a piece at the highest strengthening level",
         [](json& r) { r["bag"]["equip"][1]["strenLv"] = 2147483647; },
         [](MyInfo& me) {
             auto piece = me.getItemBySID(902);
             ASSERT_EQ(piece->improveLevel(), kMax);
             // Strengthening at the top must neither wrap the level nor spoil the costs derived
             // from it: a product that overflowed could give a need of 0 or less, which the loop
             // below rules out.
             piece->improve();
             EXPECT_EQ(piece->improveLevel(), kMax);
             for (const auto& need : piece->getImproveNeedItems()) EXPECT_GT(need.count, 0);
         }},
        {"a wall talent at the top",
         [](json& r) { r["wallTalent"] = json::parse(R"([{"talentId": 1, "level": 2147483647}])"); },
         [](MyInfo& me) {
             auto talent = me.curWallTalent().front();
             // One more upgrade at the largest int keeps the level where it is.
             talent->upGrade();
             EXPECT_EQ(talent->level(), kMax);
         }},
        {"the last endless level passed at the top",
         [](json& r) { r["endless"]["level"] = 2147483647; },
         [](MyInfo& me) {
             // The run normally stands one above the level passed, as 4 gives 5 in the progress
             // test. Here there is no next number, so it stays at the limit, and the reset then
             // records the level before it.
             EXPECT_EQ(me.curEndlessLevel(), kMax);
             me.resetEndless();
             EXPECT_EQ(me.lastEndlessLevel(), kMax - 1);
         }},
    };
    expectTaken(cases);
}

TEST_F(MyInfoInitTest, NewPlayersOnLineGetTheSmallStartAndTheTutorial) {
    ConfigInfo::ISNET = true;
    Platform::type = Platform::TYPE_IOS;
    // Without a record init() gives the new-player defaults. Stamina starts full, at 51 for level
    // 1, and the tutorial starts at step 1, unlike offline play, which has it finished.
    info().init();
    EXPECT_EQ(info().gold(), 100);
    EXPECT_EQ(info().diamond(), 10);
    EXPECT_EQ(info().level(), 1);
    EXPECT_EQ(info().totalLogin, 1);
    EXPECT_EQ(info().curAP(), info().maxAP());
    EXPECT_EQ(info().maxAP(), 51);
    EXPECT_FALSE(info().isShowCode);  // hidden on iOS
    EXPECT_EQ(TutorialLogic::curServerStep, 1);

    // A fresh state, so that the flag seen next comes from the Android start and not from the iOS
    // one.
    GameUtils::resetMyInfo();
    Platform::type = Platform::TYPE_ANDROID;
    info().init();
    EXPECT_TRUE(info().isShowCode);
}

TEST_F(MyInfoInitTest, OfflineNewPlayersGetTheTestAmountsWithTheTutorialFinished) {
    // init() chooses the start amounts by this flag, so it has to be set before the call; TearDown
    // restores it.
    ConfigInfo::ISNET = false;
    info().init();
    EXPECT_EQ(info().gold(), 5000000);
    EXPECT_EQ(info().diamond(), 3010000);
    EXPECT_EQ(TutorialLogic::curServerStep, 999);
    EXPECT_FALSE(TutorialLogic::isInTutorial());
    EXPECT_EQ(info().curAP(), info().maxAP());
}

TEST_F(MyInfoInitTest, ARecordFillsTheCrossbowTheWallTheLineUpAndTheProgress) {
    ASSERT_TRUE(info().init(fixture("player.json")));
    auto& me = info();
    EXPECT_EQ(me.curBowLevel(), 3);
    EXPECT_EQ(me.bowAtkLv(), 7);
    EXPECT_EQ(me.bowSpdLv(), 5);
    // The record decides how many talents there are: two here, against the ten that a new player
    // gets.
    ASSERT_EQ(me.curWallTalent().size(), 2u);
    EXPECT_EQ(me.getWallTalentInfo(2)->level(), 1);

    // The battle list: B at slot 0 as main hero, A at slot 1; the unknown
    // server id and the empty entry stay out.
    const auto lineUp = me.workingHeroList();
    ASSERT_EQ(lineUp.size(), 2u);
    EXPECT_EQ(lineUp[0]->sid(), 502);
    EXPECT_EQ(lineUp[1]->sid(), 501);
    ASSERT_TRUE(me.mainHero);
    EXPECT_EQ(me.mainHero->sid(), 502);
    EXPECT_EQ(me.mainHero->loc, 0);
    EXPECT_EQ(me.heroList()[0]->loc, 1);
    // The third hero is owned but not named in the battle list, so it must have no place in the
    // line-up.
    EXPECT_FALSE(me.heroList()[2]->isWorking());

    EXPECT_TRUE(me.isSceneRewardGetted(1));
    EXPECT_FALSE(me.isHSceneRewardGetted(1));
    EXPECT_EQ(me.getLevelInfoByLevel(1001), 3);
    EXPECT_EQ(me.getLevelInfoByLevel(1002), 1);
    EXPECT_EQ(me.getLevelFightNumInfo(1001), 2);
    EXPECT_FALSE(me.needShowAllComplete);

    // Endless level 4 with best 2: the run stands at 5 and the best at 4.
    EXPECT_EQ(me.curEndlessLevel(), 5);
    EXPECT_EQ(me.maxEndlessLevel(), 4);
    EXPECT_EQ(me.maxEndlessRank(), 17);
    EXPECT_EQ(me.endLessLeftCount(), 3);
    EXPECT_EQ(me.endlessBuyCount, 1);
    EXPECT_TRUE(me.endlessDailyRankRewardGetted);
    EXPECT_EQ(me.lastEndlessLevel(), 0);  // -3 is stored as 0
    EXPECT_EQ(me.getSupportFreeUseCount(1001), 2);
    // The total runs over all support items: two of 1001 and one more from another entry.
    EXPECT_EQ(me.getFreeSupportItemTotalCount(), 3);

    // After a login each of the three towers has to exist with one try left and nothing completed.
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        auto tower = me.getTowerGameInfo(id);
        ASSERT_TRUE(tower);
        EXPECT_EQ(tower->rank, 0);
        EXPECT_EQ(tower->curCompletedIndex, 0);
        EXPECT_EQ(tower->countLeft, 1);
        EXPECT_EQ(tower->currStatus, TowerGameInfo::STATE_PRE_START);
    }
}

TEST_F(MyInfoInitTest, EmptyRosterAndTheEndOfTheCampaign) {
    json record = fixture("base.json");
    record["heroList"] = json::array();
    record["btHeroList"] = json::array();
    record["heroSoulList"] = json::array();  // the server's empty map
    record["currMission"] = {{"groupId", 9}, {"missionId", 9025}};
    ASSERT_TRUE(info().init(record));
    // An empty battle list leaves no main hero, and with no owned hero either the head picture
    // falls back to 10001.
    EXPECT_FALSE(info().mainHero);
    EXPECT_EQ(info().headHeroID(), 10001);
    EXPECT_TRUE(info().isLastLevel());
}

TEST_F(MyInfoInitTest, SavedCellsReturnOutsideTheTutorialOnly) {
    // The cells come from the local store, not from the login record. They are flushed before
    // init() so that the fill finds them under the same record name.
    engine::LocalRecord saved(RecordInfo::RECORD_NAME);
    saved.data()[RecordInfo::KEY_HERO_POS] = json::parse(R"([{"sid": 501, "x": 3, "y": 2}])");
    ASSERT_TRUE(saved.flush());
    struct Case {
        const char* name;
        json newTutorial;
        int x, y;
    } cases[] = {{"tutorial finished", 0, 3, 2}, {"tutorial at step 3", 3, 0, 0}};
    // Hero 501 is at work in both cases, through the battle list of the fixture, so the tutorial
    // step alone makes the difference: cell 3, 2 once it is finished, 0, 0 while it is at step 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUtils::resetMyInfo();
        SeekHeroUtil::reset();
        json record = fixture("player.json");
        record["newTutorial"] = c.newTutorial;
        ASSERT_TRUE(info().init(record));
        auto hero = info().getHeroBySID(501);
        ASSERT_TRUE(hero->isWorking());
        EXPECT_EQ(hero->inGamePosX, c.x);
        EXPECT_EQ(hero->inGamePosY, c.y);
    }
}

TEST_F(MyInfoInitTest, NewPlayersKeepTheirTalentsThroughResetBase) {
    ConfigInfo::ISNET = true;
    info().init();
    EXPECT_EQ(info().curBowLevel(), 1);
    ASSERT_EQ(info().curWallTalent().size(), 10u);
    // Talent ids start at 1 and list positions at 0, hence id - 1; the list is expected in the
    // order of the ids.
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(info().curWallTalent()[id - 1]->level(), 0);

    // A hero and a piece are added so that the reset has something to clear. resetBase() empties
    // the roster and the bag, but has to leave the ten talents and the start gold alone.
    info().addHero(HeroPool::createNewHero(10001, 9));
    info().addItem(std::make_shared<ItemInfo>(11001, 5), true);
    info().resetBase();
    EXPECT_TRUE(info().heroList().empty());
    EXPECT_TRUE(info().itemList().empty());
    EXPECT_EQ(info().curWallTalent().size(), 10u);
    EXPECT_EQ(info().gold(), 100);

    // A static call that returns a talent list without using the player's own, whose levels are
    // all 0 at this point.
    const auto tutorial = MyInfo::getTutorialSceneWallTalent();
    // A fatal check, because the loop indexes positions 0 to 9. In this list talents 2, 5 and 7
    // stand at 50 and the others at 0.
    ASSERT_EQ(tutorial.size(), 10u);
    for (int id = 1; id <= 10; ++id)
        EXPECT_EQ(tutorial[id - 1]->level(), id == 2 || id == 5 || id == 7 ? 50 : 0) << id;
}

}  // namespace
