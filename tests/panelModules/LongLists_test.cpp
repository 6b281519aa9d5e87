// Replies of 100,000 valid rows to the screens that list them: the friend
// list, the friend messages and the announcements each show within two
// seconds of the reply (one card or row an entry held the first two for
// minutes and gigabytes, the third laid its columns out again at every row),
// with their first rows, one trace line for the rest, and the counts the
// server sent. The replies reach the screens decoded, as the request layer
// hands them over: its transfer and decoding of megabytes are its own cost.
// Frames of each are kept to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "panelModules/friends/FriendListContainer.h"
#include "panelModules/friends/FriendLists.h"
#include "panelModules/friends/FriendMsgContainer.h"
#include "panelModules/friends/FriendTopLine.h"
#include "panelModules/friends/FriendsPanel.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/TraceCapture.h"
#include "support/ValidRows.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LeftIndexLabBtn.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
constexpr int kRows = 100000;
constexpr double kSecondsAllowed = 2;

using vtest::playerRow;

// A list of kRows entries made by `entry` from their numbers 1 to kRows.
std::string rows(const std::function<std::string(int)>& entry) { return vtest::rowList(kRows, entry); }

class LongLists : public MenuFixture {
protected:
    LongLists() {
        goOnline();
        answerMenu();
        answer("/Social/getFriendList", R"({"friendList":[]})");
        answer("/Social/getMsgList", "[]");
        answer("/Notice/getAnnouncement", "[]");
    }
    // Seconds `show` takes to build the screen's rows from the reply and draw
    // the next frame.
    double secondsToShow(const std::function<void()>& show) {
        const auto start = std::chrono::steady_clock::now();
        show();
        hs.runtime().step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

TEST_F(LongLists, AHundredThousandValidRowsShowWithinTwoSecondsOnEachScreen) {
    vtest::TraceCapture traces;
    const auto friendList = nlohmann::json::parse(R"({"friendList":)" + rows(playerRow) +
                                                  R"(,"interactInfo":{"giveApNum":3,"rcvApNum":1}})");
    const auto messageList = nlohmann::json::parse(rows([](int i) {
        return R"({"id":)" + std::to_string(i) + R"(,"type":)" + (i % 2 ? "1" : "3") +
               R"(,"sendTimeDesc":"3分钟前","send":)" + playerRow(i) + "}";
    }));
    const auto announcements = nlohmann::json::parse(rows([](int i) {
        return R"({"title":"公告)" + std::to_string(i) + R"(","content":"第一行\\n第二行"})";
    }));

    Q::setPanelState(Q::STATE_FRIENDS);
    ASSERT_TRUE(settle());
    auto panel = std::dynamic_pointer_cast<FriendsPanel>(Q::getPanel(Q::PANEL_FRIENDS));
    ASSERT_TRUE(panel);
    auto list = std::dynamic_pointer_cast<FriendListContainer>(panel->tab());
    ASSERT_TRUE(list);
    const double listSeconds = secondsToShow([&] { list->loadList(friendList); });
    EXPECT_EQ(list->cards().size(), friends::MAX_SHOWN);
    EXPECT_EQ(list->topLine()->friendLab()->text(), "好友数：100000/20") << "the count is the server's";
    EXPECT_TRUE(traces.contains("[friends] the players: 100000 entries; the first 100 are shown"));
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "long-friend-list");

    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    ASSERT_TRUE(settle());
    auto messages = std::dynamic_pointer_cast<FriendMsgContainer>(panel->tab());
    ASSERT_TRUE(messages);
    const double messageSeconds = secondsToShow([&] { messages->loadList(messageList); });
    EXPECT_EQ(messages->rows().size(), friends::MAX_SHOWN);
    EXPECT_FALSE(messages->emptyLab()->visible());
    EXPECT_TRUE(traces.contains("[friend messages] the messages: 100000 entries; the first 100 are shown"));
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "long-friend-messages");

    Q::setToMain();
    settle();
    PopupManager::removeAll(true);  // the main menu's own, which its first online visit opens
    auto ann = std::make_shared<AnnoucementPanel>();
    ann->show();
    ASSERT_TRUE(settle());
    const double annSeconds = secondsToShow([&] { ann->applyAnnouncements(announcements); });
    EXPECT_EQ(ann->titleBtns().size(), AnnoucementPanel::MAX_SHOWN);
    EXPECT_EQ(ann->items().size(), AnnoucementPanel::MAX_SHOWN);
    EXPECT_EQ(ann->index(), 0);
    EXPECT_TRUE(traces.contains("[announcements] the announcements: 100000 entries; the first 100 are shown"));
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "long-announcements");
    ann->hide();

    RecordProperty("friend_list_seconds", std::to_string(listSeconds));
    RecordProperty("friend_messages_seconds", std::to_string(messageSeconds));
    RecordProperty("announcements_seconds", std::to_string(annSeconds));
    EXPECT_LT(listSeconds, kSecondsAllowed) << "the friend list";
    EXPECT_LT(messageSeconds, kSecondsAllowed) << "the friend messages";
    EXPECT_LT(annSeconds, kSecondsAllowed) << "the announcements";
}

}  // namespace
