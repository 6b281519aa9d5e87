// The hero details screen: what it offers by grade, ownership and line-up
// place; the main-hero change against the loopback game server (and put back
// when refused); the slots; the way back; the evolution gains.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/HeroPool.h"
#include "data/info/InfoTables.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "panelModules/heroInfo/HeroInfoDetailPanel.h"
#include "panelModules/heroInfo/HeroInfoItemIcon.h"
#include "panelModules/heroInfo/HeroInfoMSkillArea.h"
#include "panelModules/heroInfo/HeroInfoSkillArea.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/heroInfo/HeroLevelRules.h"
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/SmallWidgets.h"
#include "ui/components/AddNumEffect.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Enters the details of a hero prepared for each case, calls the panel's handlers or taps its
// areas, and reads the outcome from the panel, the player state, the panel manager's state and the
// popups shown. The helpers give a grade's level cap, the gain numbers now on the panel and the
// JSON passed along with the current state. Heroes, equipment and gains are set before the panel
// is entered, and the runtime clock is advanced by hand wherever a result takes time. Tests of the
// server call goOnline() first and settle() before checking what the reply changed.
class HeroDetails : public HeroInfoFixture {
protected:
    static int capOf(int grade) { return StaticData::getHeroEvoSDSByGrade(grade)->levelLimit(); }
    static std::vector<AddNumEffect*> risingNumbers(const engine::DisplayObjectContainer& panel) {
        std::vector<AddNumEffect*> out;
        // Looks at direct children alone and keeps their order, on which the evolution test
        // relies. The raw pointers hold only as long as the panel keeps those children.
        for (int i = 0; i < panel.numChildren(); ++i)
            if (auto e = dynamic_cast<AddNumEffect*>(panel.getChildAt(i).get())) out.push_back(e);
        return out;
    }
    static json stateJson() {
        // The local copy must outlive the pointer any_cast returns, which points into it. If the
        // state carries another type, the pointer is null and a null json comes back, so a
        // comparison fails instead of crashing.
        const auto data = Q::curData();
        const auto* j = std::any_cast<json>(&data);
        return j ? *j : json();
    }
};

}  // namespace

