// The hero picker in its seven modes against the loopback game server: what
// each pick changes, what it sends and where it leads; refusals of the server
// put the line-up back and never leave a blank screen; frames to look at.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/ItemInfo.h"
#include "data/config/ConfigInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/pvpInfo/PvpInfoPanel.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanelView.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/TextAlert.h"

using namespace varnholt;
using Q = QelPanelManager;
using P = SelectHeroInListPanel;
using nlohmann::json;

namespace {

// Fixture for the picker tests. A test sets up heroes and level, opens the picker through
// fromHeroList or enterPicker, taps rows with pick, and then lets the server reply (settle) and
// the panel change (advance) before it reads the result. Checks look at three places that can
// disagree: the player's heroes, the last request on the loopback server, and the panel manager's
// state stack.
class Picker : public HeroListFixture {
protected:
    // Both lists are static and outlive a test, so a toast or arena line-up left by an earlier
    // test would otherwise satisfy a check here.
    Picker() {
        PvpInfoPanel::testlist.clear();
        TextAlert::clear();
    }
    ~Picker() override { PvpInfoPanel::testlist.clear(); }

    // The panel is looked up only after the clock has moved on, and the result is null if the
    // picker did not open. Callers therefore assert it before use.
    std::shared_ptr<P> enterPicker(const json& data) {
        Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST, data);
        hs.runtime().advance(150);
        return shown();
    }
    // Doubles as the test for "is the picker open": null both when the manager holds no such panel
    // and when the cast fails.
    static std::shared_ptr<P> shown() {
        if (!Q::hasPanel(Q::PANEL_SELECT_HERO_IN_LIST)) return nullptr;
        return std::dynamic_pointer_cast<P>(Q::getPanel(Q::PANEL_SELECT_HERO_IN_LIST));
    }
    // A tap on the row of the hero, as the player's finger does it.
    void pick(P& panel, int sid) {
        for (const auto& row : panel.rows())
            if (row->info()->sid() == sid) {
                // The row gets onShown first, then the panel's handler is called directly with the
                // row's hero. The path from a touch through the row itself is covered by
                // AFingerOnARowPicksOnce.
                row->onShown();
                panel.onRowTap(row->info());
                hs.runtime().advance(150);
                // Leaves the loop straight after the pick, so it does not go on through rows that
                // the pick may have rebuilt or closed.
                return;
            }
        ADD_FAILURE() << "no row for hero " << sid;
    }
    static std::vector<int> sidsOf(const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
        std::vector<int> ids;
        for (const auto& h : heroes) ids.push_back(h->sid());
        return ids;
    }
    static std::vector<int> listed(const P& panel) {
        std::vector<int> ids;
        for (const auto& row : panel.rows()) ids.push_back(row->info()->sid());
        return ids;
    }
    // Later requests overwrite earlier ones, so the result is the newest line-up sent to that
    // path. With no such request it stays a null json, which equals none of the expected arrays.
    json lastLineUp(const std::string& path) {
        json out;
        for (const auto& r : server.requests())
            if (r.path == "/game" + path) out = json::parse(r.field("newBtLoc"));
        return out;
    }
    // Searches whatever recentTexts still holds, with no starting point of its own. A text raised
    // earlier in the same test also matches.
    static bool saidSince(const std::string& text) {
        const auto& texts = TextAlert::recentTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Looks at the state history rather than the visible panel: a picker left on the stack would
    // come back on a later step back even though it is hidden now.
    static bool pickerOnStack() {
        const auto& s = Q::states();
        return std::find(s.begin(), s.end(), Q::STATE_SELECT_HERO_IN_LIST) != s.end();
    }
    // Status 7 makes the reply a refusal, and its info is the text the player sees as a toast. The
    // reply stands for the path until another one is registered for it.
    void refuse(const std::string& path) {
        server.on("/game" + path, vtest::LoopbackServer::reply(R"({"status":7,"info":"不行","keep":1})"));
    }
    // Online, the main menu, the hero list and then the picker.
    std::shared_ptr<P> fromHeroList(const json& data) {
        // The order matters: the hero list has to lie under the picker, because the tests expect
        // to land on it when the picker goes back. Each settle finishes the requests of one screen
        // before the next opens.
        goOnline();
        enterMenu();
        settle();
        enterHeroList(1);
        settle();
        return enterPicker(data);
    }
};

}  // namespace

