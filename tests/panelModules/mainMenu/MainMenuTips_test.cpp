// The reminder-dot rules: the server flags of the main-info reply and the
// local rules read from the player state and the tables when asked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Asks the dot rules directly, without a stage or a panel. They draw on two sources: flags that
// initServerData() keeps from the last reply, and local rules worked out from the player state,
// the static tables and SeekHeroUtil at the moment of asking. The constructor loads the tables
// first because the local rules look up heroes and upgrade limits in them. All of this is shared
// by the process, so the player state and the flags are reset before and after each test.
class MainMenuTipsTest : public ::testing::Test {
protected:
    MainMenuTipsTest() {
        for (const auto& name : StaticData::getAllMapNames()) StaticDataLoader(StaticData::getDataPath(name)).run();
        GameUtils::resetMyInfo();
        MainMenuTips::reset();
    }
    ~MainMenuTipsTest() override {
        GameUtils::resetMyInfo();
        MainMenuTips::reset();
        // The recruit test fills this shared state; left in place, its countdowns would reach the
        // tests that run afterwards.
        SeekHeroUtil::reset();
    }
    static MyInfo& my() { return GameUtils::myInfo(); }
};

}  // namespace

TEST_F(MainMenuTipsTest, ServerFlagsAreSetUnlessTheFieldIsTheNumberZero) {
    struct Case {
        const char* remind;
        bool shop, quest, friends, gift;
    };
    // Only a numeric zero clears a flag, 0.0 included. A missing field, null, false, the text "0"
    // and -1 all set it, which is why friends is true in the first row, where friend is absent.
    const Case cases[] = {
        {R"({"store":0,"quest":2,"newSrvReward":0})", false, true, true, false},
        {R"({})", true, true, true, true},
        {R"({"store":"0","quest":0,"friend":0,"newSrvReward":1})", true, false, false, true},
        {R"({"store":0.0,"quest":null,"friend":false,"newSrvReward":-1})", false, true, true, true},
    };
    for (const auto& c : cases) {
        // Each reply sets all four flags anew, so no row depends on the one before it: the empty
        // object turns the shop flag back on after the first row cleared it.
        MainMenuTips::initServerData(json::parse(c.remind));
        EXPECT_EQ(MainMenuTips::isShopTips(), c.shop) << c.remind;
        EXPECT_EQ(MainMenuTips::isQuestTips(), c.quest) << c.remind;
        EXPECT_EQ(MainMenuTips::isFriendTips(), c.friends) << c.remind;
        EXPECT_EQ(MainMenuTips::isNewServerGift(), c.gift) << c.remind;
    }
}

TEST_F(MainMenuTipsTest, ActivityListIsReplacedByEachReplyAndAReplyWithoutRemindKeepsAll) {
    // Only "3" and "12" count: 7 has the value 0, x is not a number and 5 holds a text, so the
    // list has two entries.
    MainMenuTips::initServerData(json::parse(R"({"store":0,"activity":{"3":1,"7":0,"12":1,"x":1,"5":"1"}})"));
    EXPECT_TRUE(MainMenuTips::isActivityTips());
    EXPECT_TRUE(MainMenuTips::hasActivityTip(3));
    EXPECT_TRUE(MainMenuTips::hasActivityTip(12));
    EXPECT_FALSE(MainMenuTips::hasActivityTip(7));
    EXPECT_FALSE(MainMenuTips::hasActivityTip(5));  // the text "1" is not the number 1
    EXPECT_EQ(MainMenuTips::activityList().size(), 2u);

    {
        vtest::TraceCapture trace;
        // A default json is null, not an empty object. Null leaves everything as it was, whereas
        // {} would set the four flags.
        MainMenuTips::initServerData(json());  // no remind in the reply
        EXPECT_TRUE(trace.contains("no remind object"));
    }
    EXPECT_TRUE(MainMenuTips::hasActivityTip(12));
    EXPECT_FALSE(MainMenuTips::isShopTips());

    MainMenuTips::initServerData(json::parse(R"({"activity":{}})"));
    // An empty activity object does replace the list, so the entries 3 and 12 are gone.
    EXPECT_FALSE(MainMenuTips::isActivityTips());
    EXPECT_TRUE(MainMenuTips::isShopTips());
}

