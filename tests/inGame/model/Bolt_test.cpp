// The crossbow on the simulator (1/30 s frames, the 960 × 640 stage, scripted
// touches): the firing timer and its touches, automatic fire, aiming at and
// left of the crossbow, the tutorial's hold on shooting, the hold hint, the
// per-arrow rolls on the battle stream in their order, the crit chances, the
// crossbow buffs and the statistics sample.
#include "inGame/model/Bolt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/media/AudioMixer.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/bullet/Arrow.h"
#include "data/info/MyInGameDataInfo.h"
#include "toolkit/asset/InGameObjPool.h"
#include "utils/GameSceneUtil.h"
#include "support/BattleHarness.h"
#include "support/ShippedTables.h"
#include "support/TouchSim.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "utils/GameUtils.h"
#include "data/info/myInfos/MyInfo.h"
#include "role/monsters/EnemyProbes.h"

using namespace varnholt;

namespace {

BattleSim::Options battleOf(const std::string& type) {
    BattleSim::Options options;
    options.gameType = type;
    return options;
}

// A running battle with its crossbow, the tutorial over; it collects every
// arrow the crossbow makes (checked after each frame and each touch).
class BoltBattle : public ::testing::Test {
protected:
    // The default is the training level; derived fixtures pass another type. The type goes in
    // through battle's constructor, so it is fixed before SetUp runs.
    explicit BoltBattle(const std::string& type = LevelConst::TYPE_WOODMAN) : battle(battleOf(type)) {}
    void SetUp() override {
        // Tutorial step, preferences and player records are static and may hold what an earlier
        // test left, so each is set here and put back in TearDown.
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        TutorialLogic::curStep = 0;
        GameUtils::preferenceInfo().setAutoShot(false);
        GameUtils::preferenceInfo().setArrowInputCountTipForbidden(false);
        battle.start();
        vtest::loadShippedTable("bowAtkLevel");
        vtest::loadShippedTable("bowSpeedLevel");
        // Called after the shipped bow tables are loaded, so a derived fixture's rows replace
        // them, and before initByMyInfo works with them.
        tables();
        // One arrow a volley.
        vtest::fillTable("bowLevel", vtest::row({{"id", "1"}, {"arrowNum", "1"}, {"crit", "5"}, {"res", "bow3"},
                                                 {"arrowRes", "arrow1"}}));
        GameUtils::resetMyInfo();
        // All three levels point at row 1 and must be set before initByMyInfo, which takes the
        // battle's values from them.
        GameUtils::myInfo().setCurBowLevel(1);
        GameUtils::myInfo().setBowAtkLv(1);
        GameUtils::myInfo().setBowSpdLv(1);
        GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
        GameSceneUtil::myInfoDatas->initByMyInfo();
        GameSceneUtil::myInfoDatas->resetHPMP();  // a standing wall: the battle goes on
        GameSceneUtil::myInfoDatas->arrowSpeed = 1200;
        battle.runUntilFighting();
        // The atlas pool is static too, so a battle that finds it loaded goes straight on.
        // Otherwise the callback may come on a later turn of the runtime, and up to 40 steps are
        // run for it before the crossbow is made.
        bool loaded = InGameObjPool::atlas() != nullptr;
        if (!loaded) InGameObjPool::init([&] { loaded = true; });
        for (int i = 0; i < 40 && !loaded; ++i) battle.runtime().step();
        ASSERT_TRUE(loaded);
        battle.scene().initBolt();
        battle.frames(1);
        bolt = battle.scene().bolt();
    }
    // googletest runs this even when SetUp stopped at its ASSERT, so it must not touch bolt, which
    // is still null then.
    void TearDown() override {
        ConfirmPanel::hide();
        battle.teardown();
        GameUtils::resetMyInfo();
        TutorialLogic::curServerStep = 0;
        TutorialLogic::curStep = 0;
        GameScene::setAutoBattleSwitch(false);
        GameUtils::preferenceInfo().setAutoShot(false);
        GameUtils::preferenceInfo().setArrowInputCountTipForbidden(false);
    }
    // Rows of the fixture's own, filled before the crossbow is made.
    virtual void tables() {}
    // A new arrow waits in objToAdd until it moves over to gameObjs, so both lists are searched
    // and an arrow may be met many times. The braces copy the lists; the arrows are told apart by
    // pointer.
    void collect() {
        for (const auto& list : {GameFactory::objToAdd, GameFactory::gameObjs})
            for (const auto& object : list)
                if (auto arrow = std::dynamic_pointer_cast<Arrow>(object)) {
                    bool known = false;
                    for (const auto& seen : arrows) known = known || seen == arrow;
                    // Holding the pointer keeps a spent arrow alive, so its address cannot come
                    // back as a new arrow's and its velocity can still be read.
                    if (!known) arrows.push_back(arrow);
                }
    }
    // Runs frames and returns the frames (1-based) in which volleys came.
    std::vector<int> volleyFrames(int n) {
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            const auto before = arrows.size();
            battle.frames(1);
            collect();
            if (arrows.size() > before) at.push_back(i);
        }
        return at;
    }
    // The default point is level with the crossbow at (60, 320), so it aims straight right at
    // angle 0. The arrows are collected at once because a touch can fire without a frame passing.
    void down(double x = 900, double y = 320) {
        touch.down(x, y);
        collect();
    }
    void up(double x = 900, double y = 320) {
        touch.up(x, y);
        collect();
    }

