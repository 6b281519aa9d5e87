// The friends screen against the loopback server: the friend list with its
// delete mode and drinks, the search with its add requests, the messages with
// their answers and refusals, the line-up popup, offline, and frames to look
// at.
#include <gtest/gtest.h>

#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/event/MyEvent.h"
#include "engine/controls/TextInput.h"
#include "panelModules/friends/FriendListContainer.h"
#include "panelModules/friends/FriendListItemView.h"
#include "panelModules/friends/FriendLists.h"
#include "panelModules/friends/FriendMsgContainer.h"
#include "panelModules/friends/FriendMsgEvent.h"
#include "panelModules/friends/FriendMsgItemView.h"
#include "panelModules/friends/FriendSearchContainer.h"
#include "panelModules/friends/FriendTopLine.h"
#include "panelModules/friends/FriendsPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/Toasts.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/PanelShots.h"
#include "ui/PlayerInfoContentView.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using Card = FriendListItemView;

// Feeds the friends screen made-up server replies, taps its buttons and checks the cards,
// counters, toasts and the requests received. player() derives its values from the uid, so uid 7
// has fight 1007 and hero sid 507, and a mixed-up card shows by its text; message() wraps such a
// player as the sender. A tab loads its data when it is opened, so a reply has to be set before
// the tap or entry that asks for it. Counts of friends and drinks live in the shared player info,
// which the top line of the tabs displays.
nlohmann::json player(int uid, int isGive = 0, int isFriend = 0) {
    return {{"uid", uid},
            {"name", "玩家" + std::to_string(uid)},
            {"fight", 1000 + uid},
            {"level", 20},
            {"isGive", isGive},
            {"isFriend", isFriend},
            {"mHero", {{"heroId", 10001}, {"heroSid", 500 + uid}, {"grade", 1}}}};
}

// The message id is separate from the sender's uid, so one sender can have several messages. In
// these tests type 1 is a friend request and type 3 a drink.
nlohmann::json message(long long id, int type, const nlohmann::json& sender) {
    return {{"id", id}, {"type", type}, {"sendTimeDesc", "3分钟前"}, {"send", sender}};
}

class Friends : public MenuFixture {
protected:
    // The toast list is static: it is cleared before the test so that old texts don't count, and
    // again afterwards.
    Friends() { TextAlert::clear(); }
    ~Friends() override { TextAlert::clear(); }

    void online() {
        goOnline();
        answerMenu();
        // The four actions succeed with an empty object. The lists have no reply here, because
        // each test sets its own.
        for (const char* path : {"/Social/giveAp", "/Social/delFriend", "/Social/addFriend", "/Social/dealMsg"})
            answer(path, "{}");
    }
    // The counts are drinks already given and taken, not those left: 3 given shows as 12 of 15.
    // Calling it again changes what the next load receives.
    void friendList(const nlohmann::json& players, int given = 0, int taken = 0) {
        answer("/Social/getFriendList",
               nlohmann::json{{"friendList", players}, {"interactInfo", {{"giveApNum", given}, {"rcvApNum", taken}}}}
                   .dump());
    }
    std::shared_ptr<FriendsPanel> enter() {
        Q::setPanelState(Q::STATE_FRIENDS);
        auto panel = std::dynamic_pointer_cast<FriendsPanel>(Q::getPanel(Q::PANEL_FRIENDS));
        EXPECT_TRUE(panel);
        // The list is requested on entry, so its reply has to be in before a test looks at the
        // cards.
        settle();
        return panel;
    }
    // The screen entered online from a main menu whose status reply reminds
    // of friends, so that the "消息" tab shows its dot.
    std::shared_ptr<FriendsPanel> enterWithMessageDot() {
        online();
        friendList(nlohmann::json::array());
        // Cleared first, so that the reminder checked below can come from this menu's reply alone.
        MainMenuTips::reset();
        // Set after online(), which answers the menu's requests too, and before enterMenu(), which
        // makes them.
        answer("/Interface/getMainInfo", R"({"remind":{"friend":1}})");
        enterMenu();
        settle();
        EXPECT_TRUE(MainMenuTips::isFriendTips());
        return enter();
    }
    template <class Tab>
    static std::shared_ptr<Tab> tabOf(const FriendsPanel& panel) {
        // Null when another kind of tab is open, so callers assert the result before they use it.
        return std::dynamic_pointer_cast<Tab>(panel.tab());
    }
    // Taps a button of a card or row and lets its request come back.
    void press(const engine::DisplayObject& button) {
        // The mark is taken before the tap, so toastSaid() can't be satisfied by a toast of an
        // earlier press.
        toastMark.take();
        tap(button);
        settle();
    }
    // One value for each request to the path, in order of arrival, so a test can check the number
    // and the order together.
    std::vector<std::string> fieldsSent(const std::string& path, const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& r : server.requests())
            if (r.path == "/game" + path) values.push_back(r.field(field));
        return values;
    }
    // A missing button counts as not shown, so a check for a hidden button also holds for a card
    // that has none.
    static bool shows(const std::shared_ptr<LabBtn>& button) { return button && button->visible(); }
    // A toast of the latest press.
    bool toastSaid(const std::string& text) const { return toastMark.shown(text); }
    vtest::ToastMark toastMark;
};

