// The siege and special monsters on the simulator (1/30 s frames, seed 19):
// the catapult's stop and stone, the tank's crew, two stages and final fall,
// the step monster's second life, the elephant's charge and stun, the boat's
// landing, and the factory rows that build them.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/model/BuffModel.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameScene.h"
#include "inGame/model/bullet/CatapultBullet.h"
#include "inGame/model/role/monsters/Catapult.h"
#include "inGame/model/role/monsters/Elephant.h"
#include "inGame/model/role/monsters/MonsterBoat.h"
#include "inGame/model/role/monsters/StepMonster.h"
#include "inGame/model/role/monsters/Tank.h"
#include "inGame/model/role/monsters/TankMonster.h"
#include "SpecialProbes.h"

using namespace varnholt;
using namespace vtest;

namespace {

class SiegeMonsters : public SpecialBattle {
protected:
    // Returns the first stone found among the live objects, or null while there is none, so a test
    // can poll it once a frame. The shared pointer keeps the stone readable even after the game
    // drops it.
    static std::shared_ptr<CatapultBullet> newStone() {
        for (const auto& object : GameFactory::gameObjs)
            if (auto stone = std::dynamic_pointer_cast<CatapultBullet>(object)) return stone;
        return nullptr;
    }
    // gtest's fatal ASSERT_ macros work only in functions that return void, so a monster of the
    // wrong type is recorded as a non-fatal failure here and comes back as null.
    template <class T>
    std::shared_ptr<T> made(int heroId, int enemyType, int row, double x) {
        auto role = std::dynamic_pointer_cast<T>(make(heroId, enemyType, row, x));
        EXPECT_TRUE(role);
        return role;
    }
};

}  // namespace

