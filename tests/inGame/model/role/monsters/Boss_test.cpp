// Bosses on the simulator (1/30 s frames, seed 11): lines and their timer,
// HP bands, the intake with its immunities and cut buff times, cooldown slots
// and HP thresholds, row changes, flashes and flash attacks, the answer to
// the wall's invisibility, the casts by type, guards and mirrors.
#include "inGame/model/role/monsters/Boss.h"

#include <gtest/gtest.h>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/HitConst.h"
#include "inGame/data/MonsterPoolItemData.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/Wall.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/model/role/monsters/BossMirror.h"
#include "inGame/model/role/monsters/Guard.h"
#include "BossProbes.h"
#include "support/TraceCapture.h"

using namespace varnholt;
using namespace vtest;

namespace {

// The plain fixture for tests that place their own boss. BossSummons below adds the filled summon
// lists that guards and mirrors are taken from.
class BossTest : public BossBattle {};

// Reads the log of the simulated view, so it counts the lines spoken since that view was made. The
// reference cast throws std::bad_cast when the role has another kind of view.
int speaks(const Monster& m, const std::string& line) {
    return dynamic_cast<SimRoleView&>(*m.roleView).count("speak " + line);
}

// The row gives 1000 HP and the factory's boss has 10000. B_PLAIN is a walking row, so it crosses
// 900 by itself.
TEST_F(BossTest, TenTimesTheHPAndTheGreetingBelow900) {
    auto b = boss(B_PLAIN, 3, 905);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->maxHP(), 10000);
    EXPECT_EQ(speaks(*b, "来者何人"), 0);
    ASSERT_TRUE(framesUntil([&] { return b->x() < 900; }));
    // framesUntil returns right after the frame that crossed 900, so one more frame is allowed for
    // the line to be spoken.
    frames(1);
    EXPECT_EQ(speaks(*b, "来者何人"), 1);
    frames(60);
    EXPECT_EQ(speaks(*b, "来者何人"), 1) << "once";
}

TEST_F(BossTest, TimedLinesShareOneTimerAndBandsPushOncePerHit) {
    // A crossbow of quality 4: the band push has quality 20.
    fillTable("bowLevel", row({{"id", "1"}, {"weight", "4"}, {"arrowNum", "1"}}));
    fillTable("bowAtkLevel", row({{"id", "1"}, {"atk", "100"}}));
    fillTable("bowSpeedLevel", row({{"id", "1"}, {"speed", "1000"}}));
    GameUtils::myInfo().setCurBowLevel(1);
    // Called for what it rebuilds: even with no talents it makes a new in-game data object from
    // myInfo. The bow level must be set before it, or the quality checked next would not include
    // the bow.
    useTalents({});
    ASSERT_DOUBLE_EQ(GameSceneUtil::myInfoDatas->arrowQuality(), 4);
    // A standing row: its own walking would otherwise blur the velocityX checks, which are to show
    // the push alone.
    auto b = boss(B_SLOT, 3, 800);
    int changes = 0;
    b->eventDispather.addEventListener(RoleEvent::HP_CHANGE, [&](engine::Event&) { ++changes; });
    // From full into band 4: no push, no line.
    b->setCurHP(8000);
    // 8000, 3000 and 1000 of 10000 HP fall into bands 4, 1 and 0, which fits bands of a fifth of
    // the max HP.
    EXPECT_EQ(b->bandOf(b->curHP()), 4);
    EXPECT_DOUBLE_EQ(b->velocityX, 0);
    EXPECT_EQ(speaks(*b, "痛"), 0);
    // From band 4 to band 1 in one hit: one push, one line.
    b->setCurHP(3000);
    // Weight 1 gives 1200, far above the limit, so this line pins the cap of 300 and not the
    // formula. It is read before a frame runs, while the push is still whole.
    EXPECT_DOUBLE_EQ(b->velocityX, 300) << "20 / 20 × 1200 / weight 1, capped";
    EXPECT_EQ(speaks(*b, "痛"), 1);
    frames(150);  // 5 s
    b->setCurHP(1000);  // into band 0: the timer still runs
    EXPECT_EQ(speaks(*b, "痛"), 1);
    // Shows that the running timer is what kept the line back: the hit from band 1 into band 0
    // would otherwise have been due one.
    EXPECT_GT(b->spkTimer(), 0);
    b->setCurHP(1000);  // the same value again
    // The four assignments are 8000, 3000, 1000 and 1000. The last one changes no HP and is still
    // announced, so listeners can't take the event as proof of a change.
    EXPECT_EQ(changes, 4) << "HP_CHANGE on every assignment";
}

