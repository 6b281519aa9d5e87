// The notice bar's poll and scroll, the announcement popup and the new-server
// gift, against the loopback game server.
#include <gtest/gtest.h>

#include <atomic>

#include <chrono>
#include <thread>

#include "data/info/event/MyEvent.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/DisplayEvent.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/AnnoucementPanelItem.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/mainMenu/NewServerGiftItemView.h"
#include "panelModules/mainMenu/NewServerGiftPopup.h"
#include "panelModules/mainMenu/ServerAnnTip.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Runs the notice bar, the announcement popup and the gift popup on the fixture's stage and clock,
// some tests offline and some with set replies from the loopback server. An online test calls
// goOnline() and sets its answers first, then shows the view, lets settle() bring the reply in and
// reads the view's state back. Time moves through hs.runtime().advance(), so a minute's poll costs
// no real minute. The gift tests also read the player's gold and the menu's gift dot, which live
// outside the popups.
class NoticeAndGiftTest : public MenuFixture {};

// Fifteen gift days, each a little gold.
std::string giftInfo(int totalLogin, const std::string& received) {
    // received is spliced in as raw JSON, so callers pass array text such as "[1,2]". Day 2 adds
    // ,{"days":2,"reward":"g:200"}; day 1 goes without the leading comma.
    std::string days;
    for (int d = 1; d <= 15; ++d) days += (d > 1 ? "," : "") + std::string(R"({"days":)") + std::to_string(d) +
                                          R"(,"reward":"g:)" + std::to_string(d * 100) + "\"}";
    return R"({"totalLogin":)" + std::to_string(totalLogin) + R"(,"rewardInfo":[)" + days + R"(],"rcvReward":)" +
           received + "}";
}

}  // namespace

TEST_F(NoticeAndGiftTest, ALongRowScrollsAtFiftyPixelsASecondThenFades) {
    auto bar = std::make_shared<ServerAnnTip>();  // offline: the built-in lines
    hs.stage().addChild(bar);
    EXPECT_DOUBLE_EQ(bar->barWidth(), 480);
    ASSERT_TRUE(bar->visible());
    // A 1,000-px row: (1000 + 480) / 50 = 29.6 s.
    bar->onNotice(json::array({std::string(200, 'x')}));
    const double w = bar->row()->width();
    EXPECT_DOUBLE_EQ(bar->scrollSeconds(), (w + 480) / 50);
    ASSERT_TRUE(bar->clipLayer()->clipRect());
    EXPECT_DOUBLE_EQ(bar->clipLayer()->clipRect()->width, 440);
    EXPECT_DOUBLE_EQ(bar->row()->x(), 480);
    // Half the scroll in milliseconds: 29.6 s gives 14,800 ms, by which the row has gone 740 px,
    // from 480 to -260. The 5 px allowed are a tenth of a second at this speed.
    hs.runtime().advance(static_cast<int>(bar->scrollSeconds() * 500));
    EXPECT_NEAR(bar->row()->x(), 480 - (w + 480) / 2, 5);
    // The casts drop fractions of a millisecond, so 40 ms more carry the clock past the end of the
    // scroll.
    hs.runtime().advance(static_cast<int>(bar->scrollSeconds() * 500) + 40);
    hs.runtime().advance(100);
    EXPECT_TRUE(bar->visible());
    EXPECT_LT(bar->alpha(), 1);
    hs.runtime().advance(200);
    EXPECT_FALSE(bar->visible());
    // Alpha is back at 1 once the bar is hidden; otherwise the next notice would be drawn with
    // what the fade left.
    EXPECT_DOUBLE_EQ(bar->alpha(), 1);
    EXPECT_FALSE(bar->clipLayer()->clipRect());
    bar->removeFromParent(true);
}

