// The spin board on a stepped clock against the loopback server (seeded): the
// slot-to-cell map, the icon table, one step log for each kind of result, the
// chain's and the seven lamps' follow-ups, free spins and jade, the time-out
// with a late reply, and a spin offline.
#include <gtest/gtest.h>

#include <cmath>

#include "data/info/event/MyEvent.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "panelModules/gameEvent/DailyHub.h"
#include "panelModules/gameEvent/theRich/TheRichItem.h"
#include "panelModules/gameEvent/theRich/TheRichPanel.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/Random.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Prize slot p holds p × 10 + 10 gold.
json board(int freeNum, int cost = 100) {
    // Nineteen prizes for 22 cells, as cells 0, 5 and 16 are special. Each amount differs, from 10
    // in slot 0 to 190 in slot 18, so a cell's label tells which slot landed there.
    auto view = json::array();
    for (int p = 0; p < 19; ++p) view.push_back({{"drop", "g:" + std::to_string(p * 10 + 10)}});
    return {{"freeNum", freeNum}, {"cost", cost}, {"view", view}};
}

const std::string kGold = R"([{"type":1,"num":500}])";

// One step of the light as run() records it. `lit` can be empty, as while the first spin waits for
// its reply, and can hold several cells during a chain.
struct Step {
    int cell;
    double wait;  // seconds since the step before
    std::vector<int> lit;
};

class TheRich : public DailyHub {
protected:
    // The seed is shared static state; without this the tests after a seeded one would go on
    // drawing from its sequence.
    ~TheRich() override { Random::unseed(); }
    // Can be called more than once in a test: the new info answer replaces the last one and a
    // fresh board is opened on it.
    std::shared_ptr<TheRichPanel> open(const json& info) {
        goOnline();
        answer("/Activity/getRicholInfo", info.dump());
        return openHub<TheRichPanel>(5);
    }
    // Presses start and lets the reply in, then runs the clock a millisecond
    // at a time until the block is down and nothing is pending: every step of
    // the light, the first one at the press.
    // A tap on start that lets no time pass (the board's clock is the test's).
    void press(TheRichPanel& panel) {
        const auto [x, y] = vtest::centreOf(*panel.startBtn());
        touch.tap(x, y);
    }
    // The shared clock moved on to `at` seconds since `from`.
    static void advanceTo(double& now, double at) {
        // `now` is the caller's own count and moves together with the clock, so successive calls
        // carry on from each other. It ends up to about a millisecond past `at`.
        while (now < at) {
            engine::Stage::juggler().advanceTime(0.001);
            now += 0.001;
        }
    }
    std::vector<Step> spin(TheRichPanel& panel, double maxSeconds = 120) {
        press(panel);
        settle();
        return run(panel, maxSeconds);
    }
    // Drives the shared clock and logs each step as the cell, the wait before it and the lit
    // cells. The press has already made its step, so that one goes in first with a wait of 0, and
    // its lit cells are those of this moment rather than of the press.
    std::vector<Step> run(TheRichPanel& panel, double maxSeconds) {
        std::vector<Step> log;
        // The cursor is already one past the cell last stepped on. Adding CELLS - 1 steps back
        // without going negative: with 22 cells, cursor 1 gives 0 and cursor 0 gives 21.
        const int pressed = (panel.curLoopIndex() + TheRichPanel::CELLS - 1) % TheRichPanel::CELLS;
        log.push_back({pressed, 0, panel.litCells()});
        int steps = panel.stepCount();
        double since = 0;
        // Goes on while either the block is up or a step is pending, so the pause between a
        // chain's two runs does not end it. At maxSeconds it returns the log as it stands, and it
        // is left to the caller's checks to notice.
        for (double t = 0; t < maxSeconds && (LoadingSpinner::isShown() || panel.pendingSteps() > 0); t += 0.001) {
            engine::Stage::juggler().advanceTime(0.001);
            since += 0.001;
            // Steps are told apart by their count, not by the cell. One millisecond a turn is far
            // shorter than the fastest wait of 0.1 s, so a turn holds one step at most.
            if (panel.stepCount() != steps) {
                const int cell = (panel.curLoopIndex() + TheRichPanel::CELLS - 1) % TheRichPanel::CELLS;
                log.push_back({cell, since, panel.litCells()});
                steps = panel.stepCount();
                since = 0;
            }
        }
        return log;
    }
    static std::vector<int> cells(const std::vector<Step>& log) {
        std::vector<int> out;
        for (const auto& s : log) out.push_back(s.cell);
        return out;
    }
    // The cells from `from` to `to` (inclusive) around the ring.
    static std::vector<int> ring(int from, int to) {
        std::vector<int> out;
        // The cell is added before the test for the end, so equal ends give one cell and a stretch
        // may wrap past the last cell to 0. `to` must be a cell of the ring, or the loop would not
        // end.
        for (int c = from;; c = (c + 1) % TheRichPanel::CELLS) {
            out.push_back(c);
            if (c == to) break;
        }
        return out;
    }
    static std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
        std::vector<int> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    // Fast steps 0.1 s apart, then the slow-down over the last ten cells.
    static void expectTiming(const std::vector<Step>& log) {
        // Twelve entries are the least that hold a fast wait besides the ten slow ones, so both
        // rules below get checked.
        ASSERT_GT(log.size(), 11u);
        // Starts at 1 because entry 0 has no wait of its own pace: it is the press, or the restart
        // of a chain.
        for (std::size_t i = 1; i < log.size(); ++i) {
            // In a log of 32 entries, i = 22 gives 10 and a wait of 1/10 s, i = 30 gives 2 and 0.5
            // s, and i = 31 gives 1 and a full second. The slow-down thus begins at the fast pace,
            // without a jump.
            const std::size_t fromEnd = log.size() - i;  // 10 … 1 over the last ten waits
            const double wait = fromEnd <= 10 ? 1.0 / double(fromEnd) : 0.1;
            // The clock moves in whole milliseconds, so a wait can be off by a tick or so from the
            // exact fraction.
            EXPECT_NEAR(log[i].wait, wait, 0.003) << "step " << i << " on cell " << log[i].cell;
        }
    }
};

