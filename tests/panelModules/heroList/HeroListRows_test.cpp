// The hero screen's rows: the orders of the lists, the soul row's one action,
// rows handed another hero or stack, the awakening costs, recruiting from
// souls and refining souls into soul stones.
#include <gtest/gtest.h>

#include "data/gameConst/ShopItemConst.h"
#include "data/info/event/MyEvent.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/heroList/HeroListOrder.h"
#include "panelModules/heroList/HeroListPanelAwakeItemView.h"
#include "panelModules/heroList/HeroListPanelItemView.h"
#include "panelModules/heroList/HeroListPanelSoulItemView.h"
#include "panelModules/heroList/LianhuaPopupPanel.h"
#include "panelModules/shop/ShopBuyConfirmAddBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/TextAlert.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/icon/Icons.h"

using namespace varnholt;
using Q = QelPanelManager;
using Kind = HeroListOrder::SoulAction::Kind;

namespace {

using HeroListRows = HeroListFixture;

// Order expectations compare server ids, which every test hands out itself, so a failure prints
// the order as the short numbers given to own().
std::vector<int> sids(const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
    std::vector<int> out;
    for (const auto& h : heroes) out.push_back(h->sid());
    return out;
}
std::vector<int> ids(const std::vector<std::shared_ptr<HeroSoulInfo>>& souls) {
    std::vector<int> out;
    for (const auto& s : souls) out.push_back(s->id());
    return out;
}

// What a soul row shows: the visible button's caption or the tip.
std::string shownAction(const HeroListPanelSoulItemView& row) {
    // Returns at the first visible control, buttons before the tip, so a second visible one would
    // go unnoticed here; shownControls is the check that exactly one shows.
    for (const auto& button : {row.recruitBtn(), row.evoBtn(), row.refineBtn()})
        if (button->visible()) return button->lab()->text();
    return row.tipLab()->visible() ? row.tipLab()->text() : "";
}
int shownControls(const HeroListPanelSoulItemView& row) {
    int n = row.tipLab()->visible() ? 1 : 0;
    for (const auto& button : {row.recruitBtn(), row.evoBtn(), row.refineBtn()}) n += button->visible() ? 1 : 0;
    return n;
}

}  // namespace

// Server ids are handed out in the reverse of the expected order, so a sort that did nothing, or
// that went by server id, would fail.
TEST_F(HeroListRows, HeroOrderMainThenWorkingBySlotThenIdleByQualityLevelAndId) {
    setLevel(30);
    // After the hero id, own() takes the server id, the slot (-1 idle, 0 main, 1 and up a working
    // slot), the grade and the level.
    auto idleLow = own(10007, 10);           // quality 2
    auto idleA = own(10003, 11, -1, 0, 5);   // quality 3, level 5
    auto idleB = own(10002, 12, -1, 0, 5);   // equal but for the id: 10002 first
    auto idleHigh = own(10001, 13, -1, 0, 9);
    auto graded = own(10020, 14, -1, 3);     // grade 3 adds one to quality 3
    auto fu2 = own(10021, 15, 2);
    auto fu1 = own(10027, 16, 1);
    auto main = own(10095, 17, 0);
    auto sorted = HeroListOrder::sortedHeroes(my().heroList());
    // Among the idle heroes, 14 counts as quality 3 + 1 = 4 and so precedes 13, although 13 is
    // level 9: quality is compared before level. Hero 13 then leads 12 and 11 by level, 12 leads
    // 11 by the lower hero id, and 10 is last with quality 2.
    EXPECT_EQ(sids(sorted), (std::vector<int>{17, 16, 15, 14, 13, 12, 11, 10}));

    // Equal by every rule: the player state's order stays.
    freshPlayer();
    setLevel(30);
    own(10001, 1, 0);
    auto a = own(10002, 2, 1);
    auto b = own(10003, 3, 2);
    // Both heroes now claim slot 1 while their hero ids still differ, so the id is no tie-break
    // between working heroes. The two calls below pass the pair in both orders and expect each
    // order back, which only a stable sort gives.
    b->loc = 1;
    EXPECT_EQ(sids(HeroListOrder::sortedHeroes({a, b})), (std::vector<int>{2, 3}));
    EXPECT_EQ(sids(HeroListOrder::sortedHeroes({b, a})), (std::vector<int>{3, 2}));
}

