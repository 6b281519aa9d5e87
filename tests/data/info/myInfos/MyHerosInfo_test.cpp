// The line-up: its size by player level, putting heroes to work, the main-hero
// choice, the lord-skill duplicates and the arena team.
#include "data/info/myInfos/MyHerosInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/HeroSoulInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "StateFixture.h"
#include "support/TraceCapture.h"
#include "ui/TextAlert.h"

using namespace varnholt;

namespace {

using Sids = std::vector<int>;
using Names = std::vector<std::string>;

// Events that the tests below compare by name and in firing order. The order matters: a hero put
// to work on being added has to report HERO_WORKING_CHANGED before HERO_LIST_CHANGE.
const std::vector<const char*> kRosterEvents = {MyEvent::HERO_LIST_CHANGE, MyEvent::HERO_WORKING_CHANGED,
                                                MyEvent::MAIN_HERO_CHANGE};

// The tests work on one player state, reached through my(). A loop that builds a new line-up per
// case therefore resets that state first, or heroes of the case before would still count.
class RosterTest : public vtest::StateTest {
protected:
    // A line-up made by the screens' operations: the main hero first, then the
    // others at slots 1, 2, …
    static void lineUp(const Sids& sids) {
        // The position in the list is the slot, so lineUp({1, 2}) makes hero 1 the main hero and
        // sends hero 2 to slot 1. Missing heroes are created first, because setHeroWorking refuses
        // an id that nobody owns.
        for (std::size_t i = 0; i < sids.size(); ++i) {
            if (!my().hasHeroBySID(sids[i])) owned(sids[i]);
            if (i == 0) {
                my().setMainHero(sids[i]);
            } else {
                // A failed ASSERT leaves only this helper, and the calling test goes on. Set the
                // player level before calling: at level 3 there is room for two, so a third id
                // would fail here.
                ASSERT_TRUE(my().setHeroWorking(sids[i], true, true, static_cast<int>(i)));
            }
        }
    }
};

TEST_F(RosterTest, LineUpSizeAndUnlockLevels) {
    struct Case {
        int level, size, nextLevel;
    };
    // The levels stand on both sides of each step: 2 and 3, 9 and 10, 19 and 20, 29 and 30. Level
    // 99 shows that the size stays at 5.
    const Case cases[] = {{0, 1, 10}, {2, 1, 10}, {3, 2, 10}, {9, 2, 10}, {10, 3, 20}, {19, 3, 20},
                          {20, 4, 30}, {29, 4, 30}, {30, 5, 40}, {35, 5, 40}, {99, 5, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(MyHerosInfo::getMaxWorkingHeroCountByLevel(c.level), c.size);
    }
    setPlayerLevel(35);
    EXPECT_EQ(my().maxWorkingHeroCount(), 5);
    EXPECT_EQ(my().getNextAddWorkingHeroCountLv(), 40);  // although the line-up is at its largest
    // Pairs of line-up size and the level that opens it. Sizes 2 to 5 agree with the steps above,
    // for example 4 heroes at level 20, while the sizes out of range, 0 and 6, both answer 30.
    const int unlock[][2] = {{1, 2}, {2, 3}, {3, 10}, {4, 20}, {5, 30}, {6, 30}, {0, 30}};
    for (const auto& u : unlock) EXPECT_EQ(MyHerosInfo::getUnlockHeroLevelByCount(u[0]), u[1]) << u[0];
}

TEST_F(RosterTest, AddingAHeroPutsItToWorkOnlyWithRoom) {
    struct Case {
        const char* name;
        int level;
        Sids expectLineUp;
        // -1 means that the new hero is owned but has no slot; isWorking() must be true exactly
        // when this is 0 or more.
        int expectLocOfNew;
        Names expectEvents;
    };
    const Case cases[] = {
        {"level 3 refuses a third hero silently", 3, {1, 2}, -1, {MyEvent::HERO_LIST_CHANGE}},
        {"level 10 puts it to work at slot 2", 10, {1, 2, 3}, 2,
         {MyEvent::HERO_WORKING_CHANGED, MyEvent::HERO_LIST_CHANGE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level comes before lineUp because it decides how many heroes fit, and the reset
        // comes before both.
        GameUtils::resetMyInfo();
        setPlayerLevel(c.level);
        lineUp({1, 2});
        TextAlert::clear();
        // Counted right before the hero is added, so that tips from building the line-up cannot
        // hide or fake one from addHero.
        const auto toastsBefore = TextAlert::recentTexts().size();
        // Listening starts after lineUp, which keeps the events of the preparation out of the
        // comparison.
        vtest::EventNames log(my(), kRosterEvents);
        auto hero = std::make_shared<HeroInfo>(10003, 3);
        my().addHero(hero);
        EXPECT_EQ(lineUpSids(), c.expectLineUp);
        EXPECT_EQ(hero->loc, c.expectLocOfNew);
        EXPECT_EQ(hero->isWorking(), c.expectLocOfNew >= 0);
        EXPECT_EQ(log.names, c.expectEvents);
        EXPECT_EQ(TextAlert::recentTexts().size(), toastsBefore);  // the room test shows no tip
        EXPECT_EQ(my().heroList().size(), 3u);
    }
}

TEST_F(RosterTest, AFullLineUpRefusesAnotherWorkingHeroWithTheTip) {
    setPlayerLevel(3);
    lineUp({1, 2});
    owned(3);
    vtest::EventNames log(my(), kRosterEvents);
    // Level 3 allows two working heroes and both places are taken, so hero 3 is turned away with
    // the tip, no event and no change of the line-up.
    EXPECT_FALSE(my().setHeroWorking(3, true));
    EXPECT_FALSE(my().setHeroWorking(2, true, true, 1));  // already working counts too
    ASSERT_FALSE(TextAlert::recentTexts().empty());
    EXPECT_EQ(TextAlert::recentTexts().back(), "上阵武将已满");
    EXPECT_FALSE(my().getHeroBySID(3)->isWorking());
    EXPECT_EQ(lineUpSids(), (Sids{1, 2}));
    EXPECT_TRUE(log.names.empty());
    EXPECT_FALSE(my().setHeroWorking(99, false));  // no such hero

    // Taking off works, with or without the event; the slot goes back to -1.
    EXPECT_TRUE(my().setHeroWorking(2, false));
    EXPECT_EQ(my().getHeroBySID(2)->loc, -1);
    // The third argument decides whether the event fires. With false, hero 3 takes the freed slot
    // 1 silently, so the log ends with the single event from taking hero 2 off.
    EXPECT_TRUE(my().setHeroWorking(3, true, false, 1));
    EXPECT_EQ(lineUpSids(), (Sids{1, 3}));
    EXPECT_EQ(log.names, Names{MyEvent::HERO_WORKING_CHANGED});
}

TEST_F(RosterTest, ChoosingTheMainHero) {
    struct Case {
        const char* name;
        int level;
        Sids start;  // main hero first, then slots 1, 2, …
        int chosen;
        Sids expectLineUp;
        Names expectLocs;  // "sid:loc" of the heroes that matter
    };
    // In the swap, hero 2 moves from slot 2 to 0 and hero 1 gets slot 2 in return. For a hero from
    // the bench, room decides: level 30 holds five, so with five at work the old main hero drops
    // to -1, but with two at work it keeps slot 0 beside the new main hero, who is listed first.
    const Case cases[] = {
        {"a working hero swaps slots with the main hero", 10, {1, 0, 2}, 2, {2, 1}, {"2:0", "1:2"}},
        {"a full line-up evicts the old main", 30, {1, 2, 3, 4, 5}, 6, {6, 2, 3, 4, 5}, {"1:-1", "6:0"}},
        {"with room the old main stays at slot 0", 30, {1, 2}, 6, {6, 1, 2}, {"1:0", "6:0"}},
        {"the main hero again keeps the line-up", 10, {1, 2}, 1, {1, 2}, {"1:0", "2:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUtils::resetMyInfo();
        setPlayerLevel(c.level);
        // 0 in the start list leaves a slot empty.
        owned(c.start[0]);
        my().setMainHero(c.start[0]);
        for (std::size_t i = 1; i < c.start.size(); ++i) {
            if (c.start[i] == 0) continue;
            owned(c.start[i]);
            ASSERT_TRUE(my().setHeroWorking(c.start[i], true, true, static_cast<int>(i)));
        }
        // A chosen hero that is not in the start list is owned but off the line-up, which sets the
        // bench cases apart from the swap.
        if (!my().hasHeroBySID(c.chosen)) owned(c.chosen);
        vtest::EventNames log(my(), kRosterEvents);
        my().setMainHero(c.chosen);
        EXPECT_EQ(my().mainHero->sid(), c.chosen);
        EXPECT_EQ(lineUpSids(), c.expectLineUp);
        // The server id is cut from the text before the colon and the pair is rebuilt from the
        // hero's real slot, so a failure prints both pairs in full.
        for (const auto& loc : c.expectLocs) {
            const int sid = std::stoi(loc.substr(0, loc.find(':')));
            EXPECT_EQ(std::to_string(sid) + ":" + std::to_string(my().getHeroBySID(sid)->loc), loc);
        }
        // Both events are expected in each case, even when the chosen hero already is the main
        // hero.
        EXPECT_EQ(log.names, (Names{MyEvent::HERO_WORKING_CHANGED, MyEvent::MAIN_HERO_CHANGE}));
    }
}

TEST_F(RosterTest, AMainHeroRefusedOrUnknown) {
    // Without a main hero and with the line-up full, the choice is refused, yet
    // both events fire.
    setPlayerLevel(1);
    // The third argument puts hero 1 to work without making it the main hero. It fills the one
    // place of level 1, and there is no main hero who could give way to hero 2.
    owned(1, 10001, true);
    owned(2);
    vtest::EventNames log(my(), kRosterEvents);
    my().setMainHero(2);
    EXPECT_EQ(my().mainHero, nullptr);
    EXPECT_EQ(TextAlert::recentTexts().back(), "上阵武将已满");
    EXPECT_EQ(log.names, (Names{MyEvent::HERO_WORKING_CHANGED, MyEvent::MAIN_HERO_CHANGE}));

    // Cleared so that the empty log further down speaks for the unknown id alone, which leaves a
    // trace line but fires nothing.
    log.names.clear();
    vtest::TraceCapture trace;
    my().setMainHero(42);
    EXPECT_TRUE(trace.contains("error , set main hero not found, sid is 42"));
    EXPECT_TRUE(log.names.empty());
}

TEST_F(RosterTest, LordSkillDuplicatesHeadHeroAndLordSkillRow) {
    // Three sources are tried in turn, as the checks of this test show: the main hero's id, then
    // the first owned hero's, then 10001 for an empty roster.
    EXPECT_EQ(my().headHeroID(), 10001);
    EXPECT_EQ(my().mSkillSDS(), nullptr);
    EXPECT_EQ(my().mainHeroSkillMulityCount(), 0);
    owned(5, 10002);
    EXPECT_EQ(my().headHeroID(), 10002);  // the first owned hero

    setPlayerLevel(30);
    // The last argument is the lord skill: heroes 1, 2 and 3 share skill 7 and hero 4 has 9.
    owned(1, 10003, false, 7);
    owned(2, 10001, false, 7);
    owned(3, 10001, false, 7);
    owned(4, 10001, false, 9);
    my().setMainHero(1);
    for (int sid : {2, 3, 4}) my().setHeroWorking(sid, true, true, sid - 1);
    // The main hero is not counted itself, so heroes 2 and 3 make 2. Once hero 3 is off the
    // line-up the answer falls to 1, as only working heroes count.
    EXPECT_EQ(my().mainHeroSkillMulityCount(), 2);
    EXPECT_EQ(my().headHeroID(), 10003);
    ASSERT_NE(my().mSkillSDS(), nullptr);
    EXPECT_EQ(my().mSkillSDS()->id(), 7);
    my().setHeroWorking(3, false);
    EXPECT_EQ(my().mainHeroSkillMulityCount(), 1);
    // This list holds hero ids, not server ids, so 10001 stands twice, for heroes 2 and 4.
    EXPECT_EQ(my().workingHeroIDList(), (std::vector<int>{10003, 10001, 10001}));
}

TEST_F(RosterTest, TheSkillListFollowsTheLineUpOrderAndTheArenaTeamNamesOwnedHeroes) {
    setPlayerLevel(10);
    owned(1, 10001);
    owned(2, 10002);  // no skill
    owned(3, 10003);
    my().setMainHero(1);
    my().setHeroWorking(2, true, true, 1);
    my().setHeroWorking(3, true, true, 2);
    // Three heroes work but hero 2 brings no skill, so the list is shorter than the line-up and
    // its index is not a slot.
    ASSERT_EQ(my().curSkillList().size(), 2u);
    EXPECT_EQ(my().curSkillList()[0]->heroSID(), 1);
    EXPECT_EQ(my().curSkillList()[1]->heroSID(), 3);
    // Heroes 1 and 3 swap slots, and the skill list has to follow without a further call.
    my().setMainHero(3);
    EXPECT_EQ(my().curSkillList()[0]->heroSID(), 3);

    // A server id may come as text, like "2". An id nobody owns (77), an entry without the key and
    // an entry that is no object are skipped, and the rest keep their order.
    my().setPvpWorkingHeroList(nlohmann::json::parse(R"([{"heroSid":3},{"heroSid":"2"},{"heroSid":77},{},5])"));
    ASSERT_EQ(my().pvpWorkingHeroList().size(), 2u);
    EXPECT_EQ(my().pvpWorkingHeroList()[0]->sid(), 3);
    EXPECT_EQ(my().pvpWorkingHeroList()[1]->sid(), 2);
    // Anything but a list empties the team instead of leaving the former one in place.
    my().setPvpWorkingHeroList(nlohmann::json::object());
    EXPECT_TRUE(my().pvpWorkingHeroList().empty());
}

TEST_F(RosterTest, GradedHeroesAreCounted) {
    // Heroes are counted, not grades: grades 1 and 4 give 2, and the hero left at its first grade
    // stays out.
    owned(1)->setGrade(1);
    owned(2);
    owned(3)->setGrade(4);
    EXPECT_EQ(my().getGradeHeroCount(), 2);
}

}  // namespace

// What cannot be is refused with a trace, as the login fill refuses it: a
// second hero under an owned server id, souls of 0 or fewer (which would
// otherwise take souls away from an owned stack).
TEST_F(RosterTest, TheAddersRefuseADuplicateServerIdAndSoulsBelowOne) {
    vtest::TraceCapture traces;
    auto first = owned(5, 10001);
    vtest::EventNames events(my(), {MyEvent::HERO_LIST_CHANGE});
    // Refusal goes by server id alone. Another hero under 5 and the very same object are both
    // turned away, whichever value the second argument has.
    my().addHero(std::make_shared<HeroInfo>(10003, 5), true);
    my().addHero(first, false);
    ASSERT_EQ(my().heroList().size(), 1U);
    EXPECT_EQ(my().getHeroBySID(5), first);
    EXPECT_TRUE(events.names.empty());
    EXPECT_TRUE(traces.contains("owned server id 5"));

    my().addHeroSoul(std::make_shared<HeroSoulInfo>(10003, 10));
    // The smallest int is written as a difference because 2147483648 does not fit an int, so its
    // negation would not be an int literal.
    for (const int count : {0, -50, -2147483647 - 1}) {
        SCOPED_TRACE(count);
        // Hero 10003 already has a stack of 10 and hero 10004 has none, so both ways are covered:
        // changing a stack and making a new one.
        my().addHeroSoul(std::make_shared<HeroSoulInfo>(10003, count));
        my().addHeroSoul(std::make_shared<HeroSoulInfo>(10004, count));
        ASSERT_TRUE(my().getHeroSoul(10003));
        EXPECT_EQ(my().getHeroSoul(10003)->count(), 10);
        EXPECT_FALSE(my().getHeroSoul(10004));
    }
    EXPECT_TRUE(traces.contains("souls of hero 10004 add nothing"));
    // 10 plus 2147483647 would pass the int range; the stack stops at the largest int.
    my().addHeroSoul(std::make_shared<HeroSoulInfo>(10003, 2147483647));
    EXPECT_EQ(my().getHeroSoul(10003)->count(), 2147483647);
}
