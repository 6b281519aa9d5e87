// The wall and crossbow screen with its attack and speed boxes and the
// crossbow evolution popup, offline and against the loopback game server:
// the checks of each upgrade, what a success takes and gives, the line-up
// row, the bonus lines, the grade-change effect frame by frame, and the
// design positions the tutorial points at.
#include <gtest/gtest.h>

#include "data/info/WallTalentInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowAtkLevelSDS.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "engine/display/ColorMatrixFilter.h"
#include "panelModules/events/PanelEvent.h"
#include "panelModules/wallLevelUp/AtkSpdLvupContainer.h"
#include "panelModules/wallLevelUp/BowLvUpPanel.h"
#include "panelModules/wallLevelUp/WallFixture.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialUI.h"
#include "ui/HeroSetItemView.h"
#include "ui/components/AddNumEffect.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

using Wall = WallFixture;
using WallWide = WallFixtureOf<1136>;

// The rising numbers on the screen layer, oldest first.
std::vector<std::shared_ptr<AddNumEffect>> risingNumbers() {
    // The pointers are shared ones, so a number can still be read after it has left the layer.
    std::vector<std::shared_ptr<AddNumEffect>> out;
    const auto& layer = UIMananger::getBaseContainer();
    for (int i = 0; i < layer->numChildren(); ++i)
        if (auto e = std::dynamic_pointer_cast<AddNumEffect>(layer->getChildAt(i))) out.push_back(e);
    return out;
}

// The picture path of a grade as the table data gives it, for comparing with the address the
// screen has loaded.
std::string boltPath(int grade) { return StaticData::getBoltPath("bow" + std::to_string(grade)); }

}  // namespace

TEST_F(Wall, TheAttackBoxRaisesOneLevelForItsPrice) {
    // Level 4 costs 100 and level 5 costs 200, so 300 gold pays for exactly two raises.
    my().setBowAtkLv(4);
    my().setGold(300);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    auto box = panel->atkBox();
    EXPECT_EQ(box->levelLab()->text(), "Lv4");
    // The gain is the difference between two rows of the table: 165 - 160.
    EXPECT_EQ(box->nextLab()->text(), "下一级 +5");
    EXPECT_EQ(box->priceLab()->text(), "100");
    EXPECT_EQ(box->valueLab()->htmlText(), GameLab::coffee("160"));

    // Offline: at once, a rising 5 where the value line begins.
    tap(*box->lvUpBtn());
    EXPECT_EQ(my().bowAtkLv(), 5);
    EXPECT_EQ(my().gold(), 200);
    EXPECT_EQ(box->levelLab()->text(), "Lv5");
    EXPECT_EQ(box->priceLab()->text(), "200");
    EXPECT_EQ(box->valueLab()->htmlText(), GameLab::coffee("165"));
    auto numbers = risingNumbers();
    // The number is read by index just below, so a missing one must stop the test here.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->row()->items().size(), 2u) << "plus and 5";
    EXPECT_DOUBLE_EQ(numbers[0]->x(), 700);
    EXPECT_DOUBLE_EQ(numbers[0]->y(), 170);
    EXPECT_DOUBLE_EQ(numbers[0]->row()->scaleX(), 0.65);

    // Gold equal to the price is enough and leaves none.
    tap(*box->lvUpBtn());
    // The second raise pays 200 out of 200; the third finds no gold and must leave the level at 6.
    EXPECT_EQ(my().bowAtkLv(), 6);
    EXPECT_EQ(my().gold(), 0);
    tap(*box->lvUpBtn());
    EXPECT_EQ(my().bowAtkLv(), 6);
    EXPECT_TRUE(said("没有足够的铜钱"));
    // The speed box is another level and another place.
    my().setGold(100);
    tap(*panel->spdBox()->lvUpBtn());
    EXPECT_EQ(my().bowSpdLv(), 2);
    ASSERT_FALSE(risingNumbers().empty());
    // Both boxes put their numbers on one layer, so back() is the newest. Its y of 290 against 170
    // shows that it belongs to the speed box.
    EXPECT_DOUBLE_EQ(risingNumbers().back()->y(), 290);
    EXPECT_EQ(panel->spdBox()->levelLab()->text(), "Lv2");
}

