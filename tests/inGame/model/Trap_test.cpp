// Traps, rolling boulders and obstacles on the simulator (1/30 s, seed 11):
// a trap's life and fade, its contact rule and damage, its rows; a boulder's
// rest, roll, strikes and wall hit; stones and iron under arrows, their hit
// box, their hit sound and their end.
#include "inGame/model/Trap.h"

#include <gtest/gtest.h>

#include "data/gameConst/WallTalentConst.h"
#include "engine/display/Sprite.h"
#include "engine/media/AudioMixer.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Wall.h"
#include "inGame/model/role/Iron.h"
#include "inGame/model/role/Stone.h"
#include "role/monsters/EnemyProbes.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/sound/MyWavePlayer.h"

using namespace varnholt;

namespace {

class Traps : public vtest::EnemyBattle {
protected:
    // Lays a trap for one side: with isFromBoss false it works on monsters, with true on heroes. A
    // radius of 0 keeps it to its own row.
    std::shared_ptr<Trap> lay(int damage, int row, double x, double y, int radius = 0, bool enemy = false) {
        auto trap = GameObject::create<Trap>(vtest::TRAP, damage, std::make_shared<engine::Sprite>(), 0, row, true,
                                             false, radius);
        trap->isFromBoss = enemy;
        trap->setPos(x, y);
        return trap;
    }
};

class Obstacles : public vtest::EnemyBattle {};

}  // namespace

TEST_F(Traps, ATrapFadesOverItsLast300msAndLeaves) {
    auto trap = lay(100, 3, 345, 370);
    frames(1);
    int frame = 0;
    // The view stays fully opaque until only the fade time is left. The frame limit ends the test
    // if the life never runs down.
    while (trap->lastTime() > Trap::FADE_TIME) {
        EXPECT_DOUBLE_EQ(trap->view()->alpha(), 1);
        frames(1);
        ASSERT_LT(++frame, 200);
    }
    // The frames so far come to over 4.5 s of life before the fade starts.
    EXPECT_GT(frame * 1000.0 / 30, 4500);
    double alpha = 1;
    // The view is released when the trap ends, which is what stops this loop. Alpha must fall in
    // each frame, not merely end low.
    while (trap->view()) {
        EXPECT_LT(trap->view()->alpha(), alpha);
        alpha = trap->view()->alpha();
        frames(1);
        ASSERT_LT(++frame, 200);
    }
    EXPECT_LE(trap->lastTime(), 0);
    // The trap leaves its row list one frame after it has let go of its view.
    frames(1);
    EXPECT_TRUE(GameFactory::lineTraps[3].empty());
}

TEST_F(Traps, TheContactRuleAndADamageOf297InOneSecond) {
    auto trap = lay(300, 3, 345, 370);
    auto on = standing(vtest::WARRIOR, 3, 370);    // d 25 < 30
    auto off = standing(vtest::WARRIOR, 3, 380);   // d 35
    frames(1);
    EXPECT_TRUE(trap->touches(*on, false));
    EXPECT_FALSE(trap->touches(*off, false));
    // Damage is given per second: 300 * 33 / 1000 = 9.9.
    EXPECT_DOUBLE_EQ(trap->getDamage(33), 9.9);
    frames(30);
    // Thirty hits of 9.9 make 297 and not 300, since a frame counts as 33 whole milliseconds.
    EXPECT_NEAR(on->maxHP() - on->curHP(), 297, 1e-9);
    EXPECT_DOUBLE_EQ(off->curHP(), off->maxHP());
    EXPECT_EQ(on->getBuffByBuffType(3).size(), 1u);  // the trap's debuff, renewed
    // A charmed monster walks over it untouched.
    on->addBuff(vtest::CHARM_5S, 0);
    // Taken after the charm is added, so that the comparison covers only the frames in which the
    // monster is charmed.
    const double hp = on->curHP();
    frames(5);
    EXPECT_DOUBLE_EQ(on->curHP(), hp);
}