    // touch is built from battle's stage, and members are built in the order they are declared, so
    // battle must stay first.
    vtest::BattleHarness battle;
    vtest::TouchSim touch{battle.stage()};
    std::shared_ptr<Bolt> bolt;
    std::vector<std::shared_ptr<Arrow>> arrows;
};

// The arrow rolls are tested on a normal level, since the training level draws nothing for its
// arrows.
class BoltAutoBattle : public BoltBattle {
protected:
    BoltAutoBattle() : BoltBattle(LevelConst::TYPE_NORMAL) {}
};

}  // namespace

TEST(BoltTables, ThePeriodAndTheFan) {
    EXPECT_EQ(Bolt::shotPeriodOf(300), 228);
    EXPECT_EQ(Bolt::shotPeriodOf(150), 400);
    EXPECT_EQ(Bolt::shotPeriodOf(750), 100);
    constexpr double step = std::numbers::pi / 60;  // 3°
    // Offsets in steps of 3°, centred on the aim: arrow i of n lies at i - (n - 1) / 2 steps. Of
    // four arrows the first is at -1.5 steps, 4.5° to one side.
    const std::vector<std::vector<double>> fans{
        {0}, {-0.5, 0.5}, {-1, 0, 1}, {-1.5, -0.5, 0.5, 1.5}, {-2, -1, 0, 1, 2}};
    for (std::size_t n = 1; n <= fans.size(); ++n)
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_NEAR(Bolt::fanAngle(0.3, static_cast<int>(i), static_cast<int>(n)), 0.3 + fans[n - 1][i] * step,
                        1e-12)
                << n << " arrows, arrow " << i;
}

TEST_F(BoltBattle, AHeldTouchFiresAtOnceThenEach228MsGathered) {
    ASSERT_TRUE(bolt);
    EXPECT_DOUBLE_EQ(bolt->x(), 60);
    EXPECT_DOUBLE_EQ(bolt->y(), 320);
    EXPECT_EQ(bolt->shotPeriod(), 228);
    down();
    EXPECT_EQ(arrows.size(), 1u) << "the first touch fires at once";
    // 33 ms a frame: 231 ≥ 228 at frame 7 (3 left), 234 at frame 14, 237 at 21…
    EXPECT_EQ(volleyFrames(22), (std::vector<int>{7, 14, 21}));
    battle.headless().frame();
    battle.headless().keep("bolt_held_touch");
    up();
    EXPECT_TRUE(volleyFrames(20).empty());
    EXPECT_TRUE(bolt->canShot());
}