TEST_F(HeroListRows, SoulOrderActionFirstThenGradeQualityAndId) {
    setLevel(30);
    own(10001, 1, 0, 2);  // grade 2, no pills: no action
    souls(10001, 500);
    souls(10002, 5);      // q3 not owned, short
    souls(10007, 10);     // q2 not owned: recruit
    souls(10095, 60);     // q4 not owned: recruit
    souls(10067, 1);      // q5 not owned, short
    const auto sorted = HeroListOrder::sortedSouls(my().heroSoulList());
    // The two stacks with an action lead, quality 4 before quality 2. Of the rest, 10001 comes
    // first because its owned hero has grade 2, although 10067 has the higher quality: grade is
    // compared before quality. Its 500 souls do not make it an action row, as evolving also needs
    // pills.
    EXPECT_EQ(ids(sorted), (std::vector<int>{10095, 10007, 10001, 10067, 10002}));
}

TEST_F(HeroListRows, TheSoulRowsOneAction) {
    struct Case {
        const char* what;
        int heroId;
        int count;
        int ownedGrade;  // −1 not owned
        int pills;
        std::string shown;
        Kind kind;
    };
    // Each tip names the distance to a threshold: 30 - 29 = 1 to recruit, 30 - 12 = 18 to evolve
    // from grade 0, 5 - 4 = 1 to refine at quality 4, and 1000 - 999 = 1 to refine at quality 2.
    // From grade 5 on the action is refining, no longer evolving. The quotation marks are part of
    // a tip's text; button captions have none.
    const Case cases[] = {
        {"q3 29 not owned", 10001, 29, -1, 0, "\"加1可招募\"", Kind::TIP},
        {"q3 30 not owned", 10001, 30, -1, 0, "招 募", Kind::RECRUIT},
        {"grade 0 with souls and pills", 10001, 30, 0, 10, "进阶", Kind::EVOLVE},
        {"grade 0 short of souls", 10001, 12, 0, 10, "\"加18可进阶\"", Kind::TIP},
        {"grade 4 short of pills", 10095, 180, 4, 499, "\"进阶丹不足\"", Kind::TIP},
        {"q4 grade 6 at 5", 10095, 5, 6, 0, "炼 化", Kind::REFINE},
        {"q4 grade 5 at 4", 10095, 4, 5, 0, "\"加1可炼化\"", Kind::TIP},
        {"q2 grade 5 at 999", 10007, 999, 5, 0, "\"加1可炼化\"", Kind::TIP},
    };
    for (const auto& c : cases) {
        // Grade, pills and souls of one case would decide the action of the next, so each case
        // starts from a new player.
        freshPlayer();
        setLevel(30);
        if (c.ownedGrade >= 0) own(c.heroId, 1, 0, c.ownedGrade);
        if (c.pills > 0) items(30004, c.pills);
        auto stack = souls(c.heroId, c.count);
        // Null when the case owns no hero; soulAction takes that null as "not owned" and weighs
        // recruiting instead of evolving or refining.
        const auto owned = my().getHero(c.heroId);
        EXPECT_EQ(HeroListOrder::soulAction(*stack, owned.get()).kind, c.kind) << c.what;
        auto row = std::make_shared<HeroListPanelSoulItemView>(stack);
        // The row stands in no list here, so the test makes the call that draws it.
        row->onShown();
        EXPECT_EQ(shownAction(*row), c.shown) << c.what;
        EXPECT_EQ(shownControls(*row), 1) << c.what;
        row->dispose();
    }
}