TEST_F(HeroDetails, WhatIsOfferedFollowsGradeOwnershipAndPlace) {
    enum Place { MAIN, DEPUTY, IDLE };
    struct Case {
        int heroId, grade;
        Place place;
        bool own;
        const char* card;  // the card's button, "" for none
        const char* evo;
        bool evoEnabled;
        const char* main;
        const char* change;  // "" for none
        bool capAsks;        // at the cap: the question (else the message box)
    };
    // The two heroes differ in their last grade: 10001 is full at 5, while 10067 can still awaken
    // at 5 and is full at 6. That is why the grade 5 rows of own heroes expect different card
    // buttons and answers at the cap.
    const Case cases[] = {
        {10001, 0, MAIN, true, "进阶", "进阶武将", true, "已是主将", "更换主将", true},
        {10001, 4, DEPUTY, true, "进阶", "进阶武将", true, "设为主将", "更换武将", true},
        {10067, 5, IDLE, true, "觉醒", "进阶武将", true, "设为主将", "", true},
        {10001, 5, DEPUTY, true, "", "已经满阶", false, "设为主将", "更换武将", false},
        {10067, 6, MAIN, true, "", "已经满阶", false, "已是主将", "更换主将", false},
        {10067, 6, IDLE, true, "", "已经满阶", false, "设为主将", "", false},
        {10001, 3, MAIN, false, "", "", false, "", "", false},
        {10067, 5, IDLE, false, "", "", false, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroId) + " grade " + std::to_string(c.grade) + " place " +
                     std::to_string(c.place) + (c.own ? " own" : " foreign"));
        // Each case starts from a new player, so heroes and line-up places of the case before
        // cannot leak in.
        freshPlayer();
        setLevel(30);
        const int sid = 7;
        // A deputy or idle hero needs somebody else in the main place; sid 1 keeps that hero apart
        // from the tested one, 7.
        if (c.place != MAIN) own(10020, 1, 0);
        Hero hero;
        if (c.own) {
            // The third argument is the line-up place: 0 for the main hero, 1 for the first
            // deputy, -1 for none. The level is the grade's cap, so the "+" further down meets the
            // limit at once.
            hero = own(c.heroId, sid, c.place == MAIN ? 0 : c.place == DEPUTY ? 1 : -1, c.grade, capOf(c.grade));
        } else {
            // Created from the pool without being added to the player, which makes the hero
            // foreign.
            hero = HeroPool::createNewHero(c.heroId, sid);
            hero->setGrade(c.grade);
        }
        auto panel = c.own ? enterDetails(hero) : enterForeign(hero);
        ASSERT_TRUE(panel);
        const bool card = *c.card != 0;
        // onScreen() walks up the parents, so a button inside a hidden container counts as hidden
        // too.
        EXPECT_EQ(onScreen(panel->cardEvoBtn().get()), card);
        if (card) {
            EXPECT_EQ(caption(*panel->cardEvoBtn()), c.card);
        }
        EXPECT_EQ(onScreen(panel->evoBtn().get()), c.own);
        EXPECT_EQ(onScreen(panel->mainHeroBtn().get()), c.own);
        EXPECT_EQ(onScreen(panel->addExpBtn().get()), c.own);
        EXPECT_EQ(onScreen(panel->changeBtn().get()), *c.change != 0);
        // For a foreign hero nothing may invite a change: no slot tips, no learning, no skill
        // level-up. The captions and the cap are matters of own heroes, hence the early continue.
        if (!c.own) {
            for (const auto& slot : panel->slots()) EXPECT_FALSE(slot->tip()->visible());
            EXPECT_FALSE(onScreen(panel->mSkillArea()->learnBtn().get()));
            EXPECT_FALSE(onScreen(panel->skillArea()->lvUpBtn().get()));
            continue;
        }
        EXPECT_EQ(caption(*panel->evoBtn()), c.evo);
        EXPECT_EQ(enabled(*panel->evoBtn()), c.evoEnabled);
        EXPECT_EQ(caption(*panel->mainHeroBtn()), c.main);
        // The button can be pressed only while it offers the change; a hero who is already main
        // sees it disabled.
        EXPECT_EQ(enabled(*panel->mainHeroBtn()), std::string(c.main) == "设为主将");
        if (*c.change) {
            EXPECT_EQ(caption(*panel->changeBtn()), c.change);
        }

        // At the cap, "+" asks or says no, and nothing else happens.
        ASSERT_EQ(hero->level(), hero->getMaxLv());
        panel->onAddExpBtn();
        EXPECT_FALSE(shownPopup<UseHeroExpFoodInfoPopup>());
        if (c.capAsks) {
            ASSERT_TRUE(ConfirmPanel::isShown());
            EXPECT_EQ(ConfirmPanel::text(), "已达到等级上限，进阶或觉醒武将可增加等级上限。");
            EXPECT_EQ(ConfirmPanel::confirmLabel(), "进阶");
            // Confirming is followed through below grade 5. For 10067 at grade 5 the question is
            // checked but left unanswered.
            if (c.grade < 5) {
                ConfirmPanel::tapConfirm();
                EXPECT_EQ(Q::curState(), Q::STATE_HERO_EVO);
            }
        } else {
            EXPECT_FALSE(ConfirmPanel::isShown());
            ASSERT_TRUE(Alert::isShown());
            EXPECT_EQ(Alert::text(), "已达到等级上限");
            Alert::clear();
        }
        // Closes the question the grade 5 case leaves open; otherwise a later case that expects
        // none would find it still shown.
        ConfirmPanel::hide();
    }
}

TEST_F(HeroDetails, TheChangeButtonOpensThePickerInTheRightMode) {
    auto main = own(10001, 1, 0);
    auto deputy = own(10020, 2, 1);
    auto panel = enterDetails(main);
    panel->onChangeBtn();
    hs.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_SELECT_HERO_IN_LIST);
    // For the main hero the picker gets no curSid; for a deputy, below, it also learns whose place
    // is to be filled, sid 2.
    EXPECT_EQ(stateJson(), (json{{"count", 1}, {"flag", SelectHeroInListPanel::MAIN_HERO}}));

    enterDetails(deputy)->onChangeBtn();
    hs.runtime().advance(150);
    EXPECT_EQ(stateJson(), (json{{"count", 1}, {"flag", SelectHeroInListPanel::SINGLE_HERO}, {"curSid", 2}}));
}

