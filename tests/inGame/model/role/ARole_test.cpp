// The role base on the simulator (1/30 s frames, seed 3): the state machine
// with its hit points, completions and missing animations, thinking, walking
// under buffs, the scene edge, death and the fade.
#include "inGame/model/role/ARole.h"

#include <gtest/gtest.h>

#include "data/gameConst/RoleState.h"
#include "inGame/GameScene.h"
#include "inGame/model/BuffModel.h"
#include "inGame/sim/SimRoleView.h"
#include "RoleProbes.h"
#include "support/TraceCapture.h"

using namespace varnholt;
using vtest::makeRole;
using vtest::TestRole;

namespace {

// Starts a running battle for each test. Roles are made by spawn() and the clock is moved by hand,
// frame by frame, so the tests can tell what happens inside a call from what needs a frame.
class RoleStates : public ::testing::Test {
protected:
    void SetUp() override {
        // The role tables are filled before the battle starts, since roles read their rows when
        // they are made.
        vtest::fillRoleRows();
        battle.start();
        battle.runUntilFighting();
    }
    // Filed on the field (the next flush).
    std::shared_ptr<TestRole> spawn(int heroId = vtest::SOLDIER, double x = 600) {
        // All roles stand in row 3. Adding one only queues it; the frame that follows puts it in
        // the lists.
        auto role = makeRole(heroId, 3, x);
        role->addToScene();
        battle.frames(1);
        return role;
    }
    // The cast is to a reference and throws if the view is of another kind. The role must still
    // have its view, so this cannot be called after the fade or after dispose().
    static SimRoleView& viewOf(const TestRole& role) { return dynamic_cast<SimRoleView&>(*role.roleView); }
    [[nodiscard]] int now() { return battle.scene().gameTime(); }

    vtest::BattleHarness battle{vtest::seed3()};
};

}  // namespace

TEST_F(RoleStates, WalksStopsAttacksAtItsHitTimeAndDies) {
    auto role = spawn(vtest::SOLDIER, 700);
    TestRole* self = role.get();  // not the shared pointer: the role holds its think
    // Returning false means "not yet": the role goes on walking. Returning true ends this think,
    // here with the attack already begun.
    role->onThink = [self] {
        if (self->x() > 680) return false;
        self->attack();
        return true;
    };
    role->setState(RoleState::MOVE);
    battle.frames(5);
    EXPECT_LT(role->x(), 700);  // 60 px/s towards the wall
    EXPECT_EQ(role->state(), RoleState::MOVE);
    // It thinks once the 2000 ms have passed and is then near enough.
    while (role->state() == RoleState::MOVE) battle.frames(1);
    const int atkStart = now();
    EXPECT_DOUBLE_EQ(role->velocityX, 0);
    const double stoodAt = role->x();
    while (role->strikes == 0) battle.frames(1);
    // The default simulator attack raises "hit" at 400 ms of its 800.
    EXPECT_NEAR(now() - atkStart, 400, 34);
    // It stands still from the start of the attack to the hit.
    EXPECT_DOUBLE_EQ(role->x(), stoodAt);
    while (role->state() == RoleState::ATK) battle.frames(1);
    EXPECT_EQ(role->strikes, 1);
    EXPECT_EQ(role->state(), RoleState::MOVE);  // onAtkEnd walks on

    // Losing the last HP changes the state inside the call; no frame is needed.
    role->setCurHP(0);
    EXPECT_EQ(role->state(), RoleState::DEAD);
    EXPECT_TRUE(role->isDead);
    EXPECT_DOUBLE_EQ(role->velocityX, 0);
    // The 600 ms death animation; its completion comes at the start of a
    // frame, whose update already counts down the fade.
    int fadeStart = now();
    // The timer reads 0 until the fade begins. The clock is noted before each frame, so fadeStart
    // ends up as the time just before the frame that set it going.
    while (role->deadFadeTimer() == 0) {
        fadeStart = now();
        battle.frames(1);
    }
    // Held separately, because the role lets go of its view when the fade ends.
    auto display = role->view();
    double lastAlpha = 1;
    while (role->roleView) {
        battle.frames(1);
        // The frame that ends the fade releases the view, so there is no alpha left to compare.
        if (!role->roleView) break;
        const double alpha = display->alpha();
        EXPECT_LT(alpha, lastAlpha);
        // The alpha is the remaining share of the 500 ms: with 250 ms left it is 0.5.
        EXPECT_NEAR(alpha, role->deadFadeTimer() / 500.0, 1e-9);
        lastAlpha = alpha;
    }
    EXPECT_NEAR(now() - fadeStart, 500, 33);  // 15 frames; the clock counts 33 ms a frame
    // Once faded, the role is also out of the battle's list.
    EXPECT_FALSE(vtest::holds(GameFactory::monsters, role));
}