TEST_F(Wall, AtTheTopLevelOnlyTheToast) {
    const int top = StaticData::getMaxBowSpdLv();
    my().setBowSpdLv(top);
    // With this much gold the price cannot be the reason for the refusal.
    my().setGold(1e9);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    auto box = panel->spdBox();
    EXPECT_EQ(box->nextLab()->text(), "");
    // The top level has no gain to show, but its row still has a price and the label shows it.
    EXPECT_EQ(box->priceLab()->text(), std::to_string(box->priceAt(top)));
    // The list of recent toasts may already hold this text, so the test compares counts instead of
    // looking for the text.
    const int before = saidTimes("已达到最大等级");
    tap(*box->lvUpBtn());
    EXPECT_EQ(my().bowSpdLv(), top);
    EXPECT_EQ(my().gold(), 1e9);
    EXPECT_EQ(saidTimes("已达到最大等级"), before + 1);
    EXPECT_TRUE(risingNumbers().empty());
}

// Levels 1 and 2 have the same attack and level 3 has 20 more. A gain of 0 leaves the next-level
// label empty and shows a plus without digits; after the raise the label reads +20.
TEST_F(Wall, EqualRowsShowNoGainAndABarePlus) {
    fillTable("bowAtkLevel", "<row><id>1</id><atk>150</atk><gold>10</gold></row>"
                             "<row><id>2</id><atk>150</atk><gold>10</gold></row>"
                             "<row><id>3</id><atk>170</atk><gold>10</gold></row>");
    my().setBowAtkLv(1);
    my().setGold(100);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->atkBox()->nextLab()->text(), "");
    tap(*panel->atkBox()->lvUpBtn());
    ASSERT_EQ(risingNumbers().size(), 1u);
    EXPECT_EQ(risingNumbers()[0]->row()->items().size(), 1u);
    EXPECT_EQ(panel->atkBox()->nextLab()->text(), "下一级 +20");
}

// The first upgrade is answered slowly, so the second tap falls while the request is still out.
// The refusal and the tutorial follow on the same screen, and their numbers build on what the
// first upgrade left: level 2 and 900 gold.
TEST_F(Wall, OnlineTheSpinnerBlocksASecondTapAndARefusalKeepsEverything) {
    goOnline();
    answerSlowly("/Wall/strenBowAtk");
    my().setGold(1000);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    auto box = panel->atkBox();
    tap(*box->lvUpBtn());
    EXPECT_TRUE(LoadingSpinner::isShown());
    tap(*box->lvUpBtn());
    settle();
    EXPECT_EQ(sent("/Wall/strenBowAtk"), 1);
    // The token is the one field sent. The request names neither the level nor the price.
    EXPECT_EQ(server.requests().back().fieldNames(), (std::vector<std::string>{"token"}));
    EXPECT_EQ(my().bowAtkLv(), 2);
    EXPECT_EQ(my().gold(), 900);
    EXPECT_FALSE(LoadingSpinner::isShown());

    refuse("/Wall/strenBowSpeed");
    tap(*panel->spdBox()->lvUpBtn());
    settle();
    EXPECT_EQ(sent("/Wall/strenBowSpeed"), 1);
    EXPECT_TRUE(said("不行"));
    EXPECT_EQ(my().bowSpdLv(), 1);
    // The refused upgrade takes no gold: 900 is what the successful attack upgrade left.
    EXPECT_EQ(my().gold(), 900);
    EXPECT_EQ(panel->spdBox()->levelLab()->text(), "Lv1");
    EXPECT_FALSE(LoadingSpinner::isShown());

    // Inside the tutorial the raise is local.
    TutorialLogic::curServerStep = 1;
    // These tutorial values are static and shared by all tests, so they are set back a few lines
    // further down.
    TutorialLogic::curStep = 2;
    // The handler is called directly, without a tap going through the stage.
    panel->atkBox()->onLvUpBtn();
    EXPECT_EQ(TutorialLogic::curStep, 3);
    // Put back before the checks, so that a failed one cannot leave the tutorial on for the tests
    // that follow.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    TutorialUI::reset();
    settle();
    EXPECT_EQ(my().bowAtkLv(), 3);
    // The level rose from 2 to 3 with the count still at 1, so the tutorial's raise sent nothing
    // although the network is on.
    EXPECT_EQ(sent("/Wall/strenBowAtk"), 1);
}