TEST_F(Traps, ARadiusWidensTheRowsAndTheReach) {
    auto wide = lay(300, 2, 415, 300, 1);
    auto below = standing(vtest::WARRIOR, 3, 450);  // d 105 < 140
    frames(1);
    // Radius 1 around row 2 files the same trap under rows 1, 2 and 3, where monsters of those
    // rows can find it.
    for (int row = 0; row < 7; ++row) {
        bool filed = false;
        for (const auto& t : GameFactory::lineTraps[static_cast<std::size_t>(row)]) filed = filed || t == wide;
        EXPECT_EQ(filed, row >= 1 && row <= 3) << "row " << row;
    }
    EXPECT_TRUE(wide->touches(*below, false));
    frames(1);
    EXPECT_LT(below->curHP(), below->maxHP());

    // An enemy trap of radius 1 reaches a hero of half width 30 below d 90,
    // and monsters never test it.
    auto enemy = lay(300, 5, 500, 510, 1, true);
    // The two heroes stand one pixel either side of the 90 limit.
    auto h = hero(5, 589);   // d 89
    auto h2 = hero(5, 591);  // d 91
    // This monster stands exactly on the trap, so its full HP at the end shows that the side is
    // what spares it.
    auto m = standing(vtest::WARRIOR, 5, 500);
    frames(2);
    EXPECT_TRUE(enemy->touches(*h, true));
    EXPECT_FALSE(enemy->touches(*h2, true));
    EXPECT_DOUBLE_EQ(m->curHP(), m->maxHP());
}

TEST_F(Traps, APlayersBoulderRestsRollsStrikesEachOnceAndLeavesAt1060) {
    auto boulder = GameObject::create<StoneTrap>(vtest::BOULDER, 100, std::make_shared<engine::Sprite>(),
                                                 std::make_shared<engine::Sprite>(), 2);
    boulder->setPos(415, 300);
    auto a = standing(vtest::WARRIOR, 2, 600);
    auto b = standing(vtest::WARRIOR, 2, 800);
    frames(1);
    // The limit of 300 frames is 10 s, enough for a rest that ends after more than 8 s of game
    // time.
    ASSERT_TRUE(framesUntil([&] { return !boulder->isStopped; }, 300));
    EXPECT_GE(boulder->restTime(), StoneTrap::REST_TIME);
    EXPECT_GT(battle.scene().gameTime(), 8000);
    ASSERT_TRUE(framesUntil([&] { return boulder->isDisposed(); }, 300));
    EXPECT_GE(boulder->x(), 1060);
    // The boulder overlaps a monster for many frames, yet exactly one strike of 100 is taken from
    // each.
    EXPECT_DOUBLE_EQ(a->maxHP() - a->curHP(), 100);
    EXPECT_DOUBLE_EQ(b->maxHP() - b->curHP(), 100);
    frames(1);
    EXPECT_TRUE(GameFactory::stoneTrap.empty());
}

