// The battle's skeletal skill effects: one plays once on the battle skeleton
// clock (standing under the scene pause) and removes itself; a grid effect
// draws one in every cell of its block, on the rows' layers.
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"

#include <gtest/gtest.h>

#include "engine/skeleton/Armature.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/RoleProbes.h"
#include "toolkit/asset/SkeletonLoader.h"

using namespace varnholt;

namespace {

class SkillEffects : public ::testing::Test {
protected:
    void SetUp() override {
        vtest::fillRoleRows();
        battle.start();
        battle.runUntilFighting();
        bool loaded = false;
        SkeletonLoader("res/sheet/effect/gx", "gx", [&] { loaded = true; }, false, true);
        for (int i = 0; i < 20 && !loaded; ++i) battle.runtime().step();
        ASSERT_TRUE(SkeletonLoader::factory.hasSkeletonData("gx"));
    }
    void TearDown() override { SkeletonLoader::removeData("gx"); }

    vtest::BattleHarness battle{vtest::seed3()};
};

}  // namespace

TEST_F(SkillEffects, AnEffectPlaysOnceOnTheBattleClockAndLeaves) {
    auto effect = std::make_shared<SimpleDBSkillMC>("gx");
    ASSERT_TRUE(effect->armature());
    EXPECT_TRUE(GameFactory::skeletonClock->contains(effect->armature()));
    GameFactory::topLayer->addChild(effect);
    battle.scene().pause();
    battle.frames(120);
    EXPECT_EQ(effect->armature()->animation().currentTime(), 0);
    battle.scene().play();
    battle.frames(120);  // 30 frames at 24 a second
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_FALSE(effect->armature());
}

TEST_F(SkillEffects, AGridEffectFillsEveryCellOfItsBlock) {
    auto caster = vtest::makeRole(vtest::SOLDIER, 3, 300);
    const auto before = [](int row) { return GameFactory::lineContainer(row)->numChildren(); };
    const int row2 = before(2);
    const int row3 = before(3);
    caster->createGridAnima({"gx", "0", "0"}, -1, 2, 3, 2, 1, true);  // columns 0 … 1, rows 2 and 3
    EXPECT_EQ(before(2), row2 + 2);
    EXPECT_EQ(before(3), row3 + 2);
    const auto cell = GameFactory::lineContainer(2)->getChildAt(row2);
    EXPECT_DOUBLE_EQ(cell->x(), 205);
    EXPECT_DOUBLE_EQ(cell->y(), 300);
    battle.frames(60);
    EXPECT_EQ(before(2), row2);
    EXPECT_EQ(before(3), row3);
    caster->createGridAnima({"", "0", "0"}, 0, 0, 2, 2);
    EXPECT_EQ(before(0), GameFactory::lineContainer(0)->numChildren());
    caster->dispose();
}
