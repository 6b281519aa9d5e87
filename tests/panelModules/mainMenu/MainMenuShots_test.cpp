// Frames of the main menu for looking at: offline at 960 and 1136 px, folded,
// the announcements and the new-server gift. Saved in the build's screenshot
// folder.
#include <gtest/gtest.h>

#include "data/info/HeroPool.h"
#include "data/info/event/MyEvent.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/mainMenu/NewServerGiftPopup.h"
#include "panelModules/mainMenu/ServerAnnTip.h"
#include "toolkit/slComponent/GameBtn.h"
#include "engine/display/DisplayEvent.h"
#include "panelModules/mainMenu/MainMenuHeroList.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/VBox.h"

using namespace varnholt;

namespace {

// Puts the menu on screen with a filled player state and saves frames of it at a fixed stage
// width. The width is a template parameter because TEST_F builds its fixture without arguments, so
// each width needs a type of its own. The constructor fills the player state after the base
// fixture has reset it and before anything is shown; shownMenu() then enters the menu, announces
// the countdown and lets time run. The tests stay offline, so the popups get their contents by
// hand, on top of a menu that is already shown.
template <int Width>
class MenuShots : public MenuFixture {
protected:
    MenuShots() : MenuFixture(Width) {
        auto& my = GameUtils::myInfo();
        my.init();
        my.nickName = "赵子龙";
        my.setExp(StaticData::getWholeLvExp(12));
        my.addHero(HeroPool::createNewHero(10001, 1));
        my.addHero(HeroPool::createNewHero(10002, 2));
        my.setMainHero(1);
        my.isShowNewSrvGift = true;
        my.timeLimitBuySec = 3725;
        MainMenuTips::initServerData(nlohmann::json::parse(R"({"store":1,"quest":1,"friend":0,"newSrvReward":1})"));
    }
    std::shared_ptr<MainMenuPanel> shownMenu() {
        auto menu = enterMenu();
        // The 3725 seconds were written as a bare field in the constructor; this event makes the
        // countdown label take them up.
        GameUtils::myInfo().dispatchEvent(MyEvent(MyEvent::TIME_LIMIT_TIME_CHANGE));
        hs.runtime().advance(6000);  // the notices halfway in
        return menu;
    }
};
using MenuShots960 = MenuShots<960>;
using MenuShots1136 = MenuShots<1136>;

}  // namespace

TEST_F(MenuShots960, MainMenuOffline) {
    auto menu = shownMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->serverAnnTip()->visible());
    EXPECT_EQ(menu->btns()->timeLimitLab()->text(), "1小时2分5秒");
    vtest::savePanelShot(hs, "main_menu_960");
}

TEST_F(MenuShots1136, MainMenuOfflineWide) {
    auto menu = shownMenu();
    ASSERT_TRUE(menu);
    // The notice bar takes the width left after 480 px, here 656, so it grows with the stage.
    EXPECT_DOUBLE_EQ(menu->serverAnnTip()->barWidth(), 1136 - 480);
    // The right column keeps 88 px from the right edge: x = 1048 here.
    EXPECT_DOUBLE_EQ(menu->btns()->rightColumn()->x(), 1136 - 88);
    vtest::savePanelShot(hs, "main_menu_1136");
}

TEST_F(MenuShots960, MainMenuFolded) {
    auto menu = shownMenu();
    tap(*menu->btns()->foldBtn());
    menu->heroList()->foldBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    // Lets the slide finish, so the frame does not catch the row halfway.
    hs.runtime().advance(300);
    EXPECT_FALSE(menu->btns()->rightRow()->visible());
    EXPECT_TRUE(menu->heroList()->folded());
    vtest::savePanelShot(hs, "main_menu_folded");
}

TEST_F(MenuShots960, AnnouncementPopup) {
    shownMenu();
    auto panel = std::make_shared<AnnoucementPanel>();
    panel->show();
    // Inside a raw string the doubled backslash reaches the JSON parser as it stands, so the
    // parsed text holds a backslash and an n instead of a line break.
    panel->applyAnnouncements(nlohmann::json::parse(
        R"([{"title":"新版本上线","content":"亲爱的守城者：\\n新版本已经上线。\\n1. 新增第三章关卡\\n2. 修复若干问题\\n感谢支持！"},)"
        R"({"title":"春节活动","content":"活动期间登录即可领取勾玉。\\n祝大家新年快乐！"},)"
        R"({"title":"维护通知","content":"本周四凌晨两点维护两小时。"}])"));
    vtest::savePanelShot(hs, "announcement_popup");
}

TEST_F(MenuShots960, NewServerGiftPopup) {
    shownMenu();
    auto popup = std::make_shared<NewServerGiftPopup>();
    popup->show();
    std::string days;
    const char* rewards[] = {"g:1000", "d:50", "g:2000", "d:80", "g:3000"};
    // Fifteen days share five rewards in turn: day 6 gives (6 - 1) % 5 = 0 and starts again at
    // g:1000, and day 15 ends on g:3000.
    for (int d = 1; d <= 15; ++d)
        days += (d > 1 ? "," : "") + std::string(R"({"days":)") + std::to_string(d) + R"(,"reward":")" +
                rewards[(d - 1) % 5] + "\"}";
    // Four logins with days 1 and 2 received leave days 3 and 4 reached but not yet received, so
    // the frame shows days in different conditions.
    popup->applyGiftInfo(nlohmann::json::parse(R"({"totalLogin":4,"rewardInfo":[)" + days + R"(],"rcvReward":[1,2]})"));
    vtest::savePanelShot(hs, "new_server_gift_popup");
}
