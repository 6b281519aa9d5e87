// The battle's skeletal skill effects: one plays once on the battle skeleton
// clock (standing under the scene pause) and removes itself; a grid effect
// draws one in every cell of its block, on the rows' layers.
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"

#include <gtest/gtest.h>

#include "engine/skeleton/Armature.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/RoleProbes.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/SkeletonLoader.h"

using namespace varnholt;

namespace {

// Each test gets its own battle, brought to the fighting state, with the "gx" skeleton already in
// the loader's shared factory.
class SkillEffects : public ::testing::Test {
protected:
    // The role rows go in before the battle starts, and the load comes after it because the loader
    // reports through a callback that needs the runtime stepped.
    void SetUp() override {
        vtest::fillRoleRows();
        battle.start();
        battle.runUntilFighting();
        bool loaded = false;
        SkeletonLoader("res/sheet/effect/gx", "gx", [&] { loaded = true; }, false, true);
        // The bound of 20 steps turns a load that does not finish into a failed assertion below
        // instead of an endless loop.
        for (int i = 0; i < 20 && !loaded; ++i) battle.runtime().step();
        ASSERT_TRUE(SkeletonLoader::factory.hasSkeletonData("gx"));
    }
    // The factory is static and outlives the test, so the data is taken out here and the next test
    // loads it afresh.
    void TearDown() override { SkeletonLoader::removeData("gx"); }

    vtest::BattleHarness battle{vtest::seed3()};
};

}  // namespace

TEST_F(SkillEffects, AnEffectPlaysOnceOnTheBattleClockAndLeaves) {
    auto effect = std::make_shared<SimpleDBSkillMC>("gx");
    ASSERT_TRUE(effect->armature());
    EXPECT_TRUE(GameFactory::skeletonClock->contains(effect->armature()));
    GameFactory::topLayer->addChild(effect);
    // Paused before a single frame has run, so the animation time must still be exactly 0 after
    // 120 frames.
    battle.scene().pause();
    battle.frames(120);
    EXPECT_EQ(effect->armature()->animation().currentTime(), 0);
    battle.scene().play();
    battle.frames(120);  // 30 frames at 24 a second
    EXPECT_EQ(effect->parent(), nullptr);
    // Leaving the stage also lets the armature go, so code that keeps the effect must check for an
    // empty one.
    EXPECT_FALSE(effect->armature());
}

TEST_F(SkillEffects, AGridEffectFillsEveryCellOfItsBlock) {
    auto caster = vtest::makeRole(vtest::SOLDIER, 3, 300);
    const auto before = [](int row) { return GameFactory::lineContainer(row)->numChildren(); };
    const int row2 = before(2);
    const int row3 = before(3);
    caster->createGridAnima({"gx", "0", "0"}, -1, 2, 3, 2, 1, true);  // columns 0 … 1, rows 2 and 3
    // Two columns to a row, so each of the two row layers gains two children.
    EXPECT_EQ(before(2), row2 + 2);
    EXPECT_EQ(before(3), row3 + 2);
    // The old child count is the index of the first child added, which is the cell in column 0.
    // Its centre is x 205 and, for row 2, y 160 + 70 * 2 = 300.
    const auto cell = GameFactory::lineContainer(2)->getChildAt(row2);
    EXPECT_DOUBLE_EQ(cell->x(), 205);
    EXPECT_DOUBLE_EQ(cell->y(), 300);
    // 60 frames are 2 s, longer than the 1.25 s of one play, so both layers are back at their old
    // counts.
    battle.frames(60);
    EXPECT_EQ(before(2), row2);
    EXPECT_EQ(before(3), row3);
    caster->createGridAnima({"", "0", "0"}, 0, 0, 2, 2);
    EXPECT_EQ(before(0), GameFactory::lineContainer(0)->numChildren());
    caster->dispose();
}

