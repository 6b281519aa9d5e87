// The wood-man training targets on the simulator (seed 19): where they
// appear, how long they stand, what a fall is worth, and what they refuse.
#include "inGame/model/role/monsters/WoodMan.h"

#include <gtest/gtest.h>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/model/BuffModel.h"
#include "inGame/GameScene.h"
#include "SpecialProbes.h"

using namespace varnholt;
using namespace vtest;

namespace {

// The counters the tests read are static on GameScene, so they outlive a test; SetUp puts them at
// known values, which lets the tests compare with absolute numbers.
class WoodMen : public SpecialBattle {
protected:
    void SetUp() override {
        SpecialBattle::SetUp();
        GameScene::woodKillCount = 0;
        GameScene::heartCount = 3;
    }
    // The x of 960 reaches the factory as offset 0, yet the target picks its own place. A failed
    // cast only records a failure and returns null, so the caller goes on with that null.
    std::shared_ptr<WoodMan> target(int heroId, int row = 3) {
        auto t = std::dynamic_pointer_cast<WoodMan>(make(heroId, HeroConst::ENEMY_TYPE_WOOD_MAN, row, 960));
        EXPECT_TRUE(t);
        return t;
    }
};

}  // namespace

TEST_F(WoodMen, TargetsAppearBetween270And859OnTheBattleStreamAndNeverMove) {
    std::vector<std::shared_ptr<WoodMan>> targets;
    for (int i = 0; i < 30; ++i) targets.push_back(target(WOOD_MAN, i % 7));
    std::vector<double> placed;
    for (const auto& t : targets) {
        EXPECT_GE(t->x(), WoodMan::MIN_X);
        EXPECT_LT(t->x(), WoodMan::MAX_X);
        EXPECT_EQ(t->x(), static_cast<int>(t->x()));
        EXPECT_EQ(t->state(), RoleState::BORN);
        placed.push_back(t->x());
    }
    // A hit of zero damage and a third argument of 5000 must not shift the target either. The 60
    // frames are 2 s, well within a wood man's 5000 ms.
    targets[0]->beHitted(0, HitConst::TYPE_SKILL, 5000);
    frames(60);
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_DOUBLE_EQ(targets[i]->x(), placed[i]);
    // The same seed places them the same way.
    battle.teardown();
    // The rows are filled again after the start, in the order SetUp uses. The targets must also be
    // made in the same order, since each one draws its place from the seeded stream.
    battle.start();
    battle.runUntilFighting();
    fillSpecialRows();
    for (int i = 0; i < 30; ++i) EXPECT_DOUBLE_EQ(target(WOOD_MAN, i % 7)->x(), placed[static_cast<std::size_t>(i)]);
}

TEST_F(WoodMen, EachKindVanishesAfterItsStandingTimeCountedAsAKillWithoutPoints) {
    struct Case {
        int heroId;
        int standMs;
    } cases[] = {{WOOD_WOMAN, 2000}, {WOOD_MAN, 5000}, {GOLD_MAN, 8000}, {HEART_MAN, 8000}};
    std::vector<std::shared_ptr<WoodMan>> targets;
    for (const auto& c : cases) targets.push_back(target(c.heroId, static_cast<int>(targets.size())));
    // SetUp does not reset killCount, so the test measures the difference from here.
    const int kills = GameScene::killCount;
    // The frame in which each one goes, from its appearance.
    std::vector<int> vanished(targets.size(), -1);
    // A timer loses 34 ms a frame once the fraction is dropped: 2000 ms takes 59 frames, 5000
    // takes 148 and 8000 takes 236. With the first frame added, the last target goes at frame 237,
    // inside the 300.
    for (int f = 1; f <= 300; ++f) {
        frames(1);
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (vanished[i] < 0 && targets[i]->state() == RoleState::DISP) vanished[i] = f;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(cases[i].heroId);
        // Filed at the first frame's end, it is updated from the second on.
        EXPECT_EQ(vanished[i], 1 + framesOfTimer(cases[i].standMs));
        EXPECT_TRUE(targets[i]->isDead);
        EXPECT_FALSE(targets[i]->roleView);
    }
    EXPECT_EQ(GameScene::killCount, kills + 4);
    EXPECT_EQ(GameScene::woodKillCount, 0);
    EXPECT_EQ(GameScene::heartCount, 3);
}

TEST_F(WoodMen, AFallIsWorthItsKindWhateverTheDamage) {
    auto man = target(WOOD_MAN, 0);
    man->playerHitted(1, 0);
    EXPECT_TRUE(man->isDead);
    EXPECT_EQ(GameScene::woodKillCount, 1);

    // Gold loses half of its 100 HP to a hit of damage 1, so it needs two hits. Its fall adds 3 to
    // the wood man's 1, which makes 4.
    auto gold = target(GOLD_MAN, 1);
    gold->playerHitted(1, 0);
    EXPECT_DOUBLE_EQ(gold->curHP(), 50);
    EXPECT_EQ(GameScene::woodKillCount, 1);
    gold->playerHitted(1, 0);
    EXPECT_TRUE(gold->isDead);
    EXPECT_EQ(GameScene::woodKillCount, 4);
    EXPECT_EQ(viewOf(*gold).count("+3"), 1);

    // The woman's fall takes a heart (3 to 2) and comes first, so that the heart man's gain shows
    // as 2 to 3. Each change calls updateHeart once.
    auto hostage = target(WOOD_WOMAN, 2);
    hostage->beHitted(1, HitConst::TYPE_SKILL);
    EXPECT_EQ(GameScene::heartCount, 2);
    auto heart = target(HEART_MAN, 3);
    heart->beHitted(1, HitConst::TYPE_SKILL);
    EXPECT_EQ(GameScene::heartCount, 3);
    battle.expectHudCalled("updateHeart", 2);

    // A boulder rolling over a fallen target during its death adds nothing.
    man->beHitted(1000, HitConst::TYPE_SKILL);
    gold->beHitted(1000, HitConst::TYPE_SKILL);
    EXPECT_EQ(GameScene::woodKillCount, 4);
}

TEST_F(WoodMen, AnArrowsBuffLaysNothingButTheHitCounts) {
    auto man = target(WOOD_MAN);
    auto gold = target(GOLD_MAN, 4);
    gold->playerHitted(1, 0, 1, FIRE_BUFF);
    EXPECT_TRUE(gold->buffs().empty());
    EXPECT_DOUBLE_EQ(gold->curHP(), 50);
    // The list names int because these constants do not all share one enum type, and a bare braced
    // list could not deduce its element type.
    for (int buff : std::initializer_list<int>{STUN_LONG, FREEZE_BUFF, CHARM_5S, POISON_BUFF})
        EXPECT_EQ(man->addBuff(buff, HitConst::TYPE_SKILL, 100), nullptr);
    // The man falls to a hit carrying a buff he refuses, and the count is 1 because gold is still
    // standing at 50 HP.
    man->playerHitted(1, 0, 1, FREEZE_BUFF);
    EXPECT_EQ(GameScene::woodKillCount, 1);
}
