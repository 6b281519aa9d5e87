// The tutorial overlay on a 960 and a 1136 wide stage: the mask around the
// hole, the wide-screen shifts, the pointers, the taps it hears and the
// completions it runs, and its frames of rows 1, 2, 5 and 11.
#include "tutorial/TutorialUI.h"

#include <gtest/gtest.h>

#include "engine/display/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/DisplayEvent.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "tutorial/TutorialFixture.h"
#include "ui/GameLoading.h"
#include "ui/PanelShots.h"

using namespace varnholt;
using Rect = TutorialUI::Rect;

namespace {

class Overlay : public testing::TestWithParam<int> {
protected:
    Overlay() : stage(GetParam()) { TutorialLogic::curServerStep = 999; }  // taps move nothing on
    // Half of what the stage has beyond 960: 0 on the narrow one, 88 on 1136. The expected shifts
    // are built from it.
    [[nodiscard]] static int detalX() { return (GetParam() - 960) / 2; }
    static std::shared_ptr<TutorialUI> ui() { return TutorialUI::instance(); }
    // The mask's children in order: left of the hole, right of it, above it and below it.
    static Rect quad(int i) {
        auto q = ui()->maskContainer()->getChildAt(i);
        return {q->x(), q->y(), q->width(), q->height()};
    }
    vtest::TutorialStage stage;
};

}  // namespace

// On 1136 the right-hand shift is twice 88, so the rectangle starts at 721. Grown by 5 on each
// side, it leaves the left quad ending at 716 and the right one starting at 826, 310 wide. The
// upper and lower quads fill only the 110 between them; quads that overlapped at alpha 0.4 would
// show darker strips.
TEST_P(Overlay, TheMaskLeavesTheGrownRectangleOpenWhereverTheScreenShiftsIt) {
    const int w = GetParam(), d = detalX();
    TutorialUI::show("", Rect{545, 200, 100, 120}, true, 0.4, nullptr, true, 0, TutorialUI::OFFSET_X_TYPE_RIGHT);
    ASSERT_TRUE(ui()->isShown());
    const double x = 545 + 2 * d;  // 721 on 1136
    EXPECT_EQ(ui()->maskContainer()->numChildren(), 4);
    EXPECT_EQ(quad(0), (Rect{0, 0, x - 5, 640}));
    EXPECT_EQ(quad(1), (Rect{x + 105, 0, w - x - 105, 640}));
    EXPECT_EQ(quad(2), (Rect{x - 5, 0, 110, 195}));
    EXPECT_EQ(quad(3), (Rect{x - 5, 325, 110, 640 - 325}));
    EXPECT_DOUBLE_EQ(ui()->maskContainer()->alpha(), 0.4);
    EXPECT_DOUBLE_EQ(ui()->highlight()->x(), x - 20);
    EXPECT_TRUE(ui()->arrow()->visible());
    EXPECT_TRUE(ui()->highlight()->visible());
    EXPECT_FALSE(ui()->finger()->visible());

    // Type 9 is none of the named kinds and shifts by nothing.
    const std::pair<int, double> shifts[] = {{TutorialUI::OFFSET_X_TYPE_LEFT, 0},
                                             {TutorialUI::OFFSET_X_TYPE_MID, d},
                                             {TutorialUI::OFFSET_X_TYPE_LEVEL_SELECTED, int(d / 2.0 * 3)},
                                             {9, 0}};
    for (auto [type, shift] : shifts) {
        // 586.5 + 42 + 5 is 633.5, yet the lower quad starts at 633, while the highlight keeps its
        // half pixel.
        TutorialUI::show("", Rect{400.5, 586.5, 160, 42}, true, 0.4, nullptr, true, 0, type);
        EXPECT_DOUBLE_EQ(ui()->highlight()->x(), 400.5 + shift - 20) << "type " << type;
        EXPECT_DOUBLE_EQ(quad(3).y, 633) << "quads stand on whole pixels";
    }
    if (d == 88) {
        EXPECT_EQ(TutorialUI::shiftedX(545, 3), 721);
        EXPECT_EQ(TutorialUI::shiftedX(0, 2), 88);
        EXPECT_EQ(TutorialUI::shiftedX(0, 4), 132);
    }
}

