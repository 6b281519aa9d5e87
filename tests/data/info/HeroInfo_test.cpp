// Owned heroes: construction, grade and experience, values with grade and
// equipment, equipping, record slots and the red-dot hints.
#include "data/info/HeroInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/ItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/event/HeroEvent.h"
#include "data/info/event/ItemEvent.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "support/TraceCapture.h"

using namespace varnholt;

namespace {

class HeroTest : public vtest::InfoTest {
protected:
    // By default the piece has server id 0 and no strengthening. A level passed for an item below
    // quality 3 is dropped by ItemInfo itself.
    static std::shared_ptr<ItemInfo> piece(int itemId, int sid = 0, int level = 0) {
        return std::make_shared<ItemInfo>(itemId, sid, level);
    }
};

// Counts the events of the given type fired on a dispatcher.
struct Count {
    int n = 0;
    // The listener captures `this` and is not removed, so a Count has to stay where it was built
    // and outlive the last event its target fires.
    Count(engine::EventDispatcher& target, const char* type) {
        target.addEventListener(type, [this](engine::Event&) { ++n; });
    }
};

TEST_F(HeroTest, ANewHeroStandsAtGradeZeroLevelOneWithItsDefaults) {
    auto hero = HeroPool::createNewHero(10001, 77);
    EXPECT_EQ(hero->grade(), 0);
    EXPECT_EQ(hero->exp(), 0);
    EXPECT_EQ(hero->level(), 1);
    // The limit comes from the evolution row of grade 0, not from the length of the experience
    // table, which runs to 70.
    EXPECT_EQ(hero->getMaxLv(), 50);
    EXPECT_EQ(hero->mSkillID(), 10301);
    EXPECT_EQ(hero->loc, -1);
    EXPECT_FALSE(hero->isWorking());
    ASSERT_TRUE(hero->skillInfo());
    EXPECT_EQ(hero->skillInfo()->sds()->id(), 300201);
    EXPECT_EQ(hero->skillInfo()->heroSID(), 77);
    // A third argument takes precedence over the row's defaultMSkill, 10301.
    EXPECT_EQ(HeroPool::createNewHero(10001, 1, 10305)->mSkillID(), 10305);

    // The skill holds its own copy of the hero's server id, so a new id has to be passed on to it.
    hero->setSid(88);
    EXPECT_EQ(hero->skillInfo()->heroSID(), 88);
    // 0 means no skill here; it does not bring back the default of the hero's row.
    hero->resetMSkillID(0);
    EXPECT_EQ(hero->mSkillID(), 0);

    auto soul = HeroPool::createHeroSoul(10002, 12);
    EXPECT_EQ(soul->id(), 10002);
    EXPECT_EQ(soul->count(), 12);
}

// The skillChange column gives stage 0 for grades 0 to 2, stage 1 for 3 to 5 and stage 2 for 6.
// The stages select defaultSkill, advancedSkill and ghostSkill, here 300201, 300202 and 300203.
// The skill object is replaced only when the stage differs, which is why the test compares
// pointers as well as ids.
TEST_F(HeroTest, AGradeOfANewSkillStageReplacesTheSkillAndCarriesItsExperience) {
    auto hero = HeroPool::createNewHero(10001, 5);
    auto first = hero->skillInfo();
    // Skill levels are 10 experience apart, so level 7 covers 60 up to 70. The fraction shows that
    // the experience is carried over unrounded.
    first->setExp(64.5);  // level 7 of 20
    Count grades(*hero, HeroEvent::GRADE_CHANGE);
    hero->setGrade(2);  // same stage: same skill
    EXPECT_EQ(hero->skillInfo(), first);
    hero->setGrade(3);
    ASSERT_NE(hero->skillInfo(), first);
    EXPECT_EQ(hero->skillInfo()->sds()->id(), 300202);
    EXPECT_EQ(hero->skillInfo()->heroSID(), 5);
    // The new skill goes on at the old one's experience and level.
    EXPECT_EQ(hero->skillInfo()->exp(), 64.5);
    EXPECT_EQ(hero->skillInfo()->level(), 7);
    auto advanced = hero->skillInfo();
    hero->setGrade(4);
    EXPECT_EQ(hero->skillInfo(), advanced);
    hero->setGrade(6);
    EXPECT_EQ(hero->skillInfo()->sds()->id(), 300203);
    // One event for each of the grades 2, 3, 4 and 6, whether or not the skill changed.
    EXPECT_EQ(grades.n, 4);
    // The hero row gives 3 and the evolution row adds 1 from grade 3 on.
    EXPECT_EQ(hero->quality(), 3 + 1);

    // Hero 10002 has defaultSkill 0 and so starts without a skill. Reaching stage 1 must then
    // build one from level 1, with no old skill to read experience from.
    auto plain = HeroPool::createNewHero(10002, 6);
    EXPECT_FALSE(plain->skillInfo());
    plain->setGrade(3);
    ASSERT_TRUE(plain->skillInfo());
    EXPECT_EQ(plain->skillInfo()->level(), 1);

    // The evolution rows end at grade 6. The capture starts just before the refused call, so the
    // single line counted is the one that call writes.
    vtest::TraceCapture trace;
    hero->setGrade(9);  // no evolution row: refused
    EXPECT_EQ(hero->grade(), 6);
    EXPECT_EQ(hero->skillInfo()->sds()->id(), 300203);
    EXPECT_EQ(trace.lines().size(), 1u);
}

// Level n starts at (n − 1) × 10 experience, so 95 and 99 both lie in level 10. Grade 0 ends at
// level 50, and a larger value is cut to that level's start, 49 × 10 = 490.
TEST_F(HeroTest, ExperienceStopsAtTheGradesCapUntilTheGradeRises) {
    auto hero = HeroPool::createNewHero(10001, 1);
    Count levels(*hero, HeroEvent::LEVEL_CHANGE);
    Count exps(*hero, HeroEvent::EXP_CHANGE);
    hero->setExp(95);  // level 10
    EXPECT_EQ(hero->level(), 10);
    hero->setExp(99);
    EXPECT_EQ(hero->level(), 10);
    hero->setExp(5000);  // beyond the cap of grade 0 (level 50 at 490)
    EXPECT_EQ(hero->level(), 50);
    EXPECT_EQ(hero->exp(), 490);
    hero->setExp(520);  // ignored at the cap
    EXPECT_EQ(hero->exp(), 490);
    // Levels changed twice, 1 to 10 and 10 to 50. Experience changed three times, to 95, 99 and
    // 490; the request ignored at the cap fires nothing.
    EXPECT_EQ(levels.n, 2);
    EXPECT_EQ(exps.n, 3);
    // Grade 1 raises the limit to level 60, which starts at 590, so the 520 refused before now
    // goes through.
    hero->setGrade(1);
    hero->setExp(520);
    EXPECT_EQ(hero->level(), 53);
    EXPECT_EQ(hero->exp(), 520);
}

TEST_F(HeroTest, ValuesWithGradeAndEquipment) {
    // Hero 10001 at level 10: atk 100 + 10 × 10, HP 1000 + 10 × 20.5, def 50 + 10 × 1.5.
    struct Case {
        const char* name;
        int grade;
        int atk, hp, def;
    };
    // The grade's factor applies to the sum of base and growth, and the result is cut, not
    // rounded: 1205 × 1.3 = 1566.5 gives 1566, and 65 × 2.1 = 136.5 gives 136.
    const Case cases[] = {
        {"grade 0", 0, 200, 1205, 65},
        {"grade 3 scales by 1.3", 3, 260, 1566, 84},
        {"grade 6 scales by 2.1", 6, 420, 2530, 136},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hero = HeroPool::createNewHero(10001, 1);
        hero->setGrade(c.grade);
        hero->setExp(95);
        EXPECT_EQ(hero->atk(), c.atk);
        EXPECT_EQ(hero->maxHP(), c.hp);
        EXPECT_EQ(hero->def(), c.def);
        EXPECT_EQ(hero->getAtkByEquip(), c.atk);  // nothing worn
        EXPECT_EQ(hero->getMaxHPByEquip(), c.hp);
        EXPECT_EQ(hero->getDefByEquip(), c.def);
    }
}

TEST_F(HeroTest, AWeaponOfLogicTypeOneOnAttack1000Gives1650And1785Strengthened) {
    auto hero = HeroPool::createNewHero(10003, 1);
    // The row has attack 990 and growth 10. Growth is multiplied by the level itself, so level 1
    // already adds 10.
    ASSERT_EQ(hero->atk(), 1000);
    auto sword = piece(11001, 1);
    hero->equipItem(sword);
    EXPECT_EQ(hero->getAtkByEquip(), 1650);  // (1000 + 500) × 1.1
    // Each strengthening of a quality 3 piece adds 0.03 to the multiplier; it does not compound
    // with the row's 1.1.
    sword->improve();
    sword->improve();
    sword->improve();
    EXPECT_EQ(hero->getAtkByEquip(), 1785);  // 1500 × (1 + 0.1 + 3 × 0.03)
    // The missing multiplier counts as 1, leaving 1000 + 30. equipItem puts on this bow for hero
    // type 3 although the hero is of type 2; the class is looked at by canEquipWeapon.
    hero->equipItem(piece(11002));           // no multiplier in its row, no logic type
    EXPECT_EQ(hero->getAtkByEquip(), 1030);
}

// A strengthening level is worth as many percent as the piece's quality: 3 for ring 31001, 4 for
// the armour, 5 for ring 31002. The armour's levels go to defence and the rings' levels to HP. The
// shares are added before multiplying, 1 + 0.2 + 0.06 + 0.05 = 1.31; multiplying them one after
// another would give 3071 instead of 3013.
TEST_F(HeroTest, ArmourAndRingsRaiseHPAndDefence) {
    auto hero = HeroPool::createNewHero(10003, 1);
    ASSERT_EQ(hero->maxHP(), 2000);
    hero->equipItem(piece(21001, 1, 5));  // (2000 + 300) × (1 + 0.2), strengthened 5 × 4 % → def × 1.2
    EXPECT_EQ(hero->getMaxHPByEquip(), 2760);
    EXPECT_EQ(hero->getDefByEquip(), 120);
    hero->equipItem(piece(31001, 2, 2));        // ring: + 6 %
    hero->equipItem(piece(31002, 3, 1), true);  // second ring: + 5 %
    EXPECT_EQ(hero->getMaxHPByEquip(), 3013);   // 2300 × 1.31
    EXPECT_EQ(hero->getDefByEquip(), 120);
}

TEST_F(HeroTest, EquippingMovesPiecesBetweenSlotsAndHeroes) {
    auto a = HeroPool::createNewHero(10001, 1);
    auto b = HeroPool::createNewHero(10003, 2);
    auto sword = piece(11001, 10);
    a->equipItem(sword);
    // The counters are attached after the first equip, so they see only the move from one hero to
    // the other.
    Count aEquip(*a, HeroEvent::EQUIP_CHANGE);
    Count bEquip(*b, HeroEvent::EQUIP_CHANGE);
    Count holder(*sword, ItemEvent::EQUIP_HERO_CHANGED);
    // A piece has a single wearer: the old hero's slot must be emptied before the new one is
    // filled, or the sword would count for both heroes.
    b->equipItem(sword);
    EXPECT_EQ(a->weapon(), nullptr);
    EXPECT_EQ(b->weapon(), sword);
    EXPECT_EQ(sword->equipedHero(), b);
    EXPECT_EQ(aEquip.n, 1);
    EXPECT_EQ(bEquip.n, 1);  // the receiving hero reports too
    EXPECT_EQ(holder.n, 2);  // cleared, then set

    auto ring = piece(31001, 11);
    b->equipItem(ring);
    // Within one hero the old slot is emptied too, otherwise one ring would give its bonus twice.
    b->equipItem(ring, true);  // to the other ring slot of the same hero
    EXPECT_EQ(b->ring(), nullptr);
    EXPECT_EQ(b->ring2(), ring);
    EXPECT_EQ(ring->equipedHero(), b);
    // Displacing the current holder of the slot must not take off the very piece being put on.
    b->equipItem(ring, true);  // again into the slot that holds it
    EXPECT_EQ(b->ring2(), ring);

    auto other = piece(15001, 12);
    b->equipItem(other);  // displaces the sword
    EXPECT_EQ(sword->equipedHero(), nullptr);
    EXPECT_EQ(b->weapon(), other);

    a->unEquipItem(other);  // not a's: nothing changes
    EXPECT_EQ(other->equipedHero(), b);
    b->unEquipItem(other);
    EXPECT_EQ(b->weapon(), nullptr);
    EXPECT_EQ(other->equipedHero(), nullptr);

    // A null piece must be accepted without a crash.
    b->equipItem(nullptr);
    // Opened only now, so that the lines compared below come from the lookup of 99999 alone.
    vtest::TraceCapture trace;
    b->equipItem(piece(99999));  // an unknown id takes the table's fall-back row, a weapon
    EXPECT_NE(b->weapon(), nullptr);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"item data (id =99999) not found, use default instead"});
}