// A stack's count is the server's: one at the bottom of the int range is
// short by the largest int, never by a wrapped or negative number.
TEST_F(HeroListRows, TheSoulTipsOfCountsAtTheBottomOfTheIntRange) {
    // For the lowest count the true shortage does not fit an int: 30 + 2147483648 = 2147483678 to
    // recruit, so the tip stops at 2147483647. A small negative count is not taken as zero: 30 + 5
    // = 35. The lowest int is written as a subtraction because 2147483648 alone does not fit an
    // int. The evolve case gives no pills either, yet its tip is about souls: the souls are
    // checked first.
    const struct {
        const char* what;
        int heroId, ownedGrade, count;  // grade −1 not owned
        const char* tip;
    } cases[] = {
        {"recruit", 10001, -1, -2147483647 - 1, "\"加2147483647可招募\""},
        {"evolve", 10001, 0, -2147483647 - 1, "\"加2147483647可进阶\""},
        {"refine", 10095, 5, -2147483647 - 1, "\"加2147483647可炼化\""},
        {"recruit, a few short", 10001, -1, -5, "\"加35可招募\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshPlayer();
        setLevel(30);
        if (c.ownedGrade >= 0) own(c.heroId, 1, 0, c.ownedGrade);
        // This stack is built on its own and never given to the player; soulAction needs just the
        // stack and the hero.
        const HeroSoulInfo stack(c.heroId, c.count);
        const auto action = HeroListOrder::soulAction(stack, my().getHero(c.heroId).get());
        EXPECT_EQ(action.kind, Kind::TIP);
        EXPECT_EQ(action.tip, c.tip);
    }
}

TEST_F(HeroListRows, ASoulRowFollowsItsCountAndAReassignedRowShowsOnlyItsNewStack) {
    setLevel(30);
    auto shortStack = souls(10001, 12);
    auto fullStack = souls(10095, 60);
    auto row = std::make_shared<HeroListPanelSoulItemView>(shortStack);
    row->onShown();
    EXPECT_EQ(row->nameLab()->text(), "刘备魂魄");
    EXPECT_EQ(row->countLab()->text(), "数量: 12");
    // No call to the row follows: it listens to its stack, so both the count and the action change
    // by themselves.
    shortStack->setCount(30);
    EXPECT_EQ(row->countLab()->text(), "数量: 30");
    EXPECT_EQ(shownAction(*row), "招 募");
    // Back to a stack that shows a tip, so that the recruit button seen after the reassignment can
    // only come from the new stack's 60 souls.
    shortStack->setCount(12);

    row->setInfo(fullStack);  // not on show: redrawn when its line shows
    // A soul row given another stack only marks itself as changed, and its labels are current
    // again after the next onShown. The roster row further down redraws inside setInfo instead.
    EXPECT_TRUE(row->infoChanged());
    row->onShown();
    EXPECT_EQ(row->countLab()->text(), "数量: 60");
    EXPECT_EQ(shownAction(*row), "招 募");
    EXPECT_EQ(shownControls(*row), 1);
    EXPECT_EQ(row->heroIcon()->id(), 10095);
    shortStack->setCount(3);  // the old stack no longer reaches the row
    EXPECT_EQ(row->countLab()->text(), "数量: 60");
    row->dispose();
}

TEST_F(HeroListRows, SoulRowTapsLeadToTheDetailsAndToEvolution) {
    setLevel(30);
    // Grade 0 with the 30 souls and 10 pills given below meets both evolution costs, which is what
    // brings out the evolution button.
    auto owned = own(10001, 1, 0);
    items(30004, 10);
    auto row = std::make_shared<HeroListPanelSoulItemView>(souls(10001, 30));
    row->onShown();
    row->evoBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_EVO);
    // any_cast needs the exact stored type and throws on any other, so this also pins that the
    // evolution screen is handed a shared_ptr<HeroInfo>, and the player's own object rather than a
    // copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<HeroInfo>>(Q::curData()), owned);
    row->background()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_EVO) << "outside the tutorial the row itself does nothing";

    // A hero not owned: the details of a fresh one, only shown.
    auto stranger = std::make_shared<HeroListPanelSoulItemView>(souls(10095, 3));
    stranger->onShown();
    stranger->heroIcon()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    ASSERT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    const auto details = std::any_cast<HeroInfoStateData>(Q::curData());
    EXPECT_EQ(details.info->id(), 10095);
    // Server id 0 marks a hero the server has given no id; this one exists just to be displayed.
    EXPECT_EQ(details.info->sid(), 0);
    EXPECT_EQ(details.info->grade(), 0);
    EXPECT_FALSE(details.isSelf);
    EXPECT_TRUE(details.allList.empty());
    EXPECT_FALSE(my().getHero(10095)) << "the fresh hero is not the player's";
    row->dispose();
    stranger->dispose();
}

