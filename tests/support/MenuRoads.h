#pragma once
// Roads through the menu screens that several walks take.
#include <gtest/gtest.h>

#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/heroList/HeroCards.h"
#include "panelModules/heroList/HeroListPanel.h"
#include "panelModules/heroList/WorkingHeroListContainer.h"
#include "support/Walker.h"
#include "toolkit/slComponent/AlphaGameBtn.h"

namespace vtest {

// From the main menu through "武将" and the main hero's card into his
// details; false (with a test failure) where a step did not come.
inline bool mainMenuToMainHeroDetails(Walker& w) {
    using Q = varnholt::QelPanelManager;
    using TM = varnholt::TextureManager;
    if (!w.tapPicture(TM::ATLAS_QEL02, "武将") || !w.untilState(Q::STATE_HERO_LIST)) return false;
    w.wait(300);
    const auto list = panel<varnholt::HeroListPanel>(Q::PANEL_HERO_LIST);
    if (!list || !list->workingView() || !list->workingView()->mainCard()) {
        ADD_FAILURE() << "the hero list shows no main hero's card";
        return false;
    }
    if (!w.tap(list->workingView()->mainCard()->tapArea(), "the main hero's card") ||
        !w.untilState(Q::STATE_HERO_INFO))
        return false;
    w.wait(300);
    return true;
}

}  // namespace vtest