TEST_F(SiegeMonsters, TheFactoryBuildsEachKindWithItsView) {
    // The lambdas capture nothing, so they convert to the plain function pointer. A pointer
    // dynamic_cast gives null on a mismatch instead of throwing, and the double negation turns
    // that into a bool.
    struct Case {
        int heroId;
        int enemyType;
        bool (*is)(const Monster&);
    } cases[] = {
        {CATAPULT_ROW, HeroConst::ENEMY_TYPE_CATAPULT, [](const Monster& m) { return !!dynamic_cast<const Catapult*>(&m); }},
        {STEP_ROW, HeroConst::ENEMY_TYPE_STEP, [](const Monster& m) { return !!dynamic_cast<const StepMonster*>(&m); }},
        {ELEPHANT_ROW, HeroConst::ENEMY_TYPE_ELEPHANT, [](const Monster& m) { return !!dynamic_cast<const Elephant*>(&m); }},
        {TANK_ROW, HeroConst::ENEMY_TYPE_TANK, [](const Monster& m) { return !!dynamic_cast<const Tank*>(&m); }},
        {BOAT_ROW, HeroConst::ENEMY_TYPE_MONSTER_BOAT, [](const Monster& m) { return !!dynamic_cast<const MonsterBoat*>(&m); }},
        {HeroConst::ARCHER_ID, HeroConst::ENEMY_TYPE_TANK_MONSTER, [](const Monster& m) { return !!dynamic_cast<const TankMonster*>(&m); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroId);
        // Calls the factory directly and runs no frame, so the view and the row have to be right
        // as soon as the monster is built, before it takes part in the battle.
        auto monster = MonsterFactory::createSingleMonster(c.heroId, c.enemyType, 2);
        ASSERT_TRUE(monster);
        EXPECT_TRUE(c.is(*monster));
        EXPECT_TRUE(monster->roleView);
        EXPECT_EQ(monster->vIndex(), 2);
    }
    // A tank's two archers of hero 1006 in its row; a boat's warriors only, marked forceNoBoat.
    auto tank = std::dynamic_pointer_cast<Tank>(MonsterFactory::createSingleMonster(TANK_ROW, HeroConst::ENEMY_TYPE_TANK, 4));
    // The size check is fatal because the loop below would pass without checking anything if the
    // crew were empty.
    ASSERT_EQ(tank->crew().size(), 2u);
    for (const auto& crewman : tank->crew()) {
        EXPECT_TRUE(std::dynamic_pointer_cast<TankMonster>(crewman));
        EXPECT_EQ(crewman->heroSds()->id(), HeroConst::ARCHER_ID);
        EXPECT_EQ(crewman->vIndex(), 4);
    }
    auto boat = std::dynamic_pointer_cast<MonsterBoat>(
        MonsterFactory::createSingleMonster(BOAT_ROW, HeroConst::ENEMY_TYPE_MONSTER_BOAT, 1));
    ASSERT_EQ(boat->crew().size(), 3u);
    for (const auto& crewman : boat->crew()) {
        EXPECT_EQ(crewman->heroSds()->id(), WARRIOR);
        EXPECT_TRUE(crewman->forceNoBoat);
    }
}

TEST_F(SiegeMonsters, ACatapultStopsAt820NeverTargetsAHeroAndThrowsAtTheWall) {
    // The hero stands in the catapult's own row, 220 px left of the stop at 820. The null target
    // and the hero's untouched HP below therefore mean that it is ignored, not that it is out of
    // the way.
    auto h = hero(3, 600);
    auto catapult = made<Catapult>(CATAPULT_ROW, HeroConst::ENEMY_TYPE_CATAPULT, 3, 960);
    EXPECT_DOUBLE_EQ(catapult->x(), 1060);
    ASSERT_TRUE(framesUntil([&] { return catapult->state() != RoleState::MOVE; }));
    EXPECT_DOUBLE_EQ(catapult->x(), Catapult::STOP_X);
    EXPECT_EQ(catapult->getHeroInRange(), nullptr);
    // The stone as thrown: made in a frame, first moved in the next.
    std::shared_ptr<CatapultBullet> stone;
    // The lambda both stores and tests the stone, so the wait ends in the very frame it appears.
    // One frame later it would already have moved 550 / 30, about 18 px, and the exact position
    // checks would fail.
    ASSERT_TRUE(framesUntil([&] { return (stone = newStone()) != nullptr; }));
    EXPECT_DOUBLE_EQ(stone->x(), 820 - 12);
    EXPECT_DOUBLE_EQ(stone->y(), MonsterFactory::getPosyByGridY(3) - 220);
    EXPECT_DOUBLE_EQ(stone->velocityX, -550);
    EXPECT_DOUBLE_EQ(stone->velocityY, -300);
    ASSERT_TRUE(framesUntil([&] { return wallHP() < 1000; }));
    // About 6.7 s more at the stop, to show that the catapult neither creeps forward after its
    // first hit on the wall nor harms the hero in its row.
    frames(200);
    EXPECT_DOUBLE_EQ(catapult->x(), Catapult::STOP_X);
    EXPECT_DOUBLE_EQ(h->curHP(), 10000);
    // Special: never charmed.
    EXPECT_EQ(catapult->addBuff(CHARM_5S, HitConst::TYPE_SKILL), nullptr);
}

TEST_F(SiegeMonsters, ATanksCrewStandsOnTheTowerAndMovesWithIt) {
    auto tank = made<Tank>(TANK_ROW, HeroConst::ENEMY_TYPE_TANK, 2, 900);
    ASSERT_EQ(tank->crew().size(), 2u);
    // Samples the offsets after 10, 20 and 30 frames. The two archers share one x and stand 50 px
    // apart in height (195 - 145), and they stay IDLE because the tank carries them.
    for (int i = 0; i < 3; ++i) {
        frames(10);
        SCOPED_TRACE(tank->x());
        EXPECT_DOUBLE_EQ(tank->crew()[0]->x(), tank->x() + 20);
        EXPECT_DOUBLE_EQ(tank->crew()[0]->y(), tank->y() - 195);
        EXPECT_DOUBLE_EQ(tank->crew()[1]->x(), tank->x() + 20);
        EXPECT_DOUBLE_EQ(tank->crew()[1]->y(), tank->y() - 145);
        for (const auto& crewman : tank->crew()) EXPECT_EQ(crewman->state(), RoleState::IDLE);
    }
    EXPECT_LT(tank->x(), 1000);
}

TEST_F(SiegeMonsters, ATanksFirstFallSpendsArrowsTakesNoBuffAndRisesAsAWreckThatNeverAttacks) {
    auto tank = made<Tank>(TANK_ROW, HeroConst::ENEMY_TYPE_TANK, 2, 300);
    frames(2);
    // Read before the fall, because rising replaces maxHP itself and the doubled value has to be
    // compared with the first stage's.
    const double fullHP = tank->maxHP();
    tank->beHitted(1e7, HitConst::TYPE_SKILL);
    // The first fall shows the DEAD state while isDead stays false. In between, the tank still
    // counts as a target, but a hit leaves its HP at 0 and a buff is refused with null.
    EXPECT_EQ(tank->state(), RoleState::DEAD);
    EXPECT_FALSE(tank->isDead);
    EXPECT_TRUE(tank->canHit());
    EXPECT_EQ(tank->addBuff(STUN_LONG, HitConst::TYPE_SKILL), nullptr);
    tank->playerHitted(50, 0);
    EXPECT_DOUBLE_EQ(tank->curHP(), 0);
    // The death animation (600 ms) and 500 ms without fading, then stage 2.
    ASSERT_TRUE(framesUntil([&] { return tank->curStep == 2; }, 60));
    EXPECT_DOUBLE_EQ(tank->view()->alpha(), 1);
    EXPECT_DOUBLE_EQ(tank->maxHP(), 2 * fullHP);
    EXPECT_DOUBLE_EQ(tank->curHP(), 2 * fullHP);
    EXPECT_NE(tank->state(), RoleState::DEAD);
    EXPECT_EQ(viewOf(*tank).count("stage 2"), 1);
    // It walks to the wall and stands there without attacking.
    viewOf(*tank).clearLog();
    // The view's log was cleared just before, so the zero count covers only these 10 s of the
    // second stage and not attacks from the first.
    frames(300);
    EXPECT_LE(tank->x(), 205);
    EXPECT_EQ(viewOf(*tank).count("show " + RoleState::ATK), 0);
}

TEST_F(SiegeMonsters, ACrewmanReturnsAtFullHP3000msAfterItsFadeAndTheFinalFallCountsThreeKills) {
    auto tank = made<Tank>(TANK_ROW, HeroConst::ENEMY_TYPE_TANK, 2, 800);
    tank->addBuff(STUN_LONG, HitConst::TYPE_SKILL);
    frames(2);
    auto archer = std::dynamic_pointer_cast<TankMonster>(tank->crew()[0]);
    ASSERT_TRUE(archer);
    archer->beHitted(1e7, HitConst::TYPE_SKILL);
    ASSERT_TRUE(archer->isDead);
    // A revive timer above zero marks the end of the fade, so the count below starts from there
    // and not from the moment of the hit.
    ASSERT_TRUE(framesUntil([&] { return archer->reviveTimer() > 0; }, 60));
    EXPECT_DOUBLE_EQ(archer->view()->alpha(), 0);
    // Its timer ran once in the frame of the fade's end.
    int waited = 1;
    // Each pass runs one frame, so a return in the nth pass gives waited = n + 1, the extra one
    // being the fade's last frame. The cap of 200 ends the loop if the archer never returns, and
    // the comparison below then fails.
    for (; archer->isDead && waited < 200; ++waited) frames(1);
    EXPECT_EQ(waited, framesOfTimer(TankMonster::REVIVE_TIME));
    EXPECT_DOUBLE_EQ(archer->curHP(), archer->maxHP());
    EXPECT_DOUBLE_EQ(archer->view()->alpha(), 1);
    EXPECT_EQ(archer->state(), RoleState::IDLE);
    EXPECT_EQ(viewOf(*archer).count("revive"), 1);

    // The final fall: both crewmen go in the frame after, then the tank.
    const int kills = GameScene::killCount;
    tank->beHitted(1e7, HitConst::TYPE_SKILL);
    // The second blow has to wait for stage 2, since a hit between the stages only meets a tank at
    // 0 HP. The larger 1e8 is there to outweigh the doubled HP.
    ASSERT_TRUE(framesUntil([&] { return tank->curStep == 2; }, 60));
    tank->beHitted(1e8, HitConst::TYPE_SKILL);
    EXPECT_TRUE(tank->isDead);
    frames(2);
    for (const auto& crewman : tank->crew()) EXPECT_FALSE(crewman->roleView);
    ASSERT_TRUE(framesUntil([&] { return GameScene::killCount == kills + 3; }, 60));
    // Another second, to catch a crewman or the tank being counted twice or a crewman coming back.
    frames(30);
    EXPECT_EQ(GameScene::killCount, kills + 3);
}

TEST_F(SiegeMonsters, AStepMonsterRisesWithAThirdOfItsHPAndHalfItsAttackAndCountsOnce) {
    auto step = made<StepMonster>(STEP_ROW, HeroConst::ENEMY_TYPE_STEP, 4, 700);
    frames(2);
    EXPECT_DOUBLE_EQ(step->maxHP(), 900);
    EXPECT_EQ(step->atk(), 60);
    // The first fall must not add to this count: only the death at the second stage does, which
    // makes the total kills + 1.
    const int kills = GameScene::killCount;
    step->beHitted(5000, HitConst::TYPE_SKILL);
    EXPECT_EQ(step->state(), RoleState::DEAD);
    EXPECT_FALSE(step->isDead);
    EXPECT_TRUE(step->canHit());
    EXPECT_EQ(step->addBuff(STUN_LONG, HitConst::TYPE_SKILL), nullptr);
    // Position and clock are saved at the fall, to show that the monster lies still and rises no
    // later than STEP1_DEAD_TIME.
    const double fellAt = step->x();
    const int fellTime = now();
    ASSERT_TRUE(framesUntil([&] { return step->curStep == 2; }, 90));
    EXPECT_LE(now() - fellTime, StepMonster::STEP1_DEAD_TIME);
    // It stood until it rose, then walks on in the same frame.
    EXPECT_NEAR(step->x(), fellAt, 60.0 / 30 + 1e-9);
    EXPECT_DOUBLE_EQ(step->maxHP(), 300);
    EXPECT_DOUBLE_EQ(step->curHP(), 300);
    EXPECT_EQ(step->atk(), 30);
    EXPECT_NE(step->state(), RoleState::DEAD);
    step->beHitted(5000, HitConst::TYPE_SKILL);
    EXPECT_TRUE(step->isDead);
    ASSERT_TRUE(framesUntil([&] { return GameScene::killCount > kills; }, 90));
    frames(10);
    EXPECT_EQ(GameScene::killCount, kills + 1);
}

TEST_F(SiegeMonsters, InTheOpeningBattleAStepMonsterCannotFallAtItsFirstStage) {
    auto step = made<StepMonster>(STEP_ROW, HeroConst::ENEMY_TYPE_STEP, 4, 700);
    // The flag is static and outlives this battle, so it is reset right after the hit, before any
    // check. The 5000 damage would take all 900 HP, but the flag holds the monster at 1.
    GameScene::forceStepMonsterNoDead = true;
    step->beHitted(5000, HitConst::TYPE_SKILL);
    GameScene::forceStepMonsterNoDead = false;
    EXPECT_DOUBLE_EQ(step->curHP(), 1);
    EXPECT_NE(step->state(), RoleState::DEAD);
}

TEST_F(SiegeMonsters, AnElephantChargesAHeroWithin400pxAt320pxPerSecondAndStunsIt) {
    auto h = hero(1, 300);
    auto elephant = made<Elephant>(ELEPHANT_ROW, HeroConst::ENEMY_TYPE_ELEPHANT, 1, 760);
    ASSERT_TRUE(framesUntil([&] { return elephant->state() == RoleState::RUSH; }, 300));
    // With the hero at 300 the rush has to begin at x 700 or just below. The 3 px of slack cover
    // the last walking step, so a rush that starts late fails too.
    EXPECT_LE(elephant->x() - 300, Elephant::RUSHING_DIS);
    EXPECT_GT(elephant->x() - 300, Elephant::RUSHING_DIS - 3);
    EXPECT_TRUE(elephant->isRushing());
    EXPECT_EQ(elephant->rushTargetHero(), h);
    const double rushAt = elephant->x();
    frames(5);
    EXPECT_DOUBLE_EQ(elephant->x(), rushAt);  // it stands during the rush animation
    ASSERT_TRUE(framesUntil([&] { return elephant->state() == RoleState::MOVE; }, 60));
    // The charge itself runs in the MOVE state, so its speed is what tells it from the ordinary
    // walk.
    frames(2);
    EXPECT_DOUBLE_EQ(elephant->velocityX, -320);
    ASSERT_TRUE(framesUntil([&] { return !h->getBuffByBuffType(4).empty(); }, 120));
    EXPECT_EQ(h->getBuffByBuffType(4).front()->sds()->id(), ELEPHANT_STUN);
    EXPECT_FALSE(elephant->isRushing());
    EXPECT_LE(elephant->x(), 300 + 70);
}

TEST_F(SiegeMonsters, WithNoHeroInItsRowAnElephantChargesOnceWithin400pxOfTheWall) {
    auto elephant = made<Elephant>(ELEPHANT_ROW, HeroConst::ENEMY_TYPE_ELEPHANT, 5, 640);
    ASSERT_TRUE(framesUntil([&] { return elephant->state() == RoleState::RUSH; }, 300));
    // The wall line is at 170, so 400 px from it is 570. The window below that again allows for
    // one walking step, and the null target shows that the charge is aimed at the wall.
    EXPECT_LE(elephant->x(), 570);
    EXPECT_GT(elephant->x(), 567);
    EXPECT_EQ(elephant->rushTargetHero(), nullptr);
}

namespace {

class SeaBoats : public SpecialBattle {
protected:
    SeaBoats() : SpecialBattle(seed19("TYPE_NORMAL", true)) {}
    void SetUp() override {
        SpecialBattle::SetUp();
        // One land edge for each row, indexed by row number. Row 4 holds 170, the wall line, and
        // so stands for a row without land.
        GameFactory::landPixel = {380, 380, 380, 380, 170, 380, 380};
    }
    // landPixel is static, so edges left in it would carry over into later battles that are not at
    // sea.
    void TearDown() override {
        GameFactory::landPixel.clear();
        SpecialBattle::TearDown();
    }
    // The crewmen that have joined the field, in the order they joined.
    std::vector<std::pair<int, std::shared_ptr<Monster>>> landed;
    // Runs the frames one by one and records each crewman once, with the clock time of the first
    // frame in which its state is no longer "null". Times are therefore exact only to one frame,
    // about 33 ms.
    void watchLanding(const std::vector<std::shared_ptr<Monster>>& aboard, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            for (const auto& crewman : aboard)
                if (crewman->state() != "null" &&
                    std::none_of(landed.begin(), landed.end(), [&](const auto& l) { return l.second == crewman; }))
                    landed.emplace_back(now(), crewman);
        }
    }
};

}  // namespace