// The main hero takes one of the working places, so the count passed is the maximum less one. At
// level 2 that leaves 0, hence (0/0) in the label.
TEST_F(Picker, DeputiesAtLevelTwoRefuseEveryPickAndConfirmSendsTheLineUpUnchanged) {
    setLevel(2);
    own(10001, 1, 0);
    own(10002, 2);
    auto panel = fromHeroList({{"count", my().maxWorkingHeroCount() - 1}, {"flag", P::FU_HERO}});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->labText(), "请选择0个上阵武将(0/0)");
    pick(*panel, 2);
    EXPECT_TRUE(saidSince("上阵武将已满"));
    // The places are just as full for this pick, yet the toast is the one about the main hero, so
    // that check comes before the one for free places.
    pick(*panel, 1);
    EXPECT_TRUE(saidSince("无法选择主将"));
    EXPECT_TRUE(P::selectedSIDs.empty());
    ASSERT_TRUE(panel->backBtn());
    // In this mode the back button is also the confirm button: it sends the line-up even when no
    // pick was accepted.
    tap(*panel->backBtn());
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(lastLineUp("/Hero/changeBtHero"), json::parse(R"([{"loc":0,"heroSid":1}])"));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
    EXPECT_FALSE(pickerOnStack());
    EXPECT_FALSE(shown());
}

// Traced: deputies 2 and 3 start as the selection {2, 3}. Tapping 2 removes it, leaving {3}, and
// tapping 4 appends it, giving {3, 4}. Hero 4 has index 1, so its loc becomes 1 + 1 = 2, the slot
// hero 3 was given at the start.
TEST_F(Picker, AJoinerTakesOnePlusItsPickIndexAndTheRequestNumbersTheLineUp) {
    setLevel(12);
    own(10001, 1, 0);
    own(10020, 2, 1);
    own(10007, 3, 2);
    auto joiner = own(10002, 4);
    auto panel = fromHeroList({{"count", 2}, {"flag", P::FU_HERO}});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->rows().front()->info()->sid(), 1) << "the main hero first";
    EXPECT_EQ(panel->labText(), "请选择2个上阵武将(2/2)");
    pick(*panel, 2);
    pick(*panel, 4);
    EXPECT_EQ(P::selectedSIDs, (std::vector<int>{3, 4}));
    tap(*panel->backBtn());
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(joiner->loc, 2) << "1 + its index, beside the kept hero's slot";
    EXPECT_FALSE(my().getHeroBySID(2)->isWorking());
    // The request counts its locs afresh along the line-up: main hero 0, then 3 at 1 and 4 at 2.
    // The heroes' own loc fields are not what is sent.
    EXPECT_EQ(lastLineUp("/Hero/changeBtHero"),
              json::parse(R"([{"loc":0,"heroSid":1},{"loc":1,"heroSid":3},{"loc":2,"heroSid":4}])"));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
}

TEST_F(Picker, TheCurrentMainHeroPickedStaysMainAndTheHeroListOpens) {
    setLevel(12);
    own(10001, 1, 0);
    own(10002, 2, 1);
    auto panel = fromHeroList({{"count", 1}, {"flag", P::MAIN_HERO}});
    ASSERT_TRUE(panel);
    // rfind with position 0 can only match at the very start, so this tests the prefix and leaves
    // the replaced hero's name open.
    EXPECT_EQ(panel->labText().rfind("点击选择新的主将（替换掉", 0), 0u);
    pick(*panel, 1);
    // Checked before settle, so the picker must disappear without waiting for the reply.
    EXPECT_FALSE(shown()) << "hidden at once";
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(my().mainHero->sid(), 1);
    // The line-up goes to the server even though the main hero has not changed.
    EXPECT_EQ(sent("/Hero/changeBtHero"), 1);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
    EXPECT_FALSE(pickerOnStack());
}