// Evolving needs the attack level, the speed level and the jade. The rounds meet the conditions
// one after the other, to show which one is named first.
TEST_F(Wall, TheEvolutionPopupComparesTheGradesAndChecksAttackFirst) {
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    panel->onEvoBtn();
    auto popup = panel->evoPopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(PopupManager::contain(popup));
    EXPECT_EQ(popup->atkReqLab()->text(), "Lv 2");
    EXPECT_EQ(popup->spdReqLab()->text(), "Lv 2");
    EXPECT_EQ(popup->atkReqLab()->color(), BowLvUpPanel::COLOR_SHORT);
    EXPECT_EQ(popup->priceLab()->text(), "10");
    EXPECT_EQ(popup->curName(), "木弩");
    EXPECT_EQ(popup->nextName(), "铁皮弩");
    const std::vector<std::array<std::string, 3>> expected = {
        {"等级：", "Lv1", "Lv2"}, {"暴击：", "5%", "10%"}, {"击退：", "300", "350"}, {"箭数：", "2", "3"}};
    // The sizes are compared first, because the loop indexes both lists with one counter.
    ASSERT_EQ(popup->rows().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(popup->rows()[i].caption, expected[i][0]);
        EXPECT_EQ(popup->rows()[i].current, expected[i][1]);
        EXPECT_EQ(popup->rows()[i].next, expected[i][2]);
    }
    // Plenty of jade, so that only the levels can stand in the way.
    my().setDiamond(1000);
    popup->onConfirm();
    EXPECT_TRUE(said("攻击等级不足!"));
    // The speed level is short as well, but the check stops at the first shortage and names only
    // the attack.
    EXPECT_FALSE(said("射速等级不足!"));
    EXPECT_TRUE(PopupManager::contain(popup));
    popup->onCancel();

    // An attack level equal to the need passes and is not red.
    my().setBowAtkLv(2);
    panel->onEvoBtn();
    // Reopening gives a new popup, which takes its colours from the levels as they are now.
    popup = panel->evoPopup();
    EXPECT_EQ(popup->atkReqLab()->color(), BowLvUpPanel::COLOR_MET);
    EXPECT_EQ(popup->spdReqLab()->color(), BowLvUpPanel::COLOR_SHORT);
    popup->onConfirm();
    EXPECT_TRUE(said("射速等级不足!"));
    EXPECT_EQ(my().curBowLevel(), 1);
    EXPECT_EQ(my().diamond(), 1000);
}

TEST_F(Wall, EqualJadeEvolvesOnceForTwoTapsInOrderOfEvents) {
    goOnline();
    answerSlowly("/Wall/strenBow");
    // Levels and jade all equal what the evolution asks for, so each of the comparisons must
    // accept equality.
    my().setBowAtkLv(2);
    my().setBowSpdLv(2);
    my().setDiamond(10);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    panel->onEvoBtn();
    auto popup = panel->evoPopup();
    ASSERT_TRUE(popup);
    // Both listeners write into one log, which fixes their order as well as what the player's
    // figures are when each of them runs.
    std::vector<std::string> log;
    // The grade is already 2 when this event arrives, but the crit rate is still the old 5. A
    // listener of this event must not rely on the recomputed figures.
    auto bowL = my().addEventListener(MyEvent::BOW_LEVEL_CHANGE, [&](engine::Event&) {
        log.push_back("grade " + std::to_string(my().curBowLevel()) + " crit " + std::to_string(my().critRate()));
    });
    popup->addEventListener(PanelEvent::STREN_BOW_SUC, [&](engine::Event&) {
        log.push_back("suc crit " + std::to_string(my().critRate()));
    });
    popup->onConfirm();
    // The second confirm comes while the first request is out, and requesting() marks that time.
    // Without that guard two requests would go out.
    popup->onConfirm();
    EXPECT_TRUE(popup->requesting());
    EXPECT_TRUE(PopupManager::contain(popup)) << "no spinner: the popup stays open";
    EXPECT_FALSE(LoadingSpinner::isShown());
    settle();
    // The listener writes into a local log while the player object lives on, so it is taken off as
    // soon as the reply is in.
    my().removeEventListener(bowL);
    EXPECT_EQ(sent("/Wall/strenBow"), 1);
    EXPECT_EQ(my().curBowLevel(), 2);
    EXPECT_EQ(my().diamond(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"grade 2 crit 5", "suc crit 10"}))
        << "the event before the recompute, the popup's success after it";
    EXPECT_FALSE(PopupManager::contain(popup));
    // A popup pointer kept after the success would hand out a popup that is already closed.
    EXPECT_FALSE(panel->evoPopup()) << "the screen let go of the popup";
    EXPECT_EQ(panel->nameLab()->text(), "Lv2 铁皮弩");
    EXPECT_EQ(panel->critLab()->htmlText(), GameLab::coffee("10%"));
}

