// The arena screen against the loopback game server: the challenge tab's
// reply in the player state, its purchases in their orders, the start of a
// battle; the title salary's marks and claim; the ranking's twenty rows built
// as they come into view; the fight records' sentences; the screen's tabs,
// reloads and way back; the offline stand-ins; the merit bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/gameConst/PVPConst.h"
#include "data/info/PlayerInfo.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/controls/Scale9Image.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/pvpInfo/PvpInfoPanel.h"
#include "panelModules/pvpInfo/battle/PvpBattleInfoContainer.h"
#include "panelModules/pvpInfo/battle/PvpMatchUpListItemView.h"
#include "panelModules/pvpInfo/levelBonus/PvpLvBonusContainer.h"
#include "panelModules/pvpInfo/levelBonus/PvpLvBonusItemView.h"
#include "panelModules/pvpInfo/rankList/PvpRankListContainer.h"
#include "panelModules/pvpInfo/rankList/PvpRankListItemView.h"
#include "panelModules/pvpInfo/record/PvpRecordContainer.h"
#include "panelModules/pvpInfo/record/PvpRecordItemView.h"
#include "panelModules/rankList/RankImage.h"
#include "data/info/InfoTables.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/PlayerInfoContentView.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/TextAlert.h"
#include "ui/components/bars/PvpExpBar.h"
#include "ui/icon/Icons.h"

using namespace varnholt;
using Q = QelPanelManager;
using nlohmann::json;

namespace {

// Drives the arena screen through panel states and taps and compares its four tabs, the shared
// player state and the requests sent. enterOnline() sets the server's answer, then enter()
// switches the panel state and waits for the reply; tests that call enter() alone stay offline and
// read local data. Replies for the ranking and the records have to be set before tapTab(), since
// choosing those tabs sends the request. Leaving the screen drops the panel, so tests fetch it
// anew with shownPanel(). Fights, jade and purchases live in the player info and outlast the
// panel.
const std::string kShortOfJade = "主公，勾玉不够啦，要去购买吗？";

// A challenger entry with a line-up of two heroes (none when heroes is false).
json challenger(int index, int pvpExp, bool heroes = true) {
    // Values follow from the index, so a card can be traced to its entry: index 10 has reward 30 +
    // 10 = 40 and fight value 9000 + 10 = 9010.
    json entry = {{"challengerIndex", index}, {"rewardPvpExp", 30 + index}, {"uid", 500 + index},
                  {"name", "对手" + std::to_string(index)}, {"fight", 9000 + index}, {"level", 40},
                  {"pvpExp", pvpExp}, {"sid", 2}, {"winNum", 120}};
    // Without heroes the key is left out altogether, not sent as an empty list. The first hero of
    // the list is the main one.
    if (heroes)
        entry["btHeroList"] = json::array({{{"heroId", 10003}, {"heroSid", 7001}, {"grade", 2}, {"exp", 0}},
                                           {{"heroId", 10001}, {"heroSid", 7002}, {"grade", 0}, {"exp", 0}}});
    return entry;
}

// The player owns heroes 10001, 10002 and 10003 under the sids 11, 12 and 13, which the replies
// and checks refer to. The nickname is the one the ranking compares with its entries to find the
// player's own row.
class Arena : public HeroListFixture {
protected:
    // lastIndex and testlist are static and outlive a panel, so they're reset here as well as in
    // the destructor; a tab or line-up left by an earlier test would change what the next one
    // opens.
    Arena() {
        PvpInfoPanel::lastIndex = 0;
        PvpInfoPanel::testlist.clear();
        TextAlert::clear();
        setLevel(40);
        my().nickName = "赵子龙";
        own(10001, 11, 0);
        own(10002, 12, 1);
        own(10003, 13, 2);
    }
    ~Arena() override {
        Alert::clear();
        ConfirmPanel::hide();
        PvpInfoPanel::lastIndex = 0;
        PvpInfoPanel::testlist.clear();
        ConfigInfo::testHeros = _testHeros;
    }

    // A challenge-tab reply: the arena line-up 12 then 11, six challengers.
    static json info(int fights, int purchases, json extra = json::object()) {
        json reply = {{"fightCapacity", 4321},
                      {"pvpExp", varnholt::StaticData::getPvpWholeLvExp(5) + 40},
                      {"winNum", 150},
                      {"leftFightNum", fights},
                      {"leftBuyFightNum", purchases},
                      {"isGetLvReward", 0},
                      {"lastPvpLv", 3},
                      {"lastWinNum", 90},
                      {"btHeroList", json::array({{{"loc", 0}, {"heroSid", 12}}, {{"loc", 1}, {"heroSid", 11}}})}};
        auto list = json::array();
        // Challengers 10 to 15 stand at the start of levels 2 to 7, one level apart; the third,
        // index 12, is level 4.
        for (int i = 0; i < 6; ++i) list.push_back(challenger(10 + i, varnholt::StaticData::getPvpWholeLvExp(2 + i)));
        reply["challengerList"] = list;
        // Merged last so that a key in extra replaces the default, as {"lastPvpLv": 0} replaces 3.
        reply.update(extra);
        return reply;
    }

    // Online, the arena entered as the world map enters it, the reply in.
    std::shared_ptr<PvpInfoPanel> enterOnline(const json& reply, std::any data = PvpInfoPanel::TAB_BATTLE) {
        // The answer has to be in place before enter(), which sends /Arena/getInfo on the way in.
        goOnline();
        answerMenu();
        answer("/Arena/getInfo", reply.dump());
        return enter(std::move(data));
    }
    std::shared_ptr<PvpInfoPanel> enter(std::any data = PvpInfoPanel::TAB_BATTLE) {
        // The data picks the tab; an empty std::any opens the last one used.
        Q::setPanelState(Q::STATE_PVP_INFO, std::move(data));
        settle();
        return shownPanel();
    }
    static std::shared_ptr<PvpInfoPanel> shownPanel() {
        // Null once the screen is dropped; hasPanel() is asked first, so getPanel() is called for
        // a panel that exists.
        if (!Q::hasPanel(Q::PANEL_PVP_INFO)) return nullptr;
        return std::dynamic_pointer_cast<PvpInfoPanel>(Q::getPanel(Q::PANEL_PVP_INFO));
    }
    void tapTab(PvpInfoPanel& panel, int tab) {
        tap(*panel.indexBtns()[static_cast<std::size_t>(tab)]);
        settle();
    }
    void tapAndSettle(const engine::DisplayObject& object) {
        tap(object);
        settle();
    }
    int sentAll() const { return static_cast<int>(server.requests().size()); }
    // A disabled button here refuses touches and wears a filter; one that has just one of the two
    // is not counted as enabled either.
    static bool enabled(const engine::DisplayObject& button) { return button.touchable() && !button.filter(); }
    // The offline opponents the configuration names; put back at the end.
    std::vector<std::string> _testHeros = ConfigInfo::testHeros;

