// A walk over the real shell into the hero details, as a player taps through
// it offline on the shipped configuration: a new player's main menu, "武将",
// the main hero's card, the details, "+" and its pill popup closed again, the
// card's description popup opened and closed. Each screen is kept as a PNG under walk/.
#include <gtest/gtest.h>

#include "data/info/myInfos/MyInfo.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/heroInfo/HeroInfoDetailPanel.h"
#include "panelModules/heroInfo/HeroInfoPanel.h"
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"
#include "panelModules/heroList/HeroCards.h"
#include "panelModules/heroList/HeroListPanel.h"
#include "panelModules/heroList/WorkingHeroListContainer.h"
#include "support/MenuRoads.h"
#include "support/Walker.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/LabBtn.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;

namespace {
bool pillsUp() { return vtest::popup<UseHeroExpFoodInfoPopup>() != nullptr; }
bool descriptionUp() { return vtest::popup<HeroInfoDetailPanel>() != nullptr; }
}  // namespace

TEST(Walk, OfflineFromTheMainMenuIntoTheHeroDetails) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);

    ASSERT_TRUE(vtest::mainMenuToMainHeroDetails(w));
    w.keep("walk3-01-hero-details");
    auto details = vtest::panel<HeroInfoPanel>(Q::PANEL_HERO_INFO);
    ASSERT_TRUE(details);
    EXPECT_EQ(details->hero(), GameUtils::myInfo().mainHero);
    ASSERT_TRUE(w.tap(details->addExpBtn(), "\"+\""));
    ASSERT_TRUE(w.until(pillsUp, "the pill popup"));
    w.keep("walk3-02-pills");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_MAIN_UI, "close"));
    ASSERT_TRUE(w.until([] { return !pillsUp(); }, "the pill popup closed"));

    // The offline player's main hero stands at its last grade.
    EXPECT_FALSE(details->evoBtn()->touchable());
    ASSERT_TRUE(w.tap(details->cardTapArea(), "the card"));
    ASSERT_TRUE(w.until(descriptionUp, "the description popup"));
    w.keep("walk3-03-description");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_MAIN_UI, "close"));
    ASSERT_TRUE(w.until([] { return !descriptionUp(); }, "the description closed"));
}
