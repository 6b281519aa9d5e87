// The battle scene's frame loop on the simulator (1/30 s frames, seed 7):
// the battle clock, when objects join and are updated, both pauses and what
// each one stops, the game-over latch, the automatic battle switch and the
// touch handler.
#include "inGame/GameScene.h"

#include <gtest/gtest.h>

#include "data/info/MyInGameDataInfo.h"
#include "support/ShippedTables.h"
#include "utils/GameSceneUtil.h"
#include "toolkit/asset/InGameObjPool.h"

#include "BattleProbes.h"
#include "data/gameConst/LevelConst.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/Timer.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/SkeletonClock.h"
#include "inGame/GameFactory.h"
#include "inGame/model/Wall.h"
#include "support/BattleHarness.h"
#include "support/TouchSim.h"
#include "../engine/animation/Probes.h"

using namespace varnholt;
using vtest::BattleHarness;
using vtest::Counter;
using vtest::UpdateProbe;

namespace {

// Makes an object during its first update, and disposes it at once when asked.
class Spawner : public GameObject {
public:
    // The flag chooses between the two objects the frame test compares: one left alive, one
    // disposed in the update that made it.
    explicit Spawner(bool disposeAtOnce) : GameObject(nullptr), _disposeAtOnce(disposeAtOnce) {}
    void update(double) override {
        // The pointer doubles as the once-only flag, so later updates make nothing more.
        if (made) return;
        made = GameObject::create<UpdateProbe>();
        // The new object still waits in the add queue here, so this exercises disposal before it
        // was ever filed for updates.
        if (_disposeAtOnce) made->dispose();
    }
    std::shared_ptr<UpdateProbe> made;

private:
    bool _disposeAtOnce;
};

}  // namespace

TEST(GameSceneFrames, TheClockGains33MsAFrameOnlyOnceTheBattleRuns) {
    BattleSim::Options options;
    // With the placement left unconfirmed, the battle stays in its placement phase until
    // startTheGame() is called by hand below.
    options.hud.confirmPlacement = false;
    BattleHarness battle(options);
    battle.start();
    battle.frames(10);
    EXPECT_EQ(battle.scene().gameTime(), 0) << "no clock while the heroes are placed";
    EXPECT_FALSE(battle.scene().frameHandlerAttached());

    battle.scene().startTheGame();
    battle.frames(1);  // the first frame only hides the loading views
    EXPECT_EQ(battle.scene().gameTime(), 0);
    for (int i = 1; i <= 3; ++i) {
        battle.frames(1);
        // A frame lasts 33.33 ms but the clock is a whole number and gains 33 each time: 33, 66,
        // 99, and not 100 after three frames.
        EXPECT_EQ(battle.scene().gameTime(), 33 * i);
    }
    EXPECT_DOUBLE_EQ(battle.scene().getGameTime(), 99);
}

TEST(GameSceneFrames, PlacementConfirmsAndTheHudRunsEachFrame) {
    BattleHarness battle;
    battle.start();
    battle.runUntilFighting();
    // runUntilFighting() returns after the first counted frame, which is why the clock already
    // shows 33. Other tests here rely on that starting value.
    EXPECT_EQ(battle.scene().gameTime(), 33);
    battle.expectHudCalled("show", 1);
    battle.expectHudCalled("showSettingHeroPanel", 1);
    battle.expectHudCalled("placementConfirmed", 1);
    battle.expectHudCalled("startGame", 1);
    // The HUD has already been updated on the way into the fight, so only the growth over the next
    // five frames is compared.
    const int before = battle.hud().updates();
    battle.frames(5);
    EXPECT_EQ(battle.hud().updates(), before + 5);
    EXPECT_TRUE(battle.scene().touchHandlerAttached());
}

