// The nine sea boards and the land edges the registry builds from them.
#include "inGame/SeaBattleUtil.h"

#include <gtest/gtest.h>

#include "data/gameConst/LevelConst.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "support/ShippedTables.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;

TEST(SeaBattleUtil, EveryBoardGivesTheLandEdgesOfItsRows) {
    const int edges[9][7] = {
        {450, 450, 1010, 1010, 1010, 450, 450}, {1010, 1010, 380, 380, 380, 1010, 1010},
        {380, 380, 380, 520, 520, 1010, 1010},  {170, 170, 1010, 1010, 380, 380, 380},
        {450, 450, 170, 1010, 1010, 380, 380},  {380, 380, 380, 1010, 170, 170, 1010},
        {1010, 1010, 170, 170, 380, 380, 380},  {380, 380, 380, 380, 380, 380, 380},
        {1010, 240, 240, 240, 1010, 170, 170},
    };
    for (int board = 1; board <= 9; ++board) {
        int planks = 0;
        for (int row = 0; row < 7; ++row) {
            SCOPED_TRACE("board " + std::to_string(board) + " row " + std::to_string(row));
            EXPECT_EQ(SeaBattleUtil::landEdge(board, row), edges[board - 1][row]);
            // One run of planks from the wall, then only water; a 2 closes a
            // run that ends before the twelfth cell.
            const auto& cells = SeaBattleUtil::types[static_cast<std::size_t>(board - 1)][static_cast<std::size_t>(row)];
            const int run = (SeaBattleUtil::landEdge(board, row) - 170) / 70;
            for (int c = 0; c < 12; ++c) EXPECT_EQ(cells[static_cast<std::size_t>(c)] != 0, c < run) << "cell " << c;
            if (run > 0 && run < 12) {
                EXPECT_EQ(cells[static_cast<std::size_t>(run - 1)], 2);
            }
            planks += run;
        }
        if (board == 8) {
            EXPECT_EQ(planks, 21);
        }
    }
    EXPECT_EQ(SeaBattleUtil::landEdge(0, 0), 170);
    EXPECT_EQ(SeaBattleUtil::landEdge(10, 3), 170);
}

TEST(SeaBattleUtil, TheRegistryBuildsLandEdgesOnlyForSeaBattles) {
    vtest::loadShippedTable("sceneLevel");
    auto vo = std::make_shared<GameSceneVO>();
    vo->type = LevelConst::TYPE_NORMAL;
    vo->levelID = 3007;  // board 2
    vo->isSeaBattle = true;
    GameSceneUtil::vo = vo;
    GameFactory::init();
    EXPECT_EQ(GameFactory::landPixel, (std::vector<int>{1010, 1010, 380, 380, 380, 1010, 1010}));
    vo->isSeaBattle = false;
    GameFactory::init();
    EXPECT_TRUE(GameFactory::landPixel.empty());
    GameFactory::dispose();
    GameSceneUtil::vo = nullptr;
}
