// The crossbow's arrows on the enemies' battle (simulator, 1/30 s, seed 11):
// the edges, the bucket then the obstacles, the one-shot rule in 64 bits, and
// the crit factor's floor.
#include "inGame/model/bullet/Arrow.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "inGame/BattleRules.h"
#include "inGame/model/role/Stone.h"
#include "../role/monsters/EnemyProbes.h"

using namespace varnholt;

namespace {

class ArrowHits : public vtest::EnemyBattle {
protected:
    // Creates an arrow and places it. The default 1200 px/s is 40 px a frame. Tests that care
    // about what is struck, not about the flight, pass a vx of 1, which keeps the arrow
    // practically where it was put.
    std::shared_ptr<Arrow> fire(double x, double y, int damage = 100, int critN = 1, bool oneShot = false,
                                double vx = 1200) {
        auto arrow = GameObject::create<Arrow>(nullptr, damage, 0, critN, 0, 0, oneShot);
        arrow->setPos(x, y);
        arrow->velocityX = vx;
        return arrow;
    }
    // Turns a grid row into the y at which an arrow flies along it.
    static double rowY(int row) { return MonsterFactory::getPosyByGridY(row); }
};

}  // namespace

TEST_F(ArrowHits, AnArrowBelowTheLastRowPassesOverAllAndLeavesAtTheRight) {
    auto m = vtest::EnemyBattle::standing(vtest::WARRIOR, 6, 400);
    frames(1);
    // y 600 lies below the last row, so no row's monsters are tested, though the arrow crosses x
    // 400 where one stands. Thirty frames at 40 px are enough to carry it out at the right.
    auto arrow = fire(100, 600);
    frames(30);
    EXPECT_TRUE(arrow->isDisposed);
    EXPECT_DOUBLE_EQ(m->curHP(), 1000);
}

TEST_F(ArrowHits, TheEarlierMonsterOfTheBucketIsHitAndACharmedOneFlownThrough) {
    // The names tell the order: this one is filed first, the other stands further left. The arrow
    // at 410 touches both, so the order of filing decides and not the position.
    auto first = standing(vtest::WARRIOR, 3, 420);
    auto nearer = standing(vtest::WARRIOR, 3, 400);
    frames(1);
    auto arrow = fire(410, rowY(3), 100, 1, false, 1);
    frames(2);  // filed at the end of the first frame, it tests in the second
    EXPECT_TRUE(arrow->isDisposed);
    EXPECT_DOUBLE_EQ(first->curHP(), 900);
    EXPECT_DOUBLE_EQ(nearer->curHP(), 1000);

    // A charmed monster is no target, so the same shot now passes over it and strikes the second
    // in the bucket.
    first->setCharmed(true);
    // Read after the charm, so that only the arrow could change it.
    const double charmedHP = first->curHP();
    auto second = fire(410, rowY(3), 100, 1, false, 1);
    frames(2);
    EXPECT_TRUE(second->isDisposed);
    EXPECT_DOUBLE_EQ(first->curHP(), charmedHP);
    EXPECT_DOUBLE_EQ(nearer->curHP(), 900);
}

