// What monsters take (simulator, 1/30 s, seed 11): stats by level and the
// battle's multipliers, the crossbow's hits, the shield, the charm and how a
// charmed monster fights, and the kill count.
#include <gtest/gtest.h>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/role/monsters/Monster.h"
#include "EnemyProbes.h"

using namespace varnholt;

namespace {

// Adds nothing to EnemyBattle. GoogleTest wants one fixture class per suite, so the battle built
// with the default constructor and the one built with true need separate types.
class MonsterHits : public vtest::EnemyBattle {};

class MonsterAtSeaHits : public vtest::EnemyBattle {
protected:
    MonsterAtSeaHits() : EnemyBattle(true) {}
};

}  // namespace

TEST_F(MonsterHits, StatsFollowTheLevelTheKindAndTheMultipliers) {
    auto& vo = *GameSceneUtil::vo;
    vo.monsterHPK = 1.5;
    auto soldier = spawn(vtest::GROWER, 3, 900, 5);
    // 270 / 1.5 is 180 at level 5. The last check of this test gives 80 at level 0, so a level
    // adds 20 HP.
    EXPECT_DOUBLE_EQ(soldier->maxHP(), 270);
    EXPECT_DOUBLE_EQ(soldier->curHP(), 270);
    EXPECT_DOUBLE_EQ(soldier->def(), 140);
    EXPECT_DOUBLE_EQ(soldier->acc(), -60 / 500.0);
    // Built by hand rather than spawned, so the level and the properties have to be set here, in
    // that order. The factor 5.0 comes on top of monsterHPK: 180 × 1.5 × 5 = 1350.
    auto guard = GameObject::create<Monster>(vtest::GROWER, nullptr, 3, 5.0);
    guard->updateByLv(5);
    guard->initProps();
    EXPECT_DOUBLE_EQ(guard->maxHP(), 1350);

    vo.monsterHPK = 1;
    vo.monsterAtkK = 1.5;
    auto strong = spawn(vtest::GROWER, 3, 900, 4);
    // Both truncations show in the result: 37 × 1.5 = 55.5 gives 55, whereas 37.5 × 1.5 = 56.25
    // would give 56.
    EXPECT_EQ(strong->atk(), 55);  // int(int(37.5) × 1.5)
    auto unlevelled = GameObject::create<Monster>(vtest::GROWER, nullptr, 3);
    unlevelled->initProps();
    EXPECT_DOUBLE_EQ(unlevelled->maxHP(), 80);  // level 0: one growth below level 1
}

TEST_F(MonsterHits, AnArrowPushesByTheQualityMultiplierAndABuffArrowShowsNoHitEffect) {
    GameSceneUtil::vo->qualitK = 0.5;
    auto m = spawn(vtest::WARRIOR, 3, 700);
    frames(1);
    m->playerHitted(10, 100, 2);
    // The push is added to the walking speed instead of replacing it, so after 2.5 × 12 = 30 the
    // monster still advances at 30 px/s.
    EXPECT_DOUBLE_EQ(m->velocityX, -60 + 30);  // quality 50: 50 / 20 × 1200 / 100
    EXPECT_DOUBLE_EQ(m->curHP(), 990);
    vtest::BattleHarness::expectViewLogged(viewOf(*m), "crit", 1);
    vtest::BattleHarness::expectViewLogged(viewOf(*m), "hitEffect", 1);
    // The view log counts over the whole test, so a hitEffect count that stays at 1 after this
    // second hit shows that the buff arrow added none.
    m->playerHitted(10, 0, 3, vtest::SLOWING);
    vtest::BattleHarness::expectViewLogged(viewOf(*m), "crit3", 1);
    vtest::BattleHarness::expectViewLogged(viewOf(*m), "hitEffect", 1);
    EXPECT_EQ(m->buffs().size(), 1u);
}

TEST_F(MonsterAtSeaHits, TheShieldTakesWholeHitsButNotAOneShot) {
    // Land ends at 170 on all seven rows, which keeps a monster spawned at 700 on its raft. The
    // shield needs that, since it is lost ashore.
    GameFactory::landPixel.assign(7, 170);
    auto m = spawn(vtest::SHIELD, 3, 700);
    ASSERT_EQ(m->sheildHP(), 2000);
    // The hit exceeds the shield by 500, and that excess is dropped: the shield falls to 0 while
    // the HP stay at 1000. The next hit is the first to reach the HP.
    m->beHitted(2500, HitConst::TYPE_BOLT);
    EXPECT_EQ(m->sheildHP(), 0);
    EXPECT_DOUBLE_EQ(m->curHP(), 1000);
    vtest::BattleHarness::expectViewLogged(viewOf(*m), "shield broken", 1);
    m->beHitted(100, HitConst::TYPE_BOLT);
    EXPECT_DOUBLE_EQ(m->curHP(), 900);

    auto whole = spawn(vtest::SHIELD, 4, 700);
    // A damage of 1 could not get through a full shield of 2000. The one-shot flag in the last
    // argument kills regardless of both amounts.
    whole->beHitted(1, HitConst::TYPE_BOLT, 0, true);
    EXPECT_TRUE(whole->isDead);
}

