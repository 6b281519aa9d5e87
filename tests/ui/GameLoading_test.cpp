/*
 * Walks the loading screen through its life on a headless stage of 1280 by 720. Showing puts the
 * view on top of the scene container and hides the tiled background; hiding takes it off and
 * brings the background back; a later show reuses the same view until reset drops it. Tests reach
 * the view through GameLoading's static calls and move time on by advancing the stage's runtime.
 */
#include "ui/GameLoading.h"

#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "data/gameConst/GameConstData.h"
#include "engine/controls/TiledImage.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "managers/TextureManager.h"
#include "support/HeadlessStage.h"
#include "support/ShellReset.h"

using namespace varnholt;

namespace {
class LoadingView : public testing::Test {
protected:
    void SetUp() override {
        root = std::make_shared<GameMain>();
        stage.stage().addChild(root);
        stage.runtime().advance(200);  // the tiled background and the base atlases arrive
    }
    // Members are destroyed in reverse order, so root's pointer goes first, then the stage, and
    // the destructor of reset runs last.
    vtest::ShellReset reset;
    vtest::HeadlessStage stage{1280, 720};
    std::shared_ptr<GameMain> root;
};
}  // namespace

TEST_F(LoadingView, ShowsOverTheWholeInterfaceAndHidesTheTiledBackground) {
    ASSERT_TRUE(root->tile());
    GameLoading::show("主公，城墙越高越稳。");
    // This shared pointer keeps the view alive after hide, so its parent and clips can still be
    // read.
    auto view = GameLoading::current();
    ASSERT_TRUE(view);
    const auto& scene = *root->sceneContainer();
    EXPECT_EQ(scene.getChildIndex(view.get()), scene.numChildren() - 1) << "on top of the UI layer";
    EXPECT_FALSE(root->tile()->visible());
    EXPECT_EQ(view->tipLabel()->text(), "主公，城墙越高越稳。");
    EXPECT_DOUBLE_EQ(view->figure()->x(), GameConstData::STAGE_WIDTH / 2.0);
    EXPECT_DOUBLE_EQ(view->figure()->y(), GameLoading::FIGURE_Y);
    EXPECT_DOUBLE_EQ(view->tipLabel()->x(), 180 + GameConstData::getDetalX() + 30);

    GameLoading::hide();
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_FALSE(view->clipsRunning());
    EXPECT_TRUE(root->tile()->visible());

    GameLoading::show("第二场");
    EXPECT_EQ(GameLoading::current(), view) << "the same view serves the next battle";
    EXPECT_EQ(view->tipLabel()->text(), "第二场");
}

TEST_F(LoadingView, HideWithoutShowOnlyShowsTheBackgroundAndResetForgetsTheView) {
    // Hidden by hand first, so that hide has something to undo although no view was ever shown.
    root->showTile(false);
    GameLoading::hide();
    EXPECT_TRUE(root->tile()->visible());
    GameLoading::show("x");
    auto view = GameLoading::current();
    GameLoading::reset();
    EXPECT_FALSE(GameLoading::current());
    EXPECT_EQ(view->parent(), nullptr);
    GameLoading::show("y");
    // The old view is still held here, so a new one can't reuse its address and the pointers
    // differ only if a new view was built.
    EXPECT_NE(GameLoading::current(), view);
}

TEST_F(LoadingView, ALongTipGrowsDownwards) {
    GameLoading::show("短");
    const double shortHeight = GameLoading::current()->tipLabel()->height();
    std::string tip;
    for (int i = 0; i < 12; ++i) tip += "主公，每一关的怪物都会越来越强，记得升级城墙和弩。";
    GameLoading::show(tip);
    // More than three times the height of a one-character tip proves the text wraps onto further
    // lines instead of being cut off.
    EXPECT_GT(GameLoading::current()->tipLabel()->height(), shortHeight * 3);
}

TEST_F(LoadingView, WithTheMainUiAtlasTheFigureRunsOnTheSharedClock) {
    bool loaded = false;
    // The atlas has to be in before show, because this test needs the figure's first child to be a
    // movie clip.
    TextureManager::initMainUI([&] { loaded = true; });
    stage.runtime().advance(200);
    ASSERT_TRUE(loaded);
    GameLoading::show("x");
    auto view = GameLoading::current();
    EXPECT_TRUE(view->clipsRunning());
    auto runner = std::dynamic_pointer_cast<engine::MovieClip>(view->figure()->getChildAt(0));
    ASSERT_TRUE(runner);
    EXPECT_DOUBLE_EQ(runner->scaleX(), 1.2);
    const int frame = runner->currentFrame();
    stage.runtime().advance(200);
    EXPECT_NE(runner->currentFrame(), frame);
    GameLoading::hide();
    // Read after hide: the clip must stay on this frame while the runtime goes on.
    const int stopped = runner->currentFrame();
    stage.runtime().advance(200);
    EXPECT_EQ(runner->currentFrame(), stopped);
}