TEST(GameSceneFrames, AnObjectMadeInAFrameIsFirstUpdatedInTheNext) {
    BattleHarness battle;
    battle.start();
    battle.runUntilFighting();
    // The spawners pass through the add queue themselves, which costs one frame before their own
    // update can make anything.
    auto spawner = GameObject::create<Spawner>(false);
    auto doomed = GameObject::create<Spawner>(true);
    battle.frames(1);  // both spawners filed
    battle.frames(1);  // they make their objects, which are filed at the frame's end
    ASSERT_TRUE(spawner->made);
    // Made during this frame's updates and filed only at its end, the object missed the pass that
    // created it.
    EXPECT_EQ(spawner->made->updates, 0);
    battle.frames(1);
    EXPECT_EQ(spawner->made->updates, 1);
    // Objects receive the unrounded frame length of 33.33 ms, while the battle clock adds 33.
    EXPECT_DOUBLE_EQ(spawner->made->lastDt, 1000.0 / 30);
    // The extra frames give a wrongly filed object time to show itself by an update.
    battle.frames(3);
    EXPECT_EQ(doomed->made->updates, 0) << "made and disposed in one frame: never updated";
    EXPECT_FALSE(vtest::holds(GameFactory::gameObjs, doomed->made));
}

TEST(GameSceneFrames, TheObjectPauseStopsTheClockAndTheFlushButNotTheBattleClocks) {
    BattleHarness battle;
    battle.start();
    battle.runUntilFighting();
    auto caster = GameObject::create<UpdateProbe>();
    auto other = GameObject::create<UpdateProbe>();
    // This frame files both probes, so they are in the update list before the pause. An object
    // still in the queue would stay at zero for another reason, as the late one below does.
    battle.frames(1);
    auto juggled = std::make_shared<Counter>();
    auto armature = std::make_shared<Counter>();
    GameFactory::juggler->add(juggled);
    GameFactory::skeletonClock->add(armature);
    battle.scene().setWallState(1);
    const int window = 10000;
    (void)window;

    // Only the caster keeps its updates. The pause is set after the counters joined the battle
    // juggler and skeleton clock, so their counts below start from zero.
    GameFactory::pauseAllObjExcept(caster);
    EXPECT_FALSE(battle.hud().displayObject()->touchable()) << "the HUD takes no touches meanwhile";
    const int clock = battle.scene().gameTime();
    const int casterBefore = caster->updates;
    const int otherBefore = other->updates;
    const int hudBefore = battle.hud().updates();
    auto late = GameObject::create<UpdateProbe>();  // waits in the add queue
    battle.frames(5);
    EXPECT_EQ(caster->updates, casterBefore + 5);
    EXPECT_EQ(other->updates, otherBefore);
    EXPECT_EQ(battle.scene().gameTime(), clock);
    EXPECT_EQ(battle.hud().updates(), hudBefore);
    // Both battle clocks move once a frame through the object pause: five frames, five advances.
    // Under the scene pause they stand still instead.
    EXPECT_EQ(juggled->advances, 5);
    EXPECT_EQ(armature->advances, 5);
    EXPECT_EQ(late->updates, 0);
    // The flush at the frame's end is skipped during this pause, so the object is kept in the
    // queue and not lost.
    EXPECT_TRUE(vtest::holds(GameFactory::objToAdd, late));

    GameFactory::playAllObj();
    EXPECT_TRUE(battle.hud().displayObject()->touchable());
    battle.frames(1);  // filed at this frame's end
    EXPECT_EQ(late->updates, 0);
    battle.frames(1);
    EXPECT_EQ(late->updates, 1);
    // Two frames have passed since playAllObj(), giving 2 × 33 = 66. The five paused frames are
    // not made up.
    EXPECT_EQ(battle.scene().gameTime(), clock + 66);
}

