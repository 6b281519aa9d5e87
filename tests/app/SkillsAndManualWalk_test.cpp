// A walk over the real shell, offline on the shipped configuration, through
// the collection manual, the skill level-up and the main-hero skills as a
// player taps to them: the settings' "图鉴", both tabs, an owned hero's
// details and back; the main hero's details, the skill's "升级" and back; the
// line-up's "学习", "重置", the hero slot, the picker and a hero brought back.
// Each screen is kept as a PNG under walk/.
#include <gtest/gtest.h>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/gameManual/GameManualHBox.h"
#include "panelModules/gameManual/GameManualItemView.h"
#include "panelModules/gameManual/GameManualPanel.h"
#include "panelModules/heroInfo/HeroInfoPanel.h"
#include "panelModules/heroInfo/HeroInfoSkillArea.h"
#include "panelModules/heroList/HeroCards.h"
#include "panelModules/heroList/HeroListPanel.h"
#include "panelModules/heroList/WorkingHeroListContainer.h"
#include "panelModules/junji/JunjiPanel.h"
#include "panelModules/junji/MSkillContainer.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanelView.h"
#include "panelModules/skillLvUp/SkillLvUpPanel.h"
#include "support/MenuRoads.h"
#include "support/Walker.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/HeroCard.h"
#include "ui/SettingPanel.h"
#include "ui/TopIndexLabBtn.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;

namespace {

// The first owned hero cell of the manual's hero grid.
std::shared_ptr<HeroIcon> ownedHeroIcon(const GameManualPanel& manual) {
    // Item 0 of the manual's lists is the hero grid: its items are rows and each row holds cells.
    // The casts skip whatever is not a row or an item view. A cell marked as owned whose icon is
    // not a HeroIcon does not end the search; the loop goes on to the next cell.
    for (const auto& item : manual.list(0)->items())
        if (auto row = std::dynamic_pointer_cast<GameManualHBox>(item))
            for (const auto& cell : row->items())
                if (auto view = std::dynamic_pointer_cast<GameManualItemView>(cell);
                    view && view->state() == GameManualItemView::STATE_HAVED)
                    if (auto icon = std::dynamic_pointer_cast<HeroIcon>(view->icon())) return icon;
    // Null when no owned hero cell is found, so the caller has to test the result before using it.
    return nullptr;
}

}  // namespace

