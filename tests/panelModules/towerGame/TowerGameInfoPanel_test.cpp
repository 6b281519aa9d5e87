// The tower hub against the loopback game server: the reply read into the
// player's records, the must-choose popup, the labels and the button table
// by run state, revive and reset with their questions, the other buttons,
// offline, and replies that are not what they should be.
#include <gtest/gtest.h>

#include <algorithm>

#include "panelModules/towerGame/TowerGameDifficultySelectedPanel.h"
#include "panelModules/towerGame/TowerGameGoldView.h"
#include "panelModules/towerGame/TowerGameInfoPanel.h"
#include "panelModules/towerGame/TowerGameProgressView.h"
#include "panelModules/towerGame/TowerGameProgressViewItem.h"
#include "panelModules/towerGame/TowerGameSelectedItemView.h"
#include "panelModules/towerGame/TowerFixture.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using Record = TowerGameInfo;
using json = nlohmann::json;

// Builds one tower's state as the object a reply nests under singleTower or globalTower. Taken
// floors count from 1 here, unlike the 0-based indexes in the player's record. The defaults mean
// one attempt left, no box taken, no revive used and rank 0, which the hub shows as "--".
json towerState(int id, int status, int level, int left = 1, json taken = json::array(), int revives = 0,
                int rank = 0) {
    return {{"towerId", id},       {"currRank", rank},        {"currLevel", level}, {"leftNum", left},
            {"rcvRewardLevel", taken}, {"currStatus", status}, {"reviveNum", revives}};
}

// A null global leaves the globalTower key out altogether, while an empty object keeps the key
// with nothing in it. The tests rely on the difference: only the missing key is expected to trace
// that the third tower is lacking.
json reply(int current, const json& single, const json& global) {
    json data = {{"currTowerId", current}, {"singleTower", single}};
    if (!global.is_null()) data["globalTower"] = global;
    return data;
}

// Offers two ways into the hub: enter() alone, which offline shows the local records at once, and
// open(), which goes online first and waits for the given reply.
class TowerHub : public TowerFixture {
protected:
    // The cast yields null when the manager holds no such panel or one of another type, so callers
    // assert the result before using it.
    std::shared_ptr<TowerGameInfoPanel> enter() {
        Q::setPanelState(Q::STATE_TOWER_GAME_INFO);
        return std::dynamic_pointer_cast<TowerGameInfoPanel>(Q::getPanel(Q::PANEL_TOWER_GAME_INFO));
    }
    // Checks the hub both before and after the reply: between enter() and settle() the content
    // must be hidden and the spinner up. The EXPECTs don't stop the test, so the returned panel
    // can still be null and callers have to check it.
    std::shared_ptr<TowerGameInfoPanel> open(const json& data) {
        // The connection and the canned answers have to be in place before enter(), because
        // entering the hub online is what sends the getTowerInfo request.
        goOnline();
        answerMenu();
        answer("/Tower/getTowerInfo", data.dump());
        auto panel = enter();
        EXPECT_TRUE(panel);
        if (panel) {
            EXPECT_FALSE(panel->content()->visible()) << "the content waits for the server";
        }
        EXPECT_TRUE(LoadingSpinner::isShown());
        EXPECT_TRUE(settle());
        return panel;
    }
    static std::string beginText(const TowerGameInfoPanel& panel) { return panel.beginBtn()->lab()->text(); }
};