TEST_F(HeroListRows, ARosterRowReassignedFollowsOnlyItsNewHeroAndItsTag) {
    setLevel(30);
    auto main = own(10001, 1, 0, 0, 5);
    auto other = own(10002, 2, -1, 0, 7);
    auto row = std::make_shared<HeroListPanelItemView>(main);
    row->onShown();
    EXPECT_TRUE(row->mainTag()->visible());
    EXPECT_FALSE(row->workingTag()->visible());
    EXPECT_TRUE(row->heroIcon()->frameBtn());

    row->setInfo(other);  // on show: at once
    // Unlike the soul row's, this flag is already down after setInfo: the new hero was drawn in
    // the call, so the labels can be read without another onShown.
    EXPECT_FALSE(row->infoChanged());
    EXPECT_EQ(row->heroBlock()->info(), other);
    EXPECT_EQ(row->heroBlock()->nameLab()->text(), "曹操");
    EXPECT_EQ(row->heroBlock()->lvLab()->text(), "Lv: 7");
    EXPECT_FALSE(row->mainTag()->visible());
    EXPECT_FALSE(row->workingTag()->visible());
    // Slots are set by server id, here hero 2 into slot 1. The row is not touched, so the tag
    // appears through the hero's own change.
    my().setHeroWorking(2, true, true, 1);
    EXPECT_TRUE(row->workingTag()->visible());
    my().setHeroWorking(2, false);
    EXPECT_FALSE(row->workingTag()->visible()) << "leaving the line-up drops the tag at once";
    // The level follows from the total experience, so this lifts the old hero from 5 to 9. Had the
    // row kept its listener on him, the label would no longer read 7.
    main->setExp(StaticData::getHeroWholeLvExp(9));  // the old hero no longer reaches it
    EXPECT_EQ(row->heroBlock()->lvLab()->text(), "Lv: 7");
    other->setExp(StaticData::getHeroWholeLvExp(8));
    EXPECT_EQ(row->heroBlock()->lvLab()->text(), "Lv: 8");

    row->showMask(true);
    ASSERT_TRUE(row->mask());
    // The last child is drawn on top, so the mask covers everything else in the row.
    EXPECT_EQ(row->getChildIndex(row->mask().get()), row->numChildren() - 1);
    row->showMask(false);
    // Hiding takes the mask off the row but keeps the object, which is why it can still be
    // dereferenced here.
    EXPECT_FALSE(row->mask()->parent());
    row->dispose();
}

TEST_F(HeroListRows, ARefillOfAsManyEntriesReusesTheRowsInTheNewOrder) {
    setLevel(30);
    own(10001, 1, 0);
    auto first = souls(10002, 40);  // recruitable: first
    auto second = souls(10003, 5);
    enterMenu();
    auto panel = enterHeroList(HeroListPanel::TAB_SOULS);
    // A copy of the list, not a reference: after the refill it still holds the old row pointers,
    // so the comparison below tells reused rows from newly made ones.
    const auto rows = panel->soulRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->info(), first);
    // The two stacks swap sides of the 30-soul threshold, so the sorted order is now the opposite
    // of the one on screen.
    first->setCount(5);
    second->setCount(40);
    EXPECT_EQ(rows[0]->info(), first) << "a count alone does not re-sort";
    // Sent by hand because setCount changes just the one stack; the list sorts itself again on
    // this event.
    MyEvent changed(MyEvent::HERO_SOUL_LIST_CHANGE);
    my().dispatchEvent(changed);
    ASSERT_EQ(panel->soulRows(), rows) << "the same rows";
    EXPECT_EQ(rows[0]->info(), second);
    EXPECT_EQ(rows[0]->countLab()->text(), "数量: 40");
    EXPECT_EQ(shownAction(*rows[0]), "招 募");
    EXPECT_EQ(shownAction(*rows[1]), "\"加25可招募\"");
}