TEST_F(Wall, ARefusedEvolutionReArmsTheConfirm) {
    goOnline();
    refuse("/Wall/strenBow");
    my().setBowAtkLv(2);
    my().setBowSpdLv(2);
    my().setDiamond(50);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    panel->onEvoBtn();
    auto popup = panel->evoPopup();
    popup->onConfirm();
    settle();
    EXPECT_TRUE(said("不行"));
    // The flag must fall back after a refusal, or the confirm button would stay dead for as long
    // as the popup is open.
    EXPECT_FALSE(popup->requesting());
    EXPECT_TRUE(PopupManager::contain(popup));
    EXPECT_EQ(my().curBowLevel(), 1);
    EXPECT_EQ(my().diamond(), 50);
    // Registered on the same path, this replaces the refusal, so the same popup can now succeed.
    server.on("/game/Wall/strenBow", vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    popup->onConfirm();
    settle();
    // The refused attempt and the successful one both count.
    EXPECT_EQ(sent("/Wall/strenBow"), 2);
    EXPECT_EQ(my().curBowLevel(), 2);
    // Only the success takes the price: 50 - 10.
    EXPECT_EQ(my().diamond(), 40);
}

TEST_F(Wall, ShortJadeClosesWithoutAnEventAndCancelChangesNothing) {
    goOnline();
    my().setBowAtkLv(2);
    my().setBowSpdLv(2);
    // One jade short of the price of 10, with both levels met, so the jade check is the one that
    // decides.
    my().setDiamond(9);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    panel->onEvoBtn();
    auto popup = panel->evoPopup();
    int events = 0;
    // Listening for both outcomes shows that running out of jade reports neither a success nor a
    // cancel, although the popup closes.
    for (const char* type : {PanelEvent::STREN_BOW_SUC, PanelEvent::STREN_BOW_CANCEL})
        popup->addEventListener(type, [&](engine::Event&) { ++events; });
    popup->onConfirm();
    settle();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(PopupManager::contain(popup));
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    // The purchase question is put away before the popup is opened a second time.
    ConfirmPanel::hide();
    EXPECT_EQ(sent("/Wall/strenBow"), 0);
    EXPECT_EQ(my().curBowLevel(), 1);

    panel->onEvoBtn();
    popup = panel->evoPopup();
    std::vector<std::string> seen;
    popup->addEventListener(PanelEvent::STREN_BOW_CANCEL, [&](engine::Event& e) { seen.push_back(e.type()); });
    tap(*popup->cancelBtn());
    // The comparison with a list of one also catches a cancel that is reported twice.
    EXPECT_EQ(seen, (std::vector<std::string>{PanelEvent::STREN_BOW_CANCEL}));
    EXPECT_FALSE(PopupManager::contain(popup));
    EXPECT_FALSE(panel->evoPopup());
    EXPECT_EQ(my().curBowLevel(), 1);
    EXPECT_EQ(my().diamond(), 9);
    EXPECT_EQ(panel->nameLab()->text(), "Lv1 木弩");
}

// "取消" while the request is out: the late reply raises the grade and takes
// the jade all the same, and the screen follows the player state: texts, crit
// and the evolve button of the new grade once the picture has changed.
TEST_F(Wall, ALateReplyAfterCancelStillRefreshesTheScreen) {
    // Grade, levels and jade are the exact needs of one evolution. The name is what the name line
    // must begin with afterwards, and the last field says whether a further grade is left to
    // evolve to.
    struct Case {
        int grade, level, jade;
        const char* name;
        bool evolveAfter;
    };
    // The first case goes from grade 1 to 2 and keeps the button. The second goes from 10 to 11,
    // the top grade, where the button must be gone.
    for (const auto& c : {Case{1, 2, 10, "Lv2 铁皮弩", true}, Case{10, 315, 9720, "Lv11", false}}) {
        SCOPED_TRACE(c.grade);
        goOnline();
        answerSlowly("/Wall/strenBow");
        my().setBowAtkLv(c.level);
        my().setBowSpdLv(c.level);
        my().setCurBowLevel(c.grade);
        my().setDiamond(c.jade);
        auto panel = enterWall();
        ASSERT_TRUE(panel);
        frames(45);  // any effect of the set-up over
        panel->onEvoBtn();
        auto popup = panel->evoPopup();
        ASSERT_TRUE(popup);
        popup->onConfirm();
        // The reply takes 300 ms of real time, so this cancel comes before it.
        tap(*popup->cancelBtn());
        // The screen has let go of the popup by now, so the refresh below has to come from the
        // player's state and not from a popup event.
        EXPECT_FALSE(panel->evoPopup());
        settle();
        EXPECT_EQ(my().curBowLevel(), c.grade + 1);
        // The cancel closes the popup but does not call back the request, so the price is taken
        // all the same.
        EXPECT_EQ(my().diamond(), 0);
        // The effect of the grade change lasts 40 frames, so after 45 the button is in its final
        // state.
        frames(45);
        // rfind() with position 0 matches only at the start of the text, so this compares the
        // beginning of the line.
        EXPECT_EQ(panel->nameLab()->text().rfind(c.name, 0), 0u) << panel->nameLab()->text();
        // The expected line is built from the player's own base and total crit, so it holds for
        // both grades without fixed numbers.
        EXPECT_EQ(panel->critLab()->htmlText(),
                  WallLevelUpPanel::valueLine(my().baseCritRate(), my().critRate() - my().baseCritRate(), "%"));
        EXPECT_EQ(panel->evoBtn()->visible(), c.evolveAfter);
        // Leaving the screen lets the next case build a new one.
        Q::setToMain();
    }
}

// The name line holds one line of text: every grade's "Lv" + grade + name of
// the shipped table fits its label's width and height in the label's font.
TEST_F(Wall, EveryCrossbowNameFitsItsLabelOnOneLine) {
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    const auto& lab = *panel->nameLab();
    // Keeps the loop from passing on a shortened table: at least 11 grades must be checked.
    ASSERT_GE(StaticData::getMaxBowLevel(), 11);
    for (int grade = 1; grade <= StaticData::getMaxBowLevel(); ++grade) {
        const auto row = StaticData::getBow(grade);
        // Row and name are both optional in the table data, and the text check below dereferences
        // them.
        ASSERT_TRUE(row && row->name()) << "bow grade " << grade;
        my().setCurBowLevel(grade);
        // The view is refreshed directly, so the text can be measured without stepping through the
        // effect of the grade change.
        panel->updateView();
        SCOPED_TRACE(lab.text());
        EXPECT_EQ(lab.text(), "Lv" + std::to_string(grade) + " " + *row->name());
        EXPECT_EQ(lab.lineTexts().size(), 1u);
        // These bounds are those of the drawn text, measured from the label's own corner: it may
        // neither start before 0 nor end past the label's size.
        const auto text = lab.textBounds();
        EXPECT_GE(text.x, 0);
        EXPECT_LE(text.x + text.width, lab.width());
        EXPECT_GE(text.y, 0);
        EXPECT_LE(text.y + text.height, lab.height());
    }
}

TEST_F(Wall, InTheTutorialTheEvolutionIsLocalAndAdvancesTwice) {
    goOnline();
    my().setBowAtkLv(2);
    my().setBowSpdLv(2);
    my().setDiamond(10);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    // The tutorial is switched on after the screen was entered, so the step counted from here
    // belongs to the evolve button and the confirm.
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 2;
    panel->onEvoBtn();
    EXPECT_EQ(TutorialLogic::curStep, 3);
    // Confirming raises the grade without the server and moves the tutorial on by one more step,
    // from 3 to 4.
    panel->evoPopup()->onConfirm();
    EXPECT_EQ(TutorialLogic::curStep, 4);
    // Switched off again before the checks, as the tutorial's state is shared between tests.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    TutorialUI::reset();
    settle();
    EXPECT_EQ(my().curBowLevel(), 2);
    EXPECT_EQ(my().diamond(), 0);
    EXPECT_EQ(sent("/Wall/strenBow"), 0);
}

TEST_F(Wall, TheLineUpRowShowsHeroesOpenSlotsAndOneLock) {
    using S = WallLevelUpPanel::Slot;
    // An empty lock text means that the row has no locked slot, and then the lock label must not
    // exist either.
    struct Case {
        int level, heroes;
        std::vector<S> slots;
        const char* lock;
    };
    // At level 12 there are two heroes, one free slot and the next lock at level 20; slots beyond
    // that first lock are left out. At level 30 five heroes fill the row, so there is no lock.
    const Case cases[] = {
        {2, 1, {S::Hero, S::Locked}, "3级解锁"},
        {12, 2, {S::Hero, S::Hero, S::Open, S::Locked}, "20级解锁"},
        {30, 5, {S::Hero, S::Hero, S::Hero, S::Hero, S::Hero}, nullptr},
    };
    const int ids[] = {10001, 10020, 10007, 10021, 10002};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The beginner's wall is set after the new player is in place, so that it applies to that
        // player.
        freshPlayer();
        plainWall();
        setLevel(c.level);
        for (int i = 0; i < c.heroes; ++i) own(ids[i], i + 1, i);
        auto panel = enterWall();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->slots(), c.slots);
        if (c.lock) {
            ASSERT_TRUE(panel->lockLab());
            EXPECT_EQ(panel->lockLab()->text(), c.lock);
        } else {
            EXPECT_FALSE(panel->lockLab());
        }
        Q::setToMain();
    }
}