// The threshold is 0.99 of 10000, that is 9900, so 9800 is just below it. The hits all come
// without a frame between them, so the immunity timer can't run out on the way.
TEST_F(BossTest, ArrowImmunityIgnoresPlainArrowsAndCountsBuffedOnes) {
    auto b = boss(B_ARROW, 3, 800);
    b->setCurHP(9800);  // below 0.99: the immunity's animation starts
    ASSERT_TRUE(framesUntil([&] { return b->ignorePlayerArrowTimer() > 0; }));
    EXPECT_TRUE(b->bossSkill().empty()) << "a threshold skill fires once";
    // Unignored, these hits would take 3000 HP. The fourth argument in the later call is a buff
    // id, and an arrow that carries one gets through for its full 10.
    for (int i = 0; i < 300; ++i) b->playerHitted(10, 0);
    EXPECT_DOUBLE_EQ(b->curHP(), 9800);
    EXPECT_EQ(speaks(*b, "箭雨"), 0) << "ignored arrows are not counted";
    b->playerHitted(10, 0, 1, B_BURN);
    EXPECT_DOUBLE_EQ(b->curHP(), 9790);
}

// The table times are 3000 for B_BURN, 100000 for B_STUN and 8000 for B_ATK. A bolt or melee hit
// leaves a tenth (3000 to 300, 8000 to 800), the stun from a skill is halved, and B_ATK from a
// skill keeps its whole time.
TEST_F(BossTest, BuffTimesAreCutAndTheBuffImmunityRefusesTheElements) {
    auto b = boss(B_SLOT, 3, 800);
    struct Case {
        int buff;
        int hitType;
        int time;
    } cases[] = {{B_BURN, HitConst::TYPE_BOLT, 300}, {B_STUN, HitConst::TYPE_SKILL, 50000},
                 {B_ATK, HitConst::TYPE_SKILL, 8000}, {B_ATK, HitConst::TYPE_MELEE, 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buff);
        auto buff = b->addBuff(c.buff, c.hitType);
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->timeLeft(), c.time);
        // Removed at once so that the next case starts clean; B_ATK comes twice with different hit
        // types.
        b->removeBuff(buff);
    }
    // A charm only shows: a boss is never charmed.
    auto charm = b->addBuff(CHARM_5S, HitConst::TYPE_SKILL);
    EXPECT_TRUE(charm);
    EXPECT_FALSE(b->charmed());

    auto immune = boss(B_BUFF, 5, 800);
    ASSERT_TRUE(framesUntil([&] { return immune->ignoreSkillBuffTimer() > 0; }));
    // The skill's bossDialog holds two lines split by a dollar sign and one of them is picked for
    // a cast, so the sum is checked and not a particular line.
    EXPECT_EQ(speaks(*immune, "招") + speaks(*immune, "式"), 1);
    for (int buff : {B_BURN, B_ICE, B_BOLT, B_POISON}) EXPECT_FALSE(immune->addBuff(buff, HitConst::TYPE_SKILL)) << buff;
    EXPECT_TRUE(immune->addBuff(B_STUN, HitConst::TYPE_SKILL));
}

