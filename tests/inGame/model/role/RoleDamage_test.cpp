// The role base's damage intake, knock-back, HP, attack and classification,
// and its area hits and projectile fans on the simulator.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/role/ARole.h"
#include "RoleProbes.h"
#include "toolkit/utils/Random.h"

using namespace varnholt;
using vtest::makeRole;

namespace {

// No battle is started here. The tests of this fixture need only the rows, since makeRole leaves
// the view null when there is no view factory.
class RoleDamage : public ::testing::Test {
protected:
    void SetUp() override { vtest::fillRoleRows(); }
};

}  // namespace

TEST_F(RoleDamage, TheIntakeAppliesItsFactorsInOrder) {
    struct Case {
        const char* name;
        double def;
        std::vector<int> buffs;
        // 0 means no armour, because wear skips an id of 0.
        int armour;
        int hitType;
        bool trueDamage;
        // The value beHitted returns and the HP lost are separate expectations. Buffs and armour
        // change both, but defence changes only the loss: with defence 50000 a hit of 1000 still
        // reports 1000 and takes 500.
        int reported;
        double hpLoss;
    };
    const Case cases[] = {
        {"defence 0 takes it whole", 0, {}, 0, HitConst::TYPE_BOLT, false, 1000, 1000},
        {"defence 50000 halves", 50000, {}, 0, HitConst::TYPE_BOLT, false, 1000, 500},
        {"poison and double damage double once", 0, {vtest::POSION, vtest::DOUBLEHPDEC}, 0, HitConst::TYPE_BOLT,
         false, 2000, 2000},
        {"a 20 % reduction leaves 0.8", 0, {vtest::DAMAGE_DEC_20}, 0, HitConst::TYPE_BOLT, false, 800, 800},
        {"a second reduction replaces the first", 0, {vtest::DAMAGE_DEC_20, vtest::DAMAGE_DEC_50}, 0,
         HitConst::TYPE_BOLT, false, 500, 500},
        {"a melee armour halves melee", 0, {}, vtest::MELEE_ARMOUR, HitConst::TYPE_MELEE, false, 500, 500},
        {"a melee armour leaves range whole", 0, {}, vtest::MELEE_ARMOUR, HitConst::TYPE_RANGE, false, 1000, 1000},
        {"true damage ignores every factor", 50000, {vtest::POSION, vtest::DAMAGE_DEC_20}, vtest::MELEE_ARMOUR,
         HitConst::TYPE_MELEE, true, 1000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto role = makeRole(vtest::SOLDIER);
        role->setDef(c.def);
        role->wear(c.armour, 0);
        // Order matters for buffs of one type. Both reductions have type 8, so the later one
        // replaces the earlier and 1000 becomes 500, not the 400 of 0.8 times 0.5. Poison and
        // double damage have types 6 and 10 and stay side by side, yet the hit is doubled once, to
        // 2000 and not 4000.
        for (int id : c.buffs) role->addBuff(id, 0);
        EXPECT_EQ(role->beHitted(1000, c.hitType, 0, false, c.trueDamage), c.reported);
        EXPECT_DOUBLE_EQ(10000 - role->curHP(), c.hpLoss);
        role->dispose();
    }
}

TEST_F(RoleDamage, OneShotsKillMonstersAndHurtGeneralsLikeAnyHit) {
    auto soldier = makeRole(vtest::SOLDIER);
    soldier->setDef(50000);
    soldier->addBuff(vtest::POSION, 0);
    // The reported 20 is the hit of 10 doubled by poison. The one-shot flag empties all 10000 HP
    // regardless of it and of the defence.
    EXPECT_EQ(soldier->beHitted(10, HitConst::TYPE_BOLT, 0, true), 20);
    EXPECT_EQ(soldier->curHP(), 0);
    EXPECT_EQ(soldier->state(), RoleState::DEAD);
    EXPECT_TRUE(soldier->buffs().empty());
    EXPECT_EQ(soldier->beHitted(1000, HitConst::TYPE_BOLT), 0);  // dead: nothing

    auto general = makeRole(vtest::GENERAL);
    EXPECT_TRUE(general->isBoss());
    // For a general the same flag changes nothing: the hit of 1000 costs 1000 HP.
    EXPECT_EQ(general->beHitted(1000, HitConst::TYPE_BOLT, 0, true), 1000);
    EXPECT_DOUBLE_EQ(general->curHP(), 9000);
    for (auto* r : {soldier.get(), general.get()}) r->dispose();
}

TEST_F(RoleDamage, HitPointsHoldMoreThanAnIntAndHugeHitsClamp) {
    // 1e10 HP lies beyond the range of a 32-bit int, so HP has to stay a double all the way
    // through.
    auto raid = makeRole(vtest::GENERAL, 3, 600, 1e10);
    EXPECT_EQ(raid->beHitted(1e9, HitConst::TYPE_SKILL), 1000000000);
    EXPECT_DOUBLE_EQ(raid->curHP(), 9e9);
    raid->addBuff(vtest::POSION, 0);
    // Poison doubles INT_MAX to 4294967294. The returned int is clamped to INT_MAX, but the HP
    // loses the full doubled amount, so the clamp must come after the loss is worked out.
    EXPECT_EQ(raid->beHitted(INT_MAX, HitConst::TYPE_BOLT), INT_MAX);  // doubled past the int range
    EXPECT_DOUBLE_EQ(raid->curHP(), 9e9 - 2.0 * INT_MAX);
    raid->setCurHP(1e12);
    EXPECT_DOUBLE_EQ(raid->curHP(), 1e10);  // at most maxHP
    // Setting HP clamps at both ends, and reaching 0 this way marks the role dead just as a hit
    // does.
    raid->setCurHP(-5);
    EXPECT_EQ(raid->curHP(), 0);
    EXPECT_TRUE(raid->isDead);
    raid->dispose();
}

TEST_F(RoleDamage, PushesFollowQualityAndWeight) {
    struct Case {
        const char* name;
        int heroId;
        int quality;
        bool capped;
        double x;
        double vx;
        double expectedVx;
    };
    // The pushes fit quality times 60 divided by weight: 100 at weight 200 gives 30, and 1000 at
    // weight 100 gives 600, cut to 300 when capped. Below 30 there is no push, hence nothing for
    // 29.7. The push adds to the current velocity, so -60 becomes -30. Weight 0 needs its own
    // case, as a division by it would otherwise turn into the largest push instead of none.
    const Case cases[] = {
        {"quality 0 never pushes", vtest::SOLDIER, 0, true, 600, 0, 0},
        {"quality 100 at weight 200 pushes 30", vtest::HEAVY, 100, true, 600, 0, 30},
        {"quality 99 at weight 200 does not (29.7)", vtest::HEAVY, 99, true, 600, 0, 0},
        {"a push slows a walk", vtest::HEAVY, 100, true, 600, -60, -30},
        {"capped at 300", vtest::SOLDIER, 1000, true, 600, 0, 300},
        {"uncapped 600", vtest::SOLDIER, 1000, false, 600, 0, 600},
        {"weight 0 capped: immovable", vtest::WEIGHTLESS, 1000, true, 600, 0, 0},
        {"weight 0 uncapped: immovable", vtest::WEIGHTLESS, 1000, false, 600, 0, 0},
        {"already moving right", vtest::SOLDIER, 1000, true, 600, 50, 50},
        {"right of 925", vtest::SOLDIER, 1000, true, 930, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto role = makeRole(c.heroId, 3, c.x);
        role->velocityX = c.vx;
        role->hitBack(c.quality, true, c.capped);
        EXPECT_DOUBLE_EQ(role->velocityX, c.expectedVx);
        role->dispose();
    }
    auto frozen = makeRole(vtest::SOLDIER);
    frozen->addBuff(vtest::ICE, 0);
    // The same quality of 1000 pushes an unfrozen soldier at 300 in the table above; the ice holds
    // the velocity at 0.
    frozen->beHitted(10, HitConst::TYPE_BOLT, 1000);
    EXPECT_DOUBLE_EQ(frozen->velocityX, 0);
    frozen->dispose();
}

TEST_F(RoleDamage, AttackGrowsAsHPFallsAndAttackBuffsStack) {
    auto role = makeRole(vtest::SOLDIER, 3, 600, 1000);
    role->setAtk(1000);
    role->wear(0, vtest::LOW_HP_WEAPON);
    role->setCurHP(250);
    // With 250 of 1000 HP left, three quarters are missing, and the weapon's 0.4 adds 0.4 times
    // 0.75, or 30 percent, to the attack of 1000.
    EXPECT_EQ(role->atk(), 1300);
    role->addBuff(vtest::ATK_ADD, 0);
    EXPECT_EQ(role->atk(), 1430);
    // Attack buffs of the same row are kept together, unlike the damage reductions, and their
    // percentages are summed before they multiply: 1300 times 1.2 is 1560, where compounding 1.1
    // twice would give 1573. The skill then takes its 50 percent of that, 780.
    role->addBuff(vtest::ATK_ADD, 0);
    EXPECT_EQ(role->buffs().size(), 2u);
    EXPECT_EQ(role->atk(), 1560);
    EXPECT_EQ(role->getSkillDamage(*StaticData::getSkill(vtest::FAN3)), 780);
    role->dispose();
}

TEST_F(RoleDamage, ClassesAndTheArrowTest) {
    const struct {
        int heroId;
        bool boss;
        bool spec;
    } cases[] = {{vtest::SOLDIER, false, false}, {vtest::GENERAL, true, true}, {vtest::CATAPULT, false, true},
                 {vtest::BOAT, false, true}};
    for (const auto& c : cases) {
        auto role = makeRole(c.heroId);
        EXPECT_EQ(role->isBoss(), c.boss) << c.heroId;
        EXPECT_EQ(role->isSpec(), c.spec) << c.heroId;
        role->dispose();
    }
    // The body spans 570 to 630 around its centre and both edges are excluded. Only the arrow's x
    // counts, not its own width.
    auto role = makeRole(vtest::SOLDIER, 3, 600);  // 60 px wide
    auto arrow = makeRole(vtest::SOLDIER, 3, 629.9);
    EXPECT_TRUE(role->checkCollision(*arrow));
    arrow->setX(630);
    EXPECT_FALSE(role->checkCollision(*arrow));
    arrow->setX(570);
    EXPECT_FALSE(role->checkCollision(*arrow));
    for (auto* r : {role.get(), arrow.get()}) r->dispose();
}

namespace {

// A battle with a caster of attack 1000 on the left and monsters to hit.
class RoleAreas : public ::testing::Test {
protected:
    void SetUp() override {
        vtest::fillRoleRows();
        battle.start();
        battle.runUntilFighting();
        caster = makeRole(vtest::SOLDIER, 0, 205);
        caster->setAtk(1000);
    }
    // The maker is static and the fan test stores a lambda holding a reference to its local
    // vector. Left in place, it would write to a dead vector when a later test shoots.
    void TearDown() override { ARole::skillBulletMaker = nullptr; }
    // A target joins the scene here but is not filed in the game's lists until file() runs, so
    // each test calls file() before it hits.
    std::shared_ptr<vtest::TestRole> target(int row, double x) {
        auto m = makeRole(vtest::SOLDIER, row, x);
        m->addToScene();
        targets.push_back(m);
        return m;
    }
    // Which targets lost HP, in order.
    std::vector<bool> hits() {
        // The result adds up over a test, since nothing restores HP between hits. Checks that
        // expect a miss therefore have to come before the first real hit.
        std::vector<bool> hit;
        for (const auto& t : targets) hit.push_back(t->curHP() < 10000);
        return hit;
    }
    void file() { GameFactory::doAddAndRemove(); }

    vtest::BattleHarness battle{vtest::seed3()};
    std::shared_ptr<vtest::TestRole> caster;
    std::vector<std::shared_ptr<vtest::TestRole>> targets;
};

}  // namespace

TEST_F(RoleAreas, BlocksAreCutToTheRows) {
    for (int row = 0; row < 7; ++row) target(row, 240);
    file();
    for (bool strict : {false, true}) {
        caster->hitTargetsInArea(vtest::AREA, 0, 7, 10, 1, strict);
        EXPECT_EQ(hits(), std::vector<bool>(7, false)) << "first row 7, strict " << strict;
    }
    caster->hitTargetsInArea(vtest::AREA, 0, -1, 10, 3, true);
    EXPECT_EQ(hits(), std::vector<bool>(7, false)) << "row -1, strict";
    // Rows -1 to 1 are cut to 0 and 1 here, while the strict call above drops the whole block
    // because its first row is off the field.
    caster->hitTargetsInArea(vtest::AREA, 0, -1, 10, 3);
    EXPECT_EQ(hits(), (std::vector<bool>{true, true, false, false, false, false, false})) << "row -1";
    EXPECT_DOUBLE_EQ(targets[0]->curHP(), 9000);
}

TEST_F(RoleAreas, ANegativeColumnMovesTheBlockRight) {
    for (double x : {168.0, 169.0, 380.0, 381.0}) target(2, x);
    file();
    caster->hitTargetsInFrontArea(vtest::AREA, -2, 2, 3, 1);
    EXPECT_EQ(hits(), (std::vector<bool>{false, true, true, false}));
    // 9000 is what the first hit left; a second one would have made it 8000.
    caster->hitTargetsInArea(vtest::AREA, -2, 2, 3, 1, true);  // strict: a negative column hits nothing
    EXPECT_DOUBLE_EQ(targets[1]->curHP(), 9000);
}

TEST_F(RoleAreas, DebuffsLandBeforeTheDamageAndDeadTargetsAreSkipped) {
    auto a = target(1, 300);
    auto b = target(1, 320);
    file();
    b->setCurHP(0);
    caster->hitTargetsInArea(vtest::AREA_DEBUFF, 0, 1, 5, 1);
    EXPECT_DOUBLE_EQ(a->curHP(), 8000);  // the double-damage debuff already doubles this hit
    caster->hitTargetsInArea(vtest::AREA_DEBUFF, 0, 1, 5, 1, false, 0, true);
    // Another 2000 is lost, not 4000: the debuff applied again replaces the first, so one buff of
    // type 10 remains and the hit is doubled once.
    EXPECT_DOUBLE_EQ(a->curHP(), 6000);
    EXPECT_EQ(a->getBuffByBuffType(10).size(), 1u);
}

TEST_F(RoleAreas, OneShotRollsComeFromTheBattleStreamAndSpareGenerals) {
    auto soldier = target(4, 300);
    auto general = makeRole(vtest::GENERAL, 4, 320);
    general->addToScene();
    file();
    Random::battle().seed(5);
    // A chance of 100 makes the kill certain whatever is rolled, so the seed matters only for
    // counting the draws.
    caster->hitTargetsInArea(vtest::AREA, 0, 4, 5, 1, false, 100);
    EXPECT_TRUE(soldier->isDead);
    EXPECT_DOUBLE_EQ(general->curHP(), 9000);  // the flag is ignored for a general
    // One roll per target drawn from the battle stream.
    const double next = Random::battle().uniform();
    // Replaying seed 5 and skipping two draws must land on the same third value. This shows that
    // the general uses up a roll too, although the result is ignored for it.
    Random::battle().seed(5);
    for (int i = 0; i < 2; ++i) (void)Random::battle().uniform();
    EXPECT_DOUBLE_EQ(next, Random::battle().uniform());
    general->dispose();
}

TEST_F(RoleAreas, SkillShotsFanOutOverTheRows) {
    std::vector<SkillShot> shots;
    ARole::skillBulletMaker = [&](const SkillShot& s) { shots.push_back(s); };
    // A fan of three centred on row 0 covers rows -1 to 1, and the shot off the field is dropped.
    // Each row away from the caster starts 35 px further back, and y is the row's line less 25.
    caster->skillShot(vtest::FAN3, 1);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].row, 0);
    EXPECT_EQ(shots[1].row, 1);
    EXPECT_EQ(shots[0].damage, 500);
    EXPECT_DOUBLE_EQ(shots[0].x, 205);
    EXPECT_DOUBLE_EQ(shots[0].y, 160 - 25);
    EXPECT_DOUBLE_EQ(shots[1].x, 205 - 35);
    EXPECT_DOUBLE_EQ(shots[1].y, 160 + 70 - 25);

    shots.clear();
    auto middle = makeRole(vtest::SOLDIER, 3, 700);
    middle->setAtk(1000);
    // A bullet count of -1 stands for all seven rows. The 35 px per row are subtracted for
    // direction -1 as well, so row 0 starts at 700 - 105 = 595.
    middle->skillShot(vtest::FAN_ALL, -1);
    ASSERT_EQ(shots.size(), 7u);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(shots[static_cast<std::size_t>(r)].row, r);
        EXPECT_EQ(shots[static_cast<std::size_t>(r)].direction, -1);
        EXPECT_DOUBLE_EQ(shots[static_cast<std::size_t>(r)].x, 700 - std::abs(r - 3) * 35.0);
    }
    middle->dispose();
}

TEST(RoleGridAnima, BlocksClampByFacing) {
    using Cells = std::vector<std::pair<int, int>>;
    // Cells are column and row. Rows 5 to 7 are cut to 5 and 6, and column -1 is dropped when
    // facing right but kept when facing left.
    EXPECT_EQ(ARole::gridAnimaCells(-1, 5, 2, 3, 1), (Cells{{0, 5}, {0, 6}}));
    EXPECT_EQ(ARole::gridAnimaCells(-1, 5, 2, 3, -1), (Cells{{-1, 5}, {-1, 6}, {0, 5}, {0, 6}}));
    // A start above the field is moved to row 0 rather than cut: two rows from -3 give rows 0 and
    // 1, where cutting would leave none.
    EXPECT_EQ(ARole::gridAnimaCells(2, -3, 1, 2, 1), (Cells{{2, 0}, {2, 1}}));
}
