// The popup manager on a layer of the test's own: the shared mask's place,
// the overlap rule, bring-to-front and the mask-closing popups.
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "support/HeadlessStage.h"
#include "support/TouchSim.h"
#include "toolkit/error/SingletonError.h"
#include "toolkit/slComponent/MaskClickHidePopup.h"
#include "toolkit/slComponent/PopupManager.h"

using namespace varnholt;

namespace {

class TestPopup : public engine::Sprite, public IPopupable {
public:
    TestPopup(bool mask, bool overlap = false) : _mask(mask), _overlap(overlap) {
        addChild(std::make_shared<engine::Quad>(40, 30, 0xFFFFFF));
    }
    bool overlap() const override { return _overlap; }
    bool overlapMask() const override { return _mask; }
    void show() override { PopupManager::show(self()); }
    void hide() override {
        ++hides;
        PopupManager::hide(self());
    }
    std::shared_ptr<TestPopup> self() { return std::static_pointer_cast<TestPopup>(shared_from_this()); }
    void dispose() override {
        disposed = true;
        engine::Sprite::dispose();
    }
    int hides = 0;
    bool disposed = false;

private:
    bool _mask, _overlap;
};

class ClosingPopup : public MaskClickHidePopup {
public:
    ClosingPopup() { addChild(std::make_shared<engine::Quad>(40, 30, 0xFFFFFF)); }
};

class PopupTest : public ::testing::Test {
protected:
    PopupTest() : touch(hs.stage()) {
        hs.stage().addChild(layer);
        PopupManager::setContainerSize(200, 200);
        PopupManager::setContainer(layer);
    }
    ~PopupTest() override { PopupManager::setContainer(nullptr); }

    // The layer's children as letters (M for the mask).
    std::string order(std::initializer_list<std::pair<const char*, std::shared_ptr<engine::DisplayObject>>> names) {
        std::string out;
        for (auto& c : layer->children()) {
            if (c == PopupManager::getInstance().overlapMask()) {
                out += "M";
                continue;
            }
            for (auto& [n, o] : names)
                if (o == c) out += n;
        }
        return out;
    }
    vtest::HeadlessStage hs{200, 200};
    vtest::TouchSim touch;
    std::shared_ptr<engine::Sprite> layer = std::make_shared<engine::Sprite>();
};

}  // namespace

TEST_F(PopupTest, TheMaskStandsBelowTheHighestMaskedPopup) {
    EXPECT_THROW(PopupManager(), SingletonError);
    auto& pm = PopupManager::getInstance();
    auto x = std::make_shared<TestPopup>(false), p1 = std::make_shared<TestPopup>(true), p2 = std::make_shared<TestPopup>(true);
    auto names = {std::pair<const char*, std::shared_ptr<engine::DisplayObject>>{"X", x}, {"1", p1}, {"2", p2}};
    x->show();
    EXPECT_FALSE(pm.isMasked());
    p1->show();
    p2->show();
    EXPECT_EQ(order(names), "X1M2");
    EXPECT_TRUE(pm.isMasked());
    EXPECT_DOUBLE_EQ(pm.maskAlpha(), 0.5);
    EXPECT_DOUBLE_EQ(p1->x(), 80);  // centred, whole pixels
    EXPECT_DOUBLE_EQ(p1->y(), 85);

    p2->hide();
    EXPECT_EQ(order(names), "XM1");
    p1->show();  // already shown: nothing moves, listed once
    EXPECT_EQ(pm.popups().size(), 2u);

    p1->hide();
    EXPECT_FALSE(pm.isMasked());  // the last masked popup is gone, X still shown
    EXPECT_EQ(pm.popups().size(), 1u);

    // A touch on a popup brings it to the front; the mask stays where it is.
    p2->show();
    x->setPos(0, 0);
    p2->hide();
    auto y = std::make_shared<TestPopup>(false);
    y->show();
    touch.tap(5, 5);
    EXPECT_EQ(layer->children().back(), x);

    // A popup shown at the bottom under a masked one stays dimmed.
    p2->show();
    PopupManager::show(p1, false, true, false, true);
    EXPECT_EQ(order(names).front(), '1');
    EXPECT_LT(layer->getChildIndex(p1.get()), layer->getChildIndex(pm.overlapMask().get()));

    // removeAll hides without calling hide(); the alpha someone set stays.
    pm.setMaskAlpha(0.8);
    const int hidesBefore = p1->hides + p2->hides + x->hides;
    PopupManager::removeAll();
    EXPECT_TRUE(pm.popups().empty());
    EXPECT_EQ(p1->hides + p2->hides + x->hides, hidesBefore);
    EXPECT_DOUBLE_EQ(pm.maskAlpha(), 0.8);
    pm.setMaskAlpha(0.5);

    // An overlapping popup first hides every shown one through its hide().
    x->show();
    p1->show();
    auto big = std::make_shared<TestPopup>(true, true);
    big->show();
    EXPECT_EQ(x->hides, 1);
    EXPECT_EQ(p1->hides, 2);
    EXPECT_EQ(y->parent(), nullptr);
    EXPECT_EQ(pm.popups().size(), 1u);
}

TEST_F(PopupTest, NothingBeforeALayerAndHideOfAnUnshownPopupOnlyDisposes) {
    PopupManager::setContainer(nullptr);
    auto p = std::make_shared<TestPopup>(true);
    p->show();
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    EXPECT_EQ(p->parent(), nullptr);
    PopupManager::setContainer(layer);
    PopupManager::hide(p, true);
    EXPECT_FALSE(PopupManager::getInstance().isMasked());
    EXPECT_TRUE(p->disposed);
}

TEST_F(PopupTest, OneTapOnTheMaskClosesEveryMaskClosingPopup) {
    auto a = std::make_shared<ClosingPopup>(), b = std::make_shared<ClosingPopup>();
    a->show();
    b->show();
    EXPECT_TRUE(PopupManager::getInstance().isMasked());
    touch.tap(100, 100);  // on the popups: the box itself, nothing closes
    EXPECT_EQ(PopupManager::getInstance().popups().size(), 2u);
    touch.tap(5, 5);
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    EXPECT_FALSE(PopupManager::getInstance().isMasked());
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(PopupTest, AScaleInGrowsFromTheLayerCentreToItsPlace) {
    auto p = std::make_shared<TestPopup>(true);
    PopupManager::show(p, true);
    EXPECT_DOUBLE_EQ(p->scaleX(), 0);
    EXPECT_DOUBLE_EQ(p->x(), 100);
    hs.runtime().advance(400);
    EXPECT_DOUBLE_EQ(p->scaleX(), 1);
    EXPECT_DOUBLE_EQ(p->x(), 80);
    EXPECT_DOUBLE_EQ(p->y(), 85);
}