TEST_F(SeaBoats, ABoatStops125pxRightOfItsLandEdgeAndLandsItsCrewLastFirst200msApart) {
    auto boat = std::dynamic_pointer_cast<MonsterBoat>(make(BOAT_ROW, HeroConst::ENEMY_TYPE_MONSTER_BOAT, 2, 700));
    ASSERT_TRUE(boat);
    EXPECT_DOUBLE_EQ(boat->x(), 850);
    // A copy taken before the landing, because the boat's own list shrinks as crewmen leave and is
    // empty by the end.
    const auto crew = boat->crew();
    ASSERT_EQ(crew.size(), 3u);
    auto h = hero(2, 600);  // a boat never stops for a hero
    ASSERT_TRUE(framesUntil([&] { return boat->state() == RoleState::IDLE; }, 600));
    // The edge of row 2 is 380, and 380 + 125 = 505. The boat halts in the first frame past that
    // point, so it ends less than 2 px beyond it.
    EXPECT_LT(boat->x(), 505);
    EXPECT_GT(boat->x(), 503);
    const int stoppedAt = now();
    watchLanding(crew, 30);
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_EQ(landed[0].second, crew[2]);
    EXPECT_EQ(landed[1].second, crew[1]);
    EXPECT_EQ(landed[2].second, crew[0]);
    // The first crewman may leave in the frame of the stop itself but is only seen after the next
    // one, so up to 34 ms, one frame rounded up, is allowed. The 200 ms gaps get the same
    // tolerance.
    EXPECT_LE(landed[0].first - stoppedAt, 34);
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(landed[i].first - landed[i - 1].first, 200, 34);
    for (const auto& [time, crewman] : landed) {
        EXPECT_FALSE(crewman->isBoat());
        EXPECT_EQ(crewman->vIndex(), 2);
    }
    EXPECT_TRUE(boat->crew().empty());
    EXPECT_DOUBLE_EQ(h->curHP(), 10000);
}