// The first wait is half the cooldown and later ones are whole. The timer stands still while the
// boss is held, and runs on below zero while the boss is busy.
TEST_F(BossTest, ASlotFiresAfterHalfItsCooldownNotCountingHeldTime) {
    SimRoleView::Table longAttack = SimRoleView::scriptedTable();
    // Keeps the boss in ATK through the wait of up to 1200 frames below, so that the slot can
    // become overdue without a chance to fire.
    longAttack[RoleState::ATK] = {100000, false, -1, true, false};
    battle.views().setTable(B_SLOT, longAttack);
    auto h = hero(3, 555);  // inside the front area of a boss at 700
    auto b = boss(B_SLOT, 3, 700);
    ASSERT_EQ(b->cdSkills().size(), 1u);
    // A reference into the boss's own list, so each later read shows the current timer.
    const auto& slot = b->cdSkills()[0];
    EXPECT_EQ(slot.cd(), 20000);
    const int start = slot.timer();
    // Half of 20000 less the one frame of about 33 ms that boss() has already run.
    EXPECT_GT(start, 10000 - 40);
    b->setPause(true);
    frames(60);
    b->setPause(false);
    EXPECT_EQ(slot.timer(), start) << "held time does not count";
    int updates = 0;
    // The counter goes up with each test, and framesUntil tests before it runs a frame, so it ends
    // one above the frames run. The tolerance of 200 ms, six frames, absorbs this.
    ASSERT_TRUE(framesUntil([&] { return ++updates, b->state() == RoleState::SKILL; }, 1000));
    EXPECT_NEAR(updates * 1000.0 / 30, 10000, 200);
    EXPECT_EQ(slot.timer(), 20000);
    // Due while attacking: fires on the first castable frame, then waits a full cooldown.
    b->setState(RoleState::ATK);
    // From 20000 down to -1000 is 21 s, about 630 frames. Being a full second overdue matters for
    // the reload check: adding the cooldown to the old timer would give 19000 at most.
    ASSERT_TRUE(framesUntil([&] { return slot.timer() <= -1000; }, 1200));
    EXPECT_EQ(b->state(), RoleState::ATK);
    b->setState(RoleState::MOVE);
    frames(1);
    EXPECT_EQ(b->state(), RoleState::SKILL);
    EXPECT_EQ(slot.timer(), 20000) << "no time carried over";
    frames(40);
    EXPECT_LT(h->curHP(), 10000);
}

// The row lists the same skill twice, and both entries become slots. They start with equal timers
// and so fall due in the same frame, where list order decides.
TEST_F(BossTest, TwoSlotsDueTogetherCastOneAFrame) {
    hero(3, 555);
    auto b = boss(B_TWO, 3, 700);
    ASSERT_TRUE(framesUntil([&] { return b->state() == RoleState::SKILL; }));
    ASSERT_EQ(b->cdSkills().size(), 2u);
    EXPECT_EQ(b->cdSkills()[0].timer(), 2000) << "the first in list order cast";
    EXPECT_LE(b->cdSkills()[1].timer(), 0) << "the second waits, still counting";
    ASSERT_TRUE(framesUntil([&] { return b->cdSkills()[1].timer() > 0; }));
    EXPECT_EQ(b->cdSkills()[1].timer(), 2000) << "fired on a later frame";
}

// Fills the schedule copy and the monster cache by hand, after the base SetUp has loaded the rows
// and started the battle. The monsters made here are not added to the scene; they wait until a
// boss calls for them.
class BossSummons : public BossBattle {
protected:
    void SetUp() override {
        BossBattle::SetUp();
        // Two single-soldier groups in the schedule, three guards and three
        // mirrors of B_SUMMON, one mirror of B_OTHER.
        for (int i = 0; i < 2; ++i) {
            // Two groups are needed for guards to come: the test that removes one of them gets no
            // guard.
            auto soldier = MonsterFactory::createSingleMonster(WARRIOR, HeroConst::ENEMY_TYPE_MONSTER, 0);
            MonsterFactory::monsterPoolCopy.push_back(std::make_shared<MonsterPoolItemData>(
                100000, std::vector<std::shared_ptr<Monster>>{soldier}, 3, 0, false, nullptr));
        }
        for (int i = 0; i < 3; ++i) {
            auto guard = MonsterFactory::createSingleMonster(WARRIOR, HeroConst::ENEMY_TYPE_GUARD, 0, 0, B_SUMMON);
            // The soldier's row has no HP growth, so level 3 still means 1000 HP, and the 5000
            // checked later comes from the guard's factor alone.
            guard->updateByLv(3);
            MonsterFactory::monsterCache.push_back({B_SUMMON, HeroConst::ENEMY_TYPE_GUARD, guard});
        }
        // B_OTHER goes in last, so it must still be at the back of the cache after the boss has
        // taken its own mirrors.
        for (int id : {B_SUMMON, B_SUMMON, B_SUMMON, B_OTHER}) {
            auto mirror = MonsterFactory::createSingleMonster(id, HeroConst::ENEMY_TYPE_BOSS_MIRROR, 0, 0, id);
            mirror->updateByLv(1);
            MonsterFactory::monsterCache.push_back({id, HeroConst::ENEMY_TYPE_BOSS_MIRROR, mirror});
        }
    }
    // Tells the kinds apart by class. It knows guards and mirrors only and gives an empty list for
    // another kind.
    [[nodiscard]] static std::vector<std::shared_ptr<Monster>> onField(int enemyKind) {
        std::vector<std::shared_ptr<Monster>> found;
        for (const auto& m : GameFactory::monsters) {
            if (enemyKind == HeroConst::ENEMY_TYPE_GUARD && std::dynamic_pointer_cast<Guard>(m)) found.push_back(m);
            if (enemyKind == HeroConst::ENEMY_TYPE_BOSS_MIRROR && std::dynamic_pointer_cast<BossMirror>(m))
                found.push_back(m);
        }
        return found;
    }
};