TEST_F(TheRich, PrizeSlotsToCellsAndTheRing) {
    // Prizes skip the special cells 0, 5 and 16: slots 0 to 3 move up by one, 4 to 13 by two and
    // 14 to 18 by three. The pairs sit on both sides of each change, and slots outside 0 to 18
    // fall back to cell 0.
    const std::pair<int, int> map[] = {{0, 1}, {3, 4}, {4, 6}, {13, 15}, {14, 17}, {18, 21}, {19, 0}, {-1, 0}};
    for (const auto& [slot, cell] : map) EXPECT_EQ(TheRichPanel::slotToCell(slot), cell) << slot;
    // Places are column and row. The ring starts in the top row at column 4, runs right to the
    // corner (7, 0), down to (7, 4), left along the bottom to (0, 4), up to (0, 0) and back to (3,
    // 0), which makes 22 cells.
    const std::pair<int, std::pair<int, int>> grid[] = {{0, {4, 0}},  {3, {7, 0}},  {4, {7, 1}},  {7, {7, 4}},
                                                        {8, {6, 4}},  {14, {0, 4}}, {15, {0, 3}}, {18, {0, 0}},
                                                        {19, {1, 0}}, {21, {3, 0}}};
    for (const auto& [cell, place] : grid) EXPECT_EQ(TheRichPanel::cellGrid(cell), place) << cell;
}

