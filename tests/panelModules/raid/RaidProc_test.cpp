// The raid in progress against the loopback server, on a stepped clock: the
// countdowns and what they move, the cool-down with the paid strike, the begin
// replies of both strikes, the ranking or the notice by the status, the second
// raid's daily limit, whole HP figures, and replies that are not what they
// should be.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "engine/controls/Scale3Image.h"
#include "engine/display/Image.h"
#include "panelModules/raid/RaidBossHPBar.h"
#include "panelModules/raid/RaidFixture.h"
#include "panelModules/raid/RaidProcRankList.h"
#include "panelModules/raid/RaidProcRankListItemView.h"
#include "panelModules/raidSouth/RaidSouthProcContainer.h"
#include "panelModules/rankList/RankImage.h"
#include "support/TraceCapture.h"
#include "engine/display/TextField.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"
#include "ui/TextDetailPanel.h"

using namespace varnholt;

namespace {

// The tests step the clock by hand through seconds(), so a countdown moves only when a test says
// so. Two replies feed the attack tab: the info reply sets the countdowns, the buttons and the HP,
// and the status reply chooses between the ranking and the notice.
class RaidProc : public RaidFixture {
protected:
    // The confirm box and the toasts are reached through static calls and would outlive a test.
    // This destructor runs before the fixture's, so they are gone before the game scene is taken
    // down.
    ~RaidProc() override {
        ConfirmPanel::hide();
        TextAlert::clear();
    }
};

}  // namespace

TEST_F(RaidProc, BeforeOpeningTheCountdownRunsToTheOpeningAndTheNoticeStays) {
    // Both countdowns are given from now: five seconds to the opening and an hour to the escape.
    auto tab = attack(false, info({{"status", 0}, {"beginLeft", 5}, {"endLeft", 3600}}), {{"status", 0}});
    ASSERT_TRUE(tab);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(tab->countDownLab()->text(), "开始倒计时:\n00:00:05");
    EXPECT_EQ(labelOf(tab->enterBtn()), "等待开启");
    EXPECT_FALSE(enabled(*tab->enterBtn()));
    EXPECT_FALSE(tab->hpBar()->visible());
    EXPECT_FALSE(tab->hpLab()->visible());
    ASSERT_TRUE(tab->noticeBox()->visible());
    EXPECT_FALSE(tab->noticeTitle()->visible());
    EXPECT_TRUE(tab->noticeCaption()->visible());
    EXPECT_EQ(tab->noticeText()->text(), "讨伐董卓每天12:30开启");
    EXPECT_FALSE(tab->rankList()->visible());
    EXPECT_EQ(tab->nameLab()->text(), "钢铁董卓\nLV 3");

    // Four ticks leave one second, and the button must still wait. The fifth tick opens the raid
    // without any request.
    seconds(4);
    EXPECT_EQ(labelOf(tab->enterBtn()), "等待开启");
    seconds(1);
    EXPECT_EQ(labelOf(tab->enterBtn()), "讨伐");
    EXPECT_TRUE(enabled(*tab->enterBtn()));
    // The escape countdown has been running during the wait as well: 3600 - 5 = 3595 seconds,
    // which is 00:59:55.
    EXPECT_EQ(tab->countDownLab()->text(), "逃跑倒计时：\n00:59:55");
    EXPECT_TRUE(tab->hpBar()->visible());
    EXPECT_TRUE(tab->hpLab()->visible());
    EXPECT_EQ(tab->noticeText()->text(), "讨伐董卓每天12:30开启") << "the timer leaves the notice alone";
    EXPECT_EQ(sent("/Dong/getDongInfo"), 1);
    EXPECT_EQ(sent("/Dong/getStatus"), 1) << "the tab sends nothing by itself";
}

