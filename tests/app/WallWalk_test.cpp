// A scripted walk over the real shell through the wall screens, offline on the
// shipped configuration: from the main menu's "城防" to both upgrade boxes,
// the evolution popup and its "取消", the wall talents with a raise, back, and
// the line-up row into the hero screen's line-up tab. Each screen on the way
// is kept as a PNG under the build's screenshot folder (walk/).
#include <gtest/gtest.h>

#include "data/info/WallTalentInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "managers/QelPanelManager.h"
#include "panelModules/heroList/HeroListPanel.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MainMenuPanel.h"
#include "panelModules/wallLevelUp/AtkSpdLvupContainer.h"
#include "panelModules/wallLevelUp/BowLvUpPanel.h"
#include "panelModules/wallLevelUp/WallLevelUpPanel.h"
#include "panelModules/wallTalent/WallTalentDetailView.h"
#include "panelModules/wallTalent/WallTalentPanel.h"
#include "support/Walker.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;

TEST(Walk, OfflineThroughTheWallScreens) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(500);

    auto menu = vtest::panel<MainMenuPanel>(Q::PANEL_MAIN_MENU);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(w.tap(menu->btns()->wallBtn(), "城防"));
    ASSERT_TRUE(w.untilState(Q::STATE_WALL_LEVELUP));
    w.wait(300);
    w.keep("wall-01-screen");
    auto wall = vtest::panel<WallLevelUpPanel>(Q::PANEL_WALL_LEVELUP);
    ASSERT_TRUE(wall);
    auto& my = GameUtils::myInfo();

    // Both boxes: the offline player's levels stand at the top of the tables.
    const int atk = my.bowAtkLv(), spd = my.bowSpdLv();
    ASSERT_TRUE(w.tap(wall->atkBox()->lvUpBtn(), "the attack box's 升级"));
    ASSERT_TRUE(w.tap(wall->spdBox()->lvUpBtn(), "the speed box's 升级"));
    w.wait(300);
    EXPECT_EQ(my.bowAtkLv(), std::min(atk + 1, wall->atkBox()->maxLevel()));
    EXPECT_EQ(my.bowSpdLv(), std::min(spd + 1, wall->spdBox()->maxLevel()));

    // "进阶" opens the popup; "取消" closes it and changes nothing.
    const int grade = my.curBowLevel();
    ASSERT_TRUE(w.tap(wall->evoBtn(), "进阶"));
    ASSERT_TRUE(w.untilLabel("弩机进阶"));
    w.keep("wall-02-evolution");
    ASSERT_TRUE(w.tapLabel("取消"));
    ASSERT_TRUE(w.until([&] { return !wall->evoPopup(); }, "the popup closed"));
    EXPECT_EQ(my.curBowLevel(), grade);

    // The talents: a gold raise of talent 1, then back.
    ASSERT_TRUE(w.tap(wall->talentBtn(), "the talent button"));
    ASSERT_TRUE(w.untilState(Q::STATE_WALL_TALENT));
    w.wait(300);
    auto tree = vtest::panel<WallTalentPanel>(Q::PANEL_WALL_TALENT);
    ASSERT_TRUE(tree);
    const int level = my.getWallTalentInfo(1)->level();
    ASSERT_TRUE(w.tap(tree->detail()->coinBtn(), "the gold 升级"));
    w.wait(500);
    EXPECT_EQ(my.getWallTalentInfo(1)->level(), level + 1);
    w.keep("wall-03-talents");
    ASSERT_TRUE(w.tap(tree->backBtn(), "back"));
    ASSERT_TRUE(w.untilState(Q::STATE_WALL_LEVELUP));
    w.wait(300);

    // The line-up row opens the hero screen on its line-up tab.
    wall = vtest::panel<WallLevelUpPanel>(Q::PANEL_WALL_LEVELUP);
    ASSERT_TRUE(wall);
    ASSERT_TRUE(w.tap(wall->lineUpBtn(), "the line-up row"));
    ASSERT_TRUE(w.untilState(Q::STATE_HERO_LIST));
    w.wait(500);
    auto heroes = vtest::panel<HeroListPanel>(Q::PANEL_HERO_LIST);
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->index(), 0);
    ASSERT_TRUE(w.untilLabel("上阵"));
    w.keep("wall-04-hero-list");
}