TEST_F(Friends, ListCountsLinesAndTheEmptyText) {
    online();
    friendList(nlohmann::json::array(), 3, 1);
    auto panel = enter();
    ASSERT_TRUE(panel);
    auto list = tabOf<FriendListContainer>(*panel);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->emptyLab()->visible());
    // The reply's list is empty, and 3 drinks given out of 15 leave 12.
    EXPECT_EQ(list->topLine()->friendLab()->text(), "好友数：0/20");
    EXPECT_EQ(list->topLine()->sendLab()->text(), "可送酒：12/15");
    EXPECT_FALSE(LoadingSpinner::isShown());

    // Seven friends, one of them without a main hero, which is left out.
    vtest::TraceCapture traces;
    auto seven = nlohmann::json::array();
    for (int uid = 1; uid <= 7; ++uid) seven.push_back(player(uid));
    auto faceless = player(8);
    faceless.erase("mHero");
    seven.push_back(faceless);
    friendList(seven);
    tap(*panel->indexBtns()[FriendsPanel::TAB_LIST]);
    settle();
    // Fetched again, since a reload through the tab button may put a new container in place.
    list = tabOf<FriendListContainer>(*panel);
    ASSERT_TRUE(list);
    EXPECT_EQ(sent("/Social/getFriendList"), 2) << "a tap on the open tab loads it again";
    EXPECT_FALSE(list->emptyLab()->visible());
    ASSERT_EQ(list->cards().size(), 7U);
    EXPECT_TRUE(traces.contains("[friends] a player without a main hero is left out (uid 8)"));
    const auto& lines = list->list()->items();
    // Two cards to a line: seven cards fill three lines and leave one card on the fourth.
    ASSERT_EQ(lines.size(), 4U);
    const auto last = MyScrollContainer::viewOf(lines.back());
    auto* lastLine = dynamic_cast<engine::DisplayObjectContainer*>(last.get());
    ASSERT_TRUE(lastLine);
    EXPECT_EQ(lastLine->numChildren(), 1);
    EXPECT_EQ(list->cards().back()->x(), 0) << "an odd last card stands on the left";
    // The reply held eight players, so the count is one more than the cards.
    EXPECT_EQ(list->topLine()->friendLab()->text(), "好友数：8/20") << "the count is the reply's list";
}

