// The main menu's buttons: where each leads, the left column, the offer with
// its countdown, the top-right column and the fold.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "data/info/event/MyEvent.h"
#include "data/record/RecordInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Texture.h"
#include "panelModules/cashShop/TimeLimitBuyPanel.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/mainMenu/NewServerGiftPopup.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/VBox.h"
#include "ui/PlaceholderPanel.h"
#include "ui/SmallWidgets.h"
#include "toolkit/slComponent/GameLab.h"
#include "engine/display/Image.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// Taps the menu's buttons or dispatches player-state events, then checks which state the screen
// manager reached and how the columns laid themselves out. Most tests enter the whole menu with
// enterMenu() and take the buttons from menu->btns(); the tutorial test builds bare MainMenuBtns
// objects and disposes them itself. The player state behind my() is shared by the whole process,
// so the order matters: a test writes a value such as timeLimitBuySec first and then dispatches
// the event that makes the buttons read it. Online tests register their answers before entering
// and call settle() before looking at anything a reply changes.
class MainMenuBtnsTest : public MenuFixture {
protected:
    static MyInfo& my() { return GameUtils::myInfo(); }
    // The offer's bought flag, announced also when it does not change.
    void fireDone(bool done) {
        my().setTimeLimitBuyDone(done);
        // The flag is written first so that listeners read the new value. The explicit event
        // matters when the flag already has that value, as in the last step of the offer test,
        // where false follows false.
        my().dispatchEvent(MyEvent(MyEvent::TIME_LIMIT_BUY_DONE_CHANGE));
    }
};

}  // namespace

TEST(MainMenuBtnsText, CountdownReadsHoursMinutesAndSeconds) {
    // 3725 = 1 × 3600 + 2 × 60 + 5.
    EXPECT_EQ(MainMenuBtns::timeText(3725), "1小时2分5秒");
    // The zero minutes stay because an hour stands before them. Leading units that are zero are
    // dropped instead, so 65 starts at the minutes and 5 at the seconds.
    EXPECT_EQ(MainMenuBtns::timeText(3605), "1小时0分5秒");
    EXPECT_EQ(MainMenuBtns::timeText(65), "1分5秒");
    EXPECT_EQ(MainMenuBtns::timeText(5), "5秒");
    // The seconds are written even when they are zero, so a finished countdown still gives a text.
    EXPECT_EQ(MainMenuBtns::timeText(0), "0秒");
}

TEST_F(MainMenuBtnsTest, OfflineTheRebateAndTheOfferAreAlwaysThereAndShortcutsEnterWithoutTitles) {
    auto menu = enterMenu();
    ASSERT_TRUE(menu);
    auto& btns = *menu->btns();
    EXPECT_EQ(btns.leftColumn()->items().size(), 4u);
    EXPECT_TRUE(btns.isShowTimeLime());
    EXPECT_TRUE(btns.timeLimitBtn()->visible());
    // Each shortcut enters the activity hub with its activity and no list.
    const std::pair<std::shared_ptr<engine::DisplayObject>, std::optional<int>> shortcuts[] = {
        {btns.firstPayBtn(), 9}, {btns.payRewardBtn(), 2}, {btns.signBtn(), 1}, {btns.monthCardBtn(), 8},
        {btns.activityBtn(), std::nullopt}};
    for (const auto& [button, index] : shortcuts) {
        // The previous tap left the menu in the game-event state. Without going back, the state
        // check below would already hold before the tap.
        Q::setToMain();
        tap(*button);
        ASSERT_EQ(Q::curState(), Q::STATE_GAME_EVENT);
        // The data is kept in a local because the pointer form of any_cast points into the object
        // it is given. That form yields null on another type instead of throwing, which the ASSERT
        // below turns into a readable failure.
        const auto cur = Q::curData();
        const auto* data = std::any_cast<GameEventStateData>(&cur);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->index, index);
        EXPECT_EQ(data->titles, nullptr);
    }
}

TEST_F(MainMenuBtnsTest, EachScreenButtonEntersItsStateAndBackReturns) {
    auto menu = enterMenu();
    auto& btns = *menu->btns();
    const std::pair<std::shared_ptr<engine::DisplayObject>, std::string> buttons[] = {
        {btns.wallBtn(), Q::STATE_WALL_LEVELUP}, {btns.heroBtn(), Q::STATE_HERO_LIST},
        {btns.itemBtn(), Q::STATE_ITEM_LIST},    {btns.friendBtn(), Q::STATE_FRIENDS},
        {btns.shopBtn(), Q::STATE_SHOP},         {btns.questBtn(), Q::STATE_QUEST_REWARD},
        {btns.rankBtn(), Q::STATE_RANK_LIST}};
    for (const auto& [button, state] : buttons) {
        tap(*button);
        EXPECT_EQ(Q::curState(), state);
        // The placeholder of a screen not built yet leaves no spinner behind.
        EXPECT_FALSE(LoadingSpinner::isShown()) << state;
        // The next tap aims at stage coordinates, so the menu has to be on screen again before the
        // loop goes on.
        Q::setToLastState();
        EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    }
    // The offer opens a popup and not a state, so it is checked apart from the table.
    tap(*btns.timeLimitBtn());
    EXPECT_TRUE(shownPopup<TimeLimitBuyPanel>());
}