// The counts by the hero's quality, red whatever the player holds: short,
// just enough, plenty.
TEST_F(HeroListRows, AwakeningCostsBySsrRedWhateverIsHeld) {
    setLevel(30);
    auto ssr = own(10067, 1, 0, 5);
    auto normal = own(10095, 2, -1, 5);
    // Makes the held count exactly `count`, whether or not a stack exists from an earlier case.
    // The assertion ends just this lambda when it fails, not the whole test.
    const auto hold = [](int id, int count) {
        if (auto stack = my().getShopItem(id)) stack->setCount(count);
        else items(id, count);
        ASSERT_EQ(my().getShopItemCount(id), count);
    };
    // The expected rich text: brown captions, red numbers and a space after each number, the last
    // one included.
    const auto line = [](const char* stones, const char* pills) {
        return GameLab::coffee("魂石:") + GameLab::red(stones) + " " + GameLab::coffee("神丹:") + GameLab::red(pills) +
               " ";
    };
    struct Case {
        int stones, pills;
    };
    // The amounts sit around both prices: 79 is one stone short of the 80 a normal hero costs, 80
    // and 1 pay for him exactly, 200 and 5 pay exactly for the costlier hero, and 1000 covers
    // either. The text must stay the same throughout, so it depends on the hero alone.
    for (const auto& c : {Case{0, 0}, Case{79, 0}, Case{80, 1}, Case{200, 5}, Case{1000, 1000}}) {
        SCOPED_TRACE(std::to_string(c.stones) + " stones, " + std::to_string(c.pills) + " pills");
        hold(ShopItemConst::SOUL_STONE_ID, c.stones);
        hold(ShopItemConst::GOD_DAN, c.pills);
        EXPECT_EQ(HeroListPanelAwakeItemView::costText(*ssr), line("200", "5"));
        EXPECT_EQ(HeroListPanelAwakeItemView::costText(*normal), line("80", "1"));
    }
}

TEST_F(HeroListRows, TheAwakeningTabListsGradeFiveHeroesOrItsTips) {
    setLevel(30);
    own(10001, 1, 0);
    items(ShopItemConst::SOUL_STONE_ID, 7);
    enterMenu();
    auto panel = enterHeroList(HeroListPanel::TAB_AWAKE);
    EXPECT_TRUE(panel->awakeRows().empty());
    ASSERT_TRUE(panel->awakeEmpty());
    EXPECT_EQ(panel->awakeCountLab()->text(), "魂石:7  神丹:0");
    // The heroes below are added while the hero screen is closed, and entering it again fills the
    // awakening tab from the new roster.
    Q::setToMain();
    own(10095, 2, -1, 5);
    own(10001 + 1, 3, -1, 5);  // a hero whose row cannot awaken
    panel = enterHeroList(HeroListPanel::TAB_AWAKE);
    // Two heroes have grade 5, but 10002 gets no row, so row 0 is the one for server id 2, as the
    // tap below confirms.
    ASSERT_EQ(panel->awakeRows().size(), 1u);
    EXPECT_FALSE(panel->awakeEmpty());
    panel->awakeRows()[0]->awakeBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_EVO);
    EXPECT_EQ(std::any_cast<std::shared_ptr<HeroInfo>>(Q::curData())->sid(), 2);
}

// ---- recruiting ----