TEST_F(TheRich, TheBoardItsPrizesAndTheButton) {
    auto panel = open(board(2));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->items().size(), 22u);
    EXPECT_TRUE(panel->items()[0]->isSpec());
    EXPECT_EQ(panel->items()[0]->lab()->text(), "幸运占卜");
    EXPECT_EQ(panel->items()[5]->lab()->text(), "铁索连环");
    EXPECT_EQ(panel->items()[16]->lab()->text(), "七星连盏");
    EXPECT_EQ(panel->items()[16]->iconName(), "转转转图标-七星连盏");
    // Slot 0 lies on cell 1 and slot 18 on cell 21, so the first and last prizes frame the ring
    // around the special cell 0.
    EXPECT_EQ(panel->items()[1]->lab()->text(), "10");
    EXPECT_EQ(panel->items()[21]->lab()->text(), "190");
    EXPECT_EQ(panel->startText(), "免费(2)");
    EXPECT_EQ(panel->costLab()->text(), "100/次");
    EXPECT_EQ(panel->periodLab()->text(), "活动时间: 2026年12月18日0:00-2027年1月18日0:00");

    // The icon table.
    TheRichItem item;
    // The amounts 1000 and 999 stand on either side of the point where gold and jade change their
    // icon.
    const std::pair<const char*, const char*> icons[] = {
        {"g:1000", "金币02"}, {"g:999", "金币70"},   {"d:1000", "勾玉02"},  {"d:999", "勾玉70"},
        {"a:5", "挑战币70"},  {"e#0:1", "随机宝物"}, {"s#0:2", "随机武将"}, {"h#0:1", "随机武将"}};
    for (const auto& [drop, icon] : icons) {
        // The same item is updated again and again, so each look has to replace the one before it
        // completely.
        item.update(drop);
        EXPECT_EQ(item.iconName(), icon) << drop;
        EXPECT_FALSE(item.isSpec());
    }
    // With id 0 the label is a general name and the 2 is not shown; a real id, as in the next
    // update, gives its name followed by "x5".
    item.update("s#0:2");
    EXPECT_EQ(item.lab()->text(), "随机武魂");
    item.update("s#10007:5");
    EXPECT_EQ(item.lab()->text(), "张飞x5");
    // An unknown kind clears the icon and the label that the previous update left, instead of
    // keeping them.
    item.update("x:1");
    EXPECT_FALSE(item.icon());
    EXPECT_EQ(item.lab()->text(), "");
    EXPECT_EQ(TheRichItem::qualityLook(3).color, 0x66C7FFu);
    EXPECT_EQ(TheRichItem::qualityLook(5).outline, 0x942A00u);
    EXPECT_EQ(TheRichItem::qualityLook(9).color, 0u);

    // Fewer prizes than cells: the rest stay empty.
    json few = board(0);
    // Only slot 0 gets a prize, so cell 1 is filled and cell 2 is the first one left empty.
    few["view"] = json::array({{{"drop", "g:10"}}});
    panel = open(few);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->items()[1]->lab()->text(), "10");
    EXPECT_EQ(panel->items()[2]->lab()->text(), "");
    // At zero free spins the button drops the count and shows the plain start text.
    EXPECT_EQ(panel->startText(), "开始");
}

TEST_F(TheRich, APlainPrizeDarkUntilTheReplyTwoPassesThenTheSlowDown) {
    auto panel = open(board(2));
    ASSERT_TRUE(panel);
    // Slot 7 lies on cell 9 (7 + 2), which becomes the target once the reply is in.
    answer("/Activity/playRichol", json{{"special", 0}, {"dropLoc", 7}, {"dropItem", json::parse(kGold)}}.dump());
    const double jade = GameUtils::myInfo().diamond();
    const auto log = spin(*panel);
    EXPECT_TRUE(log.front().lit.empty()) << "the first spin waits dark";
    // Cell 0 is the target before the reply: the press's step counts a pass.
    EXPECT_EQ(cells(log), concat({ring(0, 21), ring(0, 9)}));
    expectTiming(log);
    // Entry 0 is left out because it was dark; from the next step on just the cell under the light
    // is lit.
    for (std::size_t i = 1; i < log.size(); ++i) EXPECT_EQ(log[i].lit, std::vector<int>{log[i].cell});
    EXPECT_EQ(panel->targetIndex(), 9);
    EXPECT_EQ(panel->litCells(), std::vector<int>{9}) << "the prize stays lit";
    EXPECT_TRUE(shownPopup<BonusPopup>());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(GameUtils::myInfo().diamond(), jade) << "a free spin";
    EXPECT_EQ(panel->startText(), "免费(1)");
    EXPECT_EQ(sent("/Activity/playRichol"), 1);
    // A free spin is asked for as type 1, a paid one as type 2.
    EXPECT_EQ(server.requests().back().field("type"), "1");
    EXPECT_EQ(panel->curLoopIndex(), 10) << "the next run starts one past the stop";
}