TEST_F(BossSummons, GuardsBelowHalfThenMirrorsAtTheNextCheck) {
    auto b = boss(B_SUMMON, 0, 700);
    EXPECT_DOUBLE_EQ(b->maxHP(), 50000);
    // Half of 50000 exactly does not trigger: the HP must be below the threshold.
    b->setCurHP(25000);  // exactly half
    EXPECT_NE(b->state(), RoleState::SKILL);
    // This is 10000 of 50000, below both 0.5 and 0.3, yet one hit starts one skill. The mirror
    // skill stays in bossSkill() for a later check.
    b->setCurHP(30000 * 1.0 - 20000);  // from 60 % to 20 %: the summon starts
    EXPECT_EQ(b->state(), RoleState::SKILL);
    EXPECT_EQ(b->bossSkill().size(), 1u);
    ASSERT_TRUE(framesUntil([&] { return onField(HeroConst::ENEMY_TYPE_GUARD).size() == 3; }));
    for (const auto& g : onField(HeroConst::ENEMY_TYPE_GUARD)) {
        EXPECT_NE(g->vIndex(), 0) << "never the boss's own row";
        EXPECT_DOUBLE_EQ(g->maxHP(), 5000) << "five times a soldier's HP";
        EXPECT_DOUBLE_EQ(g->y(), MonsterFactory::getPosyByGridY(g->vIndex()));
    }
    // The mirror comes with a later check, after the summon's animation.
    ASSERT_TRUE(framesUntil([&] { return onField(HeroConst::ENEMY_TYPE_BOSS_MIRROR).size() == 2; }));
    EXPECT_TRUE(b->bossSkill().empty());
    std::vector<int> rows;
    for (const auto& m : onField(HeroConst::ENEMY_TYPE_BOSS_MIRROR)) {
        rows.push_back(m->vIndex());
        EXPECT_DOUBLE_EQ(m->maxHP(), 5000) << "a tenth of the boss";
        EXPECT_EQ(m->atk(), b->atk());
        EXPECT_EQ(m->state(), RoleState::CREATING);
        EXPECT_EQ(std::dynamic_pointer_cast<BossMirror>(m)->masterID(), B_SUMMON);
    }
    std::sort(rows.begin(), rows.end());
    // Three mirrors spread over the boss's row and its neighbours. From row 0 one of these would
    // be row -1, so only two appear.
    EXPECT_EQ(rows, (std::vector<int>{0, 1})) << "count 3 from row 0";
    auto mirror = onField(HeroConst::ENEMY_TYPE_BOSS_MIRROR).front();
    auto killed = onField(HeroConst::ENEMY_TYPE_BOSS_MIRROR).back();
    // Killed while still in CREATING, so that the end of its birth falls after its death.
    killed->setCurHP(0);
    frames(60);  // past the 1.6 s birth
    EXPECT_EQ(mirror->state(), RoleState::MOVE);
    EXPECT_EQ(killed->state(), RoleState::DEAD) << "a birth end after death changes nothing";
    // Seven were cached; three guards and two mirrors have left. One mirror of B_SUMMON and the
    // one of B_OTHER remain.
    ASSERT_EQ(MonsterFactory::monsterCache.size(), 2u);
    EXPECT_EQ(MonsterFactory::monsterCache.back().masterID, B_OTHER) << "another boss's mirrors stay cached";
}

TEST_F(BossSummons, OneCandidateGroupSummonsNoGuard) {
    MonsterFactory::monsterPoolCopy.pop_back();
    auto b = boss(B_SUMMON, 3, 700);
    // 40 % of the HP: below the guards' 0.5 but above the mirrors' 0.3, so only the summon is
    // cast.
    b->setCurHP(20000);
    frames(60);
    EXPECT_TRUE(onField(HeroConst::ENEMY_TYPE_GUARD).empty());
    // Only the lines: at the hit point and at the animation's end.
    EXPECT_EQ(speaks(*b, "招") + speaks(*b, "式"), 2);
}

