// Frames of the collection manual, the skill level-up and the main-hero skill
// screen for looking at, saved in the build's screenshot folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/SkillInfo.h"
#include "panelModules/gameManual/GameManualPanel.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/junji/JunjiPanel.h"
#include "data/info/HeroSoulInfo.h"
#include "panelModules/skillLvUp/SkillLvUpHeroSoulIcon.h"
#include "panelModules/skillLvUp/SkillLvUpPanel.h"
#include "ui/PanelShots.h"
#include "panelModules/skillLvUp/SkillLvUpSuc.h"
#include "ui/TopIndexLabBtn.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Builds full scenes with sample data, drives them to a chosen moment and saves the picture. There
// are no expectations on the result, so a test here fails only if the scene cannot be set up. One
// helper prepares the skill level-up scene for two tests, while the manual and the main-hero
// skills are fed by loopback replies, which have to be registered before the screen that asks for
// them opens.
class ManualShots : public HeroInfoFixture {
protected:
    // Opens the hero details first and then the level-up screen for that hero's skill. The table
    // must list at least three manual heroes, because the first three ids are read without a
    // check.
    std::shared_ptr<SkillLvUpPanel> levelUpWithSouls() {
        auto hero = own(10001, 1, 0, 2, 30);
        hero->skillInfo()->setExp(120);
        my().setGold(52000);
        const auto ids = StaticData::getGameManulHeroIDs();
        // Up to 14 soul stacks with counts running 2, 3, 4, 5 and then again from 2, so the grid
        // shows different numbers.
        for (std::size_t i = 0; i < 14 && i < ids.size(); ++i) souls(ids[i], int(i % 4) + 2);
        enterDetails(hero);
        Q::setPanelState(Q::STATE_SKILL_LEVELUP, hero->skillInfo());
        auto panel = std::dynamic_pointer_cast<SkillLvUpPanel>(Q::getPanel(Q::PANEL_SKILL_LEVELUP));
        // Each of three rounds tries one move from each of the first three heroes, so the
        // selection holds repeated souls as well as different ones. An id with no icon left in the
        // grid is passed over.
        for (int n = 0; n < 3; ++n)
            for (std::size_t i = 0; i < 3; ++i)
                for (const auto& icon : panel->gridIcons())
                    if (icon->info()->id() == ids[i]) {
                        panel->moveSoul(icon, false);
                        // Leaving the loop at once matters: moveSoul() may change the icons being
                        // walked through, and the next search asks for the grid again.
                        break;
                    }
        return panel;
    }
};

}  // namespace

TEST_F(ManualShots, ManualTabs) {
    const auto heroes = GameManualPanel::sortedHeroIDs(StaticData::getGameManulHeroIDs());
    const auto items = GameManualPanel::sortedItemIDs(StaticData::getAllItemIDs());
    auto heroList = json::array(), itemList = json::array();
    // Of every three heroes the first is owned, the second seen and the third left out, so all
    // three cell states appear side by side.
    for (std::size_t i = 0; i < heroes.size(); ++i)
        if (i % 3 != 2) heroList.push_back({{"heroId", heroes[i]}, {"flag", i % 3 == 0 ? 1 : 2}});
    // The treasures repeat in fours: owned, seen, owned, left out.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (i % 4 != 3) itemList.push_back({{"equipId", items[i]}, {"flag", i % 2 == 0 ? 1 : 2}});
    goOnline();
    answer("/Manual/getAllHeroList", heroList.dump());
    answer("/Manual/getAllItemList", itemList.dump());
    enterMenu();
    answerMenu();
    settle();
    Q::setPanelState(Q::STATE_GAME_MANUAL);
    settle();
    vtest::savePanelShot(hs, "manual_heroes");
    auto panel = std::dynamic_pointer_cast<GameManualPanel>(Q::getPanel(Q::PANEL_GAME_MANUAL));
    tap(*panel->tabs()[1]);
    // The treasures are requested only when their tab opens, so the second picture needs its own
    // settle().
    settle();
    vtest::savePanelShot(hs, "manual_treasures");
}

TEST_F(ManualShots, SkillLevelUp) {
    levelUpWithSouls();
    vtest::savePanelShot(hs, "skill_levelup");
}

TEST_F(ManualShots, SkillLevelUpPopup) {
    auto panel = levelUpWithSouls();
    panel->onLvUpBtn();
    vtest::savePanelShot(hs, "skill_levelup_preview");
    // The popup must be up at this point, as the result is used without a null check.
    shownPopup<SkillLvUpSuc>()->onConfirm();  // offline: at once
    // 200 frames at 30 a second are about 6.7 seconds, which gives the level-up animation time to
    // play before the picture.
    for (int i = 0; i < 200; ++i) hs.runtime().advance(1000.0 / 30);
    vtest::savePanelShot(hs, "skill_levelup_done");
}

TEST_F(ManualShots, MainHeroSkills) {
    auto hero = own(10007, 1, 0, 3, 40);
    // The hero holds skill 10310 while the reply below names 10302, so the scene has two different
    // skills.
    hero->resetMSkillID(10310);
    goOnline();
    answer("/Hero/getMSkillInfo", R"({"mSkillId":10302,"freeNum":2})");
    enterMenu();
    answerMenu();
    settle();
    // The sid passed here is the one given to own() above.
    Q::setPanelState(Q::STATE_JUNJI, json{{"sid", 1}});
    settle();
    vtest::savePanelShot(hs, "junji");
}