TEST_F(TheRich, TheLuckyCellAddsFreeSpinsAtOnceAndShowsThemAtTheEnd) {
    auto panel = open(board(2));
    ASSERT_TRUE(panel);
    answer("/Activity/playRichol", R"({"special":1,"extraFreeNum":3,"dropItem":[]})");
    press(*panel);
    settle();
    // Two free spins less the one used plus three won make 4, already in place before the clock
    // has moved the light at all.
    EXPECT_EQ(panel->freeNum(), 4);
    EXPECT_EQ(panel->startText(), "免费(4)");
    const auto log = run(*panel, 120);
    // The lucky cell is cell 0, where the run began: the press is pass one, the end of the first
    // lap pass two, and the light halts after another full lap, 45 entries in all.
    EXPECT_EQ(cells(log), concat({ring(0, 21), ring(0, 21), {0}}));
    expectTiming(log);
    EXPECT_EQ(TextAlert::recentTexts().back(), "获得免费次数3");
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(shownPopup<BonusPopup>());
    EXPECT_FALSE(shownPopup<MulityBonusPanel>());
}

TEST_F(TheRich, TheChainRunsAgainFromItsCellAndLightsItsPrizesOverASpecial) {
    auto panel = open(board(5));
    ASSERT_TRUE(panel);
    answer(
        "/Activity/playRichol",
        json{{"special", 2}, {"extraDropbeginLoc", 3}, {"extraDropNum", 3}, {"dropItem", json::parse(kGold)}}.dump());
    const auto log = spin(*panel, 200);
    // The first run halts on the chain cell; two seconds later the chain's own
    // run starts there, lit three prizes wide, and halts on slot 3's cell.
    const auto first = concat({ring(0, 21), ring(0, 5)});
    ASSERT_GT(log.size(), first.size());
    const auto all = cells(log);
    EXPECT_EQ(std::vector<int>(all.begin(), all.begin() + long(first.size())), first);
    const Step& restart = log[first.size()];
    EXPECT_EQ(restart.cell, 5);
    EXPECT_NEAR(restart.wait, 2, 0.003);
    EXPECT_EQ(restart.lit, (std::vector<int>{6, 7, 8})) << "the run from the chain cell steps over it";
    // The slice begins with the restart itself, so its two-second wait sits at index 0, which
    // expectTiming() leaves out.
    const std::vector<Step> second(log.begin() + long(first.size()), log.end());
    // Two passes over slot 3's cell, then the slow-down onto it.
    EXPECT_EQ(cells(second), concat({ring(5, 21), ring(0, 4), ring(5, 21), ring(0, 4), ring(5, 21), ring(0, 4)}));
    expectTiming(second);
    EXPECT_EQ(panel->litCells(), (std::vector<int>{4, 6, 7})) << "three prizes, the chain cell stepped over";
    EXPECT_TRUE(shownPopup<BonusPopup>());
    PopupManager::removeAll();

    // The next spin waits with the chain's length lit.
    answer("/Activity/playRichol", R"({"special":0,"dropLoc":0,"dropItem":[]})");
    // The halt on cell 4 left the cursor on 5, the chain cell, so the three lit prizes begin at 6.
    ASSERT_EQ(panel->curLoopIndex(), 5);
    press(*panel);
    EXPECT_EQ(panel->litCells(), (std::vector<int>{6, 7, 8})) << "three prizes from the cursor on";
    // The spin is played out so that no step of it is left pending on the shared clock.
    settle();
    run(*panel, 120);
}

