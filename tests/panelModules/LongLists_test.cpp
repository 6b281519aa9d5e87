// Replies of 100,000 valid rows to the screens that list them: the friend
// list, the friend messages and the announcements (the popup the main menu's
// first online visit opens), each reached as a player reaches it and answered
// by the game server over HTTP on 127.0.0.1. Each shows its first rows within
// two seconds of its request leaving: the transfer and the decoding of
// megabytes, then the screen (one card or row an entry held the first two for
// minutes and gigabytes, the third laid its columns out again at every row).
// The screens show their first rows, one trace line for the rest, and the
// counts the server sent. Frames of each are kept to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Trace.h"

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

// When the request layer sent a path's request and when it had decoded the
// reply, from its own trace lines (each line also goes on to the sink before).
class RequestClock {
public:
    using Clock = std::chrono::steady_clock;

    RequestClock() {
        _previous = engine::Trace::setSink([this](const std::string& line) {
            const auto now = Clock::now();
            if (line.starts_with("[post url to server] ")) _sent.emplace_back(line, now);
            if (line.starts_with("[post complete] ")) _decoded.emplace_back(line, now);
            if (_previous) _previous(line);
        });
    }
    ~RequestClock() { engine::Trace::setSink(std::move(_previous)); }
    RequestClock(const RequestClock&) = delete;
    RequestClock& operator=(const RequestClock&) = delete;

    // The last time a line of that kind named the path; none: never.
    [[nodiscard]] std::optional<Clock::time_point> sent(std::string_view path) const { return last(_sent, path); }
    [[nodiscard]] std::optional<Clock::time_point> decoded(std::string_view path) const {
        return last(_decoded, path);
    }

private:
    using Lines = std::vector<std::pair<std::string, Clock::time_point>>;
    static std::optional<Clock::time_point> last(const Lines& lines, std::string_view path) {
        std::optional<Clock::time_point> at;
        for (const auto& [line, time] : lines)
            if (line.ends_with(path)) at = time;
        return at;
    }

    Lines _sent, _decoded;
    engine::Trace::Sink _previous;
};

// A screen's seconds: from its request leaving to the reply decoded (the
// transfer and the decoding), and from there to the first frame drawn after
// the screen took the reply.
struct Seconds {
    double transfer = 0;
    double screen = 0;
};

class LongLists : public MenuFixture {
protected:
    LongLists() {
        goOnline();
        answerMenu();
    }
    // Opens a screen with `open`, which sends the request of `path`, and
    // turns the game until the reply was taken and the next frame drawn.
    Seconds secondsToShow(const std::string& path, const std::function<void()>& open) {
        open();
        EXPECT_TRUE(settle());
        hs.runtime().step();
        const auto drawn = RequestClock::Clock::now();
        EXPECT_EQ(sent(path), 1) << path << " goes to the game server";
        const auto sentAt = clock.sent(path);
        const auto decodedAt = clock.decoded(path);
        if (!sentAt || !decodedAt) {
            ADD_FAILURE() << path << ": the reply was never decoded";
            return {};
        }
        const auto seconds = [](auto d) { return std::chrono::duration<double>(d).count(); };
        return {seconds(*decodedAt - *sentAt), seconds(drawn - *decodedAt)};
    }
    // The game server's answer with status 200 and that data, sent as it is:
    // the loopback server would otherwise compress the megabytes on the fly,
    // which takes it tens of seconds, a cost of the test's server, not the game's.
    void answerLong(const std::string& path, const std::string& data) {
        server.on("/game" + path, vtest::LoopbackServer::reply(R"({"status":200,"data":)" + data + "}", 200,
                                                              "application/json; charset=utf-8"));
    }
    void record(const std::string& screen, const Seconds& s) {
        RecordProperty(screen + "_transfer_decode_seconds", std::to_string(s.transfer));
        RecordProperty(screen + "_screen_seconds", std::to_string(s.screen));
        EXPECT_LT(s.transfer + s.screen, kSecondsAllowed) << screen;
    }

    vtest::TraceCapture traces;
    RequestClock clock;
};

TEST_F(LongLists, AHundredThousandValidRowsShowWithinTwoSecondsOfTheRequestOnEachScreen) {
    answerLong("/Social/getFriendList",
               R"({"friendList":)" + rows(playerRow) + R"(,"interactInfo":{"giveApNum":3,"rcvApNum":1}})");
    answerLong("/Social/getMsgList", rows([](int i) {
               return R"({"id":)" + std::to_string(i) + R"(,"type":)" + (i % 2 ? "1" : "3") +
                      R"(,"sendTimeDesc":"3分钟前","send":)" + playerRow(i) + "}";
           }));
    answerLong("/Notice/getAnnouncement", rows([](int i) {
               return R"({"title":"公告)" + std::to_string(i) + R"(","content":"第一行\\n第二行"})";
           }));

    std::shared_ptr<FriendsPanel> panel;
    const auto list = secondsToShow("/Social/getFriendList", [&] {
        Q::setPanelState(Q::STATE_FRIENDS);
        panel = std::dynamic_pointer_cast<FriendsPanel>(Q::getPanel(Q::PANEL_FRIENDS));
    });
    ASSERT_TRUE(panel);
    auto friendList = std::dynamic_pointer_cast<FriendListContainer>(panel->tab());
    ASSERT_TRUE(friendList);
    EXPECT_EQ(friendList->cards().size(), friends::MAX_SHOWN);
    EXPECT_EQ(friendList->topLine()->friendLab()->text(), "好友数：100000/20") << "the count is the server's";
    EXPECT_TRUE(traces.contains("[friends] the players: 100000 entries; the first 100 are shown"));
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "long-friend-list");
    record("friend_list", list);

    const auto messages =
        secondsToShow("/Social/getMsgList", [&] { tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]); });
    auto messageTab = std::dynamic_pointer_cast<FriendMsgContainer>(panel->tab());
    ASSERT_TRUE(messageTab);
    EXPECT_EQ(messageTab->rows().size(), friends::MAX_SHOWN);
    EXPECT_FALSE(messageTab->emptyLab()->visible());
    EXPECT_TRUE(traces.contains("[friend messages] the messages: 100000 entries; the first 100 are shown"));
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "long-friend-messages");
    record("friend_messages", messages);

    // The main menu's first online visit opens the announcements by itself.
    const auto announcements = secondsToShow("/Notice/getAnnouncement", [] { Q::setToMain(); });
    const auto ann = shownPopup<AnnoucementPanel>();
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->titleBtns().size(), AnnoucementPanel::MAX_SHOWN);
    EXPECT_EQ(ann->items().size(), AnnoucementPanel::MAX_SHOWN);
    EXPECT_EQ(ann->index(), 0);
    EXPECT_TRUE(traces.contains("[announcements] the announcements: 100000 entries; the first 100 are shown"));
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "long-announcements");
    record("announcements", announcements);
}

}  // namespace
