// The choice of an assisting player: the list from the game server or the
// built-in players, the one choice and its clearing, the two ways into the
// battle, back and a fresh entry, the tutorial's tap filter and the player
// details behind the hero icon.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendContentView.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendPanel.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendPanelView.h"
#include "support/Toasts.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using Q = QelPanelManager;
using Panel = SelectAssistFriendPanel;

namespace {

// The numbers derive from the uid, so a card can be traced to its player: uid 21 has a fight value
// of 1021 and a hero sid of 521. Without a hero the mHero key is absent altogether, which is the
// case the panel has to leave out.
nlohmann::json player(int uid, bool withHero = true, bool isFriend = false) {
    nlohmann::json p = {{"uid", uid}, {"name", "玩家" + std::to_string(uid)}, {"fight", 1000 + uid}, {"level", 20},
                        {"isFriend", isFriend ? 1 : 0}};
    if (withHero) p["mHero"] = {{"heroId", 10001}, {"heroSid", 500 + uid}, {"mSkillId", 10301}, {"grade", 1}, {"exp", 85}};
    return p;
}

// Sets up and clears the global state around the choice. The panel hands over to the battle
// through statics that outlive a test, so whatever a test leaves in them would be seen by the next
// one.
class AssistChoice : public MenuFixture {
protected:
    AssistChoice() {
        GameUtils::myInfo().init();
        TextAlert::clear();
        // A battle the choice starts waits for resources that never come.
        GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
    }
    void online() {
        goOnline();
        answerMenu();  // the status bar's requests
    }
    // A tap on a card, as the player makes it (the tutorial's lock passes).
    void tapCard(const std::shared_ptr<SelectAssistFriendPanelView>& card) { tap(*card->background()); }
    // The replaced loader and the battle's data are static, so they are put back by hand. The game
    // is hidden before its data is dropped.
    ~AssistChoice() override {
        GameSceneUtil::resourceLoader = nullptr;
        GameSceneUtil::hideGame();
        GameSceneUtil::vo = nullptr;
        GameSceneUtil::myInfoDatas = nullptr;
    }
    // Goes in by the state change, as the game does, and not by building the panel. The short
    // advance gives the runtime time to bring the panel up before it is looked for.
    std::shared_ptr<Panel> enter(int levelId = 1001) {
        Q::setPanelState(Q::STATE_SELECT_ASSIST_FRIEND, InGameStateData{1, levelId, false, {}});
        hs.runtime().advance(50);
        return panel();
    }
    // Gives null when the panel is not there, so the tests can assert on it.
    static std::shared_ptr<Panel> panel() {
        return Q::hasPanel(Q::PANEL_SELECT_ASSIST_FRIEND)
                   ? std::dynamic_pointer_cast<Panel>(Q::getPanel(Q::PANEL_SELECT_ASSIST_FRIEND))
                   : nullptr;
    }
    bool toasted(const std::string& text) const { return toastMark.shown(text); }
    vtest::ToastMark toastMark;
    // The battle state's data, once entered.
    static const InGameStateData* battleData() {
        static std::any current;
        current = Q::curData();
        return Q::curState() == Q::STATE_IN_GAME ? std::any_cast<InGameStateData>(&current) : nullptr;
    }
    // Reads the flag of every card and not the panel's choice(), so two cards marked at once would
    // show up as two uids.
    static std::vector<int> selected(const Panel& p) {
        std::vector<int> out;
        for (const auto& c : p.cards())
            if (c->getSelected()) out.push_back(c->info()->uid);
        return out;
    }
};

}  // namespace

