// Replies of 100,000 valid rows to the screens that list them: the friend
// list, the friend messages, the announcements, the assist choice and the
// fight-capacity ranking, each reached as a player reaches it and answered
// by the game server over HTTP on 127.0.0.1. Each costs about what it costs
// with 100 rows in the same run (so that the guard holds on a loaded
// machine): from the reply decoded to its first frame at most three times the
// time and 0.5 s more, and from its request to that frame at most 200 MB more
// of the heap. The screens show their first rows, one trace line for the
// rest, and the counts the server sent. Frames of each are kept to look at.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/info/PlayerInfo.h"
#include "engine/core/Trace.h"

#include "panelModules/friends/FriendListContainer.h"
#include "panelModules/friends/FriendLists.h"
#include "panelModules/friends/FriendMsgContainer.h"
#include "panelModules/friends/FriendTopLine.h"
#include "panelModules/friends/FriendsPanel.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/rankList/RankListItemView.h"
#include "panelModules/rankList/RankListPanel.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendPanel.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendPanelView.h"
#include "support/TraceCapture.h"
#include "support/ValidRows.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LeftIndexLabBtn.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of the bytes its allocator has handed out and
// not yet taken back (its public interface; the header is not installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace varnholt;

namespace {

using Q = QelPanelManager;
constexpr int kShort = 100;
constexpr int kLong = 100000;
constexpr double kTimes = 3;
constexpr double kSecondsMore = 0.5;
constexpr std::size_t kBytesMore = 200u << 20;

using vtest::playerRow;

// The heap in use: the sanitizer's count in the sanitizer tree (its own
// allocator serves every allocation there), the C library's elsewhere.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// When the request layer sent a path's request and when it had decoded the
// reply, from its own trace lines (each line also goes on to the sink before),
// and the heap in use at each line: the decoded reply and its body are both
// held when "[post complete]" is written.
class RequestClock {
public:
    using Clock = std::chrono::steady_clock;

