// The two raid screens against the loopback server: the tab each entry opens
// on, kept apart for the two raids, a re-tap reloading, the help page and the
// back button, offline; and the last raid's report with its own rank, the
// final killer, the ranking rows, the claim and the heroes' details.
#include <gtest/gtest.h>

#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Timer.h"
#include "engine/display/Image.h"
#include "panelModules/raid/RaidFixture.h"
#include "panelModules/raid/RaidResultRankList.h"
#include "panelModules/raid/RaidResultRankListItemView.h"
#include "panelModules/raidSouth/RaidSouthManResultContainer.h"
#include "panelModules/raidSouth/RaidSouthProcContainer.h"
#include "panelModules/rankList/RankImage.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/TextDetailPanel.h"
#include "ui/icon/Icons.h"

using namespace varnholt;

namespace {

// The tests here enter a screen in two ways: enter() opens it on whatever tab the raid was left
// on, while the fixture's report() first sets the remembered tab to 1. Replies have to be set
// before either one, because entering a screen already sends its request.
class RaidScreens : public RaidFixture {
protected:
    // Every raid request answered with something to show.
    void answerAll() {
        goOnline();
        answerMenu();
        answer("/Dong/getDongInfo", info().dump());
        answer("/Meng/getMengInfo", info().dump());
        answer("/Dong/getStatus", R"({"status":1})");
        answer("/Meng/getStatus", R"({"status":1})");
        // A reply of false stands for no finished raid. The report tab is still built from it,
        // only with nothing in it, so tests about tabs can count requests and containers without a
        // full report.
        answer("/Dong/getLastFightInfo", "false");
        answer("/Meng/getLastFightInfo", "false");
    }
    // Sets no replies and leaves the remembered tab alone, unlike open() and report() of the
    // fixture. The state other than STATE_RAID is looked up as the second raid's panel, which
    // comes back through the same base type. The result is null when the panel is absent or of
    // another type, so callers assert it first.
    std::shared_ptr<RaidPanel> enter(const std::string& state) {
        Q::setPanelState(state);
        settle();
        return std::dynamic_pointer_cast<RaidPanel>(
            Q::getPanel(state == Q::STATE_RAID ? Q::PANEL_RAID : Q::PANEL_RAID_SOUNTH_MAN));
    }
};

// A ranking entry of the report.
nlohmann::json entry(int rank, const std::string& name, nlohmann::json heroes = nlohmann::json::array()) {
    // The damage is a real near five thousand million so that it lies past the 32-bit range: rank
    // 10 gives 4999999990, and its level is 30 + 10 = 40. The killer is built with rank 0.
    return {{"rank", rank}, {"name", name}, {"level", 30 + rank}, {"damage", 5000000000.0 - rank},
            {"btHeroList", std::move(heroes)}};
}

// A report of the first raid.
nlohmann::json lastRaid(int status, int selfRank, nlohmann::json rewardList = nlohmann::json::array()) {
    // Twelve entries go past the top ten that can claim. The fight time of 1199 seconds is one
    // short of twenty minutes, so the 19 in the report's text shows that minutes are cut, not
    // rounded. No finalKill is set here; a test of a killed boss adds it, or leaves it out on
    // purpose.
    auto ranks = nlohmann::json::array();
    for (int i = 1; i <= 12; ++i) ranks.push_back(entry(i, "玩家" + std::to_string(i)));
    return {{"dongInfo", {{"status", status}, {"lv", 8}, {"fightTime", 1199}, {"rewardList", std::move(rewardList)}}},
            {"uid", 99},
            {"rankList", ranks},
            {"selfRank", selfRank}};
}

}  // namespace