TEST_P(Overlay, TheArrowTurnsOverBelowARectangleNearTheTopAndBobsOnItsFlag) {
    TutorialUI::show("", Rect{300, 300, 100, 50});
    const double ah = ui()->arrow()->height();
    EXPECT_DOUBLE_EQ(ui()->arrow()->scaleY(), 1);
    EXPECT_DOUBLE_EQ(ui()->arrow()->y(), 300 - ah);
    stage.wait(0.3);
    EXPECT_LT(ui()->arrow()->y(), 300 - ah - 8) << "up first";
    stage.wait(0.2);
    EXPECT_NEAR(ui()->arrow()->y(), 300 - ah - 15, 4) << "then down again";
    EXPECT_EQ(ui()->arrowTweenFlag(), -1);

    // This close to the top the arrow goes below. With scaleY -1 it is drawn upwards from its y,
    // so y is its lower end: the rectangle's bottom is 20 + 50 = 70, and the arrow fills 70 to 70
    // + ah.
    TutorialUI::show("", Rect{300, 20, 100, 50});
    EXPECT_DOUBLE_EQ(ui()->arrow()->scaleY(), -1);
    EXPECT_DOUBLE_EQ(ui()->arrow()->y(), 70 + ah) << "its span runs down from the rectangle's bottom";
    EXPECT_EQ(ui()->arrowTweenFlag(), -1) << "the flag persists across shows";

    // Without a rectangle there is no hole to leave open, so a single quad spans the stage.
    TutorialUI::show("", std::nullopt, true, 0.4);
    EXPECT_FALSE(ui()->arrow()->visible()) << "no rect, arrow kind: no pointer";
    EXPECT_FALSE(ui()->highlight()->visible());
    EXPECT_EQ(quad(1), (Rect{0, 0, double(GetParam()), 640})) << "the right quad covers everything";
}

TEST_P(Overlay, TheFingersRunTheirWaysAndRestBetween) {
    const int d = detalX();
    // One round of the press finger takes about 5 s: it has come down from y 150 to 490 by 3.05 s,
    // still rests there at 4.9 s and is back near the top at 5.1 s.
    TutorialUI::show("", std::nullopt, true, -1, nullptr, true, TutorialUI::MC_PRESS);
    auto finger = ui()->finger();
    EXPECT_TRUE(finger->visible());
    EXPECT_FALSE(finger->isPlaying()) << "stopped on its first frame";
    EXPECT_EQ(finger->x(), 800 + 2 * d);
    EXPECT_EQ(finger->y(), 150);
    ASSERT_TRUE(ui()->pressHint());
    EXPECT_EQ(ui()->pressHint()->text(), "按住屏幕发射弩箭！");
    EXPECT_DOUBLE_EQ(ui()->pressHint()->x(), 620 + 2 * d);
    stage.wait(3.05);
    EXPECT_NEAR(finger->y(), 490, 0.5);
    EXPECT_EQ(finger->x(), 800 + 2 * d) << "976 on 1136";
    stage.wait(1.85);
    EXPECT_NEAR(finger->y(), 490, 0.5) << "resting";
    stage.wait(0.2);
    EXPECT_LT(finger->y(), 160) << "and again from the top";

    // The drag uses the same finger object, so this show must end the press run and start from its
    // own point; 2.05 s later the finger has gone 100 right and 200 down.
    TutorialUI::show("", Rect{170, 125, 70, 70}, true, 0.4, nullptr, true, TutorialUI::MC_DRAG, 3);
    EXPECT_FALSE(ui()->pressHint()) << "the hint goes with its pointer";
    EXPECT_FALSE(ui()->arrow()->visible());
    EXPECT_EQ(finger->x(), 210 + 2 * d);
    EXPECT_EQ(finger->y(), 140);
    stage.wait(2.05);
    EXPECT_NEAR(finger->x(), 310 + 2 * d, 0.5);
    EXPECT_NEAR(finger->y(), 340, 0.5);
}

TEST_P(Overlay, ATextIsDismissedByATapAfterAFifthOfASecondAndCompletesOnce) {
    int done = 0;
    TutorialUI::show("主公，请看这里。", std::nullopt, true, 0.4, [&] { ++done; });
    EXPECT_TRUE(ui()->tipsContainer()->visible());
    // The delay runs from each show, so the second text below needs its own wait before a tap is
    // heard.
    stage.wait(0.1);
    stage.touch.tap(100, 100);
    EXPECT_TRUE(ui()->isShown()) << "a tap at 0.1 s is not heard";
    stage.wait(0.2);
    stage.touch.tap(100, 100);
    EXPECT_FALSE(ui()->isShown());
    EXPECT_EQ(done, 1);
    stage.touch.tap(100, 100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ui()->isListening());

    // A tap inside the hole dismisses too.
    TutorialUI::show("再看这里。", Rect{400, 300, 100, 100}, true, 0.4, [&] { ++done; });
    stage.wait(0.3);
    stage.touch.tap(450, 350);
    EXPECT_EQ(done, 2);
}