TEST_F(BossTest, RowChangesFromRow0GoOnlyToRow1AndHeroesBlockThem) {
    auto b = boss(B_CHANGE, 0, 900);
    ASSERT_TRUE(b->needChangeLine());
    bool changed = false;
    for (int i = 0; i < 300 && !changed; ++i) {
        frames(1);
        // A target of -1 means that no row change is under way. From row 0 the only neighbour is
        // row 1.
        if (b->targetIndex() != -1) {
            EXPECT_EQ(b->targetIndex(), 1);
        }
        changed = b->vIndex() == 1;
    }
    EXPECT_TRUE(changed);
    // The first boss is taken off and a frame run before the second part, so that only the new
    // boss and the hero matter there.
    b->dispose();
    frames(1);
    hero(1, 930);  // right of the boss: blocks row 1 at any distance
    auto blocked = boss(B_CHANGE, 0, 900);
    for (int i = 0; i < 300; ++i) {
        frames(1);
        ASSERT_EQ(blocked->targetIndex(), -1);
    }
}

// Runs every boss skill for up to 80 s against heroes in three rows. The row list that holds the
// boss must agree with vIndex() after each frame, also in the middle of row changes and flashes.
TEST_F(BossTest, TheRegistryRowIsTheStandingRowInEveryFrame) {
    hero(2, 300);
    hero(4, 400);
    hero(6, 250);
    auto b = boss(B_ALL, 3, 900);
    for (int i = 0; i < 2400 && !b->isDead; ++i) {
        frames(1);
        // Checked again after the frame, since a boss that died in it need not be filed in a row
        // any more.
        if (b->isDead) break;
        SCOPED_TRACE(gameTime());
        ASSERT_EQ(filedRow(*b), b->vIndex());
        ASSERT_LE(std::abs(b->y() - MonsterFactory::getPosyByGridY(b->vIndex())), 35.0 + 1e-9);
        // One hit every 3 s brings the HP down during the run, so that the threshold skills get
        // their turn as well as the cooldown ones.
        if (i % 90 == 45) b->beHitted(200, HitConst::TYPE_SKILL);
    }
}

TEST_F(BossTest, AFlashAttackWithNoLiveRoleStrikesTheWallAndReturns) {
    auto b = boss(B_FLASH_ATK, 4, 800);
    ASSERT_TRUE(framesUntil([&] { return b->flashAtkCount() > 0; }));
    // Waits for both conditions, because the position and row checked next hold only once the boss
    // is back from its last strike.
    ASSERT_TRUE(framesUntil([&] { return b->flashAtkCount() == 0 && b->state() == RoleState::MOVE; }));
    EXPECT_EQ(wallHP(), 1000 - 3 * 10) << "three strikes of a tenth of the skill damage";
    EXPECT_DOUBLE_EQ(b->x(), 800);
    EXPECT_EQ(b->vIndex(), 4);
    EXPECT_EQ(filedRow(*b), 4);
    EXPECT_EQ(b->state(), RoleState::MOVE);
}

TEST_F(BossTest, AntiInvisibilityBreaksAFlashAttackAndTheBossCastsAgain) {
    auto b = boss(B_FLASH_ATK, 4, 800);
    ASSERT_TRUE(framesUntil([&] { return b->flashAtkCount() > 0; }));
    auto& wall = *GameFactory::gameScene->wall();
    wall.addBuff(81010000, 100000, true);
    // Set by hand to bring about the wall state that the boss answers; the next frame must use the
    // flag up.
    wall.inviBelowPeriod = true;
    frames(1);
    EXPECT_FALSE(wall.inviBelowPeriod);
    EXPECT_EQ(b->flashAtkCount(), 0) << "the cast took over";
    EXPECT_DOUBLE_EQ(b->x(), 800);
    EXPECT_EQ(filedRow(*b), 4);
    ASSERT_TRUE(framesUntil([&] { return !wall.isInvi(); }));
    // Guards against flash state left over from the broken attack, which could block later casts.
    ASSERT_TRUE(framesUntil([&] { return b->flashAtkCount() > 0; }, 300)) << "it can cast again";
}