// Without online() the panel must fill itself with no request at all, which the empty request list
// at the end confirms.
TEST_F(AssistChoice, OfflineTheFourBuiltInPlayersStandReady) {
    auto p = enter();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->cards().size(), 4u);
    // These three tables run in card order, and the uids run from 1 to 4 alongside them. A
    // built-in hero has its id as its sid too: the first one has 10069 for both.
    const int heroes[] = {10069, 10094, 10060, 10062};
    const int skills[] = {10201, 30201, 50101, 20101};
    const int fights[] = {6363, 189524, 3550, 4080};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& info = p->cards()[i]->info();
        SCOPED_TRACE(info->nickName);
        EXPECT_EQ(info->uid, static_cast<int>(i) + 1);
        EXPECT_EQ(info->fp, fights[i]);
        EXPECT_FALSE(info->isFriend);
        ASSERT_TRUE(info->mainHero);
        EXPECT_EQ(info->mainHero->id(), heroes[i]);
        EXPECT_EQ(info->mainHero->sid(), heroes[i]);
        EXPECT_EQ(info->mainHero->level(), 1);
        EXPECT_EQ(info->mainHero->grade(), 0);
        EXPECT_FALSE(info->mainHero->weapon());
        ASSERT_TRUE(info->mSkillSDS()) << "the lord skill is in the tables";
        EXPECT_EQ(info->mSkillSDS()->id(), skills[i]);
        // Built when the list shows them: the first page shows all four.
        ASSERT_TRUE(p->cards()[i]->built());
        const auto& content = *p->cards()[i]->content();
        EXPECT_EQ(content.fpLab()->text(), "战斗力:" + std::to_string(fights[i]));
        EXPECT_EQ(content.levelLab()->text(), "LV 1");
        EXPECT_EQ(content.skillLab()->text(), info->mSkillSDS()->name());
        // The marker is made only when a card is first chosen, so it has to be checked for null
        // before use.
        EXPECT_FALSE(p->cards()[i]->marker()) << "no marker before the first tap";
    }
    EXPECT_TRUE(server.requests().empty());
    vtest::savePanelShot(hs, "assist-offline");
}

// Walks through the whole cycle: choose, switch to another card, clear, try to confirm with
// nothing chosen, then choose again and confirm. The refused confirm must leave both the state and
// the panel as they were, because the later taps use the same cards.
TEST_F(AssistChoice, OneChoiceAtMostAndATapOnItClearsIt) {
    auto p = enter();
    ASSERT_TRUE(p);
    const auto& cards = p->cards();
    tapCard(cards[0]);
    EXPECT_EQ(selected(*p), std::vector<int>{1});
    ASSERT_TRUE(cards[0]->marker());
    // The marker's right edge lies on the card's right edge, whatever the width of its picture.
    EXPECT_EQ(cards[0]->marker()->x() + cards[0]->marker()->width(), SelectAssistFriendPanelView::W);
    tapCard(cards[1]);
    EXPECT_EQ(selected(*p), std::vector<int>{2}) << "a second card deselects the first";
    EXPECT_EQ(p->choice(), cards[1]->info());
    tapCard(cards[1]);
    EXPECT_TRUE(selected(*p).empty());
    EXPECT_FALSE(p->choice());
    p->onConfirm();
    EXPECT_TRUE(toasted("请先选择一个玩家"));
    EXPECT_EQ(Q::curState(), Q::STATE_SELECT_ASSIST_FRIEND);

    // A real tap on the third card's background, then "确 定".
    tapCard(cards[2]);
    EXPECT_EQ(selected(*p), std::vector<int>{3});
    tap(*p->confirmBtn());
    const auto* data = battleData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->levelID, 1001);
    // The choice travels as a shared pointer inside an any. The pointer form of the cast gives
    // null for another type instead of throwing, and the next line also rules out a held pointer
    // that is null.
    const auto* chosen = std::any_cast<std::shared_ptr<PlayerInfo>>(&data->assistInfo);
    ASSERT_TRUE(chosen && *chosen);
    EXPECT_EQ((*chosen)->uid, 3);
    // The chosen player has to arrive twice: in the state's data and in the battle's own vo.
    ASSERT_TRUE(GameSceneUtil::vo && GameSceneUtil::vo->assistInfo);
    EXPECT_EQ(GameSceneUtil::vo->assistInfo->uid, 3);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_SELECT_ASSIST_FRIEND)) << "disposed with its state";
}