TEST_F(BoltBattle, ATapAfterAPeriodFiresAtOnceAQuickSecondTapOnlyWhileHeld) {
    touch.tap(900, 320);
    collect();
    EXPECT_TRUE(volleyFrames(8).empty());
    down();
    EXPECT_EQ(arrows.size(), 2u) << "a tap after a period fires at once";
    up();
    // A quick second tap inside the period, released before it ends: nothing.
    battle.frames(2);
    touch.tap(900, 320);
    collect();
    EXPECT_EQ(arrows.size(), 2u);
    // The early tap is not remembered: the period ends within these frames and no arrow comes.
    EXPECT_TRUE(volleyFrames(10).empty());
    // Inside the period and still held when it ends: it fires then.
    touch.tap(900, 320);
    collect();
    EXPECT_EQ(arrows.size(), 3u);
    battle.frames(2);
    down();
    EXPECT_EQ(arrows.size(), 3u);
    // The tap started the period and two frames were used up, so of the 7 frames it takes 5 are
    // left.
    EXPECT_EQ(volleyFrames(10), (std::vector<int>{5}));
}

TEST_F(BoltAutoBattle, AutomaticBattleFiresEveryPeriodAtTheLastAimPoint) {
    bolt->updateBoltRot(700, 100);
    GameScene::setAutoBattleSwitch(true);
    const int period = bolt->shotPeriod();
    // With a period of 228, 684 / 33 gives 20 and two frames are added, so the third volley, due
    // by frame 21, falls inside.
    const int frames = (3 * period) / 33 + 2;
    volleyFrames(frames);
    EXPECT_GE(arrows.size(), 3u);
    ASSERT_FALSE(arrows.empty());
    EXPECT_LT(arrows.front()->velocityY, 0) << "towards the aim above the crossbow";
    // From (60, 320) to (700, 100) is 640 across and 220 up; y grows downwards, hence the minus.
    EXPECT_NEAR(std::atan2(arrows.front()->velocityY, arrows.front()->velocityX), std::atan(-220.0 / 640), 1e-9);
}

TEST_F(BoltBattle, AHeldFingerThatSlidesTurnsTheCrossbowAndItsVolleysFollowIt) {
    // The crossbow's turn towards a field point, and a volley's flight angle.
    const auto turnTo = [](double x, double y) {
        return std::atan2(y - GameConstData::BOLT_Y, x - GameConstData::BOLT_X);
    };
    const auto flight = [](const std::shared_ptr<Arrow>& arrow) { return std::atan2(arrow->velocityY, arrow->velocityX); };
    down(900, 320);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(flight(arrows[0]), 0, 1e-9);
    touch.move(700, 100);
    collect();
    EXPECT_NEAR(bolt->rotation(), turnTo(700, 100), 1e-9) << "a moving touch turns the crossbow";
    EXPECT_EQ(arrows.size(), 1u) << "moving only aims";
    // Frame 7, as with a finger at rest: the slide did not restart the timer. The eighth frame
    // then brings it from 3 ms to 36.
    EXPECT_EQ(volleyFrames(8), (std::vector<int>{7}));
    EXPECT_NEAR(flight(arrows.back()), std::atan(-220.0 / 640), 1e-9) << "the held volley flies at the new point";
    // A finger resting after the slide, then sliding on: the next volley follows.
    touch.idle();
    touch.move(800, 560);
    collect();
    EXPECT_NEAR(bolt->rotation(), turnTo(800, 560), 1e-9);
    // 36 + 6 × 33 = 234 passes 228, while five frames reach only 201.
    EXPECT_EQ(volleyFrames(7), (std::vector<int>{6})) << "36 ms of the period were gone";
    EXPECT_NEAR(flight(arrows.back()), std::atan(240.0 / 740), 1e-9);
    // The release aims too, and stops the volleys.
    up(600, 320);
    EXPECT_NEAR(bolt->rotation(), turnTo(600, 320), 1e-9);
    EXPECT_TRUE(volleyFrames(10).empty());
    // A hovering pointer only aims.
    touch.hover(900, 100);
    collect();
    EXPECT_NEAR(bolt->rotation(), turnTo(900, 100), 1e-9);
    EXPECT_TRUE(volleyFrames(10).empty());
}

