// The simulator's role view and HUD: animation timing from the table on the
// battle skeleton clock, hit points by label or by poll, missing entries,
// fades on the battle juggler, and the HUD's scripted answers on their clocks.
#include <gtest/gtest.h>

#include "data/gameConst/RoleState.h"
#include "engine/core/Event.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/sim/SimRoleView.h"
#include "inGame/sim/SimViewFactory.h"
#include "inGame/view/BattleViewFactory.h"
#include "support/BattleHarness.h"

using namespace varnholt;
using vtest::BattleHarness;

namespace {

// The harness with the battle running and one simulator view made.
class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimRoleView::Table table = SimRoleView::scriptedTable();
        table[RoleState::SKILL].skeletal = false;  // a frame clip: the hit is polled
        table[RoleState::RUSH].missing = true;
        battle.start();
        battle.views().setTable(table);
        battle.runUntilFighting();
        view = std::static_pointer_cast<SimRoleView>(GameFactory::viewFactory->makeRoleView(RoleViewKind::Monster, 1001));
        auto display = view->displayObject();
        display->addEventListener(RoleEvent::ANIMA_HIT_POINT, [this](engine::Event&) { ++hits; });
        display->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { ++completes; });
        display->addEventListener(RoleEvent::FLASH_COMPLETE, [this](engine::Event&) { ++flashes; });
    }

    BattleHarness battle;
    std::shared_ptr<SimRoleView> view;
    int hits = 0;
    int completes = 0;
    int flashes = 0;
};

}  // namespace

TEST_F(SimTest, AnAttackRaisesItsHitLabelThenCompletes) {
    ASSERT_TRUE(view->showAnimation(RoleState::ATK));
    battle.frames(11);  // 367 ms
    EXPECT_EQ(hits, 0);
    battle.frames(2);  // 433 ms
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(completes, 0);
    battle.frames(12);  // 833 ms
    EXPECT_EQ(completes, 1);
    battle.frames(30);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(view->showAnimation(RoleState::ATK)) << "already shown: nothing new";
    BattleHarness::expectViewLogged(*view, "show ATK", 1);
    BattleHarness::expectViewLogged(*view, "hit", 1);
}

TEST_F(SimTest, AFrameClipHitIsPolledAndAMissingEntryIsReported) {
    ASSERT_TRUE(view->showAnimation(RoleState::SKILL));
    battle.frames(10);
    EXPECT_FALSE(view->checkSkillPf());
    battle.frames(10);  // 667 ms: past the hit frame
    EXPECT_TRUE(view->checkSkillPf());
    EXPECT_FALSE(view->checkAtkPf());
    EXPECT_EQ(hits, 0) << "no label event for a frame clip";
    EXPECT_FALSE(view->showAnimation(RoleState::RUSH));
    BattleHarness::expectViewLogged(*view, "missing RUSH", 1);
    EXPECT_EQ(view->state(), RoleState::SKILL);
}

TEST_F(SimTest, AnimationsAndFadesStandUnderTheScenePause) {
    ASSERT_TRUE(view->showAnimation(RoleState::ATK));
    view->playFlashingAnima();
    battle.scene().pause();
    battle.frames(90);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(flashes, 0);
    battle.scene().play();
    battle.frames(47);  // 1.567 s
    EXPECT_EQ(flashes, 0);
    battle.frames(2);
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SimTest, TheSkillBannerEndsOnTheBattleJugglerOrWhenReplaced) {
    std::vector<int> done;
    battle.hud().addSkillAvatarShow(10001, 300201, [&done](int skill) { done.push_back(skill); });
    battle.frames(23);  // 767 ms
    EXPECT_TRUE(done.empty());
    battle.frames(2);
    EXPECT_EQ(done, (std::vector<int>{300201}));
    battle.hud().addSkillAvatarShow(10001, 300202, [&done](int skill) { done.push_back(skill); });
    battle.hud().addSkillAvatarShow(10002, 300203, [&done](int skill) { done.push_back(skill); }, -1);
    EXPECT_EQ(done, (std::vector<int>{300201, 300202})) << "the banner on show ends at once";
    battle.scene().pause();
    battle.frames(30);
    EXPECT_EQ(done.size(), 2u) << "the battle juggler stands";
    battle.scene().play();
    battle.frames(25);
    EXPECT_EQ(done, (std::vector<int>{300201, 300202, 300203}));
}

TEST_F(SimTest, DialoguesTapThemselvesAndPopupsCloseWhileTheBattleIsPaused) {
    int tapped = 0;
    battle.scene().pause();
    battle.hud().showAvatarDialog(10001, "主公，小心！", 1, [&tapped] { ++tapped; });
    battle.frames(7);  // 233 ms on the global juggler
    EXPECT_EQ(tapped, 1);
    battle.scene().play();

    battle.hud().showNewMonsterType(1001);
    EXPECT_TRUE(battle.scene().isPaused());
    battle.frames(16);  // 533 ms
    EXPECT_FALSE(battle.scene().isPaused());
    battle.expectHudCalled("newMonsterTypeClosed", 1);
}

// The product installs its real views for the run; a simulated battle puts its
// own in for its time and gives the product's back at its end.
TEST(SimViews, ABattleOfTheSimulatorGivesBackTheFactoryItFound) {
    const auto product = std::make_shared<BattleViewFactory>();
    GameFactory::viewFactory = product;
    {
        BattleHarness battle;
        battle.start();
        EXPECT_TRUE(std::dynamic_pointer_cast<SimViewFactory>(GameFactory::viewFactory));
        battle.start();  // a restart keeps the product's for the end
        EXPECT_TRUE(std::dynamic_pointer_cast<SimViewFactory>(GameFactory::viewFactory));
    }
    EXPECT_EQ(GameFactory::viewFactory, product);
    GameFactory::viewFactory = nullptr;
}

TEST_F(SimTest, TheSpecialRolesCallsAreLogged) {
    IRoleView& boundary = *view;
    boundary.speak("受死吧！");
    boundary.speak("");
    boundary.setHPBar(1234.6, 500, 1000);
    boundary.setCurStep(2);
    boundary.showAddThreePoint();
    boundary.showDeadFlag(true);
    boundary.hideHPBar();
    for (const char* line : {"speak 受死吧！", "raid bar 1235 500/1000", "stage 2", "+3", "tombstone", "hp bar hidden"})
        BattleHarness::expectViewLogged(*view, line, 1);
    EXPECT_EQ(view->log().size(), 6u);
}
