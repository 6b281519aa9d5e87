// Frames of the hero details for looking at: an own grade-3 hero, equipped and
// in sets; another player's hero; the description popup; the skill popup; the
// pill popup. Saved in the build's screenshot folder.
#include <gtest/gtest.h>

#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/heroInfo/HeroInfoSkillArea.h"
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"

using namespace varnholt;

namespace {

class HeroInfoShots : public HeroInfoFixture {
protected:
    // The main hero 刘备 at grade 3 with a weapon, an armour and a ring, 关羽
    // and 张飞 beside him (桃园结义 complete), a free ring in the bag.
    Hero equippedHero() {
        auto hero = own(10001, 1, 0, 3, 64);
        own(10020, 2, 1, 1, 40);
        own(10007, 3, 2, 0, 30);
        hero->equipItem(piece(31001, 50, 4));
        hero->equipItem(piece(32001, 51));
        hero->equipItem(piece(33001, 52, 2));
        piece(23001, 53);
        items(30002, 12);
        items(30003, 3);
        return hero;
    }
};

}  // namespace

TEST_F(HeroInfoShots, OwnHero) {
    auto hero = equippedHero();
    enterMenu();
    enterHeroList(0);
    enterDetails(hero);
    vtest::savePanelShot(hs, "hero_info_own");
}

TEST_F(HeroInfoShots, ForeignHero) {
    own(10001, 1, 0);
    auto foreign = HeroPool::createNewHero(10067, 77);
    foreign->setGrade(5);
    foreign->setExp(StaticData::getHeroWholeLvExp(88));
    foreign->init3EquipByID(nlohmann::json{{"equip1", 51003}, {"strenLv1", 7}, {"equip3", 43001}});
    enterMenu();
    enterForeign(foreign);
    vtest::savePanelShot(hs, "hero_info_foreign");
}

TEST_F(HeroInfoShots, DescriptionPopup) {
    auto hero = equippedHero();
    auto panel = enterDetails(hero);
    panel->onCardTap();
    vtest::savePanelShot(hs, "hero_info_description");
}

TEST_F(HeroInfoShots, SkillPopup) {
    auto hero = equippedHero();
    auto panel = enterDetails(hero);
    panel->skillArea()->onIconTap();
    vtest::savePanelShot(hs, "hero_info_skill_popup");
}

TEST_F(HeroInfoShots, PillPopup) {
    auto hero = equippedHero();
    auto panel = enterDetails(hero);
    panel->onAddExpBtn();
    ASSERT_TRUE(shownPopup<UseHeroExpFoodInfoPopup>());
    vtest::savePanelShot(hs, "hero_info_pills");
}