TEST_F(TowerHub, TheReplyReplacesTheNamedRecordsAndShowsTheChosenTower) {
    auto& my = GameUtils::myInfo();
    // The pointer is kept so that the check below compares identity: an equal copy put in its
    // place would fail too.
    const auto tower2 = setTower(2, Record::STATE_PROCE, 7, {}, 1, 0, 9);
    auto panel = open(reply(1, towerState(1, Record::STATE_PROCE, 3, 2, {1, 3}, 1, 12),
                            towerState(3, Record::STATE_LOSE, 5, 0, {2}, 4, 0)));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(panel->content()->visible());
    EXPECT_EQ(my.towerGameInfos[1], tower2) << "a reply naming tower 1 leaves tower 2";
    const auto one = my.getTowerGameInfo(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->rank, 12);
    EXPECT_EQ(one->curCompletedIndex, 3);
    EXPECT_EQ(one->countLeft, 2);
    // Floors 1 and 3 of the reply are stored as indexes 0 and 2.
    EXPECT_EQ(one->itemGetted, (std::vector<int>{0, 2}));
    EXPECT_EQ(one->currStatus, Record::STATE_PROCE);
    EXPECT_EQ(one->reviCount, 1);
    const auto three = my.getTowerGameInfo(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->id, 3);
    EXPECT_EQ(three->currStatus, Record::STATE_LOSE);
    EXPECT_EQ(three->reviCount, 4);
    EXPECT_EQ(my.curTowerGameID(), 1);

    EXPECT_EQ(panel->shownId(), 1);
    EXPECT_EQ(panel->rankLab()->text(), "今日预估排行:12");
    // currLevel counts completed floors, so 3 completed puts the player on floor 4.
    EXPECT_EQ(panel->floorLab()->text(), "您现在处于第4层");
    EXPECT_EQ(panel->countLab()->text(), "剩余挑战次数:2");
    EXPECT_EQ(beginText(*panel), "继续挑战");
    ASSERT_TRUE(panel->progress());
    EXPECT_EQ(panel->progress()->towerId(), 1);
    // Boxes are 0-based: box 0 is floor 1, already taken; box 1 is floor 2, won but untaken and so
    // open to a claim; box 3 is floor 4, which is not won yet.
    EXPECT_TRUE(panel->progress()->items()[0]->getted());
    EXPECT_FALSE(panel->progress()->items()[1]->getted());
    EXPECT_TRUE(panel->progress()->items()[1]->enable());
    EXPECT_FALSE(panel->progress()->items()[3]->enable());
    EXPECT_EQ(requests("/Tower/getTowerInfo").size(), 1U);
}

TEST_F(TowerHub, NoChosenTowerOpensTheMustChoosePopup) {
    // Registered ahead of the tap on a card further down, which makes the choice through the
    // server and closes the popup once the answer is in.
    answer("/Tower/selectTower", "{}");
    setTower(1, Record::STATE_PRE_START);
    setTower(2, Record::STATE_PRE_START);
    // currTowerId 0 stands for no choice. Both tower objects are empty, so the records set above
    // stay and supply the one attempt shown after the choice.
    auto panel = open(reply(0, json::object(), json::object()));
    ASSERT_TRUE(panel);
    auto popup = shownPopup<TowerGameDifficultySelectedPanel>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->closable());
    EXPECT_FALSE(panel->content()->visible());
    // -1 is what the hub reports as long as it shows no tower.
    EXPECT_EQ(panel->shownId(), -1);
    vtest::savePanelShot(hs, "tower-must-choose");

    // Cards are 0-based as well: card 1 selects tower 2.
    tap(*popup->cards()[1]->frameBtn());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(shownPopup<TowerGameDifficultySelectedPanel>());
    EXPECT_TRUE(panel->content()->visible());
    EXPECT_EQ(panel->shownId(), 2);
    EXPECT_EQ(panel->countLab()->text(), "剩余挑战次数:1");

    // Closed without a choice: the main menu.
    Q::setToMain();
    // The reply's 0 outweighs the choice of tower 2 made above, so the popup comes up again.
    panel = open(reply(0, json::object(), json::object()));
    popup = shownPopup<TowerGameDifficultySelectedPanel>();
    ASSERT_TRUE(popup);
    tap(*popup->closeBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_TOWER_GAME_INFO));
}

