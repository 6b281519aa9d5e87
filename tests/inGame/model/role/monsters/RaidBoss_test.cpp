// The raid boss on the simulator (a raid on seed 19, a 1000-HP wall): its
// place and stats, the tally of its intake, the buffs it takes, the strike
// cycle on the wall and the heroes, and the retreat that ends the raid.
#include "inGame/model/role/monsters/RaidBoss.h"

#include <gtest/gtest.h>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/model/BuffModel.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameScene.h"
#include "SpecialProbes.h"
#include "support/TraceCapture.h"

using namespace varnholt;
using namespace vtest;

namespace {

class Raid : public SpecialBattle {
protected:
    Raid() : SpecialBattle(seed19(LevelConst::TYPE_RAID_BOSS)) {}
    void SetUp() override {
        SpecialBattle::SetUp();
        GameSceneUtil::vo->updateByRaid(1);
        GameSceneUtil::vo->raidBossHP = 60000;
        boss = std::dynamic_pointer_cast<RaidBoss>(make(HeroConst::RAID_BOSS_ID, HeroConst::ENEMY_TYPE_RAID_BOSS, 0, 960));
        ASSERT_TRUE(boss);
        frames(1);
    }
    std::shared_ptr<RaidBoss> boss;
};

}  // namespace

TEST_F(Raid, TheBossStandsAt690InRow5WithTheRaidRowsStatsAndTheServersHP) {
    EXPECT_DOUBLE_EQ(boss->x(), 690);
    EXPECT_DOUBLE_EQ(boss->y(), 510);
    EXPECT_EQ(boss->vIndex(), 5);
    EXPECT_EQ(boss->areaHeightCount, 5);
    EXPECT_EQ(boss->state(), RoleState::IDLE);
    EXPECT_DOUBLE_EQ(boss->maxHP(), 100000);
    EXPECT_DOUBLE_EQ(boss->curHP(), 60000);
    EXPECT_EQ(boss->getNormalAtkDamage(), 250);
    EXPECT_DOUBLE_EQ(RaidBoss::totalDamage, 0);
    // A server HP above the row's max is clamped.
    GameSceneUtil::vo->raidBossHP = 250000;
    auto second = std::dynamic_pointer_cast<RaidBoss>(make(HeroConst::RAID_BOSS_ID, HeroConst::ENEMY_TYPE_RAID_BOSS, 2, 960));
    EXPECT_DOUBLE_EQ(second->curHP(), 100000);
    EXPECT_EQ(second->vIndex(), 5);
    frames(200);
    EXPECT_DOUBLE_EQ(boss->x(), 690);
}

// A raid level the table lacks (a server ahead of the data) fights the boss of
// the table's fall-back row, level 1, and says so in one line per lookup.
TEST_F(Raid, ALevelTheRaidTableLacksFightsTheFirstRowsBoss) {
    const int past = StaticData::getMapByKey("raid").length() + 1;
    vtest::TraceCapture traces;
    GameSceneUtil::vo->updateByRaid(past);
    GameSceneUtil::vo->raidBossHP = 250000;
    auto other = std::dynamic_pointer_cast<RaidBoss>(make(HeroConst::RAID_BOSS_ID, HeroConst::ENEMY_TYPE_RAID_BOSS, 2, 960));
    ASSERT_TRUE(other);
    EXPECT_DOUBLE_EQ(other->maxHP(), 100000);
    EXPECT_DOUBLE_EQ(other->curHP(), 100000) << "the server's HP clamped to that row's max";
    EXPECT_EQ(other->getNormalAtkDamage(), 250);
    EXPECT_TRUE(traces.contains("raid data (id =" + std::to_string(past) + ") not found, use default instead"));
}

TEST_F(Raid, ArrowsCountAFifthAndEveryLossIsTalliedInFullPastZero) {
    boss->playerHitted(1000, 500);
    EXPECT_DOUBLE_EQ(boss->curHP(), 59800);
    EXPECT_DOUBLE_EQ(RaidBoss::totalDamage, 200);
    EXPECT_EQ(viewOf(*boss).count("beHitBySkill 200"), 0);
    boss->beHitted(1000, HitConst::TYPE_SKILL, 500);
    EXPECT_DOUBLE_EQ(boss->curHP(), 58800);
    EXPECT_EQ(viewOf(*boss).count("beHitBySkill 1000"), 1);
    EXPECT_DOUBLE_EQ(boss->x(), 690);  // never pushed

    boss->setCurHP(300);
    RaidBoss::totalDamage = 0;
    boss->beHitted(1000, HitConst::TYPE_SKILL);
    EXPECT_DOUBLE_EQ(boss->curHP(), 0);
    EXPECT_DOUBLE_EQ(RaidBoss::totalDamage, 1000);
    boss->beHitted(700, HitConst::TYPE_MELEE);
    EXPECT_DOUBLE_EQ(RaidBoss::totalDamage, 1700);
    frames(5);
    EXPECT_FALSE(boss->isDead);
    EXPECT_EQ(boss->state(), RoleState::IDLE);
}