TEST_P(Overlay, AHideBeforeTheFifthHearsNothingAndAReplacedCompletionNeverRuns) {
    int first = 0, second = 0;
    TutorialUI::show("一", std::nullopt, true, 0.4, [&] { ++first; });
    // Shown over a text that is still up: the first completion is dropped without a call, so a
    // caller can't rely on its completion once another show may follow.
    TutorialUI::show("二", std::nullopt, true, 0.4, [&] { ++second; });
    stage.wait(0.1);
    TutorialUI::hide();
    EXPECT_EQ(first, 0) << "replaced";
    EXPECT_EQ(second, 1) << "the hide runs the pending one";
    // Goes past the 0.2 s at which listening would have begun. The hide must also cancel that
    // delayed start, or a hidden overlay would go on to listen for taps.
    stage.wait(0.5);
    EXPECT_FALSE(ui()->isListening());
    TutorialUI::hide();
    EXPECT_EQ(second, 1) << "once";

    // The battle's loading view takes it away, running its completion.
    int loading = 0;
    TutorialUI::show("三", std::nullopt, true, 0.4, [&] { ++loading; });
    GameLoading::show("主公，城墙越高越稳。");
    EXPECT_FALSE(ui()->isShown());
    EXPECT_EQ(loading, 1);
    GameLoading::hide();
    GameLoading::reset();

    // A show without a text after the hide hears nothing.
    TutorialUI::show("", std::nullopt, true, 0.64, [&] { ++first; });
    // Without a text, a tap after the delay neither closes the overlay nor runs the completion.
    stage.wait(0.5);
    stage.touch.tap(100, 100);
    EXPECT_TRUE(ui()->isShown());
    EXPECT_EQ(first, 0);
}

TEST_P(Overlay, NoMaskBlocksNothingOutsideTheHole) {
    int taps = 0;
    // The button covers 40 to 120 both ways, so (80, 80) is its middle and far outside the hole.
    auto below = std::make_shared<AlphaGameBtn>(80, 80);
    below->setPos(40, 40);
    below->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++taps; });
    UIMananger::add(below);
    // A negative alpha hides the mask, and its hidden quads take no touches.
    TutorialUI::show("", Rect{500, 300, 100, 100}, true, -1);
    EXPECT_FALSE(ui()->maskContainer()->visible());
    stage.touch.tap(80, 80);
    EXPECT_EQ(taps, 1);
    TutorialUI::show("", Rect{500, 300, 100, 100}, true, 0.4);
    stage.touch.tap(80, 80);
    EXPECT_EQ(taps, 1) << "the mask takes it";
}

TEST_P(Overlay, TheGuideSlidesInOnceAndTheRowsLookRight) {
    stage.backdrop();
    TutorialUI::show("一");
    // The portrait starts just off the left edge and stands at 0 by 0.25 s; the text frame is
    // hidden at first and visible by then.
    EXPECT_DOUBLE_EQ(ui()->portrait()->x(), -ui()->portrait()->width());
    EXPECT_FALSE(ui()->frameContainer()->visible());
    stage.wait(0.25);
    EXPECT_DOUBLE_EQ(ui()->portrait()->x(), 0);
    EXPECT_TRUE(ui()->frameContainer()->visible());
    TutorialUI::show("二");
    EXPECT_DOUBLE_EQ(ui()->portrait()->x(), 0) << "a second text only changes the text";
    EXPECT_DOUBLE_EQ(ui()->tipsContainer()->x(), detalX());
    TutorialUI::hide();

    // The rows need a running tutorial, which the fixture's 999 rules out. The loop saves one
    // picture per row and width, after a second in which the slide has ended.
    TutorialLogic::curServerStep = 1;
    for (int row : {1, 2, 5, 11}) {
        TutorialLogic::curStep = row;
        TutorialLogic::showCurStep();
        stage.wait(1);
        vtest::savePanelShot(stage.hs, "tutorial-row" + std::to_string(row) + "-" + std::to_string(GetParam()));
    }
    TutorialLogic::curServerStep = 999;
}

INSTANTIATE_TEST_SUITE_P(Widths, Overlay, testing::Values(960, 1136),
                         [](const auto& info) { return "w" + std::to_string(info.param); });
