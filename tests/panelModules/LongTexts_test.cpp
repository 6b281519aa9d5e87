// Texts of any length from the game server on the screens that show them: an
// announcement's title and content, a failure's `info` (the fatal dialog and
// the tip of a kept failure), a friend's name, a sender's name and a raid
// player's name, each reached as a player reaches it and answered over HTTP on
// 127.0.0.1. Each shows the beginning of its text, as text (markup in it is
// not read), and costs what the same screen costs with a short text in the
// same run: time (from the reply decoded to the frame drawn) within three
// times of it plus half a second, peak memory within 200 MB of it. Frames of the long texts are kept to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "panelModules/friends/FriendListContainer.h"
#include "panelModules/friends/FriendListItemView.h"
#include "panelModules/friends/FriendMsgContainer.h"
#include "panelModules/friends/FriendMsgItemView.h"
#include "panelModules/friends/FriendsPanel.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/AnnoucementPanelItem.h"
#include "panelModules/raid/RaidFixture.h"
#include "panelModules/raid/RaidResultRankList.h"
#include "panelModules/raid/RaidResultRankListItemView.h"
#include "support/ValidRows.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/PanelShots.h"
#include "ui/ConfirmPanel.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/PlayerInfoContentView.h"
#include "ui/TextAlert.h"

using namespace varnholt;

namespace {

// The peak of the process's resident memory since the last reset, in bytes.
long peakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) * 1024;
    return 0;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A server's text of about `bytes`: markup first, then CJK and Latin.
std::string serverText(std::size_t bytes) {
    std::string out = "<font color='#ff0000'>红</font>";
    while (out.size() < bytes) out += "城墙坚固abc";
    return out;
}

// The text without spaces and line breaks, which a wrap may drop.
std::string squeezed(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

// What a label shows, "…" at a cut left out.
std::string shownText(const engine::TextField& label) {
    std::string out;
    for (auto line : label.lineTexts()) {
        if (line.ends_with("…")) line.resize(line.size() - std::string("…").size());
        out += line;
    }
    return out;
}

std::shared_ptr<GameLab> firstLabel(const engine::DisplayObject* object) {
    const auto* box = dynamic_cast<const engine::DisplayObjectContainer*>(object);
    if (!box) return nullptr;
    for (int i = 0; i < box->numChildren(); ++i)
        if (auto lab = std::dynamic_pointer_cast<GameLab>(box->getChildAt(i))) return lab;
    return nullptr;
}

class LongTexts : public RaidFixture {
protected:
    LongTexts() {
        goOnline();
        answerMenu();
    }
    ~LongTexts() override {
        ConfirmPanel::hide();
        TextAlert::clear();
    }
    void answerRaw(const std::string& path, const std::string& body) {
        server.on("/game" + path, vtest::LoopbackServer::reply(body, 200, "application/json; charset=utf-8"));
    }
    void answerLong(const std::string& path, const std::string& data) {
        answerRaw(path, R"({"status":200,"data":)" + data + "}");
    }
};

// A screen of the table: it answers its request with the text, is entered
// once, then opened (or reloaded by a tap on its tab) for each text, and gives
// the label that shows the text and what it should begin with.
struct Screen {
    const char* name;
    std::function<void(const std::string& json)> answer;
    std::function<void()> enter;
    std::function<void()> open;
    std::function<std::shared_ptr<GameLab>()> label;
    std::function<std::string(const std::string&)> expected = [](const std::string& t) { return t; };
};

// A player of the friend replies whose name is `name` (JSON).
std::string namedPlayer(const std::string& name) {
    std::string row = vtest::playerRow(7);
    const std::string written = R"("玩家7")";
    return row.replace(row.find(written), written.size(), name);
}

// The texts need no escapes: a JSON string is the text in quotes.
std::string jsonText(const std::string& text) { return '"' + text + '"'; }

}  // namespace

