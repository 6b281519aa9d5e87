// Seeded battles of every game type on the game's own data, driven as
// tools/battle_sim drives them (the simulator's views, the player tapping the
// skill buttons), hold two things.
//
// Every blow is credited to its striker: the HP each side's fighters dealt by
// the driver's tally equals the HP the other side lost (the wall included), as
// an independent count finds it: the HP of every role and of the wall sampled
// before and after each frame. The count sees only what a frame changed, so a
// heal within the frame of a hit hides that much of it: the sums agree within
// the HP of the largest frame's heals. The cases take in volleys and queued
// strikes delivered after their cast (6005's protected ally), arrows, traps,
// burns, summoned shadows, the arena's opponents and the raid's boss, whose
// damage tally is its taken.
//
// The simulator asks for no picture it lacks: no trace line of a missing
// picture, in any wording, where the product's views print none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/ShadowLvBu.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/sim/BattleDriver.h"
#include "support/BattleHarness.h"
#include "support/NotFoundRule.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

struct Case {
    const char* name;
    vtest::BattleCase battle;
    std::uint64_t seed = 1;
    bool autoFire = true;
    bool tapSkills = true;
    int frames = 30 * 90;
};

// What the sampler saw one side lose, and the largest heal of one frame.
struct Losses {
    double player = 0;  // the player's roles and the wall
    double enemy = 0;
    double largestFrameHeal = 0;
};

bool playerSide(const ARole& role) {
    if (const auto* shadow = dynamic_cast<const ShadowLvBu*>(&role)) return !shadow->isFromBoss;
    return dynamic_cast<const ABaseHeroRole*>(&role) != nullptr;
}

// Every role seen filed or queued for filing so far, with its HP now (a role
// the opening battle's script takes off the field is hit there too).
void sampleHP(std::map<std::shared_ptr<ARole>, double>& roles) {
    for (const auto* list : {&GameFactory::gameObjs, &GameFactory::objToAdd})
        for (const auto& object : *list)
            if (auto role = std::dynamic_pointer_cast<ARole>(object)) roles.emplace(role, 0);
    for (auto& [role, hp] : roles) hp = role->curHP();
}

double wallHP() { return GameSceneUtil::myInfoDatas ? GameSceneUtil::myInfoDatas->curHP() : 0; }

class DriverBattles : public vtest::ShippedBattleTest {};

TEST_F(DriverBattles, EachSideIsCreditedWithTheHPTheOtherSideLostAndNoPictureIsMissing) {
    const Case cases[] = {
        {"chapter 1, crossbow and casts", {"res/data/level/1/1003.xml", LevelConst::TYPE_NORMAL, 1003, 1}},
        {"chapter 2, casts, no crossbow", {"res/data/level/2/2003.xml", LevelConst::TYPE_NORMAL, 2003, 2}, 1, false},
        {"sea board", {"res/data/level/3/3007.xml", LevelConst::TYPE_NORMAL, 3007, 3}},
        {"chapter 4, no crossbow", {"res/data/level/4/4005.xml", LevelConst::TYPE_NORMAL, 4005, 4}, 1, false},
        {"protected ally, no crossbow, no casts",
         {"res/data/level/6/6005.xml", LevelConst::TYPE_NORMAL, 6005, 6}, 1, false, false, 30 * 150},
        {"arena, seed 1", {"", LevelConst::TYPE_PVP, 0, 0}, 1},
        {"arena, seed 2", {"", LevelConst::TYPE_PVP, 0, 0}, 2},
        {"raid", {"", LevelConst::TYPE_RAID_BOSS, 0, 0}, 1, true, true, 30 * 40},
        {"second raid", {"", LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, 0, 0}, 1, true, true, 30 * 40},
        {"hard level", {"res/data/hlevel/2/2003.xml", LevelConst::TYPE_HARD, 1002003, 2}, 1, true, true, 30 * 40},
        {"instance", {"res/data/instance/10001.xml", LevelConst::TYPE_INSTANCE, 10001, 1}, 1, true, true, 30 * 40},
        {"opening battle", {"", LevelConst::TYPE_TUTORIAL, 0, 0}, 1, true, true, 30 * 40},
        {"endless", {"", LevelConst::TYPE_ENDLESS, 0, 0}, 1, true, true, 30 * 40},
        {"tower", {"", LevelConst::TYPE_TOWER, 0, 0}, 1, true, true, 30 * 40},
        {"training level", {"", LevelConst::TYPE_WOODMAN, 20001, 0}, 1, true, true, 30 * 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameUtils::resetMyInfo();
        BattleDriver::seatStarterPlayer();
        auto o = vtest::driverOptions(c.battle, c.seed);
        o.autoFire = c.autoFire;
        o.tapSkills = c.tapSkills;
        if (c.battle.gameType == LevelConst::TYPE_TUTORIAL) o.levelFile = StaticData::getTutorialScenePath();
        // The first tower's first floor, as battle_sim --floor 1 seats it.
        if (c.battle.gameType == LevelConst::TYPE_TOWER) GameUtils::myInfo().setCurTowerGameID(1);
        vtest::TraceCapture trace;
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        Losses lost;
        std::map<std::shared_ptr<ARole>, double> before;
        for (int i = 0; i < c.frames && !battle.driver().result().ended; ++i) {
            sampleHP(before);
            const double wallBefore = wallHP();
            battle.driver().frame();
            double heal = 0;
            for (const auto& [role, hp] : before) {
                const double change = role->curHP() - hp;
                if (change > 0) heal += change;
                (playerSide(*role) ? lost.player : lost.enemy) += std::max(0.0, -change);
            }
            lost.player += std::max(0.0, wallBefore - wallHP());
            lost.largestFrameHeal = std::max(lost.largestFrameHeal, heal);
        }
        for (const auto& line : trace.lines()) EXPECT_FALSE(vtest::missingArtOrRow(line)) << line;
        // The opening battle, a scripted fight, is held to the picture rule only.
        if (c.battle.gameType == LevelConst::TYPE_TUTORIAL) continue;
        double dealtByPlayer = 0, dealtByEnemy = 0;
        for (const auto& entry : battle.driver().tally().entries())
            (entry.playerSide ? dealtByPlayer : dealtByEnemy) += entry.dealt;
        const double slack = lost.largestFrameHeal + 1;
        if (c.battle.gameType == LevelConst::TYPE_RAID_BOSS || c.battle.gameType == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS) {
            // The boss never falls and counts every hit in full, beyond the HP it has.
            const auto& entries = battle.driver().tally().entries();
            const auto boss = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return !e.playerSide; });
            ASSERT_NE(boss, entries.end());
            EXPECT_GT(RaidBoss::totalDamage, 0);
            EXPECT_DOUBLE_EQ(boss->taken, RaidBoss::totalDamage);
            EXPECT_NEAR(dealtByPlayer, RaidBoss::totalDamage, 1);
            EXPECT_NEAR(dealtByPlayer, lost.enemy, slack) << "the boss stands above 0 HP";
        } else {
            EXPECT_GT(lost.enemy, 0);
            EXPECT_NEAR(dealtByPlayer, lost.enemy, slack);
        }
        EXPECT_NEAR(dealtByEnemy, lost.player, slack);
        if (c.battle.levelID == 6005) {
            // The ally's volleys land after its cast; each strike is its.
            bool credited = false;
            for (const auto& entry : battle.driver().tally().entries())
                if (entry.heroId == 10021) credited = entry.casts > 0 && entry.dealt > 10000;
            EXPECT_TRUE(credited) << "赵云 (10021) is credited with its volleys";
        }
    }
}

}  // namespace