TEST_F(HeroTest, RecordSlotsTakeOwnPiecesByServerIdOrNewPiecesByItemId) {
    auto& my = GameUtils::myInfo();
    auto sword = piece(11001, 501);
    auto ringA = piece(31001, 502);
    auto ringB = piece(31002, 503);
    // The record names pieces by server id and these are looked up in the player's bag, so they
    // have to be there before the hero reads its slots.
    for (const auto& p : {sword, ringA, ringB}) my.addItem(p, true);

    auto hero = HeroPool::createNewHero(10001, 1);
    // Ids may arrive as numbers or as text, and "0" stands for an empty slot just as the number
    // does.
    hero->init3EquipBySID(
        nlohmann::json{{"equip1", 501}, {"equip2", "0"}, {"equip3", "502"}, {"equip4", 503}});
    EXPECT_EQ(hero->weapon(), sword);
    EXPECT_EQ(hero->armor(), nullptr);
    EXPECT_EQ(hero->ring(), ringA);
    EXPECT_EQ(hero->ring2(), ringB);

    auto stranger = HeroPool::createNewHero(10001, 0);
    stranger->init3EquipBySID(nlohmann::json{{"equip1", 999}, {"equip2", nullptr}});  // not in the bag
    EXPECT_EQ(stranger->weapon(), nullptr);

    // For a hero read by item id the pieces are made on the spot, with server id 0 and without the
    // bag. strenLv1 belongs to equip1, and 3 levels on the sword give the same 1785 as
    // strengthening it step by step.
    auto theirs = HeroPool::createNewHero(10003, 0);
    theirs->init3EquipByID(nlohmann::json{{"equip1", 11001}, {"strenLv1", 3}, {"equip2", 21001}, {"equip3", 0}});
    ASSERT_TRUE(theirs->weapon());
    EXPECT_EQ(theirs->weapon()->sid(), 0);
    EXPECT_EQ(theirs->weapon()->improveLevel(), 3);
    EXPECT_EQ(theirs->getAtkByEquip(), 1785);
    ASSERT_TRUE(theirs->armor());
    EXPECT_EQ(theirs->ring(), nullptr);
    // Data of the wrong shape must leave the slots as they were, not empty them.
    theirs->init3EquipByID(nlohmann::json::array());  // not a record: nothing
    EXPECT_TRUE(theirs->weapon());
}

