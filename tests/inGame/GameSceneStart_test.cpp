// The start of the fight: the crossbow, the line-up's heroes at their cells,
// the assisting friend's hero and a protection level's allies with grades.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/info/PlayerInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/AssistHero.h"
#include "inGame/model/role/HeroProbes.h"
#include "inGame/model/role/NPC.h"
#include "tutorial/TutorialLogic.h"

using namespace varnholt;

// The pairs sit on both sides of the steps: up to 50 the grade is 0, then it rises by one for each
// ten levels begun. 60 still gives 1 and 61 gives 2; from 91 on it stays at 5.
TEST(GameSceneStart, AlliesTakeTheirGradeByLevel) {
    for (const auto& [level, grade] : std::vector<std::pair<int, int>>{
             {1, 0}, {50, 0}, {51, 1}, {55, 1}, {60, 1}, {61, 2}, {80, 3}, {81, 4}, {90, 4}, {91, 5}, {120, 5}})
        EXPECT_EQ(GameScene::npcGrade(level), grade) << level;
}

TEST(GameSceneStart, TheFightStartsWithTheCrossbowTheLineUpTheFriendAndTheAllies) {
    vtest::fillHeroRows();
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    // The lists are split at $ and read in parallel: ally 9101 has level 55 and cell (1, 2), ally
    // 9102 has level 91 and cell (12, -1), which lies off the grid on both axes.
    vtest::fillRows("sceneLevel",
                    "<row><id>1001</id><winCondition>4</winCondition><npcHeroId>9101$9102</npcHeroId>"
                    "<npcLevel>55$91</npcLevel><npcX>1$12</npcX><npcY>2$-1</npcY></row>");
    // The line-up has to exist before initByMyInfo() below. The warrior's cell (14, 9) is out of
    // range on purpose.
    const auto records = vtest::lineUp({{vtest::WARRIOR, 14, 9}, {vtest::ARCHER, 3, 2}});
    const auto& main = records.front();
    BattleSim::Options options;
    options.seed = 9;
    options.levelID = 1001;
    {
        vtest::BattleHarness battle(options);
        GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
        GameSceneUtil::myInfoDatas->initByMyInfo();
        battle.start();
        auto friendInfo = std::make_shared<PlayerInfo>();
        friendInfo->mainHero = std::make_shared<HeroInfo>(vtest::MAGE, 901);
        friendInfo->mainHero->inGamePosX = 5;
        friendInfo->mainHero->inGamePosY = 6;
        // Set after start() but before the fight begins, because the friend's hero is placed on
        // the way there.
        GameSceneUtil::vo->assistInfo = friendInfo;
        battle.runUntilFighting();
        ASSERT_TRUE(battle.scene().bolt());
        ASSERT_EQ(GameFactory::heros.size(), 2u);
        // Cells are 70 apart from (205, 160). Column 9 gives 835, and row 9 is clamped to 6, which
        // gives 580.
        EXPECT_DOUBLE_EQ(GameFactory::heros[0]->x(), 205 + 70 * 9) << "column 14 clamped to 9";
        EXPECT_DOUBLE_EQ(GameFactory::heros[0]->y(), 160 + 70 * 6);
        // The clamped column is written back into the line-up's own record, not just used for the
        // position.
        EXPECT_EQ(main->inGamePosX, 9);
        EXPECT_DOUBLE_EQ(GameFactory::heros[1]->x(), 205 + 70 * 3);
        int assists = 0;
        std::vector<std::shared_ptr<NPC>> allies;
        // The friend and the allies stand among the player's roles but not in heros, which holds
        // just the two of the line-up.
        for (const auto& role : GameFactory::playerRoles) {
            if (role->isAssistHero()) {
                ++assists;
                EXPECT_DOUBLE_EQ(role->x(), 205 + 70 * 5);
                EXPECT_DOUBLE_EQ(role->y(), 160 + 70 * 6);
            }
            if (auto npc = std::dynamic_pointer_cast<NPC>(role)) allies.push_back(npc);
        }
        EXPECT_EQ(assists, 1);
        ASSERT_EQ(allies.size(), 2u);
        EXPECT_EQ(allies[0]->info()->grade(), 1);
        EXPECT_EQ(allies[0]->info()->level(), 55);
        EXPECT_EQ(allies[1]->info()->grade(), 5);
        EXPECT_DOUBLE_EQ(allies[0]->x(), 205 + 70 * 1);
        EXPECT_DOUBLE_EQ(allies[0]->y(), 160 + 70 * 2);
        EXPECT_DOUBLE_EQ(allies[1]->x(), 205 + 70 * 9) << "clamped";
        // Row -1 is clamped to 0, so only the offset remains.
        EXPECT_DOUBLE_EQ(allies[1]->y(), 160);
        EXPECT_TRUE(allies[0]->autoSkill());

        // A protected ally is lost only after its fade.
        allies[0]->beHitted(1e9, 0, 0, false, true);
        battle.frames(2);
        EXPECT_EQ(battle.hud().count("showGameResult"), 0);
        battle.frames(40);
        EXPECT_EQ(battle.hud().count("showGameResult"), 1);
    }
    // There is no fixture here, so the test restores the global state itself once the battle is
    // gone.
    GameUtils::resetMyInfo();
    TutorialLogic::curServerStep = 0;
}