// Counts of the server at the edges of the int range: none below 0, the top
// line's drinks left never negative, a drink given at the top stays there.
TEST_F(Friends, CountsAtTheEdgesOfTheIntRange) {
    online();
    const struct {
        int given;
        const char* left;
    } cases[] = {{-2147483647 - 1, "可送酒：15/15"}, {2147483647, "可送酒：0/15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // The same extreme goes into both counts. The lowest one is raised to 0 and leaves 15 - 0
        // = 15 drinks; the highest would leave a negative number and shows 0.
        friendList(nlohmann::json::array({player(1)}), c.given, c.given);
        auto panel = enter();
        ASSERT_TRUE(panel);
        auto list = tabOf<FriendListContainer>(*panel);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->topLine()->sendLab()->text(), c.left);
        auto& my = GameUtils::myInfo();
        EXPECT_GE(my.curSendNum(), 0);
        EXPECT_GE(my.curRecvNum(), 0);
        press(*list->cards()[0]->sendBtn());
        // From the raised 0 one drink makes 1. At the top another step would overflow the int,
        // which is undefined, so the count has to stand still.
        EXPECT_EQ(my.curSendNum(), c.given < 0 ? 1 : 2147483647);
        // Leaves the screen so that the next round enters it again and loads the new counts.
        Q::setToMain();
        settle();
    }
    // A drink taken and one given back at the top stay there.
    friendList(nlohmann::json::array(), 2147483647, 2147483647);
    auto panel = enter();
    ASSERT_TRUE(panel);
    answer("/Social/getMsgList", nlohmann::json::array({message(102, 3, player(21))}).dump());
    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    settle();
    auto msgs = tabOf<FriendMsgContainer>(*panel);
    ASSERT_TRUE(msgs);
    ASSERT_EQ(msgs->rows().size(), 1U);
    // A copy of the shared pointer, which keeps the row alive even after the list lets go of it.
    const auto back = msgs->rows()[0];
    // Accepting comes first: it raises the count of drinks taken and puts "回赠" in the row, which
    // the next press needs.
    press(*back->acceptBtn());
    press(*back->giveBackBtn());
    auto& my = GameUtils::myInfo();
    EXPECT_EQ(my.curRecvNum(), 2147483647);
    EXPECT_EQ(my.curSendNum(), 2147483647);
    EXPECT_EQ(msgs->topLine()->sendLab()->text(), "可送酒：0/15");
}

TEST_F(Friends, DrinksAndTheDeleteMode) {
    online();
    // The first friend was given a drink already, and the count of 15 uses up the day's allowance.
    friendList(nlohmann::json::array({player(1, 1), player(2), player(3)}), 15);
    auto panel = enter();
    ASSERT_TRUE(panel);
    auto list = tabOf<FriendListContainer>(*panel);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->cards().size(), 3U);
    const auto given = list->cards()[0], other = list->cards()[1];
    EXPECT_FALSE(shows(given->sendBtn())) << "a drink went to him today";
    ASSERT_TRUE(shows(other->sendBtn())) << "no drinks left to give, the button still shows";
    EXPECT_EQ(list->topLine()->sendLab()->text(), "可送酒：0/15");

    press(*other->sendBtn());
    EXPECT_EQ(fieldsSent("/Social/giveAp", "fid"), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(toastSaid("赠送成功"));
    EXPECT_FALSE(shows(other->sendBtn()));
    // The press is sent although no drink is left, and the count goes past 15.
    EXPECT_EQ(GameUtils::myInfo().curSendNum(), 16);

    tap(*list->toggleBtn());
    EXPECT_EQ(list->toggleBtn()->lab()->text(), "取消");
    for (const auto& card : list->cards()) {
        EXPECT_TRUE(shows(card->delBtn()));
        EXPECT_FALSE(shows(card->sendBtn()));
    }
    tap(*list->toggleBtn());
    EXPECT_EQ(list->toggleBtn()->lab()->text(), "删除好友");
    // Leaving delete mode must not simply show each send button again; a card has to remember
    // whether its drink was given.
    EXPECT_FALSE(shows(given->sendBtn()));
    EXPECT_FALSE(shows(other->sendBtn())) << "a drink given stays given";
    EXPECT_TRUE(shows(list->cards()[2]->sendBtn()));

    // A delete in delete mode reloads the list in delete mode.
    tap(*list->toggleBtn());
    // The shorter list is set before the delete, because a successful delete asks for the list
    // again.
    friendList(nlohmann::json::array({player(1, 1), player(2)}));
    press(*list->cards()[2]->delBtn());
    // press() waits for the delete itself; this second wait is for the reload that follows it.
    settle();
    EXPECT_EQ(fieldsSent("/Social/delFriend", "fid"), (std::vector<std::string>{"3"}));
    EXPECT_TRUE(toastSaid("删除好友成功"));
    // One load on entry and one after the delete.
    EXPECT_EQ(sent("/Social/getFriendList"), 2);
    // The same container is read without fetching the tab again: the reload fills it in place,
    // which is how delete mode survives.
    ASSERT_EQ(list->cards().size(), 2U);
    EXPECT_TRUE(list->deleteMode());
    EXPECT_EQ(list->toggleBtn()->lab()->text(), "取消");
    for (const auto& card : list->cards()) EXPECT_TRUE(shows(card->delBtn()));
}