TEST_F(Raid, OnlyFirePoisonAndDoubleDamageTake) {
    for (int buff : std::initializer_list<int>{STUN_LONG, FREEZE_BUFF, CHARM_5S, ELEPHANT_STUN}) {
        SCOPED_TRACE(buff);
        EXPECT_EQ(boss->addBuff(buff, HitConst::TYPE_SKILL, 100), nullptr);
    }
    EXPECT_TRUE(boss->buffs().empty());
    ASSERT_TRUE(boss->addBuff(POISON_BUFF, HitConst::TYPE_SKILL, 1000));
    boss->beHitted(1000, HitConst::TYPE_SKILL);
    EXPECT_DOUBLE_EQ(boss->curHP(), 58000);
    frames(30);  // 1 s of poison: 1000 / 10 per second
    EXPECT_NEAR(boss->curHP(), 58000 - 100, 4);
    EXPECT_TRUE(boss->addBuff(FIRE_BUFF, HitConst::TYPE_SKILL, 10));
    EXPECT_TRUE(boss->addBuff(DOUBLE_BUFF, HitConst::TYPE_SKILL));
}

TEST_F(Raid, StrikesTakeThirdsOfTheWallAndHitTheHeroesThenTheFallEndsTheRaidAfterTheRetreat) {
    auto h = hero(2, 300);
    std::shared_ptr<Monster> walker;
    std::vector<std::pair<int, int>> strikes;  // (frame since joining, wall HP) at each landing
    for (int f = 2; f < 1200 && strikes.size() < 3; ++f) {
        frames(1);
        if (boss->hitCount() > static_cast<int>(strikes.size())) strikes.emplace_back(f, wallHP());
        // A soldier walking in before the last strike, far from the wall.
        if (strikes.size() == 2 && !walker) walker = spawn(WARRIOR, 1, 900);
    }
    ASSERT_EQ(strikes.size(), 3u);
    // Each period of the boss's own timer, then the two 0.3 s swells.
    const int period = framesOfTimer(RaidBoss::ATK_PERIOD);
    const int walls[] = {666, 332, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strikes[static_cast<std::size_t>(i)].second, walls[i]);
        EXPECT_NEAR(strikes[static_cast<std::size_t>(i)].first, period * (i + 1) + 19, 3);
    }
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 3 * 250);
    EXPECT_EQ(viewOf(*boss).count("speak 吃我一锤"), 3);

    // The fall: a line, every other object still, the boss fading in the second second.
    frames(1);
    EXPECT_EQ(viewOf(*boss).count("speak 时间不早了，赶紧撤退！"), 1);
    EXPECT_TRUE(GameFactory::isObjPause());
    EXPECT_TRUE(boss->retreating());
    const double walkerAt = walker->x();
    const int clock = now();
    frames(28);  // ~950 ms
    EXPECT_DOUBLE_EQ(boss->view()->alpha(), 1);
    frames(15);  // ~1450 ms
    EXPECT_GT(boss->view()->alpha(), 0.4);
    EXPECT_LT(boss->view()->alpha(), 0.7);
    battle.expectHudCalled("showRaidEnd", 0);
    frames(20);
    EXPECT_DOUBLE_EQ(boss->view()->alpha(), 0);
    battle.expectHudCalled("showRaidEnd", 1);
    EXPECT_DOUBLE_EQ(walker->x(), walkerAt);
    EXPECT_EQ(now(), clock);
    frames(60);
    battle.expectHudCalled("showRaidEnd", 1);
    // The battle stands still under the end popup, for good.
    EXPECT_TRUE(battle.scene().isPaused());
    EXPECT_TRUE(battle.scene().isGameOver());
    battle.scene().gameOver(true, 0);  // a development key after the end
    battle.expectHudCalled("showRaidEnd", 1);
}