// Follows one run through both raids with request counts that add up over the whole test, so each
// expected number includes the earlier visits.
TEST_F(RaidScreens, EachRaidOpensOnTheTabItWasLeftOnAndAReTapReloads) {
    answerAll();
    auto dong = enter(Q::STATE_RAID);
    ASSERT_TRUE(dong);
    EXPECT_EQ(dong->index(), RaidPanel::TAB_PROC) << "the first entry of a run";
    ASSERT_TRUE(dong->procContainer());
    EXPECT_EQ(sent("/Dong/getDongInfo"), 1);
    ASSERT_EQ(dong->indexBtns().size(), 2u);

    // The report, then the report again: a re-tap reloads and rebuilds.
    const auto timer = dong->procContainer()->timer();
    // The timer is fetched while the attack tab still exists, since the panel gives no
    // procContainer() after the switch. Holding it lets the test ask afterwards whether disposing
    // the tab stopped it.
    ASSERT_TRUE(timer && timer->running());
    tap(*dong->indexBtns()[1]);
    settle();
    EXPECT_EQ(dong->index(), RaidPanel::TAB_RESULT);
    EXPECT_FALSE(dong->procContainer()) << "the attack tab was disposed";
    EXPECT_FALSE(timer->running()) << "with its timer";
    // Keeping the first container alive means that the rebuilt one cannot get the same address, so
    // the inequality below really proves a new object.
    const auto first = dong->resultContainer();
    ASSERT_TRUE(first);
    tap(*dong->indexBtns()[1]);
    settle();
    // One request for the switch to the tab and one for the re-tap. The single child checked below
    // shows that the old tab was taken out before the new one went in.
    EXPECT_EQ(sent("/Dong/getLastFightInfo"), 2);
    EXPECT_NE(dong->resultContainer(), first);
    EXPECT_EQ(dong->content()->numChildren(), 1);

    // Leaving on the report: the second raid still opens on its attack tab.
    tap(*dong->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_RAID));
    auto meng = enter(Q::STATE_RAID_SOUTH_MAN);
    ASSERT_TRUE(meng);
    EXPECT_EQ(meng->index(), RaidPanel::TAB_PROC);
    EXPECT_TRUE(std::dynamic_pointer_cast<RaidSouthProcContainer>(meng->procContainer()));
    EXPECT_EQ(sent("/Meng/getMengInfo"), 1);
    tap(*meng->backBtn());

    // The first raid opens on its report.
    dong = enter(Q::STATE_RAID);
    ASSERT_TRUE(dong);
    EXPECT_EQ(dong->index(), RaidPanel::TAB_RESULT);
    // Third request: two from the first visit and one from this entry. The count of getDongInfo
    // stays at 1 because a screen that opens on its report does not load the attack tab first.
    EXPECT_EQ(sent("/Dong/getLastFightInfo"), 3);
    EXPECT_EQ(sent("/Dong/getDongInfo"), 1);
}

TEST_F(RaidScreens, AReplyAfterTheScreenWentAwayBuildsNothing) {
    answerAll();
    // Set directly instead of through enter(), which would settle: the info request must still be
    // under way when the state changes.
    Q::setPanelState(Q::STATE_RAID);
    ASSERT_TRUE(LoadingSpinner::isShown());
    Q::setPanelState(Q::STATE_WALL_LEVELUP);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_RAID));
    EXPECT_FALSE(LoadingSpinner::isShown()) << "the spinner of the dropped request is taken down";
    // Lets the late reply arrive. Building the attack tab is what sends getStatus, so a count of 0
    // proves that the reply was dropped and not merely hidden.
    settle();
    EXPECT_EQ(sent("/Dong/getDongInfo"), 1);
    EXPECT_EQ(sent("/Dong/getStatus"), 0) << "no attack tab was built for the late reply";
}

