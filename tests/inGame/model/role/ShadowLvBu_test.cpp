// The shadow warrior on the simulator (1/30 s, seed 21): its reach on both
// sides, its strike rhythm and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/gameConst/RoleState.h"
#include "inGame/GameFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/AssistHero.h"
#include "inGame/model/role/HeroSkillProbes.h"
#include "inGame/model/role/ShadowLvBu.h"
#include "toolkit/utils/Random.h"
#include "toolkit/utils/RandomStream.h"

using namespace varnholt;
using vtest::SkillField;

namespace {

// A seed of the battle stream whose first strike draw is `draw`.
std::uint64_t seedDrawing(int draw) {
    // A stream of its own is used for the search, so the battle stream is not advanced. The loop
    // has no upper limit: a draw outside 0 to SKILL_TIMER would never be found. It also relies on
    // the shadow taking its first timer with this same range call.
    RandomStream probe;
    for (std::uint64_t seed = 1;; ++seed) {
        probe.seed(seed);
        if (static_cast<int>(probe.range(0, ShadowLvBu::SKILL_TIMER)) == draw) return seed;
    }
}

std::shared_ptr<ShadowLvBu> shadowAt(int row, double x, int damage, bool enemy = false, int draw = -1) {
    auto view = GameFactory::viewFactory->makeRoleView(RoleViewKind::ShadowLvBu, vtest::WARRIOR);
    auto shadow = GameObject::create<ShadowLvBu>(vtest::WARRIOR, view, row, damage, enemy);
    shadow->setPos(x, MonsterFactory::getPosyByGridY(row));
    // The seed is set after the shadow is created and directly before it joins, because joining
    // takes the draw. Any other draw in between would shift the timer. A negative draw leaves the
    // stream as it is.
    if (draw >= 0) Random::battle().seed(seedDrawing(draw));
    shadow->addToScene();
    return shadow;
}

void untilStrikes(SkillField& f, const ShadowLvBu& shadow, int strikes) {
    // 400 frames of 1/30 s are over 13 seconds, longer than the shadow's stay, so a shadow that
    // never strikes fails the test instead of hanging it. The ASSERT below leaves only this
    // helper; the calling test goes on.
    for (int frame = 0; frame < 400 && shadow.strikes() < strikes; ++frame) f.b.battle.frames(1);
    ASSERT_EQ(shadow.strikes(), strikes);
}

}  // namespace

TEST(ShadowLvBu, APlayersShadowKillsPlainMonstersInReachAndHurtsABoss) {
    SkillField f;
    struct Target {
        int row;
        double x;
        bool struck;
    };
    // From row 3 and x 300 the strike covers rows 2 to 4 and x between 150 and 660, both ends
    // excluded: 150 px behind and 360 px ahead. The pairs 151 and 150, 659 and 660 pin the two
    // edges.
    const std::vector<Target> targets = {{3, 151, true},  {3, 150, false}, {2, 659, true}, {4, 400, true},
                                         {4, 660, false}, {1, 300, false}, {5, 300, false}};
    std::vector<std::shared_ptr<vtest::TestRole>> monsters;
    for (const auto& t : targets) monsters.push_back(f.b.monster(vtest::SOLDIER, t.row, t.x));
    auto boss = f.boss(3, 500, 5000, 5000);
    auto shadow = shadowAt(3, 300, 77);
    f.b.battle.frames(1);
    EXPECT_EQ(shadow->state(), RoleState::BORN);
    untilStrikes(f, *shadow, 1);
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(monsters[i]->isDead, targets[i].struck) << "row " << targets[i].row << ", x " << targets[i].x;
    EXPECT_DOUBLE_EQ(boss->curHP(), 5000 - 77) << "a boss loses the damage before defence";
}

TEST(ShadowLvBu, ARowZeroShadowReachesRowsZeroAndOneOnly) {
    SkillField f;
    auto row0 = f.b.monster(vtest::SOLDIER, 0, 400);
    auto row1 = f.b.monster(vtest::SOLDIER, 1, 400);
    auto row2 = f.b.monster(vtest::SOLDIER, 2, 400);
    // The row above the field is simply left out; the reach does not move down to take in row 2
    // instead.
    auto shadow = shadowAt(0, 300, 77);
    untilStrikes(f, *shadow, 1);
    EXPECT_TRUE(row0->isDead);
    EXPECT_TRUE(row1->isDead);
    EXPECT_FALSE(row2->isDead);
}