TEST_F(Wall, BonusLinesAreRedOnlyWhenNotZeroAndCritStopsAt100) {
    setLevel(12);
    own(10001, 1, 0);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->critLab()->htmlText(), GameLab::coffee("5%"));
    EXPECT_EQ(panel->weightLab()->htmlText(), GameLab::coffee("300"));
    EXPECT_EQ(panel->arrowLab()->htmlText(), GameLab::coffee("2"));
    EXPECT_TRUE(panel->setTip()->visible());
    EXPECT_TRUE(panel->setBlocks().empty());
    EXPECT_EQ(panel->hpLab()->text(), "城墙耐久: \n" + std::to_string(my().maxHP()));
    // The screen is left before tables and line-up change; the bonus figures are read from a newly
    // built one.
    Q::setToMain();

    // One set of the line-up adds 200 crit, 20 % knock-back and an arrow.
    fillTable("heroSet", "<row><id>3</id><name>甲</name><heros>10001$10020</heros><bowCrit>200</bowCrit>"
                         "<arrowWeight>20</arrowWeight><arrowNum>1</arrowNum></row>"
                         "<row><id>1</id><name>乙</name><heros>10001</heros><wallHp>10</wallHp></row>");
    // The second hero completes set 3, which needs both 10001 and 10020. Set 1 needs only the hero
    // already there.
    own(10020, 2, 1);
    my().setCurWallTalent({std::make_shared<WallTalentInfo>(1, 3)});
    panel = enterWall();
    ASSERT_TRUE(panel);
    // 5 + 200 is cut at 100, so the bonus shown is 95 and not the 200 of the set.
    EXPECT_EQ(panel->critLab()->htmlText(), GameLab::coffee("5%") + GameLab::red("+95%"));
    // The set's 20 is a percentage of the base: a fifth of 300 is 60.
    EXPECT_EQ(panel->weightLab()->htmlText(), GameLab::coffee("300") + GameLab::red("+60"));
    EXPECT_EQ(panel->arrowLab()->htmlText(), GameLab::coffee("2") + GameLab::red("+1"));
    EXPECT_FALSE(panel->setTip()->visible());
    ASSERT_EQ(panel->setBlocks().size(), 2u);
    // The table lists set 3 before set 1, so this order of the blocks cannot come from the order
    // of the rows.
    EXPECT_LT(panel->setBlocks()[0]->y(), panel->setBlocks()[1]->y());
    EXPECT_EQ(std::dynamic_pointer_cast<HeroSetItemView>(panel->setBlocks()[0])->label()->text().find("乙"), 0u)
        << "blocks by ascending set id";
    // 450 + 100 × 12, its 10 % from the set, and talent 1's 300.
    EXPECT_EQ(panel->hpLab()->text(), "城墙耐久: \n" + std::to_string(1650 + 165 + 300));

    // A line-up change rebuilds the row and the sets, not the crossbow lines.
    my().setHeroWorking(2, false);
    EXPECT_FALSE(panel->setTip()->visible());
    // Without hero 10020 set 3 falls away and set 1 stays, so one block is left and the tip
    // remains hidden.
    EXPECT_EQ(panel->setBlocks().size(), 1u);
    EXPECT_EQ(panel->slots().front(), WallLevelUpPanel::Slot::Hero);
    // The old bonus still stands here, although the set that gave it is no longer complete.
    EXPECT_EQ(panel->critLab()->htmlText(), GameLab::coffee("5%") + GameLab::red("+95%"));
}

