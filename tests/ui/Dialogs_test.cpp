// The shared message box, the confirmation box, toasts and the busy spinner,
// drawn from the generated art on the real UI layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/DisplayEvent.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/PanelShots.h"
#include "ui/TextAlert.h"
#include "ui/UiFixture.h"

using namespace varnholt;

namespace {
// A point on the dim mask away from the boxes.
constexpr double kMaskX = 20, kMaskY = 620;
}  // namespace

TEST_F(UiFixture, AlertRunsItsCallbackOnceAndOnlyTheLastOne) {
    int first = 0, second = 0;
    Alert::show("第一条", [&] { ++first; });
    Alert::show("第二条", [&] { ++second; });
    auto box = Alert::view();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), UIMananger::getPopupContainer().get());
    // Centred on the layer (its avatar included), then raised by 40.
    const auto b = box->getBounds(box.get());
    EXPECT_DOUBLE_EQ(box->y(), std::trunc((640 - b.height) / 2 - b.y) - 40);
    EXPECT_TRUE(PopupManager::getInstance().isMasked());

    touch.tap(kMaskX, kMaskY);  // the mask confirms too
    EXPECT_FALSE(Alert::isShown());
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    touch.tap(kMaskX, kMaskY);
    EXPECT_EQ(second, 1);

    // The button, by a real tap; the box is reused.
    Alert::show("按钮", [&] { ++first; });
    EXPECT_EQ(Alert::view(), box);
    const auto btn = box->getBounds(nullptr);
    (void)btn;
    Alert::tapConfirm();
    Alert::tapConfirm();
    EXPECT_EQ(first, 1);

    // Without the mask flag a mask tap only closes; without a callback nothing runs.
    Alert::show("不确认", [&] { ++first; }, false, "确定", false);
    touch.tap(kMaskX, kMaskY);
    EXPECT_FALSE(Alert::isShown());
    EXPECT_EQ(first, 1);

    // A screen switch takes it away without its callback; the next show brings it back.
    Alert::show("切换", [&] { ++first; });
    PopupManager::removeAll();
    EXPECT_FALSE(Alert::isShown());
    touch.tap(kMaskX, kMaskY);
    EXPECT_EQ(first, 1);
    Alert::show("再来");
    EXPECT_TRUE(Alert::isShown());

    // Locked: no touches and the mask does nothing until the next show.
    Alert::lock();
    EXPECT_FALSE(box->touchable());
    touch.tap(kMaskX, kMaskY);
    EXPECT_TRUE(Alert::isShown());
    Alert::show("锁定之后");
    touch.tap(kMaskX, kMaskY);
    EXPECT_FALSE(Alert::isShown());
}

