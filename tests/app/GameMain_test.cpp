/*
 * Checks how the application root fits its 960x640 design to a screen, starts itself, and layers
 * the scene. The scaling cases call the fit calculation alone, with no stage; the others build a
 * root on a headless stage through one fixture and let its clock run until loading has settled or
 * failed. The root publishes its results in static state (design constants, platform scale, panel
 * state, the interface layers), which the tests read back. Anything that changes the application
 * folder or captures traces therefore has to be in place before the fixture is constructed.
 */
#include "app/GameMain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/gameConst/GameConstData.h"
#include "engine/controls/TiledImage.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/native/NativeAlert.h"
#include "engine/storage/FileStorage.h"
#include "managers/QelPanelManager.h"
#include "support/AppFolderCopy.h"
#include "support/ExitRecorder.h"
#include "support/HeadlessStage.h"
#include "support/Seams.h"
#include "support/ShellReset.h"
#include "support/TempDir.h"
#include "support/TouchSim.h"
#include "support/TraceCapture.h"
#include "toolkit/error/SingletonError.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

// One screen size and the fit expected for it: x and y are the scene's offset in screen pixels,
// while the stage and ui sizes are in design units.
struct Screen {
    const char* name;
    int w, h;
    double scaleX, scaleY;
    double x, y;
    int stageWidth, stageHeight;
    int uiWidth, uiHeight;
};

class DesignScaling : public testing::TestWithParam<Screen> {};

// The smaller of w/960 and h/640 decides the scale. For 800x480 that is 0.75, and 800 / 0.75 =
// 1066.7 is expected as 1067. For 1024x768 the width decides: 640 * 1024 / 960 = 682.7 is cut to
// 682 pixels, so scaleY is 682 / 640 and the (768 - 682) / 2 = 43 pixels left above become sceneY.
// For 2560x1080 the stage stops at 1138 units, about 1920 pixels, which leaves 320 on each side.
const Screen kScreens[] = {
    {"960x640", 960, 640, 1, 1, 0, 0, 960, 640, 960, 640},
    {"1136x640", 1136, 640, 1, 1, 0, 0, 1136, 640, 1136, 640},
    {"800x480", 800, 480, 0.75, 0.75, 0, 0, 1067, 640, 1067, 640},
    {"1280x800", 1280, 800, 1.25, 1.25, 0, 0, 1024, 640, 1024, 640},
    {"1280x720", 1280, 720, 1.125, 1.125, 0, 0, 1138, 640, 1138, 640},
    {"2560x1080", 2560, 1080, 1.6875, 1.6875, 320, 0, 1138, 640, 1138, 640},
    {"1024x768", 1024, 768, 1024.0 / 960, 682.0 / 640, 0, 43, 960, 721, 960, 640},
    {"2048x1536", 2048, 1536, 2048.0 / 960, 1365.0 / 640, 0, 85, 960, 721, 960, 641},
};

// The root on a stage of the screen's size, with the layers built.
struct Root {
    // With settle false no time passes, so a test can step through the loading itself.
    Root(int w, int h, bool settle = true) : stage(w, h) {
        root = std::make_shared<GameMain>();
        stage.stage().addChild(root);
        if (settle) stage.runtime().advance(200);  // the picture and the base atlases load
    }
    // Members are destroyed in reverse order: the root's reference goes first, then the stage, and
    // the reset last, when no display object of the fixture still depends on the shell.
    vtest::ShellReset reset;
    vtest::HeadlessStage stage;
    std::shared_ptr<GameMain> root;
};

}  // namespace

TEST_P(DesignScaling, FitsTheDesignToTheScreen) {
    const Screen& s = GetParam();
    const DesignFit fit = GameMain::fitDesign(s.w, s.h);
    // The scales are quotients such as 1024 / 960, hence a tolerance here; the offsets are whole
    // pixels.
    EXPECT_NEAR(fit.scaleX, s.scaleX, 1e-9);
    EXPECT_NEAR(fit.scaleY, s.scaleY, 1e-9);
    EXPECT_DOUBLE_EQ(fit.sceneX, s.x);
    EXPECT_DOUBLE_EQ(fit.sceneY, s.y);
    EXPECT_EQ(fit.stageWidth, s.stageWidth);
    EXPECT_EQ(fit.stageHeight, s.stageHeight);
    EXPECT_EQ(fit.containerWidth, s.uiWidth);
    EXPECT_EQ(fit.containerHeight, s.uiHeight);
    EXPECT_EQ(fit.clipWidth, s.stageWidth);
    EXPECT_EQ(fit.clipHeight, 640) << "the clip keeps the design height";
}