TEST_F(LongTexts, EachScreenShowsTheBeginningOfAnyTextAtTheCostOfAShortOne) {
    using Q = QelPanelManager;
    const auto toMenu = [&]() {
        Q::setToMain();
        PopupManager::removeAll();
        ConfirmPanel::hide();
        TextAlert::clear();
        settle();
    };
    // The popup the main menu's first online visit opens, opened as it opens it.
    const auto announcements = [&]() {
        PopupManager::removeAll();
        std::make_shared<AnnoucementPanel>()->show();
        settle();
    };
    const auto tapTab = [&](auto panel, int tab) {
        if (panel) tap(*panel->indexBtns()[static_cast<std::size_t>(tab)]);
        settle();
    };
    const auto announcement = []() -> std::shared_ptr<AnnoucementPanelItem> {
        const auto panel = shownPopup<AnnoucementPanel>();
        return panel && !panel->items().empty() ? panel->items()[0] : nullptr;
    };
    const auto friends = [&]() {
        toMenu();
        Q::setPanelState(Q::STATE_FRIENDS);
        settle();
    };
    const auto friendsPanel = [] {
        return std::dynamic_pointer_cast<FriendsPanel>(Q::getPanel(Q::PANEL_FRIENDS));
    };
    const std::vector<Screen> screens = {
        {"announcement title",
         [&](const std::string& s) {
             answerLong("/Notice/getAnnouncement", R"([{"title":)" + s + R"(,"content":"第一行"}])");
         },
         toMenu, announcements, [&] { return announcement() ? announcement()->titleLab() : nullptr; }},
        {"announcement content",
         [&](const std::string& s) {
             answerLong("/Notice/getAnnouncement", R"([{"title":"公告","content":)" + s + "}]");
         },
         toMenu, announcements, [&] { return announcement() ? announcement()->contentLab() : nullptr; },
         [](const std::string& text) { return text + "\n"; }},
        {"failure info",
         [&](const std::string& s) {
             answerRaw("/Interface/getMainInfo", R"({"status":500,"keep":"0","info":)" + s + "}");
         },
         toMenu,
         [&]() {
             toMenu();
             enterMenu();
             settle();
         },
         [] { return firstLabel(ConfirmPanel::view().get()); },
         [](const std::string& text) { return "程序出错啦(错误代码500)," + text; }},
        {"kept failure info",
         [&](const std::string& s) {
             answerRaw("/Interface/getMainInfo", R"({"status":500,"keep":"1","info":)" + s + "}");
         },
         toMenu,
         [&]() {
             toMenu();
             enterMenu();
             settle();
         },
         [] {
             const auto top = UIMananger::getTopContainer();
             for (int i = top->numChildren(); i-- > 0;)
                 if (auto lab = firstLabel(top->getChildAt(i).get())) return lab;
             return std::shared_ptr<GameLab>();
         }},
        {"friend name",
         [&](const std::string& s) {
             answerLong("/Social/getFriendList", R"({"friendList":[)" + namedPlayer(s) + R"(],"interactInfo":{}})");
         },
         friends, [&] { tapTab(friendsPanel(), FriendsPanel::TAB_LIST); },
         [&]() -> std::shared_ptr<GameLab> {
             const auto panel = friendsPanel();
             const auto list = panel ? std::dynamic_pointer_cast<FriendListContainer>(panel->tab()) : nullptr;
             if (!list || list->cards().empty() || !list->cards()[0]->head()) return nullptr;
             return list->cards()[0]->head()->nameLab();
         }},
        {"sender name",
         [&](const std::string& s) {
             answerLong("/Social/getFriendList", R"({"friendList":[],"interactInfo":{}})");
             answerLong("/Social/getMsgList",
                        R"([{"id":1,"type":1,"sendTimeDesc":"3分钟前","send":)" + namedPlayer(s) + "}]");
         },
         friends, [&] { tapTab(friendsPanel(), FriendsPanel::TAB_MSG); },
         [&]() -> std::shared_ptr<GameLab> {
             const auto panel = friendsPanel();
             const auto tab = panel ? std::dynamic_pointer_cast<FriendMsgContainer>(panel->tab()) : nullptr;
             if (!tab || tab->rows().empty() || !tab->rows()[0]->head()) return nullptr;
             return tab->rows()[0]->head()->nameLab();
         }},
        {"raid player name",
         [&](const std::string& s) {
             answerRaw("/Dong/getLastFightInfo",
                         R"({"status":200,"data":{"selfRank":1,"rankList":[{"rank":1,"level":30,"damage":5,"name":)" +
                             s + "}]}}");
         },
         [&]() {
             toMenu();
             RaidPanel::_lastIndex = RaidPanel::TAB_RESULT;
             Q::setPanelState(Q::STATE_RAID);
             settle();
         },
         [&] { tapTab(std::dynamic_pointer_cast<RaidPanel>(Q::getPanel(Q::PANEL_RAID)), RaidPanel::TAB_RESULT); },
         [] () -> std::shared_ptr<GameLab> {
             const auto panel = std::dynamic_pointer_cast<RaidPanel>(Q::getPanel(Q::PANEL_RAID));
             const auto tab = panel ? panel->resultContainer() : nullptr;
             if (!tab || tab->rankList()->list()->items().empty()) return nullptr;
             const auto row = std::dynamic_pointer_cast<RaidResultRankListItemView>(tab->rankList()->list()->items()[0]);
             return row ? row->nameLab() : nullptr;
         }},
    };
    const std::size_t lengths[] = {10 << 10, 100 << 10, 1 << 20, 8 << 20};

    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        answerMenu();  // a failure row's reply stays off the screens after it
        screen.answer(jsonText(serverText(40)));
        screen.enter();
        struct Cost {
            double seconds;
            long bytes;
        };
        const auto run = [&](const std::string& text) -> Cost {
            screen.answer(jsonText(text));
            resetPeak();
            const long before = peakBytes();
            // The screen's time runs from the reply decoded (the request layer's
            // line) to the frame drawn; the transfer and the decoding of the
            // reply are the request layer's, held by its own tests.
            auto decoded = std::chrono::steady_clock::now();
            engine::Trace::Sink previous;
            previous = engine::Trace::setSink([&](const std::string& line) {
                if (line.starts_with("[post complete] ")) decoded = std::chrono::steady_clock::now();
                if (previous) previous(line);
            });
            screen.open();
            hs.runtime().step();
            const Cost cost{std::chrono::duration<double>(std::chrono::steady_clock::now() - decoded).count(),
                            peakBytes() - before};
            engine::Trace::setSink(std::move(previous));
            const auto label = screen.label();
            if (!label) {
                ADD_FAILURE() << "the screen shows no label of the text";
                return cost;
            }
            EXPECT_EQ(label->text().substr(0, 64), screen.expected(text).substr(0, 64)) << "the text, as text";
            const std::string part = squeezed(shownText(*label));
            EXPECT_GE(part.size(), 3u);
            EXPECT_TRUE(squeezed(screen.expected(text).substr(0, part.size() * 2)).starts_with(part))
                << "shows " << part.substr(0, 200);
            return cost;
        };
        const Cost small = run(serverText(40));
        for (const auto bytes : lengths) {
            SCOPED_TRACE(bytes);
            const Cost cost = run(serverText(bytes));
            RecordProperty(std::string(screen.name) + "_" + std::to_string(bytes) + "_seconds",
                           std::to_string(cost.seconds));
            RecordProperty(std::string(screen.name) + "_" + std::to_string(bytes) + "_peak_bytes",
                           std::to_string(cost.bytes));
            EXPECT_LT(cost.seconds, 3 * small.seconds + 0.5) << "short: " << small.seconds << " s";
            EXPECT_LT(cost.bytes, small.bytes + (200L << 20)) << "short: " << small.bytes << " bytes";
            if (bytes == (1u << 20)) {
                std::string shot = std::string("long-text-") + screen.name;
                std::replace(shot.begin(), shot.end(), ' ', '-');
                vtest::savePanelShot(hs, shot);
            }
        }
    }
}