TEST_F(RaidProc, TheEscapeCountdownEndsTheRaidWhateverItsState) {
    struct Case {
        const char* what;
        int status, beginLeft, endLeft, ticks;
    };
    // The end wins over the opening. In the first case endLeft is already 0, so a single tick ends
    // the raid although five seconds to the opening remain; in the last the end comes at second 3,
    // before the opening at 10.
    const Case cases[] = {
        {"waiting, already past its end", 0, 5, 0, 1},
        {"open, the boss escapes", 1, 0, 2, 2},
        {"waiting, the end before the opening", 0, 10, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q::setToMain();
        auto tab = attack(false, info({{"status", c.status}, {"beginLeft", c.beginLeft}, {"endLeft", c.endLeft}}));
        ASSERT_TRUE(tab);
        seconds(c.ticks);
        EXPECT_EQ(tab->data()->status, 2);
        EXPECT_EQ(labelOf(tab->enterBtn()), "已结束");
        EXPECT_FALSE(enabled(*tab->enterBtn()));
        EXPECT_FALSE(tab->hpBar()->visible());
        // Twenty more seconds carry the waiting cases past their opening times of 5 and 10. A
        // timer that went on counting to the opening would set the status to open again.
        seconds(20);
        EXPECT_EQ(tab->data()->status, 2) << "an ended raid never opens";
    }
}

TEST_F(RaidProc, ACoolDownOffersThePaidStrikeUntilItRunsOut) {
    // 90 seconds print as 00:01:30. The price has a fraction to show how it is cut: 20.8 becomes
    // 20, where rounding would give 21.
    auto tab = attack(false, info({{"cooldownLeft", 90}, {"cost", 20.8}}));
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->enterBtn()->visible());
    ASSERT_TRUE(shown(tab->againBtn()));
    EXPECT_FALSE(enabled(*tab->againBtn())) << "再次讨伐 has no action";
    EXPECT_EQ(labelOf(tab->againBtn()), "再次讨伐");
    EXPECT_EQ(tab->cooldownLab()->text(), "00:01:30");
    ASSERT_TRUE(shown(tab->diamondBtn()));
    EXPECT_TRUE(enabled(*tab->diamondBtn()));
    EXPECT_EQ(labelOf(tab->diamondBtn()), "立刻讨伐");
    EXPECT_TRUE(shown(tab->diamondIcon()));
    EXPECT_EQ(tab->costLab()->text(), "20") << "the price is cut to an integer";
    // One second before the end the paid strike is still on offer; the next tick swaps the
    // controls for the plain strike button.
    seconds(89);
    EXPECT_EQ(tab->cooldownLab()->text(), "00:00:01");
    seconds(1);
    EXPECT_TRUE(shown(tab->enterBtn()));
    EXPECT_EQ(labelOf(tab->enterBtn()), "讨伐");
    // The casts give the buttons and labels one common type, which the braced list needs to be
    // looped over.
    for (const auto& o : {std::static_pointer_cast<engine::DisplayObject>(tab->againBtn()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->cooldownLab()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->diamondBtn()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->costLab())})
        EXPECT_FALSE(o->visible());

    // "立刻讨伐" is offered whatever the status.
    Q::setToMain();
    // Status 3 ends the raid for the strike button, whose label says so, while the paid button
    // stays enabled because the cool-down is still running.
    tab = attack(false, info({{"status", 3}, {"cooldownLeft", 30}}), {{"status", 3}});
    ASSERT_TRUE(tab);
    EXPECT_TRUE(enabled(*tab->diamondBtn()));
    EXPECT_EQ(labelOf(tab->enterBtn()), "已结束");
}