TEST_F(RaidScreens, TheBackButtonLeadsToTheMainMenuFromDeeperInTheStack) {
    answerAll();
    // Puts another state below the raid. A back button that only popped one state would land here
    // and not on the main menu.
    Q::setPanelState(Q::STATE_WALL_LEVELUP);
    auto dong = enter(Q::STATE_RAID);
    ASSERT_TRUE(dong);
    tap(*dong->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_EQ(Q::states().size(), 1u) << "the stack is cleared";
}

TEST_F(RaidScreens, TheHelpButtonOpensEachRaidsPage) {
    answerAll();
    // Each page is known by its heading. The x of the button is moved by getDetalX(), while its y
    // is fixed.
    for (const auto& [state, head] :
         {std::pair{Q::STATE_RAID, std::string("【讨伐董卓】")}, std::pair{Q::STATE_RAID_SOUTH_MAN, std::string("【南蛮入侵】")}}) {
        SCOPED_TRACE(state);
        auto panel = enter(state);
        ASSERT_TRUE(panel && panel->helpBtn());
        EXPECT_DOUBLE_EQ(panel->helpBtn()->x(), RaidPanel::HELP_X + GameConstData::getDetalX());
        EXPECT_DOUBLE_EQ(panel->helpBtn()->y(), RaidPanel::HELP_Y);
        tap(*panel->helpBtn());
        const auto popup = shownPopup<TextDetailPanel>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->title(), "帮  助");
        // rfind with position 0 can match only at the start of the text, so this is a test for a
        // prefix: 0 when the page begins with the heading, npos otherwise.
        EXPECT_EQ(popup->label()->text().rfind(head, 0), 0u) << "page 3, or 7";
        // The popup has to go before the second pass, or shownPopup could find the first raid's
        // page again.
        PopupManager::removeAll();
        Q::setToMain();
    }
}

// goOnline() is not called here, so neither entering nor switching tabs may send a request or put
// up the spinner. The tab index still changes, which keeps the buttons usable without a
// connection.
TEST_F(RaidScreens, OfflineBothTabsStayEmptyAndNothingIsSent) {
    for (const auto& state : {Q::STATE_RAID, Q::STATE_RAID_SOUTH_MAN}) {
        SCOPED_TRACE(state);
        auto panel = enter(state);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(LoadingSpinner::isShown());
        EXPECT_EQ(panel->content()->numChildren(), 0);
        tap(*panel->indexBtns()[1]);
        EXPECT_EQ(panel->index(), RaidPanel::TAB_RESULT);
        EXPECT_FALSE(LoadingSpinner::isShown());
        EXPECT_EQ(panel->content()->numChildren(), 0);
        tap(*panel->backBtn());
        EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    }
    // Covers both raids at once, and every path, not just those of the raids.
    EXPECT_TRUE(server.requests().empty());
}

// The class names are compared letter for letter, including their unusual spelling, because they
// are the names under which the panel manager knows the screens. The last check builds the second
// screen without entering its state.
TEST_F(RaidScreens, TheClassMapBuildsBothScreens) {
    EXPECT_EQ(Q::panelClassName(Q::PANEL_RAID), "RaidPanel");
    EXPECT_EQ(Q::panelClassName(Q::PANEL_RAID_SOUNTH_MAN), "RaidSouthManPanl");
    EXPECT_TRUE(std::dynamic_pointer_cast<RaidSouthManPanl>(Q::getPanel(Q::PANEL_RAID_SOUNTH_MAN)));
}

// ---- the report ----

TEST_F(RaidScreens, NoFinishedRaidShowsAnEmptyReport) {
    // A null reaches the screen as an empty record.
    for (const char* reply : {"false", "null", "{}"}) {
        SCOPED_TRACE(reply);
        // Leaves the screen of the previous pass, so that report() enters it anew and the new
        // reply is read.
        Q::setToMain();
        auto tab = report(false, reply);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->reportLab()->text(), "");
        EXPECT_FALSE(tab->rankImg()->visible());
        EXPECT_FALSE(tab->killImg()->visible());
        EXPECT_TRUE(tab->rankList()->list()->items().empty());
        // The caption stands alone here. A missing rank adds the words for no strike only when
        // there is a finished raid, as the case of rank 0 in the next test shows.
        EXPECT_EQ(tab->rankLab()->text(), "你的排名");
        EXPECT_FALSE(tab->claimEnabled());
        EXPECT_EQ(labelOf(tab->bonusBtn()), "领取奖励");
    }
}

