// The AI hero and the player's hero: when the automatic skill fires, the
// master-skill and arena factors, the last stand, the spaced shots.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "data/gameConst/MSkillConst.h"
#include "data/info/PlayerInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/BattleProbes.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/HeroProbes.h"
#include "support/TraceCapture.h"

using namespace varnholt;
using vtest::HeroBattle;

namespace {

// The lord-skill rows.
void lordSkill(const std::string& rows) { vtest::fillRows("mSkill", rows); }

// Builds one lord-skill row as text, so several rows can be joined with + before lordSkill takes
// them. A row without a classType gets 0 and is not tied to one class.
std::string mSkillRow(int id, int type, int value, int classType = 0, int region = 0) {
    return "<row><id>" + std::to_string(id) + "</id><type>" + std::to_string(type) + "</type><value>" +
           std::to_string(value) + "</value><classType>" + std::to_string(classType) + "</classType><region>" +
           std::to_string(region) + "</region></row>";
}

}  // namespace

TEST(HeroAI, TheAutomaticSkillWaitsForWhatTheFieldCallsFor) {
    HeroBattle b;
    auto archer = b.hero(vtest::ARCHER, 0, 3);
    auto warrior = b.hero(vtest::WARRIOR, 0, 1);
    auto mage = b.hero(vtest::MAGE, 0, 6);
    // Three soldiers here and one in row 4 make four, one short of what the archer waits for. The
    // fifth stands in row 2 at x 1100 and still counts, so for the archer neither the row nor the
    // field's edge matters.
    for (double x : {600, 650, 700}) (void)b.monster(vtest::SOLDIER, 3, x);
    (void)b.monster(vtest::SOLDIER, 4, 750);
    EXPECT_FALSE(archer->isSkillCastable()) << "four";
    (void)b.monster(vtest::SOLDIER, 2, 1100);  // still walking in beyond the edge
    EXPECT_TRUE(archer->isSkillCastable()) << "the fifth";

    // The warrior's rule is a distance to a boss, and the bound is strict: exactly 350 px is too
    // far, 349 px is near enough.
    auto boss = b.monster(vtest::GENERAL, 0, warrior->x() + 350);
    EXPECT_FALSE(warrior->isSkillCastable()) << "a boss at 350 px";
    boss->setX(warrior->x() + 349);
    EXPECT_TRUE(warrior->isSkillCastable()) << "at 349 px";
    // Moved past x 910, so that the boss does not add to the mage's count below.
    boss->setX(1000);

    EXPECT_FALSE(mage->isSkillCastable()) << "five left of 910 and the boss beyond it";
    // The soldiers left of 910 now number 4 + 5 = 9, as the one at 1100 is left out. The one added
    // at 900 makes ten, which is the mage's threshold.
    for (int i = 0; i < 5; ++i) (void)b.monster(vtest::SOLDIER, 5, 400 + 10 * i);
    EXPECT_FALSE(mage->isSkillCastable()) << "nine (one at 1100)";
    (void)b.monster(vtest::SOLDIER, 6, 900);
    EXPECT_TRUE(mage->isSkillCastable()) << "ten left of 910";
}

TEST(HeroAI, TheHeroCastsByItselfOnlyInAutomaticBattleAndTheCastIsNotCounted) {
    HeroBattle b;
    auto archer = b.hero(vtest::ARCHER, 0, 3);
    // Five monsters already satisfy the archer's own condition, so the missing automatic battle is
    // the one thing that can hold the cast back in the first 3 s.
    for (double x : {600, 650, 700, 750, 800}) (void)b.monster(vtest::SOLDIER, 3, x);
    b.ms(3000);
    EXPECT_EQ(archer->state() == RoleState::SKILL, false);
    EXPECT_EQ(HeroBattle::atkBuffs(*archer), 0);
    b.battle.scene().autoBattle();
    EXPECT_TRUE(archer->autoSkill());
    b.ms(3000);
    EXPECT_EQ(HeroBattle::atkBuffs(*archer), 1);
    EXPECT_GE(b.battle.hud().count("skillBtnCoolDownBegin"), 1);
    // The buff proves that the cast took place, so an empty count here means an automatic cast is
    // not entered in it.
    EXPECT_TRUE(AntiHackData::skillUseCount.empty());
    b.battle.scene().autoBattle();
}