TEST_F(RaidProc, APaidStrikeWithTooLittleJadeOffersTheCashShopAndSendsNothing) {
    auto tab = attack(false, info({{"cooldownLeft", 60}, {"cost", 50}}));
    ASSERT_TRUE(tab);
    auto& my = GameUtils::myInfo();
    // One less than the price of 50, so the test sits right on the edge of the check.
    my.setDiamond(49);
    tap(*tab->diamondBtn());
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    // Gives a request time to go out, so that the count of 0 below means something. The price is
    // checked on the client before anything is sent.
    settle();
    EXPECT_EQ(sent("/Dong/beginFight"), 0);
    EXPECT_DOUBLE_EQ(my.diamond(), 49);
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(RaidProc, TheBeginReplyStartsTheBattleTellsTheEndOrReloads) {
    struct Case {
        const char* what;
        bool paid;
        int status;
        // The battle state, the toast, or "reload".
        std::string expect;
    };
    // Statuses 0 and 1 both start the battle, 2 and 3 show a toast and stay on the screen, and any
    // other number reloads the tab. The paid and the free strike share these rules.
    const Case cases[] = {
        {"free, status 1", false, 1, Q::STATE_RAID_GAME}, {"free, status 0", false, 0, Q::STATE_RAID_GAME},
        {"paid, status 1", true, 1, Q::STATE_RAID_GAME},  {"paid, status 0", true, 0, Q::STATE_RAID_GAME},
        {"killed", false, 2, "目标已被击杀"},             {"paid, escaped", true, 3, "目标已逃跑"},
        {"free, unknown status", false, 7, "reload"},     {"paid, unknown status", true, 7, "reload"},
    };
    auto& my = GameUtils::myInfo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q::setToMain();
        TextAlert::clear();
        // Set again for each case, because a paid strike that starts a battle takes from it.
        my.setDiamond(100);
        // The HP in this reply differs from the one in the info reply below, so the battle's data
        // reveals which of the two it was taken from.
        answer("/Dong/beginFight", nlohmann::json{{"statusInfo", {{"status", c.status}, {"hp", 444444}}},
                                                  {"key", "strike-key"}}
                                       .dump());
        // The cool-down decides which button is there to be tapped: 60 seconds bring up the paid
        // one, 0 the free one.
        auto tab = attack(false, info({{"cooldownLeft", c.paid ? 60 : 0}, {"cost", 30.5}, {"hp", 555555}}));
        ASSERT_TRUE(tab);
        vtest::TraceCapture traces;
        // The server's log runs on through all the cases, so each case compares against the counts
        // taken just before its tap.
        const int infos = sent("/Dong/getDongInfo"), begins = sent("/Dong/beginFight");
        tap(c.paid ? *tab->diamondBtn() : *tab->enterBtn());
        settle();
        ASSERT_EQ(sent("/Dong/beginFight"), begins + 1);
        std::string type;
        // The loop keeps the type of the last matching request, which is the one of this case. The
        // logged path carries the prefix /game that the path given to answer() does not have.
        for (const auto& r : server.requests())
            if (r.path == "/game/Dong/beginFight") type = r.field("type");
        EXPECT_EQ(type, c.paid ? "2" : "1");
        EXPECT_FALSE(LoadingSpinner::isShown());
        if (c.expect == Q::STATE_RAID_GAME) {
            EXPECT_EQ(Q::curState(), Q::STATE_RAID_GAME);
            const auto current = Q::curData();
            const auto* data = std::any_cast<RaidStateData>(&current);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->lv, 3);
            EXPECT_EQ(data->key, "strike-key");
            // A paid strike starts from the HP the screen showed, a free one
            // from the HP of its begin reply.
            EXPECT_DOUBLE_EQ(data->hp, c.paid ? 555555 : 444444);
            // The price of 30.5 is cut to 30 before it is taken: 100 - 30 = 70. A free strike
            // leaves the jade as it was.
            EXPECT_DOUBLE_EQ(my.diamond(), c.paid ? 70 : 100);
            EXPECT_FALSE(Q::hasPanel(Q::PANEL_RAID)) << "the battle hides the screen";
            EXPECT_EQ(RaidPanel::_lastIndex, 0);
        } else if (c.expect == "reload") {
            EXPECT_EQ(Q::curState(), Q::STATE_RAID);
            EXPECT_EQ(sent("/Dong/getDongInfo"), infos + 1) << "the tab shows the server's state again";
            EXPECT_TRUE(traces.contains("[raid] the strike begin of /Dong/beginFight answers the status 7"));
            // An unknown status must cost nothing, also for the paid strike: the jade is taken
            // only once the reply lets the battle start.
            EXPECT_DOUBLE_EQ(my.diamond(), 100);
        } else {
            EXPECT_EQ(Q::curState(), Q::STATE_RAID);
            ASSERT_FALSE(TextAlert::recentTexts().empty());
            EXPECT_EQ(TextAlert::recentTexts().back(), c.expect);
            EXPECT_DOUBLE_EQ(my.diamond(), 100) << "nothing is spent";
            EXPECT_EQ(sent("/Dong/getDongInfo"), infos);
        }
    }
}