TEST_F(HeroTest, HintsReadTheSoulsAndTheBag) {
    auto& my = GameUtils::myInfo();
    auto hero = HeroPool::createNewHero(10001, 1);  // a warrior
    my.addHero(hero, false);
    EXPECT_FALSE(hero->canImprove());
    // Grade 0 asks for 30 souls. 29 are one too few, and the single soul added next is summed with
    // them to reach exactly 30.
    my.addHeroSoul(HeroPool::createHeroSoul(10001, 29));
    EXPECT_FALSE(hero->canImprove());
    my.addHeroSoul(HeroPool::createHeroSoul(10001, 1));
    EXPECT_TRUE(hero->canImprove());
    // The row of grade 5 asks for 0 souls, which the 30 in hand would satisfy, so the end of
    // evolution has to be recognised apart from the count.
    hero->setGrade(5);
    EXPECT_FALSE(hero->canImprove());  // evolution ends at grade 5

    EXPECT_FALSE(hero->canEquip());
    my.addItem(piece(11002, 1), true);  // a bow for archers only
    EXPECT_FALSE(hero->canEquipWeapon());
    auto sword = piece(11001, 2);
    my.addItem(sword, true);
    EXPECT_TRUE(hero->canEquipWeapon());
    auto other = HeroPool::createNewHero(10003, 2);
    // The sword is still in the bag, but a piece with a wearer no longer counts as available, and
    // the bow is barred by its class.
    other->equipItem(sword);  // worn by someone else
    EXPECT_FALSE(hero->canEquipWeapon());

    // One free ring lights the hint of both ring slots, as both are empty; canEquip is true as
    // soon as one slot has a candidate.
    my.addItem(piece(31001, 3), true);
    EXPECT_TRUE(hero->canEquipRing1());
    EXPECT_TRUE(hero->canEquipRing2());
    EXPECT_FALSE(hero->canEquipArmor());
    EXPECT_TRUE(hero->canEquip());
}