TEST_F(ArrowHits, AOneShotOf300DealsFiveTimesToABossAllToAMonsterPlainToAStone) {
    // The arguments are the damage, whether the shot is a one-shot and whether the target is a
    // boss. A boss takes 300 × 5 = 1500, another monster INT_MAX, and without the one-shot the
    // damage stays as it is.
    EXPECT_EQ(Arrow::monsterDamage(300, true, true), 1500);
    EXPECT_EQ(Arrow::monsterDamage(300, true, false), INT_MAX);
    EXPECT_EQ(Arrow::monsterDamage(300, false, true), 300);
    // Five times INT_MAX does not fit in an int, so the product is taken in a wider type and
    // capped.
    EXPECT_EQ(Arrow::monsterDamage(INT_MAX, true, true), INT_MAX) << "no overflow";

    // The target's HP, and where an arrow meets it.
    struct Target {
        // Read through a function because the HP is needed before and after the hit, and because
        // monsters and stones are made differently. The lambda's own copy of the pointer serves
        // both readings.
        std::function<double()> hp;
        double x, y;
    };
    // Each in a row of its own, in one battle.
    const auto monster = [this](int kind, int row, double hp) {
        auto m = spawn(kind, row, 420);
        m->setMaxHP(hp);
        m->setCurHP(hp);
        return Target{[m] { return m->curHP(); }, m->x(), m->y()};
    };
    struct Case {
        const char* name;
        // A function and not a ready target, so that each one is made only when its case begins.
        std::function<Target()> make;
        double hp, lost;
    };
    // The boss keeps 5000 − 1500 = 3500, the monster loses all 5000, and the stone loses the plain
    // 300, which is just its whole HP.
    const Case cases[] = {
        {"a boss", [&] { return monster(vtest::BOSS, 1, 5000); }, 5000, 1500},
        {"a monster", [&] { return monster(vtest::WARRIOR, 5, 5000); }, 5000, 5000},
        {"a level-3 stone",
         [] {
             auto stone = MonsterFactory::createStone(3, 4, 2);
             return Target{[stone] { return stone->curHP(); }, stone->x(), stone->y()};
         },
         300, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Target target = c.make();
        // Files the target first; the arrow needs a frame of its own before it tests.
        frames(1);
        ASSERT_DOUBLE_EQ(target.hp(), c.hp);
        // Set 5 px left of the target and almost still, so it can strike nothing else.
        auto arrow = fire(target.x - 5, target.y, 300, 1, true, 1);
        frames(2);
        EXPECT_TRUE(arrow->isDisposed);
        EXPECT_DOUBLE_EQ(target.hp(), c.hp - c.lost);
    }
}

TEST_F(ArrowHits, ACritFactorBelowOneHitsWithOneAndOfflineArrowsDealIntMax) {
    // Factors of 0 and −3 are both raised to 1, since a lower one would wipe out or reverse the
    // damage; 3 is kept.
    EXPECT_EQ(fire(100, 600, 100, 0)->critN(), 1);
    EXPECT_EQ(fire(100, 600, 100, -3)->critN(), 1);
    EXPECT_EQ(fire(100, 600, 100, 3)->critN(), 3);
    // The battle plays the online rules: an arrow deals its damage.
    EXPECT_EQ(fire(100, 600, 100, 1, true)->damage(), 100);
    // The offline rules, asked for by name (the battle puts the rule back).
    ConfigInfo::ISNET = false;
    BattleRules::onlineWithoutNet = false;
    auto offline = fire(100, 600, 100, 1, true);
    EXPECT_EQ(offline->damage(), INT_MAX);
    EXPECT_EQ(Arrow::monsterDamage(offline->damage(), true, true), INT_MAX);
}

TEST_F(ArrowHits, ALevel3StoneFallsToThree120ArrowsTheThirdStopped) {
    auto stone = MonsterFactory::createStone(3, 2, 3);
    frames(1);
    ASSERT_DOUBLE_EQ(stone->maxHP(), 300);
    // The arrows are kept to check, once they are gone, where each of them ended.
    std::vector<std::shared_ptr<Arrow>> volley;
    for (int i = 0; i < 3; ++i) {
        // Two arrows take 240 of the 300 HP and leave 60, so the third is needed and also ends at
        // the stone.
        volley.push_back(fire(100, stone->y() - 5, 120));
        frames(3);
    }
    // Time for the last arrow: at 40 px a frame it would be well past x 400 if nothing stopped it.
    frames(10);
    EXPECT_TRUE(stone->isDead);
    for (const auto& arrow : volley) {
        EXPECT_TRUE(arrow->isDisposed);
        // An arrow that leaves at the right is disposed too, so only its x tells the two ends
        // apart.
        EXPECT_LT(arrow->x(), 400) << "stopped at the stone";
    }
}
