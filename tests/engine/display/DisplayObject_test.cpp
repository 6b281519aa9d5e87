// Display objects and containers: transforms, bounds, size setters, the tree and
// its events, and the placement helpers the screens use.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "support/HeadlessStage.h"

using namespace engine;

namespace {

// The tolerance absorbs rounding from scales and rotations, such as the computed cosine of pi / 2
// not being exactly 0.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace

TEST(DisplayObject, BoundsInOwnParentAndStageSpaceIncludeChildrenAtNegativeCoordinates) {
    vtest::HeadlessStage h;
    auto outer = std::make_shared<Sprite>();
    outer->setPos(100, 50);
    outer->setScale(2);
    auto box = std::make_shared<Sprite>();
    box->setPos(10, 10);
    auto a = std::make_shared<Quad>(30, 20);
    a->setPos(-20, -30);
    auto b = std::make_shared<Quad>(10, 10);
    b->setPos(250, 160);
    box->addChild(a);
    box->addChild(b);
    outer->addChild(box);
    h.stage().addChild(outer);

    // In its own space box is the union of a, from (-20, -30) to (10, -10), and b, from (250, 160)
    // to (260, 170). The parent's space adds box's (10, 10). With a null target the whole chain
    // counts: x is -10 * 2 + 100 = 80 and y is -20 * 2 + 50 = 10, with the size doubled.
    expectRect(box->getBounds(box.get()), -20, -30, 280, 200);
    expectRect(box->getBounds(outer.get()), -10, -20, 280, 200);
    expectRect(box->getBounds(nullptr), 80, 10, 560, 400);
    // width() is measured in the parent's space, so outer's scale of 2 shows in its own width,
    // while box's width leaves it out.
    EXPECT_DOUBLE_EQ(box->width(), 280);
    EXPECT_DOUBLE_EQ(outer->width(), 560);

    auto turned = std::make_shared<Quad>(40, 10);
    turned->setRotation(std::numbers::pi / 2);
    box->addChild(turned);
    // A quarter turn sends (x, y) to (-y, x), so 40 × 10 at the origin covers x from -10 to 0 and
    // y from 0 to 40.
    expectRect(turned->getBounds(box.get()), -10, 0, 10, 40);
}

TEST(DisplayObject, SizeSettersScaleAndWorkFromAScaleOfZero) {
    auto q = std::make_shared<Quad>(40, 20);
    q->setWidth(80);
    EXPECT_DOUBLE_EQ(q->scaleX(), 2);
    q->setHeight(10);
    EXPECT_DOUBLE_EQ(q->scaleY(), 0.5);
    q->setScale(0);  // before a scale-in
    EXPECT_DOUBLE_EQ(q->width(), 0);
    // The new scale cannot be found from the current width, which is 0; it comes from the unscaled
    // width: 20 / 40 = 0.5.
    q->setWidth(20);
    EXPECT_DOUBLE_EQ(q->scaleX(), 0.5);
    q->setScale(-1);  // mirrored: the size stays positive
    EXPECT_DOUBLE_EQ(q->width(), 40);
}

TEST(DisplayObject, LocalAndGlobalPointsRoundTripThroughPivotAndRotation) {
    vtest::HeadlessStage h;
    auto s = std::make_shared<Sprite>();
    s->setPos(50, 40);
    s->setPivotX(10);
    s->setPivotY(5);
    s->setRotation(std::numbers::pi);
    s->setScaleX(2);
    h.stage().addChild(s);
    // The pivot is the local point that lands on the object's position, whatever the scale and
    // rotation, so (10, 5) maps to (50, 40).
    Point g = s->localToGlobal({10, 5});
    EXPECT_NEAR(g.x, 50, 1e-9);
    EXPECT_NEAR(g.y, 40, 1e-9);
    Point back = s->globalToLocal(s->localToGlobal({3, 7}));
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 7, 1e-9);
}

TEST(DisplayObjectContainer, StageEventsReachTheWholeSubtreeAndTheTreeStaysConsistent) {
    vtest::HeadlessStage h;
    auto panel = std::make_shared<Sprite>();
    auto child = std::make_shared<Quad>(1, 1);
    panel->addChild(child);
    std::vector<std::string> log;
    child->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) { log.push_back("child on"); });
    child->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("child off"); });
    panel->addEventListener(DisplayEvent::ADDED, [&](Event& e) {
        // The target check leaves out ADDED events that were raised for another object.
        if (e.target() == static_cast<EventDispatcher*>(panel.get())) log.push_back("panel added");
    });
    h.stage().addChild(panel);
    EXPECT_EQ(child->stage(), &h.stage());
    panel->removeFromParent();
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"panel added", "child on", "child off"}));

    // A child added elsewhere leaves its old parent; a container never holds its ancestor.
    auto other = std::make_shared<Sprite>();
    other->addChild(child);
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_EQ(child->parent(), other.get());
    // The child's parent is other at this point, so this asks other to hold itself. The call must
    // change nothing: other stays without a parent and keeps child.
    child->parent()->addChild(other);
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_TRUE(other->contains(child.get()));
    EXPECT_FALSE(panel->contains(child.get()));
}

