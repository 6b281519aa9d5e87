// The hero's skill cast flow on the simulator: pauses, the portrait, clones,
// the Wushuang jumps and the dash, the skill warning, the view step's special
// animations and the teardown of its delayed steps and spaced shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/info/ItemInfo.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameScene.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/bullet/HeroBullet.h"
#include "inGame/model/role/HeroProbes.h"
#include "inGame/ui/IBattleHud.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"

using namespace varnholt;
using vtest::HeroBattle;

namespace {

// A special animation that records its calls.
class RecordedAnima : public ISpecSkillAnima {
public:
    explicit RecordedAnima(std::vector<std::string>* calls) : _calls(calls) {}
    void call(int skillId, double x, double, double, int direction) override {
        // One call becomes "id x direction", with x cut to a whole number and y left out, so a
        // test can compare a single string.
        _calls->push_back(std::to_string(skillId) + " " + std::to_string(static_cast<int>(x)) + " " +
                          std::to_string(direction));
    }
    void dispose() override {}

private:
    // Borrowed from the test that reads the calls; the animation never frees it.
    std::vector<std::string>* _calls;
};

// A bow of logic type 6 that shoots three times, 0.1 s apart.
constexpr int VOLLEY_BOW = 810101;

// The archer wearing that bow at column 2, row 3 (x 345), a sturdy soldier
// standing 150 px in front of it, both on the field (the warrior's row stays).
std::shared_ptr<Hero> volleyArcher(HeroBattle& b) {
    // The soldier's 100000 HP keeps it standing through the volley, so the later shots do not lack
    // a target. The warrior's row is there for the teardown test, which puts a warrior on the
    // field after the archer's battle.
    vtest::fillRows("hero", vtest::heroRow(vtest::SOLDIER, 1, 100, true, 1, "<HP>100000</HP>") +
                                vtest::playerHeroRow(vtest::ARCHER, 3, vtest::ZERO_PAUSE) +
                                vtest::playerHeroRow(vtest::WARRIOR, 1, vtest::ZERO_PAUSE));
    vtest::fillRows("item",
                    "<row><id>810101</id><type>1</type><logicType>6</logicType><mulityShot>3</mulityShot></row>");
    (void)b.monster(vtest::SOLDIER, 3, 495);
    auto info = std::make_shared<HeroInfo>(vtest::ARCHER, vtest::ARCHER);
    info->inGamePosX = 2;
    info->inGamePosY = 3;
    // The bow goes on the info first, as the hero is then created from that info.
    info->equipItem(std::make_shared<ItemInfo>(VOLLEY_BOW, 77));
    auto archer = MonsterFactory::createSingleHero(info);
    archer->addToScene();
    b.battle.frames(1);
    return archer;
}

// The hero bullets filed so far that `seen` does not hold yet join it; gives the new count.
int newBullets(std::vector<std::shared_ptr<GameObject>>& seen) {
    // Bullets are told apart by identity. Because `seen` shares ownership, a bullet that has left
    // the field keeps its address, and a new one can't be mistaken for it. A bullet that comes and
    // goes between two calls is missed, so callers that count shots ask after each frame.
    int added = 0;
    for (const auto& object : GameFactory::gameObjs)
        if (std::dynamic_pointer_cast<HeroBullet>(object) &&
            std::find(seen.begin(), seen.end(), object) == seen.end()) {
            seen.push_back(object);
            ++added;
        }
    return added;
}

// Runs frames until the archer's first shot is filed (at most 5 s).
bool untilFirstShot(HeroBattle& b, std::vector<std::shared_ptr<GameObject>>& seen) {
    // 150 frames of 1/30 s make the 5 s. Going one frame at a time leaves the caller in the very
    // frame of the first shot, with the other two, 0.1 s apart, still to come.
    for (int i = 0; i < 150; ++i) {
        b.battle.frames(1);
        if (newBullets(seen) > 0) return true;
    }
    return false;
}

}  // namespace