TEST(ShadowLvBu, AnEnemyShadowHurtsTheHeroesInFrontOfItButNotTheAssistHero) {
    SkillField f;
    struct Target {
        int row;
        double x;
        bool struck;
    };
    // Facing left from x 600, the shadow reaches between 170 and 750, both ends excluded. That is
    // 150 px behind, as for a player's shadow, but 430 px ahead instead of 360, so the two sides
    // are not mirror images.
    const std::vector<Target> targets = {{0, 171, true},  {1, 170, false}, {2, 749, true},
                                         {1, 750, false}, {3, 400, false}, {1, 500, true}};
    std::vector<std::shared_ptr<Hero>> heroes;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto hero = f.hero(vtest::WARRIOR, static_cast<int>(i) + 1, 0, targets[i].row);
        hero->setX(targets[i].x);
        heroes.push_back(hero);
    }
    auto info = std::make_shared<HeroInfo>(vtest::WARRIOR, 99);
    info->inGamePosX = 4;
    info->inGamePosY = 1;
    auto assist = MonsterFactory::createSingleAssistHero(info);
    assist->addToScene();
    // This frame files the heroes and the assist hero before the shadow joins.
    f.b.battle.frames(1);
    auto shadow = shadowAt(1, 600, 77, true);
    EXPECT_TRUE(shadow->isFromBoss);
    EXPECT_LT(shadow->view()->scaleX(), 0) << "it faces left";
    untilStrikes(f, *shadow, 1);
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_DOUBLE_EQ(heroes[i]->maxHP() - heroes[i]->curHP(), targets[i].struck ? 77 : 0)
            << "row " << targets[i].row << ", x " << targets[i].x;
    EXPECT_DOUBLE_EQ(assist->curHP(), assist->maxHP());
}

TEST(ShadowLvBu, StrikesEveryFourSecondsFromItsDrawAndLeavesAfterTen) {
    struct Case {
        int draw;
        int strikes;
    };
    // Strikes fall at the draw and every 4000 ms after it, within a stay of 10 s. A draw of 3999
    // gives 3999 and 7999, as 11999 is too late; a draw of 1999 gives 1999, 5999 and 9999, the
    // last just in time.
    for (const auto& c : {Case{3999, 2}, Case{1999, 3}}) {
        SCOPED_TRACE("first strike at " + std::to_string(c.draw));
        SkillField f;
        auto shadow = shadowAt(3, 300, 77, false, c.draw);
        EXPECT_EQ(shadow->skillTimer(), c.draw);
        f.b.ms(c.draw - 100);
        EXPECT_EQ(shadow->strikes(), 0);
        // Together with the wait above this comes to 9800 ms, shortly before the stay ends. The
        // next 2500 ms cover the rest of it and the leaving, after which the shadow must also be
        // out of gameObjs.
        f.b.ms(9900 - c.draw);
        EXPECT_FALSE(shadow->isDead);
        f.b.ms(2500);
        EXPECT_EQ(shadow->strikes(), c.strikes);
        EXPECT_TRUE(shadow->isDead) << "gone 10 s after it joined, plus its leaving";
        EXPECT_TRUE(std::find(GameFactory::gameObjs.begin(), GameFactory::gameObjs.end(), shadow) ==
                    GameFactory::gameObjs.end());
    }
}

TEST(ShadowLvBu, MonstersAndArrowsPassItBy) {
    SkillField f;
    auto shadow = shadowAt(3, 300, 77);
    f.b.battle.frames(1);
    EXPECT_TRUE(std::find(GameFactory::gameObjs.begin(), GameFactory::gameObjs.end(), shadow) != GameFactory::gameObjs.end());
    // The shadow is updated as a game object but stands in neither role list, so code that walks
    // those lists never meets it. The pointers are compared as void because the types differ.
    for (const auto& role : GameFactory::playerRoles) EXPECT_NE(static_cast<const void*>(role.get()), shadow.get());
    for (const auto& monster : GameFactory::monsters) EXPECT_NE(static_cast<const void*>(monster.get()), shadow.get());
}
