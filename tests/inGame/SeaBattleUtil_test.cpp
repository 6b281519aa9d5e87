// The nine sea boards, the land edges the registry builds from them, and a
// board drawn under a shipped sea level with its water.
#include "inGame/SeaBattleUtil.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/gameConst/LevelConst.h"
#include "data/info/MonsterManual.h"
#include "data/staticData/StaticData.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Renderer.h"
#include "inGame/GameScene.h"
#include "support/BattleHarness.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "support/ShippedTables.h"
#include "utils/GameSceneUtil.h"
#include "TestPaths.h"

using namespace varnholt;

TEST(SeaBattleUtil, EveryBoardGivesTheLandEdgesOfItsRows) {
    // One line per board, rows 0 to 6. An edge is 170 + 70 × planks, so 170 is open water, 380
    // three planks, 450 four and 1010 a full row of twelve.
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
            // Turns the edge back into a plank count: 380 gives 210 / 70 = 3.
            const int run = (SeaBattleUtil::landEdge(board, row) - 170) / 70;
            for (int c = 0; c < 12; ++c) EXPECT_EQ(cells[static_cast<std::size_t>(c)] != 0, c < run) << "cell " << c;
            // An empty row has no last plank, and its index would be -1. A full row of twelve
            // reaches the end without a closing 2.
            if (run > 0 && run < 12) {
                EXPECT_EQ(cells[static_cast<std::size_t>(run - 1)], 2);
            }
            planks += run;
        }
        if (board == 8) {
            // Seven rows of three planks, the same number the drawing test below counts on the
            // layers.
            EXPECT_EQ(planks, 21);
        }
    }
    // Board numbers outside 1 … 9 give the edge of a row without planks.
    EXPECT_EQ(SeaBattleUtil::landEdge(0, 0), 170);
    EXPECT_EQ(SeaBattleUtil::landEdge(10, 3), 170);
}

TEST(SeaBattleUtil, TheRegistryBuildsLandEdgesOnlyForSeaBattles) {
    // The level's board number comes from this table, so it has to be loaded before the registry
    // is initialised.
    vtest::loadShippedTable("sceneLevel");
    auto vo = std::make_shared<GameSceneVO>();
    vo->type = LevelConst::TYPE_NORMAL;
    vo->levelID = 3007;  // board 2
    vo->isSeaBattle = true;
    GameSceneUtil::vo = vo;
    GameFactory::init();
    // The same seven edges as board 2 in the table of the first test.
    EXPECT_EQ(GameFactory::landPixel, (std::vector<int>{1010, 1010, 380, 380, 380, 1010, 1010}));
    vo->isSeaBattle = false;
    // Initialised again without a dispose in between: the edges of the sea battle must not linger
    // in a land battle.
    GameFactory::init();
    EXPECT_TRUE(GameFactory::landPixel.empty());
    GameFactory::dispose();
    // The scene data pointer is static, so it is cleared for the tests that follow.
    GameSceneUtil::vo = nullptr;
}

namespace {

// A shipped sea level (3007, board 2) run by the battle driver on the game's
// own tables, the crossbow firing by itself.
class SeaLevel : public vtest::ShippedBattleTest {
protected:
    void TearDown() override {
        // The last test seeds this stream, and the seed would otherwise carry over into other
        // tests.
        Random::unseed();
        ShippedBattleTest::TearDown();
    }
    static BattleDriver::Options level3007() {
        BattleDriver::Options options;
        options.levelFile = "res/data/level/3/3007.xml";
        options.levelID = 3007;
        options.groupID = 3;
        // Fixes the battle's own random stream, so runs from these options differ only in what a
        // test changes.
        options.seed = 19;
        return options;
    }
    // The water clips straight on the scene and their frames.
    static std::vector<int> waterFrames(const GameScene& scene) {
        // Frames are listed in child order, so two scenes can be compared clip by clip.
        std::vector<int> frames;
        for (int i = 0; i < scene.numChildren(); ++i)
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(scene.getChildAt(i)))
                frames.push_back(clip->currentFrame());
        return frames;
    }
};

}  // namespace