    RequestClock() {
        _previous = engine::Trace::setSink([this](const std::string& line) {
            const auto now = Clock::now();
            _mostHeld = std::max(_mostHeld, heapInUse());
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
    // The most heap in use at a line or a call since the last restart.
    std::size_t mostHeld() {
        _mostHeld = std::max(_mostHeld, heapInUse());
        return _mostHeld;
    }
    void restartHeld() { _mostHeld = heapInUse(); }

private:
    using Lines = std::vector<std::pair<std::string, Clock::time_point>>;
    static std::optional<Clock::time_point> last(const Lines& lines, std::string_view path) {
        std::optional<Clock::time_point> at;
        for (const auto& [line, time] : lines)
            if (line.ends_with(path)) at = time;
        return at;
    }

    Lines _sent, _decoded;
    std::size_t _mostHeld = 0;
    engine::Trace::Sink _previous;
};

// What a screen cost: the seconds from the reply decoded to the first frame
// drawn after the screen took it (the screen's work, which grows with the
// rows it builds), and the most heap in use from its request to that frame.
// The seconds of the body's way through the loopback and of its decoding are
// recorded only: they grow with the body's bytes, whatever the rows, at the
// decoder's pace (bench/json_bench.cpp times it at the byte limit).
struct Cost {
    double seconds = 0;
    double transferSeconds = 0;
    double decodeSeconds = 0;
    std::size_t heldBytes = 0;
};

// The replies of the five screens with `count` rows each.
std::string friendsReply(int count) {
    return R"({"friendList":)" + vtest::rowList(count, playerRow) + R"(,"interactInfo":{"giveApNum":3,"rcvApNum":1}})";
}
std::string messagesReply(int count) {
    return vtest::rowList(count, [](int i) {
        return R"({"id":)" + std::to_string(i) + R"(,"type":)" + (i % 2 ? "1" : "3") +
               R"(,"sendTimeDesc":"3分钟前","send":)" + playerRow(i) + "}";
    });
}
std::string announcementsReply(int count) {
    return vtest::rowList(count, [](int i) {
        return R"({"title":"公告)" + std::to_string(i) + R"(","content":"第一行\n第二行"})";
    });
}
std::string rankingReply(int count) {
    return R"({"list":)" + vtest::rowList(count, [](int i) {
               const std::string n = std::to_string(i);
               return R"({"rank":)" + n + R"(,"name":"将)" + n + R"(","level":50,"fightCapacity":)" +
                      std::to_string(900000 - i) + R"(,"btHeroList":[{"heroId":10001,"heroSid":)" + n +
                      R"(,"grade":1}]})";
           }) +
           R"(,"self":{"rank":54321}})";
}

class LongLists : public MenuFixture {
protected:
    LongLists() {
        goOnline();
        answerMenu();
    }

    // Opens a screen with `open`, which sends the request of `path` that the
    // server answers with `data`, and turns the game until the reply was taken
    // and the next frame drawn. The server holds the reply's body only so long.
    Cost costToShow(const std::string& path, std::string data, const std::function<void()>& open) {
        answerLong(path, std::move(data));
        const int before = sent(path);
        clock.restartHeld();
        open();
        EXPECT_TRUE(settle());
        hs.runtime().step();
        const auto drawn = RequestClock::Clock::now();
        EXPECT_EQ(sent(path), before + 1) << path << " goes to the game server";
        const auto sentAt = clock.sent(path);
        const auto decodedAt = clock.decoded(path);
        const auto written = _lastByte[path]->load();
        if (!sentAt || !decodedAt || written == RequestClock::Clock::time_point{}) {
            ADD_FAILURE() << path << ": the reply was never decoded";
            return {};
        }
        const auto seconds = [](auto d) { return std::chrono::duration<double>(d).count(); };
        const Cost cost{seconds(drawn - *decodedAt), seconds(written - *sentAt), seconds(*decodedAt - written),
                        clock.mostHeld()};
        answer(path, "[]");
        return cost;
    }
    // The game server's answer with status 200 and that data, sent as it is
    // (the loopback server would otherwise compress the megabytes on the fly,
    // which takes it tens of seconds, a cost of the test's server, not the
    // game's) in pieces of a megabyte, keeping when the socket took the last.
    void answerLong(const std::string& path, std::string data) {
        data.insert(0, R"({"status":200,"data":)");
        data += '}';
        auto body = std::make_shared<const std::string>(std::move(data));
        auto& lastByte = _lastByte[path];
        lastByte = std::make_shared<std::atomic<RequestClock::Clock::time_point>>();
        server.on("/game" + path, [body, lastByte](const vtest::LoopbackServer::Request&, httplib::Response& res) {
            lastByte->store({});
            res.set_content_provider(
                body->size(), "application/json; charset=utf-8",
                [body, lastByte](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    const std::size_t n = std::min<std::size_t>(length, 1 << 20);
                    if (!sink.write(body->data() + offset, n)) return false;
                    if (offset + n == body->size()) lastByte->store(RequestClock::Clock::now());
                    return true;
                });
        });
    }

    // Each screen opened with the replies of `count` rows, what it shows
    // checked, and its cost.
    std::map<std::string, Cost> showAll(int count, bool keepShots);

    vtest::TraceCapture traces;
    RequestClock clock;

private:
    std::map<std::string, std::shared_ptr<std::atomic<RequestClock::Clock::time_point>>> _lastByte;
};

std::map<std::string, Cost> LongLists::showAll(int count, bool keepShots) {
    SCOPED_TRACE(std::to_string(count) + " rows");
    const std::size_t shown = std::min<std::size_t>(count, 100);
    const std::string counted = std::to_string(count) + " entries; the first 100 are shown";
    const bool cut = static_cast<std::size_t>(count) > shown;
    const auto shot = [&](const char* name) {
        hs.runtime().advance(300);
        if (keepShots) vtest::savePanelShot(hs, name);
    };
    std::map<std::string, Cost> costs;

    std::shared_ptr<FriendsPanel> panel;
    costs["friend list"] = costToShow("/Social/getFriendList", friendsReply(count), [&] {
        Q::setPanelState(Q::STATE_FRIENDS);
        panel = std::dynamic_pointer_cast<FriendsPanel>(Q::getPanel(Q::PANEL_FRIENDS));
    });
    if (!panel) {
        ADD_FAILURE() << "no friends panel";
        return costs;
    }
    auto friendList = std::dynamic_pointer_cast<FriendListContainer>(panel->tab());
    if (!friendList) {
        ADD_FAILURE() << "no friend list";
        return costs;
    }
    EXPECT_EQ(friendList->cards().size(), shown);
    EXPECT_EQ(friendList->topLine()->friendLab()->text(), "好友数：" + std::to_string(count) + "/20")
        << "the count is the server's";
    EXPECT_EQ(traces.contains("[friends] the players: " + counted), cut);
    shot("long-friend-list");

    costs["friend messages"] =
        costToShow("/Social/getMsgList", messagesReply(count), [&] { tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]); });
    auto messageTab = std::dynamic_pointer_cast<FriendMsgContainer>(panel->tab());
    if (!messageTab) {
        ADD_FAILURE() << "no message tab";
        return costs;
    }
    EXPECT_EQ(messageTab->rows().size(), shown);
    EXPECT_FALSE(messageTab->emptyLab()->visible());
    EXPECT_EQ(traces.contains("[friend messages] the messages: " + counted), cut);
    shot("long-friend-messages");

    // The popup as the settings' button opens it (the main menu's first
    // online visit opens it so too).
    costs["announcements"] =
        costToShow("/Notice/getAnnouncement", announcementsReply(count), [] { std::make_shared<AnnoucementPanel>()->show(); });
    const auto ann = shownPopup<AnnoucementPanel>();
    if (!ann) {
        ADD_FAILURE() << "no announcements";
        return costs;
    }
    EXPECT_EQ(ann->titleBtns().size(), shown);
    EXPECT_EQ(ann->items().size(), shown);
    EXPECT_EQ(ann->index(), 0);
    EXPECT_EQ(traces.contains("[announcements] the announcements: " + counted), cut);
    shot("long-announcements");

    costs["assist choice"] = costToShow("/Mission/getUnionList", vtest::rowList(count, playerRow), [] {
        Q::setPanelState(Q::STATE_SELECT_ASSIST_FRIEND, InGameStateData{1, 1001, false, {}});
    });
    const auto assist = std::dynamic_pointer_cast<SelectAssistFriendPanel>(Q::getPanel(Q::PANEL_SELECT_ASSIST_FRIEND));
    if (!assist) {
        ADD_FAILURE() << "no assist choice";
        return costs;
    }
    EXPECT_EQ(assist->cards().size(), shown);
    EXPECT_EQ(assist->cards().back()->info()->uid, static_cast<int>(shown));
    EXPECT_EQ(traces.contains("[assist choice] the players: " + counted), cut) << "the length is the server's";
    shot("long-assist-choice");

    costs["fight-capacity ranking"] =
        costToShow("/Rank/getFightCapacityList", rankingReply(count), [] { Q::setPanelState(Q::STATE_RANK_LIST); });
    const auto ranking = std::dynamic_pointer_cast<RankListPanel>(Q::getPanel(Q::PANEL_RANK_LIST));
    if (!ranking) {
        ADD_FAILURE() << "no ranking";
        return costs;
    }
    const auto& rows = ranking->rows(RankListPanel::FIGHT_CAPACITY);
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(RankListPanel::MAX_COUNT));
    if (rows.empty()) return costs;
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(static_cast<bool>(rows[i]->entry()), i < static_cast<std::size_t>(count)) << "row " << i;
    EXPECT_EQ(*rows[0]->entry(), nlohmann::json::parse(
                                     R"({"rank":1,"name":"将1","level":50,"fightCapacity":899999,)"
                                     R"("btHeroList":[{"heroId":10001,"heroSid":1,"grade":1}]})"));
    EXPECT_EQ(ranking->selfRankLab()->text(), "54321") << "the own rank is the server's";
    shot("long-ranking");
    return costs;
}

}  // namespace

TEST_F(LongLists, AHundredThousandRowsCostEachScreenAboutWhatAHundredDo) {
    showAll(kShort, false);  // the first showing of each screen builds what every later one reuses
    const auto few = showAll(kShort, false);
    const auto many = showAll(kLong, true);
    for (const auto& [screen, cost] : many) {
        SCOPED_TRACE(screen);
        const Cost& against = few.at(screen);
        RecordProperty(screen + " seconds (100 rows)", std::to_string(against.seconds));
        RecordProperty(screen + " seconds (100000 rows)", std::to_string(cost.seconds));
        RecordProperty(screen + " transfer seconds (100000 rows)", std::to_string(cost.transferSeconds));
        RecordProperty(screen + " decode seconds (100000 rows)", std::to_string(cost.decodeSeconds));
        RecordProperty(screen + " MB held (100 rows)", std::to_string(against.heldBytes >> 20));
        RecordProperty(screen + " MB held (100000 rows)", std::to_string(cost.heldBytes >> 20));
        EXPECT_LT(cost.seconds, kTimes * against.seconds + kSecondsMore);
        EXPECT_LT(cost.heldBytes, against.heldBytes + kBytesMore);
    }
    EXPECT_EQ(many.size(), 5u);
}
