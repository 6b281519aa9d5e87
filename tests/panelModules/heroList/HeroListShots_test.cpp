// Frames of the hero screen for looking at, with fixture players holding
// heroes and souls: the line-up at 960 and 1136 px and at level 2, the
// roster, the souls with each action, the awakening list with and without
// rows, and the refining popup. Saved in the build's screenshot folder.
#include <gtest/gtest.h>

#include "data/gameConst/ShopItemConst.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/heroList/HeroListPanelSoulItemView.h"
#include "panelModules/heroList/LianhuaPopupPanel.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

template <int Width>
class HeroListShotsOf : public HeroListFixtureOf<Width> {
protected:
    using Base = HeroListFixtureOf<Width>;
    // A level-25 player: main hero, two deputies, an idle roster, souls of
    // every kind of action and two heroes ready to awaken.
    void richPlayer() {
        Base::setLevel(25);
        Base::own(10001, 1, 0, 1, 24);
        Base::own(10020, 2, 1, 0, 20);
        Base::own(10007, 3, 2, 3, 18);
        Base::own(10002, 4, -1, 0, 12);
        Base::own(10067, 5, -1, 5, 40);
        Base::own(10095, 6, -1, 5, 35);
        Base::own(10021, 7, -1, 2, 15);
        Base::souls(10003, 30);   // recruit
        Base::souls(10027, 12);   // short of recruiting
        Base::souls(10002, 40);   // evolve
        Base::souls(10021, 95);   // grade 2, pills short
        Base::souls(10067, 7);    // refine
        Base::souls(10095, 3);    // short of refining
        Base::items(30004, 20);
        Base::items(ShopItemConst::SOUL_STONE_ID, 90);
        Base::items(ShopItemConst::GOD_DAN, 2);
    }
};
using HeroListShots = HeroListShotsOf<960>;
using HeroListShotsWide = HeroListShotsOf<1136>;

}  // namespace

TEST_F(HeroListShots, LineUp) {
    richPlayer();
    enterMenu();
    enterHeroList(0);
    vtest::savePanelShot(hs, "hero_list_lineup_960");
}

TEST_F(HeroListShotsWide, LineUpWide) {
    richPlayer();
    enterMenu();
    enterHeroList(0);
    vtest::savePanelShot(hs, "hero_list_lineup_1136");
}

TEST_F(HeroListShots, LineUpAtLevelTwo) {
    setLevel(2);
    own(10001, 1, 0);
    enterMenu();
    enterHeroList(0);
    vtest::savePanelShot(hs, "hero_list_lineup_level2");
}

TEST_F(HeroListShots, Roster) {
    richPlayer();
    enterMenu();
    enterHeroList(HeroListPanel::TAB_HEROS);
    vtest::savePanelShot(hs, "hero_list_roster");
}

TEST_F(HeroListShots, Souls) {
    richPlayer();
    enterMenu();
    auto panel = enterHeroList(HeroListPanel::TAB_SOULS);
    EXPECT_EQ(panel->soulRows().size(), 6u);
    vtest::savePanelShot(hs, "hero_list_souls");
}

TEST_F(HeroListShots, Awakening) {
    richPlayer();
    enterMenu();
    enterHeroList(HeroListPanel::TAB_AWAKE);
    vtest::savePanelShot(hs, "hero_list_awake");
}

TEST_F(HeroListShots, AwakeningEmpty) {
    setLevel(10);
    own(10001, 1, 0);
    enterMenu();
    enterHeroList(HeroListPanel::TAB_AWAKE);
    vtest::savePanelShot(hs, "hero_list_awake_empty");
}

TEST_F(HeroListShots, RefiningPopup) {
    richPlayer();
    my().getHeroSoul(10067)->setCount(12);
    enterMenu();
    enterHeroList(HeroListPanel::TAB_SOULS);
    auto popup = std::make_shared<LianhuaPopupPanel>(my().getHeroSoul(10067));
    popup->show();
    popup->addBatch();
    popup->addBatch();
    vtest::savePanelShot(hs, "hero_list_refining");
}
