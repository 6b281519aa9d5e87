// The tower's floor path, its boxes and claims, the tower-gold view, and the
// tower choice's cards: which towers can be chosen, what a choice sends and
// where closing the popup leads.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "data/staticData/sds/HelpSDS.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "panelModules/towerGame/TowerGameDifficultySelectedPanel.h"
#include "panelModules/towerGame/TowerGameGoldView.h"
#include "panelModules/towerGame/TowerGameProgressView.h"
#include "panelModules/towerGame/TowerGameProgressViewItem.h"
#include "panelModules/towerGame/TowerGameSelectedItemView.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "panelModules/towerGame/TowerFixture.h"
#include "ui/TextDetailPanel.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;
using Record = TowerGameInfo;
using Item = TowerGameProgressViewItem;

// Each test here first stores the tower's record through setTower(), then builds a view and calls
// update() with the number of floors reached. The two predicates below read a box's state from
// several signs at once, so a box that is half switched over matches neither of them.
class TowerPath : public TowerFixture {
protected:
    // Every call builds a new view and leaves the earlier ones in the container. A test that calls
    // it again must go on with the newest pointer.
    std::shared_ptr<TowerGameProgressView> path(int towerId) {
        auto view = std::make_shared<TowerGameProgressView>(towerId);
        UIMananger::getContainer()->addChild(view);
        return view;
    }
    // The effect pointer is tested before visible() is called on it, because a taken box has no
    // effect object at all.
    static bool claimable(const Item& item) {
        return item.enable() && item.bgBtn()->touchable() && !item.box()->filter() && item.effect() &&
               item.effect()->visible();
    }
    // Frame 1 is the second of the clip's two frames. The effect has to be gone, not merely
    // hidden: a box still ahead keeps a hidden one, and that tells the two untouchable states
    // apart.
    static bool open(const Item& item) {
        return item.box()->currentFrame() == 1 && !item.bgBtn()->touchable() && !item.effect();
    }
};

TEST_F(TowerPath, BoxesRunInASerpentineOverBarsOfTheTowersColour) {
    auto view = path(1);
    ASSERT_EQ(view->items().size(), 20U);
    struct Case {
        int index;
        double x, y;
    };
    // Row 1 (0 to 5) left to right, 6 alone at the right, row 2 back from 7 at
    // the right end to 12 at the left end, 13 alone at the left, row 3 (14 to
    // 19) left to right.
    const Case cases[] = {{0, 0, 0},     {5, 450, 0},   {6, 450, 75},  {7, 450, 150},
                          {12, 0, 150},  {13, 0, 225},  {14, 0, 300},  {19, 450, 300}};
    // The cases are the corners and the two lone boxes, so a row that runs the wrong way shows up
    // at once: 7 and 12 would swap their x of 450 and 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const auto& item = view->items()[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(item->index(), c.index);
        EXPECT_EQ(item->x(), c.x);
        EXPECT_EQ(item->y(), c.y);
    }
    struct Tower {
        int id;
        const char* box;
        std::uint32_t color;
    };
    for (const auto& t : {Tower{1, "铜箱", 0x559CC8}, Tower{2, "银箱", 0xA276D8}, Tower{3, "金箱", 0xD4B45E}}) {
        SCOPED_TRACE(t.id);
        auto tower = path(t.id);
        for (const auto& item : tower->items()) {
            // The next lines dereference the box, so a missing one ends the test here.
            ASSERT_TRUE(item->box());
            // Index 19, the last floor, has the same box kind in all three towers; the other 19
            // boxes take their tower's own kind.
            EXPECT_EQ(item->box()->preFix(), item->index() == 19 ? "宝石箱" : t.box) << item->index();
            EXPECT_EQ(item->box()->numFrames(), 2);
            EXPECT_FALSE(item->box()->isPlaying());
        }
        ASSERT_EQ(tower->bars().size(), 5U);
        for (const auto& bar : tower->bars()) EXPECT_EQ(bar->color(), t.color);
    }
}