TEST_F(Friends, SearchOffersEachPlayerHisOwnRequest) {
    online();
    friendList(nlohmann::json::array());
    auto panel = enter();
    ASSERT_TRUE(panel);
    tap(*panel->indexBtns()[FriendsPanel::TAB_SEARCH]);
    auto search = tabOf<FriendSearchContainer>(*panel);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->promptLab()->text(), "输入玩家名称进行查找");

    answer("/Social/searchFriend", "[]");
    press(*search->searchBtn());
    // An empty name is not stopped on the client; the server receives it and answers with no
    // players.
    EXPECT_EQ(fieldsSent("/Social/searchFriend", "name"), (std::vector<std::string>{""})) << "sent as typed";
    EXPECT_TRUE(toastSaid("没有符合条件的玩家"));
    EXPECT_TRUE(search->cards().empty());

    // Player 12 is marked as a friend, and stands between two who are not.
    answer("/Social/searchFriend", nlohmann::json::array({player(11), player(12, 0, 1), player(13)}).dump());
    search->input()->setText("玩家");
    press(*search->searchBtn());
    EXPECT_EQ(fieldsSent("/Social/searchFriend", "name").back(), "玩家");
    EXPECT_EQ(search->promptLab()->text(), "点击主将头像查看主公信息");
    ASSERT_EQ(search->cards().size(), 3U);
    const auto& cards = search->cards();
    EXPECT_EQ(cards[0]->head()->nameLab()->text(), "玩家11");
    EXPECT_EQ(cards[2]->head()->nameLab()->text(), "玩家13");
    EXPECT_FALSE(shows(cards[1]->addBtn()));
    EXPECT_TRUE(cards[1]->friendLab()->visible()) << "a friend already";
    EXPECT_FALSE(cards[0]->friendLab()->visible());

    // The third card is pressed before the first, so the order 13, 11 shows that each button sends
    // its own player's uid and not a fixed or last one.
    press(*cards[2]->addBtn());
    press(*cards[0]->addBtn());
    EXPECT_EQ(fieldsSent("/Social/addFriend", "fid"), (std::vector<std::string>{"13", "11"}));
    EXPECT_TRUE(toastSaid("好友申请已发送"));
    EXPECT_FALSE(shows(cards[0]->addBtn()));
    EXPECT_FALSE(shows(cards[2]->addBtn()));

    // Another tab and back: the empty search again.
    tap(*panel->indexBtns()[FriendsPanel::TAB_LIST]);
    settle();
    tap(*panel->indexBtns()[FriendsPanel::TAB_SEARCH]);
    // The tab is fetched again, and its emptied field and prompt show that nothing of the last
    // search is kept.
    search = tabOf<FriendSearchContainer>(*panel);
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->cards().empty());
    EXPECT_EQ(search->input()->text(), "");
    EXPECT_EQ(search->promptLab()->text(), "输入玩家名称进行查找");
}

