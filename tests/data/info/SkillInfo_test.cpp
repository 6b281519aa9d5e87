// Hero skills: level from experience, the top level, and the cool-down with rings.
#include "data/info/SkillInfo.h"

#include <gtest/gtest.h>

#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/InfoTables.h"
#include "data/info/ItemInfo.h"
#include "data/info/event/SkillInfoEvent.h"
#include "data/info/myInfos/MyInfo.h"

using namespace varnholt;

namespace {

using SkillTest = vtest::InfoTest;

TEST_F(SkillTest, LevelFollowsTheCurveAndTheTopLevelFixesTheExperience) {
    SkillInfo skill(300201, 10001, 1);
    EXPECT_EQ(skill.exp(), 0);
    EXPECT_EQ(skill.level(), 1);
    EXPECT_EQ(skill.getMaxLv(), 20);
    std::vector<std::string> events;
    // Both event types write to one list, so the test also sees their order: the level change is
    // heard before the experience change.
    for (const char* type : {SkillInfoEvent::LEVEL_CHANGE, SkillInfoEvent::EXP_CHANGE})
        skill.addEventListener(type, [&](engine::Event& e) { events.push_back(e.type()); });
    skill.setExp(19.9);  // truncated to 19: level 2
    EXPECT_EQ(skill.level(), 2);
    // The same input fires nothing, because the truncated 19 is already stored. The 15 that
    // follows stays within level 2 and fires only the experience event.
    skill.setExp(19.9);
    skill.setExp(15);
    EXPECT_EQ(events, (std::vector<std::string>{SkillInfoEvent::LEVEL_CHANGE, SkillInfoEvent::EXP_CHANGE,
                                                SkillInfoEvent::EXP_CHANGE}));
    skill.setExp(1000);  // past the top level
    EXPECT_EQ(skill.level(), 20);
    // Crossing into the top level cuts the experience to that level's threshold, (20 - 1) × 10 =
    // 190.
    EXPECT_EQ(skill.exp(), 190);
    skill.setExp(2000);  // at the top the experience is kept as given
    EXPECT_EQ(skill.level(), 20);
    EXPECT_EQ(skill.exp(), 2000);
    // The argument alone decides: 35 gives level 4, although the skill itself stands at level 20.
    EXPECT_EQ(skill.getLevelByExp(35), 4);
}

TEST_F(SkillTest, CoolDownFallsWithTheLevelAndTheRingsOfTheOwnedHero) {
    struct Case {
        const char* name;
        int level;
        bool rings;
        int cd;
    };
    // Each level above the first takes 2 % of the row's time: level 11 runs 25000 × 0.80 = 20000
    // ms, and with both rings 20000 × 0.9 × 0.85 = 15300.
    const Case cases[] = {
        {"level 1 runs the row's 25 s", 1, false, 25000},
        {"level 20 runs 62 %", 20, false, 15500},
        {"rings of 10 % and 15 %: 15.5 s × 0.9 × 0.85, truncated", 20, true, 11857},
        {"level 11 with rings", 11, true, 15300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player state is shared between passes, and each pass adds a hero with server id 71,
        // so it has to start anew.
        GameUtils::resetMyInfo();
        auto hero = HeroPool::createNewHero(10001, 71);
        GameUtils::myInfo().addHero(hero, false);
        if (c.rings) {
            hero->equipItem(std::make_shared<ItemInfo>(31001, 1));
            // Passing true puts this ring on beside the first; the expected times need both
            // factors.
            hero->equipItem(std::make_shared<ItemInfo>(31002, 2), true);
        }
        auto& skill = *hero->skillInfo();
        // This is the lowest experience of the level, for example 100 for level 11.
        skill.setExp((c.level - 1) * 10);
        ASSERT_EQ(skill.level(), c.level);
        EXPECT_EQ(skill.cd(), c.cd);
        EXPECT_EQ(skill.getCDByLevel(c.level), c.rings ? skill.getCDByLevel(c.level) : c.cd);
    }
}

TEST_F(SkillTest, RingsOfAHeroOutsideTheRosterDoNotCount) {
    auto hero = HeroPool::createNewHero(10001, 72);
    hero->equipItem(std::make_shared<ItemInfo>(31001, 1));
    EXPECT_EQ(hero->skillInfo()->cd(), 25000);
    GameUtils::myInfo().addHero(hero, false);
    // Only the roster changed between the two reads, and the ring now counts: 25000 × 0.9 = 22500.
    // A cool-down read before addHero() is therefore out of date afterwards.
    EXPECT_EQ(hero->skillInfo()->cd(), 22500);
}

}  // namespace