// The three rounds use a floor count of 0, of 20 and of 4. A box counts as reached when its index
// is below the count, and among the reached ones the record's list decides between open and
// claimable.
TEST_F(TowerPath, UpdateGreysTheBoxesAheadAndOpensTheTakenOnes) {
    setTower(1, Record::STATE_PROCE, 0);
    auto view = path(1);
    // With a count of 0 even index 0 is still ahead, so the whole path is grey.
    view->update(0);
    for (const auto& item : view->items()) {
        SCOPED_TRACE(item->index());
        EXPECT_FALSE(item->enable());
        EXPECT_TRUE(item->box()->filter()) << "greyed";
        EXPECT_FALSE(item->bgBtn()->touchable());
        // The effect must exist here and be hidden; open() relies on its absence for taken boxes.
        ASSERT_TRUE(item->effect());
        EXPECT_FALSE(item->effect()->visible());
    }
    // Floors 3 and 6 taken (the server counts from 1).
    setTower(1, Record::STATE_PROCE, 20, {3, 6});
    view = path(1);
    view->update(20);
    for (const auto& item : view->items()) {
        SCOPED_TRACE(item->index());
        // Floors 3 and 6 of the server are indexes 2 and 5 of the view.
        const bool taken = item->index() == 2 || item->index() == 5;
        // With a count of 20 no box is ahead, so every box must be in exactly one of the two
        // states.
        EXPECT_EQ(open(*item), taken);
        EXPECT_EQ(claimable(*item), !taken);
    }
    // Part of the way: the taken box below the count stays open.
    setTower(1, Record::STATE_PROCE, 4, {2});
    view = path(1);
    view->update(4);
    // A count of 4 reaches indexes 0 to 3. Index 1 is floor 2, which is taken, index 3 is the last
    // one reached, and index 4 is the first one ahead.
    EXPECT_TRUE(open(*view->items()[1]));
    EXPECT_TRUE(claimable(*view->items()[3]));
    EXPECT_FALSE(view->items()[4]->enable());
}

TEST_F(TowerPath, AClaimSendsTheFloorFromOneRecordsItAndShowsTheReward) {
    goOnline();
    // The record is kept so that the test can see the claim written into the same object the view
    // works from.
    auto record = setTower(2, Record::STATE_PROCE, 10);
    answer("/Tower/rcvLevelReward", R"([{"type":7,"id":0,"sid":0,"num":30}])");
    GameUtils::myInfo().setTowerGameGold(5);
    // Built before the claim, so its label can reach 35 only by following the change of the
    // player's gold.
    auto gold = std::make_shared<TowerGameGoldView>();
    EXPECT_EQ(gold->lab()->text(), "5");
    auto view = path(2);
    view->update(10);
    const auto& box = view->items()[6];
    tap(*box->bgBtn());
    ASSERT_TRUE(settle());
    const auto sent = requests("/Tower/rcvLevelReward");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].field("towerId"), "2");
    // The request counts floors from 1, so box index 6 goes out as level 7.
    EXPECT_EQ(sent[0].field("level"), "7");
    EXPECT_FALSE(LoadingSpinner::isShown());
    // The record keeps the index counted from 0, unlike the request and unlike the floors given to
    // setTower().
    EXPECT_EQ(record->itemGetted, std::vector<int>{6});
    EXPECT_TRUE(open(*box));
    // 5 at the start and 30 from the reply's single reward make 35.
    EXPECT_EQ(GameUtils::myInfo().towerGameGold(), 35);
    EXPECT_EQ(gold->lab()->text(), "35") << "the gold view follows the reward at once";
    // A taken box is not claimed twice.
    tap(*box->bgBtn());
    settle();
    // The count still includes the first claim, so 1 means that the second tap added nothing.
    EXPECT_EQ(requests("/Tower/rcvLevelReward").size(), 1U);
    // This view was not added to any container in the test, so it is disposed of by hand.
    gold->dispose();
}