TEST_F(Friends, MessagesAnswersRefusalsAndTheLastRow) {
    auto panel = enterWithMessageDot();
    ASSERT_TRUE(panel);
    const auto& dot = panel->indexBtns()[FriendsPanel::TAB_MSG]->tip();
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->visible());

    // Refusals by message id: 60 and 65 keep the row, 61 ends it.
    server.on("/game/Social/dealMsg", [](const vtest::LoopbackServer::Request& r, httplib::Response& res) {
        // The reply depends on the message id, so one handler can accept some rows and refuse
        // others. A refusal carries its text in "info", which later shows as the toast.
        const auto id = r.field("msgId");
        const int status = id == "104" ? 60 : id == "105" ? 65 : id == "106" ? 61 : 200;
        res.set_content(status == 200 ? R"({"status":200,"data":{}})"
                                      : R"({"status":)" + std::to_string(status) + R"(,"info":"不行"})",
                        "application/json");
    });
    auto& my = GameUtils::myInfo();
    // A known start, so that the 2 points of the drink can be checked as 12.
    my.setCurAP(10);
    // One sender for both a drink and a friend request: a row matched by sender instead of by
    // message id would settle the wrong one.
    const auto twice = player(21);
    // Seven rows for the different endings: 101 and 102 differ in whether the sender was already
    // given a drink, 104 to 106 are refused, and 107 has a type the screen does not know.
    answer("/Social/getMsgList",
           nlohmann::json::array({message(101, 3, player(20, 1)), message(102, 3, twice), message(103, 1, twice),
                                  message(104, 1, player(22)), message(105, 3, player(23)), message(106, 3, player(24)),
                                  message(107, 9, player(25))})
               .dump());
    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    settle();
    auto msgs = tabOf<FriendMsgContainer>(*panel);
    ASSERT_TRUE(msgs);
    ASSERT_EQ(msgs->rows().size(), 7U);
    EXPECT_EQ(msgs->topLine()->recvLab()->text(), "可饮酒：10/10");
    // Looks a row up in the current list and gives null once it has gone, so the checks below use
    // it to ask whether a row has ended.
    const auto row = [&](long long id) -> std::shared_ptr<FriendMsgItemView> {
        for (const auto& r : msgs->rows())
            if (r->message().id == id) return r;
        return nullptr;
    };
    // Called by hand, so the label check does not depend on the row being scrolled into view.
    row(107)->onShown();
    EXPECT_EQ(row(107)->typeLab()->text(), "") << "an unknown type has no label";
    press(*row(107)->acceptBtn());
    EXPECT_EQ(sent("/Social/dealMsg"), 0) << "and its accept does nothing";

    // A drink from a sender already given one: done.
    press(*row(101)->acceptBtn());
    EXPECT_FALSE(row(101));
    EXPECT_TRUE(toastSaid("饮酒成功，体力+2"));
    EXPECT_EQ(my.curAP(), 12);
    EXPECT_EQ(msgs->topLine()->recvLab()->text(), "可饮酒：9/10");
    // From another: "回赠" in its place, the row stays; then the drink back.
    const auto back = row(102);
    press(*back->acceptBtn());
    ASSERT_TRUE(row(102));
    EXPECT_FALSE(shows(back->acceptBtn()));
    EXPECT_TRUE(shows(back->giveBackBtn()));
    EXPECT_TRUE(shows(back->ignoreBtn()));
    press(*back->giveBackBtn());
    EXPECT_FALSE(row(102));
    // Giving back goes to the sender's uid, 21, and not to the message id, 102.
    EXPECT_EQ(fieldsSent("/Social/giveAp", "fid"), (std::vector<std::string>{"21"}));
    // Giving back uses one of the 15 drinks to give, while the two accepted ones came off the
    // separate count of 10.
    EXPECT_EQ(msgs->topLine()->sendLab()->text(), "可送酒：14/15");
    // The same sender's friend request settles by its own id.
    press(*row(103)->acceptBtn());
    EXPECT_FALSE(row(103));
    // 107 is absent because its accept sent nothing, and the give-back went to another path.
    EXPECT_EQ(fieldsSent("/Social/dealMsg", "msgId"), (std::vector<std::string>{"101", "102", "103"}));
    // Accepting sends op 1; ignoring sends op 2, as the end of the test shows.
    EXPECT_EQ(fieldsSent("/Social/dealMsg", "op"), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(my.curFriendNum(), 1);
    EXPECT_TRUE(toastSaid("添加好友成功"));

    press(*row(104)->acceptBtn());
    press(*row(105)->ignoreBtn());
    // A row that stays must still be usable, so its accept button is checked as well.
    EXPECT_TRUE(row(104)) << "status 60 keeps the row";
    EXPECT_TRUE(shows(row(104)->acceptBtn()));
    EXPECT_TRUE(row(105)) << "status 65 keeps the row";
    EXPECT_TRUE(toastSaid("不行"));
    EXPECT_FALSE(LoadingSpinner::isShown());
    press(*row(106)->acceptBtn());
    EXPECT_FALSE(row(106)) << "any other refusal ends it";

    // The last rows go: the dot hides, on one event.
    int dealt = 0;
    // The listener holds a reference to the local counter, so it is removed before the test ends.
    auto counter = my.addEventListener(MyEvent::MSG_ALL_DEALED, [&](engine::Event&) { ++dealt; });
    // Replaces the handler by id, so that the two rows refused earlier can now be settled.
    server.on("/game/Social/dealMsg", vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    press(*row(104)->ignoreBtn());
    press(*row(105)->ignoreBtn());
    // Two of the three remaining rows have gone; the event has to wait for the last one.
    EXPECT_EQ(dealt, 0);
    // A row of unknown type can't be accepted but can be ignored, so it does not hold the dot for
    // good.
    press(*row(107)->ignoreBtn());
    EXPECT_EQ(dealt, 1);
    EXPECT_FALSE(dot->visible());
    EXPECT_TRUE(msgs->emptyLab()->visible());
    EXPECT_EQ(fieldsSent("/Social/dealMsg", "op").back(), "2");
    my.removeEventListener(counter);
}

// The server may hold more messages than the tab shows: dealing with every
// row shown keeps the dot while the server's list holds more; the next
// opening shows the rest, and dealing with the last of those takes it away.
TEST_F(Friends, TheDotStaysWhileTheServersListHoldsMoreThanTheRowsShown) {
    auto panel = enterWithMessageDot();
    ASSERT_TRUE(panel);
    const auto& dot = panel->indexBtns()[FriendsPanel::TAB_MSG]->tip();
    ASSERT_TRUE(dot && dot->visible());
    auto& my = GameUtils::myInfo();
    int dealt = 0;
    auto counter = my.addEventListener(MyEvent::MSG_ALL_DEALED, [&](engine::Event&) { ++dealt; });

    constexpr int kShown = int(friends::MAX_SHOWN);
    auto all = nlohmann::json::array();
    // One message more than the tab shows, with ids counting from 1, so the one left out has id
    // kShown + 1.
    for (int id = 1; id <= kShown + 1; ++id) all.push_back(message(id, 1, player(id)));
    answer("/Social/getMsgList", all.dump());
    vtest::TraceCapture traces;
    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    settle();
    auto msgs = tabOf<FriendMsgContainer>(*panel);
    ASSERT_TRUE(msgs);
    ASSERT_EQ(msgs->rows().size(), friends::MAX_SHOWN);
    // All but one report as a settled row does; the last goes by its "忽略".
    const auto rows = msgs->rows();
    // Writing i + 1 < size stops before the last row and avoids subtracting from an unsigned size,
    // which would wrap at zero.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        // Stands in for a settled row without a request for each, which keeps the loop free of
        // server round trips.
        FriendMsgEvent done(FriendMsgEvent::CODE_DEL_MSG);
        rows[i]->dispatchEvent(done);
    }
    ASSERT_EQ(msgs->rows().size(), 1u);
    press(*msgs->rows()[0]->ignoreBtn());
    EXPECT_TRUE(msgs->rows().empty());
    // No row is left, yet the event must not fire: the reply held one message more than was dealt
    // with.
    EXPECT_EQ(dealt, 0);
    EXPECT_TRUE(dot->visible()) << "one more message waits on the server";

    // The server's list now holds just the message that was left out, as if the others had been
    // settled there.
    answer("/Social/getMsgList", nlohmann::json::array({all.back()}).dump());
    // The messages are loaded when their tab is opened, so the test goes to another tab and back.
    tap(*panel->indexBtns()[FriendsPanel::TAB_LIST]);
    settle();
    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    settle();
    msgs = tabOf<FriendMsgContainer>(*panel);
    ASSERT_TRUE(msgs);
    ASSERT_EQ(msgs->rows().size(), 1u);
    EXPECT_EQ(msgs->rows()[0]->message().id, kShown + 1);
    press(*msgs->rows()[0]->ignoreBtn());
    // This time the reply and the rows match in number, so the last row brings the single event.
    EXPECT_EQ(dealt, 1);
    EXPECT_FALSE(dot->visible());
    my.removeEventListener(counter);
}

