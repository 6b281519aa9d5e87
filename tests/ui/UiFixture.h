#pragma once
// A 960 × 640 headless stage with the UI layers on it and the menu art loaded:
// the popup layer is the one of UIMananger, as in the game.
#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "support/HeadlessStage.h"
#include "support/MenuArt.h"
#include "support/TouchSim.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/LoadingSpinner.h"

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : touch(hs.stage()) {
        varnholt::UIMananger::init(hs.stage());
        varnholt::UIMananger::setContainerSize(960, 640);
        varnholt::UIMananger::getBaseContainer()->setVisible(true);  // as the display root does
        varnholt::PopupManager::setContainer(varnholt::UIMananger::getPopupContainer());
        EXPECT_TRUE(vtest::loadMenuArt(hs.runtime()));
    }
    ~UiFixture() override {
        varnholt::Alert::clear();
        varnholt::ConfirmPanel::hide();
        varnholt::LoadingSpinner::hide();
        varnholt::PopupManager::removeAll();
        varnholt::UIMananger::getTopContainer()->removeChildren(0, -1, true);
        varnholt::UIMananger::getContainer()->removeFromParent();
        varnholt::Asset::disposeAll();
    }
    vtest::HeadlessStage hs{960, 640, 0x20242c};
    vtest::TouchSim touch;
};