TEST_F(RaidScreens, TheReportTellsTheOutcomeTheOwnRankAndTheClaim) {
    struct Case {
        const char* what;
        int status, selfRank;
        nlohmann::json rewardList;
        std::string caption, claimLabel;
        bool badge, claim;
    };
    // A claim needs a killed boss, an own rank from 1 to 10 and a rewardList without that rank.
    // With rank 4, the list [1, 4] means claimed and [1] still open; the text "4" counts like the
    // number. After an escape the button stays locked even for rank 2. A braced list such as {1}
    // builds a JSON array with one element.
    const Case cases[] = {
        {"escape, rank 2", 3, 2, nlohmann::json::array(), "你的排名", "领取奖励", true, false},
        {"kill, rank 4, claimed", 2, 4, {1, 4}, "你的排名", "已领取", true, false},
        {"kill, rank 4, not yet", 2, 4, {1}, "你的排名", "领取奖励", true, true},
        {"kill, rank 4 claimed as text", 2, 4, {"4"}, "你的排名", "已领取", true, false},
        {"kill, outside the top ten", 2, 11, nlohmann::json::array(), "你的排名    未上榜", "领取奖励", false, false},
        {"kill, no strike", 2, 0, nlohmann::json::array(), "你的排名    未讨伐", "领取奖励", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q::setToMain();
        auto reply = lastRaid(c.status, c.selfRank, c.rewardList);
        // Only a killed boss has a killer. An escape reports without the name, so the escape case
        // goes without the field.
        if (c.status == 2) reply["finalKill"] = entry(0, "关云长");
        auto tab = report(false, reply.dump());
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->rankLab()->text(), c.caption);
        EXPECT_EQ(tab->rankImg()->visible(), c.badge);
        if (c.badge) {
            ASSERT_EQ(tab->rankImg()->pictures().size(), 1u);
        }
        EXPECT_EQ(tab->claimEnabled(), c.claim);
        EXPECT_EQ(labelOf(tab->bonusBtn()), c.claimLabel);
        // The two outcomes have different texts, but both take the level 8 and the 19 minutes from
        // the same record.
        if (c.status == 2)
            EXPECT_EQ(tab->reportLab()->text(),
                      "8级董卓，经过大约19分钟的战斗，最终被关云长击破。伤害血量前10名的主公，请点击本页面的“领取奖励”按钮来享受战果吧！");
        else
            EXPECT_EQ(tab->reportLab()->text(),
                      "8级董卓，在讨伐19分钟后侥幸逃跑，未能被击破。讨伐失败的情况下，各位主公将无法获得礼包。所以，主公们一定要并肩战斗，齐心协力，别留给董卓逃跑的机会。");
    }
}

TEST_F(RaidScreens, TheClaimShowsTheRewardsAndLocksTheButton) {
    // Rank 4 is not in the list [1], so the button starts out open.
    auto reply = lastRaid(2, 4, {1});
    reply["finalKill"] = entry(0, "关云长");
    answer("/Dong/rcvReward", R"([{"type":1,"id":0,"sid":0,"num":500}])");
    auto tab = report(false, reply.dump());
    ASSERT_TRUE(tab);
    auto& my = GameUtils::myInfo();
    // Read before the claim: the 500 of the reply is added to whatever the fresh player owns, so
    // the test does not depend on the starting amount.
    const double gold = my.gold();
    ASSERT_TRUE(tab->claimEnabled());
    tap(*tab->bonusBtn());
    settle();
    EXPECT_EQ(sent("/Dong/rcvReward"), 1);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_DOUBLE_EQ(my.gold(), gold + 500);
    EXPECT_FALSE(tab->claimEnabled());
    EXPECT_EQ(labelOf(tab->bonusBtn()), "已领取");
    PopupManager::removeAll();

    // The second raid claims through its own request, reading its own field.
    Q::setToMain();
    auto meng = lastRaid(2, 1);
    // The record is copied under the second raid's field before the first one is erased. With only
    // mengInfo left, a screen that still read dongInfo would find no killed boss and lock the
    // claim.
    meng["mengInfo"] = meng["dongInfo"];
    meng.erase("dongInfo");
    meng["finalKill"] = entry(0, "关云长");
    // An empty reward list is a valid answer; what counts here is which path the request takes.
    answer("/Meng/rcvReward", "[]");
    tab = report(true, meng.dump());
    ASSERT_TRUE(std::dynamic_pointer_cast<RaidSouthManResultContainer>(tab));
    EXPECT_EQ(tab->reportLab()->text().rfind("8级孟获，经过大约19分钟的战斗，最终被关云长击破。", 0), 0u);
    ASSERT_TRUE(tab->claimEnabled());
    tap(*tab->bonusBtn());
    settle();
    EXPECT_EQ(sent("/Meng/rcvReward"), 1);
    // Still the one claim from the first half, so the second raid did not send to the first raid's
    // path.
    EXPECT_EQ(sent("/Dong/rcvReward"), 1);
}

