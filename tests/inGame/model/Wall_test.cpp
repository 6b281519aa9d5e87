// The wall on the simulator: looks and breaking sounds by HP share, the
// invisibility and its 30-second re-use window, the talent invisibility, the
// timers standing under the pauses, and the talent samples.
#include "inGame/model/Wall.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/Image.h"
#include "inGame/model/BuffModel.h"
#include "data/staticData/StaticData.h"
#include "engine/media/AudioMixer.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/data/AntiHackData.h"
#include "support/BattleHarness.h"
#include "support/ShippedTables.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

// Wraps the rows in a root element, parses them and hands the result to StaticData under the
// table's name. ASSERT_TRUE needs a void function and returns only from this helper, so rows that
// do not parse never reach initMap().
void fillRows(const std::string& table, const std::string& rows) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(("<root>" + rows + "</root>").c_str()));
    StaticData::initMap(doc, table);
}

class WallTest : public ::testing::Test {
protected:
    // The tables come first because battles and talents read them. The player's info is global, so
    // it is reset both here and in TearDown(); otherwise a talent set by one test would carry over
    // into the next.
    void SetUp() override {
        vtest::loadShippedTable("buff");
        // The value grows by 0.1 s a level from a base of 1: level 27 gives 1 + 27 × 0.1 = 3.7 s.
        fillRows("wallTalent", "<row><id>10</id><baseValue>1</baseValue><valuePerLevel>0.1</valuePerLevel></row>");
        GameUtils::resetMyInfo();
    }
    void TearDown() override {
        GameUtils::resetMyInfo();
        engine::AudioMixer::close();
    }
    // The battle running, with in-battle data of a 1000-HP wall and, when
    // asked, the talent "invisible when broken" at 3.7 s.
    void startBattle(bool talent) {
        // The talent goes in before battle.start() and initByMyInfo(), so that the in-battle data
        // is built from a player who already has it.
        if (talent) GameUtils::myInfo().setCurWallTalent({std::make_shared<WallTalentInfo>(10, 27)});
        battle.start();
        GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
        GameSceneUtil::myInfoDatas->initByMyInfo();
        // Set before the fight begins, so the wall starts whole and the HP values in the tests
        // read as thousandths.
        GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
        battle.runUntilFighting();
    }
    Wall& wall() { return *battle.scene().wall(); }
    void frames(int n) { battle.frames(n); }

    vtest::BattleHarness battle;
};

}  // namespace