    static bool said(const std::string& text) {
        const auto& texts = TextAlert::recentTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(Arena, ExpBarReadsTheMeritIntoTheLevel) {
    const int top = StaticData::getMaxPvpLv();
    // The label is merit into the level over the level's need. At the top level the need is 0, so
    // the bar shows 37/0 and stands full instead of dividing by it.
    struct Case {
        const char* what;
        int exp;
        std::string label;
        double percent;
        bool fillShown;
    } cases[] = {
        {"on a threshold", StaticData::getPvpWholeLvExp(4), "0/" + std::to_string(StaticData::getPvpLvUpNeededExp(4)),
         0, false},
        {"half way", StaticData::getPvpWholeLvExp(4) + StaticData::getPvpLvUpNeededExp(4) / 2,
         std::to_string(StaticData::getPvpLvUpNeededExp(4) / 2) + "/" +
             std::to_string(StaticData::getPvpLvUpNeededExp(4)),
         0.5, true},
        {"the top level, nothing further to earn", StaticData::getPvpWholeLvExp(top) + 37, "37/0", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PvpExpBar bar;
        bar.setExp(c.exp);
        EXPECT_EQ(bar.lab()->text(), c.label);
        // The halves are int divisions, so an odd need misses 0.5 slightly: 50 of 101 is 0.495.
        EXPECT_NEAR(bar.percent(), c.percent, 0.01);
        EXPECT_EQ(bar.fill()->visible(), c.fillShown);
    }
    // A bar of 140 leaves 138 for the fill. 0.005 of that is 0.69 px, below the 1 px limit, and 2
    // is taken as 1, which gives the full 138.
    PvpExpBar bar(140);
    bar.setPercent(0.005);
    EXPECT_FALSE(bar.fill()->visible()) << "under 1 px of fill is hidden";
    bar.setPercent(2);
    EXPECT_DOUBLE_EQ(bar.fill()->width(), 138) << "clamped to the bar, 1 px inside each end";
}

// The merit is the server's and so is the curve. On any curve, a first row
// above 0 or at the bottom of the int range and a merit at either end of it
// included, the bar reads "into the level/the level's span": both whole and
// never negative (no wrap), the first no more than the merit above the
// curve's start, the second no more than the curve's whole span, and the
// fill within the bar.
TEST_F(Arena, ExpBarOnCurvesAtTheEdgesOfTheIntRange) {
    // The limits are long long because a span can pass the int range: from -2147483648 to 10 it is
    // 2147483658.
    const struct {
        const char* what;
        long long first, last;
        int exp;
    } cases[] = {
        {"a first row above 0", 100, 300, 0},
        {"a first row at the bottom", -2147483648LL, 10, 5},
        {"a first row at the bottom, the least merit", -2147483648LL, 10, -2147483647 - 1},
        {"the largest merit", 0, 10, 2147483647},
        {"the largest merit on a curve up to the largest int", 0, 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two rows make the whole curve: level 1 begins at first and level 2, the top, at last.
        vtest::fillTable("pvpExp", "<row><id>1</id><value>" + std::to_string(c.first) +
                                       "</value></row><row><id>2</id><value>" + std::to_string(c.last) +
                                       "</value></row>");
        PvpExpBar bar(140);
        bar.setExp(c.exp);
        long long into = -1, span = -1;
        char rest = 0;
        // The trailing %c must find nothing: a result of 2 means two whole numbers and no text
        // after them, 3 would mean leftovers.
        ASSERT_EQ(std::sscanf(bar.lab()->text().c_str(), "%lld/%lld%c", &into, &span, &rest), 2) << bar.lab()->text();
        EXPECT_GE(into, 0);
        // The subtraction is done in long long. With a first row of 100 and merit 0 it gives -100,
        // so the bound is 0; with the lowest first row and merit 5 it is 2147483653.
        EXPECT_LE(into, std::max(0LL, c.exp - c.first));
        EXPECT_GE(span, 0);
        EXPECT_LE(span, c.last - c.first);
        EXPECT_GE(bar.percent(), 0.0);
        EXPECT_LE(bar.percent(), 1.0);
        if (bar.fill()->visible()) {
            EXPECT_LE(bar.fill()->width(), 138);
        }
    }
    vtest::fillTable("pvpExp", "<row><id>1</id><value>100</value></row><row><id>2</id><value>300</value></row>");
    PvpExpBar bar;
    // Merit 0 lies below the first row at 100: it counts as 0 into level 1, whose span is 300 -
    // 100 = 200.
    bar.setExp(0);
    EXPECT_EQ(bar.lab()->text(), "0/200");
}

TEST_F(Arena, TheChallengeReplyFillsThePlayerStateTheLineUpAndFourCards) {
    // Set up before the screen is entered, or the trace line about the missing line-up would be
    // missed.
    vtest::TraceCapture traces;
    auto reply = info(3, 5);
    reply["challengerList"][1] = challenger(11, 0, false);
    auto panel = enterOnline(reply);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), PvpInfoPanel::TAB_BATTLE);
    EXPECT_EQ(sent("/Arena/getInfo"), 1);
    EXPECT_FALSE(LoadingSpinner::isShown());

    // The reply has no level; 5 follows from its merit, 40 past that level's start.
    EXPECT_EQ(my().pvpLevel(), 5);
    EXPECT_EQ(my().pvpWinCount, 150);
    EXPECT_EQ(my().pvpCountLeft, 3);
    EXPECT_EQ(my().pvpBuyCountLeft(), 5);
    EXPECT_EQ(my().lastPvpLv, 3);
    EXPECT_EQ(my().lastPvpWinCount, 90);
    ASSERT_EQ(my().pvpWorkingHeroList().size(), 2U);
    // The order comes from the reply: sid 12 first, though the fixture gave the player sid 11
    // before it.
    EXPECT_EQ(my().pvpWorkingHeroList()[0]->sid(), 12);

    const auto& tab = panel->battleInfo();
    EXPECT_EQ(tab->parent(), panel->content().get());
    EXPECT_EQ(tab->fpLab()->text(), "战斗力：4321");
    EXPECT_EQ(tab->titleLab()->text(), my().pvpLevelName());
    EXPECT_EQ(tab->titleLab()->color(), PVPConst::getLvLabColor(5));
    EXPECT_EQ(tab->winLab()->text(), "胜场:150");
    EXPECT_EQ(tab->countLab()->text(), "3/5");
    // The colour is in the markup alone, so htmlText() is searched; text() gives the plain 3/5.
    EXPECT_NE(tab->countLab()->htmlText().find("#c80000'>3<"), std::string::npos) << "fewer than 5 left: red";
    EXPECT_EQ(tab->expBar()->lab()->text(), "40/" + std::to_string(StaticData::getPvpLvUpNeededExp(5)));
    EXPECT_GT(tab->expBar()->x(), tab->titleLab()->x() + tab->titleLab()->width());

    // Two heroes, then empty slots up to the line-up size; the first is the main hero.
    const auto& row = tab->lineUp();
    ASSERT_EQ(static_cast<int>(row.size()), my().maxWorkingHeroCount());
    ASSERT_GE(row.size(), 3U);
    auto first = std::dynamic_pointer_cast<HeroIcon>(row[0]);
    auto second = std::dynamic_pointer_cast<HeroIcon>(row[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id(), 10002);
    EXPECT_TRUE(first->hasMainHeroMark());
    EXPECT_FALSE(second->hasMainHeroMark());
    // The type tells the slots apart: a HeroIcon for a hero, an AddHeroIcon for a place still
    // empty.
    for (std::size_t i = 2; i < row.size(); ++i) EXPECT_TRUE(std::dynamic_pointer_cast<AddHeroIcon>(row[i]));

    // Six challengers: the first four, in order.
    ASSERT_EQ(tab->cards().size(), 4U);
    const auto& card = tab->cards()[0];
    EXPECT_EQ(card->challengerIndex(), 10);
    EXPECT_EQ(card->serverLab()->text(), "2区");
    EXPECT_EQ(card->nameLab()->text(), "对手10");
    EXPECT_EQ(card->titleLab()->text(), PVPConst::getFullPvpName(2, 120));
    EXPECT_EQ(card->titleLab()->color(), 0x3CFF00U) << "the card's title keeps the plain title colour";
    EXPECT_EQ(card->fpLab()->text(), "战斗力 9010");
    EXPECT_EQ(card->rewardLab()->text(), "击破奖励 功勋 40");
    EXPECT_EQ(card->fightBtn()->lab()->text(), " 开战");
    ASSERT_TRUE(card->heroIcon());
    EXPECT_EQ(card->heroIcon()->id(), 10003);
    EXPECT_FALSE(tab->cards()[1]->heroIcon()) << "a challenger without a line-up shows an empty place";
    EXPECT_TRUE(traces.contains("[arena] challenger 11 has no line-up"));
    EXPECT_EQ(tab->cards()[3]->challengerIndex(), 13);

    // A new batch of challengers.
    answer("/Arena/refreshChallengerList", json::array({challenger(40, 0), challenger(41, 0)}).dump());
    // The refresh reply is a bare list, without the getInfo object around it. Two entries give two
    // cards: the four is a limit, and no card of the old batch stays.
    tapAndSettle(*tab->refreshBtn());
    EXPECT_EQ(sent("/Arena/refreshChallengerList"), 1);
    ASSERT_EQ(tab->cards().size(), 2U);
    EXPECT_EQ(tab->cards()[1]->challengerIndex(), 41);

    // A tap on a card opens the challenger's information with his arena title.
    tap(*tab->cards()[0]->cardBtn());
    const auto shown = shownPopup<PlayerInfoPanel>();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->headRow()->rankLab()) << "the arena layout";
    EXPECT_EQ(shown->headRow()->rankLab()->text(), "士卒") << "the title of 0 merit";
    EXPECT_EQ(shown->headRow()->nameLab()->text(), "对手40");
}

TEST_F(Arena, AChallengerOfNegativeMeritStandsAtTheFirstTitle) {
    auto reply = info(3, 5);
    reply["challengerList"][0] = challenger(10, -50);
    // The lowest int, written as a difference because the literal 2147483648 doesn't fit an int
    // before the minus is applied.
    reply["challengerList"][1] = challenger(11, -2147483647 - 1);
    auto panel = enterOnline(reply);
    ASSERT_TRUE(panel);
    const auto& cards = panel->battleInfo()->cards();
    ASSERT_GE(cards.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Both fall to level 1, not to 0 or less: the title is looked up by level and needs a row
        // to stand on.
        EXPECT_EQ(cards[i]->pvpLevel(), 1);
        EXPECT_EQ(cards[i]->titleLab()->text(), PVPConst::getFullPvpName(1, 120));
    }
    tap(*cards[0]->cardBtn());
    const auto shown = shownPopup<PlayerInfoPanel>();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->headRow()->rankLab());
    EXPECT_EQ(shown->headRow()->rankLab()->text(), "士卒");
}

TEST_F(Arena, TheLineUpLeadsToThePickerInArenaMode) {
    auto panel = enterOnline(info(5, 5));
    ASSERT_TRUE(panel);
    // A copy: the tap leaves the arena and drops the panel, and the row with its icons has to
    // outlive that.
    const auto row = panel->battleInfo()->lineUp();
    tap(*row[1]);
    hs.runtime().advance(200);
    EXPECT_EQ(Q::curState(), Q::STATE_SELECT_HERO_IN_LIST);
    auto data = Q::curData();
    // The local json hides the alias of that name, hence nlohmann::json in full. It points into
    // data, so it's taken again after data is replaced further down.
    auto* json = std::any_cast<nlohmann::json>(&data);
    ASSERT_TRUE(json);
    // The picker is told to choose one hero, for the arena, and that sid 11 holds the slot tapped.
    EXPECT_EQ(*json, (nlohmann::json{{"count", 1}, {"flag", "PVP"}, {"curSid", 11}}));
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_PVP_INFO)) << "leaving drops the screen";

