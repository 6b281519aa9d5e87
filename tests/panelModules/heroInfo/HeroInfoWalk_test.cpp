// The hero details reached as a player reaches them, by taps from the main
// menu: the main card, feeding and closing; an empty slot, the bag and back
// with the piece worn; a deputy made the main hero; the evolution screen and
// back to the details.
#include <gtest/gtest.h>

#include "panelModules/heroInfo/HeroExpFoodItemInfoView.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/heroInfo/HeroInfoItemIcon.h"
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"
#include "panelModules/heroList/HeroCards.h"
#include "panelModules/heroList/WorkingHeroListContainer.h"
#include "panelModules/itemList/ItemListPanel.h"
#include "panelModules/itemList/ItemListPanelItemView.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"

using namespace varnholt;

TEST_F(HeroInfoFixture, WalkFromTheMainMenuThroughTheDetails) {
    auto main = own(10001, 1, 0);
    auto deputy = own(10020, 2, 1);
    auto ring = piece(13001, 50);
    items(30002, 2);
    auto menu = enterMenu();
    ASSERT_TRUE(menu);
    tap(*menu->btns()->heroBtn());
    auto list = shownHeroList();
    ASSERT_TRUE(list);
    hs.runtime().advance(150);
    tap(*list->workingView()->mainCard()->tapArea());
    auto details = shownDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->hero(), main);

    // "+", a pill, the close button.
    const int exp = main->exp();
    tap(*details->addExpBtn());
    auto pills = shownPopup<UseHeroExpFoodInfoPopup>();
    ASSERT_TRUE(pills);
    tap(*pills->pills()[0]->useBtn());
    EXPECT_EQ(main->exp(), exp + 500);
    tap(*pills->closeBtn());
    EXPECT_FALSE(shownPopup<UseHeroExpFoodInfoPopup>());

    // The empty first ring slot, the bag, the ring: back with it worn.
    ASSERT_TRUE(details->slots()[2]->tip()->visible());
    tap(*details->slots()[2]);
    hs.runtime().advance(150);
    ASSERT_EQ(Q::curState(), Q::STATE_ITEM_LIST);
    auto bag = std::dynamic_pointer_cast<ItemListPanel>(Q::getPanel(Q::PANEL_ITEM_LIST));
    ASSERT_TRUE(bag);
    hs.runtime().advance(150);
    ASSERT_EQ(bag->itemRows().size(), 1u);
    tap(*bag->itemRows()[0]);
    ASSERT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    details = shownDetails();
    EXPECT_EQ(main->ring(), ring);
    EXPECT_EQ(details->slots()[2]->id(), 13001);

    // Back to the list, the deputy's card, "设为主将".
    tap(*details->backBtn());
    list = shownHeroList();
    ASSERT_TRUE(list);
    hs.runtime().advance(150);
    tap(*list->workingView()->fuCards()[0]->tapArea());
    details = shownDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->hero(), deputy);
    tap(*details->mainHeroBtn());
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(my().mainHero, deputy);
    EXPECT_EQ(caption(*details->mainHeroBtn()), "已是主将");

    // "进阶武将", the evolution screen, and back.
    tap(*details->evoBtn());
    ASSERT_EQ(Q::curState(), Q::STATE_HERO_EVO);
    auto evo = Q::getPanel(Q::PANEL_HERO_EVO);
    tap(*std::dynamic_pointer_cast<AppPanel>(evo)->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    ASSERT_TRUE(shownDetails());
    EXPECT_EQ(shownDetails()->hero(), deputy);
}