TEST_F(MainMenuBtnsTest, OfferBoughtOrRunOutClosesTheColumnAndTheGiftAloneStandsOneStepUp) {
    goOnline();
    answerMenu();
    // Registered after answerMenu(), which sets an empty list for the same path.
    answer("/Activity/getActivityInfo", R"([{"id":1},{"id":8},{"id":9}])");
    my().timeLimitBuySec = 3725;
    my().isShowNewSrvGift = true;
    auto menu = enterMenu();
    auto& btns = *menu->btns();
    // The left column depends on the activity reply, so it is counted only once that has arrived.
    ASSERT_TRUE(settle());
    // No rebate in the list: three shortcuts.
    EXPECT_EQ(btns.leftColumn()->items().size(), 3u);
    // space() is the number of 90 px steps by which the right column is raised: offer and gift
    // together give 2 × 90 = 180.
    EXPECT_EQ(btns.space(), 2);
    EXPECT_DOUBLE_EQ(btns.rightColumn()->y(), btns.basePointY() - 180);
    EXPECT_TRUE(btns.timeLimitLab()->visible());
    EXPECT_EQ(btns.timeLimitLab()->text(), "1小时2分5秒");

    // Buying closes the offer although 3725 seconds are still left; the gift stays and keeps one
    // step.
    fireDone(true);
    EXPECT_FALSE(btns.isShowTimeLime());
    EXPECT_FALSE(btns.timeLimitLab()->visible());
    EXPECT_EQ(btns.space(), 1);
    EXPECT_DOUBLE_EQ(btns.rightColumn()->y(), btns.basePointY() - 90);

    // Not bought again, then the countdown runs out.
    my().timeLimitBuySec = 65;
    // Online the offer needs both an unbought flag and time left, so the 65 seconds are in place
    // before the event is sent.
    fireDone(false);
    EXPECT_TRUE(btns.isShowTimeLime());
    my().timeLimitBuySec = 0;
    my().dispatchEvent(MyEvent(MyEvent::TIME_LIMIT_TIME_CHANGE));
    // At zero seconds the time event alone removes the button, with the bought flag still false.
    EXPECT_FALSE(btns.timeLimitBtn()->visible());
    EXPECT_EQ(btns.space(), 1);

    // The offer alone, without the gift: one step above the base line.
    my().isShowNewSrvGift = false;
    my().timeLimitBuySec = 5;
    fireDone(false);
    EXPECT_EQ(btns.space(), 1);
    EXPECT_EQ(btns.rightColumn()->items().front(), btns.timeLimitBtn());
    EXPECT_DOUBLE_EQ(btns.rightColumn()->y(), btns.basePointY() - 90);
    EXPECT_EQ(btns.timeLimitLab()->text(), "5秒");
}

// Offline the button does not depend on the remaining seconds but its label does. In the online
// test above, zero seconds hide the button itself.
TEST_F(MainMenuBtnsTest, OfflineTheOfferWithoutTimeShowsNoCountdown) {
    auto menu = enterMenu();
    EXPECT_TRUE(menu->btns()->timeLimitBtn()->visible());
    EXPECT_FALSE(menu->btns()->timeLimitLab()->visible());
}

TEST_F(MainMenuBtnsTest, OnlineShortcutsFetchTheListFirstAndPassItOn) {
    goOnline();
    answerMenu();
    answer("/Activity/getActivityInfo", R"([{"id":2},{"id":9}])");
    MainMenuPanel::_isFirstIn = false;  // no announcements over the buttons
    auto menu = enterMenu();
    ASSERT_TRUE(settle());
    // Ids 1 and 8 are missing from this list and four shortcuts are still there; only id 2, the
    // rebate, makes the difference to the three of the offer test.
    EXPECT_EQ(menu->btns()->leftColumn()->items().size(), 4u);
    // touch.tap() is used directly because the fixture's tap() also runs the clock for 250 ms, in
    // which the reply could come and take the spinner away before it is checked.
    const auto [x, y] = vtest::centreOf(*menu->btns()->monthCardBtn());
    touch.tap(x, y);
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_TRUE(settle());
    ASSERT_EQ(Q::curState(), Q::STATE_GAME_EVENT);
    const auto data = std::any_cast<GameEventStateData>(Q::curData());
    ASSERT_TRUE(data.titles);
    EXPECT_EQ(data.titles->size(), 2u);
    // The button's own index is passed on even though the fetched list holds just 2 and 9.
    EXPECT_EQ(data.index, 8);
}

