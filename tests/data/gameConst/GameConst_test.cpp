/*
 * Pins the constants of the game and checks the small functions built on them. Compile-time
 * assertions hold grid sizes and codes, so a changed value stops the build instead of failing a
 * test. The fixture's tests write the mutable statics of GameConstData and Platform, which the
 * margin and touch functions read at each call, and TearDown puts them back. The plain tests at
 * the end touch no shared state and call lookup functions with values at and beyond the edges of
 * their ranges.
 */
#include <gtest/gtest.h>

#include "data/gameConst/BonusConst.h"
#include "data/gameConst/BuffConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/gameConst/MSkillConst.h"
#include "data/gameConst/PVPConst.h"
#include "data/gameConst/SkillConst.h"
#include "toolkit/platform/Platform.h"

using namespace varnholt;

namespace {

// The grid the battle, the hero placement and the touch mapping build on.
static_assert(GameConstData::GAME_V_MAX == 7 && GameConstData::GAME_H_MAX == 10);
static_assert(GameConstData::POS_INTER == 70 && GameConstData::POS_INTER_HALF == 35);
static_assert(GameConstData::WALL_POS_X == 170 && GameConstData::POS_OFFSET_Y == 160);
static_assert(GameConstData::BOLT_X == 60 && GameConstData::BOLT_Y == 320);

// Codes stored in the data tables and sent by the server.
static_assert(BuffConst::TYPE_CHARM == 12 && BuffConst::TYPE_PER_ONSHOT == 100);
static_assert(BuffConst::ELEPHANT_STUN_BUFF_ID == 4050000);
static_assert(SkillConst::CAST_TYPE_STAR_ROUND_REC_ZHUO_TAI == 171 && SkillConst::CAST_TYPE_BOSS_ANTI_INVI == 2011);
static_assert(SkillConst::ID_BREAK_INVI == 200111);
static_assert(BonusConst::TYPE_HERO == 5 && BonusConst::TYPE_TOWER_GAME_GOLD == 7);
static_assert(HeroConst::CLASS_TYPE_RAID_BOSS == 9999 && HeroConst::ENEMY_TYPE_TANK_MONSTER == 16);
static_assert(HeroConst::NEW_PLAYER_SOULS[1][0] == 10011 && HeroConst::TUTORIAL_WEAPON[2] == 12001);
static_assert(ItemConst::L_TYPE_ATK_BLOCKITEMS == 30);

class GameConstDataTest : public testing::Test {
protected:
    // Stage size and scene transform are process-wide statics, so a value left behind would shift
    // the results of whichever test runs next.
    void TearDown() override {
        GameConstData::STAGE_WIDTH = 960;
        GameConstData::STAGE_HEIGHT = 640;
        Platform::scaleX = Platform::scaleY = 1;
        Platform::sceneX = Platform::sceneY = 0;
    }
};

// Both X margins are half the surplus width, cut toward zero, but against different widths:
// getDetalX measures from 960 and getDetalX2 from 1138. At 1137 that gives 177 / 2 = 88 and −1 / 2
// = 0; at 960 the second one goes negative, −178 / 2 = −89.
TEST_F(GameConstDataTest, MarginsOfTheDesignInsideTheStage) {
    struct Case {
        int width, height, detalX, detalY, detalX2;
    };
    const Case cases[] = {
        {960, 640, 0, 0, -89},
        {1137, 640, 88, 0, 0},
        {1138, 721, 89, 40, 0},
        {1400, 640, 220, 0, 131},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        GameConstData::STAGE_WIDTH = c.width;
        GameConstData::STAGE_HEIGHT = c.height;
        EXPECT_EQ(GameConstData::getDetalX(), c.detalX);
        EXPECT_EQ(GameConstData::getDetalY(), c.detalY);
        EXPECT_EQ(GameConstData::getDetalX2(), c.detalX2);
    }
    // The last case left the stage at 1400 by 640, so a ratio worked out from the current size
    // would fail here.
    EXPECT_DOUBLE_EQ(GameConstData::ASPECT_RATIO, 640.0 / 960.0) << "fixed from the initial stage size";
}

TEST_F(GameConstDataTest, TouchesMapThroughTheSceneOffsetAndScale) {
    GameConstData::STAGE_WIDTH = 1100;
    Platform::scaleX = 2;
    Platform::scaleY = 1.5;
    Platform::sceneX = 30;
    Platform::sceneY = 10;
    EXPECT_EQ(GameConstData::getTouchX(531), 110);  // 250.5 − 140, cut toward zero
    EXPECT_EQ(GameConstData::getTouchX(100), -105);  // 35 − 140
    // The stage height is still 640, so Y has no margin to take off: (250 − 10) / 1.5 = 160.
    EXPECT_EQ(GameConstData::getTouchY(250), 160);
    Platform::scaleX = 0;
    EXPECT_EQ(GameConstData::getTouchX(100), 0) << "no scene scale yet: no position";
}

TEST(GameConst, SmallFunctionsOfTheConstantTables) {
    EXPECT_EQ(HeroConst::getRangeStarByType(HeroConst::TYPE_WARRIOR), 2);
    EXPECT_EQ(HeroConst::getRangeStarByType(HeroConst::TYPE_MAGE), 6);
    EXPECT_EQ(HeroConst::getRangeStarByType(HeroConst::TYPE_ARCHER), 8);
    EXPECT_EQ(HeroConst::getRangeStarByType(0), 0);
    // 0 and 9 lie just outside the accepted range of 1 to 8.
    EXPECT_FALSE(HeroConst::isNormalMonster(0));
    EXPECT_TRUE(HeroConst::isNormalMonster(1));
    EXPECT_TRUE(HeroConst::isNormalMonster(8));
    EXPECT_FALSE(HeroConst::isNormalMonster(9));

    EXPECT_EQ(ItemConst::getTypeName(ItemConst::TYPE_RING), "饰品");
    EXPECT_EQ(ItemConst::getTypeName(4), "");
    EXPECT_EQ(ItemConst::getImproveAtrrTxt(ItemConst::TYPE_ARMOR), "防御");
    // The list holds text: blanks around a number must not spoil the match, and an entry that is
    // no number must count as no match instead of throwing.
    EXPECT_TRUE(ItemConst::containType({"1", " 17 "}, ItemConst::L_TYPE_SKILL_CD));
    EXPECT_FALSE(ItemConst::containType({"1", "x"}, ItemConst::L_TYPE_EXP));
    EXPECT_FALSE(ItemConst::containType({}, 1));

    EXPECT_EQ(MSkillConst::getTypeName(MSkillConst::TYPE_HERO_SKILL_CD_DEC), "技能cd减少");
    EXPECT_EQ(MSkillConst::getTypeName(10), "not found");

    struct Case {
        int level;
        std::uint32_t color;
        const char* text;
    };
    // 6 and 7, 12 and 13, 22 and 23 stand on either side of a colour change, so a limit moved by
    // one level fails. The text form keeps leading zeros and uses lower case, as in "#009cff".
    const Case colors[] = {{1, 0xFFFFFF, "#ffffff"},  {6, 0xFFFFFF, "#ffffff"},  {7, 0x00E23A, "#00e23a"},
                           {12, 0x00E23A, "#00e23a"}, {13, 0x009CFF, "#009cff"}, {18, 0xFF22F7, "#ff22f7"},
                           {22, 0xFF22F7, "#ff22f7"}, {23, 0xFFD200, "#ffd200"}};
    for (const auto& c : colors) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(PVPConst::getLvLabColor(c.level), c.color);
        EXPECT_EQ(PVPConst::getLvLabColorStr(c.level), c.text);
    }
}

// A caller has to expect a null pointer, since a name without an animation is answered with null
// and not with a default one.
TEST(GameConst, NoSpecialSkillAnimationForAnEmptyOrUnknownName) {
    EXPECT_EQ(SkillConst::getSpecSkillAnimaInstance(""), nullptr);
    EXPECT_EQ(SkillConst::getSpecSkillAnimaInstance("无名"), nullptr);
}

}  // namespace