TEST(HeroAI, LordSkillAndArenaFactorsScaleTheHero) {
    HeroBattle b;
    // The values are percentages: 106 stands for a factor of 1.06. Row 1 is the one bound to a
    // class, which is why the warrior rises from 500 to 530 and the mage stays at 500.
    lordSkill(mSkillRow(10, 0, 100) + mSkillRow(1, MSkillConst::TYPE_HERO_DAMAGE_INC, 106, 1) +
              mSkillRow(2, MSkillConst::TYPE_HERO_SKILL_DAMAGE_INC, 112) +
              mSkillRow(3, MSkillConst::TYPE_HERO_NORMAL_ATK_DAMAGE_INC, 150) +
              mSkillRow(4, MSkillConst::TYPE_HERO_SKILL_DAMAGE_INC, 110));
    // The last number of each entry is the id of the mSkill row the hero carries.
    vtest::lineUp({{vtest::WARRIOR, 0, 0, 1}});
    GameSceneUtil::myInfoDatas->initByMyInfo();
    auto warrior = b.hero(vtest::WARRIOR);
    auto mage = b.hero(vtest::MAGE, 3, 3);
    EXPECT_EQ(warrior->atk(), 530) << "class 1 raises warriors";
    EXPECT_EQ(mage->atk(), 500);

    // Each new line-up needs the same order: reset, line up, then initByMyInfo, which works the
    // factors out from the line-up.
    GameUtils::resetMyInfo();
    vtest::lineUp({{vtest::MAGE, 0, 0, 2}, {vtest::ARCHER, 0, 0, 2}, {vtest::WARRIOR, 0, 0, 2}});
    GameSceneUtil::myInfoDatas->initByMyInfo();
    // Three heroes with row 2 give a count of 2, and the factor is raised to 1.5: 100 * 1.12^1.5
    // is about 118.53.
    ASSERT_EQ(GameSceneUtil::myInfoDatas->mainHeroSkillMulityCount(), 2);
    EXPECT_NEAR(warrior->modifyDataByMSkill(100, MSkillConst::TYPE_HERO_SKILL_DAMAGE_INC), 100 * std::pow(1.12, 1.5),
                1e-9);
    // The friend carries row 4, so its 1.1 is multiplied on top: 118.53 becomes about 130.38.
    auto friendInfo = std::make_shared<PlayerInfo>();
    friendInfo->mainHero = std::make_shared<HeroInfo>(vtest::WARRIOR, 901, 4);
    GameSceneUtil::vo->assistInfo = friendInfo;
    EXPECT_NEAR(warrior->modifyDataByMSkill(100, MSkillConst::TYPE_HERO_SKILL_DAMAGE_INC),
                100 * std::pow(1.12, 1.5) * 1.1, 1e-9)
        << "the friend's factor multiplies";
    // The scene data is shared, so the friend is taken out before the next line-up is checked.
    GameSceneUtil::vo->assistInfo = nullptr;

    GameUtils::resetMyInfo();
    vtest::lineUp({{vtest::MAGE, 0, 0, 3}});
    GameSceneUtil::myInfoDatas->initByMyInfo();
    // The factor can be asked for and gives 150, yet getNormalAtkDamage does not apply it and
    // stays at 500.
    EXPECT_DOUBLE_EQ(warrior->modifyDataByMSkill(100, MSkillConst::TYPE_HERO_NORMAL_ATK_DAMAGE_INC), 150);
    EXPECT_EQ(mage->getNormalAtkDamage(), 500) << "type 3 is no battle factor";

    GameUtils::resetMyInfo();
    GameSceneUtil::myInfoDatas->initByMyInfo();
    // The arena value is a share added to one: 500 * (1 + 0.1) = 550, on normal attacks alone.
    vtest::fillRows("pvpExp", "<row><id>1</id><atkDamage>0.1</atkDamage></row>");
    EXPECT_EQ(mage->getNormalAtkDamage(), 550);
    EXPECT_EQ(mage->getSkillDamage(*StaticData::getSkill(vtest::ZERO_PAUSE)), 500) << "skills unchanged";
}

TEST(HeroAI, ARecordWithoutASkillMakesAHeroThatNeverCasts) {
    HeroBattle b;
    // Opened before the hero is made, because the line about the missing skill is written during
    // its creation.
    vtest::TraceCapture trace;
    auto hero = b.hero(vtest::SKILLESS);
    EXPECT_TRUE(trace.contains("has no skill"));
    hero->castSkillBegin();
    b.battle.scene().autoBattle();
    b.ms(1000);
    b.battle.scene().autoBattle();
    EXPECT_FALSE(hero->isSkillCastable());
    EXPECT_NE(hero->state(), RoleState::SKILL);
}

TEST(HeroAI, AFallenHeroStaysAsATombstoneAndARevivalBringsItBack) {
    HeroBattle b;
    auto hero = b.hero(vtest::WARRIOR);
    int dead = 0, revived = 0;
    hero->dispather.addEventListener(ARoleEvent::DEAD, [&dead](engine::Event&) { ++dead; });
    hero->dispather.addEventListener(ARoleEvent::REVIVE, [&revived](engine::Event&) { ++revived; });
    hero->beHitted(1e9, 0, 0, false, true);
    EXPECT_TRUE(hero->isDead);
    EXPECT_EQ(dead, 1);
    b.ms(2000);
    EXPECT_TRUE(vtest::holds(GameFactory::heros, hero)) << "not disposed";
    // A hit on a fallen hero deals nothing and returns 0.
    EXPECT_EQ(hero->beHitted(100, 0), 0);
    GameUtils::myInfo().setGold(2000);
    // The argument is the price: 2000 - 500 leaves 1500 gold. The hero object is the same one,
    // brought back with full HP.
    hero->revive(500);
    EXPECT_FALSE(hero->isDead);
    EXPECT_DOUBLE_EQ(hero->curHP(), hero->maxHP());
    EXPECT_EQ(GameUtils::myInfo().gold(), 1500);
    EXPECT_EQ(revived, 1);
}

