// The time-limited offer: its countdown text and its purchase button.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "panelModules/cashShop/CashShopFixture.h"
#include "panelModules/cashShop/TimeLimitBuyPanel.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "ui/SmallWidgets.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;

namespace {

// Opens the offer the way a player does, by tapping its button in the main menu, then checks the
// countdown text and what the purchase button starts. The seconds left live in the player's info;
// the label is redrawn from them when the time event is dispatched. Online or offline, a tap on
// the purchase button closes the popup.
class TimeLimitBuy : public CashShopFixture {
protected:
    // The popup opened by the main menu's "限时特惠".
    std::shared_ptr<TimeLimitBuyPanel> open() {
        MainMenuPanel::_isFirstIn = false;
        auto menu = enterMenu();
        if (!menu) return nullptr;
        if (ConfigInfo::ISNET) settle();
        EXPECT_TRUE(menu->btns()->timeLimitBtn()->visible());
        tap(*menu->btns()->timeLimitBtn());
        return shownPopup<TimeLimitBuyPanel>();
    }
};

// A part shows once it or a larger one is above zero, and the seconds show at all times: 3600
// gives hours with "0分0秒", while 59 gives seconds alone. Hours are not turned into days, so 90000
// s reads as 25 hours.
TEST_F(TimeLimitBuy, CountdownKeepsHoursWholeAndSecondsAlways) {
    const std::vector<std::pair<int, std::string>> cases = {
        {3725, "1小时2分5秒"}, {60, "1分0秒"}, {0, "0秒"}, {90000, "25小时0分0秒"}, {59, "59秒"}, {3600, "1小时0分0秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeLimitBuyPanel::formatTime(seconds), text) << seconds;
}

TEST_F(TimeLimitBuy, TheLabelFollowsTheClockAndStaysOpenAtZero) {
    auto& my = GameUtils::myInfo();
    my.timeLimitBuySec = 2;
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->timeLab()->text(), "2秒");
    my.timeLimitBuySec = 0;
    // The seconds are a plain field, so writing them tells nobody; the event has to be dispatched
    // by hand for the label to read the 0.
    my.dispatchEventWith(MyEvent::TIME_LIMIT_TIME_CHANGE);
    EXPECT_EQ(popup->timeLab()->text(), "0秒");
    EXPECT_EQ(shownPopup<TimeLimitBuyPanel>(), popup) << "the popup does not close by itself";
}

TEST_F(TimeLimitBuy, BuyStartsThePaymentOfTheOfferAndClosesAtOnce) {
    goOnlinePhone();
    GameUtils::myInfo().timeLimitBuySec = 3725;
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->timeLab()->text(), "1小时2分5秒");
    tap(*popup->buyBtn());
    EXPECT_EQ(P::curID(), P::timeLimitId());
    EXPECT_EQ(P::timeLimitId(), 2007);
    // The popup is gone although the purchase has not been completed here: it does not wait for
    // the payment's outcome.
    EXPECT_FALSE(shownPopup<TimeLimitBuyPanel>());
}

TEST_F(TimeLimitBuy, OfflineBuyShowsTheNoticeAndCloses) {
    auto popup = open();
    ASSERT_TRUE(popup);
    tap(*popup->buyBtn());
    EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    // 0 means that no payment was begun.
    EXPECT_EQ(P::curID(), 0);
    EXPECT_FALSE(shownPopup<TimeLimitBuyPanel>());
}

}  // namespace