TEST_F(MainMenuBtnsTest, FoldSlidesInAFifthOfASecondAndStoresThePreferenceAtTheTap) {
    // With time left the countdown shows before the fold, so its absence after the tap is the
    // fold's doing.
    my().timeLimitBuySec = 600;
    auto menu = enterMenu();
    auto& btns = *menu->btns();
    const double rowX = btns.rightRow()->x();
    tap(*btns.foldBtn());
    EXPECT_TRUE(GameUtils::preferenceInfo().funcIsClose());
    EXPECT_FALSE(btns.timeLimitLab()->visible());
    // tap() has already run 250 ms, so 550 ms have passed by the checks below, well beyond the
    // slide.
    hs.runtime().advance(300);
    // The absolute value accepts a half turn in either direction.
    EXPECT_NEAR(std::abs(btns.foldBtn()->rotation()), std::numbers::pi, 1e-9);  // half a turn
    EXPECT_FALSE(btns.rightRow()->visible());
    EXPECT_FALSE(btns.rightColumn()->visible());
    EXPECT_GT(btns.rightRow()->x(), rowX);

    // An offer change while folded brings the row and the column back; the preference stays.
    my().dispatchEvent(MyEvent(MyEvent::TIME_LIMIT_BUY_DONE_CHANGE));
    EXPECT_TRUE(btns.rightRow()->visible());
    EXPECT_TRUE(btns.rightColumn()->visible());
    // The row returns to the x it had before the fold, not merely to being visible.
    EXPECT_DOUBLE_EQ(btns.rightRow()->x(), rowX);
    EXPECT_TRUE(btns.timeLimitLab()->visible());
    EXPECT_TRUE(GameUtils::preferenceInfo().funcIsClose());

    // After the offer change the row is visible but the preference still says closed. This tap
    // therefore unfolds: the preference becomes false and the arrow turns back to 0.
    tap(*btns.foldBtn());
    hs.runtime().advance(300);
    EXPECT_FALSE(GameUtils::preferenceInfo().funcIsClose());
    EXPECT_NEAR(btns.foldBtn()->rotation(), 0, 1e-9);
    EXPECT_TRUE(btns.rightRow()->visible());
}

TEST_F(MainMenuBtnsTest, InsideTheTutorialTheButtonsStartUnfoldedAndTheFoldDoesNothing) {
    GameUtils::preferenceInfo().setFuncIsClose(true);
    TutorialLogic::curServerStep = 5;
    // The starting fold is decided during construction, so the preference and the tutorial step
    // are both set before it.
    auto btns = std::make_shared<MainMenuBtns>();
    EXPECT_TRUE(btns->rightRow()->visible());
    EXPECT_DOUBLE_EQ(btns->foldBtn()->rotation(), 0);
    btns->foldBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    // A working fold would have flipped the stored true to false here.
    EXPECT_TRUE(GameUtils::preferenceInfo().funcIsClose());
    EXPECT_TRUE(btns->rightRow()->visible());
    btns->dispose();

    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    // With the same preference but the tutorial finished, the buttons start folded at once: no
    // time is advanced before the checks.
    auto folded = std::make_shared<MainMenuBtns>();
    EXPECT_FALSE(folded->rightRow()->visible());
    EXPECT_NEAR(std::abs(folded->foldBtn()->rotation()), std::numbers::pi, 1e-9);
    folded->dispose();
}

TEST_F(MainMenuBtnsTest, AFirstPurchaseHidesItsButtonAndTheOthersKeepTheirPlaces) {
    auto menu = enterMenu();
    auto& btns = *menu->btns();
    const double signY = btns.signBtn()->y();
    // No event is dispatched by hand here; the setter alone has to reach the button.
    my().setHasFirstPayed(true);
    EXPECT_FALSE(btns.firstPayBtn()->visible());
    // The hidden button keeps its place in the column, so the ones below it do not move up under
    // the player's finger.
    EXPECT_DOUBLE_EQ(btns.signBtn()->y(), signY);
}

TEST_F(MainMenuBtnsTest, DotsFollowTheirRulesWhenTheMenuRedrawsThem) {
    auto menu = enterMenu();
    auto& btns = *menu->btns();
    MainMenuTips::initServerData(nlohmann::json::parse(R"({"store":0,"quest":1,"friend":0,"newSrvReward":0})"));
    // The item dot comes from this local flag, while the quest dot comes from the server's reply
    // above; one redraw shows both.
    my().hasNewWeapon = true;
    EXPECT_FALSE(btns.questBtn()->tipShown());  // nothing until the redraw
    menu->updateTips();
    EXPECT_TRUE(btns.questBtn()->tipShown());
    EXPECT_TRUE(btns.itemBtn()->tipShown());
    EXPECT_FALSE(btns.friendBtn()->tipShown());
    EXPECT_FALSE(btns.activityBtn()->tipShown());
    const auto& dot = btns.questBtn()->tip();
    EXPECT_DOUBLE_EQ(dot->x(), btns.questBtn()->upState()->width() / 2 + 15);
}