TEST_F(AssistChoice, TheServersListTwoToARowWithoutThoseLackingAMainHero) {
    online();
    // Six players are sent and the third, 13, has no main hero. He is left out with a trace, so
    // five cards remain, and the later ones close up without a gap.
    answer("/Mission/getUnionList",
           nlohmann::json::array({player(11, true, true), player(12), player(13, false), player(14), player(15), player(16)})
               .dump());
    vtest::TraceCapture traces;
    auto p = enter();
    ASSERT_TRUE(p);
    // The request is still open here, so the spinner stands. It must be gone once settle() has let
    // the reply through.
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    ASSERT_EQ(sent("/Mission/getUnionList"), 1);
    EXPECT_EQ(server.requests().back().fieldNames(), std::vector<std::string>{"token"});
    EXPECT_TRUE(traces.contains("player 13 has no main hero"));
    ASSERT_EQ(p->cards().size(), 5u);
    std::vector<int> order;
    for (const auto& c : p->cards()) order.push_back(c->info()->uid);
    EXPECT_EQ(order, (std::vector<int>{11, 12, 14, 15, 16})) << "in the server's order";
    // Five cards: rows of 2, 2 and 1, the lone one on the left.
    std::vector<int> rows;
    // Each item of the list is one row container, so its number of children is the number of cards
    // in that row.
    for (const auto& item : p->list()->items())
        rows.push_back(std::dynamic_pointer_cast<engine::DisplayObjectContainer>(item)->numChildren());
    EXPECT_EQ(rows, (std::vector<int>{2, 2, 1}));
    // A card's x is measured within its row: the fifth card begins a new row at 0, and the second
    // stands one card width plus the spacing to the right.
    EXPECT_DOUBLE_EQ(p->cards()[4]->x(), 0);
    EXPECT_DOUBLE_EQ(p->cards()[1]->x(), SelectAssistFriendPanelView::W + Panel::SPACING);
    EXPECT_TRUE(p->cards()[0]->info()->isFriend);
    EXPECT_EQ(p->cards()[0]->content()->nameLab()->text(), "玩家11");
    vtest::savePanelShot(hs, "assist-online");
}

// With no cards there is nothing to choose, so confirming is refused and only the skip button
// leads on. The battle then starts with an empty any and a null assistInfo in its vo.
TEST_F(AssistChoice, AnEmptyListStillSkipsIntoTheBattle) {
    online();
    answer("/Mission/getUnionList", "[]");
    auto p = enter();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->cards().empty());
    p->onConfirm();
    EXPECT_TRUE(toasted("请先选择一个玩家"));
    tap(*p->skipBtn());
    const auto* data = battleData();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->assistInfo.has_value());
    ASSERT_TRUE(GameSceneUtil::vo);
    EXPECT_FALSE(GameSceneUtil::vo->assistInfo);
}

TEST_F(AssistChoice, BackAndAFreshEntryForgetTheChoice) {
    // The level selection is entered first so that the back button has a state to return to.
    Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{1, 1001});
    hs.runtime().advance(150);
    auto p = enter();
    ASSERT_TRUE(p);
    tapCard(p->cards()[0]);
    ASSERT_TRUE(p->backBtn());
    tap(*p->backBtn());
    hs.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_SELECT_ASSIST_FRIEND));
    auto again = enter();
    ASSERT_TRUE(again);
    // p still holds the old panel, so its address cannot have been reused, and a different pointer
    // really means a new panel.
    EXPECT_NE(again, p);
    EXPECT_FALSE(again->choice());
    EXPECT_TRUE(selected(*again).empty());
}

