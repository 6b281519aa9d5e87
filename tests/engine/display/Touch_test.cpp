// Touch input: hit testing through transforms, clips and touchability; phases,
// bubbling and hover.
#include <gtest/gtest.h>

#include <SDL.h>

#include <numbers>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "support/HeadlessStage.h"
#include "support/TouchSim.h"

using namespace engine;

namespace {

// The size is in the quad's own coordinates and the position in its parent's; the name is what
// targetAt() reports for a hit.
std::shared_ptr<Quad> namedQuad(const char* name, double w, double h, double x = 0, double y = 0) {
    auto q = std::make_shared<Quad>(w, h);
    q->setName(name);
    q->setPos(x, y);
    return q;
}

// The name of what a touch at (x, y) lands on ("stage" for the stage, "" for nothing).
std::string targetAt(Stage& stage, double x, double y) {
    // The stage is recognised by its address, so the answer does not depend on any name it may
    // carry. A point outside it gives a null hit, which becomes the empty string.
    DisplayObject* hit = stage.hitTest({x, y});
    if (!hit) return "";
    if (hit == &stage) return "stage";
    return hit->name();
}

}  // namespace

TEST(Touch, TargetIsTheTopmostTouchableObjectUnderThePoint) {
    vtest::HeadlessStage h(100, 100);
    auto& stage = h.stage();
    // Children added later lie on top. This quad fills the stage beneath all the others, so "back"
    // is the answer wherever an object above it lets the touch through.
    stage.addChild(namedQuad("back", 100, 100));

    // Turned a quarter about (50, 50): the 40 × 10 quad stands upright at x 40…50, y 50…90.
    auto turned = std::make_shared<Sprite>();
    turned->setPos(50, 50);
    // The turn takes a local point (x, y) to (50 - y, 50 + x), so stage (45, 70) is local (20, 5),
    // inside the quad.
    turned->setRotation(std::numbers::pi / 2);
    turned->addChild(namedQuad("turned", 40, 10));
    stage.addChild(turned);

    // Clipped to 10 × 10 at (70, 0): the quad sticking out is not touchable outside.
    auto clipped = std::make_shared<Sprite>();
    clipped->setPos(70, 0);
    clipped->setClipRect(Rectangle(0, 0, 10, 10));
    clipped->addChild(namedQuad("clipped", 30, 30));
    stage.addChild(clipped);

    // An untouchable container hides its children from touches, whatever their flag.
    auto locked = std::make_shared<Sprite>();
    locked->setTouchable(false);
    locked->addChild(namedQuad("locked", 20, 20));
    stage.addChild(locked);

    auto hidden = namedQuad("hidden", 10, 10, 0, 80);
    hidden->setVisible(false);
    stage.addChild(hidden);

    // Scaled and offset twice over: local 0…5 maps to stage 20…30 (y 60…70).
    auto outer = std::make_shared<Sprite>();
    outer->setPos(10, 50);
    outer->setScale(2);
    auto inner = std::make_shared<Sprite>();
    inner->setPos(5, 5);
    inner->addChild(namedQuad("nested", 5, 5));
    outer->addChild(inner);
    stage.addChild(outer);

    struct Case {
        double x, y;
        const char* expected;
    };
    // Several points probe a near miss: (60, 52) would hit the turned quad if its rotation were
    // ignored, (75, 20) lies in the clipped quad but below its clip, and (5, 5) and (5, 85) lie on
    // the locked and hidden quads. 19 and 31 fall just either side of the nested quad's 20…30, and
    // x 150 is off the 100 wide stage.
    const Case cases[] = {
        {45, 70, "turned"},  {60, 52, "back"},   {75, 5, "clipped"}, {75, 20, "back"},  {5, 5, "back"},
        {5, 85, "back"},     {25, 65, "nested"}, {31, 65, "back"},   {19, 65, "back"},  {150, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.y);
        EXPECT_EQ(targetAt(stage, c.x, c.y), c.expected);
    }
    // Index 0 is "back", the first child added. With it gone, a point over no other touchable
    // object falls to the stage itself.
    stage.removeChildAt(0);
    EXPECT_EQ(targetAt(stage, 60, 52), "stage");
}