// Both halves use one view: box 0 is refused by the server, then box 1 is claimed with the network
// switched off.
TEST_F(TowerPath, ARefusedClaimLeavesTheBoxClosedAndOfflineAClaimOpensAtOnce) {
    goOnline();
    auto record = setTower(1, Record::STATE_PROCE, 5);
    server.on("/game/Tower/rcvLevelReward", vtest::LoopbackServer::reply(R"({"status":3,"msg":"no"})"));
    auto view = path(1);
    view->update(5);
    tap(*view->items()[0]->bgBtn());
    settle();
    Alert::clear();
    EXPECT_TRUE(record->itemGetted.empty());
    // After a refusal the box must be fully claimable again, effect and touch included, so that
    // the player can retry.
    EXPECT_TRUE(claimable(*view->items()[0]));

    // The switch is read at the time of the claim: the view was built and updated online, and
    // still the next tap takes the offline path.
    ConfigInfo::ISNET = false;
    const double gold = GameUtils::myInfo().towerGameGold();
    tap(*view->items()[1]->bgBtn());
    // No settle() comes before this check, so the box has to open within the tap itself.
    EXPECT_TRUE(open(*view->items()[1]));
    EXPECT_EQ(record->itemGetted, std::vector<int>{1});
    EXPECT_EQ(GameUtils::myInfo().towerGameGold(), gold) << "offline grants nothing";
    // The one request is the refused claim of box 0.
    EXPECT_EQ(requests("/Tower/rcvLevelReward").size(), 1U);
}

// ---- the tower choice ----

class TowerChoice : public TowerFixture {};

// A tower is barred while the other of towers 1 and 2 is started, and tower 3 needs a passport
// unless it is already under way. When tower 2 is out of attempts as well, that tip wins over the
// one about the other tower.
TEST_F(TowerChoice, CardsAreAvailableByTheOtherTowerAndThePassport) {
    struct Case {
        const char* what;
        int status1, status2, status3;
        int count2;  // attempts of tower 2
        int passports;
        bool on1, on2, on3;
        const char* tip1;
        const char* tip2;
        const char* tip3;
    };
    const Case cases[] = {
        {"nothing started, no passport", 0, 0, 0, 1, 0, true, true, false, "", "", "需试炼通行证"},
        {"tower 1 started, tower 2 with attempts", 1, 0, 0, 1, 0, true, false, false, "", "今天已挑战过勇者之塔",
         "需试炼通行证"},
        {"tower 1 started, tower 2 without attempts", 2, 0, 0, 0, 0, true, false, false, "", "挑战次数不足",
         "需试炼通行证"},
        {"tower 3 under way without passport", 0, 3, 1, 1, 0, false, true, true, "今天已挑战过征服之塔", "", ""},
        {"a passport in the bag", 0, 0, 0, 1, 2, true, true, true, "", "", ""},
    };
    // Every round sets all three towers and the passports anew, so no round depends on the one
    // before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setTower(1, c.status1);
        setTower(2, c.status2, 0, {}, c.count2);
        setTower(3, c.status3);
        setPassports(c.passports);
        const bool on[] = {c.on1, c.on2, c.on3};
        const char* tips[] = {c.tip1, c.tip2, c.tip3};
        for (int id = 1; id <= 3; ++id) {
            SCOPED_TRACE(id);
            // The card is built after the state is in place, because nothing here refreshes it
            // later.
            auto card = std::make_shared<TowerGameSelectedItemView>(id);
            EXPECT_EQ(card->available(), on[id - 1]);
            EXPECT_EQ(card->tipLab()->text(), tips[id - 1]);
            // The filter must be there exactly when the card is barred, so a filter left on an
            // available card fails too.
            EXPECT_EQ(card->towerGroup()->filter() != nullptr, !on[id - 1]) << "darkened";
            EXPECT_EQ(card->towerGroup()->touchable(), on[id - 1]);
            EXPECT_EQ(card->levelGroup()->visible(), on[id - 1]);
        }
    }
}

