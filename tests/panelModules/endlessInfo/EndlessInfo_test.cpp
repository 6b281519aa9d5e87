// The endless screen, entered directly: its labels and buttons by mode, the
// challenge with and without tries, the purchases and their daily limit, the
// automatic-run button's checks, the track, and the development key "E" of
// the main menu that enters it.
#include <gtest/gtest.h>

#include "data/config/ConfigInfo.h"
#include "engine/display/Stage.h"
#include "panelModules/endlessInfo/AutoEndlessBuyPanel.h"
#include "panelModules/endlessInfo/AutoEndlessProcessPanel.h"
#include "panelModules/endlessInfo/EndlessFixture.h"
#include "panelModules/endlessInfo/EndlessInfoBonusListItemView.h"
#include "panelModules/endlessInfo/EndlessInfoPanel.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/TextDetailPanel.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using P = EndlessInfoPanel;

// Drives the real endless screen through its buttons and reads back its labels, popups, the
// player's data and the current screen state. Each test starts from the player set up here, on top
// of the base fixture's 10000 jade, and changes the shared player info while the panel stays open,
// so the panel has to follow those changes. open() goes through the screen manager; confirm()
// accepts a purchase box and lets the purchase finish. A test that starts a battle calls
// battleAhead() before the tap.
class EndlessInfo : public EndlessFixture {
protected:
    EndlessInfo() {
        auto& my = GameUtils::myInfo();
        // One try lets a challenge start without a purchase, a record of 0 shows as "--", and a
        // last run of 10 floors is enough for the automatic run.
        my.setEndLessLeftCount(1);
        my.setCurEndlessLevel(12);
        my.setMaxEndlessLevel(0);
        my.setLastEndlessLevel(10);
        my.setEndlessMode(MyLevelInfo::ENDLESS_MODE_NONE);
    }
    std::shared_ptr<P> open() { return enter<P>(Q::STATE_ENDLESS_INFO, Q::PANEL_ENDLESS_INFO); }
    void confirm() {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(ConfirmPanel::isShown());
        ConfirmPanel::tapConfirm();
        EXPECT_TRUE(settle());
    }
};

TEST_F(EndlessInfo, LabelsAndButtonsFollowTheEndlessState) {
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->countLab()->text(), "今日剩余挑战次数: 1");
    EXPECT_EQ(panel->levelLab()->text(), "当前层数: 12");
    EXPECT_EQ(panel->recordLab()->text(), "今日记录: --");
    EXPECT_EQ(panel->rankLab()->text(), "今日预计排名： --");
    auto& my = GameUtils::myInfo();
    // The rank is set with the panel already open; the label has to change without entering the
    // screen again.
    my.setMaxEndlessRank(33);
    EXPECT_EQ(panel->rankLab()->text(), "今日预计排名： 33");

    // What each mode does to the two buttons: an ordinary run under way (1) blocks the automatic
    // button, an automatic one (2 or 3) blocks the challenge. Mode 0 comes last so that the rest
    // of the test runs with both buttons on.
    const struct {
        int mode;
        bool autoOn;
        const char* autoText;
        bool challengeOn;
        const char* challengeText;
    } cases[] = {{1, false, "自动挑战", true, "继续挑战"},
                 {2, true, "继续自动", false, "挑战"},
                 {3, true, "继续自动", false, "挑战"},
                 {0, true, "自动挑战", true, "挑战"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        my.setEndlessMode(c.mode);
        EXPECT_EQ(enabled(*panel->autoBtn()), c.autoOn);
        EXPECT_EQ(panel->autoBtn()->lab()->text(), c.autoText);
        EXPECT_EQ(enabled(*panel->challengeBtn()), c.challengeOn);
        EXPECT_EQ(panel->challengeBtn()->lab()->text(), c.challengeText);
    }
    EXPECT_TRUE(enabled(*panel->rewardBtn()));

    // The track at floor 12: 5 and 10 passed; 50 and 99 without arrows.
    const auto& track = panel->milestones();
    // Twenty marks in two rows of ten: floors up to 50 in the upper row, 55 at index 10 opening
    // the lower one, and 99, not 100, at index 19.
    ASSERT_EQ(track.size(), 20U);
    EXPECT_EQ(P::milestoneFloors().back(), 99);
    for (const auto& m : track) {
        SCOPED_TRACE(m->floor());
        EXPECT_EQ(m->passed(), m->floor() == 5 || m->floor() == 10);
        EXPECT_EQ(m->arrows()->visible(), m->floor() != 50 && m->floor() != 99);
        EXPECT_EQ(m->upperRow(), m->floor() <= 50);
    }
    // The lower row runs from right to left, so a higher floor has a smaller x.
    EXPECT_GT(track[10]->x(), track[19]->x()) << "55 stands at the right end, 99 at the left";
    vtest::savePanelShot(hs, "endless");

    // The legend.
    tap(*panel->legendBtn());
    auto legend = shownPopup<TextDetailPanel>();
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->title(), "详  情");
    // rfind with position 0 can match at the very start alone, so this checks that the text begins
    // with the indent.
    EXPECT_EQ(P::legendText().rfind("    ", 0), 0U);
    EXPECT_NE(P::legendText().find("\n\n    "), std::string::npos);
    EXPECT_NE(P::legendText().find("77"), std::string::npos);
    EXPECT_NE(P::legendText().find("89"), std::string::npos);
    EXPECT_NE(P::legendText().find("90"), std::string::npos);
}