TEST(Touch, PhasesReachTheTargetAndBubbleUpWithTheTargetKeptUntilTheEnd) {
    vtest::HeadlessStage h(100, 100);
    auto box = std::make_shared<Sprite>();
    box->setPos(10, 10);
    auto button = namedQuad("button", 20, 20);
    box->addChild(button);
    h.stage().addChild(box);

    std::vector<std::string> onButton, onBox;
    std::vector<Point> local;
    button->addEventListener(DisplayEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // getTouch() is asked for the touch on a given object. The box's listener gets one as
        // well, although the target is its child.
        if (auto t = te.getTouch(button.get())) {
            onButton.push_back(t->phase());
            local.push_back(t->getLocation(button.get()));
        }
    });
    box->addEventListener(DisplayEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // While the event bubbles, its target stays the button and does not become the box that is
        // handling it.
        EXPECT_EQ(e.target(), static_cast<EventDispatcher*>(button.get()));
        if (auto t = te.getTouch(box.get())) onBox.push_back(t->phase());
    });

    vtest::TouchSim touch(h.stage());
    touch.down(15, 15);
    // A step without movement turns the touch stationary, yet neither listener logs it: the
    // expected phases go straight from began to moved.
    touch.idle();
    EXPECT_EQ(h.stage().touchProcessor().touches().front()->phase(), TouchPhase::STATIONARY);
    touch.move(80, 80);  // far off the button: still its touch
    touch.up(80, 80);
    const std::vector<std::string> expected = {TouchPhase::BEGAN, TouchPhase::MOVED, TouchPhase::ENDED};
    EXPECT_EQ(onButton, expected);
    EXPECT_EQ(onBox, expected);
    // The button sits at (10, 10) on the stage through its box, so (15, 15) is local (5, 5) and
    // (80, 80) is local (70, 70), outside its 20 × 20 area.
    ASSERT_EQ(local.size(), 3u);
    EXPECT_EQ(local[0], Point(5, 5));
    EXPECT_EQ(local[2], Point(70, 70));
    EXPECT_TRUE(h.stage().touchProcessor().touches().empty());
}

TEST(Touch, StopPropagationKeepsTheEventFromTheParents) {
    vtest::HeadlessStage h(100, 100);
    auto box = std::make_shared<Sprite>();
    auto button = namedQuad("button", 20, 20);
    box->addChild(button);
    h.stage().addChild(box);
    int boxCalls = 0;
    button->addEventListener(DisplayEvent::TOUCH, [](Event& e) { e.stopPropagation(); });
    box->addEventListener(DisplayEvent::TOUCH, [&](Event&) { ++boxCalls; });
    // The tap covers both press and release, so a count of 0 means that no phase got past the
    // button.
    vtest::TouchSim(h.stage()).tap(5, 5);
    EXPECT_EQ(boxCalls, 0);
}

TEST(Touch, HoverTellsTheObjectLeftBehindThatThePointerHasGone) {
    vtest::HeadlessStage h(100, 100);
    auto a = namedQuad("a", 20, 20);
    auto b = namedQuad("b", 20, 20, 50, 0);
    h.stage().addChild(a);
    h.stage().addChild(b);
    std::vector<std::string> aLog;
    a->addEventListener(DisplayEvent::TOUCH, [&](Event& e) {
        // When the pointer moves on to b, a still receives a TOUCH event, but one that holds no
        // touch for it. That null is how a listener tells leaving from hovering, and it is logged
        // as "left".
        auto t = static_cast<TouchEvent&>(e).getTouch(a.get());
        aLog.push_back(t ? t->phase() : "left");
    });
    vtest::TouchSim touch(h.stage());
    touch.hover(5, 5);
    touch.hover(6, 6);
    touch.hover(55, 5);
    EXPECT_EQ(aLog, (std::vector<std::string>{TouchPhase::HOVER, TouchPhase::HOVER, "left"}));
}

TEST(Touch, RemovedTargetEndsQuietly) {
    vtest::HeadlessStage h(100, 100);
    auto button = namedQuad("button", 20, 20);
    h.stage().addChild(button);
    int calls = 0;
    button->addEventListener(DisplayEvent::TOUCH, [&](Event&) { ++calls; });
    vtest::TouchSim touch(h.stage());
    touch.down(5, 5);
    // The button goes away between press and release, and reset() gives up the test's own
    // reference as well. The later move and release must cope with a target that has gone, and the
    // single call counted is the press.
    button->removeFromParent(true);
    button.reset();
    touch.move(6, 6);
    touch.up(6, 6);
    EXPECT_EQ(calls, 1);
}

TEST(Touch, TheMouseIsOneTouchHoveringWhileNoButtonIsDown) {
    vtest::HeadlessStage h(100, 100);
    auto button = namedQuad("button", 20, 20);
    h.stage().addChild(button);
    std::vector<std::string> phases;
    button->addEventListener(DisplayEvent::TOUCH, [&](Event& e) {
        if (auto t = static_cast<TouchEvent&>(e).getTouch(button.get())) phases.push_back(t->phase());
    });
    // SDL_Event is a union, so the coordinates must go into the member that matches the type:
    // motion for movement, button for presses and releases. The button argument has no effect on a
    // movement.
    auto mouse = [&](Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = which;
            e.button.x = x;
            e.button.y = y;
        }
        h.stage().handleSdlEvent(e);
    };
    mouse(SDL_MOUSEMOTION, 5, 5);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);  // only the left button presses
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    mouse(SDL_MOUSEMOTION, 8, 8);
    mouse(SDL_MOUSEBUTTONUP, 8, 8);
    // All five events are handed over before this one step, and the button still sees the phases
    // in order, with the press, move and release not merged.
    h.runtime().step();  // the input step processes what came in
    // The right press adds no entry. The last hover follows the release because the pointer is
    // still over the button at (8, 8), now with no button down.
    EXPECT_EQ(phases, (std::vector<std::string>{TouchPhase::HOVER, TouchPhase::BEGAN, TouchPhase::MOVED,
                                                TouchPhase::ENDED, TouchPhase::HOVER}));
}