    // Back from the picker: the arena again, on the challenge tab, loaded anew.
    Q::setToLastState();
    settle();
    panel = shownPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), PvpInfoPanel::TAB_BATTLE);
    EXPECT_EQ(sent("/Arena/getInfo"), 2);
    tap(*panel->battleInfo()->lineUp().back());
    hs.runtime().advance(200);
    data = Q::curData();
    json = std::any_cast<nlohmann::json>(&data);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["curSid"], 0) << "an empty slot";
}

TEST_F(Arena, BuyingAFightChecksPurchasesThenJadeThenAsks) {
    // The checks run in this order: purchases left, then jade, then the question. The first case
    // has jade in plenty and no purchase, so the alert must come from the purchases; 49 is one
    // short of the price of 50.
    struct Case {
        const char* what;
        int purchases;
        double jade;
        std::string shown;  // the alert or confirmation the tap shows
    } cases[] = {
        {"no purchase left", 0, 1000, "今日购买次数已用完。"},
        {"short of jade", 5, 49, kShortOfJade},
        {"five purchases left", 5, 1000, "您确定要花费50勾玉购买一次挑战次数吗？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the main menu first, so that the next case enters the arena anew and loads its
        // own counts.
        Q::setToMain();
        auto panel = enterOnline(info(2, c.purchases));
        ASSERT_TRUE(panel);
        my().setDiamond(c.jade);
        tap(*panel->battleInfo()->buyBtn());
        if (Alert::isShown())
            EXPECT_EQ(Alert::text(), c.shown);
        else
            EXPECT_EQ(ConfirmPanel::text(), c.shown);
        EXPECT_EQ(sent("/Arena/buyFightNum"), 0) << "nothing sent before the confirmation";
        Alert::clear();
        ConfirmPanel::hide();
    }

    // The purchase counted by the client itself; the next one costs twice as much.
    const auto& tab = shownPanel()->battleInfo();
    // The empty reply gives no new counts, so the client works them out: jade 1000 - 50 = 950,
    // fights 2 + 1 = 3, purchases 5 - 1 = 4.
    answer("/Arena/buyFightNum", "{}");
    tap(*tab->buyBtn());
    ConfirmPanel::tapConfirm();
    settle();
    EXPECT_EQ(sent("/Arena/buyFightNum"), 1);
    EXPECT_DOUBLE_EQ(my().diamond(), 950);
    EXPECT_EQ(my().pvpCountLeft, 3);
    EXPECT_EQ(my().pvpBuyCountLeft(), 4);
    EXPECT_EQ(tab->countLab()->text(), "3/5");
    tap(*tab->buyBtn());
    EXPECT_EQ(ConfirmPanel::text(), "您确定要花费100勾玉购买一次挑战次数吗？");
}

TEST_F(Arena, AFightWithoutFightsLeftAsksFirstThenChecksTheJade) {
    // No fights, no purchases: the alert, nothing sent.
    auto panel = enterOnline(info(0, 0));
    ASSERT_TRUE(panel);
    tap(*panel->battleInfo()->cards()[0]->fightBtn());
    ASSERT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "剩余次数不足。购买次数已用尽。");
    Alert::clear();

    // Purchases left and too little jade: the question first, then the offer.
    Q::setToMain();
    panel = enterOnline(info(0, 5));
    // 20 jade is too little for the price of 50. Unlike the buy button, the fight button asks
    // first and looks at the jade after the confirmation.
    my().setDiamond(20);
    tap(*panel->battleInfo()->cards()[0]->fightBtn());
    EXPECT_EQ(ConfirmPanel::text(), "剩余次数不足，您确定要花费50勾玉购买一次挑战次数吗？");
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(ConfirmPanel::text(), kShortOfJade);
    ConfirmPanel::hide();
    settle();
    EXPECT_EQ(sent("/Arena/buyFightNum") + sent("/Arena/beginBattle"), 0);

    // Enough jade: the purchase, the label at once, then the start (refused
    // here, so the screen stays and shows what the purchase did).
    my().setDiamond(500);
    answer("/Arena/buyFightNum", "{}");
    // A status of 7 makes the start fail after the purchase has gone through. on() takes the full
    // path with /game, which answer() is given without.
    server.on("/game/Arena/beginBattle", vtest::LoopbackServer::reply(R"({"status":7,"info":"稍后再试","keep":1})"));
    const auto& tab = panel->battleInfo();
    tap(*tab->cards()[2]->fightBtn());
    ConfirmPanel::tapConfirm();
    settle();
    EXPECT_EQ(sent("/Arena/buyFightNum"), 1);
    EXPECT_EQ(sent("/Arena/beginBattle"), 1);
    // The refused start costs nothing: 0 + 1 bought fight = 1, and 500 - 50 = 450 jade.
    EXPECT_EQ(my().pvpCountLeft, 1);
    EXPECT_DOUBLE_EQ(my().diamond(), 450);
    EXPECT_EQ(tab->countLab()->text(), "1/5");
    EXPECT_NE(tab->countLab()->htmlText().find("#c80000"), std::string::npos);
    EXPECT_EQ(Q::curState(), Q::STATE_PVP_INFO);
    EXPECT_FALSE(LoadingSpinner::isShown());
    Alert::clear();
}