// One continuous walk: each part starts on the screen where the part before it ended, so a failed
// step makes the later ones meaningless. The steps are therefore ASSERTs, which leave the test at
// once, while the EXPECTs only compare values and let the walk go on.
TEST(Walk, OfflineThroughTheManualTheSkillLevelUpAndTheMainHeroSkills) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);

    // Settings → "图鉴": offline every hero and treasure is owned.
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_QEL02, "settingBtn"));
    ASSERT_TRUE(w.untilLabel("图鉴"));
    auto settings = vtest::popup<SettingPanel>();
    // Stops here on a missing popup, since the next line dereferences it.
    ASSERT_TRUE(settings);
    ASSERT_TRUE(w.tap(settings->manualArea(), "\"图鉴\""));
    ASSERT_TRUE(w.untilState(Q::STATE_GAME_MANUAL));
    w.wait(300);
    auto manual = vtest::panel<GameManualPanel>(Q::PANEL_GAME_MANUAL);
    ASSERT_TRUE(manual);
    w.keep("walk-manual-01-heroes");
    // Kept as text to compare with after each tab change: the treasures must show a different
    // count, and the heroes the same one again.
    const std::string heroCount = manual->countLab()->text();
    EXPECT_FALSE(heroCount.empty());
    ASSERT_TRUE(w.tap(manual->tabs()[1], "\"宝物\""));
    // The tap does not prove that the tab has changed, so the index is polled before the count is
    // read.
    ASSERT_TRUE(w.until([&] { return manual->index() == 1; }, "the treasures tab"));
    w.wait(300);
    w.keep("walk-manual-02-treasures");
    EXPECT_NE(manual->countLab()->text(), heroCount);
    ASSERT_TRUE(w.tap(manual->tabs()[0], "\"武将\""));
    ASSERT_TRUE(w.until([&] { return manual->index() == 0; }, "the heroes tab"));
    EXPECT_EQ(manual->countLab()->text(), heroCount);

    auto owned = ownedHeroIcon(*manual);
    ASSERT_TRUE(owned && owned->frameBtn());
    ASSERT_TRUE(w.tap(owned->frameBtn(), "an owned hero"));
    ASSERT_TRUE(w.untilState(Q::STATE_HERO_INFO));
    w.wait(300);
    w.keep("walk-manual-03-hero-details");
    auto shown = vtest::panel<HeroInfoPanel>(Q::PANEL_HERO_INFO);
    ASSERT_TRUE(shown);
    // The manual shows a hero as such, not the player's own one, even though offline every hero
    // there is owned.
    EXPECT_FALSE(shown->isSelf());
    ASSERT_TRUE(w.tap(shown->backBtn(), "the details' back"));
    ASSERT_TRUE(w.untilState(Q::STATE_GAME_MANUAL));
    // Asked for again after the state change instead of relying on the pointer taken before the
    // details were opened.
    manual = vtest::panel<GameManualPanel>(Q::PANEL_GAME_MANUAL);
    ASSERT_TRUE(manual);
    ASSERT_TRUE(w.tap(manual->backBtn(), "the manual's back"));
    ASSERT_TRUE(w.untilState(Q::STATE_MAIN_MENU));
    w.wait(300);

    // The main hero's details → the skill's "升级" → the level-up and back.
    ASSERT_TRUE(vtest::mainMenuToMainHeroDetails(w));
    auto details = vtest::panel<HeroInfoPanel>(Q::PANEL_HERO_INFO);
    // The order matters: && stops at a null panel before its skill area and hero are read.
    ASSERT_TRUE(details && details->skillArea() && details->hero());
    // Taken before the tap leaves the details, to check below that the level-up opened for this
    // same skill.
    const auto skill = details->hero()->skillInfo();
    ASSERT_TRUE(w.tap(details->skillArea()->lvUpBtn(), "the skill's \"升级\""));
    ASSERT_TRUE(w.untilState(Q::STATE_SKILL_LEVELUP));
    w.wait(300);
    w.keep("walk-manual-04-skill-level-up");
    auto lvUp = vtest::panel<SkillLvUpPanel>(Q::PANEL_SKILL_LEVELUP);
    ASSERT_TRUE(lvUp);
    EXPECT_EQ(lvUp->info(), skill);
    // With no souls to show, the grid is empty and the hint on where to win them stands on the
    // screen.
    EXPECT_TRUE(lvUp->gridIcons().empty()) << "the offline player holds no souls";
    EXPECT_TRUE(w.findLabel("酒馆招募，战斗胜利可获得武魂!"));
    ASSERT_TRUE(w.tap(lvUp->backBtn(), "the level-up's back"));
    ASSERT_TRUE(w.untilState(Q::STATE_HERO_INFO));
    details = vtest::panel<HeroInfoPanel>(Q::PANEL_HERO_INFO);
    ASSERT_TRUE(details);
    ASSERT_TRUE(w.tap(details->backBtn(), "the details' back"));
    ASSERT_TRUE(w.untilState(Q::STATE_HERO_LIST));
    w.wait(300);

    // The line-up's "学习" → the main-hero skills of the main hero.
    auto list = vtest::panel<HeroListPanel>(Q::PANEL_HERO_LIST);
    ASSERT_TRUE(list && list->workingView());
    ASSERT_TRUE(w.tap(list->workingView()->learnBtn(), "\"学习\""));
    ASSERT_TRUE(w.untilState(Q::STATE_JUNJI));
    w.wait(300);
    auto junji = vtest::panel<JunjiPanel>(Q::PANEL_JUNJI);
    ASSERT_TRUE(junji && junji->mSkill());
    // Used twice: the skills screen must open on this hero, and the picker's search below must
    // pass over him.
    const int mainSID = GameUtils::myInfo().mainHero->sid();
    EXPECT_EQ(junji->mSkill()->curHeroSID(), mainSID);
    w.keep("walk-manual-05-main-hero-skills");
    ASSERT_TRUE(w.tap(junji->mSkill()->resetBtn(), "\"重置\""));
    // Offline the reset ends in this message and the screen stays, so junji is still used for the
    // slot below.
    ASSERT_TRUE(w.untilLabel("离线模式无法连接服务器"));
    w.keep("walk-manual-06-offline-redraw");

    ASSERT_TRUE(w.tap(junji->mSkill()->slot(), "the hero slot"));
    ASSERT_TRUE(w.untilState(Q::STATE_SELECT_HERO_IN_LIST));
    w.wait(300);
    w.keep("walk-manual-07-picker");
    auto picker = vtest::panel<SelectHeroInListPanel>(Q::PANEL_SELECT_HERO_IN_LIST);
    ASSERT_TRUE(picker);
    std::shared_ptr<SelectHeroInListPanelView> other;
    // The first row that has a hero, is not the main hero's and is built. Picking the main hero
    // again would leave curHeroSID() as it was, and the last check would then prove nothing.
    for (const auto& row : picker->rows())
        if (row->info() && row->info()->sid() != mainSID && row->built()) {
            other = row;
            break;
        }
    ASSERT_TRUE(other) << "a shown row of another hero";
    // Read before the tap, which closes the picker.
    const int pickedSID = other->info()->sid();
    ASSERT_TRUE(w.tap(other->background(), "another hero's row"));
    ASSERT_TRUE(w.untilState(Q::STATE_JUNJI));
    w.wait(300);
    junji = vtest::panel<JunjiPanel>(Q::PANEL_JUNJI);
    ASSERT_TRUE(junji && junji->mSkill());
    // The picked hero has replaced the main hero the screen opened with.
    EXPECT_EQ(junji->mSkill()->curHeroSID(), pickedSID);
    w.keep("walk-manual-08-picked-hero");
}