TEST_F(Friends, AnEmptyMessageListFiresNothing) {
    auto panel = enterWithMessageDot();
    ASSERT_TRUE(panel);
    answer("/Social/getMsgList", "[]");
    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    settle();
    auto msgs = tabOf<FriendMsgContainer>(*panel);
    ASSERT_TRUE(msgs);
    EXPECT_TRUE(msgs->emptyLab()->visible());
    EXPECT_EQ(msgs->emptyLab()->text(), "您暂时没有收到任何消息");
    // The dot goes by dealing with messages and not by opening the tab, so an empty reply leaves
    // the reminder as it was.
    EXPECT_TRUE(panel->indexBtns()[FriendsPanel::TAB_MSG]->tip()->visible());
}

TEST_F(Friends, TheHeroIconOpensThePlayerWithHisLineUp) {
    online();
    friendList(nlohmann::json::array({player(5)}));
    // The second hero has no grade, and still has to be counted in the line-up.
    answer("/Social/getUserDetailInfo",
           R"({"btHeroList":[{"heroId":10002,"heroSid":71,"grade":2},{"heroId":10003,"heroSid":72}]})");
    auto panel = enter();
    ASSERT_TRUE(panel);
    auto list = tabOf<FriendListContainer>(*panel);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->cards().size(), 1U);
    const auto& card = list->cards()[0];
    ASSERT_TRUE(card->head()->heroIcon());
    tap(*card->head()->heroIcon());
    settle();
    EXPECT_FALSE(LoadingSpinner::isShown());
    // The details are asked for by the uid of the tapped card.
    EXPECT_EQ(fieldsSent("/Social/getUserDetailInfo", "uid"), (std::vector<std::string>{"5"}));
    auto popup = shownPopup<PlayerInfoPanel>();
    ASSERT_TRUE(popup);
    // The reply is written into the card's own player info, which is why the line-up can be read
    // there.
    ASSERT_EQ(card->info()->workingHeroList.size(), 2U);
    ASSERT_TRUE(card->info()->mainHero);
    // The list's reply gave him the hero sid 500 + 5 = 505; the detailed reply replaces it with
    // 71.
    EXPECT_EQ(card->info()->mainHero->sid(), 71) << "the line-up's first hero is the main hero";
}