TEST(HeroCast, APortraitSkillHoldsTheField800Plus1800AndItsLogicRunsOnceAfter) {
    HeroBattle b;
    auto hero = b.hero(vtest::CASTER);
    ASSERT_EQ(hero->skillSDS()->pauseTime(), 1800);
    const int start = b.battle.scene().gameTime();
    hero->castSkillBegin();
    EXPECT_TRUE(GameFactory::isObjPause());
    EXPECT_TRUE(hero->isPause) << "the caster waits for the banner";
    EXPECT_FALSE(b.battle.hud().displayObject()->touchable()) << "taps on other buttons do nothing";
    // Whole-ms countdowns drop each frame's fraction: 1800 ms run out in 53 frames.
    b.ms(2400);
    // 2400 ms is short of the 800 + 1800 = 2600 ms hold. The next 300 ms bring the total to 2700
    // and past its end.
    EXPECT_TRUE(GameFactory::isObjPause());
    // The attack buff is what the skill's logic leaves behind, so its count tells how often the
    // logic has run.
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 0);
    EXPECT_EQ(b.battle.scene().gameTime(), start) << "the clock stands";
    b.ms(300);
    EXPECT_FALSE(GameFactory::isObjPause());
    EXPECT_TRUE(b.battle.hud().displayObject()->touchable());
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 1);
    // A long wait after the release, to catch a second run of the logic at a later hit point.
    b.ms(3000);
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 1) << "once";
}

TEST(HeroCast, ANoPauseSkillNeverDimsAndRunsItsLogicAtTheHitPoint) {
    HeroBattle b;
    auto hero = b.hero(vtest::WARRIOR);
    hero->castSkillBegin();
    EXPECT_FALSE(GameFactory::isObjPause());
    EXPECT_EQ(hero->state(), RoleState::SKILL);
    // 400 ms is before the hit point at 600 ms, and the 300 ms that follow go past it.
    b.ms(400);
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 0);
    b.ms(300);  // the simulator's skill hit comes at 600 ms
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 1);
    EXPECT_DOUBLE_EQ(b.battle.scene().mask()->alpha(), 0);
    // About 700 ms have gone by since the cast, so a timer restarted by it is still below 1000.
    EXPECT_EQ(hero->skillCDTimer() < 1000, true) << "the cast restarts the cooldown";
}

TEST(HeroCast, ACloneWithoutALenderHasNoPauseAndCastsNothing) {
    HeroBattle b;
    auto cloner = b.hero(vtest::CLONER);
    (void)b.hero(vtest::LENDER5, 4, 4);  // quality 5: lends nothing
    cloner->castSkillBegin();
    // Zero means that no skill was borrowed.
    EXPECT_EQ(cloner->cloneSkillID(), 0);
    EXPECT_FALSE(GameFactory::isObjPause());
    b.ms(2000);
    // A borrowed logic would buff every hero on the field, so all of them are looked at, not just
    // the cloner.
    for (const auto& h : GameFactory::heros) EXPECT_EQ(HeroBattle::atkBuffs(*h), 0);
}

TEST(HeroCast, ACloneBorrowsALendersSkillAndItsLogicWaitsOnTheGlobalClock) {
    HeroBattle b;
    auto cloner = b.hero(vtest::CLONER);
    auto lender = b.hero(vtest::WARRIOR, 4, 4);
    cloner->castSkillBegin();
    // The lender's skill is chosen as the cast begins, well before the hit point.
    EXPECT_EQ(cloner->cloneSkillID(), vtest::ZERO_PAUSE);
    b.ms(700);
    // The borrowed logic runs (its buffs reach every hero) once its delay of 0 passed.
    b.ms(100);
    // Read on the lender, which never cast: its buff can come only from the logic the cloner
    // borrowed.
    EXPECT_EQ(HeroBattle::atkBuffs(*lender), 1);
}