namespace {

class HeroListRecruit : public HeroListFixture {
protected:
    HeroListRecruit() {
        setLevel(30);
        own(10001, 1, 0);
        // Counts the event for "nothing left to recruit". The tests expect it once when the last
        // recruitable stack is used up, and not at all while another stack still has enough souls.
        my().addEventListener(MyEvent::ALL_SOUL_EXCHANGED, [this](engine::Event&) { ++allExchanged; });
    }
    // Looks the row up by hero because its index depends on the sort order. A row may hold no
    // stack, hence the null check, and the result is null when no row shows the hero.
    std::shared_ptr<HeroListPanelSoulItemView> soulRow(int heroId) {
        for (const auto& row : shownHeroList()->soulRows())
            if (row->info() && row->info()->id() == heroId) return row;
        return nullptr;
    }
    int allExchanged = 0;
};

}  // namespace

TEST_F(HeroListRecruit, ExactSoulsTakeTheStackAwayAndAddTheHero) {
    souls(10002, 30);
    // With 5 souls this stack stays in the list without being recruitable, so the list does not
    // end up empty and the recruit below still counts as the last one.
    souls(10003, 5);
    goOnline();
    answer("/Hero/soulRecruit", R"({"heroSid":77})");
    auto panel = enterHeroList(HeroListPanel::TAB_SOULS);
    auto row = soulRow(10002);
    ASSERT_TRUE(row);
    row->recruitBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_TRUE(LoadingSpinner::isShown());
    // The reply has to arrive and the clock to move on before the outcome can be read; until then
    // the spinner is up.
    ASSERT_TRUE(settle());
    hs.runtime().advance(50);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_FALSE(my().getHeroSoul(10002));
    ASSERT_TRUE(my().getHeroBySID(77));
    EXPECT_EQ(my().getHeroBySID(77)->id(), 10002);
    EXPECT_EQ(panel->soulRows().size(), 1u) << "the soul list is refilled";
    EXPECT_EQ(panel->heroRows().size(), 2u) << "the roster is refilled off screen";
    EXPECT_EQ(allExchanged, 1);
    ASSERT_EQ(sent("/Hero/soulRecruit"), 1);
    // The last request of all must be the recruit, so refilling the two lists asks the server for
    // nothing.
    EXPECT_NE(server.requests().back().body.find("heroSoulId=10002"), std::string::npos);
}

TEST_F(HeroListRecruit, MoreSoulsTurnTheRowIntoAnEvolutionRow) {
    souls(10002, 45);
    souls(10095, 60);  // a second recruitable stack: nothing fired
    goOnline();
    answer("/Hero/soulRecruit", R"({"heroSid":78})");
    enterHeroList(HeroListPanel::TAB_SOULS);
    auto row = soulRow(10002);
    tap(*row->recruitBtn());
    ASSERT_TRUE(settle());
    hs.runtime().advance(50);
    // 45 souls less the 30 it costs to recruit. The stack survives, so the same row object now
    // weighs evolving the new grade 0 hero: 30 - 15 = 15 short.
    EXPECT_EQ(my().getHeroSoul(10002)->count(), 15);
    EXPECT_EQ(shownAction(*row), "\"加15可进阶\"") << "grade 0 asks 30 souls";
    // The pills come first because the redraw is set off by setCount; by then both costs must be
    // met for the button to appear.
    items(30004, 10);
    my().getHeroSoul(10002)->setCount(30);
    EXPECT_EQ(shownAction(*row), "进阶");
    EXPECT_EQ(allExchanged, 0);
}

TEST_F(HeroListRecruit, AReplyWithoutAServerIdAppliesNothing) {
    souls(10002, 30);
    goOnline();
    // The envelope is a success but the id is no number. The souls must then stay unspent as well,
    // since taking them without adding the hero would leave the player with neither.
    answer("/Hero/soulRecruit", R"({"heroSid":"x"})");
    enterHeroList(HeroListPanel::TAB_SOULS);
    // Created before the tap so that it records the complaint about the field, which the last
    // check looks for by name.
    vtest::TraceCapture traces;
    tap(*soulRow(10002)->recruitBtn());
    ASSERT_TRUE(settle());
    hs.runtime().advance(50);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(my().getHeroSoul(10002)->count(), 30);
    EXPECT_EQ(my().heroList().size(), 1u);
    EXPECT_TRUE(traces.contains("heroSid"));
}