TEST_F(NoticeAndGiftTest, OnlineTheBarPollsOnceAMinuteNeverTwiceInFlightAndIgnoresLateReplies) {
    goOnline();
    // A reply held back until the test lets it go, so the minute's tick comes
    // while it is in flight however slow the machine is.
    auto release = std::make_shared<std::atomic<bool>>(false);
    // The handler waits on a server thread while the test drives the clock, hence the atomic. It
    // holds its own share of the flag, so the flag lives as long as the handler needs it.
    server.on("/game/Notice/getNotice", [release](const vtest::LoopbackServer::Request&, httplib::Response& res) {
        // Bounded at 20,000 naps of a millisecond or more, so a test that stops early can't hold
        // the server for ever.
        for (int i = 0; i < 20000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content(R"({"status":200,"data":["迟到的公告"]})", "application/json");
    });
    auto bar = std::make_shared<ServerAnnTip>();
    hs.stage().addChild(bar);
    ASSERT_TRUE(vtest::pumpUntil(hs.runtime(), [&] { return sent("/Notice/getNotice") == 1; }));
    EXPECT_TRUE(bar->isGetting());
    hs.runtime().advance(60000);  // a tick while the first is in flight
    hs.runtime().advance(50);
    EXPECT_EQ(sent("/Notice/getNotice"), 1);
    // Leaving the menu: the late reply changes nothing.
    bar->removeFromParent(true);
    *release = true;
    // The released reply carries a valid line that would fill and show the bar if it were still
    // taken in.
    ASSERT_TRUE(settle());
    EXPECT_FALSE(bar->visible());
    EXPECT_TRUE(bar->row()->items().empty());
}

TEST_F(NoticeAndGiftTest, AnEmptyListStaysHiddenAndAsksAgainAMinuteLaterWrongEntriesAreSkipped) {
    goOnline();
    answer("/Notice/getNotice", "[]");
    auto bar = std::make_shared<ServerAnnTip>();
    hs.stage().addChild(bar);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(bar->visible());
    // With the flag left set after an empty reply, the next tick would count as in flight and the
    // poll would stop for good.
    EXPECT_FALSE(bar->isGetting());
    answer("/Notice/getNotice", R"(["维护公告", 7, {"a":1}, "活动开启"])");
    vtest::TraceCapture trace;
    hs.runtime().advance(60000);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Notice/getNotice"), 2);
    EXPECT_TRUE(bar->visible());
    EXPECT_EQ(bar->row()->items().size(), 2u);
    EXPECT_TRUE(trace.contains("no text; skipped"));
    bar->removeFromParent(true);
}

TEST_F(NoticeAndGiftTest, AnnouncementItemsBreakAtBackslashNWithABreakAfterEachPiece) {
    // The C++ literal a\\nb is four characters, with a backslash and an n in the middle. Both
    // pieces get a break, and an empty text still counts as one piece, hence the single break.
    EXPECT_EQ(AnnoucementPanelItem::breakLines("a\\nb"), "a\nb\n");
    EXPECT_EQ(AnnoucementPanelItem::breakLines(""), "\n");
    AnnoucementPanelItem item("标题", "a\\nb");
    EXPECT_DOUBLE_EQ(item.frame()->height(), item.contentLab()->height() + 80);
    EXPECT_DOUBLE_EQ(item.frame()->width(), 520);
}

TEST_F(NoticeAndGiftTest, AnnouncementsFillBothColumnsAndSelectingScrollsTheTextToTheTop) {
    goOnline();
    std::string body = "[";
    // In the raw string \\n stays two backslashes and an n, which JSON reads as one backslash and
    // an n: the mark breakLines() splits at.
    for (int i = 0; i < 4; ++i)
        body += std::string(i ? "," : "") + R"({"title":"公告)" + std::to_string(i) +
                R"(","content":"第一行\\n第二行\\n第三行\\n第四行\\n第五行\\n第六行\\n第七行"})";
    answer("/Notice/getAnnouncement", body + R"(,{"title":5}])");
    auto panel = std::make_shared<AnnoucementPanel>();
    panel->show();
    EXPECT_EQ(panel->index(), -1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    ASSERT_EQ(panel->titleBtns().size(), 4u);  // the entry of the wrong type is skipped
    EXPECT_EQ(panel->index(), 0);
    EXPECT_TRUE(panel->titleBtns()[0]->selected());
    tap(*panel->titleBtns()[2]);
    EXPECT_EQ(panel->index(), 2);
    EXPECT_FALSE(panel->titleBtns()[0]->selected());
    const auto& column = *panel->contentColumn();
    // The third item's top is the target, but the column can't scroll past its end: with an item
    // at 600 and a limit of 450 it stops at 450.
    EXPECT_DOUBLE_EQ(column.verticalScrollPosition(),
                     std::min(panel->items()[2]->y(), column.maxVerticalScrollPosition()));
    EXPECT_NE(panel->footer()->text().find("客服QQ：" + GameUtils::SUPPORT_QQ), std::string::npos);
    panel->hide();
}

