// The hero skills by cast type on small fields of the simulator (1/30 s,
// seed 21): who each branch hits and for how much, the heals, the cooldown
// resets, the clones' resets, the shadows' rows and cells and the
// boss-killing strikes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BuffConst.h"
#include "data/gameConst/HitConst.h"
#include "data/staticData/sds/SkillSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/SpecSkillLogic.h"
#include "inGame/model/Trap.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/role/HeroSkillProbes.h"
#include "inGame/model/role/ShadowLvBu.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "support/TraceCapture.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using vtest::SkillField;

namespace {

// The id lies outside the 7001xx rows of HeroProbes, which SkillField::skill writes back into the
// table on each call. A test that needs a second skill takes SKILL + 1.
constexpr int SKILL = 710001;

// Expected damage comes from the caster itself, so the tests compare multiples of it and stay
// valid if the rows' attack or percentage changes.
int skillDamage(ARole& caster, int skillId) { return caster.getSkillDamage(*StaticData::getSkill(skillId)); }

// Finds shadows by their type in the shared object registry. A shadow is filed there at a frame's
// flush, so run one frame after the cast before calling this.
std::vector<std::shared_ptr<ShadowLvBu>> shadows() {
    std::vector<std::shared_ptr<ShadowLvBu>> found;
    for (const auto& object : GameFactory::gameObjs)
        if (auto shadow = std::dynamic_pointer_cast<ShadowLvBu>(object)) found.push_back(shadow);
    return found;
}

// The set merges shadows that share a row: two on row 1 would give {1}. A result of two rows
// therefore shows that the shadows stand apart.
std::set<int> shadowRows() {
    std::set<int> rows;
    for (const auto& shadow : shadows()) rows.insert(shadow->vIndex());
    return rows;
}

}  // namespace

// ---- strikes, areas, rows, traps ----