TEST_F(SeaBoats, InARowWithoutLandABoatSailsOnTo295) {
    auto boat = std::dynamic_pointer_cast<MonsterBoat>(make(BOAT_ROW, HeroConst::ENEMY_TYPE_MONSTER_BOAT, 4, 500));
    ASSERT_TRUE(framesUntil([&] { return boat->state() == RoleState::IDLE; }, 600));
    // The same 125 px rule applied to row 4's edge: 170 + 125 = 295.
    EXPECT_LT(boat->x(), 295);
    EXPECT_GT(boat->x(), 293);
}

TEST_F(SeaBoats, ABoatDestroyedMidLandingLandsNoMore) {
    auto boat = std::dynamic_pointer_cast<MonsterBoat>(make(BOAT_ROW, HeroConst::ENEMY_TYPE_MONSTER_BOAT, 2, 420));
    ASSERT_TRUE(boat);
    ASSERT_TRUE(framesUntil([&] { return boat->state() == RoleState::IDLE; }, 60));
    // One of the three has already left in the frame of the stop, so two are still aboard when the
    // boat is destroyed.
    EXPECT_EQ(boat->crew().size(), 2u);
    boat->beHitted(1e7, HitConst::TYPE_SKILL);
    EXPECT_TRUE(boat->isDead);
    const auto before = GameFactory::monsters.size();
    // 30 frames are 1 s, long enough for both remaining landings at 200 ms intervals had the boat
    // survived. The monster count may fall as the wreck is removed, but it must not grow.
    frames(30);
    EXPECT_LE(GameFactory::monsters.size(), before);
    int landedCrew = 0;
    for (const auto& m : GameFactory::monsters)
        if (m->heroSds()->id() == WARRIOR) ++landedCrew;
    EXPECT_EQ(landedCrew, 1);
}

TEST_F(SiegeMonsters, OutsideASeaBattleABoatTakesTheWallLineAsEveryRowsEdge) {
    // With no edges set, row 3 falls back to 170 instead of the 380 it has in the sea battles, so
    // the boat stops just below 170 + 125 = 295.
    GameFactory::landPixel.clear();
    auto boat = std::dynamic_pointer_cast<MonsterBoat>(make(BOAT_ROW, HeroConst::ENEMY_TYPE_MONSTER_BOAT, 3, 400));
    EXPECT_EQ(boat->landEdge(), 170);
    ASSERT_TRUE(framesUntil([&] { return boat->state() == RoleState::IDLE; }, 600));
    EXPECT_LT(boat->x(), 295);
}