TEST_F(TheRich, SevenLampsASecondApartAndTheRewardTwoSecondsAfterTheLast) {
    // Fixes the random draws so that every run of this test sees the same sequence; the fixture's
    // destructor ends the seeding.
    Random::seed(5);
    auto panel = open(board(1));
    ASSERT_TRUE(panel);
    answer(
        "/Activity/playRichol",
        R"({"special":3,"sevenDrop":[0,7,12],"dropItem":[{"type":1,"num":10},{"type":2,"num":5},{"type":1,"num":30}]})");
    press(*panel);
    settle();
    // To the halt on the seven-lamps cell: the second time the light leaves
    // it after two passes (the first is the pass itself).
    double now = 0;
    // The cursor going from 16 to 17 is the step onto cell 16. The loop moves the clock itself
    // instead of calling run(), because run() would play on through the lamps that are to be
    // watched.
    for (int leaving = 0; leaving < 2; now += 0.001) {
        const int before = panel->curLoopIndex();
        engine::Stage::juggler().advanceTime(0.001);
        if (before == 16 && panel->curLoopIndex() == 17 && panel->loopCount() >= 2) ++leaving;
        ASSERT_LT(now, 120);
    }
    ASSERT_EQ(panel->litCells(), std::vector<int>{16});
    // Zero point for the lamps: the seconds below are counted from the halt.
    const double stop = now;
    std::vector<std::vector<int>> reveals;
    for (int s = 1; s <= 5; ++s) {
        // Looks 10 ms before and 10 ms after each whole second. The number lit must still be the
        // old one at the first look, which pins each lamp to its second; the 1 stands for cell 16
        // alone before any lamp.
        advanceTo(now, stop + s - 0.01);
        EXPECT_EQ(reveals.empty() ? 1u : reveals.back().size(), panel->litCells().size()) << "second " << s;
        advanceTo(now, stop + s + 0.01);
        reveals.push_back(panel->litCells());
        if (s < 5) {
            EXPECT_FALSE(shownPopup<MulityBonusPanel>()) << "second " << s;
        }
    }
    EXPECT_EQ(reveals[0].size(), 2u);
    EXPECT_EQ(reveals[1].size(), 3u);
    // Slots 0, 7 and 12 lie on cells 1, 9 and 14, and the seven-lamps cell 16 stays lit with them.
    EXPECT_EQ(reveals[2], (std::vector<int>{1, 9, 14, 16}));
    // The last lamp comes at second 3, so second 4 changes nothing and the reward is due at second
    // 5.
    EXPECT_EQ(reveals[3], reveals[2]);
    EXPECT_TRUE(shownPopup<MulityBonusPanel>()) << "two seconds after the last lamp";
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(panel->startText(), "开始");
}

// Free spins won at the edge of the int range stop at its top, on the lucky
// cell and when the answer comes after the light gave up; slots of the seven
// lamps beyond every cell light a cell of the ring.
TEST_F(TheRich, FreeSpinsAndSlotsAtTheEdgesOfTheIntRange) {
    constexpr int kMax = 2147483647;
    // The top of the int range, one above it, one above the 64-bit signed range, a huge floating
    // number and a large number as text. Each is added to a count already at the top, less the
    // spin used, and must stop there instead of wrapping.
    for (const char* extra : {"2147483647", "2147483648", "9223372036854775808", "1e308", "\"99999999999\""}) {
        SCOPED_TRACE(extra);
        auto panel = open(board(kMax));
        ASSERT_TRUE(panel);
        answer("/Activity/playRichol", std::string(R"({"special":1,"dropItem":[],"extraFreeNum":)") + extra + "}");
        press(*panel);
        settle();
        EXPECT_EQ(panel->freeNum(), kMax);
        run(*panel, 120);
        EXPECT_EQ(panel->startText(), "免费(" + std::to_string(kMax) + ")");
    }
    {
        SCOPED_TRACE("the lucky answer after the light gave up");
        auto panel = open(board(kMax));
        ASSERT_TRUE(panel);
        // The gated answer is held back until openGate(), so the light gives up first and the free
        // spins are added by the late reply rather than during a run.
        server.on("/game/Activity/playRichol", gated(R"({"special":1,"extraFreeNum":2147483647,"dropItem":[]})"));
        press(*panel);
        // The 60 seconds only bound the loop; the assertion after it tells whether the alert
        // really came.
        for (double t = 0; !Alert::isShown() && t < 60; t += 0.001) engine::Stage::juggler().advanceTime(0.001);
        ASSERT_TRUE(Alert::isShown());
        openGate();
        settle();
        EXPECT_EQ(panel->freeNum(), kMax);
    }
    {
        SCOPED_TRACE("seven lamps beyond the ring");
        auto panel = open(board(1));
        ASSERT_TRUE(panel);
        // Three slots lie far outside the board on either side and 7 is an ordinary one. Which
        // cell each lights is left open; the check is that every lit cell is a valid index of the
        // ring.
        answer("/Activity/playRichol", R"({"special":3,"sevenDrop":[1e308,3000000000,-1e308,7],"dropItem":[]})");
        spin(*panel);
        for (const int cell : panel->litCells()) {
            EXPECT_GE(cell, 0);
            EXPECT_LT(cell, TheRichPanel::CELLS);
        }
        EXPECT_FALSE(LoadingSpinner::isShown());
    }
}