TEST_F(Arena, AFightPostsTheChallengerAndEntersTheArenaBattle) {
    auto panel = enterOnline(info(1, 5));
    ASSERT_TRUE(panel);
    // One value is a number and one a string; both have to arrive as doubles, 0.5 and 6.
    answer("/Arena/beginBattle", R"({"key":"pvp-key-9","param":[{"id":1,"value":0.5},{"id":3,"value":"6"}]})");
    // Held by copy, since entering the battle leaves the arena and drops its panel.
    const auto card = panel->battleInfo()->cards()[2];
    const int expLevel = StaticData::getPvpLvByTotalExp(card->player()->pvpExp);
    tap(*card->fightBtn());
    settle();
    ASSERT_EQ(sent("/Arena/beginBattle"), 1);
    // Searched by path rather than taken from the end, so requests sent later don't matter.
    for (const auto& r : server.requests())
        if (r.path == "/game/Arena/beginBattle") {
            EXPECT_EQ(r.field("challengerIndex"), "12");
        }
    EXPECT_EQ(Q::curState(), Q::STATE_PVP_GAME);
    const auto current = Q::curData();
    // The cast gives a pointer into current, which must stay alive while data is used; a state of
    // another type gives null.
    const auto* data = std::any_cast<PvpStateData>(&current);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->key, "pvp-key-9");
    // param and bossList are std::any themselves, and each needs its exact type named again, or
    // the cast gives null.
    const auto* params = std::any_cast<std::vector<GameSceneVO::PvpParam>>(&data->param);
    ASSERT_TRUE(params);
    ASSERT_EQ(params->size(), 2U);
    EXPECT_EQ((*params)[1].id, 3);
    EXPECT_DOUBLE_EQ((*params)[1].value, 6);
    const auto* bosses = std::any_cast<std::vector<std::shared_ptr<HeroInfo>>>(&data->bossList);
    ASSERT_TRUE(bosses);
    ASSERT_EQ(bosses->size(), 2U);
    EXPECT_EQ(bosses->front()->id(), 10003) << "the challenger's main hero first";
    EXPECT_EQ(data->pvpLevel, expLevel);
    // Card 2 is index 12, whose merit is the start of level 2 + 2 = 4.
    EXPECT_EQ(data->pvpLevel, 4);
    EXPECT_EQ(data->userLevel, 40);
    EXPECT_EQ(my().pvpCountLeft, 1) << "starting changes no count";
}