TEST_F(BoltBattle, ATouchLeftOfTheCrossbowAimsNearVertically) {
    down(30, 100);
    EXPECT_DOUBLE_EQ(bolt->touchX(), 30) << "touchBegin keeps the point";
    EXPECT_NEAR(bolt->rotation(), -std::numbers::pi / 2, 1e-9) << "turned straight up";
    ASSERT_EQ(arrows.size(), 1u);
    const double angle = std::atan2(arrows[0]->velocityY, arrows[0]->velocityX);
    // The aim's x is held at 61, one unit right of the crossbow, so the slope is -220 / 1. The
    // flight is a little off the vertical and leans right, as the next check shows.
    EXPECT_NEAR(angle, std::atan(-220.0), 1e-9) << "aimed at x 61";
    EXPECT_GT(arrows[0]->velocityX, 0);
}

TEST_F(BoltBattle, ATapDuringAHerosPauseFiresArrowsThatWaitAtTheCrossbow) {
    GameFactory::pauseAllObjExcept();
    touch.tap(900, 320);
    collect();
    ASSERT_EQ(arrows.size(), 1u) << "the tap fires during the pause";
    // 330 ms would be enough for a free arrow to leave the crossbow, as the three frames below
    // show.
    battle.frames(10);
    EXPECT_DOUBLE_EQ(arrows[0]->x(), GameConstData::BOLT_X) << "it waits at the crossbow";
    EXPECT_DOUBLE_EQ(arrows[0]->y(), GameConstData::BOLT_Y);
    GameFactory::playAllObj();
    battle.frames(3);
    EXPECT_GT(arrows[0]->x(), GameConstData::BOLT_X + 50) << "and flies once the pause ends";
}

TEST_F(BoltBattle, TheShotSoundAndFlashComeAtMostOncePer66Ms) {
    // Straight up past the crossbow: the arrows leave without hitting anything.
    std::vector<std::shared_ptr<engine::DisplayObject>> flashes;
    // Gathers each MovieClip child once and keeps it, so a flash that has ended and left the view
    // still counts and its address cannot be taken by a new one.
    const auto flashCount = [&] {
        const auto& container = dynamic_cast<engine::DisplayObjectContainer&>(*bolt->view());
        for (const auto& child : container.children())
            if (std::dynamic_pointer_cast<engine::MovieClip>(child) &&
                std::find(flashes.begin(), flashes.end(), child) == flashes.end())
                flashes.push_back(child);
        return flashes.size();
    };
    struct Step {
        const char* name;
        int framesBefore;
        std::size_t flashes;
    };
    // A frame is a thirtieth of a second: two make 66.7 ms.
    const Step steps[] = {{"the first shot", 0, 1},
                          {"a second in the same frame", 0, 1},
                          {"33 ms later", 1, 1},
                          {"66.7 ms after the first", 1, 2},
                          {"at once again", 0, 2}};
    // The count runs on over the whole program, so only the difference from here is compared.
    const auto plays = engine::AudioMixer::playsStarted();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        battle.frames(step.framesBefore);
        // shot is called directly, past the shot timer, so only the gap for sound and flash
        // decides.
        bolt->shot(61, 0);
        EXPECT_EQ(flashCount(), step.flashes);
    }
    battle.frames(2);  // the sound file arrives on a later turn
    EXPECT_EQ(engine::AudioMixer::playsStarted() - plays, 2u) << "\"arrow_shot.wav\" twice";
    engine::AudioMixer::close();
}