TEST_F(RaidScreens, TheKillersRowHeadsTheRankingAndTheKillIconIsTheKillersOwn) {
    auto& my = GameUtils::myInfo();
    for (const bool mine : {true, false}) {
        SCOPED_TRACE(mine ? "the player is the killer" : "another killer");
        Q::setToMain();
        auto reply = lastRaid(2, 1);
        reply["finalKill"] = entry(0, "关云长");
        // The icon depends on the uid of the report, not on the rank: selfRank is 1 in both
        // passes, and only the pass with the player's own uid shows it.
        reply["uid"] = mine ? my.uid : my.uid + 1;
        auto tab = report(false, reply.dump());
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->killImg()->visible(), mine) << "ranking first does not show it";
        const auto& items = tab->rankList()->list()->items();
        // Twelve ranked rows and the killer's row in front of them.
        ASSERT_EQ(items.size(), 13u);
        const auto killer = std::dynamic_pointer_cast<RaidResultRankListItemView>(items[0]);
        ASSERT_TRUE(killer);
        // The killer's row has position -1, so the ranked rows keep rank minus one as their
        // position although they sit one place further down: items[10] is rank 10 at position 9.
        EXPECT_EQ(killer->position(), -1);
        EXPECT_TRUE(killer->hasFootLine());
        EXPECT_EQ(killer->nameLab()->text(), "关云长");
        ASSERT_EQ(killer->rankImg()->pictures().size(), 1u) << "the final-blow mark";
        const auto tenth = std::dynamic_pointer_cast<RaidResultRankListItemView>(items[10]);
        EXPECT_EQ(tenth->position(), 9);
        EXPECT_FALSE(tenth->hasFootLine());
        EXPECT_EQ(tenth->damageLab()->text(), "4999999990") << "a whole damage past the int range";
        EXPECT_EQ(tenth->levelLab()->text(), "40");
    }
}

TEST_F(RaidScreens, AKilledBossWithoutItsKillerReportsAnEmptyName) {
    vtest::TraceCapture traces;
    // The report is of a killed boss but has no finalKill. The sentence then closes without a
    // name, no extra row heads the ranking (12 rows, not 13), and rank 3 can still claim.
    auto tab = report(false, lastRaid(2, 3).dump());
    ASSERT_TRUE(tab);
    EXPECT_TRUE(traces.contains("[raid] the report of a killed boss names no final killer"));
    EXPECT_EQ(tab->reportLab()->text().rfind("8级董卓，经过大约19分钟的战斗，最终被击破。", 0), 0u);
    EXPECT_FALSE(tab->killImg()->visible());
    EXPECT_EQ(tab->rankList()->list()->items().size(), 12u);
    EXPECT_TRUE(tab->claimEnabled());
}