TEST_F(Arena, TheSalaryMarksReachedTitlesAndAClaimStaysClaimed) {
    auto panel = enterOnline(info(5, 5));
    ASSERT_TRUE(panel);
    const int before = sentAll();
    tapTab(*panel, PvpInfoPanel::TAB_LV_BONUS);
    EXPECT_EQ(sentAll(), before) << "the salary tab loads nothing";
    const auto& tab = panel->lvBonus();
    EXPECT_EQ(tab->parent(), panel->content().get());
    EXPECT_EQ(panel->battleInfo()->parent(), nullptr);

    // Ten rows, ten down to one; arena level 5 reaches bonus levels 1 and 2.
    ASSERT_EQ(tab->rows().size(), 10U);
    EXPECT_EQ(tab->rows().front()->bonusLv(), 10);
    // Rows run from bonus 10 down, so bonus 1 is at index 9. Bonus 1, 2 and 3 belong to arena
    // levels 3, 5 and 7; at level 5 the second is just reached and the third isn't.
    const auto& one = tab->rows()[9];
    const auto& two = tab->rows()[8];
    const auto& three = tab->rows()[7];
    EXPECT_EQ(one->row()->id(), 3);
    EXPECT_EQ(two->row()->id(), 5);
    EXPECT_EQ(three->row()->id(), 7);
    EXPECT_TRUE(one->enable());
    EXPECT_TRUE(two->enable());
    EXPECT_FALSE(three->enable());
    EXPECT_EQ(two->descLab()->text(), StaticData::getPvpExp(5)->desc());
    EXPECT_FALSE(two->descLab()->text().empty());
    // Bonus 1 is at the bottom, so the end of the list is where the ladder starts.
    EXPECT_EQ(tab->list()->verticalScrollPosition(), tab->list()->maxVerticalScrollPosition())
        << "opened at the end";

    // Yesterday: level 3 with 90 wins; its salary and the claim.
    EXPECT_EQ(tab->lastTitleLab()->text(), PVPConst::getFullPvpName(3, 90));
    EXPECT_EQ(tab->lastTitleLab()->color(), PVPConst::getLvLabColor(3));
    ASSERT_TRUE(tab->rewardRow());
    EXPECT_GT(tab->rewardRow()->numChildren(), 0);
    EXPECT_EQ(tab->claimBtn()->lab()->text(), "领取俸禄");
    EXPECT_TRUE(enabled(*tab->claimBtn()));
    const double gold = my().gold();
    answer("/Arena/getLvReward", R"([{"type":1,"id":0,"sid":0,"num":500}])");
    tapAndSettle(*tab->claimBtn());
    EXPECT_EQ(sent("/Arena/getLvReward"), 1);
    // The reply's num is paid straight into the player's gold, once.
    EXPECT_DOUBLE_EQ(my().gold(), gold + 500);
    EXPECT_EQ(tab->claimBtn()->lab()->text(), "已领取");
    EXPECT_FALSE(enabled(*tab->claimBtn()));
    PopupManager::removeAll();

    // The challenge tab again says "not taken" (the server's day is behind):
    // the salary stays claimed for the screen's life.
    tapTab(*panel, PvpInfoPanel::TAB_BATTLE);
    // The reloaded state sets the panel's own mark back to "not taken", so the fact of the claim
    // must be kept apart from it.
    EXPECT_FALSE(panel->isGetLvReward());
    tapTab(*panel, PvpInfoPanel::TAB_LV_BONUS);
    EXPECT_EQ(tab->claimBtn()->lab()->text(), "已领取");
    EXPECT_FALSE(enabled(*tab->claimBtn()));
}