TEST_F(RoleStates, ASkeletalHitRaisedTwiceStrikesOnce) {
    auto role = spawn();
    role->attack();
    // The attack strikes at the first hit event and ignores later ones, whoever raises them.
    for (int i = 0; i < 2; ++i) role->view()->dispatchEventWith(RoleEvent::ANIMA_HIT_POINT);
    EXPECT_EQ(role->strikes, 1);
    // One second, longer than the whole 800 ms attack.
    battle.frames(30);  // the view's own "hit" at 400 ms changes nothing
    EXPECT_EQ(role->strikes, 1);
}

TEST_F(RoleStates, AFrameClipRoleIsPolledForItsHitFrame) {
    SimRoleView::Table table = SimRoleView::scriptedTable();
    // Only the attack becomes a frame clip. The table has to be set before spawn(), which makes
    // the view.
    table[RoleState::ATK].skeletal = false;
    battle.views().setTable(vtest::CLIP_SOLDIER, table);
    auto role = spawn(vtest::CLIP_SOLDIER);
    role->attack();
    role->view()->dispatchEventWith(RoleEvent::ANIMA_HIT_POINT);  // not heard by a clip role
    EXPECT_EQ(role->strikes, 0);
    // 14 frames are about 467 ms, just past the hit at 400 ms.
    battle.frames(14);
    EXPECT_EQ(role->strikes, 1);
    // The clip stays beyond its hit frame for the rest of the attack, and polling it again must
    // not strike again.
    battle.frames(10);
    EXPECT_EQ(role->strikes, 1);
}

TEST_F(RoleStates, AMissingAnimationCompletesItsStateAtOnceWithOneTrace) {
    SimRoleView::Table table = SimRoleView::scriptedTable();
    for (const auto* s : {&RoleState::ATK, &RoleState::SKILL, &RoleState::RUSH, &RoleState::BORN, &RoleState::DISP,
                          &RoleState::DEAD})
        table[*s].missing = true;
    battle.views().setTable(vtest::SOLDIER, table);
    vtest::TraceCapture trace;
    auto role = spawn();
    // Counts the traced lines for one state, so that a repeat shows as 2.
    const auto traced = [&](const std::string& s) {
        int n = 0;
        for (const auto& line : trace.lines())
            if (line.find("no animation for " + s) != std::string::npos) ++n;
        return n;
    };

    // Nothing will ever raise the hit or the completion, so attack() does both before it returns:
    // the strike lands and the role walks on. No frame runs in this part.
    role->attack();
    EXPECT_EQ(role->strikes, 1);  // the attack still lands
    EXPECT_EQ(role->state(), RoleState::MOVE);
    role->attack();
    EXPECT_EQ(role->strikes, 2);
    // Two attacks, but the missing animation is reported only the first time.
    EXPECT_EQ(traced(RoleState::ATK), 1);
    for (const auto* s : {&RoleState::SKILL, &RoleState::RUSH, &RoleState::BORN}) {
        SCOPED_TRACE(*s);
        role->setState(*s);
        // These three have no strike to deliver and simply end in IDLE.
        EXPECT_EQ(role->state(), RoleState::IDLE);
        EXPECT_EQ(traced(*s), 1);
    }
    role->setCurHP(0);
    EXPECT_EQ(role->state(), RoleState::DEAD);
    // With no death animation to wait for, the fade starts inside the call, with its full 500 ms.
    EXPECT_EQ(role->deadFadeTimer(), 500);  // the fade runs at once
    EXPECT_EQ(traced(RoleState::DEAD), 1);

    auto leaving = spawn();
    // DISP ends differently from DEAD: the role is dead and its view released in the same call.
    leaving->setState(RoleState::DISP);
    EXPECT_TRUE(leaving->isDead);
    EXPECT_FALSE(leaving->roleView);  // gone without a fade
    EXPECT_EQ(traced(RoleState::DISP), 1);
}

TEST_F(RoleStates, ADeadRoleRefusesEveryStateAndTheSameStateDoesNothing) {
    auto role = spawn();
    role->setState(RoleState::IDLE);
    role->setState(RoleState::IDLE);
    // The second IDLE returns early, so the view is told to show it once and the animation does
    // not start over.
    vtest::BattleHarness::expectViewLogged(viewOf(*role), "show IDLE", 1);
    role->setCurHP(0);
    // DEAD is in the list as well: asking for it again must not replay the death.
    for (const auto* s : {&RoleState::IDLE, &RoleState::MOVE, &RoleState::ATK, &RoleState::SKILL, &RoleState::DEAD}) {
        role->setState(*s);
        EXPECT_EQ(role->state(), RoleState::DEAD);
    }
    vtest::BattleHarness::expectViewLogged(viewOf(*role), "show DEAD", 1);
}