// The first part calls the static listedHeroes directly, so the filters and the order are tested
// without an open panel. Of the four heroes, 1 and 2 work, while 3 and 4 are idle with loc -1.
TEST_F(Picker, ListsByMode) {
    setLevel(12);
    own(10001, 1, 0);                       // warrior
    own(10002, 2, 1);                       // mage
    own(10003, 3);                          // archer
    own(10095, 4, -1, 2);                   // mage, grade 2
    auto weapon = std::make_shared<ItemInfo>(11003, 900);  // for type 2 heroes
    my().addItem(weapon, true);
    auto armour = std::make_shared<ItemInfo>(10001, 901);
    my().addItem(armour, true);
    EXPECT_EQ(P::listedHeroes(P::SINGLE_HERO).size(), 2u);
    // This loop would also pass on an empty list; the size check after it rules that out. The two
    // heroes of type 2 are 2 and 4.
    for (const auto& h : P::listedHeroes(P::EQUIP, 900)) EXPECT_EQ(h->sds()->type(), 2);
    EXPECT_EQ(P::listedHeroes(P::EQUIP, 900).size(), 2u);
    EXPECT_EQ(P::listedHeroes(P::EQUIP, 901).size(), 4u) << "a weapon for every type and armour keep every hero";
    for (const auto& h : P::listedHeroes(P::SINGLE_HERO)) EXPECT_FALSE(h->isWorking());
    auto all = P::listedHeroes(P::FU_HERO);
    EXPECT_EQ(all[0]->sid(), 1);
    EXPECT_EQ(all[1]->sid(), 2) << "working before idle";

    // Every hero working: the list is empty.
    setLevel(30);
    my().setHeroWorking(3, true);
    my().setHeroWorking(4, true);
    auto panel = enterPicker({{"count", 1}, {"flag", P::SINGLE_HERO}, {"curSid", 2}});
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->rows().empty());
    // The label takes its name from curSid, not from the rows, so it is complete even when there
    // is nobody to choose.
    EXPECT_EQ(panel->labText(), "点击选择新的上阵武将（替换掉" + *my().getHeroBySID(2)->sds()->name() + "）");
}

// The arena line-up is {3, 1, 4}. Lead 3 comes first, then the others from the last position
// backwards: 4 at index 2, then 1 at index 1, giving 3, 4, 1. The two heroes outside the line-up
// follow, and only their number is checked.
TEST_F(Picker, ArenaOrderLeadThenOthersByDescendingPositionThenQuality) {
    own(10001, 1, 0);
    own(10002, 2);
    own(10003, 3);
    own(10007, 4);
    own(10095, 5);
    my().setPvpWorkingHeroes({my().getHeroBySID(3), my().getHeroBySID(1), my().getHeroBySID(4)});
    const auto ids = sidsOf(P::listedHeroes(P::PVP));
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ((std::vector<int>{ids[0], ids[1], ids[2]}), (std::vector<int>{3, 4, 1}));
}

TEST_F(Picker, ARingBesideTheSameRingIsRefusedAndNothingIsSent) {
    setLevel(12);
    auto hero = own(10001, 1, 0);
    auto worn = std::make_shared<ItemInfo>(13001, 900);
    // Same item id as the worn ring but another sid. The refusal must therefore compare the kind
    // of ring, not the single piece.
    auto other = std::make_shared<ItemInfo>(13001, 901);
    my().addItem(worn, true);
    my().addItem(other, true);
    hero->equipItem(worn);  // first ring slot
    auto panel = fromHeroList({{"flag", P::EQUIP}, {"equipSid", 901}});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->labText(), "请选择要装备的武将");
    pick(*panel, 1);
    settle();
    EXPECT_TRUE(saidSince("同一装备只能装备一件"));
    EXPECT_EQ(sent("/Hero/equip"), 0);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(hero->ring2());

    // Another ring goes to the second slot after the reply, and the picker goes back.
    auto ring = std::make_shared<ItemInfo>(13002, 902);
    my().addItem(ring, true);
    // The refused pick left the picker open, so it is closed first and the next one opens over the
    // hero list again.
    Q::setToLastState();
    hs.runtime().advance(150);
    panel = enterPicker({{"flag", P::EQUIP}, {"equipSid", 902}});
    pick(*panel, 1);
    settle();
    hs.runtime().advance(150);
    ASSERT_EQ(sent("/Hero/equip"), 1);
    // Loc 4 is the second ring slot in the request, matching ring2 below. The first is still taken
    // by the worn ring.
    EXPECT_EQ(server.requests().back().field("loc"), "4");
    EXPECT_EQ(hero->ring2(), ring);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
}