TEST(HeroCast, WushuangJumpsToTheNearestMonsterOfTheUpperRowsOrKeepsItsXAtRowOne) {
    {
        HeroBattle b;
        auto info = std::make_shared<HeroInfo>(vtest::WARRIOR, 1);
        // The warrior's row is given the Wushuang skill before the hero is placed, because the
        // hero takes its skill from that row.
        vtest::fillRows("hero", vtest::heroRow(vtest::SOLDIER, 1, 100) +
                                    vtest::playerHeroRow(vtest::WARRIOR, 1, vtest::WUSHUANG));
        auto hero = b.hero(vtest::WARRIOR, 2, 5);
        hero->castSkillBegin();
        b.ms(900);  // the banner's 800 ms
        // Stops the test here if the list is empty, since front() on an empty vector is undefined.
        ASSERT_FALSE(hero->wushuangPoint().empty());
        // With no monster to jump to, the hero keeps its own x of 345 (column 2) and goes to row
        // 1. Rows are 70 px apart: row 3 lies at 370 and row 5 at 510, so row 1 is at 230.
        EXPECT_DOUBLE_EQ(hero->wushuangPoint().front().first, 345);
        EXPECT_DOUBLE_EQ(hero->wushuangPoint().front().second, 230);
    }
    {
        HeroBattle b;
        vtest::fillRows("hero", vtest::heroRow(vtest::SOLDIER, 1, 100) +
                                    vtest::playerHeroRow(vtest::WARRIOR, 1, vtest::WUSHUANG));
        (void)b.monster(vtest::SOLDIER, 2, 600);
        (void)b.monster(vtest::SOLDIER, 4, 500);  // not in rows 0–2
        auto hero = b.hero(vtest::WARRIOR, 2, 5);
        hero->castSkillBegin();
        b.ms(900);
        ASSERT_FALSE(hero->wushuangPoint().empty());
        // The target is the soldier at 600 in row 2, and the landing point is 70 px in front of
        // it: 600 - 70 = 530, at y 300. The soldier at 500 is nearer but stands in row 4, so it is
        // passed over.
        EXPECT_DOUBLE_EQ(hero->wushuangPoint().front().first, 530);
        EXPECT_DOUBLE_EQ(hero->wushuangPoint().front().second, 300);
        b.ms(3000);
        EXPECT_EQ(hero->wushuangPoint().size(), 2u) << "two jumps, no third";
        // Column 2 and row 5 again, the place where the hero was put before the cast.
        EXPECT_DOUBLE_EQ(hero->x(), 345) << "home again at the pause end";
        EXPECT_DOUBLE_EQ(hero->y(), 510);
    }
}

TEST(HeroCast, ABulletSkillFiresWithoutASpecialAnimationAndNotWithOne) {
    HeroBattle b;
    int shots = 0;
    // The hook is shared by all roles. This one only counts, so no real bullets are made for the
    // skill.
    ARole::skillBulletMaker = [&shots](const SkillShot&) { ++shots; };
    vtest::fillRows("hero", vtest::playerHeroRow(vtest::ARCHER, 3, vtest::BULLETS));
    auto archer = b.hero(vtest::ARCHER);
    // A source that returns null must not swallow the skill: the cast falls back to its cast type
    // and fires three shots.
    SkillConst::setSpecSkillAnimaSource([](const std::string&) { return nullptr; });
    archer->castSkillBegin();
    b.ms(700);
    EXPECT_EQ(shots, 3) << "a null instance: played by cast type";
    std::vector<std::string> calls;
    // From here on the source hands out an animation, which takes the place of the bullets: the
    // shot count stays at 3 and one call is recorded instead.
    SkillConst::setSpecSkillAnimaSource(
        [&calls](const std::string&) { return std::make_shared<RecordedAnima>(&calls); });
    // Lets the first cast play out, so that the second one starts afresh.
    b.ms(1000);
    archer->castSkillBegin();
    b.ms(700);
    EXPECT_EQ(shots, 3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front(), std::to_string(vtest::BULLETS) + " 345 1");
}

TEST(HeroCast, TheTwinClipSkillsDrawTheirSecondClip0_4sLaterOnTheGlobalClock) {
    HeroBattle b;
    vtest::fillRows("hero", vtest::playerHeroRow(vtest::WARRIOR, 1, vtest::TWIN));
    auto hero = b.hero(vtest::WARRIOR);
    // The test sheet "fx" is not in the art: each clip asked for leaves its line.
    vtest::TraceCapture trace;
    // Counts the trace lines that name the sheet. Clips that can't be drawn are thus still
    // counted.
    const auto clips = [&trace] {
        int n = 0;
        for (const auto& line : trace.lines()) n += line.find("fx") != std::string::npos ? 1 : 0;
        return n;
    };
    hero->castSkillBegin();
    b.ms(700);
    // Taken at 700 ms, after the first clip at the 600 ms hit point and before the second, which
    // is due at about 1000 ms.
    const int first = clips();
    EXPECT_GE(first, 1);
    b.battle.scene().pause();  // the global juggler runs on
    b.battle.runtime().advance(450);
    // 700 + 450 = 1150 ms is past the second clip. Comparing with twice the first count avoids
    // fixing how many lines one clip leaves.
    EXPECT_EQ(clips(), 2 * first);
}

