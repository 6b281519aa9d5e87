// Projectiles on the simulator (1/30 s, seed 11): skill projectiles through
// their targets, hero shots with their weapons, monster shots and catapult
// stones on the wall.
#include "inGame/model/bullet/Bullet.h"

#include <gtest/gtest.h>

#include "data/gameConst/WallTalentConst.h"
#include "data/staticData/sds/ItemSDS.h"
#include "inGame/model/bullet/CatapultBullet.h"
#include "inGame/model/bullet/HeroBullet.h"
#include "inGame/model/bullet/MonsterBullet.h"
#include "inGame/model/bullet/SkillBullet.h"
#include "inGame/model/role/Stone.h"
#include "inGame/sim/SimViewFactory.h"
#include "../role/monsters/EnemyProbes.h"

using namespace varnholt;

namespace {

class Projectiles : public vtest::EnemyBattle {};

// The simulator's views, noting the effects asked for.
class NotingViews : public SimViewFactory {
public:
    // Notes the first part of the resource name, or an empty string when there is none, and then
    // builds the simulator's usual view, so the projectiles behave as before.
    std::shared_ptr<engine::DisplayObject> makeEffectView(const Res& res) override {
        names.push_back(res.empty() ? "" : res[0]);
        return SimViewFactory::makeEffectView(res);
    }
    std::vector<std::string> names;
};

}  // namespace

TEST_F(Projectiles, ASkillProjectilePassesThroughItsRowUpToItsLimit) {
    struct Case {
        const char* name;
        int skill;
        // A limit of 0 means no limit, so all three of the row are struck; a limit of 2 spares
        // one.
        int struck;
    } cases[] = {{"limit 0", vtest::PIERCING, 3}, {"limit 2", vtest::LIMIT2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Monster>> row{standing(vtest::WARRIOR, 2, 500), standing(vtest::WARRIOR, 2, 600),
                                                 standing(vtest::WARRIOR, 2, 700)};
        // Stands within the stretch the projectile flies over but in another row, so it must keep
        // its 1000 HP.
        auto other = standing(vtest::WARRIOR, 3, 550);
        // Skill, damage, row, direction (1 to the right, −1 to the left), then the starting x and
        // y.
        SkillBullet::fire({c.skill, 100, 2, 1, 300, 300});
        frames(120);
        int struck = 0;
        for (const auto& m : row) {
            // Passing through a monster takes many frames. Being struck twice would leave 800, so
            // each value has to be 1000 or 900.
            EXPECT_TRUE(m->curHP() == 1000 || m->curHP() == 900);
            struck += m->curHP() == 900 ? 1 : 0;
        }
        EXPECT_EQ(struck, c.struck);
        EXPECT_DOUBLE_EQ(other->curHP(), 1000);
        // Whether it flew out or reached its limit, no skill projectile may remain on the field.
        for (const auto& o : GameFactory::gameObjs) EXPECT_FALSE(dynamic_cast<SkillBullet*>(o.get()));
        // The next case puts its monsters in the same places, so these are removed and a frame is
        // run to clear them from the lists.
        for (const auto& m : row) m->dispose();
        other->dispose();
        frames(1);
    }
}

TEST_F(Projectiles, ALeftFlyingOneStrikesAHeroAndTheWallOnceAndABossTakesItsShare) {
    auto h = hero(4, 300);
    frames(1);
    // Flies left from x 500 and meets the hero at 300 before it reaches the wall.
    SkillBullet::fire({vtest::PIERCING, 400, 4, -1, 500, 440});
    ASSERT_TRUE(framesUntil([&] { return wallHP() < 1000; }, 60));
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 400);
    // The hero takes the full 400, the wall only a twentieth of it, 20.
    EXPECT_EQ(wallHP(), 1000 - 20);
    // Two more frames, in which the projectile must not strike the wall again.
    frames(2);
    EXPECT_EQ(wallHP(), 1000 - 20);

    auto boss = standing(vtest::BOSS, 1, 600);
    frames(1);
    SkillBullet::fire({vtest::HALF_ON_BOSS, 1000, 1, 1, 400, 200});
    ASSERT_TRUE(framesUntil([&] { return boss->curHP() < 1000; }, 60));
    // This skill deals a boss half its damage: 500 of the 1000.
    EXPECT_DOUBLE_EQ(boss->curHP(), 500);
}

