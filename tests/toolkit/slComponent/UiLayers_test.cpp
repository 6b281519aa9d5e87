// The reset of the UI layers: what a screen or a test put anywhere on them goes,
// and the next use makes fresh layers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Sprite.h"
#include "support/HeadlessStage.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"

using namespace varnholt;

// Fills the UI layers through their different entries, resets them, and checks that nothing added
// still has a parent and that the stage is empty. A second init on the same stage must then give a
// new root with its starting state. The old root and layers are fetched before the reset, as the
// getters lead to fresh ones after the next init. The closing reset leaves no layers to a later
// test, since they are reached through static calls.
TEST(UiLayers, AResetEmptiesTheLayersAndTheNextUseMakesFreshOnes) {
    vtest::HeadlessStage hs(960, 640);
    UIMananger::init(hs.stage());
    UIMananger::getBaseContainer()->setVisible(true);
    const auto root = UIMananger::getContainer();
    const std::shared_ptr<engine::Sprite> layers[] = {UIMananger::getBaseContainer(), UIMananger::getPopupContainer(),
                                                      UIMananger::getTopContainer(), UIMananger::getGuideContainer()};
    auto onRoot = std::make_shared<engine::Sprite>(), panel = std::make_shared<engine::Sprite>(),
         atTop = std::make_shared<engine::Sprite>(), guide = std::make_shared<engine::Sprite>();
    root->addChild(onRoot);  // straight on the root, as a view of a test may be
    UIMananger::add(panel);
    UIMananger::addAtTop(atTop);
    layers[3]->addChild(guide);
    // The changed alpha marks this top layer: reading 1 after the second init shows that the state
    // did not carry over.
    layers[2]->setAlpha(0.5);

    UIMananger::reset();
    EXPECT_FALSE(UIMananger::exists());
    EXPECT_EQ(root->parent(), nullptr);
    for (const auto& gone : {onRoot, panel, atTop, guide}) EXPECT_EQ(gone->parent(), nullptr);
    for (const auto& layer : layers) EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(PopupManager::CONTAINER()) << "popups wait for the next layers";
    EXPECT_EQ(hs.stage().numChildren(), 0);

    UIMananger::init(hs.stage());
    ASSERT_TRUE(UIMananger::exists());
    EXPECT_NE(UIMananger::getContainer(), root) << "fresh layers";
    EXPECT_EQ(UIMananger::getContainer()->parent(), &hs.stage());
    EXPECT_FALSE(UIMananger::getBaseContainer()->visible()) << "the panel layer starts hidden";
    EXPECT_DOUBLE_EQ(UIMananger::getTopContainer()->alpha(), 1);
    EXPECT_EQ(PopupManager::CONTAINER(), UIMananger::getPopupContainer());
    UIMananger::reset();
}
