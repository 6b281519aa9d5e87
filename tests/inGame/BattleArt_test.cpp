// A battle of every game type on the product's views and the art the launcher
// loads (the battle driver, seeded), with a line-up whose skills reach every
// kind of battle art: crossbow buffs with their glow and the cast type's show
// on the crossbow (孙权's 连弩), a special animation that buffs the crossbow
// (夏侯惇), a skeletal show that buffs it (乐进), a grid strike that buffs it
// (张飞) and the wall's invisibility (荀彧), which, renewed within 30 s, the
// arena opponent breaks with its own show. Each hero casts twice by the skill
// button's road, and the arena's opponents cast their own skills; the trace of
// each battle holds no "not found" line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/gameConst/BonusConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/PvpBoss.h"
#include "support/BattleHarness.h"
#include "support/NotFoundRule.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

// Hero ids with their grades; grade 3 brings a hero's second skill.
constexpr std::pair<int, int> kLineUp[] = {{10003, 3}, {10010, 3}, {10504, 0}, {10035, 0}, {10007, 0}};

class BattleArt : public vtest::ShippedBattleTest {
protected:
    void TearDown() override {
        GameScene::setAutoBattleSwitch(false);
        ShippedBattleTest::TearDown();
    }

    // The player's working line-up.
    static void lineUp() {
        auto& my = GameUtils::myInfo();
        my.setExp(100000000);
        int sid = 101;
        for (const auto& [id, grade] : kLineUp) {
            auto hero = std::make_shared<HeroInfo>(id, sid);
            hero->setGrade(grade);
            my.addHero(hero, false);
            my.setHeroWorking(sid, true, false, sid - 101);
            if (sid == 101) my.setMainHero(sid);
            ++sid;
        }
        my.setCurBowLevel(3);
    }

    // The arena's opponents: the same heroes, strong enough to live through
    // the player's casts.
    static std::vector<std::shared_ptr<HeroInfo>> opponents() {
        std::vector<std::shared_ptr<HeroInfo>> out;
        for (const auto& [id, grade] : kLineUp) {
            auto hero = std::make_shared<HeroInfo>(id, 0);
            hero->setGrade(grade);
            hero->forceNpcLevel(60);
            out.push_back(hero);
        }
        return out;
    }

    // What the skill button does for each live hero of the player.
    static int castAll() {
        int casts = 0;
        for (const auto& role : GameFactory::heros)
            if (auto hero = std::dynamic_pointer_cast<Hero>(role); hero && !hero->isDead && hero->skillSDS()) {
                hero->castSkillBegin();
                ++casts;
            }
        return casts;
    }
};

TEST_F(BattleArt, EveryGameTypesBattleFindsAllTheArtItAsksFor) {
    struct Case {
        std::string type;
        std::string levelFile;
        int groupID;
        int levelID;
        int raidLv;
        // The arena: the configuration's opponents instead of the line-up's twins.
        bool configured = false;
    };
    const Case cases[] = {
        {LevelConst::TYPE_NORMAL, "res/data/level/1/1003.xml", 1, 1003, 1},
        {LevelConst::TYPE_HARD, "res/data/hlevel/1/1003.xml", 1, 1003, 1},
        {LevelConst::TYPE_INSTANCE, "res/data/instance/10001.xml", 0, 10001, 1},
        {LevelConst::TYPE_WOODMAN, "", 0, 20001, 1},
        {LevelConst::TYPE_ENDLESS, "", 0, 0, 1},
        {LevelConst::TYPE_TOWER, "", 0, 0, 1},
        {LevelConst::TYPE_PVP, "", 0, 0, 1},
        {LevelConst::TYPE_PVP, "", 0, 0, 1, true},
        {LevelConst::TYPE_RAID_BOSS, "", 0, 0, 3},
        {LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, "", 0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + (c.configured ? " (the configuration's opponents)" : ""));
        lineUp();
        GameUtils::myInfo().setCurTowerGameID(1);
        GameScene::setAutoBattleSwitch(true);
        vtest::TraceCapture trace;
        auto o = vtest::driverOptions({c.levelFile, c.type, c.levelID, c.groupID}, 9);
        o.raidLv = c.raidLv;
        o.realViews = true;
        // Offline arrows fell the arena's heroes at once: there the crossbow
        // rests, so that the opponents live to cast and to answer the wall's
        // invisibility.
        o.autoFire = c.type != LevelConst::TYPE_PVP;
        if (c.type == LevelConst::TYPE_PVP && !c.configured) o.pvpBossList = opponents();
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        int casts = 0;
        // The arena's opponents' casts: each time one of them enters its skill state.
        int opponentCasts = 0;
        std::map<const PvpBoss*, bool> skilling;
        const auto run = [&](int frames) {
            for (int i = 0; i < frames && !battle.driver().result().ended; ++i) {
                battle.driver().frame();
                for (const auto& monster : GameFactory::monsters)
                    if (const auto* boss = dynamic_cast<const PvpBoss*>(monster.get())) {
                        const bool now = boss->state() == RoleState::SKILL;
                        if (now && !skilling[boss]) ++opponentCasts;
                        skilling[boss] = now;
                    }
            }
        };
        // Two rounds of casts 8 s apart (the wall's invisibility renewed within
        // 30 s), 20 s in all; the arena's opponents, stronger, are given a
        // minute to cast their own.
        for (int round = 0; round < 2 && !battle.driver().result().ended; ++round) {
            run(60);
            casts += castAll();
            run(180);
        }
        run(c.type == LevelConst::TYPE_PVP ? 1800 : 180);
        EXPECT_GT(casts, 0) << "the line-up cast";
        if (c.type == LevelConst::TYPE_PVP) {
            EXPECT_GT(opponentCasts, 0) << "the opponents cast";
        }
        std::vector<std::string> missing;
        for (const auto& line : trace.lines())
            if (vtest::missingArtOrRow(line))
                missing.push_back(line);
        EXPECT_EQ(missing, std::vector<std::string>{});
        GameUtils::resetMyInfo();
    }
}