TEST_F(Friends, OfflineEveryTabIsEmptyAndNothingIsSent) {
    enterMenu();
    auto panel = enter();
    ASSERT_TRUE(panel);
    auto list = tabOf<FriendListContainer>(*panel);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->emptyLab()->visible());
    tap(*panel->indexBtns()[FriendsPanel::TAB_SEARCH]);
    auto search = tabOf<FriendSearchContainer>(*panel);
    ASSERT_TRUE(search);
    // A plain tap without settling: offline there is no reply to wait for, and the toast is there
    // at once.
    tap(*search->searchBtn());
    EXPECT_TRUE(toastSaid("没有符合条件的玩家"));
    EXPECT_FALSE(LoadingSpinner::isShown());
    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    auto msgs = tabOf<FriendMsgContainer>(*panel);
    ASSERT_TRUE(msgs);
    EXPECT_TRUE(msgs->emptyLab()->visible());
    // Checked after all three tabs and a search, so it covers the requests of each of them.
    EXPECT_TRUE(server.requests().empty());
    tap(*panel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    // The friends panel is dropped on the way out, so the next visit has to build it again.
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_FRIENDS));
}

// Frames to look at: the list, its delete mode, search results, a row with
// "回赠".
TEST_F(Friends, ATopLineDroppedWithoutDisposeHearsNoMoreCounts) {
    auto& my = GameUtils::myInfo();
    auto kept = std::make_shared<FriendTopLine>(true);
    {
        // Destroyed at the closing brace with no dispose call. If its listeners stayed registered,
        // the counters below would call into a dead object.
        auto dropped = std::make_shared<FriendTopLine>(true);
    }
    // Every counter fires; only the line still held redraws.
    my.setCurSendNum(my.curSendNum() + 1);
    my.setCurRecvNum(my.curRecvNum() + 1);
    my.setCurFriendNum(my.curFriendNum() + 1);
    EXPECT_EQ(kept->friendLab()->text(),
              "好友数：" + std::to_string(my.curFriendNum()) + "/" + std::to_string(my.totalFriendNum));
}