// Walks the begin and reset buttons and the labels through the run states, one row per situation.
// The test stays offline, so what the hub shows comes straight from the record set for the row.
TEST_F(TowerHub, LabelsAndButtonsFollowTheRunState) {
    struct Case {
        const char* what;
        int tower, status, completed, countLeft, passports, rank;
        const char* begin;
        bool beginOn, resetOn;
        const char* floor;
        const char* rankText;
    };
    // The floor label is completed + 1, capped at 20: 4 gives floor 5, and 20 stays floor 20. In a
    // run under way the begin text turns on whether a floor is completed. Reset needs a lost or
    // cleared run, and for towers 1 and 2 also an attempt left; tower 3 keeps the button on with
    // neither attempts nor passports.
    const Case cases[] = {
        {"not started", 1, Record::STATE_PRE_START, 0, 1, 0, 0, "开始挑战", true, false, "您现在处于第1层",
         "今日预估排行:--"},
        {"under way at floor 1", 1, Record::STATE_PROCE, 0, 1, 0, 3, "开始挑战", true, false, "您现在处于第1层",
         "今日预估排行:3"},
        {"under way at index 3", 2, Record::STATE_PROCE, 3, 1, 0, 0, "继续挑战", true, false, "您现在处于第4层",
         "今日预估排行:--"},
        {"all floors won", 2, Record::STATE_PROCE, 20, 1, 0, 0, "继续挑战", true, false, "您现在处于第20层",
         "今日预估排行:--"},
        {"lost with attempts", 1, Record::STATE_LOSE, 4, 1, 0, 0, "原地复活", true, true, "您现在处于第5层",
         "今日预估排行:--"},
        {"lost without attempts", 1, Record::STATE_LOSE, 4, 0, 0, 0, "原地复活", true, false, "您现在处于第5层",
         "今日预估排行:--"},
        {"cleared", 2, Record::STATE_END, 20, 1, 0, 0, "已通关", false, true, "您现在处于第20层",
         "今日预估排行:--"},
        {"cleared without attempts", 2, Record::STATE_END, 20, 0, 0, 0, "已通关", false, false, "您现在处于第20层",
         "今日预估排行:--"},
        {"tower 3 lost without passport", 3, Record::STATE_LOSE, 2, 0, 0, 0, "原地复活", true, true,
         "您现在处于第3层", "今日预估排行:--"},
        {"tower 3 cleared without passport", 3, Record::STATE_END, 20, 0, 0, 0, "已通关", false, true,
         "您现在处于第20层", "今日预估排行:--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaving for the main menu drops the previous row's hub, so enter() builds one from the
        // record set next.
        Q::setToMain();
        setTower(c.tower, c.status, c.completed, {}, c.countLeft, 0, c.rank);
        setPassports(c.passports);
        GameUtils::myInfo().setCurTowerGameID(c.tower);
        auto panel = enter();  // offline: the records at once
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->content()->visible());
        EXPECT_EQ(beginText(*panel), c.begin);
        EXPECT_EQ(enabled(*panel->beginBtn()), c.beginOn);
        EXPECT_EQ(panel->resetBtn()->lab()->text(), "重新挑战");
        EXPECT_EQ(enabled(*panel->resetBtn()), c.resetOn);
        EXPECT_EQ(panel->floorLab()->text(), c.floor);
        EXPECT_EQ(panel->rankLab()->text(), c.rankText);
    }
    EXPECT_TRUE(server.requests().empty());
    // Tower 3 is still the chosen one from the last row, so the count label shows passports
    // instead of attempts.
    setPassports(4);
    Q::setToMain();
    EXPECT_EQ(enter()->countLab()->text(), "试炼通行证:4");
}

TEST_F(TowerHub, ReviveAsksWithThePriceAndEntersTheBattle) {
    auto& my = GameUtils::myInfo();
    answer("/Tower/revive", "{}");
    // Two revives are already used, which sets both the price of 300 and the "(2/5)" in the
    // question.
    auto panel = open(reply(2, towerState(2, Record::STATE_LOSE, 6, 1, json::array(), 2), json::object()));
    ASSERT_TRUE(panel);
    EXPECT_EQ(beginText(*panel), "原地复活");
    my.setDiamond(1000);
    tap(*panel->beginBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "消耗300勾玉可以接着上次的进度继续挑战，确定要继续么？(2/5)");
    ConfirmPanel::tapConfirm();
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests("/Tower/revive").size(), 1U);
    // 1000 less the price of 300. The used revives go from 2 to 3 along with it, and the run is
    // under way again.
    EXPECT_EQ(my.diamond(), 700);
    const auto record = my.getTowerGameInfo(2);
    EXPECT_EQ(record->reviCount, 3);
    EXPECT_EQ(record->currStatus, Record::STATE_PROCE);
    EXPECT_EQ(record->curCompletedIndex, 6) << "the lost floor is fought again";
    EXPECT_EQ(Q::curState(), Q::STATE_TOWER_GAME);
}