TEST_F(RoleStates, ThinkIsRetriedEachFrameUntilItSucceeds) {
    auto role = spawn();
    bool ready = false;
    // Fails until the flag is set below. The flag is captured by reference, so the change reaches
    // the role.
    role->onThink = [&] { return ready; };
    role->setState(RoleState::IDLE);
    while (role->thinks == 0) battle.frames(1);
    // The timer has to pass the period, not just reach it.
    EXPECT_GT(role->timerAtThink, 2000);
    battle.frames(3);
    // A failed think leaves the timer standing above the period, so each of the three frames tries
    // again: 1 + 3 = 4.
    EXPECT_EQ(role->thinks, 4);
    ready = true;
    battle.frames(1);
    EXPECT_EQ(role->thinks, 5);
    // Only a think that succeeds sets the timer back.
    EXPECT_EQ(role->thinkTimer(), 0);
    // Ten frames are about 340 ms, far short of the next 2000.
    battle.frames(10);
    EXPECT_EQ(role->thinks, 5);
}

TEST_F(RoleStates, AHalvedThinkPeriodThinksAfterMoreThanASecond) {
    auto role = spawn();
    role->addBuff(vtest::THINK_HALF, 0);
    // The buff halves the period of 2000.
    EXPECT_EQ(role->getThinkPeriod(), 1000);
    role->setState(RoleState::IDLE);
    while (role->thinks == 0) battle.frames(1);
    EXPECT_GT(role->timerAtThink, 1000);
    // At most one frame's step of 34 ms beyond the period, so the shorter period is used at once.
    EXPECT_LE(role->timerAtThink, 1000 + 34);
}

TEST_F(RoleStates, AFrozenRoleNeitherThinksNorWalks) {
    auto role = spawn();
    auto stun = role->addBuff(vtest::STUN, 0);
    role->setState(RoleState::MOVE);
    // Three seconds, longer than the think period, so only the stun can be keeping it from
    // thinking.
    battle.frames(90);
    EXPECT_DOUBLE_EQ(role->x(), 600);
    EXPECT_EQ(role->thinks, 0);
    EXPECT_TRUE(viewOf(*role).isStopped());
    role->removeBuff(stun);
    // Removing the buff starts the view again right away, before the next frame.
    EXPECT_FALSE(viewOf(*role).isStopped());
    battle.frames(1);
    EXPECT_EQ(role->thinks, 1);  // its timer had passed the period
    // The same frame also walks: 60 px/s over 1/30 s is 2 px.
    EXPECT_NEAR(role->x(), 600 - 60 / 30.0, 1e-9);
}

