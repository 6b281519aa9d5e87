// Monsters on the simulator (1/30 s frames, seed 11): the march and its stops
// in front of roles and the wall, the choice of target, melee and shots, the
// wall strike with its talents, pushes, boulders, the tutorial hold, the
// first sighting, rafts and land edges.
#include "inGame/model/role/monsters/Monster.h"

#include <gtest/gtest.h>

#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/WallTalentConst.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Wall.h"
#include "inGame/model/bullet/MonsterBullet.h"
#include "EnemyProbes.h"

using namespace varnholt;
using vtest::ARCHER;
using vtest::WARRIOR;

namespace {

class MonsterMarch : public vtest::EnemyBattle {};

// 60 px/s over 33.3 ms makes 2 px, the furthest a walker can end up past its stop.
constexpr double STEP = 60 * (1000.0 / 30) / 1000;  // one frame's walk

}  // namespace

TEST_F(MonsterMarch, WarriorsAndArchersStopInFrontOfAHeroAndOfTheWall) {
    struct Case {
        const char* name;
        int heroId;
        int heroStop;
        int wallStop;
    } cases[] = {{"warrior of range 80", WARRIOR, 70, 205}, {"archer of range 300", ARCHER, 250, 420}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = hero(3, 300);
        auto facing = spawn(c.heroId, 3, 700);
        // Row 5 has no hero, so this monster walks on to the wall's stop while the one on row 3
        // halts before the hero at 300.
        auto walled = spawn(c.heroId, 5, 480);
        ASSERT_TRUE(framesUntil([&] { return facing->state() != RoleState::MOVE; }));
        EXPECT_EQ(facing->atkPos(), 300 + c.heroStop);
        EXPECT_LE(facing->x(), 300 + c.heroStop);
        // A stop is noticed only after the step that reaches it, so x lies within one step below
        // the stop: for the warrior above 368 and up to 370. The 1e-9 absorbs rounding.
        EXPECT_GT(facing->x(), 300 + c.heroStop - STEP - 1e-9);
        ASSERT_TRUE(framesUntil([&] { return walled->state() != RoleState::MOVE; }));
        EXPECT_EQ(walled->atkPos(), c.wallStop);
        EXPECT_LE(walled->x(), c.wallStop);
        EXPECT_GT(walled->x(), c.wallStop - STEP - 1e-9);
        // Standing, they attack: the warrior hurts the hero, the archer's shot does.
        frames(100);
        EXPECT_LT(h->curHP(), 10000);
        // The number of hits in 100 frames is left open. Whatever it is, the loss must be a whole
        // multiple of one hit, 95 for the strike or 85 for the shot.
        EXPECT_EQ(static_cast<int>(10000 - h->curHP()) % (c.heroId == WARRIOR ? 95 : 85), 0);
        EXPECT_LT(wallHP(), 1000);
        for (auto* m : {&facing, &walled}) (*m)->dispose();
        h->dispose();
        frames(1);
        useTalents({});
    }
}

TEST_F(MonsterMarch, RightOf960NothingStopsItAndTheFirstHeroInTheListIsStruck) {
    // The gap of 65 px is already below the warrior's stopping distance of 70, so its position
    // right of 960 is what keeps it walking and without a target.
    auto near = hero(3, 935);
    auto far = spawn(WARRIOR, 3, 1000);
    frames(2);
    EXPECT_EQ(far->state(), RoleState::MOVE);
    EXPECT_EQ(far->getHeroInRange(), nullptr);
    far->dispose();
    near->dispose();
    frames(1);

    // Both heroes are within the warrior's range of 80, at 65 and 45 px. Creation order decides
    // their place in the list, so the farther one must be made first.
    auto first = hero(2, 440);
    auto second = hero(2, 460);  // nearer, but later in playerRoles
    auto warrior = spawn(WARRIOR, 2, 505);
    ASSERT_TRUE(framesUntil([&] { return first->curHP() < 10000 || second->curHP() < 10000; }));
    EXPECT_DOUBLE_EQ(first->curHP(), 10000 - 95);
    EXPECT_DOUBLE_EQ(second->curHP(), 10000);
}