TEST_F(HeroListRecruit, OfflineTheToastAndNothingSentOrChanged) {
    souls(10002, 30);
    enterMenu();
    enterHeroList(HeroListPanel::TAB_SOULS);
    // Drops toasts left from entering the screens, so that the comparison below can ask for
    // exactly one text.
    TextAlert::clear();
    tap(*soulRow(10002)->recruitBtn());
    EXPECT_EQ(TextAlert::recentTexts(), std::vector<std::string>{"离线模式无法连接服务器"});
    EXPECT_EQ(my().getHeroSoul(10002)->count(), 30);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HeroListRecruit, InTheTutorialATapAnywhereRecruitsWithoutARequestOncePer200Ms) {
    souls(10002, 30);
    souls(10003, 60);
    goOnline();
    TutorialLogic::initServerStep(4);
    enterHeroList()->setIndex(HeroListPanel::TAB_SOULS);  // the tutorial opens on the line-up
    hs.runtime().advance(300);
    auto row = shownHeroList()->soulRows()[0];  // the player state's order in the tutorial
    EXPECT_EQ(row->info()->id(), 10002);
    // In the tutorial the whole row recruits; outside it the same tap does nothing, as
    // SoulRowTapsLeadToTheDetailsAndToEvolution checks.
    row->background()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    // The rows are read again because the first recruit took its stack away, which can leave a
    // different stack in row 0. The clock does not move between the two taps, so the second falls
    // inside the lock.
    auto next = shownHeroList()->soulRows()[0];
    next->background()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));  // within 200 ms
    EXPECT_FALSE(my().getHeroSoul(10002));
    ASSERT_TRUE(my().getHero(10002));
    // Recruited locally: no reply has given the hero a server id, so it stays 0.
    EXPECT_EQ(my().getHero(10002)->sid(), 0);
    EXPECT_EQ(my().getHeroSoul(10003)->count(), 60) << "the second tap was locked";
    EXPECT_EQ(sent("/Hero/soulRecruit"), 0);
    // The tutorial step is static and outlives this test; left at step 4, it would put later tests
    // in the tutorial as well.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
}

// ---- refining ----

namespace {

class HeroListRefine : public HeroListFixture {
protected:
    HeroListRefine() {
        setLevel(30);
        own(10001, 1, 0);
    }
    // Notes the quantity after every step, so a step refused at a limit shows up as a repeated
    // value.
    static std::vector<int> steps(LianhuaPopupPanel& popup, bool up, int times) {
        std::vector<int> out;
        for (int i = 0; i < times; ++i) {
            if (up)
                popup.addBatch();
            else
                popup.removeBatch();
            out.push_back(popup.quantity());
        }
        return out;
    }
};

}  // namespace

TEST_F(HeroListRefine, WholeBatchesBetweenOneAndTheStack) {
    own(10067, 2, -1, 5);
    // A batch of this hero is one soul for one stone. With 7 souls, removing at 1 stays at 1, and
    // seven additions give 2 to 7 and then 7 again.
    auto ssr = souls(10067, 7);
    auto popup = std::make_shared<LianhuaPopupPanel>(ssr);
    EXPECT_EQ(popup->quantity(), 1);
    EXPECT_EQ(popup->soulLab()->text(), "1/7");
    EXPECT_EQ(popup->stoneLab()->text(), "X1");
    EXPECT_EQ(steps(*popup, false, 1), std::vector<int>{1});
    EXPECT_EQ(steps(*popup, true, 7), (std::vector<int>{2, 3, 4, 5, 6, 7, 7}));
    EXPECT_EQ(popup->stoneLab()->text(), "X7");
    EXPECT_EQ(popup->minusBtn()->lab()->text(), "-1");
    popup->dispose();

    own(10095, 3, -1, 5);
    // A batch here is 5 souls for one stone. Of 12 souls two batches fit: 5, then 10, while 15
    // would exceed the stack. The 2 left over cannot be refined, and 10 / 5 gives the "X2".
    auto q4 = souls(10095, 12);
    popup = std::make_shared<LianhuaPopupPanel>(q4);
    EXPECT_EQ(popup->quantity(), 5);
    EXPECT_EQ(steps(*popup, true, 2), (std::vector<int>{10, 10}));
    EXPECT_EQ(popup->stoneLab()->text(), "X2");
    EXPECT_EQ(popup->plusBtn()->lab()->text(), "+5");
    popup->dispose();
}