TEST_F(EndlessInfo, AChallengeTakesATryOnlyWhenARunBegins) {
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& my = GameUtils::myInfo();
    // Has to come before the tap, which starts the battle at once.
    battleAhead();
    tap(*panel->challengeBtn());
    EXPECT_EQ(my.endLessLeftCount(), 0);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NORMAL);
    EXPECT_EQ(Q::curState(), Q::STATE_ENDLESS_GAME);

    // Mode 1 at floor 100: the alert, no try.
    Q::setPanelState(Q::STATE_ENDLESS_INFO);
    // The panel is looked up again after the state change; the pointer from before the battle need
    // not be the panel on show.
    panel = std::dynamic_pointer_cast<P>(Q::getPanel(Q::PANEL_ENDLESS_INFO));
    ASSERT_TRUE(panel);
    // The run is still in mode 1 with no try left, so the top-floor check has to answer before any
    // question of buying a try.
    my.setCurEndlessLevel(100);
    tap(*panel->challengeBtn());
    EXPECT_EQ(Alert::text(), P::TOP_TEXT);
    EXPECT_EQ(my.endLessLeftCount(), 0);
    EXPECT_EQ(Q::curState(), Q::STATE_ENDLESS_INFO);
}

TEST_F(EndlessInfo, PurchasesCostOneHundredMoreEachUpToFiveADay) {
    online();
    answer("/Endless/buyFightNum", "[]");
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& my = GameUtils::myInfo();
    // The expected balance is carried along the loop: 100, 200, 300, 400 and 500 add up to 1500,
    // so 10000 ends at 8500.
    double jade = my.diamond();
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        tap(*panel->plusBtn());
        EXPECT_EQ(ConfirmPanel::text(), "主公，确认花费" + std::to_string(100 * n) + "勾玉购买1次挑战次数么？");
        confirm();
        jade -= 100 * n;
        EXPECT_DOUBLE_EQ(my.diamond(), jade);
        EXPECT_EQ(my.endlessBuyCount, n);
        // The count starts at 1 from the fixture and each purchase adds one, so it reads 6 after
        // the fifth.
        EXPECT_EQ(my.endLessLeftCount(), 1 + n);
    }
    EXPECT_EQ(sent("/Endless/buyFightNum"), 5);
    // The sixth tap stops at the daily limit, before the purchase box and before any request.
    tap(*panel->plusBtn());
    EXPECT_FALSE(ConfirmPanel::isShown());
    EXPECT_EQ(Alert::text(), P::TOO_MANY_TEXT);
    EXPECT_EQ(sent("/Endless/buyFightNum"), 5);
    EXPECT_EQ(Q::curState(), Q::STATE_ENDLESS_INFO) << "the plus starts nothing";
}