TEST_F(BoltBattle, TutorialStep9IgnoresAimAndFireButRestartsTheTimer) {
    TutorialLogic::curServerStep = 3;
    TutorialLogic::curStep = 9;
    ASSERT_FALSE(TutorialLogic::canInGameShot());
    const double rotation = bolt->rotation();
    // Lets the timer run up first, so the 0 below shows that the touch restarted it.
    battle.frames(3);
    down(500, 100);
    EXPECT_TRUE(arrows.empty());
    EXPECT_DOUBLE_EQ(bolt->rotation(), rotation);
    EXPECT_EQ(bolt->shotTimer(), 0);
    EXPECT_FALSE(bolt->canShot());
    EXPECT_TRUE(volleyFrames(10).empty());
}

TEST_F(BoltBattle, QuickTapsBringTheHoldHintOnceUntilForbidden) {
    for (int i = 0; i < 5; ++i) {
        // Taps two frames, about 67 ms, apart count as quick. Five are more than the hint needs;
        // in the next test three bring none and four do.
        touch.tap(900, 320);
        battle.frames(2);
    }
    battle.frames(30);
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), Bolt::HOLD_HINT);
    EXPECT_EQ(ConfirmPanel::cancelLabel(), "不再提示");
    EXPECT_TRUE(battle.scene().isPaused());
    const auto record = engine::FileStorage::rootDir(engine::Root::Storage) /
                        engine::LocalRecord::relativePath(RecordInfo::RECORD_NAME);
    // Removed so that the file found below must have been written by the cancel button.
    std::filesystem::remove(record);
    ConfirmPanel::tapCancel();
    EXPECT_FALSE(battle.scene().isPaused());
    EXPECT_TRUE(GameUtils::preferenceInfo().arrowInputCountTipForbidden());
    ASSERT_TRUE(std::filesystem::exists(record)) << "the record is saved in the storage folder";
    // The stored record brings the choice back.
    GameUtils::preferenceInfo().setArrowInputCountTipForbidden(false);
    // Memory says false at this point, so a true can only come from the stored file.
    RecordInfo::initRecordData();
    EXPECT_TRUE(GameUtils::preferenceInfo().arrowInputCountTipForbidden());
    for (int i = 0; i < 5; ++i) {
        touch.tap(900, 320);
        battle.frames(2);
    }
    battle.frames(30);
    EXPECT_FALSE(ConfirmPanel::isShown());
}

TEST_F(BoltBattle, ConfirmResumesAndThreeTapsBringNoHint) {
    for (int i = 0; i < 3; ++i) {
        touch.tap(900, 320);
        battle.frames(2);
    }
    battle.frames(30);
    EXPECT_FALSE(ConfirmPanel::isShown());
    for (int i = 0; i < 4; ++i) {
        touch.tap(900, 320);
        battle.frames(2);
    }
    battle.frames(30);
    ASSERT_TRUE(ConfirmPanel::isShown());
    ConfirmPanel::tapConfirm();
    EXPECT_FALSE(battle.scene().isPaused());
    // Confirm only closes the panel, so the hint may come again; cancel is the answer that forbids
    // it.
    EXPECT_FALSE(GameUtils::preferenceInfo().arrowInputCountTipForbidden());
}

namespace {

// The battle-stream draws of one arrow, replayed on a second stream of the
// same seed in the order ice, lightning, fire, one-shot, crit, triple.
struct Expected {
    int buffId = 0;
    bool oneShot = false;
    int k = 1;
};

Expected replay(RandomStream& s, double ice, double lighting, double fire, double oneShot, int crit, int triple) {
    // A chance of 0 draws nothing, and the first element that hits ends the chain. With 50, 50, 50
    // and draws 70 and 30, ice misses, lightning gives 3020000 and fire is not drawn, so the
    // number of draws differs from arrow to arrow.
    Expected e;
    if (ice > 0 && s.integer(100) < ice)
        e.buffId = 2020000;
    else if (lighting > 0 && s.integer(100) < lighting)
        e.buffId = 3020000;
    else if (fire > 0 && s.integer(100) < fire)
        e.buffId = 1020000;
    // Drawn out of 10000, so a chance of 20 means below 2000 and hundredths of a percent count.
    if (oneShot > 0 && s.integer(10000) < oneShot * 100) e.oneShot = true;
    const bool isCrit = crit > 0 && s.integer(100) < crit;
    // The triple draw is made only after a crit: 1 is a plain arrow, 2 a crit, 3 a triple.
    if (isCrit) e.k = triple > 0 && s.integer(100) < triple ? 3 : 2;
    return e;
}

}  // namespace