TEST_F(HeroListRefine, OfflineAtOnceAndRefiningAllTakesTheStack) {
    own(10095, 2, -1, 5);
    auto stack = souls(10095, 10);
    auto popup = std::make_shared<LianhuaPopupPanel>(stack);
    popup->show();
    // One more batch makes 5 + 5 = 10, the whole stack, worth 2 stones. Nothing is waited for
    // before the checks: offline the popup applies the result within refine().
    popup->addBatch();
    popup->refine();
    EXPECT_FALSE(my().getHeroSoul(10095));
    EXPECT_EQ(my().getShopItemCount(ShopItemConst::SOUL_STONE_ID), 2);
    EXPECT_FALSE(popup->parent()) << "closed";
}

TEST_F(HeroListRefine, OnlineSendsSoulsThenHeroAndARefusalKeepsItOpen) {
    own(10095, 2, -1, 5);
    auto stack = souls(10095, 12);
    goOnline();
    // Registered on the server directly, under the full path, because the refusal needs a status
    // of its own.
    server.on("/game/Hero/soulTransform", vtest::LoopbackServer::reply(R"({"status":3,"data":{},"msg":"no"})"));
    auto popup = std::make_shared<LianhuaPopupPanel>(stack);
    popup->show();
    popup->refine();
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_TRUE(settle());
    hs.runtime().advance(50);
    EXPECT_TRUE(popup->parent()) << "a refusal leaves it open";
    EXPECT_EQ(stack->count(), 12);

    // The same popup is used again, so the refusal must also have left it able to send a second
    // request. This time one batch goes through: 12 - 5 = 7 souls and one stone.
    answer("/Hero/soulTransform", "{}");
    popup->refine();
    ASSERT_TRUE(settle());
    hs.runtime().advance(50);
    EXPECT_EQ(stack->count(), 7);
    EXPECT_EQ(my().getShopItemCount(ShopItemConst::SOUL_STONE_ID), 1);
    EXPECT_FALSE(popup->parent());
    const auto body = server.requests().back().body;
    ASSERT_NE(body.find("num=5"), std::string::npos);
    // The order of the form fields is part of what is checked: the number of souls goes before the
    // hero.
    EXPECT_LT(body.find("num=5"), body.find("heroId=10095"));
}

TEST_F(HeroListRefine, TheRowsButtonOpensThePopupAndThePartLeftFollowsInTheRow) {
    own(10095, 2, -1, 5);
    souls(10095, 7);
    enterMenu();
    auto panel = enterHeroList(HeroListPanel::TAB_SOULS);
    // Kept across the refining: the checks at the end read this same row, which must follow its
    // stack while the popup is what changes it.
    auto row = panel->soulRows()[0];
    tap(*row->refineBtn());
    auto popup = shownPopup<LianhuaPopupPanel>();
    ASSERT_TRUE(popup);
    popup->refine();
    // One batch of 5 out of 7 leaves 2, which is 5 - 2 = 3 short of the next batch, so the button
    // gives way to the tip.
    EXPECT_EQ(row->countLab()->text(), "数量: 2");
    EXPECT_EQ(shownAction(*row), "\"加3可炼化\"");
}