TEST(HeroCast, TheRoleNeverTakesAKnockBackAndItsBuffsStandInItsOwnPause) {
    HeroBattle b;
    auto hero = b.hero(vtest::CASTER);
    // Ten seconds outlast the test by far, so the buff can't run out by itself and front() stays
    // valid.
    hero->addBuff(vtest::FIRE, 0, 10000);
    const int left = hero->buffs().front()->timeLeft();
    hero->castSkillBegin();
    // Still inside the 2600 ms hold, so the time left must not have moved at all.
    b.ms(1500);
    EXPECT_EQ(hero->buffs().front()->timeLeft(), left);
    // Set to zero first, so that whatever shows afterwards would have come from the hit and its
    // push of 5000.
    hero->velocityX = 0;
    hero->beHitted(10, 0, 5000);
    EXPECT_DOUBLE_EQ(hero->velocityX, 0);
}

TEST(HeroCast, ALuBuDashRunsToItsTargetAndEndsAtItsSavedPlaceAndLayer) {
    for (const int type : {34, 36})
        for (const bool withTarget : {true, false}) {
            SCOPED_TRACE(std::to_string(type) + (withTarget ? " to a monster" : " on the spot"));
            HeroBattle b;
            vtest::fillRows("skill", vtest::skillRow(vtest::OWN_SKILL, type));
            if (withTarget) (void)b.monster(vtest::SOLDIER, 5, 700);
            auto hero = b.hero(vtest::SKILLED, 2, 3);
            // Kept to check that the hero returns to the same layer, and not merely that it leaves
            // the top one.
            auto* const ownLayer = hero->view()->parent();
            hero->castSkillBegin();
            // The move to the top layer happens in the cast call itself, before a frame has run.
            EXPECT_EQ(hero->view()->parent(), GameFactory::topLayer.get());
            b.ms(500);  // 0.2 s, then about half the 0.7 s run
            if (withTarget) {
                // 0.3 s of the 0.7 s run have passed, so the hero is somewhere between its start
                // at 345 and the soldier at 700. Its y grows too, since the soldier's row 5 lies
                // below row 3.
                EXPECT_GT(hero->x(), 400);
                EXPECT_LT(hero->x(), 700);
                EXPECT_GT(hero->y(), 370);
            } else {
                EXPECT_DOUBLE_EQ(hero->x(), 345);
            }
            // 1700 ms in all, past the end at 0.2 + 0.7 + 0.6 = 1.5 s.
            b.ms(1200);  // the run's end and the 0.6 s wait
            EXPECT_DOUBLE_EQ(hero->x(), 345);
            EXPECT_DOUBLE_EQ(hero->y(), 370);
            EXPECT_EQ(hero->view()->parent(), ownLayer);
        }
}

TEST(HeroCast, AFloatTextRisesOverTheDimmedFieldAndLeavesAfterASecond) {
    HeroBattle b;
    const std::string text = "张飞发动了无双！";
    vtest::fillRows("skill", vtest::skillRow(vtest::OWN_SKILL, 4, "<floatText>" + text + "</floatText>"));
    auto hero = b.hero(vtest::SKILLED);
    // Searches the scene's children anew on each call, so null means that the label is really off
    // the scene.
    const auto warning = [&b, &text]() -> std::shared_ptr<GameLab> {
        for (const auto& child : b.battle.scene().children())
            if (auto lab = std::dynamic_pointer_cast<GameLab>(child); lab && lab->text() == text) return lab;
        return nullptr;
    };
    hero->castSkillBegin();
    ASSERT_NE(warning(), nullptr);
    EXPECT_DOUBLE_EQ(warning()->y(), 100);
    // Works out the middle of the label whatever its pivot is. A label 200 wide with pivot 0 would
    // have to stand at 380: 380 - 0 + 100 = 480.
    EXPECT_DOUBLE_EQ(warning()->x() - warning()->pivotX() + warning()->width() / 2, 480) << "centred on the field";
    b.ms(600);
    EXPECT_DOUBLE_EQ(b.battle.scene().mask()->alpha(), 0.5) << "a skill without a pause dims for the warning";
    ASSERT_NE(warning(), nullptr);
    EXPECT_LT(warning()->y(), 100);
    EXPECT_GT(warning()->y(), 80);
    // 1100 ms since the cast: the label has gone, while the field may still be dim until 1.4 s.
    // The next 400 ms reach 1500.
    b.ms(500);
    EXPECT_EQ(warning(), nullptr) << "gone after 1 s";
    b.ms(400);
    EXPECT_DOUBLE_EQ(b.battle.scene().mask()->alpha(), 0) << "lightened 1.4 s after it started";
}