TEST_F(Friends, Shots) {
    online();
    auto five = nlohmann::json::array();
    // Player 2 was already given a drink, so the frame shows a card without the send button beside
    // cards that have it.
    for (int uid = 1; uid <= 5; ++uid) five.push_back(player(uid, uid == 2 ? 1 : 0));
    friendList(five, 4, 2);
    auto panel = enter();
    ASSERT_TRUE(panel);
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "friends-list");
    auto list = tabOf<FriendListContainer>(*panel);
    ASSERT_TRUE(list);
    tap(*list->toggleBtn());
    vtest::savePanelShot(hs, "friends-delete");

    tap(*panel->indexBtns()[FriendsPanel::TAB_SEARCH]);
    auto search = tabOf<FriendSearchContainer>(*panel);
    ASSERT_TRUE(search);
    // One of the three is already a friend, so both forms of a search card are in the frame.
    answer("/Social/searchFriend", nlohmann::json::array({player(11), player(12, 0, 1), player(13)}).dump());
    search->input()->setText("玩家");
    press(*search->searchBtn());
    hs.runtime().advance(3000);  // the toasts gone
    vtest::savePanelShot(hs, "friends-search");

    answer("/Social/getMsgList", nlohmann::json::array({message(1, 3, player(21)), message(2, 1, player(22))}).dump());
    tap(*panel->indexBtns()[FriendsPanel::TAB_MSG]);
    settle();
    auto msgs = tabOf<FriendMsgContainer>(*panel);
    ASSERT_TRUE(msgs);
    ASSERT_EQ(msgs->rows().size(), 2U);
    // Accepting the drink puts "回赠" in the first row, beside the untouched friend request in the
    // second.
    press(*msgs->rows()[0]->acceptBtn());
    hs.runtime().advance(3000);
    vtest::savePanelShot(hs, "friends-messages");
}

}  // namespace