TEST_F(HeroDetails, AnIdleHeroMadeMainHeroIsSavedInLineUpOrder) {
    goOnline();
    own(10001, 1, 0);
    own(10020, 2, 1);
    // Without a place argument the hero stays out of the line-up.
    auto idle = own(10007, 3);
    auto panel = enterDetails(idle);
    panel->onMainHeroBtn();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，确定要使用【张飞】替换掉【刘备】，成为新的主将么？");
    ConfirmPanel::tapConfirm();
    // Applied at once, sent, and the buttons follow the reply.
    EXPECT_EQ(my().mainHero, idle);
    EXPECT_EQ(idle->loc, 0);
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_TRUE(settle());
    ASSERT_EQ(sent("/Hero/changeBtHero"), 1);
    std::string newBtLoc;
    for (const auto& r : server.requests())
        if (r.path == "/game/Hero/changeBtHero") newBtLoc = r.field("newBtLoc");
    // The field holds JSON as text, so it is parsed before comparing and spacing or key order do
    // not matter. The new main hero, sid 3, takes place 0 and the others move back by one: sid 1
    // from 0 to 1, sid 2 from 1 to 2.
    EXPECT_EQ(json::parse(newBtLoc),
              json::parse(R"([{"loc":0,"heroSid":3},{"loc":1,"heroSid":1},{"loc":2,"heroSid":2}])"));
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(caption(*panel->mainHeroBtn()), "已是主将");
    EXPECT_FALSE(enabled(*panel->mainHeroBtn()));
    // The change button is hidden for an idle hero, so its appearance shows that the panel has
    // taken up the new place.
    EXPECT_TRUE(onScreen(panel->changeBtn().get()));
    EXPECT_EQ(caption(*panel->changeBtn()), "更换主将");
}

TEST_F(HeroDetails, ARefusedMainHeroChangePutsTheLineUpBack) {
    goOnline();
    server.on("/game/Hero/changeBtHero", vtest::LoopbackServer::reply(R"({"status":7,"info":"不行","keep":1})"));
    auto oldMain = own(10001, 1, 0);
    auto deputy = own(10020, 2, 1);
    auto idle = own(10007, 3);
    auto panel = enterDetails(idle);
    panel->onMainHeroBtn();
    ConfirmPanel::tapConfirm();
    // Checked before the reply: the change must first have been applied for the checks after
    // settle() to prove that it was undone.
    EXPECT_EQ(my().mainHero, idle);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("/Hero/changeBtHero"), 1) << "the server was asked the same";
    EXPECT_EQ(my().mainHero, oldMain);
    EXPECT_EQ(oldMain->loc, 0);
    EXPECT_EQ(deputy->loc, 1);
    EXPECT_FALSE(idle->isWorking());
    // The list is made of hero ids in line-up order, not of sids, so it shows both the members and
    // their places restored.
    EXPECT_EQ(my().workingHeroIDList(), (std::vector<int>{10001, 10020}));
    EXPECT_EQ(caption(*panel->mainHeroBtn()), "设为主将");
    EXPECT_TRUE(enabled(*panel->mainHeroBtn()));
    EXPECT_FALSE(onScreen(panel->changeBtn().get()));
}

TEST_F(HeroDetails, OfflineTheMainHeroChangesAtOnceWithoutARequest) {
    own(10001, 1, 0);
    auto deputy = own(10020, 2, 1);
    auto panel = enterDetails(deputy);
    panel->onMainHeroBtn();
    ConfirmPanel::tapConfirm();
    // No settle() is needed, as there is no reply to wait for.
    EXPECT_EQ(my().mainHero, deputy);
    EXPECT_EQ(caption(*panel->mainHeroBtn()), "已是主将");
    EXPECT_EQ(caption(*panel->changeBtn()), "更换主将");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HeroDetails, SlotsOpenThePieceOrTheBagForThatSlot) {
    auto hero = own(10001, 1, 0);
    auto ring = piece(13001, 50);
    // The ring goes to slot 3, the second of the two ring slots, which leaves slot 2 empty for the
    // tip.
    hero->equipItem(ring, true);
    piece(23001, 51);  // a free ring: the first ring slot's tip
    auto panel = enterDetails(hero);
    EXPECT_TRUE(panel->slots()[2]->tip()->visible());
    EXPECT_FALSE(panel->slots()[3]->tip()->visible()) << "filled";
    EXPECT_EQ(panel->slots()[3]->id(), 13001);

    panel->onSlotTap(3);
    auto popup = shownPopup<ItemInfoPopup>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->changeBtn());
    EXPECT_EQ(caption(*popup->changeBtn()), "更换");
    // Changing from the popup leads to the bag for the same slot: isRing2 is true because the tap
    // was on slot 3. The empty slot 0 further down skips the popup and goes straight to the bag.
    popup->onChange();
    EXPECT_EQ(Q::curState(), Q::STATE_ITEM_LIST);
    EXPECT_EQ(stateJson(), (json{{"type", 3}, {"heroType", 1}, {"hideOther", true}, {"isRing2", true}}));

    panel = enterDetails(hero);
    panel->onSlotTap(0);
    EXPECT_EQ(Q::curState(), Q::STATE_ITEM_LIST);
    EXPECT_EQ(stateJson(), (json{{"type", 1}, {"heroType", 1}, {"hideOther", true}, {"isRing2", false}}));
}