// The suffix must be a valid test name, so the first case becomes s960x640.
INSTANTIATE_TEST_SUITE_P(EightScreens, DesignScaling, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string("s") + info.param.name; });

TEST(GameMain, TheRootSetsTheDesignValuesAndMapsTouchesIntoDesignPoints) {
    Root r(1024, 768);
    EXPECT_EQ(GameConstData::STAGE_WIDTH, 960);
    EXPECT_EQ(GameConstData::STAGE_HEIGHT, 721);
    EXPECT_DOUBLE_EQ(Platform::sceneY, 43);
    EXPECT_DOUBLE_EQ(Platform::scaleX, 1024.0 / 960);
    EXPECT_EQ(UIMananger::containerWidth(), 960);
    EXPECT_EQ(UIMananger::containerHeight(), 640);
    ASSERT_TRUE(r.root->sceneContainer()->clipRect());
    // The clip stays at 640 although the stage is 721 units high on this screen.
    EXPECT_EQ(r.root->sceneContainer()->clipRect()->height, 640);
    EXPECT_TRUE(UIMananger::getBaseContainer()->visible());
    EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_LOGIN) << "the desktop root starts itself";

    // A button at design point (100, 200) answers a touch on the screen point
    // the transform maps it to.
    auto button = std::make_shared<engine::Quad>(20, 20, 0xFF0000);
    button->setPos(100, 200);
    UIMananger::add(button);
    int touches = 0;
    button->addEventListener(engine::DisplayEvent::TOUCH, [&](engine::Event&) { ++touches; });
    vtest::TouchSim touch(r.stage.stage());
    // The button is 20 units wide and high, so (110, 210) is its centre. On this screen that is
    // about (117.3, 266.8): 110 * 1.0667, and 43 + 210 * 1.065625.
    touch.tap(Platform::sceneX + 110 * Platform::scaleX, Platform::sceneY + 210 * Platform::scaleY);
    EXPECT_GT(touches, 0);
    // The inverse mapping: taking off the 43 pixel offset and dividing by scaleY gives 210 again.
    EXPECT_EQ(GameConstData::getTouchY(Platform::sceneY + 210 * Platform::scaleY), 210);
}

TEST(GameMain, TheTiledBackgroundShowsOnceBaseLoadingHasCompleted) {
    Root r(1280, 720, false);
    EXPECT_FALSE(r.root->tile()) << "the picture loads on a later turn";
    r.root->showTile(true);  // nothing to show yet
    // A single turn is enough for the picture but not for the atlases, which separates the two
    // stages of loading.
    r.stage.runtime().step();
    ASSERT_TRUE(r.root->tile());
    EXPECT_FALSE(r.root->baseLoadComplete());
    EXPECT_FALSE(r.root->tile()->visible()) << "the base atlases are still loading";
    r.stage.runtime().advance(200);
    EXPECT_TRUE(r.root->baseLoadComplete());
    EXPECT_TRUE(r.root->tile()->visible()) << "the start shows it";
    EXPECT_EQ(r.root->getChildIndex(r.root->tile().get()), 0);
    EXPECT_DOUBLE_EQ(r.root->tile()->x(), -100);
    // Starting at -100, a width of 1380 ends exactly at the screen's right edge, 1280.
    EXPECT_DOUBLE_EQ(r.root->tile()->width(), 1380);
    EXPECT_DOUBLE_EQ(r.root->tile()->height(), 720);
    r.root->showTile(false);
    EXPECT_FALSE(r.root->tile()->visible());
}

TEST(GameMain, TheTiledBackgroundOfTheFirstScreenJoinsWithoutASeam) {
    Root r(960, 640);
    ASSERT_TRUE(r.root->tile());
    ASSERT_TRUE(r.root->tile()->visible());
    // With the first column at -100, the first vertical join falls at 256 - 100 = 156.
    const auto frame = r.stage.frame();
    r.stage.keep("first-screen-background");
    // The picture is 256 × 256 and its first column stands at x = -100. The
    // lines are checked away from the placeholder caption in the middle.
    vtest::expectNoSeams(frame, true, 256 - 100, 256, 0, 280);
    // The rows have no such offset, so the first horizontal join is at 256.
    vtest::expectNoSeams(frame, false, 256, 256, 0, 380);
}