TEST_F(Arena, TheSalaryOfNoSettledDayOrOfATakenOne) {
    // missing is the trace line expected from the table lookup; null means that no lookup may
    // fail. Level 0 gives no salary and no icons, while a level past the table still gets icons,
    // from the row the lookup falls back to.
    struct Case {
        const char* what;
        json extra;
        const char* button;
        bool icons;
        const char* missing;  // the level the arena table lacks, which reads its first row
    } cases[] = {
        {"no settled day", {{"lastPvpLv", 0}, {"lastWinNum", 0}}, "暂无俸禄", false, "pvpExp data (id =0) not found"},
        {"a level past the table", {{"lastPvpLv", 2147483647}, {"isGetLvReward", 1}}, "已领取", true,
         "pvpExp data (id =2147483647) not found"},
        {"taken", {{"isGetLvReward", 1}, {"lastWinNum", 250}}, "已领取", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vtest::TraceCapture traces;
        Q::setToMain();
        auto panel = enterOnline(info(5, 5, c.extra));
        ASSERT_TRUE(panel);
        tapTab(*panel, PvpInfoPanel::TAB_LV_BONUS);
        const auto& tab = panel->lvBonus();
        EXPECT_EQ(tab->claimBtn()->lab()->text(), c.button);
        EXPECT_FALSE(enabled(*tab->claimBtn()));
        // The row of icons is absent, not empty, when there is no salary.
        EXPECT_EQ(tab->rewardRow() != nullptr, c.icons);
        EXPECT_EQ(tab->lastTitleLab()->text(), PVPConst::getFullPvpName(my().lastPvpLv, my().lastPvpWinCount));
        if (c.missing)
            EXPECT_TRUE(traces.contains(c.missing));
        else
            EXPECT_FALSE(traces.contains("not found"));
    }
    // The fall-back row of the shipped table is its first level, whose title
    // is not the top one's.
    {
        vtest::TraceCapture traces;
        EXPECT_EQ(PVPConst::getFullPvpName(0, 0), PVPConst::getFullPvpName(1, 0));
        EXPECT_EQ(PVPConst::getFullPvpName(2147483647, 0), PVPConst::getFullPvpName(1, 0));
        // Exactly two lines: the two calls with level 1 find their row and must add none.
        EXPECT_EQ(traces.lines(), (std::vector<std::string>{"pvpExp data (id =0) not found, use default instead",
                                                            "pvpExp data (id =2147483647) not found, use default instead"}));
    }
    EXPECT_NE(PVPConst::getFullPvpName(1, 0), PVPConst::getFullPvpName(StaticData::getMaxPvpLv(), 0));
    EXPECT_EQ(shownPanel()->lvBonus()->lastTitleLab()->text(), PVPConst::getFullPvpName(3, 250))
        << "250 wins yesterday: the third prefix";
}

// A ranking entry: rank, name, level, a line-up of one hero.
json ranked(int rank, const std::string& name) {
    // The level is 1 + rank % 20, so rank 1 has level 2 and rank 20 falls back to 1. The second
    // hero has no grade, so an entry without that key is covered too.
    return {{"rank", rank},       {"name", name},       {"pvpLevel", 1 + rank % 20}, {"winNum", 10 * rank},
            {"pvpExp", 100 * rank}, {"btHeroList", json::array({{{"heroId", 10002}, {"heroSid", 900 + rank}, {"grade", 1}},
                                                                {{"heroId", 10003}, {"heroSid", 950 + rank}}})}};
}

TEST_F(Arena, TheRankingShowsTwentyAndBuildsRowsAsTheyComeIntoView) {
    auto list = json::array();
    // Entry 12 has the player's nickname, which is what marks the own row: the bare list brings no
    // selfRank and the row is highlighted all the same.
    for (int i = 1; i <= 25; ++i) list.push_back(ranked(i, i == 12 ? "赵子龙" : "主公" + std::to_string(i)));
    // Rank 4, at index 3, loses its line-up; its row is still built, without hero icons.
    list[3].erase("btHeroList");
    struct Case {
        const char* what;
        json reply;
        std::string selfRank;
    } cases[] = {
        {"a list under its key", {{"selfRank", 12}, {"list", list}}, "12"},
        {"a bare list", list, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vtest::TraceCapture traces;
        Q::setToMain();
        auto panel = enterOnline(info(5, 5));
        ASSERT_TRUE(panel);
        answer("/Arena/getRankList", c.reply.dump());
        tapTab(*panel, PvpInfoPanel::TAB_RANK_LIST);
        const auto& tab = panel->rankList();
        EXPECT_EQ(tab->selfRankLab()->text(), c.selfRank);
        const auto& rows = tab->rows();
        ASSERT_EQ(rows.size(), 20U);
        EXPECT_EQ(rows[19]->entry()["rank"], 20) << "entries past the twentieth are dropped";
        // Seven rows are built at the start. The others hold their entry and wait, with
        // isDataChanged() still true.
        for (int i = 0; i < 7; ++i) EXPECT_TRUE(rows[static_cast<std::size_t>(i)]->isInit()) << i;
        for (int i = 7; i < 20; ++i) {
            EXPECT_FALSE(rows[static_cast<std::size_t>(i)]->isInit()) << i;
            EXPECT_TRUE(rows[static_cast<std::size_t>(i)]->isDataChanged()) << i;
        }
        const auto& top = rows[0];
        ASSERT_EQ(top->rankImage()->pictures().size(), 1U) << "the gold medal";
        EXPECT_EQ(top->nameLab()->text(), "主公1");
        EXPECT_EQ(top->titleLab()->text(), PVPConst::getFullPvpName(2, 10));
        EXPECT_EQ(top->titleLab()->color(), PVPConst::getLvLabColor(2));
        EXPECT_EQ(top->expLab()->text(), "100");
        ASSERT_EQ(top->heroIcons().size(), 2U);
        EXPECT_EQ(top->allHeroIDList(), (std::vector<int>{10002, 10003}));
        EXPECT_TRUE(rows[3]->heroIcons().empty());
        EXPECT_TRUE(traces.contains("[arena] the ranking entry of rank 4 has no line-up"));
        EXPECT_FALSE(top->highlighted());

        // Scrolled down: the rows seen are built, the own row among them.
        tab->list()->setVerticalScrollPosition(10 * PvpRankListItemView::H);
        EXPECT_TRUE(rows[11]->isInit());
        EXPECT_TRUE(rows[11]->highlighted());
        EXPECT_FALSE(rows[19]->isInit());
        tab->list()->setVerticalScrollPosition(tab->list()->maxVerticalScrollPosition());
        EXPECT_TRUE(rows[19]->isInit());
        EXPECT_EQ(rows[19]->rankImage()->pictures().size(), 2U) << "rank 20: two digits";
        tab->list()->setVerticalScrollPosition(0);

        // The same entry again changes nothing.
        const auto icon = top->heroIcons()[0];
        top->updateData(list[0]);
        EXPECT_EQ(top->heroIcons()[0], icon);
    }

    // A hero of another player opens the hero details read-only.
    const auto row = shownPanel()->rankList()->rows()[0];
    tap(*row->heroIcons()[1]);
    hs.runtime().advance(200);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    const auto current = Q::curData();
    const auto* data = std::any_cast<HeroInfoStateData>(&current);
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->info);
    EXPECT_EQ(data->info->id(), 10003);
    EXPECT_EQ(data->info->sid(), 951);
    EXPECT_EQ(data->allList, (std::vector<int>{10002, 10003}));
    EXPECT_FALSE(data->isSelf);
}

// Each fight in one sentence, but a lost defence, whose row shows its time alone.
TEST_F(Arena, TheRecordsTellEachFightInOneSentence) {
    auto panel = enterOnline(info(5, 5));
    ASSERT_TRUE(panel);
    // Type 1 is a fight the player began, type 2 one begun against him, and result 1 is a win for
    // the player in both. A pvpLv above 0 names a new title. The entries of type 2 with result 0
    // and type 0 with result 2 both end as a time alone.
    const auto records = json::array({
        {{"type", 1}, {"cName", "甲"}, {"result", 1}, {"pvpExp", 30}, {"pvpLv", 0}, {"time", "t1"}},
        {{"type", 1}, {"cName", "乙"}, {"result", 2}, {"pvpExp", 5}, {"pvpLv", 0}, {"time", "t2"}},
        {{"type", 1}, {"cName", "丙"}, {"result", 1}, {"pvpExp", 20}, {"pvpLv", 4}, {"time", "t3"}},
        {{"type", 2}, {"cName", "丁"}, {"result", 1}, {"money", 1200}, {"time", "t4"}},
        {{"type", 2}, {"cName", "戊"}, {"result", 0}, {"money", 0}, {"time", "t5"}},
        {{"type", 1}, {"cName", "<b>x</b>"}, {"result", 1}, {"pvpExp", 1}, {"pvpLv", 0}, {"time", "t6"}},
        {{"type", 0}, {"cName", "己"}, {"result", 2}, {"money", 300}, {"time", "t7"}},
    });
    answer("/Arena/getFightRecord", records.dump());
    tapTab(*panel, PvpInfoPanel::TAB_RECORD);
    const auto& items = panel->records()->list()->items();
    ASSERT_EQ(items.size(), 7U);
    const auto row = [&](std::size_t i) { return std::dynamic_pointer_cast<PvpRecordItemView>(items[i]); };
    // A null sentence marks the rows that show their time alone. coloured is looked up in the
    // markup: the number is green after a win and red after a loss, and a foe beaten off has his
    // name in red.
    struct Case {
        std::size_t row;
        const char* sentence;
        const char* coloured;
    } cases[] = {
        {0, "你挑战了甲，大获全胜！功勋提升30，爵位不变。", "<font color='#11b300'>30</font>"},
        {1, "你挑战了乙，不幸失败！功勋提升5，爵位不变。", "<font color='#b30000'>5</font>"},
        {2, "你挑战了丙，大获全胜！功勋提升20，爵位晋升为", "<font color='#11b300'>丙</font>"},
        {3, "几经激战，丁挑战你失败了。你威名远扬并获得铜钱1200作为奖赏！", "<font color='#b30000'>丁</font>"},
        {4, nullptr, nullptr},
        {5, "你挑战了<b>x</b>，大获全胜！功勋提升1，爵位不变。", "&lt;b&gt;x&lt;/b&gt;"},
        {6, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence ? c.sentence : "a lost defence");
        EXPECT_EQ(row(c.row)->timeLab()->text(), "t" + std::to_string(c.row + 1));
        if (!c.sentence) {
            EXPECT_FALSE(row(c.row)->sentenceLab());
            EXPECT_FALSE(row(c.row)->promotionLab());
            continue;
        }
        ASSERT_TRUE(row(c.row)->sentenceLab());
        // A name with tags in it has to show as typed: text() gives it back whole, while the
        // markup carries it escaped, so it can't act as a tag.
        EXPECT_EQ(row(c.row)->sentenceLab()->text(), c.sentence);
        EXPECT_NE(row(c.row)->sentenceLab()->htmlText().find(c.coloured), std::string::npos);
    }
    // The promotion: the new title after the sentence, then "！".
    const auto promoted = row(2);
    ASSERT_TRUE(promoted->promotionLab());
    // pvpLv 4 turns into the name of row 4, in a label of its own that begins where the sentence
    // ends.
    EXPECT_EQ(promoted->promotionLab()->text(), StaticData::getPvpExp(4)->name());
    EXPECT_DOUBLE_EQ(promoted->promotionLab()->x(), promoted->sentenceLab()->x() + promoted->sentenceLab()->width());
    EXPECT_EQ(promoted->exclaimLab()->text(), "！");
    EXPECT_FALSE(row(0)->promotionLab());

    // Chosen again: every row replaced.
    answer("/Arena/getFightRecord", "[]");
    // The tab is already open; the tap asks again, and the empty reply must clear the seven old
    // rows.
    tapTab(*panel, PvpInfoPanel::TAB_RECORD);
    EXPECT_TRUE(panel->records()->list()->items().empty());
    EXPECT_EQ(sent("/Arena/getFightRecord"), 2);
}

TEST_F(Arena, StrangeRepliesShowNothingAndKeepTheScreen) {
    vtest::TraceCapture traces;
    // An array where getInfo sends an object: no card is built and the count of fights stays at 0.
    auto panel = enterOnline(json::array({1, 2}));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(traces.contains("[arena] the arena state is not an object"));
    EXPECT_TRUE(panel->battleInfo()->cards().empty());
    EXPECT_EQ(my().pvpCountLeft, 0);

    answer("/Arena/getRankList", R"({"selfRank":3,"list":"x"})");
    tapTab(*panel, PvpInfoPanel::TAB_RANK_LIST);
    EXPECT_TRUE(traces.contains("[arena] the ranking is not a list"));
    // The rows are there even without a list, so the check is that the first one wasn't built, not
    // that there are none.
    EXPECT_FALSE(panel->rankList()->rows()[0]->isInit());

    answer("/Arena/getFightRecord", R"({"type":1})");
    tapTab(*panel, PvpInfoPanel::TAB_RECORD);
    EXPECT_TRUE(traces.contains("[arena] the fight records are not a list"));
    EXPECT_TRUE(panel->records()->list()->items().empty());
    EXPECT_EQ(Q::curState(), Q::STATE_PVP_INFO);

    // More records than the tab shows (100,000, added a row at a time, held
    // the screen for minutes): the first ones, with one line.
    auto many = json::array();
    for (int i = 0; i < 250; ++i) many.push_back({{"type", 2}, {"cName", "丁"}, {"result", 1}, {"money", i}});
    answer("/Arena/getFightRecord", many.dump());
    tapTab(*panel, PvpInfoPanel::TAB_RECORD);
    EXPECT_EQ(panel->records()->list()->items().size(), PvpRecordContainer::MAX_RECORDS);
    EXPECT_TRUE(traces.contains("[arena] the fight records: 250 entries; the first 100 are shown"));
}

TEST_F(Arena, TheScreenReloadsEveryTapAndReopensOnTheLastTab) {
    auto panel = enterOnline(info(5, 5));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->helpBtn());
    tapTab(*panel, PvpInfoPanel::TAB_BATTLE);
    EXPECT_EQ(sent("/Arena/getInfo"), 2) << "the open tab tapped again reloads";
    answer("/Arena/getRankList", "[]");
    answer("/Arena/getFightRecord", "[]");
    tapTab(*panel, PvpInfoPanel::TAB_RANK_LIST);
    tapTab(*panel, PvpInfoPanel::TAB_RANK_LIST);
    // The second tap finds the tab open and must load again all the same, hence 2.
    EXPECT_EQ(sent("/Arena/getRankList"), 2);
    tapTab(*panel, PvpInfoPanel::TAB_RECORD);
    EXPECT_EQ(sent("/Arena/getFightRecord"), 1);
    EXPECT_EQ(panel->content()->numChildren(), 1) << "one tab's content at a time";

    tap(*panel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_PVP_INFO));
    // lastIndex is static, so it survives the dropped panel and picks the tab at the next entry.
    EXPECT_EQ(PvpInfoPanel::lastIndex, PvpInfoPanel::TAB_RECORD);

    // Entered without data (as after a battle): the last tab.
    panel = enter(std::any{});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index(), PvpInfoPanel::TAB_RECORD);
    EXPECT_EQ(sent("/Arena/getFightRecord"), 2);
}