// The picker stays open while another full portion of ten is left. With 10 pills one pick empties
// the stack and it closes; with 25 the stock goes 25, 15, 5, and it closes after the second pick
// because 5 is less than 10.
TEST_F(Picker, TenPillsAPickLeaveWhenThePillsRunShort) {
    setLevel(12);
    own(10001, 1, 0);
    auto capped = own(10002, 2, -1, 0, 50);
    for (int held : {10, 25}) {
        SCOPED_TRACE(held);
        // Empties what the previous round left, so that held is the whole stock and the label and
        // the final count can be compared with it.
        if (auto stack = my().getShopItem(30002)) stack->setCount(0);
        items(30002, held);
        auto panel = fromHeroList({{"flag", P::EXP_FOOD}, {"useCount", 10}, {"shopItemID", 30002}});
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->labText(), "请选择武将使用10个经验丹(剩余" + std::to_string(held) + "个)");
        // The server keeps its requests across both rounds, so the counts are taken relative to
        // this one.
        const int before = sent("/Hero/useMultiHeroExpFoods");
        // Hero 2 is at level 50 and is turned down before a request is made: the toast appears and
        // the count stays the same.
        pick(*panel, 2);
        EXPECT_TRUE(saidSince(*capped->sds()->name() + "等级已满"));
        EXPECT_EQ(sent("/Hero/useMultiHeroExpFoods"), before);
        const int exp0 = my().getHeroBySID(1)->exp();
        int picks = 0;
        // The limit of five picks turns a picker that never closes into a failed check instead of
        // an endless loop.
        while (shown() && picks < 5) {
            pick(*shown(), 1);
            settle();
            hs.runtime().advance(150);
            ++picks;
        }
        EXPECT_EQ(picks, held == 10 ? 1 : 2);
        EXPECT_EQ(sent("/Hero/useMultiHeroExpFoods"), before + picks);
        EXPECT_EQ(my().getHeroBySID(1)->exp(), exp0 + 5000 * picks);
        EXPECT_EQ(my().getShopItemCount(30002), held - 10 * picks);
        EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
        // Back to the main menu, so that the next round's fromHeroList builds its screens from the
        // same start.
        Q::setToMain();
    }
}

// curSid names the hero to be replaced. 0 names nobody, so the pick is appended; a hero already in
// the line-up changes places with curSid; and curSid itself means no change.
TEST_F(Picker, ArenaLineUpAppendSwapAndTheReplacedHeroTapped) {
    setLevel(12);
    own(10001, 1, 0);
    own(10002, 2);
    own(10003, 3);
    // Empty line-up: the pick is its only entry, sent at loc 0.
    auto panel = fromHeroList({{"count", 1}, {"flag", P::PVP}, {"curSid", 0}});
    ASSERT_TRUE(panel);
    // Hero 1 is the main hero, but the tag follows the arena line-up in this mode. With that
    // empty, no row may carry it.
    for (auto& row : panel->rows()) {
        row->onShown();
        EXPECT_FALSE(row->mainTag()->visible());
    }
    pick(*panel, 2);
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(sidsOf(my().pvpWorkingHeroList()), (std::vector<int>{2}));
    EXPECT_EQ(lastLineUp("/Arena/changeBtHero"), json::parse(R"([{"loc":0,"heroSid":2}])"));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);

    // A member put in the lead's place: the two swap.
    my().setPvpWorkingHeroes({my().getHeroBySID(2), my().getHeroBySID(1), my().getHeroBySID(3)});
    // Hero 2 leads at index 0 and the picked hero 3 stands at index 2. They trade places and hero
    // 1 keeps the middle: {2, 1, 3} becomes {3, 1, 2}.
    panel = enterPicker({{"count", 1}, {"flag", P::PVP}, {"curSid", 2}});
    pick(*panel, 3);
    settle();
    EXPECT_EQ(sidsOf(my().pvpWorkingHeroList()), (std::vector<int>{3, 1, 2}));
    hs.runtime().advance(150);

    // The replaced hero tapped: back, nothing sent.
    const int before = sent("/Arena/changeBtHero");
    panel = enterPicker({{"count", 1}, {"flag", P::PVP}, {"curSid", 3}});
    pick(*panel, 3);
    settle();
    EXPECT_EQ(sent("/Arena/changeBtHero"), before);
    EXPECT_FALSE(shown());
}