TEST(DisplayObjectContainer, ChildOrderOperations) {
    auto box = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Quad>> q;
    for (int i = 0; i < 4; ++i) {
        q.push_back(std::make_shared<Quad>(1, 1));
        q.back()->setName(std::string(1, char('a' + i)));
        box->addChild(q.back());
    }
    // Joining the names gives the child order as one string, first child first.
    auto order = [&] {
        std::string s;
        for (auto& c : box->children()) s += c->name();
        return s;
    };
    box->setChildIndex(q[3].get(), 0);
    EXPECT_EQ(order(), "dabc");
    box->moveToTop(q[3].get());
    EXPECT_EQ(order(), "abcd");
    box->addChildAt(std::make_shared<Quad>(1, 1), 1);
    box->getChildAt(1)->setName("x");
    EXPECT_EQ(order(), "axbcd");
    box->removeChildAt(1);
    // Swapping a and c in abcd leaves b and d in place.
    box->swapChildren(q[0].get(), q[2].get());
    EXPECT_EQ(order(), "cbad");
    EXPECT_EQ(box->getChildByName("b"), q[1]);
    EXPECT_EQ(box->getChildIndex(nullptr), -1);
}

TEST(DisplayObjectContainer, QuickAddRemoveAndClear) {
    vtest::HeadlessStage h;
    auto box = std::make_shared<Sprite>();
    h.stage().addChild(box);
    auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1);
    int onStage = 0;
    a->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) { ++onStage; });
    box->addQuickChild(a);
    box->addQuickChild(b);
    // The quick variant still announces the stage; the listener is on a, so adding b does not
    // count.
    EXPECT_EQ(onStage, 1);
    EXPECT_EQ(box->getChildIndex(b.get()), 1);

    auto stranger = std::make_shared<Quad>(1, 1);
    // An object that is not a child, or null, is ignored.
    box->removeQuickChild(stranger);
    box->removeQuickChild(nullptr);
    EXPECT_EQ(box->numChildren(), 2);
    int listeners = 0;
    b->addEventListener("probe", [&](Event&) { ++listeners; });
    box->removeQuickChild(b);  // not disposed: its listeners stay
    b->dispatchEventWith("probe");
    EXPECT_EQ(listeners, 1);

    box->addChild(b);
    box->clearChild(false);
    EXPECT_EQ(box->numChildren(), 0);
    b->dispatchEventWith("probe");
    EXPECT_EQ(listeners, 2);
    box->addChild(b);
    box->clearChild(true);  // disposed: listeners gone
    // The local pointer still owns b, so it can dispatch after the container let it go; the count
    // staying at 2 shows the listener was dropped.
    b->dispatchEventWith("probe");
    EXPECT_EQ(listeners, 2);
}

TEST(DisplayObject, PlacementHelpers) {
    struct Case {
        const char* name;
        bool sibling;
        double expectX, expectY;
    };
    // Target 100 × 60 at (200, 100); the object is 40 × 20.
    const Case cases[] = {
        {"on a sibling its position counts", true, 230, 120},
        {"on the own container the box starts at 0, 0", false, 30, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quad target(100, 60);
        target.setPos(200, 100);
        Quad object(40, 20);
        // Centring adds half the difference in size: (100 - 40) / 2 = 30 and (60 - 20) / 2 = 20,
        // plus the target's (200, 100) for a sibling.
        object.centerPosTo(target, c.sibling);
        EXPECT_DOUBLE_EQ(object.x(), c.expectX);
        EXPECT_DOUBLE_EQ(object.y(), c.expectY);
    }
    Quad target(10, 10);
    target.setPos(7, 9);
    Quad object(5, 5);
    object.refPosTo(target);
    EXPECT_EQ(Point(object.x(), object.y()), Point(7, 9));
    object.refPosTo(target, 3, -4);
    EXPECT_EQ(Point(object.x(), object.y()), Point(10, 5));
    // Fractions are kept, not rounded to whole pixels.
    object.setPos(1.5, 2.5);
    EXPECT_EQ(Point(object.x(), object.y()), Point(1.5, 2.5));

    Quad pivoted(40, 20);
    pivoted.setScale(3);  // the unscaled size counts
    // Half of 40 × 20, not of the 120 × 60 it covers at scale 3, since the pivot is in local
    // coordinates.
    pivoted.centerPivot();
    EXPECT_EQ(Point(pivoted.pivotX(), pivoted.pivotY()), Point(20, 10));
}

TEST(DisplayObject, TweenablePropertiesByName) {
    Quad q(10, 10);
    for (const char* p : {"x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha", "pivotX", "pivotY", "width", "height"}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(q.tweenGet(p).has_value());
    }
    EXPECT_TRUE(q.tweenSet("scale", 2));
    EXPECT_DOUBLE_EQ(q.scaleY(), 2);
    // The width is set in absolute terms: 5 / 10 = 0.5 replaces the scale of 2.
    EXPECT_TRUE(q.tweenSet("width", 5));
    EXPECT_DOUBLE_EQ(q.scaleX(), 0.5);
    // The result says that the name is known, not that the value was taken unchanged.
    EXPECT_TRUE(q.tweenSet("alpha", 3));
    EXPECT_DOUBLE_EQ(*q.tweenGet("alpha"), 1);  // clamped
    EXPECT_FALSE(q.tweenSet("colour", 1));
    EXPECT_FALSE(q.tweenGet("colour").has_value());
}

TEST(Texture, SubTextureDisposeLeavesTheAtlasAndRootDisposeReleasesAll) {
    auto root = Texture::fromColor(8, 8, 0xFF00FF00);
    auto sub = Texture::fromTexture(root, Rectangle(2, 2, 4, 4));
    auto subsub = Texture::fromTexture(sub, Rectangle(1, 1, 2, 2));
    // The region is in root's coordinates, with the offsets added up: 2 + 1 = 3.
    EXPECT_EQ(subsub->region(), Rectangle(3, 3, 2, 2));
    sub->dispose();
    EXPECT_FALSE(root->disposed());
    root->dispose();
    EXPECT_TRUE(sub->disposed());
    // This one was made from sub, which was disposed earlier, yet root's disposal still reaches
    // it.
    EXPECT_TRUE(subsub->disposed());
    EXPECT_TRUE(subsub->framePixels().empty());
}