// A hero the tables do not hold (a reward of an id that names no row) joins
// the line-up and fights as the hero table's fall-back row, on the product's
// views: placed, drawn and casting like any other.
TEST_F(BattleArt, AHeroNamingNoRowFightsAsTheFallBackRow) {
    constexpr int kMissing = 2147483647;
    vtest::TraceCapture trace;
    lineUp();
    auto& my = GameUtils::myInfo();
    my.setHeroWorking(105, false, false, 0);
    GameUtils::addBonus(BonusConst::TYPE_HERO, kMissing, 200, 1, false);
    const auto hero = my.getHeroBySID(200);
    ASSERT_TRUE(hero && hero->isWorking());
    GameScene::setAutoBattleSwitch(true);
    auto o = vtest::driverOptions({"res/data/level/1/1003.xml", LevelConst::TYPE_NORMAL, 1003, 1}, 9);
    o.realViews = true;
    vtest::DriverHarness battle(o);
    ASSERT_TRUE(battle.driver().start());
    std::shared_ptr<Hero> fielded;
    for (int i = 0; i < 240 && !battle.driver().result().ended; ++i) {
        battle.driver().frame();
        if (!fielded)
            for (const auto& role : GameFactory::heros)
                if (auto h = std::dynamic_pointer_cast<Hero>(role); h && h->sid == 200) fielded = h;
    }
    ASSERT_TRUE(fielded) << "the hero takes the field";
    EXPECT_EQ(fielded->heroSds(), StaticData::getHero(kMissing));
    EXPECT_GT(castAll(), 0);
    for (int i = 0; i < 240 && !battle.driver().result().ended; ++i) battle.driver().frame();
    // Only the row is missing: its fall-back's art is all there.
    std::vector<std::string> missing;
    for (const auto& line : trace.lines())
        if (vtest::missingArtOrRow(line) && line != "hero data (id =2147483647) not found, use default instead")
            missing.push_back(line);
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_TRUE(trace.contains("hero data (id =2147483647) not found, use default instead"));
}

// Every skill of every hero the player can field or meet as an arena
// opponent (each hero row of class 0 with skills, at the grades 0, 3 and 6
// that bring its default, advanced and ghost skill), cast on the product's
// views on the player's side and on the opponent's: whatever picture its
// resShow, resHit, resBG, resCast, special animation or traps name is found
// where the battle loads it from (skill sheet, skeleton set or the in-battle
// atlas). The wall stands in the arena (the offline rules), so that the
// opponents have the whole fight to cast. One case per grade and side, so
// that the cases run side by side.
struct SkillSide {
    int grade;
    bool opponents;
};
// The arena opponents whose skill of that grade never finds a target from
// where they stop (an opponent's slot fires only with a target in reach), and
// why; every other opponent casts.
struct SilentOpponent {
    int grade;
    int heroId;
    const char* why;
};
constexpr SilentOpponent kSilentOpponents[] = {
    {3, 10403, "advanced skill 300286, cast type 24: an archer stops 470 px short of the heroes, and the wing "
               "skill looks for them only in the cells beside it (its block lies behind it)"},
    {3, 10404, "advanced skill 300289, cast type 2: a mage stops 310 px short of the heroes, beyond its front "
               "area of three columns"},
    {6, 10003, "ghost skill 300209, cast type 24: an archer, as 10403's advanced skill"},
};
class EverySkillOfEveryHero : public BattleArt, public ::testing::WithParamInterface<SkillSide> {};