TEST_F(BossTest, AFlashBlinksIntoAnotherRowAndBackToMove) {
    auto b = boss(B_FLASH, 2, 800);
    ASSERT_TRUE(framesUntil([&] { return b->state() == RoleState::CREATING; }));
    EXPECT_NE(b->vIndex(), 2);
    EXPECT_EQ(filedRow(*b), b->vIndex());
    EXPECT_DOUBLE_EQ(b->x(), 800);
    EXPECT_EQ(viewOf(*b).count("flash in"), 1);
    const int moves = viewOf(*b).count("show MOVE");
    // 1.6 s is 48 frames, so 50 are just enough.
    frames(50);  // the 1.6 s blink
    EXPECT_EQ(viewOf(*b).count("show MOVE"), moves + 1) << "back in MOVE (where the due slot may fire again)";
}

// Columns lie 70 apart from x 205, as the opening script test shows. A boss at 700 is nearest
// column 7 and strikes columns 4 to 6; at 330 it is nearest column 2 and starts at -1; at 400,
// nearest column 3, it starts at 0.
TEST_F(BossTest, FrontAreasStrikeTheirRowsAndTheWallBeyondColumn0) {
    // 3 × 3 from row 0: rows 0 and 1 (the first column 4 at x 700).
    auto top = probe(B_PLAIN, 0, 700);
    std::shared_ptr<Hero> heroes[] = {hero(0, 555), hero(1, 555), hero(2, 555), hero(0, 700)};
    // The logic is called directly, so a frame must first file the new roles on the field.
    frames(1);
    top->castSkillLogic(S_FRONT);
    EXPECT_LT(heroes[0]->curHP(), 10000);
    EXPECT_LT(heroes[1]->curHP(), 10000);
    EXPECT_DOUBLE_EQ(heroes[2]->curHP(), 10000);
    EXPECT_DOUBLE_EQ(heroes[3]->curHP(), 10000) << "the area ends in front of the boss";
    EXPECT_EQ(wallHP(), 1000);
    top->dispose();
    // First column −1: a twentieth of 100 from the wall, once.
    auto near = probe(B_PLAIN, 4, 330);
    auto inside = hero(4, 200);
    frames(1);
    near->castSkillLogic(S_FRONT);
    EXPECT_EQ(wallHP(), 1000 - 5);
    EXPECT_DOUBLE_EQ(inside->curHP(), 10000 - 100);
    near->dispose();
    // First column 0: in range, no wall damage.
    auto zero = probe(B_PLAIN, 5, 400);
    EXPECT_TRUE(zero->hasTargetInRange(S_FRONT));
    zero->castSkillLogic(S_FRONT);
    // Still 995 from the strike before: reaching column 0 counts as in range but does not hurt the
    // wall.
    EXPECT_EQ(wallHP(), 1000 - 5);
}

TEST_F(BossTest, RandomStrikesBulletsAndTheFrontAreaDamage) {
    auto b = probe(B_PLAIN, 6, 800);
    auto h = hero(3, 400);  // a general: random strikes deal half to it
    frames(1);
    b->castSkillLogic(S_RANDOM);
    frames(1);
    // 50 % of the damage of 100 for a strike; the five together make 250.
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 50);
    frames(14);
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 250) << "five strikes within 0.4 s";
    std::vector<int> rows;
    ARole::skillBulletMaker = [&](const SkillShot& shot) { rows.push_back(shot.row); };
    b->castSkillLogic(S_BULLET);
    // The hook is static and its lambda refers to a local vector, so it is cleared before the
    // vector goes away.
    ARole::skillBulletMaker = nullptr;
    // Three bullets around row 6 would need row 7, which does not exist, so two are made.
    EXPECT_EQ(rows, (std::vector<int>{5, 6}));
    b->castSkillLogic(S_CAOPI3);
    EXPECT_TRUE(h->isDead) << "type 103 takes the whole HP";
}