TEST_F(UiFixture, AlertButtonIsTappable) {
    int n = 0;
    Alert::show("点按钮", [&] { ++n; });
    auto box = std::static_pointer_cast<engine::DisplayObjectContainer>(Alert::view());
    // The last child is the button.
    auto btn = box->getChildAt(box->numChildren() - 1);
    const auto r = btn->getBounds(nullptr);
    touch.tap(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(Alert::isShown());
}

TEST_F(UiFixture, ConfirmationIgnoresTheMaskAndEachButtonRunsOnlyItsOwnCallback) {
    int yes = 0, no = 0;
    ConfirmPanel::show("确定吗？", [&] { ++yes; }, "确定", "取消", true, [&] { ++no; });
    touch.tap(kMaskX, kMaskY);
    EXPECT_TRUE(ConfirmPanel::isShown());
    ConfirmPanel::tapCancel();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    ConfirmPanel::tapConfirm();  // the box is down: nothing
    EXPECT_EQ(yes, 0);

    // A show while up drops the earlier callbacks uncalled.
    ConfirmPanel::show("一", [&] { ++yes; });
    ConfirmPanel::show("二", [&] { yes += 10; }, "好", "", false);
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_FALSE(ConfirmPanel::cancelShown());
    ConfirmPanel::tapCancel();  // not shown: nothing
    EXPECT_TRUE(ConfirmPanel::isShown());
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(yes, 10);

    // Cancel without a callback only closes.
    ConfirmPanel::show("三", [&] { ++yes; });
    ConfirmPanel::tapCancel();
    EXPECT_FALSE(ConfirmPanel::isShown());
    EXPECT_EQ(yes, 10);
}

TEST_F(UiFixture, TenToastsOverlapAndEachIsGoneTwoPointSixSecondsAfterItsStart) {
    const auto& top = UIMananger::getTopContainer();
    std::vector<std::shared_ptr<engine::DisplayObject>> toasts;
    for (int i = 0; i < 10; ++i) {
        TextAlert::showTextTips("提示" + std::to_string(i));
        toasts.push_back(top->getChildAt(top->numChildren() - 1));
        EXPECT_DOUBLE_EQ(toasts.back()->x(), 220);
        EXPECT_DOUBLE_EQ(toasts.back()->y(), 200);
        hs.runtime().advance(100);
    }
    EXPECT_EQ(top->numChildren(), 10);  // they all run at once
    EXPECT_NEAR(toasts[0]->y(), 70, 0.01);      // 1.0 s in: slid up
    EXPECT_NEAR(toasts[0]->alpha(), 1, 0.01);
    EXPECT_GT(toasts[9]->y(), 70);              // 0.1 s in: still sliding
    hs.runtime().advance(1450);                 // 2.45 s after the first
    EXPECT_NEAR(toasts[0]->alpha(), 0.5, 0.12);
    hs.runtime().advance(200);                  // 2.65 s
    EXPECT_EQ(toasts[0]->parent(), nullptr);
    EXPECT_EQ(top->numChildren(), 9);
    hs.runtime().advance(900);                  // 3.55 s: the last started at 0.9 s
    EXPECT_EQ(top->numChildren(), 0);
    EXPECT_EQ(TextAlert::recentTexts().back(), "提示9");
}

// A clear takes the toasts off the stage and forgets their texts; a mark taken
// before an action sees only the toasts that came after it, a clear between
// included, and never one shown before it.
TEST_F(UiFixture, ClearEndsTheToastsAndAMarkSeesOnlyLaterOnes) {
    const auto& top = UIMananger::getTopContainer();
    const int others = top->numChildren();
    TextAlert::showTextTips("旧的");
    const auto mark = TextAlert::shownCount();
    EXPECT_TRUE(TextAlert::textsSince(mark).empty());
    TextAlert::showTextTips("旧的");
    TextAlert::showTextTips("新的");
    EXPECT_EQ(TextAlert::textsSince(mark), (std::vector<std::string>{"旧的", "新的"}));
    ASSERT_EQ(top->numChildren(), others + 3);
    const auto shown = top->getChildAt(top->numChildren() - 1);

    TextAlert::clear();
    EXPECT_EQ(top->numChildren(), others);
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_TRUE(TextAlert::recentTexts().empty());
    EXPECT_TRUE(TextAlert::textsSince(mark).empty());
    hs.runtime().advance(3000);  // their tweens went with them
    EXPECT_EQ(top->numChildren(), others);

    TextAlert::showTextTips("之后");
    EXPECT_EQ(TextAlert::textsSince(mark), std::vector<std::string>{"之后"}) << "the count outlives a clear";
    // More toasts than are kept: the mark gives what is still kept.
    const auto before = TextAlert::shownCount();
    for (int i = 0; i < 40; ++i) TextAlert::showTextTips("第" + std::to_string(i));
    const auto since = TextAlert::textsSince(before);
    ASSERT_EQ(since.size(), TextAlert::recentTexts().size());
    EXPECT_EQ(since.back(), "第39");
}

TEST_F(UiFixture, SpinnerBlocksTouchesAndAnyHideEndsIt) {
    LoadingSpinner::hide();  // never shown: nothing
    EXPECT_FALSE(LoadingSpinner::isShown());
    auto under = std::make_shared<AlphaGameBtn>(960, 640);
    UIMananger::getBaseContainer()->addChild(under);
    int taps = 0;
    under->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++taps; });
    LoadingSpinner::show();
    LoadingSpinner::show(false, 0);
    const auto& spinner = LoadingSpinner::instance();
    ASSERT_TRUE(spinner->clip());
    EXPECT_FALSE(spinner->clip()->visible());
    EXPECT_DOUBLE_EQ(spinner->cover()->alpha(), 0);
    touch.tap(480, 320);
    EXPECT_EQ(taps, 0);  // an invisible cover still blocks
    LoadingSpinner::show();
    const int frame = spinner->clip()->currentFrame();
    hs.runtime().advance(250);
    EXPECT_NE(spinner->clip()->currentFrame(), frame);  // it spins on the shared clock
    EXPECT_DOUBLE_EQ(spinner->clip()->x(), 480);
    LoadingSpinner::hide();
    EXPECT_FALSE(LoadingSpinner::isShown());
    touch.tap(480, 320);
    EXPECT_EQ(taps, 1);
    under->removeFromParent(true);
}