TEST_F(RaidProc, TheStatusReplyShowsTheRankingOrTheNotice) {
    // Open: the ranking of the info reply, in its order, the player's own row marked.
    auto tab = attack(false, info({{"rankList", rankList(10)}}));
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tab->rankList()->visible());
    EXPECT_FALSE(tab->noticeBox()->visible());
    const auto& rows = tab->rankList()->rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0]->nameLab()->text(), "玩家1");
    // The fixture gives entry i a damage of 9000 - i, so the first row shows 8999.
    EXPECT_EQ(rows[0]->damageLab()->text(), "8999");
    EXPECT_FALSE(rows[0]->isOwn());
    EXPECT_TRUE(rows[1]->isOwn());
    EXPECT_TRUE(rows[8]->hasFootLine());
    EXPECT_FALSE(rows[9]->hasFootLine()) << "the tenth row closes the frame";
    ASSERT_EQ(rows[9]->rankImg()->pictures().size(), 2u) << "rank 10 in two digits";

    // Another player of the same name is marked too.
    auto twins = rankList(2);
    // The entries carry no uid, so a row is known as the player's own by its name alone. With the
    // name in both entries, the first row is marked as well.
    twins[0]["name"] = "曹孟德";
    Q::setToMain();
    tab = attack(false, info({{"rankList", twins}}));
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->rankList()->rows()[0]->isOwn());

    // A longer ranking than the frame holds: its first ten rows, one trace line.
    {
        vtest::TraceCapture traces;
        Q::setToMain();
        // Only ten rows are built from the 5000 entries, taken from the front in the order of the
        // reply.
        tab = attack(false, info({{"rankList", rankList(5000)}}));
        ASSERT_TRUE(tab);
        ASSERT_EQ(tab->rankList()->rows().size(), 10u);
        EXPECT_EQ(tab->rankList()->rows()[9]->nameLab()->text(), "玩家10");
        EXPECT_TRUE(traces.contains("[raid] the live ranking: 5000 entries; the first 10 are shown"));
    }

    // An empty ranking: the heads alone.
    Q::setToMain();
    tab = attack(false, info({{"rankList", nlohmann::json::array()}}));
    ASSERT_TRUE(tab);
    // An open raid shows the ranking's frame even with nobody in it; it does not fall back to the
    // notice.
    EXPECT_TRUE(tab->rankList()->visible());
    EXPECT_TRUE(tab->rankList()->rows().empty());

    struct Case {
        int status;
        std::string title, caption, text;
    };
    // A killed boss names the killer in the title and adds a caption over the text. An escape has
    // no caption, so the empty string here means that the caption is hidden.
    const Case cases[] = {
        {2, "关云长\n，最终击杀！", "温馨提示：",
         "若想参加挑战钢铁董卓的任务，一定要留意任务的开启时间哦！击破董卓的时间大约在20分钟左右，来晚的主公只能坐等明日再次开启啦！"},
        {3, "摔！董卓已逃跑", "",
         "主公们一定要齐心协力，不要给董卓逃跑的机会！讨伐失败的话，是没有排名奖励的呢。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Q::setToMain();
        // The status reply alone decides the notice, as the info reply still says open. Its 7200
        // seconds to the opening print as 02:00:00.
        tab = attack(false, info({{"beginLeft", 7200}}), {{"status", c.status}, {"finalKillName", "关云长"}});
        ASSERT_TRUE(tab);
        EXPECT_FALSE(tab->rankList()->visible());
        ASSERT_TRUE(tab->noticeBox()->visible());
        EXPECT_EQ(tab->noticeTitle()->text(), c.title);
        EXPECT_EQ(tab->noticeCaption()->visible(), !c.caption.empty());
        EXPECT_EQ(tab->noticeText()->text(), c.text);
        EXPECT_EQ(tab->countDownLab()->text(), "开始倒计时:\n02:00:00");
    }

    // Any other status: neither.
    Q::setToMain();
    // An unknown status must not leave a ranking or a notice on the screen.
    tab = attack(false, info(), {{"status", 9}});
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->rankList()->visible());
    EXPECT_FALSE(tab->noticeBox()->visible());
}

TEST_F(RaidProc, HpAndDamageStayWholeRealsBeyondTheIntRange) {
    const auto row = StaticData::getRaidMeng(12);
    ASSERT_TRUE(row);
    // Guards the test's premise: this HP lies above 2147483647, the largest 32-bit int. If the
    // table changed, the checks below would no longer reach past that range.
    ASSERT_DOUBLE_EQ(row->hp(), 2205000000.0) << "the shipped table's twelfth level";
    auto tab = attack(true, info({{"lv", 12}, {"hp", 2205000000.0}, {"damage", 3000000000.0}, {"fightLimit", 7}}));
    ASSERT_TRUE(tab);
    EXPECT_DOUBLE_EQ(tab->hpBar()->fillWidth(), RaidBossHPBar::FILL_WIDTH) << "a full bar";
    EXPECT_DOUBLE_EQ(tab->curHP(), 2205000000.0);
    EXPECT_EQ(tab->damageLab()->text(), "造成总伤害：3000000000");
    EXPECT_EQ(tab->nameLab()->text(), "钢铁孟获\nLV 12");

    // Half of it, read from text.
    Q::setToMain();
    // The HP comes as text and is half of the level's 2205000000, so the bar must fill to half its
    // width. A number in quotes is therefore read as a number.
    tab = attack(true, info({{"lv", 12}, {"hp", "1102500000"}}));
    ASSERT_TRUE(tab);
    EXPECT_DOUBLE_EQ(tab->hpBar()->fillWidth(), RaidBossHPBar::FILL_WIDTH / 2);
}