TEST_F(TowerHub, ReviveStopsAtTheLimitAndWhenJadeFallsShort) {
    auto& my = GameUtils::myInfo();
    // With 5 of 5 revives used, the tap brings up an alert and no question.
    auto panel = open(reply(2, towerState(2, Record::STATE_LOSE, 6, 1, json::array(), 5), json::object()));
    ASSERT_TRUE(panel);
    tap(*panel->beginBtn());
    EXPECT_FALSE(ConfirmPanel::isShown());
    ASSERT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "已达复活次数上限");
    Alert::clear();

    // The price is read again at "确定": jade spent meanwhile means the offer of the cash shop.
    my.getTowerGameInfo(2)->reviCount = 1;
    // One used revive makes the price 200, so this is just enough for the question to appear; the
    // 199 set before confirming is one short.
    my.setDiamond(200);
    tap(*panel->beginBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "消耗200勾玉可以接着上次的进度继续挑战，确定要继续么？(1/5)");
    my.setDiamond(199);
    ConfirmPanel::tapConfirm();
    settle();
    EXPECT_TRUE(ConfirmPanel::isShown()) << "the jade-shortage question";
    EXPECT_NE(ConfirmPanel::text().find("勾玉"), std::string::npos);
    // The shortage is caught before anything is sent, so jade and screen stay as they were.
    EXPECT_TRUE(requests("/Tower/revive").empty());
    EXPECT_EQ(my.diamond(), 199);
    EXPECT_EQ(Q::curState(), Q::STATE_TOWER_GAME_INFO);
}

// Covers the second question for untaken rewards, what a reset does to the record, and the two
// ways of paying: an attempt for tower 1, a passport for tower 3.
TEST_F(TowerHub, ResetAsksAgainWhileARewardIsUntaken) {
    answer("/Tower/reBeginLevel", "{}");
    struct Case {
        const char* what;
        json taken;
        int questions;
    };
    // Three floors are completed in both rows. Taken {1, 2} leaves floor 3's box, which adds the
    // second question; {1, 2, 3} leaves none, so one confirmation is enough.
    const Case cases[] = {{"floor 3 untaken", {1, 2}, 2}, {"every box taken", {1, 2, 3}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q::setToMain();
        auto panel = open(reply(1, towerState(1, Record::STATE_LOSE, 3, 2, c.taken), json::object()));
        ASSERT_TRUE(panel);
        ASSERT_TRUE(enabled(*panel->resetBtn()));
        // The server's request list keeps growing from row to row, so the check is for one more
        // than before and not for a fixed number.
        const auto before = requests("/Tower/reBeginLevel").size();
        tap(*panel->resetBtn());
        ASSERT_TRUE(ConfirmPanel::isShown());
        EXPECT_EQ(ConfirmPanel::text(), "确定要消耗一次挑战次数重置所有关卡吗？");
        ConfirmPanel::tapConfirm();
        // The second question replaces the first within the same tap, so no settle() is needed in
        // between.
        if (c.questions == 2) {
            ASSERT_TRUE(ConfirmPanel::isShown());
            EXPECT_EQ(ConfirmPanel::text(), "您还有未领取的奖励，确定要重新开始么？");
            ConfirmPanel::tapConfirm();
        }
        EXPECT_FALSE(ConfirmPanel::isShown());
        ASSERT_TRUE(settle());
        EXPECT_EQ(requests("/Tower/reBeginLevel").size(), before + 1);
        const auto record = GameUtils::myInfo().getTowerGameInfo(1);
        EXPECT_EQ(record->countLeft, 1) << "the reset costs an attempt";
        EXPECT_EQ(record->curCompletedIndex, 0);
        EXPECT_TRUE(record->itemGetted.empty());
        EXPECT_EQ(record->currStatus, Record::STATE_PROCE);
        EXPECT_EQ(beginText(*panel), "开始挑战");
        // The reset puts the run back under way, a state in which reset is off, even though an
        // attempt remains.
        EXPECT_FALSE(enabled(*panel->resetBtn()));
        EXPECT_EQ(panel->countLab()->text(), "剩余挑战次数:1");
        // No floor is completed any more, so even the first box is closed.
        EXPECT_FALSE(panel->progress()->items()[0]->enable());
    }
    // Declining the second question sends nothing.
    Q::setToMain();
    auto panel = open(reply(1, towerState(1, Record::STATE_LOSE, 3, 2, {1}), json::object()));
    tap(*panel->resetBtn());
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(ConfirmPanel::text(), "您还有未领取的奖励，确定要重新开始么？");
    ConfirmPanel::tapCancel();
    // The two requests are those of the two rows above; the declined reset adds none.
    EXPECT_EQ(requests("/Tower/reBeginLevel").size(), 2U);

    // Tower 3 is paid with a passport.
    Q::setToMain();
    setPassports(2);
    // Tower 3 has no attempts left here, yet it can be reset: the cost is one of the two
    // passports, leaving 1.
    panel = open(reply(3, towerState(1, 0, 0), towerState(3, Record::STATE_END, 20, 0, json::array())));
    tap(*panel->resetBtn());
    EXPECT_EQ(ConfirmPanel::text(), "确定要花费一个试炼通行证重置所有关卡吗？");
    ConfirmPanel::tapConfirm();
    ConfirmPanel::tapConfirm();  // twenty untaken boxes
    ASSERT_TRUE(settle());
    EXPECT_EQ(GameUtils::myInfo().getTowerGamePassportCount(), 1);
}

TEST_F(TowerHub, TheOtherButtonsLeadToTheirScreens) {
    auto panel = open(reply(2, towerState(2, Record::STATE_PROCE, 4, 1, {1, 3}), json::object()));
    ASSERT_TRUE(panel);
    // Set after the hub is open, with no refresh in between: the gold label has to follow the
    // player's gold by itself.
    GameUtils::myInfo().setTowerGameGold(1234);
    EXPECT_EQ(panel->goldView()->lab()->text(), "1234");
    setPassports(0);
    tap(*panel->adjustBtn());
    auto popup = shownPopup<TowerGameDifficultySelectedPanel>();
    ASSERT_TRUE(popup);
    // A tower is already chosen, so this popup may be closed, unlike the one shown when no choice
    // exists.
    EXPECT_TRUE(popup->closable());
    vtest::savePanelShot(hs, "tower-choice");
    tap(*popup->closeBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_TOWER_GAME_INFO);
    EXPECT_EQ(panel->shownId(), 2) << "closed: the hub as it was";
    vtest::savePanelShot(hs, "tower-hub");

    tap(*panel->rankBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_TOWER_GAME_RANKLIST);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_TOWER_GAME_INFO)) << "the hub is built anew on every entry";
    Q::setToMain();
    panel = open(reply(2, towerState(2, Record::STATE_PROCE, 4), json::object()));
    // The answer has to be ready before the tap, since opening the shop asks the server for its
    // list.
    answer("/Tower/getTStoreList", "{}");
    tap(*panel->shopBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_TOWER_GAME_SHOP);
    settle();
    Q::setPanelState(Q::STATE_TOWER_GAME_INFO);
    settle();
    // Coming back from the shop builds another hub, so the pointer from before no longer refers to
    // the one on screen.
    panel = std::dynamic_pointer_cast<TowerGameInfoPanel>(Q::getPanel(Q::PANEL_TOWER_GAME_INFO));
    ASSERT_TRUE(panel);
    tap(*panel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_TOWER_GAME_INFO));
    // A hub left no longer follows the chosen tower.
    GameUtils::myInfo().setCurTowerGameID(1);
    // The test's own shared pointer keeps the panel alive after the manager has dropped it, which
    // makes it possible to see that the change to tower 1 did not reach it.
    EXPECT_EQ(panel->shownId(), 2);
}