// The set rows come with the tables the server sends and the talent levels
// with the login record: bonuses beyond the int range show as the largest
// int above the base, never wrapped, and the wall's durability stops there.
TEST_F(Wall, BonusLinesAndTheWallAtTheEdgesOfTheIntRange) {
    setLevel(12);
    // Both sets below share this text. One of them alone reaches the largest int, so adding the
    // second would go past it.
    const std::string set = "<heros>10001</heros><bowCrit>2147483647</bowCrit><arrowWeight>2147483647</arrowWeight>"
                            "<arrowNum>2147483647</arrowNum>";
    fillTable("heroSet", "<row><id>1</id><name>甲</name>" + set + "</row><row><id>2</id><name>乙</name>" + set + "</row>");
    own(10001, 1, 0);
    my().setCurWallTalent({std::make_shared<WallTalentInfo>(1, 2147483647)});
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    // The cap of 100 applies before the display, so even this bonus reads as 95.
    EXPECT_EQ(panel->critLab()->htmlText(), GameLab::coffee("5%") + GameLab::red("+95%"));
    // The total stops at 2147483647, and the bonus is what lies above the base: less 300 gives
    // 2147483347. The arrows follow the same rule with a base of 2.
    EXPECT_EQ(panel->weightLab()->htmlText(), GameLab::coffee("300") + GameLab::red("+2147483347"));
    EXPECT_EQ(panel->arrowLab()->htmlText(), GameLab::coffee("2") + GameLab::red("+2147483645"));
    EXPECT_EQ(panel->hpLab()->text(), "城墙耐久: \n2147483647");
    // A bonus the rows make negative reads with its own sign.
    EXPECT_EQ(WallLevelUpPanel::valueLine(10, -5, "%"), GameLab::coffee("10%") + GameLab::red("-5%"));
}