TEST_P(EverySkillOfEveryHero, FindsItsArt) {
    const int grade = GetParam().grade;
    const bool opponents = GetParam().opponents;
    std::vector<int> heroes;
    for (const int id : StaticData::getAllHeroIDs(true))
        if (const auto row = StaticData::getHero(id); row->classType() == 0 && row->defaultSkill() != 0)
            heroes.push_back(id);
    std::sort(heroes.begin(), heroes.end());
    ASSERT_GE(heroes.size(), 40u);
    for (std::size_t first = 0; first < heroes.size(); first += 5) {
        const std::vector<int> group(heroes.begin() + static_cast<std::ptrdiff_t>(first),
                                     heroes.begin() + static_cast<std::ptrdiff_t>(std::min(first + 5, heroes.size())));
        std::vector<std::shared_ptr<HeroInfo>> infos;
        for (const int id : group) {
            auto hero = std::make_shared<HeroInfo>(id, 0);
            hero->setGrade(grade);
            hero->forceNpcLevel(60);
            infos.push_back(hero);
        }
        SCOPED_TRACE("from " + std::to_string(group.front()));
        auto& my = GameUtils::myInfo();
        my.setExp(100000000);
        int sid = 101;
        for (const auto& info : infos) {
            auto hero = std::make_shared<HeroInfo>(info->id(), sid);
            hero->setGrade(grade);
            my.addHero(hero, false);
            my.setHeroWorking(sid, true, false, sid - 101);
            if (sid == 101) my.setMainHero(sid);
            ++sid;
        }
        vtest::TraceCapture trace;
        auto o = opponents ? vtest::driverOptions({"", LevelConst::TYPE_PVP, 0, 0}, 4)
                           : vtest::driverOptions({"res/data/level/2/2003.xml", LevelConst::TYPE_NORMAL, 2003, 2}, 4);
        o.realViews = true;
        o.autoFire = false;
        // The wall stands (the offline rules), so that the opponents have the whole fight to cast.
        o.onlineRules = !opponents;
        if (opponents) o.pvpBossList = infos;
        vtest::DriverHarness battle(o);
        ASSERT_TRUE(battle.driver().start());
        const auto castBy = [&] {
            std::set<int> cast;
            for (const auto& role : battle.driver().tally().entries())
                if (role.casts > 0 && role.playerSide != opponents) cast.insert(role.heroId);
            return cast;
        };
        for (int i = 0; i < 30 * 170 && castBy().size() < group.size() && !battle.driver().result().ended; ++i) {
            if (!opponents && i % 90 == 30) castAll();
            battle.driver().frame();
        }
        // The last cast's effects, traps and shows play out.
        battle.driver().run(150);
        // Every hero of the player's side casts by the button; an opponent
        // only when its cooldown slot finds its skill's target in reach.
        if (opponents) {
            std::vector<int> silent, expected;
            std::string why;
            for (const int id : group) {
                if (!castBy().contains(id)) silent.push_back(id);
                for (const auto& s : kSilentOpponents)
                    if (s.grade == grade && s.heroId == id) {
                        expected.push_back(id);
                        why += "\n" + std::to_string(id) + ": " + s.why;
                    }
            }
            EXPECT_EQ(silent, expected) << "every opponent casts but those that cannot:" << why;
        } else {
            EXPECT_EQ(castBy().size(), group.size()) << "each hero cast";
        }
        std::vector<std::string> missing;
        for (const auto& line : trace.lines())
            if (vtest::missingArtOrRow(line)) missing.push_back(line);
        EXPECT_EQ(missing, std::vector<std::string>{});
        GameUtils::resetMyInfo();
    }
}

INSTANTIATE_TEST_SUITE_P(BattleArt, EverySkillOfEveryHero,
                         ::testing::Values(SkillSide{0, false}, SkillSide{0, true}, SkillSide{3, false},
                                           SkillSide{3, true}, SkillSide{6, false}, SkillSide{6, true}),
                         [](const ::testing::TestParamInfo<SkillSide>& info) {
                             return "Grade" + std::to_string(info.param.grade) +
                                    (info.param.opponents ? "AsOpponents" : "OnThePlayersSide");
                         });

}  // namespace
