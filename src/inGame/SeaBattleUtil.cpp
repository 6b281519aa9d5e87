/*
 * Holds the plank tables of the sea battles and serves them two ways: landEdge measures how far a
 * row's planks reach, and addBoard turns the same cells into pictures. Both count cells 70 wide
 * from x 170, so the edge that callers get and the land on screen agree as long as the two
 * formulas change together. The class keeps no changing state; what addBoard creates is handed to
 * the scene, the row layers and the battle juggler.
 */
#include "inGame/SeaBattleUtil.h"

#include <string>
#include <utility>

#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "inGame/GameFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// The water clips' places on the field (each with its pivot at (48, 33)).
constexpr std::array<std::pair<int, int>, 10> kWater = {{
    {250, 15}, {435, 15}, {574, 12}, {810, 21}, {884, 33}, {180, 50}, {293, 102}, {344, 57}, {470, 73}, {710, 118},
}};
constexpr double kWaterPivotX = 48;
constexpr double kWaterPivotY = 33;
constexpr double kWaterFps = 24;

}  // namespace

// A cell's value is also the suffix of its image name, so a new value needs an image of that name
// in the map atlas. Zeros belong only after a row's last plank: landEdge stops at the first zero,
// while addBoard goes on past it and would draw planks that the edge does not count.
const std::array<SeaBattleUtil::Board, 9> SeaBattleUtil::types = {{
    // board 1
    SeaBattleUtil::Board{{
        {3, 3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 3, 4, 4, 4, 3, 3, 3, 3, 3, 2},
        {3, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3, 2},
        {3, 3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 2},
        {3, 3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // board 2
    SeaBattleUtil::Board{{
        {3, 3, 3, 3, 3, 3, 3, 4, 3, 3, 3, 2},
        {3, 3, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 3, 4, 3, 3, 3, 3, 4, 4, 4, 4},
        {3, 3, 3, 3, 4, 4, 4, 4, 3, 3, 3, 2},
    }},
    // board 3
    SeaBattleUtil::Board{{
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 3, 4, 2, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 4, 2},
        {3, 3, 4, 4, 3, 3, 3, 3, 4, 3, 3, 2},
    }},
    // board 4
    SeaBattleUtil::Board{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 3, 3, 3, 3, 3, 4, 3, 3, 4, 2},
        {3, 3, 3, 3, 4, 4, 4, 3, 3, 3, 3, 4},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // board 5
    SeaBattleUtil::Board{{
        {3, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 4, 3, 3, 3, 3, 3, 4, 3, 3, 2},
        {3, 3, 3, 3, 4, 4, 3, 3, 3, 3, 3, 2},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // board 6
    SeaBattleUtil::Board{{
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 4, 4, 4, 3, 3, 3, 3, 4, 4, 4},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 3, 2},
    }},
    // board 7
    SeaBattleUtil::Board{{
        {3, 3, 3, 4, 4, 3, 3, 3, 3, 4, 3, 2},
        {3, 3, 4, 4, 3, 3, 3, 3, 4, 3, 3, 2},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // board 8
    SeaBattleUtil::Board{{
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // board 9
    SeaBattleUtil::Board{{
        {3, 4, 3, 3, 3, 4, 4, 4, 3, 3, 3, 2},
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 3, 4, 4, 3, 3, 3, 3, 4, 3, 3, 2},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
}};

int SeaBattleUtil::landEdge(int board, int row) {
    // Boards count from 1 but rows from 0. The limits are written as numbers here while addBoard
    // asks types.size(), so a tenth board needs this test changed too.
    if (board < 1 || board > 9 || row < 0 || row > 6) return 170;
    int planks = 0;
    for (int cell : types[static_cast<std::size_t>(board - 1)][static_cast<std::size_t>(row)]) {
        if (cell == 0) break;
        ++planks;
    }
    // Board 1, row 0 is 3, 3, 4, 2 and then zeros: four planks, so 170 + 70 × 4 = 450. A row of
    // twelve planks has no zero to stop at and gives 170 + 840 = 1010.
    return 170 + 70 * planks;
}

void SeaBattleUtil::addBoard(const std::shared_ptr<engine::DisplayObjectContainer>& scene, int n) {
    if (!scene || n < 1 || n > static_cast<int>(types.size())) return;
    const std::string atlas = GameSceneUtil::vo ? GameSceneUtil::vo->getAtlasPath() : "";
    for (const auto& [x, y] : kWater) {
        auto clip = TextureManager::createInGameMovieClip(atlas, "anima_1_view", kWaterFps);
        // The ten clips ask for the same atlas and name, so one failure ends the water loop; the
        // planks below are still laid.
        if (!clip) break;
        clip->setPivotX(kWaterPivotX);
        clip->setPivotY(kWaterPivotY);
        clip->setPos(x, y);
        // The start frame is only a look: the presentation stream, so that
        // the battle stream draws the same with any water.
        if (clip->numFrames() > 0) clip->setCurrentFrame(Random::integer(clip->numFrames()));
        if (GameFactory::juggler) GameFactory::juggler->add(clip);
        scene->addChild(clip);
    }
    const auto& board = types[static_cast<std::size_t>(n - 1)];
    for (std::size_t r = 0; r < board.size(); ++r)
        for (std::size_t c = 0; c < board[r].size(); ++c) {
            const int cell = board[r][c];
            if (cell == 0) continue;
            auto plank = TextureManager::createImage(atlas, "board_" + std::to_string(cell));
            // A missing image leaves a gap in the picture only; landEdge reads the table and still
            // counts the cell as land.
            if (!plank) continue;
            // Board 1, row 2, column 3 holds a 4, so "board_4" goes to x 170 + 210 = 380 and y 125
            // + 140 = 265. The 170 and the 70 across must match landEdge.
            plank->setPos(170 + 70.0 * static_cast<double>(c), 125 + 70.0 * static_cast<double>(r));
            GameFactory::addToLineBottom(static_cast<int>(r), plank);
        }
}

}  // namespace varnholt