TEST_F(AssistChoice, InsideTheTutorialTapsAreFilteredAndTheIconDoesNothing) {
    online();  // the tutorial's list is the built-in one even online
    answer("/User/incrNewTutorial", "{}");
    // Both steps are set before entering, since the choice between the built-in players and the
    // server's list is made on the way in. Being online, a request would be possible, so the count
    // of 0 below means something.
    TutorialLogic::curServerStep = 3;
    TutorialLogic::curStep = 24;  // a row of server step 3
    auto p = enter();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->cards().size(), 4u);
    EXPECT_EQ(sent("/Mission/getUnionList"), 0);
    // Puts the last accepted tap far in the past, so the first tap cannot fall within the 200 ms.
    TutorialLogic::preTime = -1000;
    TutorialUI::reset();  // the rows' overlay is not what this tests
    // Taps by raw touch, because the fixture's own tap lets the tutorial's lock pass and would get
    // round the filter under test. The overlay is reset after each tap so that it does not lie
    // over the next one.
    const auto tapNow = [this](const std::shared_ptr<SelectAssistFriendPanelView>& card) {
        const auto [x, y] = vtest::centreOf(*card->background());
        touch.tap(x, y);
        TutorialUI::reset();
    };
    tapNow(p->cards()[0]);
    EXPECT_EQ(selected(*p), std::vector<int>{1});
    tapNow(p->cards()[1]);  // within 200 ms of the last accepted tap
    EXPECT_EQ(selected(*p), std::vector<int>{1});
    // 250 ms is beyond the limit of 200, so the same tap that was just dropped is now accepted.
    hs.runtime().advance(250);
    tapNow(p->cards()[1]);
    EXPECT_EQ(selected(*p), std::vector<int>{2});
    // Called directly, so the tap filter plays no part: the icon's own handler has to do nothing.
    // No popup, no spinner and no request together show that it stopped before asking the server.
    p->cards()[1]->content()->onIconTap();
    EXPECT_FALSE(shownPopup<PlayerInfoPanel>());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(sent("/Social/getUserDetailInfo"), 0);
    TutorialUI::reset();
}

TEST_F(AssistChoice, TheIconOpensThePlayersDetailsWithHisLineUp) {
    online();
    // The main hero from this list has the sid 521. The details reply brings a line-up led by sid
    // 901, so the check further down can tell which of the two is in place.
    answer("/Mission/getUnionList", nlohmann::json::array({player(21)}).dump());
    answer("/Social/getUserDetailInfo",
           R"({"btHeroList":[{"heroId":10002,"heroSid":901,"grade":2,"exp":85},{"heroId":10003,"heroSid":902}]})");
    auto p = enter();
    ASSERT_TRUE(settle());
    ASSERT_EQ(p->cards().size(), 1u);
    const auto& info = p->cards()[0]->info();
    tap(*p->cards()[0]->content()->heroIcon());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    ASSERT_EQ(sent("/Social/getUserDetailInfo"), 1);
    EXPECT_EQ(server.requests().back().field("uid"), "21");
    // The reply is written into the same player object the card holds, which is why info, taken
    // before the tap, shows the new line-up.
    ASSERT_EQ(info->workingHeroList.size(), 2u);
    EXPECT_EQ(info->mainHero->sid(), 901) << "the line-up's first hero now assists";
    EXPECT_TRUE(shownPopup<PlayerInfoPanel>());
    EXPECT_TRUE(selected(*p).empty()) << "the icon does not choose";
    vtest::savePanelShot(hs, "assist-player-info");
    // Without this the popup from the first tap would still be open, and the offline check below
    // would pass whatever the icon did.
    PopupManager::removeAll();

    // Offline no line-up can be fetched: the popup opens at once.
    ConfigInfo::ISNET = false;
    p->cards()[0]->content()->onIconTap();
    EXPECT_TRUE(shownPopup<PlayerInfoPanel>());
    // Still the one request from the online tap: the offline popup was opened without asking.
    EXPECT_EQ(sent("/Social/getUserDetailInfo"), 1);
}