TEST(GameSceneFrames, TheScenePauseLeavesOnlyTheGlobalClocksRunning) {
    BattleHarness battle;
    battle.start();
    battle.runUntilFighting();
    auto object = GameObject::create<UpdateProbe>();
    battle.frames(1);
    auto juggled = std::make_shared<Counter>();
    auto armature = std::make_shared<Counter>();
    auto global = std::make_shared<Counter>();
    auto menuArmature = std::make_shared<Counter>();
    // The battle owns this juggler and skeleton clock, while the stage's juggler and the shared
    // skeleton clock belong to the engine. The scene pause has to stop the first pair and leave
    // the second running.
    GameFactory::juggler->add(juggled);
    GameFactory::skeletonClock->add(armature);
    engine::Stage::juggler().add(global);
    engine::SkeletonClock::shared().add(menuArmature);
    // A menu skeleton on the stage keeps the shared skeleton clock running.
    auto menuFrames = battle.runtime().addPhaseHandler(engine::FramePhase::EnterFrame,
                                                       [](double) { engine::SkeletonClock::shared().advanceSinceLast(); });
    int tweened = 0;
    // The delay is 0.1 s, about three frames, so it falls due inside the six paused frames. It
    // fires once although its owner is the battle's.
    engine::ValueTween::delayedCall(GameFactory::owner(), 0.1, [&tweened] { ++tweened; });
    // Six frames make 200 ms, and 200 / 50 gives the four ticks expected below.
    engine::Timer timer(50);
    int ticks = 0;
    timer.addEventListener(engine::Timer::TIMER, [&ticks](engine::Event&) { ++ticks; });
    timer.start();

    battle.scene().pause();
    EXPECT_FALSE(battle.scene().touchHandlerAttached());
    const int clock = battle.scene().gameTime();
    const int updates = object->updates;
    battle.frames(6);
    EXPECT_EQ(battle.scene().gameTime(), clock);
    EXPECT_EQ(object->updates, updates);
    EXPECT_EQ(juggled->advances, 0);
    EXPECT_EQ(armature->advances, 0);
    EXPECT_EQ(global->advances, 6);
    // One frame of slack is allowed here, unlike the exact count for the stage's juggler.
    EXPECT_GE(menuArmature->advances, 5);
    EXPECT_EQ(tweened, 1);
    EXPECT_EQ(ticks, 4);

    battle.scene().play();
    battle.frames(1);
    // Resuming adds one ordinary frame of 33, not the time spent paused.
    EXPECT_EQ(battle.scene().gameTime(), clock + 33);
    EXPECT_EQ(juggled->advances, 1);
    // The handler goes first so that nothing drives the shared clock any more. That clock is
    // shared beyond this battle, so the counter must not stay on it for later tests.
    battle.runtime().removePhaseHandler(menuFrames);
    engine::SkeletonClock::shared().clear();
}

TEST(GameSceneFrames, PlayIsRefusedOnceTheGameIsOver) {
    BattleHarness battle;
    battle.start();
    battle.runUntilFighting();
    // Ending the game also pauses the scene, and it is this pause that the two calls below try to
    // lift.
    battle.scene().gameOver(true, 0);
    battle.expectHudCalled("showGameResult", 1);
    battle.scene().play();
    // Both ways of resuming are tried, because either one could get past the latch on its own.
    GameFactory::play();
    EXPECT_TRUE(battle.scene().isPaused());
    const int clock = battle.scene().gameTime();
    battle.frames(5);
    EXPECT_EQ(battle.scene().gameTime(), clock);
}

TEST(GameSceneFrames, AutomaticBattleIsOffInWoodManAndRaidsAndSurvivesBattles) {
    struct Case {
        const std::string* type;
        // What isAutoBattle() reports after one toggle in a battle of this type.
        bool seen;
    };
    const Case cases[] = {{&LevelConst::TYPE_NORMAL, true},
                          {&LevelConst::TYPE_WOODMAN, false},
                          {&LevelConst::TYPE_RAID_BOSS, false},
                          {&LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, false},
                          {&LevelConst::TYPE_PVP, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.type);
        BattleSim::Options options;
        options.gameType = *c.type;
        BattleHarness battle(options);
        battle.start();
        // The switch is static and outlives each harness, so this holds only if the previous case
        // left it off.
        EXPECT_FALSE(GameScene::isAutoBattle());
        battle.scene().autoBattle();
        EXPECT_EQ(GameScene::isAutoBattle(), c.seen);
        battle.teardown();
        // A new scene is built here, which shows that the switch does not live in the scene
        // object.
        battle.start();  // the next battle keeps the switch
        EXPECT_EQ(GameScene::isAutoBattle(), c.seen);
        // The second toggle turns the switch off again, for the next case's first check and for
        // later tests.
        battle.scene().autoBattle();
    }
}