TEST_F(HeroTest, TheRosterRelaysLevelChangesAndKeepsSoulsOnePerHero) {
    MyInfo my;
    int heroLevels = 0;
    int lists = 0;
    int souls = 0;
    my.addEventListener(MyEvent::HERO_LEVEL_CHANGE, [&](engine::Event&) { ++heroLevels; });
    my.addEventListener(MyEvent::HERO_LIST_CHANGE, [&](engine::Event&) { ++lists; });
    my.addEventListener(MyEvent::HERO_SOUL_LIST_CHANGE, [&](engine::Event&) { ++souls; });
    auto hero = HeroPool::createNewHero(10001, 41);
    my.addHero(hero);
    // Going from level 1 to 21 in one step fires one event on the hero, and the roster passes it
    // on once.
    hero->setExp(200);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(heroLevels, 1);
    EXPECT_EQ(my.getHeroBySID(41), hero);
    EXPECT_TRUE(my.hasHeroBySID(41));
    EXPECT_EQ(my.getHero(10001), hero);
    EXPECT_EQ(my.getHero(10002), nullptr);

    my.addHeroSoul(HeroPool::createHeroSoul(10002, 10));
    // Souls of a hero already listed are added to its entry, 10 + 5 = 15, without a list event.
    my.addHeroSoul(HeroPool::createHeroSoul(10002, 5));
    EXPECT_EQ(my.heroSoulList().size(), 1u);
    EXPECT_EQ(my.getHeroSoul(10002)->count(), 15);
    my.removeHeroSoul(10002, 5);
    // Removing souls of a hero that is not listed does nothing. So far only the creation of the
    // entry has fired; the drop from 15 to 10 did not, since the list itself stayed the same.
    my.removeHeroSoul(10009, 5);
    EXPECT_EQ(souls, 1);
    // Taking the last 10 removes the entry, which is the second list event.
    my.removeHeroSoul(10002, 10);
    EXPECT_EQ(my.getHeroSoul(10002), nullptr);
    EXPECT_EQ(souls, 2);
}