TEST_F(UiFixture, BeforeThePopupLayerIsUpTheBoxesKeepTheirStateOnly) {
    PopupManager::setContainer(nullptr);
    int n = 0;
    Alert::show("早", [&] { ++n; });
    ConfirmPanel::show("早");
    EXPECT_TRUE(Alert::isShown());
    EXPECT_FALSE(Alert::view());
    EXPECT_TRUE(ConfirmPanel::isShown());
    Alert::tapConfirm();
    EXPECT_EQ(n, 1);
    PopupManager::setContainer(UIMananger::getPopupContainer());
    Alert::show("晚");
    ASSERT_TRUE(Alert::view());
    EXPECT_EQ(Alert::view()->parent(), UIMananger::getPopupContainer().get());
}

namespace {

// A message of about `bytes`, as a failure's `info` makes one.
std::string messageOf(std::size_t bytes) {
    std::string text = "程序出错啦(错误代码500),";
    while (text.size() < bytes) text += "服务器说了很长的话 and more ";
    return text;
}

bool inside(const engine::Rectangle& inner, const engine::Rectangle& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// Whatever the message's length, the message box, the confirmation box (with
// one button, as the fatal dialog has it, or two) and the tip keep their frame
// on the screen, the text inside the frame and above the buttons, cut with
// "…" where it goes on, and the button answers a tap.
TEST_F(UiFixture, ALongMessageIsCutInsideItsFrameAndTheButtonStaysOnScreen) {
    enum Kind { AlertBox, OneButton, TwoButtons, Tip };
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = {{"alert", AlertBox}, {"confirmation with one button", OneButton},
                 {"confirmation", TwoButtons}, {"tip", Tip}};
    const engine::Rectangle screen(0, 0, 960, 640);
    for (const auto& k : kinds)
        for (const std::size_t bytes : {std::size_t{300}, std::size_t{1200}, std::size_t{100000}}) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(bytes));
            const std::string text = messageOf(bytes);
            int answered = 0;
            std::shared_ptr<engine::DisplayObjectContainer> box;
            if (k.kind == AlertBox) Alert::show(text, [&] { ++answered; });
            if (k.kind == OneButton) ConfirmPanel::show(text, [&] { ++answered; }, "退出游戏", "取消", false);
            if (k.kind == TwoButtons) ConfirmPanel::show(text, [&] { ++answered; });
            if (k.kind == Tip) {
                TextAlert::showTextTips(text);
                const auto& top = UIMananger::getTopContainer();
                box = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(top->getChildAt(top->numChildren() - 1));
            } else {
                box = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(k.kind == AlertBox ? Alert::view()
                                                                                                  : ConfirmPanel::view());
            }
            ASSERT_TRUE(box);
            (void)hs.frame();
            const auto frame = box->getChildAt(0)->getBounds(nullptr);
            EXPECT_TRUE(inside(frame, screen));
            std::shared_ptr<GameLab> label;
            std::vector<std::shared_ptr<LabBtn>> buttons;
            for (int i = 0; i < box->numChildren(); ++i) {
                if (auto l = std::dynamic_pointer_cast<GameLab>(box->getChildAt(i))) label = l;
                auto b = std::dynamic_pointer_cast<LabBtn>(box->getChildAt(i));
                if (b && b->visible()) buttons.push_back(b);
            }
            ASSERT_TRUE(label);
            const auto lines = label->lineTexts();
            ASSERT_FALSE(lines.empty());
            EXPECT_TRUE(lines.back().ends_with("…"));
            const std::string first = lines.front().substr(0, lines.front().rfind("…"));
            EXPECT_TRUE(text.starts_with(first));
            const auto t = label->textBounds();
            const auto drawn = label->getTransformationMatrix(nullptr).transformBounds(t);
            EXPECT_TRUE(inside(drawn, frame));
            EXPECT_EQ(buttons.size(), k.kind == Tip ? 0u : k.kind == TwoButtons ? 2u : 1u);
            for (const auto& b : buttons) {
                const auto r = b->getBounds(nullptr);
                EXPECT_TRUE(inside(r, frame));
                EXPECT_LE(drawn.y + drawn.height, r.y) << "the text stays above the buttons";
            }
            if (bytes == 100000) {
                std::string shot = std::string("long-message-") + k.name;
                std::replace(shot.begin(), shot.end(), ' ', '-');
                vtest::savePanelShot(hs, shot);
            }
            if (k.kind == Tip) {
                TextAlert::clear();
                continue;
            }
            // The confirm button is the rightmost.
            const auto confirm = *std::max_element(buttons.begin(), buttons.end(),
                                                   [](const auto& a, const auto& b) { return a->x() < b->x(); });
            const auto r = confirm->getBounds(nullptr);
            touch.tap(r.x + r.width / 2, r.y + r.height / 2);
            EXPECT_EQ(answered, 1);
            EXPECT_FALSE(k.kind == AlertBox ? Alert::isShown() : ConfirmPanel::isShown());
        }
}