TEST_F(Traps, AnEnemyBoulderOnTheWall) {
    struct Case {
        const char* name;
        int damage;
        std::vector<std::pair<int, int>> talents;
        // The expected losses fit a twentieth of the damage: 500 gives 25, the talent's 20 percent
        // off leaves 20, and 10 would give 0.5 but costs 1.
        int wallLoss;
    } cases[] = {{"damage 500", 500, {}, 25},
                 {"range talent 20", 500, {{WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC, 20}}, 20},
                 {"damage 10", 10, {}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loss is measured from 1000 in each case, so the wall has to be at full HP again once
        // the talents are set.
        useTalents(c.talents);
        auto boulder = GameObject::create<StoneTrap>(vtest::BOULDER, c.damage, nullptr, nullptr, 1);
        boulder->isFromBoss = true;
        boulder->setPos(171, 230);
        ASSERT_TRUE(framesUntil([&] { return boulder->isDisposed(); }, 300));
        EXPECT_EQ(1000 - wallHP(), c.wallLoss);
    }
    // The talents are cleared so that only the buff on the wall can account for the missing loss.
    useTalents({});
    battle.scene().wall()->addBuff(81010000, 100000, true);
    auto boulder = GameObject::create<StoneTrap>(vtest::BOULDER, 500, nullptr, nullptr, 1);
    boulder->isFromBoss = true;
    boulder->setPos(171, 230);
    // The boulder still ends at the wall; it just costs no HP.
    ASSERT_TRUE(framesUntil([&] { return boulder->isDisposed(); }, 300));
    EXPECT_EQ(wallHP(), 1000);
}

TEST_F(Obstacles, AStoneFallsToThreeArrowsAndIsGoneAfterItsFade) {
    auto stone = MonsterFactory::createStone(3, 2, 3);
    frames(1);
    ASSERT_EQ(GameFactory::blockItems.size(), 1u);
    EXPECT_DOUBLE_EQ(stone->maxHP(), 300);
    // Column 2 has its centre at 205 + 2 * 70 = 345.
    EXPECT_DOUBLE_EQ(stone->x(), 345);
    stone->playerHitted(120);
    EXPECT_DOUBLE_EQ(stone->curHP(), 180);
    stone->playerHitted(120, 2);
    stone->playerHitted(120);
    EXPECT_TRUE(stone->isDead);
    EXPECT_DOUBLE_EQ(stone->curHP(), 0);
    stone->playerHitted(120);  // a dead stone takes nothing more
    EXPECT_DOUBLE_EQ(stone->curHP(), 0);
    frames(14);  // 467 ms of the fade
    // A dead stone stays in the block list while it fades. It is still there after 14 frames and
    // gone after 16, about 533 ms.
    EXPECT_EQ(GameFactory::blockItems.size(), 1u);
    frames(2);
    EXPECT_TRUE(GameFactory::blockItems.empty());
}

TEST_F(Obstacles, IronKeepsItsHPAndAnArrowsBoxReaches15BelowItsFeet) {
    auto iron = MonsterFactory::createIron(4, 1);
    frames(1);
    // The cache is emptied so that finding the file there later proves this hit loaded it. The
    // play counter is global, so only its growth is compared.
    MyWavePlayer::clearCache();
    const auto plays = engine::AudioMixer::playsStarted();
    iron->playerHitted(5000, 2);
    frames(2);  // the sound file arrives on a later turn
    EXPECT_EQ(engine::AudioMixer::playsStarted() - plays, 1u) << "the hit sound";
    EXPECT_TRUE(MyWavePlayer::cache().containsKey(GameSound::soundBaseDir() + "fx/" + GameSound::HIT_FX));
    engine::AudioMixer::close();
    // An arrow of 5000 takes nothing off, though the view still shows the hit and the critical
    // mark once each.
    EXPECT_DOUBLE_EQ(iron->curHP(), Iron::HP);
    const auto& view = dynamic_cast<SimRoleView&>(*iron->roleView);
    vtest::BattleHarness::expectViewLogged(view, "hitEffect", 1);
    vtest::BattleHarness::expectViewLogged(view, "crit", 1);
    EXPECT_FALSE(iron->isDead);
    // A strike through beHitted does count against iron, and one worth its full HP destroys it.
    iron->beHitted(iron->maxHP(), 2);  // a block-breaking strike
    EXPECT_TRUE(iron->isDead);

    auto stone = MonsterFactory::createStone(1, 0, 0);
    struct Case {
        double dx, dy;
        // The offsets are from the stone's feet and sit close to the edges of its box: 29 to the
        // side hits and 30 misses, 69 up hits and 70 misses, 15 down hits and 20 misses.
        bool hit;
    } cases[] = {{0, 15, true}, {0, 20, false}, {29, 0, true}, {30, 0, false}, {0, -69, true}, {0, -70, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // A trap without a view stands in for the arrow, as the check is handed a game object
        // placed at a point.
        auto arrow = GameObject::create<Trap>(vtest::TRAP, 0, nullptr, 0, 0, false);
        arrow->setPos(stone->x() + c.dx, stone->y() + c.dy);
        EXPECT_EQ(stone->checkCollision(*arrow), c.hit);
    }
}