TEST_F(NoticeAndGiftTest, OfflineTheAnnouncementsOpenEmptyAndClose) {
    auto panel = std::make_shared<AnnoucementPanel>();
    panel->show();
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(panel->titleBtns().empty());
    EXPECT_EQ(panel->index(), -1);
    tap(*panel->closeBtn());
    EXPECT_FALSE(shownPopup<AnnoucementPanel>());
}

TEST_F(NoticeAndGiftTest, GiftDaysUpToTheLoginsAreClaimableAndClosingDecidesTheDot) {
    struct Case {
        int totalLogin;
        std::string received;
        int claimable, claimed;
        bool dotAfterClose;
    };
    // A day is claimable if it's within the logins and not yet received: 3 logins with days 1 and
    // 2 taken leave day 3. Twenty logins still give no more than the fifteen days listed. The dot
    // goes true, false, true, so hide() has to move it both ways.
    const Case cases[] = {
        {3, "[1,2]", 1, 2, true},
        {20, "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]", 0, 15, false},
        {1, "[]", 1, 0, true},
    };
    goOnline();
    for (const auto& c : cases) {
        answer("/Activity/getNewSrvGiftInfo", giftInfo(c.totalLogin, c.received));
        auto popup = std::make_shared<NewServerGiftPopup>();
        popup->show();
        ASSERT_TRUE(settle());
        ASSERT_EQ(popup->items().size(), 15u);
        int claimable = 0, claimed = 0;
        for (const auto& item : popup->items()) {
            claimable += item->canUse();
            claimed += item->alreadyGetted();
        }
        EXPECT_EQ(claimable, c.claimable) << c.totalLogin;
        EXPECT_EQ(claimed, c.claimed) << c.totalLogin;
        EXPECT_EQ(popup->day(), c.claimed);
        popup->hide();
        EXPECT_EQ(MainMenuTips::isNewServerGift(), c.dotAfterClose) << c.totalLogin;
    }
}

TEST_F(NoticeAndGiftTest, ClaimingADayPaysItCountsItAndTheCellIgnoresLaterTaps) {
    goOnline();
    answer("/Activity/getNewSrvGiftInfo", giftInfo(3, "[1,2]"));
    answer("/Activity/rcvNewSrvReward", R"([{"type":1,"id":0,"sid":0,"num":300}])");
    auto popup = std::make_shared<NewServerGiftPopup>();
    popup->show();
    ASSERT_TRUE(settle());
    EXPECT_NE(popup->countLab()->text().find("2"), std::string::npos);
    const double gold = GameUtils::myInfo().gold();
    auto third = popup->items()[2];
    ASSERT_TRUE(third->canUse());
    tap(*third->button());
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Activity/rcvNewSrvReward"), 1);
    EXPECT_EQ(server.requests().back().field("day"), "3");
    EXPECT_TRUE(third->alreadyGetted());
    EXPECT_FALSE(third->canUse());
    EXPECT_EQ(popup->day(), 3);
    EXPECT_GT(GameUtils::myInfo().gold(), gold);
    PopupManager::removeAll();  // the reward popup
    tap(*third->button());
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Activity/rcvNewSrvReward"), 1);
    // Opened once more so that hide() judges the dot with all three login days claimed.
    popup->show();
    popup->hide();
    EXPECT_FALSE(MainMenuTips::isNewServerGift());
}

TEST_F(NoticeAndGiftTest, GiftEntriesOfTheWrongTypeAreSkipped) {
    auto popup = std::make_shared<NewServerGiftPopup>();
    vtest::TraceCapture trace;
    // The string entry and the one whose days is an array are dropped, leaving days 1 and 3 in
    // places 0 and 1. In rcvReward the text "3" doesn't count as day 3, so day() is 1 and the
    // second item stays claimable.
    popup->applyGiftInfo(json::parse(
        R"({"totalLogin":2,"rewardInfo":[{"days":1,"reward":"g:100"},"x",{"days":[2],"reward":"g:5"},{"days":3,"reward":"d:5"}],"rcvReward":[1,"3"]})"));
    ASSERT_EQ(popup->items().size(), 2u);
    EXPECT_EQ(popup->items()[1]->day(), 3);
    EXPECT_TRUE(popup->items()[1]->canUse());  // second place, below two logins
    EXPECT_EQ(popup->day(), 1);
    EXPECT_TRUE(trace.contains("wrong type; skipped"));
    popup->dispose();
}