TEST_F(MonsterMarch, TheWallStrikeAndItsTalents) {
    // The wall loses a tenth of the attack, rounded down but at least 1: 95 gives 9, 95 less 20 %
    // is 76 and gives 7, and 5 gives 1. Thorns of 5 cost a soldier 5 % of its 1000 HP, which is
    // 50, and a boss nothing.
    struct Case {
        const char* name;
        int heroId;
        std::vector<std::pair<int, int>> talents;
        int wallLoss;
        int selfLoss;
    } cases[] = {
        {"attack 95", WARRIOR, {}, 9, 0},
        {"melee talent 20", WARRIOR, {{WallTalentConst::ID_WALL_MELEE_DAMAGE_DEC, 20}}, 7, 0},
        {"attack 5", vtest::WEAK, {}, 1, 0},
        {"thorns 5 on a soldier", WARRIOR, {{WallTalentConst::ID_WALL_MELEE_ANTI_INJURY, 5}}, 9, 50},
        {"thorns 5 on a boss", vtest::BOSS, {{WallTalentConst::ID_WALL_MELEE_ANTI_INJURY, 5}}, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useTalents(c.talents);
        auto m = spawn(c.heroId, 4, 210);
        // Waiting for the first loss ends the run on a single strike. Every case counts from 1000,
        // so it relies on useTalents having put the wall back to full HP.
        ASSERT_TRUE(framesUntil([&] { return wallHP() < 1000; }));
        EXPECT_EQ(1000 - wallHP(), c.wallLoss);
        EXPECT_DOUBLE_EQ(m->maxHP() - m->curHP(), c.selfLoss);
        m->dispose();
        frames(1);
    }
    // Nothing at all against an invulnerable wall.
    useTalents({{WallTalentConst::ID_WALL_MELEE_ANTI_INJURY, 5}});
    battle.scene().wall()->addBuff(81010000, 100000, true);
    ASSERT_TRUE(battle.scene().wall()->isInvi());
    auto m = spawn(WARRIOR, 4, 210);
    // 200 frames are about 6.7 s, time for several strikes. The monster's own HP are checked too,
    // because thorns must not answer a strike that did no harm.
    frames(200);
    EXPECT_EQ(wallHP(), 1000);
    EXPECT_DOUBLE_EQ(m->curHP(), m->maxHP());
}

TEST_F(MonsterMarch, APushDecaysAtTwiceTheSpeedPerSecond) {
    SimRoleView::Table longAttack = SimRoleView::scriptedTable();
    // The attack is made long enough to outlast the push. With the usual length the monster could
    // leave ATK before its velocity reached 0.
    longAttack[RoleState::ATK] = {100000, false, -1, true, false};
    battle.views().setTable(WARRIOR, longAttack);
    auto attacking = spawn(WARRIOR, 1, 210);
    ASSERT_TRUE(framesUntil([&] { return attacking->state() == RoleState::ATK; }));
    auto walking = spawn(ARCHER, 5, 900);
    frames(1);
    // An attacker comes to rest at 0 and a walker at its marching speed of -60. The same push of
    // 300 therefore lasts 300 / 120 = 2.5 s on one and 360 / 120 = 3 s on the other, and the frame
    // counts below bracket both moments.
    attacking->velocityX = 300;
    walking->velocityX = 300;
    // 120 px/s less each second; the last step may pass the end for a frame.
    frames(74);  // 2467 ms
    EXPECT_GT(attacking->velocityX, 0);
    frames(3);  // 2567 ms
    EXPECT_EQ(attacking->velocityX, 0);
    EXPECT_EQ(attacking->state(), RoleState::ATK);
    frames(12);  // 2967 ms
    EXPECT_GT(walking->velocityX, -60);
    frames(3);  // 3067 ms
    EXPECT_EQ(walking->velocityX, -60);
}

TEST_F(MonsterMarch, ALongWalkerStrikesInTheFrameItStopsAShortOneWaits) {
    auto h = hero(3, 300);
    auto longWalker = spawn(WARRIOR, 3, 600);  // 3.5 s to its stop
    ASSERT_TRUE(framesUntil([&] { return longWalker->state() != RoleState::MOVE; }));
    EXPECT_EQ(longWalker->state(), RoleState::ATK);

    // A second hero on row 1 keeps this pair apart from the first. From 400 the warrior has 30 px
    // to its stop at 370, and after so short a walk it has to idle before striking.
    auto h2 = hero(1, 300);
    auto shortWalker = spawn(WARRIOR, 1, 400);  // 0.5 s to its stop
    ASSERT_TRUE(framesUntil([&] { return shortWalker->state() != RoleState::MOVE; }));
    EXPECT_EQ(shortWalker->state(), RoleState::IDLE);
}

TEST_F(MonsterMarch, ARestingBoulderHoldsTheMonstersJustBehindIt) {
    auto boulder = GameObject::create<StoneTrap>(vtest::BOULDER, 100, nullptr, nullptr, 3);
    boulder->setPos(500, 370);
    frames(1);
    // The three distances to the boulder at 500 are 50, 70 and 0 px. Only the first lies in the
    // stretch just behind it where monsters are held.
    auto held = spawn(WARRIOR, 3, 550);
    auto behind = spawn(WARRIOR, 3, 570);  // 70 ahead: not held
    auto level = spawn(WARRIOR, 3, 500);
    frames(2);
    EXPECT_EQ(held->state(), RoleState::IDLE);
    EXPECT_EQ(behind->state(), RoleState::MOVE);
    EXPECT_EQ(level->state(), RoleState::MOVE);
    // The boulder rolls after 8 s and the held monster walks on.
    ASSERT_TRUE(framesUntil([&] { return !boulder->isStopped; }, 300));
    frames(2);
    EXPECT_EQ(held->state(), RoleState::MOVE);
    // The loss equals the damage of 100 given to the boulder at creation, so it hurt the held
    // monster once as it set off.
    EXPECT_DOUBLE_EQ(held->maxHP() - held->curHP(), 100);
}

TEST_F(MonsterMarch, TheFirstTutorialBattleHoldsEveryMonsterFromStep9After4Seconds) {
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 9;
    auto m = spawn(WARRIOR, 3, 900);
    frames(5);
    EXPECT_EQ(m->state(), RoleState::MOVE);
    // The hold needs both conditions: step 9 was already set during the first five frames, yet the
    // monster marched until the clock passed 4000 ms.
    ASSERT_TRUE(framesUntil([&] { return battle.scene().gameTime() > 4000; }));
    frames(1);
    EXPECT_EQ(m->state(), RoleState::IDLE);
    const double x = m->x();
    frames(30);
    EXPECT_DOUBLE_EQ(m->x(), x);
    // The step is read again while the monster stands, so going back to 8 frees it in the next
    // frame.
    TutorialLogic::curStep = 8;
    frames(1);
    EXPECT_EQ(m->state(), RoleState::MOVE);
}

TEST_F(MonsterMarch, AFirstSightingOpensThePopupOnceAndRecordsTheKind) {
    // The manual is static and could still hold kinds recorded by an earlier test, which would
    // suppress the first sighting.
    MonsterManual::clear();
    spawn(WARRIOR, 1, 900);
    spawn(WARRIOR, 2, 900);
    frames(1);
    battle.expectHudCalled("showNewMonsterType", 1);
    EXPECT_TRUE(MonsterManual::containMonster(WARRIOR));
    // During the tutorial the kind is recorded without the popup.
    TutorialLogic::curServerStep = 3;
    spawn(ARCHER, 1, 900);
    frames(1);
    // The call count is a total, so it stays at the 1 of the warriors' popup although the archer
    // has been recorded.
    battle.expectHudCalled("showNewMonsterType", 1);
    EXPECT_TRUE(MonsterManual::containMonster(ARCHER));
    // A general is never announced.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    spawn(vtest::BOSS, 1, 900);
    frames(1);
    EXPECT_FALSE(MonsterManual::containMonster(vtest::BOSS));
}

TEST_F(MonsterMarch, EndlessAndTowerBattlesNeitherAnnounceNorRecord) {
    MonsterManual::clear();
    GameSceneUtil::vo->type = LevelConst::TYPE_ENDLESS;
    spawn(WARRIOR, 1, 900);
    GameSceneUtil::vo->type = LevelConst::TYPE_TOWER;
    spawn(ARCHER, 1, 900);
    frames(1);
    battle.expectHudCalled("showNewMonsterType", 0);
    EXPECT_FALSE(MonsterManual::containMonster(WARRIOR));
    EXPECT_FALSE(MonsterManual::containMonster(ARCHER));
}

namespace {

class MonsterAtSea : public vtest::EnemyBattle {
protected:
    MonsterAtSea() : EnemyBattle(true) {}
    void SetUp() override {
        EnemyBattle::SetUp();
        // One land edge per row, indexed by line. It is set after the base SetUp so that these
        // values are the ones in force when the tests spawn.
        GameFactory::landPixel = {380, 1010, 170, 380, 380, 380, 380};
    }
};

}  // namespace

TEST_F(MonsterAtSea, OffTheRaftBelow405OntoTheEdgeAndNeverPushedPastIt) {
    auto m = spawn(WARRIOR, 0, 600);
    EXPECT_TRUE(m->isBoat());
    EXPECT_TRUE(m->raftShown());
    ASSERT_TRUE(framesUntil([&] { return !m->isBoat(); }));
    // The raft goes within 25 px of the edge: 380 + 25 = 405 here, and 1010 + 25 = 1035 on row 1
    // below.
    EXPECT_LT(m->x(), 405);
    frames(1);  // its next step lands on the edge
    EXPECT_DOUBLE_EQ(m->x(), 380);
    vtest::BattleHarness::expectViewLogged(viewOf(*m), "raft off", 1);
    m->velocityX = 300;
    // Ten frames at up to 300 px/s would carry it some 90 px out to sea, so the edge has to stop
    // the push.
    frames(10);
    EXPECT_LE(m->x(), 380);
}

TEST_F(MonsterAtSea, AShieldOfTwiceTheMaxHPOnBoardLostAshore) {
    auto m = spawn(vtest::SHIELD, 3, 420);  // starts 100 px further right
    EXPECT_DOUBLE_EQ(m->x(), 520);
    EXPECT_EQ(m->sheildHP(), 2000);
    vtest::BattleHarness::expectViewLogged(viewOf(*m), "shield", 1);
    ASSERT_TRUE(framesUntil([&] { return !m->isBoat(); }));
    EXPECT_EQ(m->sheildHP(), 0);
}

TEST_F(MonsterAtSea, ARowOfLandAllTheWayAndARowWithoutLand) {
    // 1020 is already inside the 25 px before the edge at 1010, so this monster starts without a
    // raft and its first step sets it on land.
    auto ashore = spawn(WARRIOR, 1, 1020);
    EXPECT_FALSE(ashore->isBoat());
    frames(2);  // filed, then its first step
    EXPECT_LE(ashore->x(), 1010);
    auto rafted = spawn(WARRIOR, 1, 1100);
    EXPECT_TRUE(rafted->isBoat());
    ASSERT_TRUE(framesUntil([&] { return !rafted->isBoat(); }));
    EXPECT_LT(rafted->x(), 1035);
    auto sailor = spawn(ARCHER, 2, 700);
    // In 60 frames the archer covers at most 120 px from 700, far from the edge of this row at
    // 170.
    frames(60);
    EXPECT_TRUE(sailor->isBoat());
}