// Without goOnline there is no reply to wait for, so the copy is checked right after the pick. The
// hero list was not opened here, so going back ends at the main menu.
TEST_F(Picker, OfflineTheArenaLineUpIsCopiedForTheArena) {
    setLevel(12);
    own(10001, 1, 0);
    own(10002, 2);
    enterMenu();
    auto panel = enterPicker({{"count", 1}, {"flag", P::PVP}});
    ASSERT_TRUE(panel);
    pick(*panel, 2);
    EXPECT_EQ(sidsOf(PvpInfoPanel::testlist), (std::vector<int>{2}));
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

TEST_F(Picker, RefusalsPutTheLineUpBackAndNeverLeaveABlankScreen) {
    setLevel(12);
    own(10001, 1, 0);
    own(10020, 2, 1);
    own(10002, 3);
    own(10003, 4);
    // Registered before the first screen opens, so every save in this test is refused.
    refuse("/Hero/changeBtHero");
    refuse("/Arena/changeBtHero");

    // The deputies: back as they were, the picker open with its picks.
    auto panel = fromHeroList({{"count", 2}, {"flag", P::FU_HERO}});
    pick(*panel, 2);
    pick(*panel, 3);
    tap(*panel->backBtn());
    settle();
    hs.runtime().advance(150);
    EXPECT_TRUE(my().getHeroBySID(2)->isWorking());
    EXPECT_EQ(my().getHeroBySID(2)->loc, 1);
    EXPECT_FALSE(my().getHeroBySID(3)->isWorking());
    EXPECT_TRUE(saidSince("不行"));
    EXPECT_TRUE(shown());
    // Two things are kept apart: the heroes return to their old places, while the static selection
    // keeps the player's picks. Removing 2 and adding 3 leaves {3}, ready for another try.
    EXPECT_EQ(P::selectedSIDs, (std::vector<int>{3}));
    Q::setToLastState();
    hs.runtime().advance(150);

    // A new main hero: the old one is back and the hero list shows.
    panel = enterPicker({{"count", 1}, {"flag", P::MAIN_HERO}});
    pick(*panel, 4);
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(my().mainHero->sid(), 1);
    EXPECT_EQ(my().mainHero->loc, 0);
    EXPECT_FALSE(my().getHeroBySID(4)->isWorking());
    // The order is checked as well as the members: the old main hero has to be at the front again,
    // not appended behind deputy 2.
    EXPECT_EQ(sidsOf(my().workingHeroList()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);

    // One deputy replaced.
    panel = enterPicker({{"count", 1}, {"flag", P::SINGLE_HERO}, {"curSid", 2}});
    pick(*panel, 3);
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(sidsOf(my().workingHeroList()), (std::vector<int>{1, 2}));
    EXPECT_EQ(my().getHeroBySID(2)->loc, 1);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);

    // The main-hero skill's hero: the skill screen follows.
    panel = enterPicker({{"count", 1}, {"flag", P::M_SKILL}});
    pick(*panel, 2);
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_JUNJI);
    // The skill screen takes the picker's place on the stack, so a step back from it does not
    // return to the picker.
    EXPECT_FALSE(pickerOnStack());
    Q::setToLastState();
    hs.runtime().advance(150);

    // The arena: back as it was, the picker open.
    my().setPvpWorkingHeroes({my().getHeroBySID(1), my().getHeroBySID(2)});
    // Had the save gone through, 3 would stand in the place of 1, giving {3, 2}. The refusal has
    // to bring back {1, 2} in the same order.
    panel = enterPicker({{"count", 1}, {"flag", P::PVP}, {"curSid", 1}});
    pick(*panel, 3);
    settle();
    EXPECT_EQ(sidsOf(my().pvpWorkingHeroList()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(shown());
}

// Saves frames for a person to look at. The only thing asserted is that the picker opens in each
// mode; the heroes vary in grade and level to give the rows different looks.
TEST_F(Picker, Shots) {
    setLevel(25);
    own(10001, 1, 0, 1, 24);
    own(10020, 2, 1, 0, 20);
    own(10007, 3, 2, 3, 18);
    own(10002, 4, -1, 0, 12);
    own(10067, 5, -1, 5, 40);
    own(10095, 6, -1, 5, 35);
    own(10021, 7, -1, 2, 15);
    my().addItem(std::make_shared<ItemInfo>(11003, 900), true);
    items(30002, 25);
    enterMenu();
    enterHeroList(1);
    struct Shot {
        json data;
        const char* name;
    };
    for (const auto& [data, name] : {Shot{{{"count", 3}, {"flag", P::FU_HERO}}, "picker_fu_hero"},
                                     Shot{{{"flag", P::EQUIP}, {"equipSid", 900}}, "picker_equip"},
                                     Shot{{{"flag", P::EXP_FOOD}, {"useCount", 10}, {"shopItemID", 30002}},
                                          "picker_exp_food"}}) {
        ASSERT_TRUE(enterPicker(data));
        vtest::savePanelShot(hs, name);
        // Each picker is closed before the next opens, so that every frame shows a newly entered
        // panel.
        Q::setToLastState();
        hs.runtime().advance(150);
    }
    my().setPvpWorkingHeroes({my().getHeroBySID(3), my().getHeroBySID(5), my().getHeroBySID(1)});
    ASSERT_TRUE(enterPicker({{"count", 1}, {"flag", P::PVP}, {"curSid", 5}}));
    vtest::savePanelShot(hs, "picker_pvp");
}

// A body that is not JSON must take the same way back as a refusal: old line-up, hero list on
// screen, and no spinner left over it.
TEST_F(Picker, AReplyThatDoesNotDecodePutsTheLineUpBackToo) {
    setLevel(12);
    own(10001, 1, 0);
    own(10020, 2, 1);
    own(10002, 3);
    server.on("/game/Hero/changeBtHero", vtest::LoopbackServer::reply("<html>busy</html>"));
    auto panel = fromHeroList({{"count", 1}, {"flag", P::MAIN_HERO}});
    ASSERT_TRUE(panel);
    pick(*panel, 3);
    settle();
    hs.runtime().advance(150);
    EXPECT_TRUE(saidSince(ServiceLoader::MSG_DECODE_FAILED));
    EXPECT_EQ(my().mainHero->sid(), 1);
    EXPECT_FALSE(my().getHeroBySID(3)->isWorking());
    EXPECT_EQ(sidsOf(my().workingHeroList()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
    EXPECT_FALSE(pickerOnStack());
    EXPECT_FALSE(LoadingSpinner::isShown());

    // The save that then succeeds is not put back by a later refusal elsewhere.
    server.on("/game/Hero/changeBtHero", vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    panel = enterPicker({{"count", 1}, {"flag", P::MAIN_HERO}});
    pick(*panel, 3);
    settle();
    hs.runtime().advance(150);
    EXPECT_EQ(my().mainHero->sid(), 3);
    refuse("/Hero/changeBtHero");
    // Calls the service directly, without the picker. If the earlier save had left its undo
    // pending, this refusal would run it and make hero 1 main again.
    UrlLoaderService::resetHeroWorking(3, {3, 2}, {});
    settle();
    EXPECT_EQ(my().mainHero->sid(), 3);
}

// Here the touch goes through the row itself. A row that fired twice would take hero 2 off and put
// it back, leaving (2/2), and the tap on 4 would then raise the toast that the line-up is full.
TEST_F(Picker, AFingerOnARowPicksOnce) {
    setLevel(12);
    own(10001, 1, 0);
    own(10020, 2, 1);
    own(10007, 3, 2);
    own(10002, 4);
    auto panel = fromHeroList({{"count", 2}, {"flag", P::FU_HERO}});
    ASSERT_TRUE(panel);
    for (const auto& row : panel->rows()) row->onShown();
    auto rowOf = [&](int sid) {
        for (const auto& row : panel->rows())
            if (row->info()->sid() == sid) return row;
        // An empty pointer of the row's type, not nullptr: both returns of the lambda must deduce
        // the same type.
        return std::shared_ptr<SelectHeroInListPanelView>();
    };
    tap(*rowOf(2));
    EXPECT_EQ(P::selectedSIDs, (std::vector<int>{3}));
    EXPECT_EQ(panel->labText(), "请选择2个上阵武将(1/2)");
    tap(*rowOf(4));
    EXPECT_EQ(P::selectedSIDs, (std::vector<int>{3, 4}));
    EXPECT_FALSE(saidSince("上阵武将已满"));
}