TEST_F(RaidScreens, AHeroOfTheRankingOpensReadOnlyAndBackReloadsTheReport) {
    auto& my = GameUtils::myInfo();
    // The player's own main hero gets the same id and sid as the first hero of the ranking entry.
    // The row must nevertheless show the hero as the reply describes it, with grade 2.
    my.mainHero = HeroPool::createNewHero(10002, 777);
    const int mainSid = 777;
    auto heroes = nlohmann::json::array(
        {{{"heroId", 10002}, {"heroSid", mainSid}, {"grade", 2}, {"exp", 500}, {"skillExp", 30}, {"equip1", "0"}},
         {{"heroId", 10015}, {"heroSid", 9001}, {"grade", 1}, {"exp", 0}, {"skillExp", 0}}});
    // An escaped boss has no killer's row, so the entry replaced at index 0 of the ranking is also
    // items[0] of the list.
    auto reply = lastRaid(3, 2);
    reply["rankList"][0] = entry(1, "玩家1", heroes);
    auto tab = report(false, reply.dump());
    ASSERT_TRUE(tab);
    const auto row = std::dynamic_pointer_cast<RaidResultRankListItemView>(tab->rankList()->list()->items()[0]);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->heroIcons().size(), 2u);
    EXPECT_DOUBLE_EQ(row->heroIcons()[0]->x(), RaidResultRankListItemView::HEROES_X);
    EXPECT_EQ(row->heroes()[0]->grade(), 2);
    tap(*row->heroIcons()[1]);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    // The state data is kept in a local because any_cast returns a pointer into it; the pointer is
    // good only as long as this copy lives.
    const auto current = Q::curData();
    const auto* data = std::any_cast<HeroInfoStateData>(&current);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->info->id(), 10015);
    // The page gets the ids of the whole row in the row's order, not just the hero that was
    // tapped.
    EXPECT_EQ(data->allList, (std::vector<int>{10002, 10015}));
    EXPECT_FALSE(data->isSelf);
    EXPECT_FALSE(data->enableEquip);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_RAID));

    // The hero page had taken the raid screen down, so going back builds it anew on the remembered
    // report tab and asks for the report a second time.
    Q::setToLastState();
    settle();
    EXPECT_EQ(Q::curState(), Q::STATE_RAID);
    auto panel = std::dynamic_pointer_cast<RaidPanel>(Q::getPanel(Q::PANEL_RAID));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), RaidPanel::TAB_RESULT);
    EXPECT_EQ(sent("/Dong/getLastFightInfo"), 2);
}

TEST_F(RaidScreens, AReportThatIsNoRecordReportsNothingWithATrace) {
    vtest::TraceCapture traces;
    auto tab = report(false, "[1,2]");
    ASSERT_TRUE(tab);
    EXPECT_TRUE(traces.contains("[raid] the last report is no record"));
    EXPECT_FALSE(tab->claimEnabled());

    Q::setToMain();
    // Without this the traces of the first reply would still be there for the checks of the
    // second.
    traces.clear();
    // A record, but without dongInfo. Rank 3 alone would be good enough for a claim, yet without a
    // killed boss the button stays locked. The ranking is still shown, and its entry without rank
    // and heroes must give a row.
    tab = report(false, R"({"selfRank":3,"rankList":[{"name":"无名"}]})");
    ASSERT_TRUE(tab);
    EXPECT_TRUE(traces.contains("lacks or mistypes dongInfo"));
    EXPECT_EQ(tab->reportLab()->text(), "");
    EXPECT_FALSE(tab->claimEnabled()) << "no killed boss, no claim";
    const auto row = std::dynamic_pointer_cast<RaidResultRankListItemView>(tab->rankList()->list()->items()[0]);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->rankImg()->pictures().size(), 1u) << "a row without rank shows the final-blow mark";
    EXPECT_TRUE(row->heroIcons().empty());
}

namespace {

// A ranking longer than a report holds (one of 100,000 entries): the report
// shows its first rows, in order, at once, with one line saying so.
TEST_F(RaidScreens, AHugeRankingShowsItsFirstRowsAtOnce) {
    // With no killer's row in front, the last row shown is entry 1000 and has position 999. A
    // killed boss would shift this by one.
    auto reply = lastRaid(3, 3);  // the boss escaped
    auto& ranks = reply["rankList"];
    ranks = nlohmann::json::array();
    for (int i = 1; i <= 5000; ++i) ranks.push_back({{"rank", i}, {"name", "玩家"}});
    // The capture begins before the report is opened, since the line about the cut is written
    // while the list is filled.
    vtest::TraceCapture traces;
    auto tab = report(false, reply.dump());
    ASSERT_TRUE(tab);
    const auto& rows = tab->rankList()->list()->items();
    ASSERT_EQ(rows.size(), RaidResultRankList::MAX_ROWS);
    const auto last = std::dynamic_pointer_cast<RaidResultRankListItemView>(rows.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->position(), static_cast<int>(RaidResultRankList::MAX_ROWS) - 1);
    EXPECT_TRUE(traces.contains("[raid] the report's ranking: 5000 entries; the first 1000 are shown"));
}

}  // namespace