TEST_F(Arena, OfflineTheTabsReadLocalDataAndSendNothing) {
    // Offline the challengers come from this list of hero ids as text; changeType() turns one into
    // an int for the comparison. Three ids still give four cards.
    ConfigInfo::testHeros = {"10007", "10010", "10022"};
    my().setDiamond(1000);
    auto panel = enter();
    ASSERT_TRUE(panel);
    const auto tab = panel->battleInfo();
    ASSERT_EQ(tab->cards().size(), 4U);
    ASSERT_TRUE(tab->cards()[0]->heroIcon());
    EXPECT_EQ(tab->cards()[0]->heroIcon()->id(), StaticData::changeType(0, ConfigInfo::testHeros.front()));
    // The working line-up while the picker stored none.
    auto first = std::dynamic_pointer_cast<HeroIcon>(tab->lineUp()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), 10001);
    EXPECT_EQ(tab->countLab()->text(), "5/5");

    // A purchase applies at once; new challengers change nothing.
    tap(*tab->buyBtn());
    ConfirmPanel::tapConfirm();
    // Checked without settle(): offline there's no reply to wait for. 5 + 1 gives 6/5, past the 5
    // the label counts against.
    EXPECT_DOUBLE_EQ(my().diamond(), 950);
    EXPECT_EQ(tab->countLab()->text(), "6/5");
    const auto card = tab->cards()[0];
    tap(*tab->refreshBtn());
    EXPECT_EQ(tab->cards()[0], card);
    EXPECT_FALSE(LoadingSpinner::isShown());

    // The picker and back: the line-up it stored offline, and no busy view left up.
    tap(*tab->lineUp()[0]);
    hs.runtime().advance(200);
    ASSERT_EQ(Q::curState(), Q::STATE_SELECT_HERO_IN_LIST);
    auto picker = std::dynamic_pointer_cast<AppPanel>(Q::getPanel(Q::PANEL_SELECT_HERO_IN_LIST));
    ASSERT_TRUE(picker && picker->backBtn());
    // The arena takes its offline line-up from testlist, here hero 10003 with sid 13. It's set
    // before the way back, because the new panel reads it on entering.
    PvpInfoPanel::testlist = {my().getHeroBySID(13)};
    tap(*picker->backBtn());
    hs.runtime().advance(200);
    panel = shownPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Q::curState(), Q::STATE_PVP_INFO);
    EXPECT_FALSE(LoadingSpinner::isShown());
    first = std::dynamic_pointer_cast<HeroIcon>(panel->battleInfo()->lineUp()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), 10003);

    tapTab(*panel, PvpInfoPanel::TAB_LV_BONUS);
    tap(*panel->lvBonus()->claimBtn());
    EXPECT_TRUE(said("离线模式无法连接服务器"));
    tapTab(*panel, PvpInfoPanel::TAB_RANK_LIST);
    const auto& rows = panel->rankList()->rows();
    EXPECT_EQ(rows[19]->entry()["rank"], 20);
    EXPECT_TRUE(rows[6]->highlighted()) << "the player seventh";
    EXPECT_EQ(panel->rankList()->selfRankLab()->text(), "7");
    tapTab(*panel, PvpInfoPanel::TAB_RECORD);
    EXPECT_EQ(panel->records()->list()->items().size(), 5U);

    // " 开战" enters the battle without a key or parameters.
    tapTab(*panel, PvpInfoPanel::TAB_BATTLE);
    tap(*panel->battleInfo()->cards()[1]->fightBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_PVP_GAME);
    const auto current = Q::curData();
    const auto* data = std::any_cast<PvpStateData>(&current);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->key.empty());
    EXPECT_FALSE(data->param.has_value());
    // Covers the whole test: not one tap above may have reached the server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Arena, ScreensToLookAt) {
    ConfigInfo::testHeros = {"10007", "10010", "10022", "10095"};
    my().setDiamond(1000);
    // Set before the screen is entered, because offline the tabs read the player state: level 6
    // with 120 merit into it.
    my().setPvpExp(StaticData::getPvpWholeLvExp(6) + 120);
    my().pvpWinCount = 130;
    auto panel = enter();
    ASSERT_TRUE(panel);
    vtest::savePanelShot(hs, "arena-challenge");
    tapTab(*panel, PvpInfoPanel::TAB_LV_BONUS);
    vtest::savePanelShot(hs, "arena-salary");
    tapTab(*panel, PvpInfoPanel::TAB_RANK_LIST);
    vtest::savePanelShot(hs, "arena-ranking");
    tapTab(*panel, PvpInfoPanel::TAB_RECORD);
    vtest::savePanelShot(hs, "arena-records");
}

}  // namespace
