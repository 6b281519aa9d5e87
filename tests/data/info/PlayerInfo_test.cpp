// Other players from the server's player objects and hero records.
#include "data/info/PlayerInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/ItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/staticData/sds/SkillSDS.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// The mSkill table gets the three master skills these tests expect heroes to carry: 10301 and
// 10302 as defaults, 10305 as an explicit choice in the line-up.
class PlayerInfoTest : public vtest::InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        vtest::fillTable("mSkill", "<row><id>10301</id></row><row><id>10302</id></row><row><id>10305</id></row>");
    }
};

TEST_F(PlayerInfoTest, APlayerObjectFillsEveryFieldNumbersAsNumbersOrText) {
    PlayerInfo player;
    EXPECT_EQ(player.nickName, "none");
    // Numbers arrive both bare and quoted, and several keys land under other names: "fight" in fp,
    // "sid" in serverID, "winNum" in pvpWinCount and "isGive" in hasSend. The single "uid" fills
    // both uid and accountID.
    player.loadInfo(json::parse(R"({"uid": "321", "name": "小乔", "level": 17, "fight": "45678", "pvpExp": 90,
        "sid": 3, "winNum": "12", "isGive": "1", "isFriend": 0,
        "mHero": {"heroId": 10001, "heroSid": "555", "grade": 2, "exp": 95, "equip1": 11001, "strenLv1": 2}})"));
    EXPECT_EQ(player.uid, 321);
    EXPECT_EQ(player.accountID, 321);
    EXPECT_EQ(player.nickName, "小乔");
    EXPECT_EQ(player.level, 17);
    EXPECT_EQ(player.fp, 45678);
    EXPECT_EQ(player.pvpExp, 90);
    EXPECT_EQ(player.serverID, 3);
    EXPECT_EQ(player.pvpWinCount, 12);
    EXPECT_TRUE(player.hasSend);
    EXPECT_FALSE(player.isFriend);
    ASSERT_TRUE(player.mainHero);
    EXPECT_EQ(player.mainHero->sid(), 555);
    EXPECT_EQ(player.mainHero->grade(), 2);
    // Experience 95 gives level 10, and 30 gives level 4 in the line-up test: one level per ten
    // points, counted from level 1.
    EXPECT_EQ(player.mainHero->level(), 10);
    EXPECT_EQ(player.mainHero->mSkillID(), 10301);  // the row's default for an absent one
    ASSERT_TRUE(player.mainHero->weapon());
    EXPECT_EQ(player.mainHero->weapon()->improveLevel(), 2);
    ASSERT_TRUE(player.mSkillSDS());
    EXPECT_EQ(player.mSkillSDS()->id(), 10301);

    // A later object without "mHero" keeps the main hero; the rest is overwritten.
    auto hero = player.mainHero;
    player.loadInfo(json::parse(R"({"uid": 5, "isGive": 2})"));
    // This compares pointers, so the hero must be the very same object and not an equal one built
    // again. Screens or code holding the old pointer would otherwise drift from the player.
    EXPECT_EQ(player.mainHero, hero);
    // A missing name is stored as empty text; the initial "none" does not come back.
    EXPECT_EQ(player.nickName, "");
    EXPECT_EQ(player.level, 0);
    EXPECT_FALSE(player.hasSend);  // only 1 counts
    player.loadInfo(json::parse(R"({"uid": 5, "isGive": true})"));
    EXPECT_TRUE(player.hasSend);  // true is 1

    PlayerInfo fresh;
    // Without a main hero there is no skill to look up, so mSkillSDS() has to answer null instead
    // of reaching through mainHero.
    fresh.loadInfo(json::object());
    EXPECT_FALSE(fresh.mainHero);
    EXPECT_FALSE(fresh.mSkillSDS());
}

TEST_F(PlayerInfoTest, TheLineUpKeepsEachHerosOwnSkillsAndStartsWithItsMainHero) {
    PlayerInfo player;
    player.loadWorkHeroInfo(json::array());  // an empty list changes nothing
    player.loadWorkHeroInfo(json());
    EXPECT_TRUE(player.workingHeroList.empty());

    // Three entries give two heroes: the string at the end is skipped and does not spoil the
    // records before it.
    player.loadWorkHeroInfo(json::parse(R"([
        {"heroId": 10001, "grade": 6, "skillExp": 95, "mSkillId": 10305},
        {"heroId": 10002, "heroSid": 77, "mSkillId": 0, "exp": 30},
        "not a record"])"));
    ASSERT_EQ(player.workingHeroList.size(), 2u);
    const auto& first = player.workingHeroList[0];
    EXPECT_EQ(first->sid(), 10001);  // no server id: the hero id
    EXPECT_EQ(first->mSkillID(), 10305);
    ASSERT_TRUE(first->skillInfo());
    EXPECT_EQ(first->skillInfo()->sds()->id(), 300203);  // the ghost skill of grade 6
    EXPECT_EQ(first->skillInfo()->level(), 10);          // at the level of its experience
    const auto& second = player.workingHeroList[1];
    EXPECT_EQ(second->sid(), 77);
    // A "mSkillId" of 0 counts as no choice, so the hero gets a default just as with an absent
    // key.
    EXPECT_EQ(second->mSkillID(), 10302);
    EXPECT_EQ(second->level(), 4);
    // The main hero is the first list entry itself, not a copy, and mSkillSDS() follows it to
    // 10305.
    EXPECT_EQ(player.mainHero, first);
    EXPECT_EQ(player.mSkillSDS()->id(), 10305);
}

}  // namespace