// The pause of 1000 ms is 30 frames: nothing has landed after 20, and the strike has after 32. The
// stun shows that the landing does not wait for the boss's own animation.
TEST_F(BossTest, APausedCastLandsAtThePauseEndThoughFrozen) {
    auto b = probe(B_PLAIN, 3, 700);
    auto h = hero(3, 555);
    frames(1);
    b->castSkillBegin(S_PAUSED);
    EXPECT_TRUE(GameFactory::isObjPause());
    b->addBuff(B_STUN, HitConst::TYPE_SKILL);
    frames(20);
    EXPECT_DOUBLE_EQ(h->curHP(), 10000);
    frames(12);
    EXPECT_FALSE(GameFactory::isObjPause());
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 100);
    frames(90);
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 100) << "exactly once";
    // A boss that falls during its own pause still ends it.
    b->removeAllBuffs();
    b->setState(RoleState::MOVE);
    b->castSkillBegin(S_PAUSED);
    b->setCurHP(0);
    ASSERT_TRUE(b->isDead);
    frames(35);
    EXPECT_FALSE(GameFactory::isObjPause());
    // The second strike lands too, although the boss died before the pause ended.
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 200);
}

TEST_F(BossTest, TheTwinStrikeDrawsItsSecondClipLaterAndNotAfterTheBattle) {
    auto b = probe(B_PLAIN, 3, 700);
    TraceCapture traces;
    const auto clips = [&] {
        // One clip may leave several trace lines, so the checks compare with multiples of the
        // first count and not with fixed numbers.
        int n = 0;
        for (const auto& line : traces.lines()) n += line.find("twinStrike") != std::string::npos;
        return n;
    };
    b->castSkillView(S_TWIN);
    const int first = clips();
    EXPECT_GT(first, 0) << "the clip asked for its art";
    frames(10);
    // The second clip comes between 10 and 13 frames after the first, roughly 0.33 to 0.43 s.
    EXPECT_EQ(clips(), first);
    frames(3);
    EXPECT_EQ(clips(), 2 * first);
    b->castSkillView(S_TWIN);
    // Ends the battle while a second clip is pending. The fixture's TearDown calls teardown()
    // again, so it has to bear being called twice.
    battle.teardown();
    frames(20);
    EXPECT_EQ(clips(), 3 * first) << "nothing drawn after the battle";
}

TEST_F(BossTest, WushuangJumpsTwiceAtMostAndCaoPiReturnsAtThePauseEnd) {
    auto b = probe(B_PLAIN, 3, 800);
    auto front = hero(1, 400);
    hero(2, 300);
    frames(1);
    b->skillViewBegin(S_WUSHUANG);
    // The foremost hero is the one with the larger x, 400 against 300, and the boss lands 70 to
    // its right.
    EXPECT_DOUBLE_EQ(b->x(), 470) << "beside the foremost hero of rows 0 to 2";
    EXPECT_DOUBLE_EQ(b->y(), front->y());
    EXPECT_EQ(b->vIndex(), 3) << "row and layer unchanged";
    b->setState(RoleState::MOVE);
    b->setPos(800, MonsterFactory::getPosyByGridY(3));
    // Sets the count to the limit directly, so the next call stands for the third jump.
    b->setWushuangCount(2);
    b->skillViewBegin(S_WUSHUANG);
    EXPECT_DOUBLE_EQ(b->x(), 800) << "a third jump does nothing";
    EXPECT_EQ(b->state(), RoleState::MOVE);

    b->castSkillBegin(S_CAOPI1);
    EXPECT_DOUBLE_EQ(b->x(), 470);
    const double hp = front->curHP();
    frames(20);
    EXPECT_DOUBLE_EQ(b->x(), 800) << "back where it was when the pause ended";
    // 100 for the skill plus half of 10000 makes 5100. The pause of 600 ms is 18 frames, so 20
    // frames pass its end.
    EXPECT_DOUBLE_EQ(front->curHP(), hp - 100 - 5000) << "the skill damage and half the max HP, true damage";
}

TEST_F(BossTest, TheOpeningScriptBlinksBossesInAndOut) {
    auto b = std::dynamic_pointer_cast<Boss>(
        MonsterFactory::createSingleMonster(B_PLAIN, HeroConst::ENEMY_TYPE_BOSS, 0));
    ASSERT_TRUE(b);
    b->flashToScene(4, 5);
    frames(1);
    EXPECT_DOUBLE_EQ(b->x(), 205 + 70 * 4);
    EXPECT_EQ(filedRow(*b), 5);
    EXPECT_EQ(viewOf(*b).count("flash in"), 1);
    b->flashOut();
    // 47 frames are about 1.57 s, just short of the 1.6 s; the three more pass it.
    frames(47);
    EXPECT_EQ(filedRow(*b), 5);
    frames(3);
    EXPECT_EQ(filedRow(*b), -1) << "off the field 1.6 s later";
}

}  // namespace