TEST(HeroCast, ABattleLeftWithDelayedStepsFiresNothingIntoTheNextOne) {
    struct Case {
        const char* name;
        // Starts the steps that wait; gives the roles to hold on to, as a HUD button would.
        std::function<std::vector<std::shared_ptr<Hero>>(HeroBattle&)> begin;
    };
    // Outside the loop because the volley's case fills it through its capture and the checks below
    // use the same list.
    std::vector<std::shared_ptr<GameObject>> bullets;
    vtest::TraceCapture trace;  // the twin clips' test sheet "fx" leaves a line per clip
    const auto clips = [&trace] {
        int n = 0;
        for (const auto& line : trace.lines()) n += line.find("fx") != std::string::npos ? 1 : 0;
        return n;
    };
    const std::vector<Case> cases = {
        // The portrait skill's pause of 1800 ms delays the borrowed logic 1.8 s after the hit point.
        {"a borrowed skill's logic", [](HeroBattle& b) {
             // The hit point comes at 0.6 s and the borrowed logic 1.8 s later, at about 2.4 s.
             // Leaving at 0.7 s puts the teardown between the two.
             auto cloner = b.hero(vtest::CLONER);
             auto lender = b.hero(vtest::CASTER, 4, 4);
             cloner->castSkillBegin();
             EXPECT_EQ(cloner->cloneSkillID(), vtest::PORTRAIT);
             b.ms(700);
             return std::vector{cloner, lender};
         }},
        {"a twin clip's second clip", [](HeroBattle& b) {
             vtest::fillRows("hero", vtest::playerHeroRow(vtest::WARRIOR, 1, vtest::TWIN));
             // The second clip is due about 0.3 s after this case returns.
             auto hero = b.hero(vtest::WARRIOR);
             hero->castSkillBegin();
             b.ms(700);
             return std::vector{hero};
         }},
        {"a volley's later shots", [&bullets](HeroBattle& b) {
             auto archer = volleyArcher(b);
             // Returns in the frame of the first shot, with two shots outstanding.
             EXPECT_TRUE(untilFirstShot(b, bullets));
             return std::vector{archer};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeroBattle b;
        // Holding the roles keeps them alive through the teardown. Without that a waiting step
        // might do nothing merely because its hero was gone, and the test would prove little.
        const auto held = c.begin(b);
        const int clipsBefore = clips();
        b.battle.start();  // the old battle is torn down, a new one set up
        b.battle.runUntilFighting();
        // Made after the new battle has begun. The borrowed logic buffs every hero, so one that
        // leaks over would show on this one.
        auto probe = b.hero(vtest::WARRIOR, 5, 5);
        // Emptied so that any hero bullet found on the new field counts, even one left from the
        // old battle.
        bullets.clear();
        b.ms(3000);
        // The first 3 s ran with the battle, and with the scene paused another 3 s pass on the
        // global clocks. Either stretch is longer than the longest delay, 1.8 s.
        b.battle.scene().pause();
        b.battle.runtime().advance(3000);  // the global clocks alone
        EXPECT_EQ(HeroBattle::atkBuffs(*probe), 0);
        EXPECT_EQ(clips(), clipsBefore);
        EXPECT_EQ(newBullets(bullets), 0);
    }
}

TEST(HeroCast, SpacedShotsStopOnceTheArcherIsDead) {
    // The living archer is the control: its two later shots show that the zero of the killed one
    // is due to its death.
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "killed after the first shot" : "alive");
        HeroBattle b;
        auto archer = volleyArcher(b);
        std::vector<std::shared_ptr<GameObject>> bullets;
        ASSERT_TRUE(untilFirstShot(b, bullets));
        if (dies) archer->beHitted(1e9, HitConst::TYPE_SKILL);
        int later = 0;
        // 12 frames are 0.4 s, enough for the two shots due 0.1 s and 0.2 s after the first.
        // Bullets are counted in every frame, before they can leave the field.
        for (int i = 0; i < 12; ++i) {
            b.battle.frames(1);
            later += newBullets(bullets);
        }
        EXPECT_EQ(later, dies ? 0 : 2);
    }
}