TEST_F(HeroTest, HeroesOutliveTheRosterSafely) {
    auto hero = HeroPool::createNewHero(10001, 1);
    {
        // The inner scope destroys the roster while `hero` keeps the hero alive, so a listener
        // left on it would call into a destroyed object at the next level change.
        MyInfo my;
        my.addHero(hero);
    }
    hero->setExp(300);  // the relay of the gone roster was removed
    EXPECT_EQ(hero->level(), 31);
}

TEST_F(HeroTest, WorkingStatusFiresOnChangeAndResetsTheBattleCell) {
    auto hero = HeroPool::createNewHero(10001, 1);
    Count working(*hero, HeroEvent::WORKING_STATUS_CHANGE);
    hero->inGamePosX = 4;
    hero->inGamePosY = 3;
    // The status is already false, so this is no change: the cell must survive and no event may
    // fire.
    hero->setIsWorking(false);
    EXPECT_EQ(hero->inGamePosX, 4);
    hero->setIsWorking(true);
    EXPECT_TRUE(hero->isWorking());
    EXPECT_EQ(hero->inGamePosX, 0);
    EXPECT_EQ(hero->inGamePosY, 0);
    EXPECT_EQ(working.n, 1);
    // Sets the level directly, with no experience given to the hero here.
    hero->forceNpcLevel(33);
    EXPECT_EQ(hero->level(), 33);
}

}  // namespace