TEST_F(RoleStates, LightingHalvesTheWalkAndFreezeStopsItButNotAPush) {
    auto plain = spawn();
    auto slowed = spawn();
    auto frozen = spawn();
    slowed->addBuff(vtest::LIGHTING, 0);
    frozen->addBuff(vtest::FREEZE, 0);
    // Spawning takes a frame each, so all three are set walking together to make their distances
    // comparable.
    for (const auto& r : {plain, slowed, frozen}) r->setState(RoleState::MOVE);
    battle.frames(30);
    // In one second the plain role covers about 60 px and the slowed one about 30.
    EXPECT_NEAR(600 - slowed->x(), (600 - plain->x()) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(frozen->x(), 600);
    // A push sets the velocity directly. The freeze takes away the role's own walk, not movement
    // given from outside.
    frozen->velocityX = 90;
    battle.frames(30);
    EXPECT_GT(frozen->x(), 600);
}

TEST_F(RoleStates, APushPast925IsHeldAndARoleMadeAt980WalksIn) {
    auto pushed = spawn(vtest::SOLDIER, 900);
    // 20 px a frame: without the edge ten frames would carry it to 1100.
    pushed->velocityX = 600;
    battle.frames(10);
    EXPECT_DOUBLE_EQ(pushed->x(), ARole::SCENE_EDGE);
    auto entering = spawn(vtest::SOLDIER, 980);
    entering->setState(RoleState::MOVE);
    battle.frames(1);
    // The edge holds back movement to the right only. A role made beyond it keeps its place and
    // walks in 2 px a frame instead of being pulled to 925 at once.
    EXPECT_NEAR(entering->x(), 980 - 2, 1e-9);
    battle.frames(30);
    // 31 frames in all, 62 px, which brings it across the edge without a jump.
    EXPECT_NEAR(entering->x(), 980 - 62, 1e-9);
}

TEST_F(RoleStates, BornEndsInIdleAndASkillBeginsWithItsFlagCleared) {
    auto role = spawn();
    role->setState(RoleState::BORN);
    // 16 frames are about 533 ms, enough for the 500.
    battle.frames(16);  // 500 ms
    EXPECT_EQ(role->state(), RoleState::IDLE);
    GameFactory::pauseAllObjExcept();
    EXPECT_TRUE(role->isPause);
    // A skill starts even while the field is held: it clears the role's own pause flag so that its
    // animation can run, and notes the skill being cast.
    role->skillViewBegin(vtest::AREA);
    EXPECT_FALSE(role->isPause);
    EXPECT_EQ(role->state(), RoleState::SKILL);
    EXPECT_EQ(role->curSkillCasting(), vtest::AREA);
    GameFactory::playAllObj();
    // About 1333 ms, past the end of the skill, which like BORN falls back to IDLE.
    battle.frames(40);  // 1200 ms of skill
    EXPECT_EQ(role->state(), RoleState::IDLE);
}

TEST_F(RoleStates, PauseStopsTheViewAndAFrozenRoleStaysStoppedWhenResumed) {
    auto role = spawn();
    role->setPause(true);
    EXPECT_TRUE(viewOf(*role).isStopped());
    role->setPause(false);
    EXPECT_FALSE(viewOf(*role).isStopped());
    role->addBuff(vtest::ICE, 0);
    role->setPause(true);
    role->setPause(false);
    // Pause and freeze both stop the view. Ending the pause must not start it while the ice is
    // still on.
    EXPECT_TRUE(viewOf(*role).isStopped());
}

TEST_F(RoleStates, DisposeReleasesTheViewAndTheBuffs) {
    auto role = spawn();
    auto fire = role->addBuff(vtest::FIRE, 0, 100);
    ASSERT_TRUE(fire);
    // Kept so that its parent can be checked after the role has let go of it.
    auto display = role->view();
    role->dispose();
    EXPECT_FALSE(role->roleView);
    EXPECT_TRUE(role->buffs().empty());
    // The test still holds the buff, so this shows that the buff was itself disposed and not
    // merely dropped from the list.
    EXPECT_FALSE(fire->sds());
    EXPECT_EQ(display->parent(), nullptr);
    // The lists are cleaned at a frame, not inside dispose().
    battle.frames(1);
    EXPECT_FALSE(vtest::holds(GameFactory::monsters, role));
}

namespace {

// Equipment set in the constructor, as the AI heroes do.
class EquippedRole : public TestRole {
public:
    // The items are set only after the base constructor has finished. Period and range can take
    // them into account only if they are worked out after the whole object is built, which is what
    // the test below checks.
    EquippedRole(int heroId, RoleViewPtr view, int row) : TestRole(heroId, std::move(view), row) {
        _ring = StaticData::getItem(vtest::QUICK_RING);
        _weapon = StaticData::getItem(vtest::LONG_WEAPON);
    }
};

}  // namespace

TEST_F(RoleStates, TheSetUpReadsTheEquipmentOfTheSubclass) {
    auto plain = makeRole(vtest::SOLDIER);
    EXPECT_EQ(plain->thinkPeriod(), 2000);
    EXPECT_EQ(plain->range(), 100);
    auto equipped = GameObject::create<EquippedRole>(vtest::SOLDIER, nullptr, 3);
    EXPECT_EQ(equipped->thinkPeriod(), 500);  // 2000 − 1800, at least 500
    // The weapon adds 50 to the soldier's 100.
    EXPECT_EQ(equipped->range(), 150);
    for (auto* r : {static_cast<ARole*>(plain.get()), static_cast<ARole*>(equipped.get())}) r->dispose();
}

TEST_F(RoleStates, TheNormalTargetIsTheFirstInReachInFilingOrder) {
    auto role = spawn(vtest::SOLDIER, 300);
    // The role is alone on the field and must not find itself.
    EXPECT_FALSE(role->getMonsterTargetInNormalAtkRange());
    auto far = spawn(vtest::SOLDIER, 500);      // 500 − 300 − 30 + 50 = 220 > 100
    auto behind = spawn(vtest::SOLDIER, 250);   // left of the role
    // By its place it would be in reach, at 330 − 300 − 30 + 50 = 50, but the dead are passed
    // over.
    auto dead = spawn(vtest::SOLDIER, 330);
    dead->setCurHP(0);
    // 380 − 300 − 30 + 50 is exactly 100, so the limit itself still counts as in reach.
    auto first = spawn(vtest::SOLDIER, 380);    // 100: in reach
    // At 70 it is closer than the one before, but it was filed later, and the search stops at the
    // first that fits.
    auto nearer = spawn(vtest::SOLDIER, 350);
    EXPECT_EQ(role->getMonsterTargetInNormalAtkRange(), first);
    EXPECT_FALSE(role->getBlockItemsInNormalAtkRange());
}