TEST_F(MonsterHits, CharmedMonstersFightRightwardsUnpushedAndUnhit) {
    auto archer = spawn(vtest::ARCHER, 2, 400);
    auto warrior = spawn(vtest::WARRIOR, 4, 400);
    // The targets stand to the right, 200 px from the archer and 60 px from the warrior, inside
    // their ranges of 300 and 80. Separate rows keep each pair to itself.
    auto archerTarget = spawn(vtest::WARRIOR, 2, 600);
    auto warriorTarget = spawn(vtest::WARRIOR, 4, 460);
    frames(1);
    archer->addBuff(vtest::CHARM_5S, HitConst::TYPE_SKILL);
    warrior->addBuff(vtest::CHARM_5S, HitConst::TYPE_SKILL);
    EXPECT_TRUE(archer->charmed());
    EXPECT_EQ(archer->state(), RoleState::IDLE);
    EXPECT_EQ(GameFactory::charmedMonsters.size(), 2u);
    vtest::BattleHarness::expectViewLogged(viewOf(*archer), "mirror", 1);
    EXPECT_FALSE(archer->canHit());
    archer->hitBack(100);
    EXPECT_EQ(archer->velocityX, 0);
    const double x = warrior->x();
    // 140 frames are about 4.7 s, so both attacks must land before the 5 s charm runs out.
    ASSERT_TRUE(framesUntil([&] { return archerTarget->curHP() < 1000 && warriorTarget->curHP() < 1000; }, 140));
    EXPECT_DOUBLE_EQ(archerTarget->curHP(), 1000 - 85);   // the hero shot
    EXPECT_DOUBLE_EQ(warriorTarget->curHP(), 1000 - 95);  // the melee strike
    EXPECT_DOUBLE_EQ(warrior->x(), x);
    EXPECT_NE(warrior->state(), RoleState::MOVE);
}

TEST_F(MonsterHits, ACharmEndsInDeathAndOneKill) {
    auto m = spawn(vtest::WARRIOR, 3, 800);
    frames(1);
    m->addBuff(vtest::STUN_LONG, HitConst::TYPE_SKILL);
    ASSERT_TRUE(m->isFrozen());
    m->addBuff(vtest::CHARM_5S, HitConst::TYPE_SKILL);
    EXPECT_FALSE(m->isFrozen());  // the stun went first
    EXPECT_TRUE(m->charmed());
    const int charmedAt = battle.scene().gameTime();
    // The charm kills its bearer when it ends. 160 frames are about 5.3 s, enough for the expected
    // 4852 ms of game time.
    ASSERT_TRUE(framesUntil([&] { return m->isDead; }, 160));
    // Buffs count int(left − dt) a frame: 34 ms of a 33 ms battle frame.
    EXPECT_NEAR(battle.scene().gameTime() - charmedAt, 5000 * 33 / 34, 40);
    EXPECT_FALSE(m->charmed());
    EXPECT_TRUE(GameFactory::charmedMonsters.empty());
    // Death alone does not raise the count; it changes once the body has faded and been disposed
    // of.
    EXPECT_EQ(GameScene::killCount, 0);
    frames(40);  // the fade, the disposal and the flush
    EXPECT_EQ(GameScene::killCount, 1);
    EXPECT_TRUE(GameFactory::monsters.empty());
}

TEST_F(MonsterHits, NoCharmOnSpecialRoles) {
    auto boss = spawn(vtest::BOSS, 3, 800);
    auto boat = spawn(vtest::BATTLE_BOAT, 4, 800);
    EXPECT_FALSE(boss->addBuff(vtest::CHARM_5S, HitConst::TYPE_SKILL));
    EXPECT_FALSE(boat->addBuff(vtest::CHARM_5S, HitConst::TYPE_SKILL));
    EXPECT_FALSE(boss->charmed());
    EXPECT_FALSE(boat->charmed());
    EXPECT_TRUE(GameFactory::charmedMonsters.empty());
}

TEST_F(MonsterHits, AMonsterStillAliveAtTeardownIsNotCounted) {
    auto m = spawn(vtest::WARRIOR, 3, 800);
    frames(1);
    // Teardown removes the monster without a death, so this way out must leave the kill count
    // alone.
    battle.teardown();
    EXPECT_EQ(GameScene::killCount, 0);
}