TEST_F(BoltAutoBattle, EachArrowDrawsInTheOrderOfTheRules) {
    struct Set {
        double ice, lighting, fire, oneShot;
        int crit, triple;
    };
    // The sets cover all rolls on, a fractional chance (2.5 is met by draws 0, 1 and 2), a skipped
    // element, a triple chance without crit, a sure crit and no draw at all.
    const std::vector<Set> sets{{50, 50, 50, 50, 50, 50}, {2.5, 0, 0, 0, 0, 0}, {0, 40, 0, 0, 30, 0},
                                {0, 0, 60, 20, 0, 90},    {0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 0, 0}};
    RandomStream reference;
    for (const auto& set : sets) {
        bolt->iceRate = set.ice;
        bolt->lightingRate = set.lighting;
        bolt->fireRate = set.fire;
        bolt->oneShotRate = set.oneShot;
        // critArrowRate is the chance of a triple among crits; the crit chance itself goes through
        // setCritRate.
        bolt->critArrowRate = set.triple;
        bolt->setCritRate(set.crit);
        // Both streams start equal and no frame runs in the loop, so the shots are the only ones
        // to draw from the battle stream.
        Random::battle().seed(99);
        reference.seed(99);
        for (int i = 0; i < 300; ++i) {
            GameFactory::objToAdd.clear();
            bolt->shot(900, 320);
            std::shared_ptr<Arrow> arrow;
            for (const auto& o : GameFactory::objToAdd)
                if (auto a = std::dynamic_pointer_cast<Arrow>(o)) arrow = a;
            ASSERT_TRUE(arrow);
            const Expected e = replay(reference, set.ice, set.lighting, set.fire, set.oneShot, set.crit, set.triple);
            ASSERT_EQ(arrow->buffId(), e.buffId) << "arrow " << i;
            ASSERT_EQ(arrow->isOneShot(), e.oneShot) << "arrow " << i;
            ASSERT_EQ(arrow->critN(), e.k) << "arrow " << i;
        }
        // Equal results could hide a spare draw; the next number of both streams agrees only if
        // they have moved equally far.
        EXPECT_EQ(Random::battle().uniform(), reference.uniform()) << "no draw more or less";
    }
}

TEST_F(BoltBattle, TheTrainingLevelDrawsNothingAndHitsWithFactor2) {
    bolt->iceRate = bolt->oneShotRate = 50;
    bolt->setCritRate(50);
    Random::battle().seed(5);
    RandomStream reference;
    reference.seed(5);
    down();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->critN(), 2);
    EXPECT_EQ(arrows[0]->buffId(), 0);
    EXPECT_EQ(Random::battle().uniform(), reference.uniform());
}