TEST_F(TowerHub, OfflineTheLocalRecordsShowAtOnceAndAClaimOpensItsBox) {
    auto& my = GameUtils::myInfo();
    // The offline player: tower 1 chosen, towers 1 to 3 at 0, 3 and 12 floors.
    my.init();
    EXPECT_EQ(my.curTowerGameID(), 1);
    my.setCurTowerGameID(2);
    auto panel = enter();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->content()->visible());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(panel->shownId(), 2);
    // Tower 2 has 3 completed floors in the local records, hence floor 4.
    EXPECT_EQ(panel->floorLab()->text(), "您现在处于第4层");
    const auto& box = panel->progress()->items()[0];
    EXPECT_TRUE(box->enable());
    const double gold = my.towerGameGold();
    tap(*box->bgBtn());
    EXPECT_TRUE(box->getted());
    // An offline claim marks box 0 as taken in the view and in the record, but leaves the gold
    // exactly as it was and sends no request.
    EXPECT_EQ(my.towerGameGold(), gold);
    EXPECT_TRUE(my.getTowerGameInfo(2)->isItemGetted(0));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(TowerHub, StrangeTowerStatesReplaceNothing) {
    // Has to exist before open(), because the lines checked below are written while the reply is
    // read.
    vtest::TraceCapture traces;
    auto& my = GameUtils::myInfo();
    const auto one = setTower(1, Record::STATE_PROCE, 2);
    const auto two = setTower(2, Record::STATE_PRE_START);
    const auto three = setTower(3, Record::STATE_PROCE, 8);
    // Tower 5 matches no record, and the null global drops the globalTower key, so this one reply
    // sets off both trace lines.
    auto panel = open(reply(1, towerState(5, Record::STATE_END, 20), json()));
    ASSERT_TRUE(panel);
    EXPECT_EQ(my.towerGameInfos[0], one);
    EXPECT_EQ(my.towerGameInfos[1], two);
    EXPECT_EQ(my.towerGameInfos[2], three);
    EXPECT_TRUE(traces.contains("[tower] the tower state names tower 5"));
    EXPECT_TRUE(traces.contains("[tower] the tower state lacks the third tower"));
    EXPECT_EQ(panel->shownId(), 1);
    EXPECT_EQ(panel->floorLab()->text(), "您现在处于第3层");

    // Numbers as text, a floor past the top and a taken list that is no list.
    Q::setToMain();
    auto odd = towerState(2, Record::STATE_PROCE, 0);
    // The text is read as the number 25 and then held to the top floor, 20. The taken list, a
    // string and not an array, is read as empty.
    odd["currLevel"] = "25";
    odd["rcvRewardLevel"] = "1,2";
    panel = open(reply(2, odd, json::object()));
    EXPECT_EQ(my.getTowerGameInfo(2)->curCompletedIndex, 20);
    EXPECT_TRUE(my.getTowerGameInfo(2)->itemGetted.empty());
    EXPECT_EQ(panel->floorLab()->text(), "您现在处于第20层");

    // Taken floors that name no floor are none (the record keeps 0-based
    // indexes: INT_MIN - 1 does not fit).
    Q::setToMain();
    auto taken = towerState(1, Record::STATE_PROCE, 3);
    // Only floor 2 survives, as index 1. 0 lies below the first floor, 21 above the last, and the
    // others are at the ends of the int range or far outside it. The minimum is spelled as a
    // subtraction because 2147483648 does not fit an int literal.
    taken["rcvRewardLevel"] = json::array({2, 0, -2147483647 - 1, 21, 2147483647, -1e300, 1e300});
    open(reply(1, taken, json::object()));
    EXPECT_EQ(my.getTowerGameInfo(1)->itemGetted, (std::vector<int>{1}));
}