TEST(HeroSkills, EachBranchHitsItsCellsAndRowsForItsDamage) {
    struct Target {
        int row;
        double x;
        // Zero marks a bystander that must keep its full HP.
        int hits;  // times the skill damage
    };
    // The cell (column, line) is the hero's, and extra is XML appended to the skill row. Column c
    // stands at x = 205 + 70 * c, so column 3 is x 415.
    struct Case {
        const char* name;
        int castType;
        std::string extra;
        int column, line;
        std::vector<Target> targets;
    };
    const std::string area33 = "<areaHCount>3</areaHCount><areaVCount>3</areaVCount>";
    // With areaHCount 2 the cast takes the two fullest rows. Rows 2 and 3 hold five each and beat
    // row 0 with three and row 4 with one, hence hits of 1 there and 0 elsewhere.
    std::vector<Target> crowded;  // 3, 0, 5, 5, 1, 0, 0 monsters on rows 0–6
    for (int i = 0; i < 3; ++i) crowded.push_back({0, 500.0 + 60 * i, 0});
    for (int i = 0; i < 5; ++i) crowded.push_back({2, 400.0 + 60 * i, 1});
    for (int i = 0; i < 5; ++i) crowded.push_back({3, 400.0 + 60 * i, 1});
    crowded.push_back({4, 500, 0});
    // Targets come in pairs just inside and just outside a border. Type 19 has its nearest monster
    // at x 400, so 505 is hit (105 px away) and 506 is not. Type 17 with radius 1 leaves the
    // diagonal cell (row 1, x 275) alone, while type 171 with the same radius hits its diagonals.
    // Type 16 hits x 205 and 485 once and 345 twice, as two spans of columns 0-2 and 2-4 sharing
    // column 2 would.
    const std::vector<Case> cases = {
        {"type 2 from x 415 row 3: rows 2-4, x 449-660", 2, area33, 3, 3,
         {{2, 449, 1}, {4, 660, 1}, {3, 500, 1}, {3, 448, 0}, {3, 661, 0}, {1, 500, 0}, {5, 500, 0}}},
        {"type 2 from row 0: rows 0 and 1", 2, area33, 3, 0, {{0, 500, 1}, {1, 500, 1}, {2, 500, 0}}},
        {"type 17 from (0, 0)", 17, "<starRadio>1</starRadio>", 0, 0,
         {{0, 205, 1}, {0, 275, 1}, {1, 205, 1}, {1, 275, 0}, {0, 345, 0}, {2, 205, 0}}},
        {"type 24 from row 0", 24, area33, 3, 0,
         {{0, 345, 0}, {1, 345, 1}, {3, 345, 1}, {0, 415, 1}, {3, 415, 1}, {4, 415, 0}, {0, 500, 1}, {2, 500, 0}}},
        {"type 4 reaches beyond the edge", 4, "", 3, 3, {{3, 1200, 1}, {6, 900, 1}, {0, 300, 1}}},
        {"type 16 from column 1 strikes column 2 twice", 16, "<areaHCount>3</areaHCount><areaVCount>1</areaVCount>", 1, 3,
         {{3, 345, 2}, {3, 205, 1}, {3, 485, 1}, {3, 555, 0}, {2, 345, 0}}},
        {"type 171 strikes the whole square", 171, "<starRadio>1</starRadio>", 3, 3,
         {{2, 345, 1}, {4, 485, 1}, {3, 415, 1}, {3, 555, 0}, {1, 415, 0}}},
        {"type 25 with counts 3,0,5,5,1,0,0 takes rows 2 and 3", 25, "<areaHCount>2</areaHCount>", 0, 0, crowded},
        {"type 19 strikes within 105 px of the nearest", 19, "<randomHitCount>1</randomHitCount>", 0, 0,
         {{3, 400, 1}, {4, 505, 1}, {3, 506, 0}, {5, 420, 0}}},
        {"type 28 from column 7 strikes its row x 3 at once", 28, "<areaHCount>1</areaHCount><trapLastTime>5000</trapLastTime>", 7, 2,
         {{2, 300, 3}, {2, 800, 3}, {3, 800, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new field per case: monsters left from the previous case would change the row counts
        // and the nearest target.
        SkillField f;
        f.skill(SKILL, c.castType, c.extra);
        auto hero = f.b.hero(vtest::WARRIOR, c.column, c.line);
        std::vector<std::shared_ptr<vtest::TestRole>> monsters;
        // Made in the order of the targets, so index i below pairs a monster with its expectation.
        for (const auto& t : c.targets) monsters.push_back(f.b.monster(vtest::SOLDIER, t.row, t.x));
        const int damage = skillDamage(*hero, SKILL);
        // With a damage of 0 each expectation would read 0 == 0 and the case would prove nothing.
        ASSERT_GT(damage, 0);
        // Runs the logic step directly, without pause or clip. These branches strike within the
        // call, so the HP is read with no frame in between and no normal attack can mix in.
        vtest::castLogic(*hero, SKILL);
        for (std::size_t i = 0; i < monsters.size(); ++i)
            EXPECT_DOUBLE_EQ(vtest::lost(*monsters[i]), static_cast<double>(c.targets[i].hits) * damage)
                << "target " << i << " (row " << c.targets[i].row << ", x " << c.targets[i].x << ")";
    }
}

// The strikes start from the recorded jump points, not from the hero, who stands at cell (0, 0)
// away from row 3. With three columns ahead, the point at x 415 (column 3) covers columns 4-6 and
// the one at 485 (column 4) covers 5-7, so column 5 is hit twice. With areaVCount 1 the monster on
// row 2 stays out.
TEST(HeroSkills, WushuangStrikesTheFrontAreaFromEachJumpPoint) {
    SkillField f;
    f.skill(SKILL, 15, "<areaHCount>3</areaHCount><areaVCount>1</areaVCount>");
    auto hero = f.b.hero(vtest::WARRIOR, 0, 0);
    auto first = f.b.monster(vtest::SOLDIER, 3, 485);   // column 4
    auto both = f.b.monster(vtest::SOLDIER, 3, 555);    // column 5
    auto second = f.b.monster(vtest::SOLDIER, 3, 695);  // column 7
    auto elsewhere = f.b.monster(vtest::SOLDIER, 2, 555);
    // Must come before the cast, which reads the points; here they replace those a real jump would
    // have recorded.
    vtest::CastProbe::jumps(*hero, {{415, 370}, {485, 370}});
    vtest::castLogic(*hero, SKILL);
    const int damage = skillDamage(*hero, SKILL);
    EXPECT_DOUBLE_EQ(vtest::lost(*first), damage);
    EXPECT_DOUBLE_EQ(vtest::lost(*both), 2.0 * damage) << "inside both rectangles";
    EXPECT_DOUBLE_EQ(vtest::lost(*second), damage);
    EXPECT_DOUBLE_EQ(vtest::lost(*elsewhere), 0);
}

TEST(HeroSkills, CharmedMonstersAreNeverHit) {
    SkillField f;
    f.skill(SKILL, 4);
    // skill() adds to the rows written before, so the type 4 row stays in the table beside this
    // one.
    f.skill(SKILL + 1, 2, "<areaHCount>3</areaHCount><areaVCount>3</areaVCount>");
    auto hero = f.b.hero(vtest::WARRIOR, 3, 3);
    // Row 3, x 500 is a cell that both casts hit in the table test above, so a loss of 0 can come
    // only from the charm.
    auto charmed = f.b.monster(vtest::SOLDIER, 3, 500);
    charmed->addBuff(vtest::CHARM, HitConst::TYPE_SKILL);
    ASSERT_TRUE(charmed->charmed());
    vtest::castLogic(*hero, SKILL);
    vtest::castLogic(*hero, SKILL + 1);
    EXPECT_DOUBLE_EQ(vtest::lost(*charmed), 0);
}

TEST(HeroSkills, TypeFiveStrikesOneCellEveryTenthOfASecond) {
    SkillField f;
    f.skill(SKILL, 5, "<randomHitCount>4</randomHitCount>");
    auto hero = f.b.hero(vtest::WARRIOR, 1, 3);
    auto monster = f.b.monster(vtest::SOLDIER, 3, 500);
    const int damage = skillDamage(*hero, SKILL);
    vtest::castLogic(*hero, SKILL);
    EXPECT_DOUBLE_EQ(vtest::lost(*monster), 0) << "the strikes wait on the battle juggler";
    f.b.battle.frames(1);
    EXPECT_DOUBLE_EQ(vtest::lost(*monster), damage);
    // Four frames since the cast make 133 ms: the first strike fell in the first frame and the
    // second is due about 100 ms later.
    f.b.battle.frames(3);  // 133 ms
    EXPECT_DOUBLE_EQ(vtest::lost(*monster), 2.0 * damage);
    // ms(300) runs 300 / 33 + 1 = 10 frames, about 467 ms since the cast, enough for the last of
    // four strikes 100 ms apart.
    f.b.ms(300);
    EXPECT_DOUBLE_EQ(vtest::lost(*monster), 4.0 * damage) << "the only candidate takes all four";
}

TEST(HeroSkills, TypeFiveSparesSpecialTargetsWhenAskedAndStrikesColumnsZeroToEightOnAnEmptyField) {
    {
        SkillField f;
        f.skill(SKILL, 5, "<randomHitCount>3</randomHitCount><ignoreSpecTarget>1</ignoreSpecTarget>");
        auto hero = f.b.hero(vtest::WARRIOR, 1, 3);
        auto plain = f.b.monster(vtest::SOLDIER, 3, 500);
        // The boss stands one row below the plain monster at the same x, so its position does not
        // rule it out as a candidate.
        auto boss = f.boss(4, 500, 10000, 10000);
        vtest::castLogic(*hero, SKILL);
        f.b.ms(400);
        EXPECT_DOUBLE_EQ(vtest::lost(*plain), 3.0 * skillDamage(*hero, SKILL));
        EXPECT_DOUBLE_EQ(vtest::lost(*boss), 0);
    }
    // The first field ended with its block. Its destructor resets the player info and the tutorial
    // step, both static, and this constructor sets them up again.
    SkillField f;
    // Without monsters no HP can show where a strike fell, so the row names a picture and the
    // clips on the row containers give the cells.
    f.skill(SKILL, 5, "<randomHitCount>30</randomHitCount><useSkeleton>1</useSkeleton><resShow>strikeMark</resShow>");
    auto hero = f.b.hero(vtest::WARRIOR, 1, 3);
    vtest::TraceCapture traces;
    vtest::castLogic(*hero, SKILL);
    std::set<int> columns;
    std::set<std::pair<int, int>> cells;
    // 30 strikes at a tenth of a second take about 3 s, and 120 frames cover 4 s. Looking at each
    // frame catches a clip before it is gone, and the sets count a lasting clip once.
    for (int frame = 0; frame < 120; ++frame) {
        f.b.battle.frames(1);
        for (int row = 0; row < 7; ++row)
            for (const auto& child : GameFactory::lineContainer(row)->children())
                if (std::dynamic_pointer_cast<SimpleDBSkillMC>(child)) {
                    // Turns x back into a column: 765 - 205 = 560, and 560 / 70 = 8, the last
                    // column allowed below.
                    const int column = static_cast<int>(child->x() - 205) / 70;
                    columns.insert(column);
                    cells.insert({static_cast<int>(child->x()), row});
                }
    }
    // Stops the test here when no clip was seen, since begin() and rbegin() of an empty set must
    // not be dereferenced.
    ASSERT_FALSE(columns.empty());
    EXPECT_GE(*columns.begin(), 0);
    EXPECT_LE(*columns.rbegin(), 8);
    EXPECT_GT(cells.size(), 5u) << "strikes pick their cells independently";
}

// The hero's own row 2 takes one of the two places. The single monster makes row 5 the most
// crowded of the others, so it takes the second.
TEST(HeroSkills, TypeTwentyEightLaysTrapsToColumnTenOnEachChosenRow) {
    SkillField f;
    f.skill(SKILL, 28, "<areaHCount>2</areaHCount><trapLastTime>5000</trapLastTime>");
    auto hero = f.b.hero(vtest::WARRIOR, 7, 2);
    (void)f.b.monster(vtest::SOLDIER, 5, 800);
    vtest::castLogic(*hero, SKILL);
    f.b.battle.frames(1);
    // An entry appears only when a trap is found, so the size is the number of rows with traps.
    // Check it before reading columns[2] and columns[5], because operator[] would add a missing
    // row.
    std::map<int, std::set<int>> columns;
    for (int row = 0; row < 7; ++row)
        for (const auto& trap : GameFactory::lineTraps[static_cast<std::size_t>(row)])
            columns[row].insert(static_cast<int>(trap->x() - 205) / 70);
    EXPECT_EQ(columns.size(), 2u) << "its own row and the most crowded one";
    // From the caster's column 7 (x 695) to column 10 (x 905).
    EXPECT_EQ(columns[2], (std::set<int>{7, 8, 9, 10}));
    EXPECT_EQ(columns[5], (std::set<int>{7, 8, 9, 10}));
}

TEST(HeroSkills, TypeThirtyTwoBouldersHurtNoOneForEightSeconds) {
    SkillField f;
    f.skill(SKILL, 32, "<areaHCount>1</areaHCount>");
    auto hero = f.b.hero(vtest::WARRIOR, 2, 3);
    // The hero at column 2 stands at x 345 and reaches 200 px, to 545. The monster at 555 is out
    // of his normal attack, so its HP shows the boulder alone.
    auto ahead = f.b.monster(vtest::SOLDIER, 3, 555);  // beyond the hero's own reach
    vtest::castLogic(*hero, SKILL);
    f.b.battle.frames(1);
    ASSERT_EQ(GameFactory::stoneTrap.size(), 1u);
    EXPECT_DOUBLE_EQ(GameFactory::stoneTrap.front()->x(), 485) << "two columns ahead of the caster";
    // ms(7900) runs 240 frames, 8.0 s, and the unhurt monster is checked at that point. The next
    // 31 frames leave time for the boulder to reach it.
    f.b.ms(7900);
    EXPECT_DOUBLE_EQ(vtest::lost(*ahead), 0);
    f.b.ms(1000);
    EXPECT_GT(vtest::lost(*ahead), 0) << "then it rolls";
}

TEST(HeroSkills, TypeThirtyOneLaysARoundTrapUnderEachChosenHero) {
    SkillField f;
    // The count of 2 equals the number of heroes on the field, so both are chosen, the caster
    // included, and the random order does not matter.
    f.skill(SKILL, 31, "<randomHitCount>2</randomHitCount><starRadio>1</starRadio><trapLastTime>3000</trapLastTime>");
    auto caster = f.b.hero(vtest::WARRIOR, 1, 1);
    auto other = f.hero(vtest::MAGE, 77, 4, 5);
    vtest::castLogic(*caster, SKILL);
    f.b.battle.frames(1);
    std::set<std::pair<int, int>> at;
    for (const auto& row : GameFactory::lineTraps)
        for (const auto& trap : row) {
            EXPECT_EQ(trap->r(), 1);
            at.insert({static_cast<int>(trap->x()), trap->vIndex()});
        }
    // Column 1 is x 275 and column 4 is x 485, each trap on its hero's row.
    EXPECT_EQ(at, (std::set<std::pair<int, int>>{{275, 1}, {485, 5}}));
}

// ---- heals, resets, clones ----

TEST(HeroSkills, TypeSixHealsTheLowestLiveHeroAndNeverADeadOne) {
    SkillField f;
    f.skill(SKILL, 6);
    auto caster = f.b.hero(vtest::WARRIOR, 0, 0);
    auto half = f.hero(vtest::WARRIOR, 2, 1, 1);
    auto low = f.hero(vtest::WARRIOR, 3, 1, 2);
    auto dead = f.hero(vtest::WARRIOR, 4, 1, 3);
    half->setCurHP(half->maxHP() * 0.5);
    low->setCurHP(low->maxHP() * 0.3);
    // At 0 HP this hero has the lowest share of all, so a choice by HP alone would pick him over
    // the one at 30 %.
    dead->setCurHP(0);
    // Makes sure that setting the HP to 0 really marks the hero dead, which the choice of target
    // depends on.
    ASSERT_TRUE(dead->isDead);
    vtest::castLogic(*caster, SKILL);
    EXPECT_DOUBLE_EQ(low->curHP(), low->maxHP());
    EXPECT_DOUBLE_EQ(half->curHP(), half->maxHP() * 0.5);
    EXPECT_TRUE(dead->isDead);
    EXPECT_DOUBLE_EQ(dead->curHP(), 0);
}

TEST(HeroSkills, TypeNinetyNineEndsExactlyCountOtherCooldownsWithItsElementsDebuff) {
    SkillField f;
    f.skill(vtest::OWN_SKILL, 99,
            "<randomHitCount>2</randomHitCount><hitDebuffs>1001$2001$3001</hitDebuffs><specAnima>诸葛亮</specAnima>");
    auto caster = f.hero(vtest::SKILLED, 1, 0, 0);
    // Server ids 2 to 4 are the only valid candidates, and two of these three must be drawn. The
    // caster (1) and the quality 5 hero (5) are there to be passed over.
    for (int sid = 2; sid <= 4; ++sid) (void)f.hero(vtest::WARRIOR, sid, 1, sid);
    (void)f.hero(vtest::LENDER5, 5, 2, 5);
    auto monster = f.b.monster(vtest::SOLDIER, 3, 600);
    // Gives the cast no special clip. The source is static, and the HeroBattle destructor clears
    // it again.
    SkillConst::setSpecSkillAnimaSource([](const std::string&) { return nullptr; });
    for (int cast = 0; cast < 6; ++cast) {
        // Drops the calls of the previous cast, so the set below holds this cast's buttons only.
        // As a set, its size of 2 also means two different heroes.
        f.b.battle.hud().clearCalls();
        vtest::castAnima(*caster, vtest::OWN_SKILL);
        vtest::castLogic(*caster, vtest::OWN_SKILL);
        std::set<std::string> ended;
        for (const auto& call : f.b.battle.hud().calls())
            if (call.name == "coolDownEnd") ended.insert(call.args);
        EXPECT_EQ(ended.size(), 2u);
        EXPECT_FALSE(ended.count("1")) << "never the caster's own button";
        EXPECT_FALSE(ended.count("5")) << "never a hero of quality 5";
        // The element this cast used, 0 to 2. It is the index both of the debuff in 1001$2001$3001
        // and of the buff type in the array below.
        const int k = SpecSkillLogic::zhugeliangRandomInt();
        const int types[] = {BuffConst::TYPE_FIRE, BuffConst::TYPE_ICE, BuffConst::TYPE_LIGHTING};
        ASSERT_EQ(monster->getBuffByBuffType(types[k]).size(), 1u) << "element " << k;
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(monster->getBuffByBuffType(types[other]).empty(), other != k);
        // A debuff kept from this cast would break the next round's check that the other two
        // elements are absent.
        monster->removeAllBuffs();
    }
}

TEST(HeroSkills, TheClonesResetsComeOnlyAfterABorrowedPause) {
    {
        SkillField f;
        f.skill(vtest::OWN_SKILL, 30);
        auto cloner = f.hero(vtest::SKILLED, 1, 1, 1);
        (void)f.hero(vtest::WARRIOR, 2, 3, 3);  // lends the zero-pause skill
        // Starts the whole cast, unlike castLogic, because the pause between its beginning and its
        // logic is what matters here.
        cloner->castSkillBegin();
        EXPECT_EQ(cloner->cloneSkillID(), vtest::ZERO_PAUSE);
        f.b.ms(2500);
        EXPECT_EQ(f.b.battle.hud().count("resetSingleHeroCD"), 0);
        EXPECT_EQ(cloner->cloneSkillID(), vtest::ZERO_PAUSE) << "only its own logic clears it";
    }
    {
        SkillField f;
        f.skill(vtest::OWN_SKILL, 30);
        auto cloner = f.hero(vtest::SKILLED, 1, 1, 1);
        (void)f.hero(vtest::CASTER, 2, 3, 3);  // lends the skill of 1000 ms pause
        cloner->castSkillBegin();
        EXPECT_EQ(cloner->cloneSkillID(), vtest::PORTRAIT);
        // ms(2500) runs 76 frames, about 2.5 s, well past the borrowed pause of 1000 ms, so the
        // logic step has run.
        f.b.ms(2500);
        // An ASSERT, because the next line dereferences the last recorded call and needs one to
        // exist.
        ASSERT_EQ(f.b.battle.hud().count("resetSingleHeroCD"), 1);
        EXPECT_EQ(f.b.battle.hud().last("resetSingleHeroCD")->args, std::to_string(vtest::PORTRAIT));
        EXPECT_EQ(f.b.battle.hud().count("coolDownEnd"), 1);
        // The lender's server id, so it is his button that becomes ready, not the cloner's (1).
        EXPECT_EQ(f.b.battle.hud().last("coolDownEnd")->args, "2");
        EXPECT_EQ(cloner->cloneSkillID(), 0);
    }
    {
        SkillField f;
        // Type 35 borrows the same skill but resets several heroes through resetHeroCDs, where
        // type 30 resets the lender alone.
        f.skill(vtest::OWN_SKILL, 35);
        auto cloner = f.hero(vtest::SKILLED, 1, 1, 1);
        (void)f.hero(vtest::CASTER, 2, 3, 3);
        cloner->castSkillBegin();
        f.b.ms(2500);
        ASSERT_EQ(f.b.battle.hud().count("resetHeroCDs"), 1);
        EXPECT_EQ(f.b.battle.hud().last("resetHeroCDs")->args,
                  std::to_string(vtest::OWN_SKILL) + " 6 " + std::to_string(vtest::OWN_SKILL));
        EXPECT_EQ(cloner->cloneSkillID(), 0);
    }
}

TEST(HeroSkills, TheResetDrawSparesTheGivenSkillsTheDeadAndTheHighQualities) {
    using B = GameScene::SkillBtnState;
    // Each button is a skill id, a quality and whether its hero lives. Skill 2 appears twice to
    // show that sparing it protects the first button only.
    const std::vector<B> buttons = {{1, 3, true}, {2, 3, true}, {2, 3, true}, {3, 5, true}, {4, 2, false}, {5, 4, true}};
    Random::battle().seed(21);
    // Caster's skill 1, up to 10 resets, skill 2 spared. Of the six buttons, index 0 is the
    // caster's, 1 is spared, 3 has quality 5 and 4 is dead. That leaves 2 and 5, so asking for
    // more than there are returns what there is.
    const auto all = GameScene::drawHeroCDResets(buttons, 1, 10, 2);
    EXPECT_EQ(std::set<std::size_t>(all.begin(), all.end()), (std::set<std::size_t>{2, 5}))
        << "the caster's skill, the first button of the spared one, quality 5 and the dead are out";
    // A spared skill of 0 matches no button here, so index 1 is a candidate again and the count of
    // 1 is the limit.
    EXPECT_EQ(GameScene::drawHeroCDResets(buttons, 1, 1, 0).size(), 1u);
    EXPECT_TRUE(GameScene::drawHeroCDResets(buttons, 1, 0, 0).empty());
    EXPECT_TRUE(GameScene::endsSingleHeroCD(buttons[1], 2));
    EXPECT_FALSE(GameScene::endsSingleHeroCD(buttons[3], 3)) << "quality 5";
    EXPECT_FALSE(GameScene::endsSingleHeroCD(buttons[4], 4)) << "dead";
}

TEST(HeroSkills, TheWallAndTheAlliesHeals) {
    SkillField f;
    f.skill(SKILL, 12, "<wallHeal>1</wallHeal>");
    f.skill(SKILL + 1, 3);
    auto caster = f.b.hero(vtest::WARRIOR, 0, 0);
    auto hurt = f.hero(vtest::WARRIOR, 2, 2, 2);
    auto monster = f.b.monster(vtest::SOLDIER, 3, 600);
    auto& data = *GameSceneUtil::myInfoDatas;
    // (Offline every wall HP change walks the wall to 1 HP.)
    const bool wasNet = ConfigInfo::ISNET;
    // The flag is global, so the old value is put back as soon as the wall has been checked.
    ConfigInfo::ISNET = true;
    data.setOrgCurHP(1000);
    data.setCurHP(990);
    // Reads the stored value back instead of assuming 990. The check below makes sure there is
    // room, as a full wall could not show the heal.
    const int before = data.curHP();
    ASSERT_LT(before, data.maxHP());
    vtest::castLogic(*caster, SKILL);
    EXPECT_EQ(data.curHP(), before + 1);
    ConfigInfo::ISNET = wasNet;
    hurt->setCurHP(10);
    vtest::castLogic(*caster, SKILL + 1);
    EXPECT_DOUBLE_EQ(hurt->curHP(), hurt->maxHP()) << "type 3 heals every live hero after its strike";
    EXPECT_DOUBLE_EQ(vtest::lost(*monster), skillDamage(*caster, SKILL + 1));
}

// ---- Lü Bu, Cao Pi, Cao Jie ----

TEST(HeroSkills, LuBusStrikesKillOrHalveBossesAndDealFiveTimesToARaidBoss) {
    // The last field is the HP left after one strike. For type 34 on the boss, half of the current
    // 10000 and the damage of 800 leave 4200; half of the maximum of 40000 would have killed it. A
    // raid boss loses 800 * 5 = 4000.
    struct Case {
        const char* name;
        int castType;
        const char* target;  // "boss", "raid", "plain"
        double hp, maxHp, expectedHp;
    };
    // A skill damage of 800: 160 % of the attack 500.
    const std::vector<Case> cases = {
        {"34 on a boss of 10000 / 40000", 34, "boss", 10000, 40000, 4200},
        {"36 on a boss", 36, "boss", 10000, 40000, 0},
        {"36 on a raid boss: x 5 as a skill hit", 36, "raid", 100000, 100000, 96000},
        {"34 on a raid boss", 34, "raid", 100000, 100000, 96000},
        {"36 on a plain monster", 36, "plain", 10000, 10000, 0},
        {"34 on a plain monster", 34, "plain", 10000, 10000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkillField f;
        // The row now holds two damage elements, 100 from skill() and this 160. The assertion of
        // 800 below confirms that the later one counts.
        f.skill(SKILL, c.castType, "<damage>160</damage>");
        auto hero = f.b.hero(vtest::WARRIOR, 1, 3);
        ASSERT_EQ(skillDamage(*hero, SKILL), 800);
        std::shared_ptr<Monster> target;
        if (std::string(c.target) == "boss") {
            (void)f.b.monster(vtest::SOLDIER, 2, 500);  // a plain one first in the registry
            auto boss = f.boss(3, 700, c.hp, c.maxHp);
            // A defence far above the damage of 800: the expected HP holds only if these strikes
            // ignore it.
            boss->setDef(50000);
            target = boss;
        } else if (std::string(c.target) == "raid") {
            target = f.raidBoss(3, 700, c.hp);
        } else {
            target = f.b.monster(vtest::SOLDIER, 3, 700);
        }
        vtest::castLogic(*hero, SKILL);
        // Read before the next frame puts the shadows on the field, so their own attacks cannot
        // lower the HP.
        EXPECT_DOUBLE_EQ(target->curHP(), c.expectedHp);
        f.b.battle.frames(1);
        EXPECT_EQ(shadowRows(), (std::set<int>{1, 5})) << "two shadows with every strike";
    }
}

TEST(HeroSkills, CaoPiStrikesTheNearestBossOrTheFirstPlainMonsterLeftOfTheEdge) {
    SkillField f;
    f.skill(SKILL, 101, "<damage>160</damage>");
    f.skill(SKILL + 1, 103);
    auto hero = f.b.hero(vtest::WARRIOR, 1, 3);
    // First in the registry but past the right edge, so the cast must skip it and go on to the
    // next one.
    auto beyond = f.b.monster(vtest::SOLDIER, 2, 1000);
    auto first = f.b.monster(vtest::SOLDIER, 3, 800);
    auto second = f.b.monster(vtest::SOLDIER, 4, 400);
    vtest::castLogic(*hero, SKILL);
    // The skill damage plus half of 10000 HP. The monster at x 400 is closer to the hero but was
    // made later, so among plain monsters the order of creation decides, not the distance.
    EXPECT_DOUBLE_EQ(vtest::lost(*first), 800 + 5000);
    EXPECT_DOUBLE_EQ(vtest::lost(*second), 0);
    EXPECT_DOUBLE_EQ(vtest::lost(*beyond), 0);
    // Plain monsters still stand nearer than this boss, yet the cast takes the boss. With a
    // defence of 50000, only a strike that ignores it can kill.
    auto boss = f.boss(5, 900, 30000, 30000);
    boss->setDef(50000);
    vtest::castLogic(*hero, SKILL + 1);
    EXPECT_TRUE(boss->isDead) << "type 103 takes its whole max HP";
}

TEST(HeroSkills, CaoJieHitsTheNearestBossesAndDebuffsThem) {
    SkillField f;
    f.skill(SKILL, 105, "<hitDebuffs>4001</hitDebuffs><hitEffectQuality>0</hitEffectQuality>");
    auto hero = f.b.hero(vtest::WARRIOR, 1, 3);
    auto near = f.boss(2, 500, 10000, 10000);
    auto far = f.boss(4, 800, 10000, 10000);
    // Stands between the two bosses, nearer than the far one, so it is spared for not being a boss
    // and not for its distance.
    auto plain = f.b.monster(vtest::SOLDIER, 3, 600);
    vtest::castLogic(*hero, SKILL);
    const int damage = skillDamage(*hero, SKILL);
    EXPECT_DOUBLE_EQ(vtest::lost(*near), damage);
    EXPECT_DOUBLE_EQ(vtest::lost(*far), damage);
    EXPECT_DOUBLE_EQ(vtest::lost(*plain), 0) << "two bosses fill the count";
    EXPECT_TRUE(near->isFrozen());
}

// ---- shadows: rows and cells ----

TEST(HeroSkills, ShadowsStandOnRowsThatCoverRowsZeroThreeAndSix) {
    struct Case {
        int casterRow;
        std::vector<int> counts;  // monsters on rows 0, 3 and 6
        std::set<int> rows;
    };
    // Two shadows serve two of the rows 0, 3 and 6: {2, 5} leaves out row 0, {1, 5} row 3 and {1,
    // 4} row 6. A caster on one of these rows covers it himself, so that row is left out.
    // Otherwise the one with the fewest monsters is: counts 1, 4, 4 leave out row 0. On the tie 4,
    // 1, 1 it is row 3, not row 6.
    const std::vector<Case> cases = {
        {0, {0, 0, 0}, {2, 5}}, {3, {0, 0, 0}, {1, 5}}, {6, {0, 0, 0}, {1, 4}},
        {2, {4, 1, 1}, {1, 5}}, {2, {1, 4, 4}, {2, 5}}, {4, {3, 3, 1}, {1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("caster row " + std::to_string(c.casterRow));
        SkillField f;
        f.skill(SKILL, 33);
        auto hero = f.b.hero(vtest::WARRIOR, 0, c.casterRow);
        const int rows[] = {0, 3, 6};
        for (int i = 0; i < 3; ++i)
            for (int n = 0; n < c.counts[static_cast<std::size_t>(i)]; ++n)
                (void)f.b.monster(vtest::SOLDIER, rows[i], 900 + 5 * n);
        vtest::castLogic(*hero, SKILL);
        f.b.battle.frames(1);
        EXPECT_EQ(shadowRows(), c.rows);
        for (const auto& shadow : shadows()) {
            // A shadow strikes with the hero's normal attack, not with the damage of the skill
            // that called it.
            EXPECT_EQ(shadow->damage(), hero->getNormalAtkDamage());
            EXPECT_FALSE(shadow->isFromBoss);
        }
    }
}

TEST(HeroSkills, AShadowTakesTheFirstFreeColumnDownwardThenUpward) {
    SkillField f;
    (void)f.hero(vtest::WARRIOR, 1, 2, 1);
    // The arguments are the row and the column to start from. Column 2 is taken, so the search
    // goes down to 1.
    EXPECT_EQ(ShadowLvBu::freeColumn(1, 2), 1);
    EXPECT_EQ(ShadowLvBu::freeColumn(2, 2), 2) << "another row's hero takes nothing";
    (void)f.hero(vtest::WARRIOR, 2, 0, 1);
    (void)f.hero(vtest::WARRIOR, 3, 1, 1);
    // With columns 0, 1 and 2 taken, nothing is free downward and the search turns upward to 3.
    EXPECT_EQ(ShadowLvBu::freeColumn(1, 2), 3);
    // A free starting column is taken as it is, without looking for a lower one.
    EXPECT_EQ(ShadowLvBu::freeColumn(1, 4), 4);
}