TEST_F(BoltAutoBattle, CritChancesAreTheirValueInAHundred) {
    Random::battle().seed(2024);
    // Returns crits in percent, 10000 rolls / 100, and counts triples through the reference, which
    // starts again from 0 on each call.
    const auto share = [this](int crit, int triple, int& triples) {
        bolt->setCritRate(crit);
        bolt->critArrowRate = triple;
        int crits = 0;
        triples = 0;
        for (int i = 0; i < 10000; ++i) {
            const int k = bolt->rollArrow();
            crits += k > 1 ? 1 : 0;
            triples += k == 3 ? 1 : 0;
        }
        return crits / 100.0;
    };
    int triples = 0;
    EXPECT_NEAR(share(10, 0, triples), 10, 1);
    EXPECT_EQ(triples, 0);
    // Draw 0 out of 100 is the one below 1, so a value of 1 means one in a hundred.
    EXPECT_NEAR(share(1, 0, triples), 1, 0.4) << "a crit value of 1 crits";
    EXPECT_DOUBLE_EQ(share(100, 0, triples), 100);
    EXPECT_EQ(triples, 0);
    EXPECT_DOUBLE_EQ(share(0, 50, triples), 0);
    EXPECT_NEAR(share(100, 30, triples), 100, 0);
    EXPECT_NEAR(triples / 100.0, 30, 2);
}

namespace {

class BoltBuffs : public BoltBattle {
protected:
    BoltBuffs() : BoltBattle(LevelConst::TYPE_NORMAL) {}
    void SetUp() override {
        // What the tests below read from the types: 51 attack, 52 crit, 53 quality, 54 arrows per
        // volley, 55 fire rate, 56 arrow picture and hit buff, 100 one-shot. All last 1000 ms, so
        // 31 frames end them and 30, at 990 ms, would not.
        vtest::fillTable(
            "buff",
            vtest::row({{"id", "5201"}, {"type", "52"}, {"lastTime", "1000"}, {"bowAttrPercentAdd", "10"}}) +
                vtest::row({{"id", "5202"}, {"type", "52"}, {"lastTime", "1000"}, {"bowAttrPercentAdd", "25"}}) +
                vtest::row({{"id", "5401"}, {"type", "54"}, {"lastTime", "1000"}, {"bowAttrCountAdd", "2"}}) +
                vtest::row({{"id", "5601"},
                            {"type", "56"},
                            {"lastTime", "1000"},
                            {"arrowRes", "arrowWoodMan"},
                            {"arrowHitBuff", "3001"}}) +
                vtest::row({{"id", "10001"}, {"type", "100"}, {"lastTime", "1000"}, {"bowAttrPercentAdd", "40"}}) +
                vtest::row({{"id", "5101"}, {"type", "51"}, {"lastTime", "1000"}, {"bowAttrPercentAdd", "50"}}) +
                vtest::row({{"id", "5301"}, {"type", "53"}, {"lastTime", "1000"}, {"bowAttrPercentAdd", "50"}}) +
                vtest::row({{"id", "5501"}, {"type", "55"}, {"lastTime", "1000"}, {"bowAttrPercentAdd", "50"}}));
        BoltBattle::SetUp();
    }
    // A crossbow attack of 100.
    void tables() override { vtest::fillTable("bowAtkLevel", vtest::row({{"id", "1"}, {"atk", "100"}})); }
};

}  // namespace

TEST_F(BoltBuffs, EachBuffTypeOnAndOffAndAReplacingBuffUndoesTheFirst) {
    const int crit = bolt->critRate();
    const int count = bolt->mulityArrowCount();
    const std::string res = bolt->arrowRes();
    bolt->addBuff(5201);
    EXPECT_EQ(bolt->critRate(), crit + 10);
    // Same type as the buff before, so it takes its place: 10 goes and 25 comes, not 35 in all.
    bolt->addBuff(5202);
    EXPECT_EQ(bolt->critRate(), crit + 25) << "the first one's bonus undone";
    ASSERT_EQ(bolt->buffs().size(), 1u);
    bolt->addBuff(5401);
    EXPECT_EQ(bolt->mulityArrowCount(), count + 2);
    bolt->addBuff(5601);
    EXPECT_EQ(bolt->arrowRes(), "arrowWoodMan");
    EXPECT_EQ(bolt->arrowHitBuff(), 3001);
    bolt->addBuff(10001);
    // Despite the "is" in its name, this gives the buff's amount, and 0 without one.
    EXPECT_EQ(bolt->isBuffOneShot(), 40);
    EXPECT_EQ(bolt->buffs().size(), 4u);
    battle.frames(31);  // 1023 ms
    EXPECT_TRUE(bolt->buffs().empty());
    EXPECT_EQ(bolt->critRate(), crit);
    EXPECT_EQ(bolt->mulityArrowCount(), count);
    EXPECT_EQ(bolt->arrowRes(), res);
    EXPECT_EQ(bolt->arrowHitBuff(), 0);
    EXPECT_EQ(bolt->isBuffOneShot(), 0);
}