TEST_F(EndlessInfo, WithoutTriesEachButtonChecksTheDayTheJadeAndThenAsks) {
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& my = GameUtils::myInfo();
    my.setEndLessLeftCount(0);
    // One jade short of the first price of 100.
    my.setDiamond(99);
    tap(*panel->challengeBtn());
    EXPECT_EQ(TextAlert::recentTexts().back(), "挑战次数不足!");
    tap(*panel->autoBtn());
    // Both buttons give the same text, so the size proves that the second tap made a toast of its
    // own.
    EXPECT_EQ(TextAlert::recentTexts().size(), 2U);
    EXPECT_EQ(TextAlert::recentTexts().back(), "挑战次数不足!");
    tap(*panel->plusBtn());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    // Closed by hand, so that the next box seen comes from the next tap.
    ConfirmPanel::hide();

    // Enough jade: the automatic button's purchase leaves one try and starts nothing.
    my.setDiamond(1000);
    tap(*panel->autoBtn());
    EXPECT_EQ(ConfirmPanel::text(), "挑战次数不足, 主公，确认花费100勾玉购买1次挑战次数么？");
    confirm();
    EXPECT_EQ(my.endLessLeftCount(), 1);
    EXPECT_FALSE(shownPopup<AutoEndlessBuyPanel>());
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NONE);

    // The challenge's purchase starts the battle with none left.
    my.setEndLessLeftCount(0);
    battleAhead();
    tap(*panel->challengeBtn());
    // The price is 200 because the automatic button's purchase already counts as the day's first.
    EXPECT_EQ(ConfirmPanel::text(), "挑战次数不足, 主公，确认花费200勾玉购买1次挑战次数么？");
    confirm();
    // The purchase raises the count from 0 to 1 and the battle takes that try straight away.
    EXPECT_EQ(my.endLessLeftCount(), 0);
    EXPECT_EQ(my.endlessMode(), MyLevelInfo::ENDLESS_MODE_NORMAL);
    EXPECT_EQ(Q::curState(), Q::STATE_ENDLESS_GAME);
    EXPECT_DOUBLE_EQ(my.diamond(), 1000 - 100 - 200);
}

TEST_F(EndlessInfo, TheAutomaticButtonRefusesALowLastRunAndOpensTheRightPopup) {
    auto panel = open();
    ASSERT_TRUE(panel);
    auto& my = GameUtils::myInfo();
    my.setLastEndlessLevel(1);
    tap(*panel->autoBtn());
    EXPECT_EQ(Alert::text(), P::LOW_TEXT);
    // The alert is dismissed before the button is tried again.
    Alert::tapConfirm();
    my.setLastEndlessLevel(10);
    tap(*panel->autoBtn());
    auto buy = shownPopup<AutoEndlessBuyPanel>();
    ASSERT_TRUE(buy);
    // Hidden so that the popup found next belongs to the second tap.
    buy->hide();
    my.setEndlessMode(MyLevelInfo::ENDLESS_MODE_AUTO_RIGHT);
    tap(*panel->autoBtn());
    auto progress = shownPopup<AutoEndlessProcessPanel>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->choice(), 2);
}

TEST_F(EndlessInfo, RewardsLeadToTheDailyRankingAndBackLeadsHome) {
    auto panel = open();
    ASSERT_TRUE(panel);
    tap(*panel->rewardBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_ENDLESS_DAILY_BONUS);
    Q::setPanelState(Q::STATE_ENDLESS_INFO);
    panel = std::dynamic_pointer_cast<P>(Q::getPanel(Q::PANEL_ENDLESS_INFO));
    ASSERT_TRUE(panel);
    panel->onBack();
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

TEST_F(EndlessInfo, TheKeyEOfTheMainMenuEntersTheScreenOnlyInDevelopmentBuilds) {
    // The flag is static and outlives the test, so its value is kept here and put back at the end.
    const bool release = ConfigInfo::RELEASE;
    for (const bool r : {true, false}) {
        SCOPED_TRACE(r);
        ConfigInfo::RELEASE = r;
        ASSERT_TRUE(enterMenu());
        hs.stage().dispatchEventWith(engine::Event::KEY_DOWN, false, static_cast<int>('e'));
        EXPECT_EQ(Q::curState(), r ? Q::STATE_MAIN_MENU : Q::STATE_ENDLESS_INFO);
        // Leaves both possible results of the key, so that the next round enters the main menu
        // anew.
        Q::setPanelState(Q::STATE_RANK_LIST);
    }
    ConfigInfo::RELEASE = release;
}

}  // namespace