TEST(GameMain, AMissingBackgroundPictureLeavesTheScreenWithout) {
    vtest::AppFolderCopy app;
    // The picture has to be gone before Root is built, because its constructor already runs the
    // loading.
    app.remove(GameMain::BG_PICTURE);
    Root r(960, 640);
    EXPECT_FALSE(r.root->tile());
    r.root->showTile(true);
    EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_LOGIN) << "the start carries on";
}

TEST(GameMain, BaseAtlasesThatDoNotLoadEndTheStartNamingThem) {
    vtest::TempDir app("app");  // neither is there
    engine::FileStorage::setApplicationDir(app.path());
    vtest::TraceCapture traces;
    Root r(960, 640);
    // Put back before the first assertion: the setting is global, and an ASSERT that returns early
    // would otherwise leave later tests with the empty folder. The failed load has already
    // happened inside Root's constructor.
    engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
    EXPECT_EQ(QelPanelManager::curState(), std::nullopt) << "no login screen without its pictures";
    EXPECT_TRUE(traces.contains("varnholt: cannot start: the game's files are broken: res/sheet/res.png in " +
                                app.path().string() + " cannot be used (cannot read "));
    // The system's box says so; its button ends the game.
    ASSERT_TRUE(engine::NativeAlert::isShown());
    // The exit waits for the player's answer; afterwards the recorder holds one call with status
    // 1.
    EXPECT_TRUE(vtest::ExitRecorder::calls().empty());
    engine::NativeAlert::answer(0);
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{1});
}

TEST(GameMain, TheSceneHoldsTheBattleUnderTheUiAndTheLoadingViewOnTop) {
    Root r(960, 640);
    auto battle = std::make_shared<engine::Quad>(10, 10);
    auto loading = std::make_shared<engine::Quad>(10, 10);
    r.root->addToScene(loading);
    // Index 0 puts the battle beneath the interface layer, which moves up to 1, although the
    // loading view was added earlier.
    r.root->addToScene(battle, 0);
    const auto& scene = *r.root->sceneContainer();
    EXPECT_EQ(scene.getChildIndex(battle.get()), 0);
    EXPECT_EQ(scene.getChildIndex(r.root->uiLayer().get()), 1);
    EXPECT_EQ(scene.getChildIndex(loading.get()), 2);
    r.root->removeFromScene(battle.get(), true);
    EXPECT_EQ(scene.getChildIndex(battle.get()), -1);
}

TEST(UIMananger, PanelAndTopLayerRules) {
    Root r(960, 640);
    // The root has already opened the login screen, so the layer is emptied for the counts below
    // to start at zero.
    UIMananger::removeAll(true);
    auto panel = std::make_shared<engine::Sprite>();
    auto inner = std::make_shared<engine::Quad>(5, 5);
    panel->addChild(inner);
    UIMananger::add(panel);
    UIMananger::add(inner);  // already inside a panel
    EXPECT_EQ(inner->parent(), panel.get());
    // The count covers direct children, whereas contains also finds the quad nested in the panel.
    EXPECT_EQ(UIMananger::getNumChildren(), 1);
    EXPECT_TRUE(UIMananger::contains(inner.get()));

    UIMananger::addAtTop(inner);  // inside a panel: refused
    EXPECT_EQ(inner->parent(), panel.get());
    auto toastA = std::make_shared<engine::Quad>(5, 5), toastB = std::make_shared<engine::Quad>(5, 5);
    UIMananger::addAtTop(toastA);
    UIMananger::addAtTop(toastB);
    UIMananger::addAtTop(toastA);  // moves to the top
    const auto& top = *UIMananger::getTopContainer();
    // Adding toastA again moves it instead of duplicating it: the order A, B becomes B, A.
    EXPECT_EQ(top.getChildIndex(toastA.get()), 1);
    EXPECT_EQ(top.getChildIndex(toastB.get()), 0);

    UIMananger::remove(inner.get());  // not a direct child: stays
    EXPECT_EQ(inner->parent(), panel.get());
    auto second = std::make_shared<engine::Quad>(5, 5);
    UIMananger::add(second, 0);
    EXPECT_EQ(UIMananger::getBaseContainer()->getChildIndex(second.get()), 0);
    UIMananger::removeAll(true);
    EXPECT_EQ(UIMananger::getNumChildren(), 0);
    EXPECT_EQ(top.numChildren(), 2) << "the top layer is not the panel layer";
    // Clearing the panel layer left both toasts in place, so they are taken off one by one.
    UIMananger::removeAtTop(toastA.get());
    UIMananger::removeAtTop(toastB.get());
    // The class is used through its static functions; constructing an instance throws.
    EXPECT_THROW(UIMananger(), SingletonError);
}