TEST_F(BoltBuffs, ABuffedArrowBuffBlocksTalentArrows) {
    // A sure ice arrow, which would give buff 2020000 if the crossbow's own buff did not come
    // first.
    bolt->iceRate = 100;
    bolt->addBuff(5601);
    for (int i = 0; i < 3; ++i) {
        GameFactory::objToAdd.clear();
        bolt->shot(900, 320);
        for (const auto& o : GameFactory::objToAdd)
            if (auto a = std::dynamic_pointer_cast<Arrow>(o)) {
                EXPECT_EQ(a->buffId(), 3001);
                EXPECT_EQ(a->forcedBuffTime(), 0) << "the buff's own duration";
            }
    }
}

TEST_F(BoltBuffs, TheStatisticsKeepTheHighestCrit) {
    AntiHackData::init();
    const int crit = bolt->critRate();
    // Statistics are sampled at intervals, not each frame. If the interval or the frames run in
    // SetUp change, this number has to change with them, or the buff could begin and end between
    // two samples.
    battle.frames(48);  // the next sample falls inside the buff
    bolt->addBuff(5202);
    battle.frames(31);
    EXPECT_TRUE(bolt->buffs().empty());
    // Time for samples after the buff, with the lower crit, which must not pull the maximum down.
    battle.frames(40);
    EXPECT_EQ(AntiHackData::crt, crit + 25);
    EXPECT_EQ(bolt->critRate(), crit);
}

TEST_F(BoltBuffs, AttackQualityAndRateBuffsAddHalfOfTheBattlesBaseValues) {
    const auto& data = *GameSceneUtil::myInfoDatas;
    struct Case {
        int buff;
        const char* name;
        std::function<double()> value;
        double base;
    };
    const Case cases[] = {
        {5101, "attack", [this] { return static_cast<double>(bolt->damage()); }, data.arrowAtk()},
        {5301, "quality", [this] { return bolt->hitQuality(); }, data.arrowQuality()},
        {5501, "fire rate", [this] { return bolt->shotFreq(); }, data.shotFreq()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = c.value();
        ASSERT_DOUBLE_EQ(before, c.base);
        bolt->addBuff(c.buff);
        // Half is rounded down: a base of 100 gives 150, a base of 101 would give 151.
        EXPECT_DOUBLE_EQ(c.value(), before + std::floor(c.base / 2));
        // Applied twice, the second replaces the first: still half once.
        bolt->addBuff(c.buff);
        EXPECT_DOUBLE_EQ(c.value(), before + std::floor(c.base / 2));
        battle.frames(31);  // 1023 ms
        EXPECT_TRUE(bolt->buffs().empty());
        EXPECT_DOUBLE_EQ(c.value(), before);
    }
}

TEST_F(BoltBuffs, TheStatisticsKeepTheRaisedAttackAfterTheBuffEnds) {
    AntiHackData::init();
    ASSERT_EQ(bolt->damage(), 100);
    battle.frames(48);  // the next sample falls inside the buff
    bolt->addBuff(5101);
    EXPECT_EQ(bolt->damage(), 150);
    battle.frames(31);
    EXPECT_TRUE(bolt->buffs().empty());
    EXPECT_EQ(bolt->damage(), 100);
    // Samples taken now see 100 again, so 150 stays only if the maximum is kept.
    battle.frames(60);
    EXPECT_EQ(AntiHackData::atk, 150);
}