TEST_F(SeaLevel, TheBoardIsDrawnUnderTheRowsAndTheWaterOnTheScene) {
    vtest::DriverHarness battle(level3007());
    ASSERT_TRUE(battle.driver().start());
    auto& scene = battle.scene();
    const auto water = waterFrames(scene);
    EXPECT_EQ(water.size(), 10u);
    for (int i = 0; i < scene.numChildren(); ++i) {
        auto clip = std::dynamic_pointer_cast<engine::MovieClip>(scene.getChildAt(i));
        if (!clip) continue;
        EXPECT_DOUBLE_EQ(clip->pivotX(), 48);
        EXPECT_DOUBLE_EQ(clip->pivotY(), 33);
        // The water is animated by the battle juggler, so it stops when the scene pause stops that
        // clock.
        EXPECT_TRUE(GameFactory::juggler->contains(clip));
        // A lower child index is drawn earlier, which puts the water beneath the whole field.
        EXPECT_LT(i, scene.getChildIndex(GameFactory::sceneContainer.get()));
    }
    // Board 2's planks: row 2 has three, row 0 twelve; each at (170 + 70c, 125 + 70r).
    const auto planks = [](int row) {
        std::vector<std::shared_ptr<engine::DisplayObject>> found;
        // Planks lie on layer 2 of their row. A row without that layer yields an empty list,
        // because the loop tests the pointer first.
        const auto layer = GameFactory::lineContainer(row, 2);
        for (int i = 0; layer && i < layer->numChildren(); ++i)
            if (auto image = std::dynamic_pointer_cast<engine::Image>(layer->getChildAt(i))) found.push_back(image);
        return found;
    };
    EXPECT_EQ(planks(2).size(), 3u);
    ASSERT_EQ(planks(0).size(), 12u);
    // The sixth plank is at 170 + 350 = 520, on the top row's y of 125.
    EXPECT_DOUBLE_EQ(planks(0)[5]->x(), 170 + 70 * 5);
    EXPECT_DOUBLE_EQ(planks(0)[5]->y(), 125);
    // Two rows down adds 140, so y is 265.
    EXPECT_DOUBLE_EQ(planks(2)[0]->y(), 125 + 140);
    battle.driver().run(150);
    // Draws the current state, so the saved picture shows the board after the run.
    battle.headless().frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "battle" / "sea-board-2.png";
    // The folder may not exist on a first run, and it has to be there before the picture is
    // written.
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(battle.driver().sim().stage().renderer()->savePng(out));
}

TEST_F(SeaLevel, Board8Draws21PlanksAndNothingOutsideTheNine) {
    vtest::DriverHarness battle(level3007());
    ASSERT_TRUE(battle.driver().start());
    const auto count = [] {
        int n = 0;
        // Sums whatever lies on the plank layers of all seven rows, not planks alone.
        for (int row = 0; row < 7; ++row) n += GameFactory::lineContainer(row, 2)->numChildren();
        return n;
    };
    // Starting the battle has already drawn board 2 on these same layers, so only the difference
    // is meaningful.
    const int before = count();
    auto container = std::make_shared<engine::Sprite>();
    SeaBattleUtil::addBoard(container, 8);
    // Planks go to the battle's row layers although another container was passed in. Only the ten
    // water clips land in that container.
    EXPECT_EQ(count() - before, 21);
    EXPECT_EQ(container->numChildren(), 10);
    SeaBattleUtil::addBoard(container, 0);
    SeaBattleUtil::addBoard(container, 10);
    // Neither number outside the range adds planks or water, so both totals stay as they were.
    EXPECT_EQ(count() - before, 21);
    EXPECT_EQ(container->numChildren(), 10);
}

TEST_F(SeaLevel, TheWaterDrawsOnThePresentationStreamSoTheBattleIsTheSameWithAnyWater) {
    std::string results[2];
    std::vector<int> water[2];
    for (int run = 0; run < 2; ++run) {
        // Seeded before the battle starts, because the water's first frames are drawn during the
        // start. The battle's own seed is 19 in both runs.
        Random::seed(run == 0 ? 1 : 99);
        // Both runs meet every kind for the first time (its popup holds the battle).
        MonsterManual::clear();
        vtest::DriverHarness battle(level3007());
        ASSERT_TRUE(battle.driver().start());
        // Read before the run, while the clips still show the frames they were given at the start.
        water[run] = waterFrames(battle.scene());
        battle.driver().run(30 * 40);
        results[run] = battle.driver().spawnLogText() + battle.driver().resultJson();
        // Undoes what the battle changed in the player's data, so the second run begins from the
        // same state.
        GameUtils::resetMyInfo();
    }
    // Shows that the two seeds really had an effect. With equal water, the equal results below
    // would prove nothing.
    EXPECT_NE(water[0], water[1]);
    // Any battle draw taken from the presentation stream would shift the spawns or the result
    // between seeds 1 and 99.
    EXPECT_EQ(results[0], results[1]);
}