TEST_F(Wall, TheGradeChangeEffectFrameByFrame) {
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    auto picture = panel->picture();
    EXPECT_EQ(picture->url(), boltPath(1));
    // The change of the player's grade alone starts the effect; no popup takes part.
    my().setCurBowLevel(2);
    // The button must not take taps while the picture is changing.
    EXPECT_FALSE(panel->evoBtn()->touchable());
    EXPECT_TRUE(panel->spinning());
    EXPECT_TRUE(panel->pulse().running());
    // One frame short of the turning point: the old picture must still be there and the brightness
    // still below its peak.
    frames(19);
    EXPECT_EQ(picture->url(), boltPath(1));
    EXPECT_LT(panel->pulse().offset(), 1.05);
    frames(1);
    EXPECT_NEAR(panel->pulse().offset(), 1.05, 1e-9) << "white at frame 20";
    // Entry 4 of the colour matrix is the constant added to red, on a scale of 255. An offset of
    // 1.05 gives 267.75, enough to turn any red value full.
    EXPECT_NEAR(panel->pulse().filter()->matrix()[4], 1.05 * 255, 1e-6);
    EXPECT_EQ(picture->url(), boltPath(2)) << "the new picture while white";
    // Frame 39, one short of the end, so that the last step can be seen on its own.
    frames(19);
    EXPECT_TRUE(panel->pulse().running());
    frames(1);
    EXPECT_NEAR(panel->pulse().offset(), 0, 1e-9);
    EXPECT_FALSE(panel->pulse().running());
    EXPECT_FALSE(picture->filter()) << "the filter goes at frame 40";
    EXPECT_FALSE(panel->spinning());
    EXPECT_TRUE(panel->evoBtn()->touchable());
    EXPECT_TRUE(panel->evoBtn()->visible());
}

