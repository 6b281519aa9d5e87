// The widget factory of the texture manager over the generated art.
#include <gtest/gtest.h>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "managers/TextureManager.h"
#include "support/HeadlessStage.h"
#include "support/MenuArt.h"
#include "support/TouchSim.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;
using TM = TextureManager;

class TextureManagerWidgets : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the runtime is ready. EXPECT is used
    // because the ASSERT macros return from the function, which a constructor does not allow.
    TextureManagerWidgets() { EXPECT_TRUE(vtest::loadMenuArt(hs.runtime())); }
    // The body runs before hs is destroyed, so the atlases are released while their runtime still
    // exists.
    ~TextureManagerWidgets() override { Asset::disposeAll(); }
    vtest::HeadlessStage hs{200, 200};
};

TEST_F(TextureManagerWidgets, DottedLinesCountTheirDashesDifferently) {
    struct Case {
        double length;
        int horizontal, vertical;
    };
    // The counts fit one dash every 6 px, rounded up across and down along the height: 13 / 6 is
    // about 2.17, giving 3 and 2, while 12 gives 2 for both.
    for (const Case c : {Case{10, 2, 1}, Case{0, 0, 0}, Case{12, 2, 2}, Case{13, 3, 2}}) {
        SCOPED_TRACE(c.length);
        // Each dash takes two quads in the batch.
        EXPECT_EQ(TM::getHDottedLine(c.length)->numQuads(), 2 * c.horizontal);
        EXPECT_EQ(TM::getVDottedLine(c.length)->numQuads(), 2 * c.vertical);
    }
    auto h = TM::getHDottedLine(10);
    EXPECT_DOUBLE_EQ(h->getBounds(h.get()).width, 9);  // the last dash ends at x 9
    EXPECT_EQ(TM::getHTwoLine(50)->numChildren(), 2);
}

TEST_F(TextureManagerWidgets, RegionFlagsButtonsAndTheSharedTapArea) {
    const auto shu = TM::getTexture(TM::ATLAS_MAIN_UI, "蜀");
    ASSERT_TRUE(shu);
    // Regions 0 and 5 get the same flag as region 1 instead of an error.
    for (int region : {0, 1, 5}) EXPECT_EQ(TM::createRegionFlag(region)->texture(), shu) << region;
    EXPECT_EQ(TM::createRegionFlag(3)->texture(), TM::getTexture(TM::ATLAS_MAIN_UI, "吴"));

    // An empty text adds no label, which leaves the button's picture as the single child.
    EXPECT_EQ(TM::createEvoLabBtn("")->numChildren(), 1);
    EXPECT_EQ(TM::createTheRichLabBtn("")->numChildren(), 1);
    auto evo = TM::createEvoLabBtn("进阶");
    ASSERT_EQ(evo->numChildren(), 2);
    TM::resetGameBtnText(*evo, "升级");
    auto lab = std::dynamic_pointer_cast<engine::TextField>(evo->getChildAt(1));
    EXPECT_EQ(lab->text(), "升级");
    // The label is centred in height and then raised by 3 px.
    EXPECT_DOUBLE_EQ(lab->y(), (evo->height() - lab->height()) / 2 - 3);
    auto bare = TM::createGameBtn(TM::ATLAS_MAIN_UI, "城防界面进阶按钮");
    TM::resetGameBtnText(*bare, "x");  // no label on top: nothing
    EXPECT_EQ(bare->numChildren(), 1);
    EXPECT_FALSE(bare->downState());
    EXPECT_TRUE(TM::createGameBtn(TM::ATLAS_MAIN_UI, "btn1", "btn2")->downState());
    // A missing picture raises an error here, so a caller cannot end up with a button that shows
    // nothing.
    EXPECT_THROW((void)TM::createGameBtn(TM::ATLAS_MAIN_UI, "不存在的按钮"), std::invalid_argument);

    auto lab3 = TM::createLab3Btn("确定");
    EXPECT_EQ(lab3->btnWidth(), 130);
    EXPECT_EQ(lab3->lab()->color(), TM::COLOR_FONT);
    EXPECT_EQ(TM::createLab7Btn("挑战")->btnHeight(), 63);

    auto full = TM::getFullScreenBtn();
    int first = 0;
    full->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++first; });
    auto holder = std::make_shared<engine::Sprite>();
    holder->addChild(full);
    auto again = TM::getFullScreenBtn();
    EXPECT_EQ(again, full);
    // Asking for the shared button also takes it off its last parent, so whoever held it loses it
    // at this point.
    EXPECT_EQ(full->parent(), nullptr);
    full->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    EXPECT_EQ(first, 0);

    auto spinner = TM::getSpinner();
    ASSERT_TRUE(spinner);
    EXPECT_DOUBLE_EQ(spinner->fps(), 10);
    EXPECT_DOUBLE_EQ(spinner->pivotX(), spinner->width() / 2);
    EXPECT_TRUE(spinner->filter());

    auto titled = TM::createTitle("标题", 4);
    auto titleLab = titled->getChildAt(1);
    // The label is centred on a width of 317 and moved by the second argument: a label 117 wide
    // would start at 100 + 4 = 104.
    EXPECT_DOUBLE_EQ(titleLab->x(), (317 - titleLab->width()) / 2 + 4);
    EXPECT_EQ(TM::getClickContinueView()->numChildren(), 3);
    EXPECT_EQ(TM::getClickContinueView2()->numChildren(), 4);
}

TEST_F(TextureManagerWidgets, TheFullScreenButtonDropsEveryListenerOfItsLastCallerAndStillTaps) {
    auto full = TM::getFullScreenBtn();
    int earlierTaps = 0, earlierTouches = 0, laterTaps = 0;
    full->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++earlierTaps; });
    full->addEventListener(engine::DisplayEvent::TOUCH, [&](engine::Event&) { ++earlierTouches; });
    // Adding the button to the stage below would fire this listener if it had survived, and the
    // count of earlier touches would rise.
    full->addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [&](engine::Event&) { ++earlierTouches; });

    auto again = TM::getFullScreenBtn();
    again->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++laterTaps; });
    hs.stage().addChild(again);
    vtest::TouchSim touch(hs.stage());
    touch.tap(50, 50);
    EXPECT_EQ(earlierTaps, 0);
    EXPECT_EQ(earlierTouches, 0);
    // Clearing the listeners must spare the button's own touch handler, or taps would never reach
    // the new caller.
    EXPECT_EQ(laterTaps, 1);  // its own touch handling still turns a tap into a trigger
    // The button is shared between callers, so it is not left hanging on this test's stage.
    again->removeFromParent();
}

