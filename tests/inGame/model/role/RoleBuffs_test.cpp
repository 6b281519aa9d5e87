// Buffs on roles: damage over time, replacement, freezing, charm and one-shot
// refusals, durations, and the catapult's four effects.
#include <gtest/gtest.h>

#include "data/gameConst/BuffConst.h"
#include "engine/display/Sprite.h"
#include "inGame/model/BuffModel.h"
#include "inGame/sim/SimRoleView.h"
#include "RoleProbes.h"

using namespace varnholt;
using vtest::makeRole;

namespace {

// Roles get a view from makeRole only when GameFactory's viewFactory and skeletonClock are both
// set, so SetUp loads the rows and runs the battle up to the fighting before a test makes its
// first role. viewOf depends on this: it dereferences the role's view and casts it to the
// simulator's type, and a view of another type would throw std::bad_cast.
class RoleBuffs : public ::testing::Test {
protected:
    void SetUp() override {
        vtest::fillRoleRows();
        battle.start();
        battle.runUntilFighting();
    }
    static SimRoleView& viewOf(const vtest::TestRole& role) { return dynamic_cast<SimRoleView&>(*role.roleView); }

    vtest::BattleHarness battle{vtest::seed3()};
};

}  // namespace

TEST_F(RoleBuffs, FireOfDamage1000Over3000msTakes300) {
    auto role = makeRole(vtest::SOLDIER);
    role->addBuff(vtest::FIRE, 0, 1000);
    // 80 frames of 40 ms make 3200 ms, while the fire's row lasts 3000 ms. The buff ends at frame
    // 75, and the remaining 200 ms must not add to the 300, which is 100 HP a second for three
    // seconds.
    for (int i = 0; i < 80; ++i) role->update(40);  // whole-millisecond frames, past the end
    EXPECT_DOUBLE_EQ(10000 - role->curHP(), 300);
    EXPECT_TRUE(role->buffs().empty());
    role->dispose();
}

TEST_F(RoleBuffs, AReplacedStunEndsAndBeginsAndIceUnderStunKeepsTheFreeze) {
    auto role = makeRole(vtest::SOLDIER);
    role->addBuff(vtest::STUN, 0);
    EXPECT_EQ(role->frozenChanges, 1);
    auto second = role->addBuff(vtest::STUN, 0);
    EXPECT_EQ(role->frozenChanges, 3);  // the old stun ends, the new one begins
    EXPECT_EQ(role->getBuffByBuffType(BuffConst::TYPE_STUN).size(), 1u);

    // Ice and stun both freeze, so taking the ice away must not thaw a role that is still stunned.
    // Only the removal of the last freezing buff clears the role's flag and restarts the view.
    auto ice = role->addBuff(vtest::ICE, 0);
    role->removeBuff(ice);
    EXPECT_TRUE(role->isFrozen());
    EXPECT_TRUE(viewOf(*role).isStopped());
    role->removeBuff(second);
    EXPECT_FALSE(role->isFrozen());
    EXPECT_FALSE(viewOf(*role).isStopped());
    role->dispose();
}

TEST_F(RoleBuffs, CharmIsRefusedOnSpecialRolesAndOneShotLeavesNoBuff) {
    for (int id : {vtest::GENERAL, vtest::CATAPULT, vtest::BOAT}) {
        auto role = makeRole(id);
        EXPECT_FALSE(role->addBuff(vtest::CHARM, 0)) << id;
        role->dispose();
    }
    auto soldier = makeRole(vtest::SOLDIER);
    EXPECT_TRUE(soldier->addBuff(vtest::CHARM, 0));
    // The null result does not mean that nothing happened: the soldier is killed, and its death
    // also clears the charm added just before.
    EXPECT_FALSE(soldier->addBuff(vtest::ONE_SHOT, 0));
    EXPECT_TRUE(soldier->isDead);
    EXPECT_TRUE(soldier->buffs().empty());
    EXPECT_FALSE(soldier->addBuff(vtest::FIRE, 0));  // a dead role takes none

    auto general = makeRole(vtest::GENERAL);
    // The row of ONE_SHOT has a last time of 0, so the fourth argument supplies the 1000 ms.
    EXPECT_TRUE(general->addBuff(vtest::ONE_SHOT, 0, 0, 1000));  // a mere effect on a general
    EXPECT_DOUBLE_EQ(general->curHP(), 10000);
    for (auto* r : {soldier.get(), general.get()}) r->dispose();
}

TEST_F(RoleBuffs, ANegativeLastTimeNeverEndsAndAForcedTimeDoes) {
    auto role = makeRole(vtest::SOLDIER);
    auto forever = role->addBuff(vtest::FOREVER_FIRE, 0);
    EXPECT_EQ(forever->timeLeft(), BuffModel::FOREVER);
    for (int i = 0; i < 1000; ++i) role->update(1000);
    EXPECT_EQ(role->buffs().size(), 1u);

    auto other = makeRole(vtest::SOLDIER);
    // The forced 500 ms override the row's -1. After four updates 400 ms have passed and the buff
    // stays; the fifth reaches exactly 500 and ends it, so the end is inclusive.
    other->addBuff(vtest::FOREVER_FIRE, 0, 0, 500);
    for (int i = 0; i < 4; ++i) other->update(100);
    EXPECT_EQ(other->buffs().size(), 1u);
    other->update(100);
    EXPECT_TRUE(other->buffs().empty());
    for (auto* r : {role.get(), other.get()}) r->dispose();
}

TEST_F(RoleBuffs, AThinkPeriodBuffSetsItsFactorUntilItEnds) {
    auto role = makeRole(vtest::SOLDIER);
    // The row's 50 percent becomes the factor 0.5, and removal must bring back the neutral 1.
    auto half = role->addBuff(vtest::THINK_HALF, 0);
    EXPECT_DOUBLE_EQ(role->thinkPeriodK(), 0.5);
    role->removeBuff(half);
    EXPECT_DOUBLE_EQ(role->thinkPeriodK(), 1);
    role->dispose();
}

TEST_F(RoleBuffs, ACatapultShowsFourEffectsAndLosesThemAll) {
    auto catapult = makeRole(vtest::CATAPULT);
    auto buff = catapult->addBuff(vtest::FIRE, 0, 10);
    ASSERT_EQ(buff->effects().size(), 4u);
    vtest::BattleHarness::expectViewLogged(viewOf(*catapult), "buffView fx", 4);
    // The list is copied before the removal, so the loop below can still reach the effects after
    // the buff has ended.
    const auto effects = buff->effects();
    catapult->removeBuff(buff);
    for (const auto& effect : effects) EXPECT_EQ(effect->parent(), nullptr);

    auto soldier = makeRole(vtest::SOLDIER);
    // Three buffs of different types do not replace one another, and on a soldier each adds one
    // child to the figure, against four effects for one buff on the catapult.
    for (int id : {vtest::FIRE, vtest::LIGHTING, vtest::ATK_ADD}) soldier->addBuff(id, 0, 10);
    auto figure = std::dynamic_pointer_cast<engine::Sprite>(viewOf(*soldier).displayObject());
    EXPECT_EQ(figure->numChildren(), 3);
    soldier->removeAllBuffs();
    EXPECT_TRUE(soldier->buffs().empty());
    EXPECT_EQ(figure->numChildren(), 0);
    for (auto* r : {catapult.get(), soldier.get()}) r->dispose();
}