TEST_F(Projectiles, TheRolesSkillFansFlyAsSkillProjectiles) {
    auto caster = spawn(vtest::WARRIOR, 3, 800);
    frames(1);
    // Counted once the caster is filed, so the difference is the fan's three projectiles alone.
    const auto before = GameFactory::gameObjs.size();
    caster->skillShot(vtest::FAN3, -1);
    frames(1);
    EXPECT_EQ(GameFactory::gameObjs.size(), before + 3);
}

TEST_F(Projectiles, AHeroShotFliesItsRangeAndCarriesItsWeapon) {
    auto plain = GameObject::create<HeroBullet>(vtest::HERO_ROW, 50, 0, 400, nullptr);
    plain->initPos(300, 130);
    frames(1);
    ASSERT_TRUE(framesUntil([&] { return plain->isDisposed(); }, 40));
    EXPECT_GT(plain->x(), 700);
    // The range is checked after a move: the shot starts at 300, flies its 400 and ends less than
    // one step of 21 px beyond 700.
    EXPECT_LT(plain->x(), 700 + 21);

    struct Case {
        const char* name;
        int weapon;
        // Without a weapon the shot ends at the first monster; arrowPen 3 lets it strike three,
        // and −1 has no limit, so all five.
        int struck;
    } cases[] = {{"no weapon", 0, 1}, {"arrowPen 3", vtest::PEN3, 3}, {"arrowPen -1", vtest::PEN_ALL, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Monster>> row;
        // x runs from 400 to 640, well inside the range of 800 from x 300, so only the weapon
        // limits the count.
        for (int i = 0; i < 5; ++i) row.push_back(standing(vtest::WARRIOR, 5, 400 + 60 * i));
        frames(1);
        auto shot = GameObject::create<HeroBullet>(vtest::HERO_ROW, 50, 5, 800,
                                                   c.weapon ? StaticData::getItem(c.weapon) : nullptr);
        shot->initPos(300, 480);
        frames(60);
        int struck = 0;
        for (const auto& m : row) struck += m->curHP() < 1000 ? 1 : 0;
        EXPECT_EQ(struck, c.struck);
        // The row is built from left to right, so the struck ones are the first in it. Each has
        // lost 50 just once.
        for (int i = 0; i < struck; ++i) EXPECT_DOUBLE_EQ(row[static_cast<std::size_t>(i)]->curHP(), 950);
        for (const auto& m : row) m->dispose();
        frames(1);
    }
}

TEST_F(Projectiles, AKillingShotAndABreakerThatSparesTheMonsterBehindTheStone) {
    auto victim = standing(vtest::WARRIOR, 1, 500);
    frames(1);
    // The damage is 1 against 1000 HP, so only the weapon's one-shot can kill.
    auto killer = GameObject::create<HeroBullet>(vtest::HERO_ROW, 1, 1, 800, StaticData::getItem(vtest::KILLER));
    EXPECT_TRUE(killer->isOneShot());
    killer->initPos(300, 200);
    ASSERT_TRUE(framesUntil([&] { return victim->isDead; }, 30));

    auto stone = MonsterFactory::createStone(1, 4, 2);  // x 485
    // 35 px beyond the stone. A shot that flew on after breaking it would strike here within its
    // range.
    auto behind = standing(vtest::WARRIOR, 2, 520);
    frames(1);
    auto breaker = GameObject::create<HeroBullet>(vtest::HERO_ROW, 1, 2, 800, StaticData::getItem(vtest::BREAKER));
    breaker->initPos(300, 270);
    ASSERT_TRUE(framesUntil([&] { return breaker->isDisposed(); }, 40));
    EXPECT_TRUE(stone->isDead);
    EXPECT_DOUBLE_EQ(behind->curHP(), 1000);
}

TEST_F(Projectiles, BuffWeaponsShowTheirOwnShotAndLayTheirBuff) {
    auto noting = std::make_shared<NotingViews>();
    // The factory is shared by the whole program, so it is kept and put back as soon as the three
    // shots exist. Their views are made on creation, so the noted names are exactly these three,
    // in order.
    const auto sim = GameFactory::viewFactory;
    GameFactory::viewFactory = noting;
    auto target = standing(vtest::WARRIOR, 0, 500);
    auto ice = GameObject::create<HeroBullet>(vtest::HERO_ROW, 10, 0, 800, StaticData::getItem(vtest::ICE));
    auto thunder = GameObject::create<HeroBullet>(vtest::HERO_ROW, 10, 0, 800, StaticData::getItem(vtest::THUNDER));
    auto plain = GameObject::create<HeroBullet>(vtest::HERO_ROW, 10, 0, 800, nullptr);
    GameFactory::viewFactory = sim;
    EXPECT_EQ(noting->names, (std::vector<std::string>{"bingfeng_view_", "leiji_view_", "arrow_"}));
    // These two never fly, so whatever happens to the target comes from the ice shot.
    thunder->dispose();
    plain->dispose();
    ice->initPos(300, 130);
    ASSERT_TRUE(framesUntil([&] { return target->curHP() < 1000; }, 30));
    EXPECT_EQ(target->getBuffByBuffType(2).size(), 1u);
}

TEST_F(Projectiles, AMonsterShotStrikesTheFirstRoleOfItsRowElseTheWall) {
    struct Case {
        const char* name;
        int damage;
        std::vector<std::pair<int, int>> talents;
        // The wall takes a tenth, cut to a whole number: 85 gives 8, and with the talent's 50%
        // off, 4. A damage of 5 would round down to 0 but still costs 1.
        int wallLoss;
    } cases[] = {{"damage 85", 85, {}, 8},
                 {"range talent 50", 85, {{WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC, 50}}, 4},
                 {"damage 5", 5, {}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useTalents(c.talents);
        auto elsewhere = hero(2, 300);  // another row: not struck
        auto shot = GameObject::create<MonsterBullet>(vtest::ARCHER, c.damage, 3, 1000);
        shot->initPos(500, 340);
        ASSERT_TRUE(framesUntil([&] { return shot->isDisposed(); }, 60));
        // The loss is counted from 1000 in each case, so each needs the wall whole at its start.
        EXPECT_EQ(1000 - wallHP(), c.wallLoss);
        EXPECT_DOUBLE_EQ(elsewhere->curHP(), 10000);
        elsewhere->dispose();
        frames(1);
    }
    auto first = hero(3, 300);
    // Further left, behind the first hero as seen from a shot coming from x 500. The shot ends at
    // the first and never gets here.
    auto second = hero(3, 250);
    frames(1);
    auto shot = GameObject::create<MonsterBullet>(vtest::ARCHER, 85, 3, 1000);
    shot->initPos(500, 340);
    ASSERT_TRUE(framesUntil([&] { return shot->isDisposed(); }, 60));
    EXPECT_DOUBLE_EQ(first->curHP(), 10000 - 85);
    EXPECT_DOUBLE_EQ(second->curHP(), 10000);
}

TEST_F(Projectiles, ACatapultStoneCrossesTheWallLineIn26Frames) {
    auto stone = GameObject::create<CatapultBullet>(0, 85, 3);
    stone->setPos(600, 150);
    stone->velocityX = -550;
    stone->velocityY = -300;
    frames(1);  // filed: it first moves next frame
    // The condition counts its own calls, and 26 frames make 27 checks, hence the −1 below.
    int crossed = 0;
    ASSERT_TRUE(framesUntil([&] { return ++crossed, stone->x() < 170; }, 40));
    EXPECT_EQ(crossed - 1, 26);
    // The stone slows on its way, from −550 to about −450 px/s.
    EXPECT_NEAR(stone->velocityX, -450, 10);
    EXPECT_EQ(wallHP(), 1000 - 8);
    // It flies on past the line but takes its 8 from the wall only once.
    frames(3);
    EXPECT_EQ(wallHP(), 1000 - 8);
}