TEST_F(HeroDetails, AForeignHerosSlotsOnlyShowThePiece) {
    auto foreign = HeroPool::createNewHero(10001, 99);
    // Fills the first slot alone, so slot 1 serves as the empty one and slot 0 as the filled one.
    foreign->init3EquipByID(json{{"equip1", 11001}, {"strenLv1", 0}});
    auto panel = enterForeign(foreign);
    panel->onSlotTap(1);  // empty
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    // A tap on an empty foreign slot must do nothing at all: neither the bag nor a popup.
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    panel->onSlotTap(0);
    auto popup = shownPopup<ItemInfoPopup>();
    ASSERT_TRUE(popup);
    // The piece can be looked at, but the buttons that would change or sell it do not exist.
    EXPECT_FALSE(popup->changeBtn());
    EXPECT_FALSE(popup->sellBtn());
}

TEST_F(HeroDetails, ASlotFollowsTheStrengtheningOfItsPieceUntilReplaced) {
    auto hero = own(10001, 1, 0);
    auto sword = piece(31001, 50);
    hero->equipItem(sword);
    auto panel = enterDetails(hero);
    // The same slot is watched throughout; the panel is not entered again, so whatever changes on
    // it comes from the hero and the piece.
    const auto& slot = panel->slots()[0];
    // The piece starts at level 0, so one improvement makes the badge read 1.
    sword->improve();
    ASSERT_TRUE(slot->badge());
    EXPECT_TRUE(slot->badge()->visible());
    EXPECT_EQ(slot->badge()->text(), "1");
    // Another piece shown: the first one's strengthening is not heard.
    auto other = piece(31002, 51);
    hero->equipItem(other);
    EXPECT_EQ(slot->item(), other);
    // The sword is strengthened once more after it left the slot. If the slot still listened to
    // it, a badge would appear over the new piece, which is at level 0.
    sword->improve();
    // Both a badge that was never made and a hidden one are accepted.
    EXPECT_FALSE(slot->badge() && slot->badge()->visible());
}

TEST_F(HeroDetails, BackFromDetailsOpenedByTheEvolutionScreenLeadsToTheHeroList) {
    auto hero = own(10001, 1, 0);
    enterMenu();
    enterHeroList(0);
    // Puts the evolution screen directly beneath the details; going back must pass over it to the
    // list below.
    Q::setPanelState(Q::STATE_HERO_EVO, hero);
    enterDetails(hero)->onBack();
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);

    enterDetails(hero)->onBack();
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST) << "the screen below";
    // From the menu the same button leads to the menu, so the hero list is not a fixed target.
    enterMenu();
    enterDetails(hero)->onBack();
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

TEST_F(HeroDetails, EvolutionGainsRiseOneSecondAfterTheScreenIsShown) {
    auto hero = own(10001, 1, 0, 1);
    // The gains are static values that the panel picks up, so they must be set before it is
    // entered.
    HeroEvoPanel::detalAtk = 30;
    HeroEvoPanel::detalDef = 4;
    HeroEvoPanel::detalHp = 120;
    auto panel = enterDetails(hero);
    // enter() has already run 50 ms, so this stands at 950 ms, just short of the second; the next
    // 200 reach 1150.
    hs.runtime().advance(900);
    EXPECT_TRUE(risingNumbers(*panel).empty());
    hs.runtime().advance(200);
    const auto numbers = risingNumbers(*panel);
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_NEAR(numbers[0]->x(), panel->valueLabs()[0]->x(), 0.01) << "attack first";
    EXPECT_NEAR(numbers[2]->x(), panel->valueLabs()[2]->x(), 0.01);
    EXPECT_DOUBLE_EQ(numbers[0]->row()->scaleX(), HeroInfoPanel::GAINS_SCALE);
    // The shared values are back at zero once shown, so entering the details again would not
    // repeat them.
    EXPECT_EQ(HeroEvoPanel::detalAtk + HeroEvoPanel::detalDef + HeroEvoPanel::detalHp, 0);
    hs.runtime().advance(2000);
    EXPECT_TRUE(risingNumbers(*panel).empty()) << "gone after their two movements";
}