// A chosen tower the tables lack is no choice: the choice is asked again, the
// records and the chosen tower stay, and one line says why.
TEST_F(TowerHub, AChosenTowerWithoutARowAsksForTheChoiceAgain) {
    auto& my = GameUtils::myInfo();
    const auto one = setTower(1, Record::STATE_PROCE, 2);
    my.setCurTowerGameID(1);
    // Covers an id just past the last tower, a negative one, both ends of the int range, a number
    // too large even for 64 signed bits, and a number given as text.
    for (const json& named : {json(4), json(-1), json(2147483647), json(-2147483647 - 1), json(9.3e18), json("7")}) {
        SCOPED_TRACE(named.dump());
        Q::setToMain();
        // Declared inside the loop so that the count of one line below applies to this round
        // alone.
        vtest::TraceCapture traces;
        // The state for tower 1 is valid by itself and differs from the record, so the pointer
        // check below shows that a bad choice keeps the whole reply out. The empty global object
        // avoids a second trace line about the third tower.
        json data = reply(1, towerState(1, Record::STATE_END, 20), json::object());
        data["currTowerId"] = named;
        auto panel = open(data);
        ASSERT_TRUE(panel);
        const auto popup = shownPopup<TowerGameDifficultySelectedPanel>();
        ASSERT_TRUE(popup);
        EXPECT_FALSE(popup->closable());
        EXPECT_FALSE(panel->content()->visible());
        EXPECT_EQ(my.towerGameInfos[0], one);
        EXPECT_EQ(my.curTowerGameID(), 1);
        const auto& lines = traces.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.starts_with("[tower]"); }), 1);
        EXPECT_TRUE(traces.contains("which no tower row holds: read as none chosen"));
        // Removes the must-choose popup, so the next round can only find the one it opened itself.
        PopupManager::removeAll();
    }
}

}  // namespace