TEST_F(MainMenuTipsTest, CrossbowAtTheLastRowsNeverLightsTheWallWhateverTheGold) {
    // Money is plentiful, so the dot can only be off because all three upgrades are at their last
    // row.
    my().setGold(1e9);
    my().setDiamond(1e9);
    my().setBowAtkLv(StaticData::getMaxBowAtkLv());
    my().setBowSpdLv(StaticData::getMaxBowSpdLv());
    my().setCurBowLevel(StaticData::getMaxBowLevel());
    EXPECT_FALSE(MainMenuTips::isWallTip());
    my().setBowAtkLv(StaticData::getMaxBowAtkLv() - 1);
    EXPECT_TRUE(MainMenuTips::isWallTip());
    // The diamonds are still there, but without gold the open attack upgrade is out of reach.
    my().setGold(0);
    EXPECT_FALSE(MainMenuTips::isWallTip());
}

TEST_F(MainMenuTipsTest, GradeFiveHeroesNeverEvolveButMayAwaken) {
    auto plain = HeroPool::createNewHero(10001, 1);
    plain->setGrade(5);
    my().addHero(plain);
    // Far more souls than needed, so the grade and not the number of souls is what stops the
    // evolution.
    my().addHeroSoul(HeroPool::createHeroSoul(10001, 10000));
    EXPECT_FALSE(MainMenuTips::isHeroImproveTip());
    EXPECT_FALSE(MainMenuTips::isHeroAwake());  // its row cannot awaken
    auto awakable = HeroPool::createNewHero(10095, 2);
    awakable->setGrade(5);
    my().addHero(awakable, false);  // out of the line-up counts too
    EXPECT_TRUE(MainMenuTips::isHeroAwake());
    EXPECT_TRUE(MainMenuTips::isHeroTip());
}

TEST_F(MainMenuTipsTest, SoulsOfAnOwnedHeroAreNoExchangeDot) {
    // A precondition on the table: the 30 souls below are meant for a hero of this quality.
    ASSERT_EQ(StaticData::getHero(10002)->quality(), 3);
    my().addHeroSoul(HeroPool::createHeroSoul(10002, 30));
    EXPECT_TRUE(MainMenuTips::isHeroSoulExChangeTip());
    // The souls stay as they were; owning the hero is enough to turn the dot off.
    my().addHero(HeroPool::createNewHero(10002, 7));
    EXPECT_FALSE(MainMenuTips::isHeroSoulExChangeTip());
}

TEST_F(MainMenuTipsTest, OnlyKindsTwoToFourLightTheFreeRecruitDot) {
    SeekHeroUtil::init(json::parse(
        R"({"cntDown1":0,"leftChance1":3,"cntDown2":500,"leftChance2":1,"cntDown3":900,"leftChance3":1})"));
    // Kind 1 is free with three chances and still does not count, while kinds 2 and 3 have chances
    // but are waiting for their countdowns.
    EXPECT_FALSE(MainMenuTips::isTravenFree());
    SeekHeroUtil::init(json::parse(
        R"({"cntDown1":0,"leftChance1":3,"cntDown2":0,"leftChance2":0,"cntDown3":0,"leftChance3":1})"));
    // Kind 2 has no wait but no chance left either; kind 3 has both and lights the dot.
    EXPECT_TRUE(MainMenuTips::isTravenFree());
}

TEST_F(MainMenuTipsTest, NewItemsAndAnOpenLineUpSlot) {
    EXPECT_FALSE(MainMenuTips::isNewItemTip());
    my().hasNewRing = true;
    // The new ring alone lights the item dot, through the new-item rule checked above.
    EXPECT_TRUE(MainMenuTips::isItemTip());
    my().setExp(StaticData::getWholeLvExp(10));
    my().addHero(HeroPool::createNewHero(10001, 1));
    EXPECT_TRUE(MainMenuTips::isFullWorkingHeroTip());  // one of three slots filled
}
