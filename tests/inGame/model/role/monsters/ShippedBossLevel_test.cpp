// A shipped boss level run by the battle driver (seed 6, the simulator's
// views) on the game's own tables: the chapter boss joins as a boss and finds
// its lines by the launch's chapter and level; the not-found rule fails the
// test for any row the battle asks for and lacks.
#include <memory>

#include <gtest/gtest.h>

#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BossDialogSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/monsters/Boss.h"
#include "support/BattleHarness.h"
#include "support/ShippedTables.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

class ShippedBossLevel : public vtest::ShippedBattleTest {};

TEST_F(ShippedBossLevel, TheChapterBossFindsItsLines) {
    BattleDriver::Options options;
    options.levelFile = "res/data/level/1/1015.xml";
    options.levelID = 1015;
    options.groupID = 1;
    options.seed = 6;
    vtest::DriverHarness battle(options);
    // The first crossbow, as a fresh player has it.
    auto& player = GameUtils::myInfo();
    player.setCurBowLevel(1);
    player.setBowAtkLv(1);
    player.setBowSpdLv(1);
    ASSERT_TRUE(battle.driver().start());
    std::shared_ptr<Boss> boss;
    for (int i = 0; i < 30 * 60 && !boss; ++i) {
        battle.driver().frame();
        for (const auto& m : GameFactory::monsters)
            if (auto b = std::dynamic_pointer_cast<Boss>(m)) boss = b;
    }
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->heroSds()->id(), 6001);
    EXPECT_FALSE(boss->bossSkill().empty());
    ASSERT_TRUE(boss->dialog()) << "the row of chapter 1, level 1015";
    EXPECT_EQ(boss->dialog()->levelID(), 1015);
    battle.driver().run(300);
}

}  // namespace