// The level table's rows under a level a reply gives: a level the table
// lacks (missing, 0, negative, no number or past the table) reads its first
// row, with the "not found" line that names the level.
TEST_F(RaidProc, ALevelTheTableLacksReadsItsFirstRowWithATraceLine) {
    for (const bool south : {false, true}) {
        // The table is taken by its key only for its length, which gives the last level and, one
        // past it, the first level that is lacking.
        const auto& table = StaticData::getMapByKey(south ? "raidMeng" : "raid");
        const auto full = [&](int level) {
            return south ? StaticData::getRaidMeng(level)->hp() : StaticData::getRaid(level)->hp();
        };
        const double first = full(1), last = full(table.length());
        // This makes the two rows tell apart. The HP sent is half of the last level's, so the last
        // row would give half a bar, while the smaller first row gives more than half, up to a
        // full bar.
        ASSERT_LT(first, last);
        struct Case {
            const char* what;
            nlohmann::json lv;
            int missing;  // the level read, which the table lacks
        };
        // The last column is the level after reading, as the trace names it: missing and text
        // become 0, -7 stays -7, and 1e300 is held at the largest int, 2147483647.
        const Case cases[] = {{"missing", nullptr, 0},   {"0", 0, 0},
                              {"negative", -7, -7},      {"text", "高", 0},
                              {"past the table", table.length() + 1, table.length() + 1},
                              {"past the int range", 1e300, 2147483647}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(south ? "second raid, " : "first raid, ") + c.what);
            Q::setToMain();
            vtest::TraceCapture traces;
            auto reply = info({{"hp", last / 2}});
            // A null in the table means that the field is taken out of the reply, not that it is
            // sent as null.
            if (c.lv.is_null())
                reply.erase("lv");
            else
                reply["lv"] = c.lv;
            auto tab = attack(south, reply);
            ASSERT_TRUE(tab);
            // The expected width uses the first row's HP as the full bar and stops at 1: if the HP
            // sent were three times the first row's, the bar would be just full.
            EXPECT_NEAR(tab->hpBar()->fillWidth(), RaidBossHPBar::FILL_WIDTH * std::min(1.0, last / 2 / first), 0.01);
            EXPECT_TRUE(traces.contains(std::string(south ? "raidMeng" : "raid") + " data (id =" +
                                        std::to_string(c.missing) + ") not found, use default instead"));
        }
    }
}

TEST_F(RaidProc, TheSecondRaidHidesEveryStrikeControlAtItsDailyLimit) {
    // The cool-down of 30 seconds would normally bring up the paid strike. At 7 of 7 strikes the
    // limit goes first and hides those controls too.
    auto tab = attack(true, info({{"fightNum", 7}, {"fightLimit", 7}, {"cooldownLeft", 30}}));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->countLab()->text(), "已挑战次数：7/7");
    for (const auto& o : {std::static_pointer_cast<engine::DisplayObject>(tab->enterBtn()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->againBtn()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->cooldownLab()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->diamondBtn()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->diamondIcon()),
                          std::static_pointer_cast<engine::DisplayObject>(tab->costLab())})
        EXPECT_FALSE(o->visible());
    // One second longer than the cool-down, the moment at which the strike button would otherwise
    // come back.
    seconds(31);
    EXPECT_FALSE(tab->enterBtn()->visible()) << "the timer keeps them hidden";

    // Below the limit: the first raid's controls, its own requests and battle state.
    Q::setToMain();
    answer("/Meng/beginFight", R"({"statusInfo":{"status":1,"hp":5},"key":"k"})");
    // One strike below the limit and with no cool-down, so the plain strike button is there again.
    tab = attack(true, info({{"fightNum", 6}, {"fightLimit", 7}}));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->countLab()->text(), "已挑战次数：6/7");
    EXPECT_EQ(tab->rankLab()->text(), "你的排名：4");
    EXPECT_EQ(tab->damageLab()->text(), "造成总伤害：123456");
    // One request for each of the two entries in this test.
    EXPECT_EQ(sent("/Meng/getStatus"), 2);
    ASSERT_TRUE(shown(tab->enterBtn()));
    tap(*tab->enterBtn());
    settle();
    EXPECT_EQ(sent("/Meng/beginFight"), 1);
    EXPECT_EQ(sent("/Dong/beginFight"), 0);
    EXPECT_EQ(Q::curState(), Q::STATE_RAID_SOUTH_GAME);
}