TEST_F(TheRich, FreeSpinsTheirLastEventJadeAndTooLittleJade) {
    auto& my = GameUtils::myInfo();
    // Counts how often the last free spin is used up; the listener refers to this local, so it is
    // removed before the test ends.
    int fired = 0;
    auto heard = my.addEventListener(MyEvent::HAS_USE_FREE_RICH_COUNT, [&](engine::Event&) { ++fired; });
    auto panel = open(board(0));
    EXPECT_EQ(fired, 0) << "no free spin in the info fires nothing";
    panel = open(board(1, 100));
    ASSERT_TRUE(panel);
    answer("/Activity/playRichol", R"({"special":0,"dropLoc":2,"dropItem":[]})");
    // Enough for one paid spin at 100 but not for two: the free spin leaves 150, the paid one 50,
    // and the third press is turned down.
    my.setDiamond(150);
    spin(*panel);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(my.diamond(), 150);
    EXPECT_EQ(panel->startText(), "开始");
    spin(*panel);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(my.diamond(), 50);
    EXPECT_EQ(server.requests().back().field("type"), "2");

    press(*panel);
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    // The price is checked before anything is sent, so the count stays at the two earlier spins
    // and neither a step nor the block is started.
    EXPECT_EQ(sent("/Activity/playRichol"), 2);
    EXPECT_EQ(panel->pendingSteps(), 0u);
    EXPECT_FALSE(LoadingSpinner::isShown());
    my.removeEventListener(heard);
}

TEST_F(TheRich, NoReplyTheAlertAtTwentyPassesTheBlockGoesALateReplyCountsOnce) {
    auto panel = open(board(1));
    ASSERT_TRUE(panel);
    server.on("/game/Activity/playRichol", gated(R"({"special":0,"dropLoc":3,"dropItem":[{"type":1,"num":700}]})"));
    const double gold = GameUtils::myInfo().gold();
    press(*panel);
    EXPECT_TRUE(LoadingSpinner::isShown());
    auto& clock = engine::Stage::juggler();
    double t = 0;
    // Taken after the press, so the press's own step is not in the difference below.
    const int pressed = panel->stepCount();
    while (!Alert::isShown() && t < 60) {
        clock.advanceTime(0.001);
        t += 0.001;
    }
    const int steps = panel->stepCount() - pressed;
    ASSERT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "网络连接超时!");
    // Twenty passes over cell 0 a ring apart, the first at the press; the
    // step after the twentieth gives up.
    EXPECT_EQ(steps, 19 * 22 + 1);
    // 419 steps at 0.1 s each make 41.9 s: without a reply there is no target to slow down for.
    EXPECT_NEAR(t, 41.9, 0.5);
    EXPECT_FALSE(LoadingSpinner::isShown()) << "the screen is free again";
    EXPECT_EQ(panel->pendingSteps(), 0u);
    // Giving up does not use the free spin; it goes when the reply is in, as the count of 0 below
    // shows.
    EXPECT_EQ(panel->freeNum(), 1);
    const int stoppedAt = panel->curLoopIndex();

    openGate();
    settle();
    // Five seconds would show a new run if the late reply had started one; it only books the
    // result and shows the prize.
    clock.advanceTime(5);
    EXPECT_EQ(panel->freeNum(), 0);
    EXPECT_EQ(GameUtils::myInfo().gold(), gold + 700);
    EXPECT_TRUE(shownPopup<BonusPopup>());
    EXPECT_EQ(panel->curLoopIndex(), stoppedAt) << "no new run";
    EXPECT_EQ(panel->startText(), "开始");
    EXPECT_EQ(sent("/Activity/playRichol"), 1);
}

