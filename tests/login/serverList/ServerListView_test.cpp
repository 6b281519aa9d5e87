// The server list overlay: its two sections, the two columns with their
// nudges, the badges, the maintenance rule and the ways it closes.
#include "login/serverList/ServerListView.h"

#include <gtest/gtest.h>

#include "data/config/ConfigInfo.h"
#include "engine/core/Event.h"
#include "engine/display/DisplayEvent.h"
#include "login/serverList/ServerListItemView.h"
#include "net/UrlLoaderService.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/UiFixture.h"

using namespace varnholt;

namespace {

std::vector<ServerInfo> servers(int count, int status = ServerInfo::STATUS_NORMAL) {
    std::vector<ServerInfo> list;
    for (int i = 1; i <= count; ++i) list.push_back({i, "服务器" + std::to_string(i), status, "http://s" + std::to_string(i)});
    return list;
}

// The chosen server is static state in UrlLoaderService and outlives a test, so the destructor
// clears it; otherwise a choice made in one test would still be set in the next.
class ServerList : public UiFixture {
protected:
    ~ServerList() override { UrlLoaderService::clearCurServer(); }
    // The COMPLETE listener adds to one counter per test, not per view, so a test that opens
    // several lists sees the sum of their completions.
    std::shared_ptr<ServerListView> open(int last, int last2, std::vector<ServerInfo> list) {
        auto view = std::make_shared<ServerListView>(last, last2, std::move(list));
        hs.stage().addChild(view);
        view->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { ++completions; });
        return view;
    }
    // Dispatches the trigger event straight at the button, so no touch position or hit test takes
    // part.
    template <class T>
    static void tap(const std::shared_ptr<T>& b) { b->dispatchEventWith(engine::DisplayEvent::TRIGGERED); }
    int completions = 0;
};

// Left column: centred in 315 px and 5 px towards the middle (10 in the recent row).
constexpr double kLeft = (315 - 240) / 2.0;
// The second column starts at 315: 315 + 37.5 = 352.5, against 37.5 for the left one. The nudge is
// added on the left and subtracted on the right.
constexpr double kRight = 315 + (315 - 240) / 2.0;

}  // namespace

TEST_F(ServerList, FiveServersMakeRowsOfTwoTwoAndOneBelowTheHeading) {
    auto view = open(0, 0, servers(5));
    ASSERT_EQ(view->views().size(), 5u);
    EXPECT_TRUE(view->recentViews().empty()) << "no recent section for id 0";
    const double top = view->views()[0]->y();
    EXPECT_GT(top, 10 + 20) << "under the all-servers heading, which stands at the top";
    // Entry i sits in column i % 2 and row i / 2, rows 72 px apart, so the fifth (i = 4) is alone
    // on the left at 144. Offsets count from the first entry, which leaves the heading's height
    // open.
    const double expected[5][2] = {{kLeft + 5, 0}, {kRight - 5, 0}, {kLeft + 5, 72}, {kRight - 5, 72}, {kLeft + 5, 144}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(view->views()[i]->x(), expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(view->views()[i]->y(), top + expected[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(view->contentHeight(), top + 144 + 40 + 10);
}

TEST_F(ServerList, TheRecentRowHoldsTheServersFoundInTheList) {
    struct Case {
        int last, last2;
        std::vector<int> recentIds;
    };
    // The list holds ids 1 to 4, so 0 and 9 match nothing and are dropped. In 9/3 only the second
    // id is found, and it keeps the right column instead of moving left.
    const Case cases[] = {{2, 4, {2, 4}}, {2, 0, {2}}, {9, 3, {3}}, {2, 9, {2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + "/" + std::to_string(c.last2));
        auto view = open(c.last, c.last2, servers(4));
        std::vector<int> ids;
        for (const auto& v : view->recentViews()) ids.push_back(v->getServerInfo().id);
        EXPECT_EQ(ids, c.recentIds);
        // views() covers both sections: 2/4 gives 4 + 2 = 6 entries, 2/0 gives 5.
        EXPECT_EQ(view->views().size(), 4 + ids.size()) << "a recent server is listed twice";
        if (c.last == 2) {
            EXPECT_DOUBLE_EQ(view->recentViews()[0]->x(), kLeft + 10);
        } else {
            EXPECT_DOUBLE_EQ(view->recentViews()[0]->x(), kRight - 10) << "the second id's column";
        }
        EXPECT_GT(view->views().back()->y(), view->recentViews()[0]->y() + 40 + 20);
        view->removeFromParent(true);
    }
}

TEST_F(ServerList, EachStatusShowsItsBadge) {
    // Statuses 2 and 7 have no badge name, and such an entry must hold no badge object at all.
    const std::pair<int, const char*> cases[] = {{1, "推荐"}, {2, ""}, {3, "爆满"}, {4, "维护"}, {5, "新"}, {7, ""}};
    std::vector<ServerInfo> list;
    for (const auto& [status, badge] : cases) list.push_back({status, "s", status, "https://s"});
    auto view = open(0, 0, list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(ServerListItemView::badgeName(cases[i].first), cases[i].second);
        // The first character of an empty name is the terminating zero, so the comparison is false
        // and no badge is expected.
        EXPECT_EQ(static_cast<bool>(view->views()[i]->badge()), *cases[i].second != 0) << cases[i].first;
    }
}

TEST_F(ServerList, AServerUnderMaintenanceCannotBeChosenAnotherCanAndATapOutsideCloses) {
    auto list = servers(2);
    list[0].status = ServerInfo::STATUS_SERVER_DOWN;
    auto view = open(0, 0, list);
    tap(view->views()[0]->button());
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "服务器正在维护中。");
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(view->parent()) << "the list stays open";
    EXPECT_FALSE(UrlLoaderService::curServer());
    Alert::tapConfirm();

    tap(view->views()[1]->button());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view->parent());
    ASSERT_TRUE(UrlLoaderService::curServer());
    EXPECT_EQ(UrlLoaderService::curServer()->id, 2);
    EXPECT_EQ(ConfigInfo::REQUEST_BASE_URL, "http://s2") << "every game request goes there";

    auto again = open(0, 0, servers(2));
    tap(again->bgBtn());
    // One completion from the choice above and one from this tap: COMPLETE also comes when nothing
    // was chosen, so it does not prove a choice.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(again->parent());
    EXPECT_EQ(UrlLoaderService::curServer()->id, 2) << "unchanged";
}

TEST_F(ServerList, AnEntryWithoutAWebAddressIsLeftOut) {
    const auto list = nlohmann::json::parse(R"([
        {"id": 1, "name": "a", "status": 2, "url": "http://a"},
        {"id": 2, "name": "b", "status": 2},
        {"id": 3, "name": "c", "status": 2, "url": "file:///etc"},
        {"id": "4", "name": 5, "status": "x", "url": "https://d/"}])");
    // Must exist before serversOf runs, since the lines checked below are written during that
    // call.
    vtest::TraceCapture traces;
    const auto out = ServerListView::serversOf(list, "reply");
    // Entry 2 lacks an address and entry 3 has a file one; entry 4 stays despite its mistyped
    // fields, with "4" read as 4, 5 as "5" and the unreadable status as 0 plus a trace.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].id, 1);
    EXPECT_EQ(out[1].id, 4);
    EXPECT_EQ(out[1].name, "5");
    EXPECT_EQ(out[1].status, 0);
    EXPECT_TRUE(traces.contains("reply: field \"status\""));
    EXPECT_TRUE(traces.contains("server 3 has no http(s) address"));
    EXPECT_TRUE(ServerListView::serversOf(nlohmann::json::object(), "reply").empty());
}