TEST_F(RaidProc, TheBackgroundOpensInTheDetailPopup) {
    for (const bool south : {false, true}) {
        SCOPED_TRACE(south ? "second raid" : "first raid");
        Q::setToMain();
        auto tab = attack(south, info());
        ASSERT_TRUE(tab);
        EXPECT_EQ(labelOf(tab->detailBtn()), "背景简介");
        tap(*tab->detailBtn());
        const auto popup = shownPopup<TextDetailPanel>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->title(), "详  情");
        // Paragraphs apart by blank lines: four, and two.
        const std::string& text = popup->label()->text();
        // There is one paragraph more than there are separators. The search goes on two characters
        // after each match, behind the pair of line breaks just counted, so no pair is counted
        // twice.
        std::size_t paragraphs = 1;
        for (auto at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++paragraphs;
        EXPECT_EQ(paragraphs, south ? 2u : 4u);
        // Clears the popup so that the second pass cannot find the first raid's text.
        PopupManager::removeAll();
    }
}

TEST_F(RaidProc, StrangeRepliesReadAsZeroWithOneTrace) {
    vtest::TraceCapture traces;
    // An info reply that is no record, a level without a row, a status as text.
    auto tab = attack(false, nlohmann::json::array(), {{"status", "1"}});
    ASSERT_TRUE(tab);
    EXPECT_TRUE(traces.contains("[raid] the raid info of /Dong/ lacks or mistypes status, beginLeft, endLeft"));
    // However many fields are lacking, they are named together in one line. Counting the lines by
    // their common start would catch one trace for each field.
    EXPECT_EQ(std::count_if(traces.lines().begin(), traces.lines().end(),
                            [](const std::string& l) { return l.find("[raid] the raid info") != std::string::npos; }),
              1);
    EXPECT_EQ(tab->data()->status, 0);
    EXPECT_TRUE(tab->rankList()->rows().empty());
    // The first raid shows the count alone; only the second adds its limit, as in 7/7.
    EXPECT_EQ(tab->countLab()->text(), "已挑战次数：0");

    Q::setToMain();
    traces.clear();
    // The level 999 is a proper number, so the line about mistyped fields does not name it; it
    // shows up only when the table is asked for its row. The HP is text without a number and is
    // named there.
    auto odd = info({{"lv", 999}, {"hp", "lots"}});
    odd.erase("rankList");
    tab = attack(false, odd);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(traces.contains("[raid] the raid info of /Dong/ lacks or mistypes hp, rankList"));
    EXPECT_TRUE(traces.contains("raid data (id =999) not found, use default instead"))
        << "a level past the table reads its first row";
    EXPECT_FALSE(tab->hpBar()->fill()->visible()) << "HP read as 0";
    // The ranking is missing from the reply, but the status reply says open, so the empty ranking
    // is shown all the same.
    EXPECT_TRUE(tab->rankList()->visible());

    // A begin reply without its status: nothing is started, the tab is loaded again.
    Q::setToMain();
    traces.clear();
    // Without statusInfo the reply has no status at all. It takes the same way as an unknown
    // number: no battle, and one more info request to load the tab again.
    answer("/Dong/beginFight", R"({"key":"k"})");
    tab = attack(false, info());
    ASSERT_TRUE(tab);
    // Taken after the tab has loaded and before the tap, so the one extra request below can only
    // come from the reload.
    const int infos = sent("/Dong/getDongInfo");
    tap(*tab->enterBtn());
    settle();
    EXPECT_EQ(Q::curState(), Q::STATE_RAID);
    EXPECT_TRUE(traces.contains("answers the status none"));
    EXPECT_EQ(sent("/Dong/getDongInfo"), infos + 1);
    EXPECT_FALSE(LoadingSpinner::isShown());
}