TEST_F(TowerChoice, AChoiceIsSentUnlessAlreadyChosenAndClosesThePopup) {
    goOnline();
    answer("/Tower/selectTower", "{}");
    auto& my = GameUtils::myInfo();
    setTower(1, Record::STATE_PRE_START);
    setTower(2, Record::STATE_PRE_START);
    // The first choice is made before the listener is added, so it does not count as a change.
    my.setCurTowerGameID(1);
    int changes = 0;
    auto listener = my.addEventListener(MyEvent::TOWER_GAME_ID_CHANGE, [&](engine::Event&) { ++changes; });

    auto popup = std::make_shared<TowerGameDifficultySelectedPanel>();
    popup->show();
    // Card 0 is tower 1, the one already chosen: the popup closes, but there is no request and no
    // change event.
    tap(*popup->cards()[0]->frameBtn());
    settle();
    EXPECT_TRUE(requests("/Tower/selectTower").empty()) << "the chosen tower again sends nothing";
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(shownPopup<TowerGameDifficultySelectedPanel>());

    popup = std::make_shared<TowerGameDifficultySelectedPanel>();
    popup->show();
    tap(*popup->cards()[1]->frameBtn());
    ASSERT_TRUE(settle());
    const auto sent = requests("/Tower/selectTower");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].field("towerId"), "2");
    EXPECT_EQ(my.curTowerGameID(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(shownPopup<TowerGameDifficultySelectedPanel>());
    EXPECT_FALSE(LoadingSpinner::isShown());

    // A darkened card takes no tap.
    setPassports(0);
    popup = std::make_shared<TowerGameDifficultySelectedPanel>();
    popup->show();
    tap(*popup->cards()[2]->frameBtn());
    settle();
    // The one request is the choice of tower 2 from the second popup.
    EXPECT_EQ(requests("/Tower/selectTower").size(), 1U);
    EXPECT_TRUE(shownPopup<TowerGameDifficultySelectedPanel>());
    // The listener captures a local counter by reference while the player object outlives the
    // test, so it has to be removed before the end.
    my.removeEventListener(listener);
}

// A tower is already chosen in both halves. Where closing leads therefore depends on the
// constructor's flag and not on whether a choice exists.
TEST_F(TowerChoice, ClosingTheMustChooseFormLeadsToTheMainMenu) {
    GameUtils::myInfo().setCurTowerGameID(1);
    Q::setPanelState(Q::STATE_TOWER_GAME_INFO);
    auto closable = std::make_shared<TowerGameDifficultySelectedPanel>(true);
    closable->show();
    tap(*closable->closeBtn());
    hs.runtime().advance(400);  // past the fade-out
    EXPECT_FALSE(shownPopup<TowerGameDifficultySelectedPanel>());
    EXPECT_EQ(Q::curState(), Q::STATE_TOWER_GAME_INFO) << "the hub unchanged";

    auto must = std::make_shared<TowerGameDifficultySelectedPanel>(false);
    must->show();
    ASSERT_TRUE(must->helpBtn());
    tap(*must->helpBtn());
    auto help = shownPopup<TextDetailPanel>();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->title(), "帮  助");
    EXPECT_NE(help->label()->text().find("试炼塔"), std::string::npos) << "help page 5";
    // The help popup is put away, with time for its fade, before the close button of the form
    // beneath it is tapped.
    help->hide();
    hs.runtime().advance(400);
    tap(*must->closeBtn());
    hs.runtime().advance(400);
    EXPECT_FALSE(shownPopup<TowerGameDifficultySelectedPanel>());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

// The network is not switched on here and settle() is not called, so the new tower id and the
// closed popup must both result from the tap alone.
TEST_F(TowerChoice, OfflineAChoiceIsTakenWithoutARequest) {
    setTower(1, Record::STATE_PRE_START);
    setTower(2, Record::STATE_PRE_START);
    GameUtils::myInfo().setCurTowerGameID(1);
    auto popup = std::make_shared<TowerGameDifficultySelectedPanel>();
    popup->show();
    tap(*popup->cards()[1]->frameBtn());
    EXPECT_EQ(GameUtils::myInfo().curTowerGameID(), 2);
    EXPECT_FALSE(shownPopup<TowerGameDifficultySelectedPanel>());
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