TEST_F(SkillEffects, EachWayOfPlayingEndsAsItsUsersExpect) {
    // "gx" plays 30 frames at 24 a second: 1.25 s, about 38 battle frames.
    auto once = std::make_shared<SimpleDBSkillMC>("gx");
    // A false second argument keeps the effect on stage: it loops, or with a true third argument
    // stops on its last pose. When the second is true, the third makes no difference to the
    // ending. The fourth argument is the number of plays.
    auto endless = std::make_shared<SimpleDBSkillMC>("gx", false);
    auto held = std::make_shared<SimpleDBSkillMC>("gx", false, true);
    auto released = std::make_shared<SimpleDBSkillMC>("gx", true, true);
    auto four = std::make_shared<SimpleDBSkillMC>("gx", true, false, 4);
    for (const auto& fx : {once, endless, held, released, four}) GameFactory::topLayer->addChild(fx);
    // 45 frames are 1.5 s: the single plays are over and the one with four plays is in its second.
    battle.frames(45);
    EXPECT_TRUE(once->isReleased());
    EXPECT_EQ(once->parent(), nullptr);
    EXPECT_TRUE(endless->armature()->animation().isPlaying());
    ASSERT_TRUE(held->armature());
    EXPECT_TRUE(held->armature()->animation().isComplete());  // its last pose
    EXPECT_EQ(held->parent(), GameFactory::topLayer.get());
    EXPECT_TRUE(released->isReleased());
    EXPECT_EQ(four->parent(), GameFactory::topLayer.get());
    // 121 frames in all. The fourth play lasts from 3.75 s to 5.0 s.
    battle.frames(76);  // 4.0 s: the fourth play runs
    EXPECT_FALSE(four->isReleased());
    battle.frames(38);  // 5.3 s
    EXPECT_TRUE(four->isReleased());
    // 419 frames in all, about 13.97 s; divided by 1.25 s that makes 11 full passes, so 10 leaves
    // a margin.
    battle.frames(260);
    EXPECT_TRUE(endless->armature()->animation().isPlaying());
    EXPECT_GE(endless->armature()->animation().passesDone(), 10);
    EXPECT_FALSE(held->isReleased());
}

TEST_F(SkillEffects, StopPlayAndThePausesHoldItWhereItStands) {
    auto fx = std::make_shared<SimpleDBSkillMC>("gx", false);
    GameFactory::topLayer->addChild(fx);
    battle.frames(10);
    fx->stop();
    const double stopped = fx->armature()->animation().currentTime();
    battle.frames(10);
    // stop() holds this one effect while the battle clock runs on, and play() goes on from the
    // held time.
    EXPECT_DOUBLE_EQ(fx->armature()->animation().currentTime(), stopped);
    fx->play();
    battle.frames(5);
    EXPECT_GT(fx->armature()->animation().currentTime(), stopped);

    battle.scene().pause();
    const double paused = fx->armature()->animation().currentTime();
    battle.frames(20);
    EXPECT_DOUBLE_EQ(fx->armature()->animation().currentTime(), paused);
    // The scene pause keeps the battle from advancing the clock but does not stop the clock
    // itself, so a direct advance still moves the effect by the full 0.1 s.
    GameFactory::skeletonClock->advanceTime(0.1);  // an advance outside the battle's frame
    EXPECT_NEAR(fx->armature()->animation().currentTime(), paused + 0.1, 1e-9);
    battle.scene().play();

    // Switched to a single play, it leaves at its end.
    fx->switchAnimation("gx", true, false);
    // 1.5 s is enough for one whole play of 1.25 s, wherever the switch begins it.
    battle.frames(45);
    EXPECT_TRUE(fx->isReleased());
    // On a released effect these calls must do nothing, and the switch must not build a new
    // armature.
    fx->stop();
    fx->play();
    fx->switchAnimation("gx");
    EXPECT_FALSE(fx->armature());
}

TEST_F(SkillEffects, AnEffectWithoutItsArmatureTracesOnceAndLeavesWhenAsked) {
    vtest::TraceCapture traces;
    auto gone = std::make_shared<SimpleDBSkillMC>("noSuchEffect");
    auto stays = std::make_shared<SimpleDBSkillMC>("noSuchEffect", false);
    GameFactory::topLayer->addChild(gone);
    GameFactory::topLayer->addChild(stays);
    // Two effects of the same missing name give one line between them, and it is written before a
    // frame has run.
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"SimpleDBSkillMC: armature noSuchEffect not found"});
    EXPECT_EQ(gone->numChildren(), 0);
    // The effect that leaves at its end has nothing to play, yet it goes with the next frame
    // rather than during construction or addChild, so its creator can still place it.
    battle.frames(1);
    EXPECT_TRUE(gone->isReleased());
    EXPECT_EQ(gone->parent(), nullptr);
    battle.frames(30);
    EXPECT_EQ(stays->parent(), GameFactory::topLayer.get());
    // Both calls must be harmless without an armature; this effect stays until its owner takes it
    // out.
    stays->play();
    stays->stop();
    stays->removeFromParent(true);
}