TEST_F(WallTest, LooksAndBreakingSoundsFollowTheHPShare) {
    startBattle(false);
    struct Case {
        int hp;
        int look;
        bool sound;
        bool pulse;
    };
    // The cases run in order on one wall, each starting from the look the last one left. 79% is
    // already look 2 while exactly 80% is still look 1. Mending from 290 to 500 changes the look
    // and sounds too, but the return to look 1 is silent. The button pulses only in look 3.
    const Case cases[] = {{790, 2, true, false}, {290, 3, true, true}, {500, 2, true, false}, {800, 1, false, false}};
    EXPECT_EQ(wall().wallState(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        // playsStarted() is a running total, so each case compares it with its own starting count.
        const auto plays = engine::AudioMixer::playsStarted();
        GameSceneUtil::myInfoDatas->setOrgCurHP(c.hp);
        frames(2);  // the sound file arrives on a later turn
        EXPECT_EQ(wall().wallState(), c.look);
        EXPECT_EQ(engine::AudioMixer::playsStarted() - plays, c.sound ? 1u : 0u);
        ASSERT_NE(battle.hud().last("playSupportItemBtnTween"), nullptr);
        EXPECT_EQ(battle.hud().last("playSupportItemBtnTween")->args, c.pulse ? "1" : "0");
        ASSERT_NE(wall().view(), nullptr);
        // The current look has to be the bottom child after each change, whichever look it
        // replaced.
        EXPECT_EQ(wall().getChildAt(0).get(), wall().view().get());
    }
    EXPECT_FALSE(wall().isInvi());
    wall().addBuff(Wall::TALENT_INVI_BUFF);
    // 10% takes the wall from look 1 straight to look 3. No frame runs before the next check, so
    // the new view and its filter must be in place when setOrgCurHP() returns.
    GameSceneUtil::myInfoDatas->setOrgCurHP(100);
    EXPECT_NE(wall().view()->filter(), nullptr) << "the tint carries over to the new look";
    battle.headless().frame();
    battle.headless().keep("wall_broken_invisible");
}

TEST_F(WallTest, TheTalentMakesEachWorseLookInvisibleForItsWholeSeconds) {
    startBattle(true);
    // 70% is look 2, the first worse look. The talent answers inside the call, before any frame
    // has run.
    GameSceneUtil::myInfoDatas->setOrgCurHP(700);
    ASSERT_TRUE(wall().isInvi());
    // The 3.7 s of the talent are cut to whole seconds, hence 3000 and not 3700.
    EXPECT_EQ(wall().buffs().front()->timeLeft(), 3000);
    EXPECT_LE(wall().inviTimer(), 0) << "a forced invisibility leaves the window alone";
    EXPECT_FALSE(wall().inviBelowPeriod);
    // 88 frames would take off 2992 ms and leave 8, so the 89th is the first that ends it.
    frames(89);  // 89 frames take 89 × 34 = 3026 ms off
    EXPECT_FALSE(wall().isInvi());
    // Look 3 is worse again, so the talent works a second time, and again without opening the
    // re-use window.
    GameSceneUtil::myInfoDatas->setOrgCurHP(200);
    EXPECT_TRUE(wall().isInvi());
    EXPECT_LE(wall().inviTimer(), 0);
}

TEST_F(WallTest, ASecondInvisibilityWithinThirtySecondsInvitesTheDispel) {
    startBattle(false);
    // Nothing is running yet, so this one opens the window and is not counted as coming too early.
    wall().addBuff(Wall::TALENT_INVI_BUFF);  // t = 0
    EXPECT_EQ(wall().inviTimer(), Wall::INVI_PERIOD);
    EXPECT_FALSE(wall().inviBelowPeriod);
    frames(600);  // 20 s of battle
    wall().addBuff(Wall::TALENT_INVI_BUFF);
    EXPECT_TRUE(wall().inviBelowPeriod);
    EXPECT_GT(wall().inviTimer(), 0);
    // After 20 of the 30 seconds about 10000 ms remain. A restarted window would read INVI_PERIOD
    // again.
    EXPECT_LT(wall().inviTimer(), 11000) << "the window was not restarted";
    ASSERT_EQ(wall().buffs().size(), 1u) << "the new invisibility replaces the old";
    EXPECT_EQ(wall().buffs().front()->timeLeft(), 3000);
    // 600 + 330 frames are 31 s since the first invisibility. Had the second one restarted the
    // window, some 19 s would still be left and the third would count as too early.
    frames(330);  // 31 s
    wall().addBuff(Wall::TALENT_INVI_BUFF);
    EXPECT_FALSE(wall().inviBelowPeriod);
    EXPECT_EQ(wall().inviTimer(), Wall::INVI_PERIOD);
    // Ends the invisibility at once, with no frame needed.
    wall().removeInvi();
    EXPECT_FALSE(wall().isInvi());
}

TEST_F(WallTest, TimersStandUnderBothPausesAndTheTintPulses) {
    startBattle(false);
    wall().addBuff(Wall::TALENT_INVI_BUFF, 1000, true);
    frames(1);
    // Both readings are taken after one running frame, so they are values in motion and not the
    // starting ones.
    const int left = wall().buffs().front()->timeLeft();
    const double tint = wall().tintCount();
    battle.scene().pause();
    // 60 frames are 2 s, twice the buff's 1000 ms. A timer that ran on under the pause would have
    // used it up.
    frames(60);
    EXPECT_EQ(wall().buffs().front()->timeLeft(), left);
    battle.scene().play();
    // The second kind of pause: the scene itself plays again and the objects are held one by one.
    GameFactory::pauseAllObjExcept();
    frames(60);
    EXPECT_EQ(wall().buffs().front()->timeLeft(), left);
    EXPECT_DOUBLE_EQ(wall().tintCount(), tint);
    GameFactory::playAllObj();
    frames(1);
    // One frame takes 34 ms off, which shows that the timer goes on from where it stood.
    EXPECT_EQ(wall().buffs().front()->timeLeft(), left - 34);
    EXPECT_NE(wall().tintCount(), tint);
    ASSERT_NE(wall().view(), nullptr);
    EXPECT_NE(wall().view()->filter(), nullptr);
}

TEST_F(WallTest, TalentLevelsAreSampledEveryFiftyFirstUpdate) {
    // The same steps as startBattle(), but with the talent at level 4 and the HP left as
    // initByMyInfo() sets it.
    GameUtils::myInfo().setCurWallTalent({std::make_shared<WallTalentInfo>(10, 4)});
    battle.start();
    GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
    GameSceneUtil::myInfoDatas->initByMyInfo();
    battle.runUntilFighting();  // the wall's first update
    // Cleared after the first update, so the list starts empty while the wall's count already
    // stands at 1.
    AntiHackData::init();
    frames(49);
    EXPECT_TRUE(AntiHackData::wallTalent.empty()) << "50 updates";
    // With nothing sampled yet the record still carries its fields: zeros for the numbers and
    // empty arrays for the lists.
    const auto record = AntiHackData::getServerData();
    EXPECT_EQ(record["atk"], 0);
    EXPECT_EQ(record["arrowNum"], 0);
    EXPECT_EQ(record["wallTalent"].dump(), "[]");
    EXPECT_EQ(record["heroAttr"].dump(), "[]");
    // 1 + 49 + 1 = 51 updates, and exactly one sample is taken.
    frames(1);
    ASSERT_EQ(AntiHackData::wallTalent.size(), 1u) << "the 51st";
    EXPECT_EQ(AntiHackData::wallTalent.front().talentId, 10);
    EXPECT_EQ(AntiHackData::wallTalent.front().level, 4);
}