TEST_F(TheRich, TwoPaidSpinsInFlightArePaidAsTheyWereAskedWhateverComesFirst) {
    // The first paid spin gives up; the second is sent while its answer is
    // out; both come back lucky, in either order.
    auto panel = open(board(0, 100));
    ASSERT_TRUE(panel);
    GameUtils::myInfo().setDiamond(500);
    server.on("/game/Activity/playRichol", gated(R"({"special":1,"extraFreeNum":2,"dropItem":[]})"));
    press(*panel);
    for (double t = 0; !Alert::isShown() && t < 60; t += 0.001) engine::Stage::juggler().advanceTime(0.001);
    ASSERT_TRUE(Alert::isShown());
    // The alert is put away so that it can't stand between the second press and the start button.
    Alert::hide();
    press(*panel);
    openGate();
    settle();
    run(*panel, 120);
    EXPECT_EQ(sent("/Activity/playRichol"), 2);
    // Both spins were asked for with no free spin left, so 500 - 2 × 100 = 300. Were the kind of
    // spin decided when the answer comes, the free spins of the first reply would pay for the
    // second, leaving 400 jade and 3 free spins.
    EXPECT_EQ(GameUtils::myInfo().diamond(), 300) << "both were paid";
    EXPECT_EQ(panel->freeNum(), 4) << "both gave two free spins";
}

TEST_F(TheRich, ASpinAnsweredAfterTheBoardWentIsStillPaidAndGranted) {
    auto panel = open(board(0, 100));
    ASSERT_TRUE(panel);
    GameUtils::myInfo().setDiamond(500);
    const double gold = GameUtils::myInfo().gold();
    server.on("/game/Activity/playRichol", gated(R"({"special":0,"dropLoc":3,"dropItem":[{"type":1,"num":700}]})"));
    press(*panel);
    // A weak pointer, so that watching the board does not keep it alive.
    const std::weak_ptr<TheRichPanel> gone = panel;
    panel.reset();
    _hub.reset();
    Q::setToMain();  // the hub and its board go while the answer is out
    // Shows that the request in flight does not own the board, so the reply really arrives with no
    // board there.
    ASSERT_TRUE(gone.expired());
    openGate();
    settle();
    // 500 less the price of 100: the booking hangs on the player's info and not on the panel.
    EXPECT_EQ(GameUtils::myInfo().diamond(), 400) << "the server took the price";
    EXPECT_EQ(GameUtils::myInfo().gold(), gold + 700) << "and granted the prize";
}

TEST_F(TheRich, OfflineSpinsPastTheFreeOnesAskForTheJade) {
    auto panel = openHub<TheRichPanel>(5);
    ASSERT_TRUE(panel);
    GameUtils::myInfo().setDiamond(0);
    // Uses up the three free spins of the built-in board. They run without any jade, and each
    // prize popup is hidden before the next press.
    for (int i = 0; i < 3; ++i) {
        press(*panel);
        run(*panel, 120);
        if (auto prize = shownPopup<BonusPopup>()) PopupManager::hide(prize);
    }
    EXPECT_EQ(panel->startText(), "开始");
    EXPECT_EQ(GameUtils::myInfo().diamond(), 0);
    press(*panel);
    EXPECT_TRUE(ConfirmPanel::isShown()) << "too little jade for a paid spin";
    EXPECT_EQ(GameUtils::myInfo().diamond(), 0);
}

TEST_F(TheRich, OfflineTheBuiltInBoardAndASpinRuns) {
    auto panel = openHub<TheRichPanel>(5);
    ASSERT_TRUE(panel);
    for (int cell = 0; cell < 22; ++cell) EXPECT_TRUE(panel->items()[std::size_t(cell)]->icon()) << cell;
    EXPECT_EQ(panel->startText(), "免费(3)");
    const double gold = GameUtils::myInfo().gold();
    press(*panel);
    EXPECT_EQ(panel->litCells(), std::vector<int>{0}) << "lit at once: the reply is in";
    // Three seconds in coarse steps put the light in mid-run for the picture; run() then plays the
    // rest.
    for (int i = 0; i < 30; ++i) engine::Stage::juggler().advanceTime(0.1);
    vtest::savePanelShot(hs, "spin-board");
    run(*panel, 120);
    // The built-in result is slot 6, which lies on cell 8, and it pays 1000 gold.
    EXPECT_EQ(panel->litCells(), std::vector<int>{TheRichPanel::slotToCell(6)});
    EXPECT_EQ(GameUtils::myInfo().gold(), gold + 1000);
    EXPECT_EQ(panel->startText(), "免费(2)");
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