TEST_F(HeroDetails, GainsNotShownWithinTheSecondAreDropped) {
    auto hero = own(10001, 1, 0, 1);
    HeroEvoPanel::detalAtk = 30;
    HeroEvoPanel::detalHp = 120;
    auto panel = enterDetails(hero);
    // With the 50 ms of enter() this is 550 ms, so the gains are still waiting when the screen is
    // left.
    hs.runtime().advance(500);
    ASSERT_TRUE(panel->gainsPending());
    enterMenu();
    EXPECT_EQ(HeroEvoPanel::detalAtk + HeroEvoPanel::detalHp, 0);
    auto later = enterDetails(own(10020, 2, 1));
    // Well past the second on another hero's details: neither the old wait nor the old values may
    // bring up numbers there.
    hs.runtime().advance(1500);
    EXPECT_TRUE(risingNumbers(*later).empty());
}

TEST_F(HeroDetails, AHeroAtTheCurvesLastLevelShowsAnEmptyBar) {
    auto hero = own(10067, 1, 0, 6, 200);
    // No further experience is needed at this level, so there is no share to draw and the bar must
    // stay empty.
    ASSERT_EQ(StaticData::getHeroLvUpNeededExp(hero->level()), 0) << "the curve's last level";
    auto panel = enterDetails(hero);
    EXPECT_FALSE(panel->levelBar()->bar()->fill()->visible());
    EXPECT_EQ(panel->levelBar()->label()->text(), std::to_string(hero->level()));
}

// The experience of the login record may sit anywhere in the int range and
// the curve, which the server sends, need not start at 0: the bar's fill
// stays between empty and full.
TEST_F(HeroDetails, TheLevelBarOfExperienceAtTheEdgesOfTheIntRange) {
    // A small curve starting at 50 replaces the shipped one. An experience of 100 lies between 50
    // and 150, so the ratio is (100 - 50) / (150 - 50) = 0.5; values below the first row or beyond
    // the last give 0.
    vtest::fillTable("heroExp", "<row><id>1</id><value>50</value></row><row><id>2</id><value>150</value></row>"
                                "<row><id>3</id><value>350</value></row>");
    const struct {
        const char* exp;  // as the record writes it
        double ratio;
    } cases[] = {{"-1e308", 0}, {"-2147483648", 0}, {"100", 0.5}, {"2147483647", 0}, {"3e9", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        auto hero = HeroPool::createNewHero(10001, 1);
        // Going through JSON and intOf() lets the cases include numbers no int can hold, such as
        // 3e9 and -1e308, as a login record might.
        hero->setExp(detail::intOf(json::parse(c.exp)));
        EXPECT_DOUBLE_EQ(HeroLevelRules::levelRatio(*hero), c.ratio);
    }
}

TEST_F(HeroDetails, TheCardAndTheSetGridOpenTheDescriptionOnTopOfThePopupsUp) {
    auto hero = own(10001, 1, 0);
    hero->equipItem(piece(31001, 50));
    auto panel = enterDetails(hero);
    tap(*panel->cardTapArea());
    ASSERT_TRUE(shownPopup<HeroInfoDetailPanel>());
    // Unlike the experience popup, this one closes on a tap outside it.
    tapMask();
    EXPECT_FALSE(shownPopup<HeroInfoDetailPanel>());
    tap(*panel->setTapArea());
    ASSERT_TRUE(shownPopup<HeroInfoDetailPanel>());
    tapMask();
    EXPECT_FALSE(shownPopup<HeroInfoDetailPanel>());

    // Over a piece's popup, unlike the popups that go beneath.
    panel->onSlotTap(0);
    auto item = shownPopup<ItemInfoPopup>();
    ASSERT_TRUE(item);
    // The handler is called directly while the piece's popup is still up.
    panel->onCardTap();  // the set grid's tap area does the same
    auto description = shownPopup<HeroInfoDetailPanel>();
    ASSERT_TRUE(description);
    const auto& layer = *PopupManager::CONTAINER();
    // A higher child index is drawn later, so the description lies above the piece's popup.
    EXPECT_GT(layer.getChildIndex(description.get()), layer.getChildIndex(item.get()));
    tap(*description->closeBtn());
    EXPECT_FALSE(shownPopup<HeroInfoDetailPanel>());
}