TEST_F(Wall, TheTopGradeHidesTheEvolveButtonForGood) {
    // These levels and the jade are exactly what the step from grade 10 to 11 asks for.
    my().setBowAtkLv(315);
    my().setBowSpdLv(315);
    my().setCurBowLevel(10);
    my().setDiamond(9720);
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->evoBtn()->visible());
    panel->onEvoBtn();
    EXPECT_EQ(panel->evoPopup()->priceLab()->text(), "9720");
    panel->evoPopup()->onConfirm();
    EXPECT_EQ(my().curBowLevel(), 11);
    EXPECT_EQ(my().diamond(), 0);
    // The button goes at once, without waiting for the effect to end.
    EXPECT_FALSE(panel->evoBtn()->visible());
    frames(45);
    // The end of the effect makes the button touchable again, and that must not bring it back into
    // view.
    EXPECT_FALSE(panel->evoBtn()->visible());
    EXPECT_TRUE(panel->evoBtn()->touchable());
    Q::setToMain();
    // A newly built screen has to reach the same result from the grade alone, with no change event
    // to tell it.
    panel = enterWall();
    EXPECT_FALSE(panel->evoBtn()->visible());
}

TEST_F(Wall, ButtonsLeadToTheTalentsTheLineUpAndBack) {
    enterMenu();
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    tap(*panel->talentBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_WALL_TALENT);
    EXPECT_FALSE(wall()) << "the screen is built anew on each entry";
    auto talentPanel = talents();
    ASSERT_TRUE(talentPanel);
    tap(*talentPanel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_WALL_LEVELUP);
    panel = wall();
    ASSERT_TRUE(panel);
    tap(*panel->lineUpBtn());
    // Gives the screen change time to run before the state and its data are read.
    hs.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
    const auto data = Q::curData();
    // The pointer form of any_cast yields null for another type, so a wrong type fails here
    // instead of throwing in the next line.
    ASSERT_TRUE(std::any_cast<int>(&data));
    EXPECT_EQ(std::any_cast<int>(data), 0);

    // Back: to the main menu unless the chapter panel came before.
    panel = enterWall();
    tap(*panel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{1, 0});
    hs.runtime().advance(150);
    // The last check means something only if the chapter panel really was the screen before this
    // one.
    ASSERT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
    panel = enterWall();
    tap(*panel->backBtn());
    hs.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
}

template <class Fixture>
void expectDesignPositions(Fixture& f, double dx) {
    // A failed ASSERT returns from this helper only, not from the calling test, so the helper must
    // remain the whole body of those tests.
    auto panel = f.enterWall();
    ASSERT_TRUE(panel);
    struct Spot {
        const char* name;
        std::shared_ptr<engine::DisplayObject> object;
        double x, y;
    };
    const Spot spots[] = {
        {"talent", panel->talentBtn(), 65, 330},
        {"evolve", panel->evoBtn(), 370, 322},
        {"attack", panel->atkBox()->lvUpBtn(), 765, 189},
        {"speed", panel->spdBox()->lvUpBtn(), 765, 311},
        {"line-up", panel->lineUpBtn(), 210, 401},
    };
    for (const auto& s : spots) {
        SCOPED_TRACE(s.name);
        // With null the bounds come in the coordinates of the object's outermost parent, so
        // offsets of the containers in between are included.
        const auto r = s.object->getBounds(nullptr);
        // The shift applies to x alone; a wider stage leaves the heights as they are.
        EXPECT_NEAR(r.x, s.x + dx, 0.5);
        EXPECT_NEAR(r.y, s.y, 0.5);
    }
    const auto area = panel->lineUpBtn()->getBounds(nullptr);
    EXPECT_NEAR(area.width, 700, 0.5);
    EXPECT_NEAR(area.height, 80, 0.5);
    const auto talent = panel->talentBtn()->getBounds(nullptr);
    EXPECT_NEAR(talent.width, 100, 0.5);
    EXPECT_NEAR(talent.height, 40, 0.5);
    // The rising number has to move with its box, or on a wide stage it would appear 88 to the
    // left of it.
    EXPECT_DOUBLE_EQ(panel->atkBox()->effectX(), 700 + dx);
}

TEST_F(Wall, TheDesignPositionsAt960) { expectDesignPositions(*this, 0); }
// The 960 wide design is centred on the 1136 wide stage, so everything moves by half the
// difference: (1136 - 960) / 2 = 88.
TEST_F(WallWide, TheDesignPositionsAt1136) { expectDesignPositions(*this, 88); }