TEST(GameSceneFrames, TouchesOnTheFieldLeaveTheClockAlone) {
    BattleHarness battle;
    // The crossbow's rows and arrows (the fight starts with it).
    for (const char* table : {"bowLevel", "bowAtkLevel", "bowSpeedLevel"}) vtest::loadShippedTable(table);
    // An earlier test in the same process may have loaded the atlas already, and then the wait is
    // skipped.
    bool loaded = InGameObjPool::atlas() != nullptr;
    if (!loaded) InGameObjPool::init([&loaded] { loaded = true; });
    // Loading finishes through a callback while the runtime steps. The limit of 100 steps keeps a
    // failed load from hanging the test.
    for (int i = 0; i < 100 && !loaded; ++i) battle.runtime().step();
    varnholt::GameSceneUtil::myInfoDatas = std::make_shared<varnholt::MyInGameDataInfo>();
    varnholt::GameSceneUtil::myInfoDatas->initByMyInfo();
    battle.start();
    battle.runUntilFighting();
    vtest::TouchSim touch(battle.stage());
    // A whole drag is sent between two frames. The clock then reads 33 from the start of the fight
    // plus 33 for the one frame after it, which is 66.
    touch.down(480, 320);
    touch.move(500, 300);
    touch.up(500, 300);
    battle.frames(1);
    EXPECT_EQ(battle.scene().gameTime(), 66);
    battle.scene().pause();
    touch.tap(480, 320);  // ignored while paused
    EXPECT_TRUE(battle.scene().isPaused());
}

TEST(GameSceneFrames, TheOpeningBattleNeverListensToTheStagesTouches) {
    BattleSim::Options options;
    options.gameType = LevelConst::TYPE_TUTORIAL;
    BattleHarness battle(options);
    battle.start();
    battle.runUntilFighting();
    // In the default battle the handler is attached at this same point, so the level type alone
    // makes the difference.
    EXPECT_FALSE(battle.scene().touchHandlerAttached());
}

TEST(GameSceneFrames, TheFieldLayersStandInTheirOrder) {
    BattleHarness battle;
    battle.start();
    auto& scene = battle.scene();
    EXPECT_EQ(GameFactory::gameScene.get(), &scene);
    // Background, wall, the field's container, foreground.
    ASSERT_EQ(scene.children().size(), 4u);
    // Child order is drawing order, so the wall is drawn over the background and under the field's
    // rows.
    EXPECT_EQ(scene.getChildAt(1).get(), static_cast<engine::DisplayObject*>(scene.wall().get()));
    EXPECT_EQ(scene.getChildAt(2).get(), GameFactory::sceneContainer.get());
    const auto bg = scene.getChildAt(0);
    // The background is aligned to the right edge of the 960 wide stage: one 1200 wide would start
    // at x = -240.
    EXPECT_DOUBLE_EQ(bg->x(), 960 - bg->width());
    const auto fg = scene.getChildAt(3);
    // The foreground rests on the bottom edge at 640, so a picture 100 high would start at y =
    // 540.
    EXPECT_DOUBLE_EQ(fg->y(), 640 - fg->height());
    // The fade mask first, then the 21 row layers and the top layer.
    EXPECT_EQ(GameFactory::sceneContainer->children().size(), 23u);
    // The mask begins fully transparent, and as child 0 it lies beneath the row layers.
    EXPECT_DOUBLE_EQ(GameFactory::sceneContainer->getChildAt(0)->alpha(), 0);
    battle.headless().frame();
    battle.headless().keep("battle_field");
}
