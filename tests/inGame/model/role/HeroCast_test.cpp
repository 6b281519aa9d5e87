// The hero's skill cast flow on the simulator: pauses, the portrait, clones,
// the Wushuang jumps, the view step's special animations and the teardown of
// its delayed steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/gameConst/RoleState.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameScene.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/role/HeroProbes.h"
#include "inGame/ui/IBattleHud.h"
#include "support/TraceCapture.h"

using namespace varnholt;
using vtest::HeroBattle;

namespace {

// A special animation that records its calls.
class RecordedAnima : public ISpecSkillAnima {
public:
    explicit RecordedAnima(std::vector<std::string>* calls) : _calls(calls) {}
    void call(int skillId, double x, double, double, int direction) override {
        _calls->push_back(std::to_string(skillId) + " " + std::to_string(static_cast<int>(x)) + " " +
                          std::to_string(direction));
    }
    void dispose() override {}

private:
    std::vector<std::string>* _calls;
};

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
    EXPECT_TRUE(GameFactory::isObjPause());
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 0);
    EXPECT_EQ(b.battle.scene().gameTime(), start) << "the clock stands";
    b.ms(300);
    EXPECT_FALSE(GameFactory::isObjPause());
    EXPECT_TRUE(b.battle.hud().displayObject()->touchable());
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 1);
    b.ms(3000);
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 1) << "once";
}

TEST(HeroCast, ANoPauseSkillNeverDimsAndRunsItsLogicAtTheHitPoint) {
    HeroBattle b;
    auto hero = b.hero(vtest::WARRIOR);
    hero->castSkillBegin();
    EXPECT_FALSE(GameFactory::isObjPause());
    EXPECT_EQ(hero->state(), RoleState::SKILL);
    b.ms(400);
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 0);
    b.ms(300);  // the simulator's skill hit comes at 600 ms
    EXPECT_EQ(HeroBattle::atkBuffs(*hero), 1);
    EXPECT_DOUBLE_EQ(b.battle.scene().mask()->alpha(), 0);
    EXPECT_EQ(hero->skillCDTimer() < 1000, true) << "the cast restarts the cooldown";
}

TEST(HeroCast, ACloneWithoutALenderHasNoPauseAndCastsNothing) {
    HeroBattle b;
    auto cloner = b.hero(vtest::CLONER);
    (void)b.hero(vtest::LENDER5, 4, 4);  // quality 5: lends nothing
    cloner->castSkillBegin();
    EXPECT_EQ(cloner->cloneSkillID(), 0);
    EXPECT_FALSE(GameFactory::isObjPause());
    b.ms(2000);
    for (const auto& h : GameFactory::heros) EXPECT_EQ(HeroBattle::atkBuffs(*h), 0);
}

TEST(HeroCast, ACloneBorrowsALendersSkillAndItsLogicWaitsOnTheGlobalClock) {
    HeroBattle b;
    auto cloner = b.hero(vtest::CLONER);
    auto lender = b.hero(vtest::WARRIOR, 4, 4);
    cloner->castSkillBegin();
    EXPECT_EQ(cloner->cloneSkillID(), vtest::ZERO_PAUSE);
    b.ms(700);
    // The borrowed logic runs (its buffs reach every hero) once its delay of 0 passed.
    b.ms(100);
    EXPECT_EQ(HeroBattle::atkBuffs(*lender), 1);
}

TEST(HeroCast, WushuangJumpsToTheNearestMonsterOfTheUpperRowsOrKeepsItsXAtRowOne) {
    {
        HeroBattle b;
        auto info = std::make_shared<HeroInfo>(vtest::WARRIOR, 1);
        vtest::fillRows("hero", vtest::heroRow(vtest::SOLDIER, 1, 100) +
                                    vtest::playerHeroRow(vtest::WARRIOR, 1, vtest::WUSHUANG));
        auto hero = b.hero(vtest::WARRIOR, 2, 5);
        hero->castSkillBegin();
        b.ms(900);  // the banner's 800 ms
        ASSERT_FALSE(hero->wushuangPoint().empty());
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
        EXPECT_DOUBLE_EQ(hero->wushuangPoint().front().first, 530);
        EXPECT_DOUBLE_EQ(hero->wushuangPoint().front().second, 300);
        b.ms(3000);
        EXPECT_EQ(hero->wushuangPoint().size(), 2u) << "two jumps, no third";
        EXPECT_DOUBLE_EQ(hero->x(), 345) << "home again at the pause end";
        EXPECT_DOUBLE_EQ(hero->y(), 510);
    }
}

TEST(HeroCast, ABulletSkillFiresWithoutASpecialAnimationAndNotWithOne) {
    HeroBattle b;
    int shots = 0;
    ARole::skillBulletMaker = [&shots](const SkillShot&) { ++shots; };
    vtest::fillRows("hero", vtest::playerHeroRow(vtest::ARCHER, 3, vtest::BULLETS));
    auto archer = b.hero(vtest::ARCHER);
    SkillConst::setSpecSkillAnimaSource([](const std::string&) { return nullptr; });
    archer->castSkillBegin();
    b.ms(700);
    EXPECT_EQ(shots, 3) << "a null instance: played by cast type";
    std::vector<std::string> calls;
    SkillConst::setSpecSkillAnimaSource(
        [&calls](const std::string&) { return std::make_shared<RecordedAnima>(&calls); });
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
    const auto clips = [&trace] {
        int n = 0;
        for (const auto& line : trace.lines()) n += line.find("fx") != std::string::npos ? 1 : 0;
        return n;
    };
    hero->castSkillBegin();
    b.ms(700);
    const int first = clips();
    EXPECT_GE(first, 1);
    b.battle.scene().pause();  // the global juggler runs on
    b.battle.runtime().advance(450);
    EXPECT_EQ(clips(), 2 * first);
}

TEST(HeroCast, TheRoleNeverTakesAKnockBackAndItsBuffsStandInItsOwnPause) {
    HeroBattle b;
    auto hero = b.hero(vtest::CASTER);
    hero->addBuff(vtest::FIRE, 0, 10000);
    const int left = hero->buffs().front()->timeLeft();
    hero->castSkillBegin();
    b.ms(1500);
    EXPECT_EQ(hero->buffs().front()->timeLeft(), left);
    hero->velocityX = 0;
    hero->beHitted(10, 0, 5000);
    EXPECT_DOUBLE_EQ(hero->velocityX, 0);
}
