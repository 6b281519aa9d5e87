// Arena opponents on the simulator (1/30 s frames, seed 11): the arena
// parameters and the master-skill factor on their numbers, the wall hit, the
// hits they take, the cast-type table against the player's heroes, the
// cooldown resets of team-mates, the clone casts and the enemy shadows.
#include "inGame/model/role/monsters/PvpBoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>

#include "BossProbes.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/DisplayObjectContainer.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/SpecSkillLogic.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Trap.h"
#include "inGame/model/Wall.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/HeroSkillCast.h"
#include "inGame/model/role/ShadowLvBu.h"
#include "inGame/sim/SimViewFactory.h"
#include "toolkit/utils/Random.h"

using namespace varnholt;
using namespace vtest;

namespace {

// Ids of the hero rows filled in SetUp. They differ in the skill they name, in quality (O_STAR5
// has 5, the others 3) and in type (O_MAGE has 2, the others 1).
enum OpponentRow { O_CASTER = 9301, O_MATE = 9302, O_MATE2 = 9303, O_STAR5 = 9304, O_LENDER = 9305, O_MAGE = 9306 };
constexpr int S_CAST = 930001;    // the caster's skill, rewritten by each test
constexpr int S_LENT = 930002;    // the lender's: type 4, pause 600
constexpr int S_MATE = 930003;    // the team-mates': type 4, cooldown 20000
// A buff of type 8 that halves the damage its bearer takes. The mirrored casts also use it as a
// mark that a team-mate was buffed.
constexpr int DAMAGE_DEC = 931001;
constexpr int M_ATTACK = 10399;   // type 1, 120 %, warriors only

std::string opponentRow(int id, int skill, int quality = 3, int type = 1) {
    // Speed 0 keeps an opponent in the cell it was put in; the expectations by column and row
    // depend on that. The last two numbers are the range 80 and the attack 100.
    return enemyRow(id, 0, type, 80, 100,
                    {{"speed", "0"}, {"weight", "1"}, {"defaultSkill", std::to_string(skill)},
                     {"quality", std::to_string(quality)}});
}

// Widens the access of the cast steps and changes nothing else. Calling castSkillLogic directly
// applies a skill's effect at once, without the pause that castSkillBegin may start.
class PvpBossProbe : public PvpBoss {
public:
    using PvpBoss::PvpBoss;
    using PvpBoss::castSkill;
    using PvpBoss::castSkillBegin;
    using PvpBoss::castSkillLogic;
};

class PvpBossTest : public BossBattle {
protected:
    void SetUp() override {
        BossBattle::SetUp();
        fillTable("hero", enemyRow(HERO_ROW, 0, 3, 300, 100) + opponentRow(O_CASTER, S_CAST) +
                              opponentRow(O_MATE, S_MATE) + opponentRow(O_MATE2, S_MATE) +
                              opponentRow(O_STAR5, S_MATE, 5) + opponentRow(O_LENDER, S_LENT) +
                              opponentRow(O_MAGE, S_MATE, 3, 2));
        // Hero rows refer to skills by id, so the skill table has to be filled before a test
        // creates its first opponent.
        castSkill(4);
        fillTable("buff", row({{"id", std::to_string(DAMAGE_DEC)}, {"type", "8"}, {"lastTime", "100000"},
                               {"heroAttrPercentChange", "50"}}) +
                              row({{"id", "81010000"}, {"type", "81"}, {"lastTime", "100000"}}));
        fillTable("mSkill", row({{"id", std::to_string(M_ATTACK)}, {"type", "1"}, {"value", "120"},
                                 {"classType", "1"}}));
        // As the tests below show, parameter 1 multiplies skill damage, 2 the damage to the wall,
        // 3 the opponent's HP and 4 the skill hits it takes. The defaults 2, 0.5, 1 and 3 make a
        // factor left out or applied twice change the number, except for the neutral third.
        params(2, 0.5, 1, 3);
        fillTable("pvpExp", row({{"id", "1"}}));  // the player's rank, no factors
    }

    // The arena parameters 1 to 4.
    static void params(double p1, double p2, double p3, double p4) {
        fillTable("pvpParam", row({{"id", "1"}, {"value", std::to_string(p1)}}) +
                                  row({{"id", "2"}, {"value", std::to_string(p2)}}) +
                                  row({{"id", "3"}, {"value", std::to_string(p3)}}) +
                                  row({{"id", "4"}, {"value", std::to_string(p4)}}));
    }
    // The caster's skill of that cast type (damage 500 % of attack 100: 1000
    // after parameter 1), with fields over the defaults.
    static void castSkill(int castType, std::map<std::string, std::string> extra = {}) {
        std::map<std::string, std::string> f{{"damage", "500"}, {"cd", "20000"}, {"bossDialog", ""}};
        // A field in extra replaces the default of the same name, so a test can also change the
        // damage or the cooldown.
        for (auto& [k, v] : extra) f[k] = v;
        // The whole skill table is written again, so the lender's, the team-mates' and the
        // invulnerability-breaking rows must come along each time. Opponents already on the field
        // keep their skill id and meet the new row at their next cast.
        fillTable("skill", skillRow(S_CAST, castType, f) +
                               skillRow(S_LENT, 4, {{"pauseTime", "600"}, {"damage", "100"}, {"bossDialog", ""}}) +
                               skillRow(S_MATE, 4, {{"cd", "20000"}, {"bossDialog", ""}}) +
                               skillRow(SkillConst::ID_BREAK_INVI, SkillConst::CAST_TYPE_BOSS_ANTI_INVI,
                                        {{"bossDialog", ""}}));
    }
    // An opponent hero standing at the centre of the cell, on the field.
    std::shared_ptr<PvpBossProbe> opponent(int heroId, int column, int line) {
        auto info = std::make_shared<HeroInfo>(heroId, 0);
        auto view = GameFactory::viewFactory->makeRoleView(RoleViewKind::PvpBoss, heroId, 1);
        auto b = GameObject::create<PvpBossProbe>(info, view, line);
        b->setPos(MonsterFactory::getPosxByGridX(column), MonsterFactory::getPosyByGridY(line));
        b->updateByLv(1);
        b->addToScene();
        // The frame files the new role in the registries, so the caller can use it at once. It
        // also moves the battle on by a frame per opponent.
        frames(1);
        return b;
    }
    std::shared_ptr<Hero> heroAt(int column, int line) {
        return hero(line, MonsterFactory::getPosxByGridX(column));
    }
};

TEST_F(PvpBossTest, AStarReachingColumn0TakesTheSkillDamageOverP1TimesP2FromTheWall) {
    castSkill(SkillConst::CAST_TYPE_STAR, {{"starRadio", "1"}});
    // From column 1 a radius of 1 reaches column 0, which is what brings the wall into the star.
    auto caster = opponent(O_CASTER, 1, 3);
    EXPECT_EQ(caster->getSkillDamage(*StaticData::getSkill(S_CAST)), 1000) << "500 % of 100, × p1 2";
    caster->castSkillLogic(S_CAST);
    // The doubling by parameter 1 is taken out again before parameter 2 applies: 1000 / 2 × 0.5 =
    // 250.
    EXPECT_EQ(wallHP(), 1000 - 250);
    // Invisible, the wall takes nothing.
    GameFactory::gameScene->wall()->addBuff(81010000, 100000, true);
    caster->castSkillLogic(S_CAST);
    EXPECT_EQ(wallHP(), 750);
}

TEST_F(PvpBossTest, P4ScalesThePlayersSkillHitsNotTheOpponentsOnHeroes) {
    auto caster = opponent(O_CASTER, 6, 3);
    auto h = heroAt(2, 3);
    frames(1);
    caster->castSkillLogic(S_CAST);
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 1000) << "type 4: the skill damage, no p4";
    const double full = caster->curHP();
    // Three times 100 for a skill hit. The melee hit that follows adds a plain 100, so the total
    // loss is 400.
    caster->beHitted(100, HitConst::TYPE_SKILL);
    EXPECT_DOUBLE_EQ(caster->curHP(), full - 300) << "× p4 3";
    caster->beHitted(100, HitConst::TYPE_MELEE);
    EXPECT_DOUBLE_EQ(caster->curHP(), full - 400) << "a melee hit unscaled";
}

TEST_F(PvpBossTest, AnArrowUnderAHalfReductionLosesThreeQuarters) {
    auto caster = opponent(O_CASTER, 6, 3);
    ASSERT_TRUE(caster->addBuff(DAMAGE_DEC, HitConst::TYPE_SKILL));
    const double full = caster->curHP();
    // An arrow meets the 50 % reduction twice, 400 to 200 to 100. The ranged hit below goes
    // through beHitted and meets it once, which adds 200 for a total of 300.
    caster->playerHitted(400, 0);
    EXPECT_DOUBLE_EQ(caster->curHP(), full - 100);
    caster->beHitted(400, HitConst::TYPE_RANGE);
    EXPECT_DOUBLE_EQ(caster->curHP(), full - 300) << "other hits meet the reduction once";
}

TEST_F(PvpBossTest, StatsFollowTheParametersRanksAndTheMasterSkill) {
    params(2, 0.5, 7, 1);
    auto& vo = *GameSceneUtil::vo;
    vo.pvpMSkill = M_ATTACK;
    vo.pvpMSkillCount = 2;
    // Row 1 is the player's rank and row 2 the opponent's. The player's hp and cd act on the
    // opponent, giving HP × 1.5 and a cooldown of 20000 × 0.5, while the opponent's own row raises
    // its attack and skill damage.
    fillTable("pvpExp", row({{"id", "1"}, {"hp", "0.5"}, {"def", "1"}, {"cd", "-0.5"}}) +
                            row({{"id", "2"}, {"atkDamage", "0.1"}, {"skillDamage", "0.2"}}));
    vo.targetPlayerPvpExpSDS = StaticData::getPvpExp(2);
    // The parameters, the ranks and the master skill are set before this line so that they are in
    // place when the opponents compute their stats.
    auto warrior = opponent(O_CASTER, 6, 3);
    auto mage = opponent(O_MAGE, 6, 5);
    // 1.2 to the power 1.5 is about 1.3145, so the attack of 100 becomes 131 after truncation.
    EXPECT_EQ(warrior->atk(), static_cast<int>(100 * std::pow(1.2, 1.5))) << "value / 100 ^ (1 + 2 / 4)";
    EXPECT_EQ(mage->atk(), 100) << "a master skill for warriors leaves the mage";
    EXPECT_DOUBLE_EQ(mage->maxHP(), 10000 * 1.5 * 7);
    EXPECT_EQ(mage->getNormalAtkDamage(), 110);
    // The rank's 0.2 is applied and truncated first, then doubled by parameter 1: 120 × 2 = 240.
    EXPECT_EQ(mage->getSkillDamage(*StaticData::getSkill(S_MATE)), static_cast<int>(100 * 1.2) * 2);
    ASSERT_EQ(mage->cdSkills().size(), 1u);
    EXPECT_EQ(mage->cdSkills()[0].cd(), 10000) << "the player's cd −0.5";
    // The hero row does not name this skill. It stands in a list of its own, which is why cdSkills
    // holds S_MATE alone.
    EXPECT_EQ(mage->bossSkill(), (std::vector<int>{SkillConst::ID_BREAK_INVI}));
}

TEST_F(PvpBossTest, EveryCastTypeOfTheTableOnASmallField) {
    struct Case {
        int type;
        std::map<std::string, std::string> fields;
        const char* hit;  // heroes A (2, 3), B (2, 0), C (4, 0) that lose HP
        bool healed;      // the wounded team-mate is back to full
        int traps;
        int boulders;
        bool wall;
    } cases[] = {
        {3, {}, "ABC", true, 0, 0, false},
        {4, {}, "ABC", false, 0, 0, false},
        {6, {}, "", true, 0, 0, false},
        {7, {}, "", true, 0, 0, false},
        {12, {}, "", false, 0, 0, false},
        {29, {}, "", false, 0, 0, false},
        {2, {{"areaHCount", "3"}, {"areaVCount", "3"}}, "A", false, 0, 0, false},
        {16, {{"areaHCount", "3"}, {"areaVCount", "3"}}, "A", false, 0, 0, false},
        {17, {{"starRadio", "3"}}, "A", false, 0, 0, false},
        {19, {}, "AB", false, 0, 0, false},  // C is no centre, 140 px from B
        {24, {{"areaHCount", "1"}, {"areaVCount", "1"}}, "C", false, 0, 0, false},
        {25, {{"areaHCount", "1"}}, "BC", false, 0, 0, true},
        {28, {{"areaHCount", "1"}, {"trapLastTime", "5000"}}, "A", false, 6, 0, true},
        {32, {{"areaHCount", "1"}}, "", false, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        castSkill(c.type, c.fields);
        // The caster in column 5 of row 3 faces hero A on its own row. For type 2 a 3 × 3 area in
        // front covers columns 2 to 4 of rows 2 to 4, which takes in A and leaves out B and C on
        // row 0.
        auto caster = opponent(O_CASTER, 5, 3);
        auto mate = opponent(O_MATE, 8, 1);
        // Half HP makes a heal visible, since the check below asks for exactly full HP.
        mate->setCurHP(mate->maxHP() / 2);
        auto a = heroAt(2, 3);
        auto b = heroAt(2, 0);
        auto cc = heroAt(4, 0);
        frames(1);
        const int wallBefore = wallHP();
        // Counts the traps of every row. The counts from before the cast are subtracted later, so
        // only what this cast laid is compared.
        const auto traps = [] {
            std::size_t n = 0;
            for (const auto& line : GameFactory::lineTraps) n += line.size();
            return n;
        };
        const std::size_t trapsBefore = traps();
        const std::size_t bouldersBefore = GameFactory::stoneTrap.size();
        caster->castSkillLogic(S_CAST);
        // New traps and boulders are filed in the next frame; counted right after the cast, they
        // could be missed.
        frames(1);
        const std::string hit = c.hit;
        EXPECT_EQ(a->curHP() < 10000, hit.find('A') != std::string::npos);
        EXPECT_EQ(b->curHP() < 10000, hit.find('B') != std::string::npos);
        EXPECT_EQ(cc->curHP() < 10000, hit.find('C') != std::string::npos);
        EXPECT_EQ(mate->curHP() == mate->maxHP(), c.healed);
        EXPECT_EQ(traps() - trapsBefore, static_cast<std::size_t>(c.traps));
        EXPECT_EQ(GameFactory::stoneTrap.size() - bouldersBefore, static_cast<std::size_t>(c.boulders));
        EXPECT_EQ(wallHP() < wallBefore, c.wall);
        // Each case needs the same empty field. Roles, traps and boulders are all disposed of, the
        // next frame clears them out, and the wall goes back to 1000 so that its losses do not add
        // up.
        for (const auto& role : std::vector<std::shared_ptr<ARole>>{caster, mate, a, b, cc}) role->dispose();
        for (const auto& line : GameFactory::lineTraps)
            for (const auto& trap : line) trap->dispose();
        for (const auto& boulder : GameFactory::stoneTrap) boulder->dispose();
        frames(1);
        GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
    }
}

TEST_F(PvpBossTest, Type2StartingLeftOfColumn0HurtsTheWallFirst) {
    castSkill(SkillConst::CAST_TYPE_AREA_AT_FONT, {{"areaHCount", "3"}, {"areaVCount", "1"}});
    auto caster = opponent(O_CASTER, 0, 3);
    caster->setX(240);
    auto h = heroAt(0, 3);
    frames(1);
    // A value no hero can have here: if it is still -1 at the end, the wall's HP never changed and
    // the listener did not run.
    double heroAtWallHit = -1;
    // Reads the hero's HP at the moment the wall's HP change. Comparing final values could not
    // tell which of the two was struck first.
    GameSceneUtil::myInfoDatas->addEventListener(MyEvent::HP_CHANGE, [&](engine::Event&) { heroAtWallHit = h->curHP(); });
    caster->castSkillLogic(S_CAST);
    EXPECT_DOUBLE_EQ(heroAtWallHit, 10000) << "the wall first";
    EXPECT_EQ(wallHP(), 750);
    EXPECT_DOUBLE_EQ(h->curHP(), 9000);
}

TEST_F(PvpBossTest, LuBusStrikesHitTheFirstHeroRawAndRoundTrapsGoUnderTeamMates) {
    // 34: half the current HP plus the skill damage, whatever the defence.
    castSkill(SkillConst::CAST_TYPE_LV_BU_ADV);
    auto caster = opponent(O_CASTER, 8, 3);
    auto first = heroAt(2, 1);
    auto second = heroAt(3, 4);
    frames(1);
    // Such a defence would swallow an ordinary hit. The exact loss of 8000 / 2 + 1000 = 5000 shows
    // that the strike ignores it.
    first->setDef(40000);
    first->setCurHP(8000);
    caster->castSkillLogic(S_CAST);
    EXPECT_DOUBLE_EQ(first->curHP(), 8000 - (4000 + 1000));
    EXPECT_DOUBLE_EQ(second->curHP(), 10000) << "the first hittable hero only";
    // 36: the whole max HP.
    castSkill(SkillConst::CAST_TYPE_LV_BU_ADV2);
    caster->castSkillLogic(S_CAST);
    EXPECT_TRUE(first->isDead);
    // No frame runs between the two casts, so the choice of target itself has to pass over the
    // hero who has just died.
    caster->castSkillLogic(S_CAST);
    EXPECT_TRUE(second->isDead) << "then the next one";

    // 31: randomHitCount distinct live opponents lay a trap where they stand.
    castSkill(SkillConst::CAST_TYPE_HERO_AROUND_TRAP, {{"randomHitCount", "2"}, {"starRadio", "1"}, {"trapLastTime", "5000"}});
    // With the caster and this mate as the only live opponents and a count of 2, both must be
    // drawn whatever the random numbers say. A trap under each also shows that none was drawn
    // twice.
    auto mate = opponent(O_MATE, 6, 5);
    auto& vo = *GameSceneUtil::vo;
    const auto type = vo.type;
    vo.type = LevelConst::TYPE_PVP;  // the registry draws arena opponents only in an arena fight
    caster->castSkillLogic(S_CAST);
    vo.type = type;
    // Traps are gathered once before and once after the frame that files them, so it does not
    // matter when they reach the list. Sorting brings the duplicates together, as std::unique
    // drops adjacent ones only.
    std::vector<std::pair<int, int>> laid;
    for (const auto& line : GameFactory::lineTraps)
        for (const auto& trap : line)
            if (trap->isFromBoss && trap->r() == 1) laid.emplace_back(trap->vIndex(), static_cast<int>(trap->x()));
    frames(1);
    for (const auto& line : GameFactory::lineTraps)
        for (const auto& trap : line)
            if (trap->isFromBoss && trap->r() == 1) laid.emplace_back(trap->vIndex(), static_cast<int>(trap->x()));
    std::sort(laid.begin(), laid.end());
    laid.erase(std::unique(laid.begin(), laid.end()), laid.end());
    EXPECT_EQ(laid, (std::vector<std::pair<int, int>>{{3, static_cast<int>(caster->x())}, {5, static_cast<int>(mate->x())}}));
}

TEST_F(PvpBossTest, Type99ResetsAtMostItsCountOfOtherMatesBelowQuality5) {
    castSkill(SkillConst::CAST_TYPE_ALL_MONSTER_AND_CD_HEROS, {{"randomHitCount", "2"}});
    auto caster = opponent(O_CASTER, 8, 3);
    // Creation order is registry order here. The caster and the quality 5 hero come first but use
    // up none of the count of 2, so it reaches the first and second mates and stops before the
    // third.
    auto star = opponent(O_STAR5, 8, 0);
    auto first = opponent(O_MATE, 8, 1);
    auto second = opponent(O_MATE2, 8, 5);
    auto third = opponent(O_MATE, 8, 6);
    caster->castSkillLogic(S_CAST);
    // A reset leaves the timer between 2000 and 4999, out of a cooldown of 20000, so that window
    // marks the mates that were reset.
    const auto inReset = [](const PvpBoss& b) {
        const int t = b.cdSkills().front().timer();
        return t >= 2000 && t <= 4999;
    };
    EXPECT_TRUE(inReset(*first));
    EXPECT_TRUE(inReset(*second));
    EXPECT_FALSE(inReset(*third)) << "two done, in registry order";
    EXPECT_FALSE(inReset(*star)) << "quality 5";
    EXPECT_FALSE(inReset(*caster)) << "never itself";
}

TEST_F(PvpBossTest, AResetLandsIn2000To4999) {
    auto mate = opponent(O_MATE, 8, 1);
    int low = 10000, high = 0;
    for (int i = 0; i < 400; ++i) {
        mate->resetCD();
        low = std::min(low, mate->cdSkills().front().timer());
        high = std::max(high, mate->cdSkills().front().timer());
    }
    EXPECT_GE(low, 2000);
    EXPECT_LE(high, 4999);
    // Checks that the draws spread over the range. If they are uniform, a tenth of them fall in
    // each outer strip of 300, and the chance that 400 draws miss one is 0.9 to the power 400,
    // practically nil.
    EXPECT_LT(low, 2300);
    EXPECT_GT(high, 4700);
}

TEST_F(PvpBossTest, EnemyShadowsTakeTheirRowsByTheHeroesOnRows036) {
    using Rows = std::pair<int, int>;
    // On an empty field the caster's own row decides, and rows 0, 3 and 6 give three different
    // pairs.
    EXPECT_EQ(HeroSkillCast::shadowRows(0, true), (Rows{2, 5}));
    EXPECT_EQ(HeroSkillCast::shadowRows(3, true), (Rows{1, 5}));
    EXPECT_EQ(HeroSkillCast::shadowRows(6, true), (Rows{1, 4}));
    heroAt(0, 0);
    heroAt(0, 6);
    heroAt(1, 6);
    frames(1);
    // Row 4 is none of the three, so the emptiest of rows 0, 3 and 6 is taken. That is row 3, and
    // the result is the pair a caster on row 3 gets.
    EXPECT_EQ(HeroSkillCast::shadowRows(4, true), (Rows{1, 5})) << "1, 0, 2 heroes: row 3 the emptiest";
    heroAt(4, 2);
    heroAt(3, 2);
    frames(1);
    // Heroes stand in columns 4 and 3 of row 2, so the search that starts at 4 steps down to 2.
    // Row 5 is empty and keeps the column asked for.
    EXPECT_EQ(ShadowLvBu::freeColumn(2, 4), 2);
    EXPECT_EQ(ShadowLvBu::freeColumn(5, 6), 6);

    castSkill(SkillConst::CAST_TYPE_LV_BU);
    auto caster = opponent(O_CASTER, 8, 0);
    caster->castSkillLogic(S_CAST);
    frames(1);
    std::vector<int> rows;
    for (const auto& object : GameFactory::gameObjs)
        if (auto shadow = std::dynamic_pointer_cast<ShadowLvBu>(object)) {
            rows.push_back(shadow->vIndex());
            EXPECT_TRUE(shadow->isFromBoss);
            EXPECT_EQ(shadow->damage(), caster->getNormalAtkDamage());
            const int column = MonsterFactory::getCurGridXByPosx(shadow->x());
            // The column is checked on the empty row 5 alone. On row 2 the heroes in columns 3 and
            // 4 can move a shadow out of the span from 4 to 6.
            if (shadow->vIndex() == 5) {
                EXPECT_GE(column, 4);
                EXPECT_LE(column, 6);
            }
        }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{2, 5}));
}

TEST_F(PvpBossTest, AShadowStrikesTheHeroesInFrontOfItOnThreeRowsAndLeaves) {
    auto inFront = heroAt(3, 1);   // x 415: within 430 in front
    // Row 2 is next to the shadow's row 1 and so within its three rows. It is the distance of 765
    // - 600 = 165 px behind that spares this hero.
    auto behind = heroAt(8, 2);    // x 765: more than 150 behind
    auto below = heroAt(4, 3);     // two rows off
    frames(1);
    auto view = GameFactory::viewFactory->makeRoleView(RoleViewKind::ShadowLvBu, HERO_ROW);
    // The arguments after the view are the row 1, the damage 500 and the side; true makes it an
    // enemy shadow, which strikes heroes. One strike therefore leaves 9500.
    auto shadow = GameObject::create<ShadowLvBu>(HERO_ROW, view, 1, 500, true);
    shadow->setPos(600, MonsterFactory::getPosyByGridY(1));
    shadow->addToScene();
    const int born = gameTime();
    ASSERT_TRUE(framesUntil([&] { return inFront->curHP() < 10000; }, 150));
    EXPECT_DOUBLE_EQ(inFront->curHP(), 9500);
    EXPECT_DOUBLE_EQ(behind->curHP(), 10000);
    EXPECT_DOUBLE_EQ(below->curHP(), 10000);
    // 400 frames are about 13 s, so the wait outlasts the shadow's life. The check after it makes
    // sure that the shadow did not leave early.
    ASSERT_TRUE(framesUntil([&] { return shadow->isDead; }, 400)) << "gone after its 10 s";
    EXPECT_GE(gameTime() - born, 10000);
}

TEST_F(PvpBossTest, ACloneBorrowsAMatesSkillAndResetsTheLender) {
    castSkill(SkillConst::CAST_TYPE_CLONE_AND_RESETCD);
    auto caster = opponent(O_CASTER, 6, 3);
    auto lender = opponent(O_LENDER, 8, 1);
    opponent(O_STAR5, 8, 5);  // quality 5: never lends
    auto h = heroAt(2, 3);
    frames(1);
    // Starts the full cast, including the choice of a lender. The quality 5 hero is ruled out and
    // O_LENDER is the one mate left, so the draw has a fixed result.
    caster->castSkillBegin(S_CAST);
    EXPECT_EQ(caster->lenderHeroID(), O_LENDER);
    EXPECT_EQ(caster->cloneSkillID(), S_LENT);
    EXPECT_EQ(caster->skillPauseTime(), 600) << "the borrowed skill's pause";
    ASSERT_TRUE(framesUntil([&] { return caster->skillPauseTime() == 0; }, 60));
    // The extra second would reveal a second hit. The borrowed skill does 100 % of attack 100,
    // times parameter 1, so 200, where the caster's own row would have done 1000.
    frames(30);
    EXPECT_DOUBLE_EQ(h->curHP(), 10000 - 200) << "the borrowed logic with the caster's damage, once";
    const int t = lender->cdSkills().front().timer();
    EXPECT_TRUE(t >= 2000 && t <= 4999) << t;
    // The lender is forgotten after the cast, so a later one has to choose anew.
    EXPECT_EQ(caster->lenderHeroID(), 0);
}

TEST_F(PvpBossTest, ACloneWithNoOneToLendHoldsNothingAndCastsNothing) {
    castSkill(SkillConst::CAST_TYPE_CLONE);
    auto caster = opponent(O_CASTER, 6, 3);
    opponent(O_STAR5, 8, 5);
    auto h = heroAt(2, 3);
    frames(1);
    caster->castSkillBegin(S_CAST);
    // With no lender there is no pause to wait for. If the battle were held here, nothing would be
    // left to release it.
    EXPECT_EQ(caster->skillPauseTime(), 0);
    EXPECT_FALSE(GameFactory::isObjPause());
    frames(60);
    EXPECT_DOUBLE_EQ(h->curHP(), 10000);
}

TEST_F(PvpBossTest, DeathGreysTheRegisteredIcon) {
    // Counts the calls and keeps the last value, so the test can tell a single greying from a
    // repeated one.
    struct Icon : IBattleHud::PvpBossIcon {
        int calls = 0;
        bool dead = false;
        void showDead(bool on) override {
            ++calls;
            dead = on;
        }
    };
    auto icon = std::make_shared<Icon>();
    auto caster = opponent(O_CASTER, 6, 3);
    auto bare = opponent(O_MATE, 6, 4);
    caster->registerIcon(icon);
    caster->setCurHP(0);
    bare->setCurHP(0);  // no icon: nothing to grey
    // Checked after both deaths: one call means that the caster's death was reported once and that
    // of the opponent without an icon not at all.
    EXPECT_EQ(icon->calls, 1);
    EXPECT_TRUE(icon->dead);
}

// ---- the heroes' cast flow, cast for the enemy side ----

// Runs a hero's logic step on any player-side role.
struct HeroCastProbe : ABaseHeroRole {
    // Naming the member through the derived class satisfies the rule for protected access. The
    // pointer itself has the type of the class that declares the member, so it can be applied to
    // any ABaseHeroRole, including roles that are not a HeroCastProbe.
    static void logic(ABaseHeroRole& role, int skillId) { (role.*(&HeroCastProbe::castSkillLogic))(skillId); }
    static void anima(ABaseHeroRole& role, int skillId) { (role.*(&HeroCastProbe::castSkillAnima))(skillId); }
};

// The three slows share buff type 3 in the table and differ by id, so the id tells which debuff a
// cast chose. STUN has type 4 and does not get mixed up with them.
enum CastBuff { STUN = 4001, SLOW_FIRE = 3001, SLOW_ICE = 3002, SLOW_BOLT = 3003 };

// What one cast did on its side: the HP each struck foe lost, the foes left
// with a hit debuff (and which), the caster's wounded team-mate healed or
// buffed, the traps and boulders laid and the shadows called, by row.
struct Outcome {
    // A multiset keeps the amounts and how often they occur, but not who lost them. Mirrored
    // fields can thus be compared without translating columns; rows are the same on both sides and
    // are kept where needed.
    std::multiset<double> losses;
    std::multiset<int> debuffs;
    bool mateHealed = false;
    bool mateBuffed = false;
    std::multiset<int> trapRows;
    std::multiset<int> boulderRows;
    std::multiset<int> shadowRows;
    int laidByTheEnemy = 0;
    // The defaulted comparison covers all members, so a field added later takes part without
    // further code.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison shows both outcomes in
// words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    const auto list = [&out](const char* name, const auto& values) {
        out << name << " {";
        for (const auto& v : values) out << ' ' << v;
        out << " } ";
    };
    list("losses", o.losses);
    list("debuffs", o.debuffs);
    list("traps", o.trapRows);
    list("boulders", o.boulderRows);
    list("shadows", o.shadowRows);
    return out << "healed " << o.mateHealed << " buffed " << o.mateBuffed << " enemy's " << o.laidByTheEnemy;
}

class MirroredCast : public PvpBossTest {
protected:
    void SetUp() override {
        PvpBossTest::SetUp();
        // All four parameters at 1 take the arena's factors out, so that an opponent and a hero
        // with the same attack do the same damage.
        params(1, 1, 1, 1);
        std::string buffs = row({{"id", std::to_string(DAMAGE_DEC)}, {"type", "8"}, {"lastTime", "100000"},
                                 {"heroAttrPercentChange", "50"}}) +
                            row({{"id", "81010000"}, {"type", "81"}, {"lastTime", "100000"}}) +
                            row({{"id", std::to_string(STUN)}, {"type", "4"}, {"lastTime", "1000000"}});
        for (const int id : {SLOW_FIRE, SLOW_ICE, SLOW_BOLT})
            buffs += row({{"id", std::to_string(id)}, {"type", "3"}, {"lastTime", "100000"}});
        fillTable("buff", buffs);
        fillTable("hero", enemyRow(HERO_ROW, 0, 3, 300, 100) + enemyRow(WARRIOR, 1, 1, 80, 95) +
                              opponentRow(O_CASTER, S_CAST) + opponentRow(O_MATE, S_MATE));
    }

    // A still foe or team-mate of 10000 HP.
    static void hold(ARole& role) {
        // Everyone gets the same round HP, so a loss reads directly as damage. The stun of 1000 s
        // outlasts any case and keeps roles from walking or striking on their own during the
        // frames that follow.
        role.setMaxHP(10000);
        role.setCurHP(10000);
        role.addBuff(STUN, HitConst::TYPE_SKILL);
    }
    static double cellX(int column) { return MonsterFactory::getPosxByGridX(column); }

    // One cast of S_CAST on a field with a foe on every cell of the grid:
    // by a hero in column 4 of row 3 at the monsters, or by an opponent in
    // column 5 (its mirror) at the heroes; the caster's team-mate stands
    // wounded in column 0 of row 0, or column 9.
    Outcome cast(bool opponentSide) {
        // Both sides start from the same seed, so casts that draw random targets begin with the
        // same sequence of numbers.
        Random::battle().seed(76);
        std::vector<std::shared_ptr<ARole>> foes;
        // Ten columns by seven rows make 70 foes. With every cell taken, the number of losses
        // shows the size of the struck area.
        for (int column = 0; column <= 9; ++column)
            for (int line = 0; line <= 6; ++line) {
                std::shared_ptr<ARole> foe;
                if (opponentSide)
                    foe = hero(line, cellX(column));
                else
                    foe = spawn(WARRIOR, line, cellX(column));
                hold(*foe);
                foes.push_back(foe);
            }
        std::shared_ptr<ARole> caster;
        std::shared_ptr<ARole> mate;
        auto& vo = *GameSceneUtil::vo;
        const auto type = vo.type;
        if (opponentSide) {
            // Columns mirror as 9 minus the column: the hero's 4 becomes 5, and his mate's 0
            // becomes 9. Rows stay as they are.
            auto boss = opponent(O_CASTER, 5, 3);
            mate = opponent(O_MATE, 9, 0);
            caster = boss;
        } else {
            caster = hero(3, cellX(4));
            mate = hero(0, cellX(0));
        }
        frames(1);
        // The caster and the mate are stilled after the frame that files them. The mate's wound
        // has to follow, because hold sets full HP.
        hold(*caster);
        hold(*mate);
        // Gives both casters the same attack, so 500 % comes to 500 on either side, as the check
        // below confirms.
        caster->setAtk(100);
        mate->setCurHP(5000);
        const auto skill = StaticData::getSkill(S_CAST);
        EXPECT_EQ(caster->getSkillDamage(*skill), 500) << "the same damage on both sides";
        // The registry draws arena opponents only in an arena fight.
        if (opponentSide) vo.type = LevelConst::TYPE_PVP;
        if (auto boss = std::dynamic_pointer_cast<PvpBossProbe>(caster))
            boss->castSkillLogic(S_CAST);
        else
            HeroCastProbe::logic(static_cast<ABaseHeroRole&>(*caster), S_CAST);
        vo.type = type;
        Outcome o;
        // Read straight after the cast, before further frames can change the mate's HP.
        o.mateHealed = mate->curHP() == mate->maxHP();
        // The strikes of the cast itself: queued ones (type 5) 0.1 s apart;
        // what the traps burn afterwards is the traps' own rule.
        if (skill->castType() == SkillConst::CAST_TYPE_RANDOM_TARGET) frames(12);
        for (const auto& foe : foes) {
            // Foes that lost nothing are left out, so the size of the multiset is the number of
            // foes struck.
            if (foe->curHP() < foe->maxHP()) o.losses.insert(foe->maxHP() - foe->curHP());
            for (const int id : {SLOW_FIRE, SLOW_ICE, SLOW_BOLT})
                if (!foe->getBuffByBuffType(3).empty() && foe->getBuffByBuffType(3).front()->buffId() == id)
                    o.debuffs.insert(id);
        }
        o.mateBuffed = !mate->getBuffByBuffType(8).empty();
        frames(1);  // the traps, boulders and shadows filed
        for (const auto& line : GameFactory::lineTraps)
            for (const auto& trap : line) {
                o.trapRows.insert(trap->vIndex());
                // Adds 0 or 1 per trap. The sum over traps, boulders and shadows must be 0 for a
                // hero and the full number for an opponent.
                o.laidByTheEnemy += trap->isFromBoss;
            }
        for (const auto& boulder : GameFactory::stoneTrap) {
            o.boulderRows.insert(boulder->vIndex());
            o.laidByTheEnemy += boulder->isFromBoss;
        }
        for (const auto& object : GameFactory::gameObjs)
            if (auto shadow = std::dynamic_pointer_cast<ShadowLvBu>(object)) {
                o.shadowRows.insert(shadow->vIndex());
                o.laidByTheEnemy += shadow->isFromBoss;
            }
        // Clear the field for the other side.
        for (const auto& object : std::vector<std::shared_ptr<GameObject>>(GameFactory::gameObjs))
            if (std::dynamic_pointer_cast<ARole>(object) || std::dynamic_pointer_cast<Trap>(object) ||
                std::dynamic_pointer_cast<StoneTrap>(object))
                object->dispose();
        // The frame clears out the disposed objects, so the next cast starts on an empty field.
        frames(1);
        GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
        return o;
    }
};

TEST_F(MirroredCast, EveryCastTypeDoesForTheOpponentWhatItDoesForAHeroMirrored) {
    struct Case {
        int type;
        std::map<std::string, std::string> fields;
        // What an opponent does otherwise, on the mirror of the hero's outcome.
        std::function<void(Outcome&)> otherwise = nullptr;
    };
    // Its line of traps runs from its column 5 down to column 0 (6 cells),
    // where a hero's runs from column 4 up to column 10 (7).
    const auto sixTrapsARow = [](Outcome& o) {
        // Walks the distinct rows, with upper_bound jumping past the equal entries, and gives each
        // row six traps. A row that held 7 for the hero is thus expected to hold 6. The enemy's
        // count is set again to match the shorter lines.
        std::multiset<int> rows;
        for (auto it = o.trapRows.begin(); it != o.trapRows.end(); it = o.trapRows.upper_bound(*it))
            for (int i = 0; i < 6; ++i) rows.insert(*it);
        o.trapRows = rows;
        o.laidByTheEnemy = static_cast<int>(rows.size());
    };
    // Lü Bu strikes a hero as a general (half its HP and the damage) where a
    // plain monster loses all.
    const auto halfAndTheDamage = [](Outcome& o) {
        // Requires that exactly one foe lost all its HP. That entry becomes 5500, and erasing by
        // iterator removes one element where erasing by value would remove all equal ones.
        ASSERT_EQ(o.losses.count(10000), 1u);
        o.losses.erase(o.losses.find(10000));
        o.losses.insert(5000 + 500);
    };
    const std::map<std::string, std::string> area{{"areaHCount", "3"}, {"areaVCount", "3"}};
    const std::string debuff = std::to_string(SLOW_FIRE);
    const std::vector<Case> cases = {
        {2, area},
        {3, {}},
        {4, {{"hitDebuffs", debuff}}},
        {5, {{"randomHitCount", "3"}}},
        {6, {}},
        {7, {}},
        {8, {}},
        {9, {}},
        {16, area},
        {17, {{"starRadio", "2"}}},
        {171, {{"starRadio", "1"}, {"hitDebuffs", debuff}}},
        // (An opponent takes the four heroes nearest the wall as centres
        // whatever the row's count.)
        {19, {{"randomHitCount", "4"}, {"hitDebuffs", debuff}}},
        {24, {{"areaHCount", "1"}, {"areaVCount", "1"}}},
        {25, {{"areaHCount", "2"}, {"hitDebuffs", debuff}}},
        {28, {{"areaHCount", "2"}, {"trapLastTime", "5000"}}, sixTrapsARow},
        {31, {{"randomHitCount", "2"}, {"starRadio", "1"}, {"trapLastTime", "5000"}}},
        {32, {{"areaHCount", "2"}}},
        {33, {}},
        {34, {}, halfAndTheDamage},
        {36, {}},
        {99, {{"randomHitCount", "1"},
              {"hitDebuffs", std::to_string(SLOW_FIRE) + "$" + std::to_string(SLOW_ICE) + "$" +
                                 std::to_string(SLOW_BOLT)}}},
        {101, {}},
        {102, {}},
        {103, {}},
        {104, {{"hitDebuffs", debuff}}},
        {106, {{"hitDebuffs", debuff}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto fields = c.fields;
        // Marks the mate when a cast buffs team-mates; cast() looks for exactly this type 8 buff.
        fields["heroBuffs"] = std::to_string(DAMAGE_DEC);
        fields["bossDamagePercent"] = "100";
        castSkill(c.type, fields);
        const Outcome byHero = cast(false);
        const Outcome byOpponent = cast(true);
        EXPECT_EQ(byHero.laidByTheEnemy, 0);
        Outcome mirrored = byHero;
        // Whatever the hero laid or called must carry the enemy's mark when an opponent does it.
        // This is computed before the case's own changes, since the trap case replaces the number.
        mirrored.laidByTheEnemy =
            static_cast<int>(byHero.trapRows.size() + byHero.boulderRows.size() + byHero.shadowRows.size());
        if (c.otherwise) c.otherwise(mirrored);
        EXPECT_EQ(byOpponent, mirrored) << "a hero's: " << byHero;
    }
}

TEST_F(MirroredCast, TheElementOfZhugeLiangIsDrawnForEitherSideAndItsDebuffFollows) {
    const std::string debuffs =
        std::to_string(SLOW_FIRE) + "$" + std::to_string(SLOW_ICE) + "$" + std::to_string(SLOW_BOLT);
    castSkill(SkillConst::CAST_TYPE_ALL_MONSTER_AND_CD_HEROS,
              {{"hitDebuffs", debuffs}, {"randomHitCount", "1"}, {"specAnima", "诸葛亮"}});
    // Same order as in the hitDebuffs list, so the number of the element drawn serves as the index
    // here and as the position in that list.
    const int slows[] = {SLOW_FIRE, SLOW_ICE, SLOW_BOLT};
    auto caster = opponent(O_CASTER, 6, 3);
    auto h = heroAt(2, 3);
    auto player = hero(1, cellX(2));
    auto m = spawn(WARRIOR, 1, cellX(5));
    frames(1);
    for (const auto& role : std::vector<std::shared_ptr<ARole>>{caster, h, player, m}) hold(*role);
    // Indexed by the side flag: 0 collects the hero's elements, 1 the opponent's.
    std::set<int> drawn[2];
    // Casts alternate, which gives each side 12 draws in which all three elements have to turn up.
    for (int i = 0; i < 24; ++i) {
        const bool byOpponent = i % 2 == 0;
        auto& target = byOpponent ? static_cast<ARole&>(*h) : static_cast<ARole&>(*m);
        // Takes off the slow of the previous cast, since exactly one is expected below. The stun
        // goes with it, which does no harm because no frame runs inside this loop.
        target.removeAllBuffs();
        target.setCurHP(10000);
        if (byOpponent)
            caster->castSkill(S_CAST);  // the hit point: the view step, then (no pause) the logic
        else {
            // A hero's two steps are called by hand in the order the opponent's castSkill goes
            // through them, the view step first.
            HeroCastProbe::anima(*player, S_CAST);
            HeroCastProbe::logic(*player, S_CAST);
        }
        const auto cast = SpecSkillLogic::last();
        ASSERT_TRUE(cast);
        // Shows that the record read belongs to this cast, as the side changes from one round to
        // the next.
        EXPECT_EQ(cast->side, byOpponent ? -1 : 1);
        drawn[byOpponent].insert(cast->element);
        const auto slowed = target.getBuffByBuffType(3);
        ASSERT_EQ(slowed.size(), 1u);
        EXPECT_EQ(slowed.front()->buffId(), slows[cast->element]) << "the debuff of the element drawn";
    }
    EXPECT_EQ(drawn[0], (std::set<int>{0, 1, 2})) << "a hero's casts";
    EXPECT_EQ(drawn[1], (std::set<int>{0, 1, 2})) << "an opponent's casts";
}

// A view factory that names each view after its picture.
class NamedViews : public SimViewFactory {
public:
    std::shared_ptr<engine::DisplayObject> makeTrapView(const Res& res) override {
        auto view = SimViewFactory::makeTrapView(res);
        // An empty picture list has no first entry to read, so such a view stays unnamed.
        if (!res.empty()) view->setName(res[0]);
        return view;
    }
    std::shared_ptr<engine::DisplayObject> makeSkillArmature(const std::string& name, bool loop,
                                                            bool stopAtEnd) override {
        auto view = SimViewFactory::makeSkillArmature(name, loop, stopAtEnd);
        if (view) view->setName(name);
        return view;
    }
};

TEST_F(MirroredCast, BouldersShowTheirBirthThenTheirRollAndTrapsAndBouldersLieOnTheRowsBottomLayer) {
    struct Swap {
        // Installs the naming factory and keeps the old one. Restoring it in the destructor
        // matters because a failed ASSERT leaves the test early, and the factory is shared by the
        // tests that follow.
        std::shared_ptr<IBattleViewFactory> kept = std::exchange(GameFactory::viewFactory, std::make_shared<NamedViews>());
        ~Swap() { GameFactory::viewFactory = kept; }
    } named;
    // Lists the names of a view's direct children, which tells the birth picture from the rolling
    // one. A view that is not a container gives an empty list.
    const auto names = [](const engine::DisplayObject& view) {
        std::vector<std::string> out;
        if (const auto* box = dynamic_cast<const engine::DisplayObjectContainer*>(&view))
            for (int i = 0; i < box->numChildren(); ++i) out.push_back(box->getChildAt(i)->name());
        return out;
    };
    for (const bool byOpponent : {false, true}) {
        SCOPED_TRACE(byOpponent ? "an opponent's" : "a hero's");
        castSkill(SkillConst::CAST_TYPE_LINE_STONE, {{"areaHCount", "1"}, {"resBG", "rolling"}, {"resShow", "birth"}});
        std::shared_ptr<ARole> caster;
        if (byOpponent)
            caster = opponent(O_CASTER, 6, 2);
        else
            caster = hero(2, cellX(3));
        frames(1);
        const auto cast = [&] {
            if (auto boss = std::dynamic_pointer_cast<PvpBossProbe>(caster))
                boss->castSkillLogic(S_CAST);
            else
                HeroCastProbe::logic(static_cast<ABaseHeroRole&>(*caster), S_CAST);
        };
        cast();
        frames(1);
        ASSERT_EQ(GameFactory::stoneTrap.size(), 1u);
        const auto boulder = GameFactory::stoneTrap.front();
        EXPECT_EQ(boulder->isFromBoss, byOpponent);
        EXPECT_EQ(MonsterFactory::getCurGridXByPosx(boulder->x()), byOpponent ? 5 : 5) << "6 − 1, or 3 + 2";
        EXPECT_EQ(boulder->view()->parent(), GameFactory::lineContainer(2, 2).get()) << "the bottom layer";
        EXPECT_EQ(names(*boulder->view()), std::vector<std::string>{"birth"}) << "resting";
        // The rest time divided by the 33 ms of a battle frame, plus two frames to cover the
        // rounding down and the change to rolling.
        frames(StoneTrap::REST_TIME / 33 + 2);
        EXPECT_FALSE(boulder->isStopped);
        EXPECT_EQ(names(*boulder->view()), std::vector<std::string>{"rolling"}) << "rolling";
        boulder->dispose();

        // The caster stays on the field and keeps its skill id. Rewriting the row is enough to
        // make its next cast lay traps instead of a boulder.
        castSkill(SkillConst::CAST_TYPE_LINE_TRAP, {{"areaHCount", "1"}, {"resBG", "fire"}, {"trapLastTime", "5000"}});
        cast();
        frames(1);
        ASSERT_FALSE(GameFactory::lineTraps[2].empty());
        for (const auto& trap : GameFactory::lineTraps[2]) {
            EXPECT_EQ(trap->isFromBoss, byOpponent);
            EXPECT_EQ(trap->view()->parent(), GameFactory::lineContainer(2, 2).get()) << "the bottom layer";
            EXPECT_EQ(trap->view()->name(), "fire");
            trap->dispose();
        }
        // The caster leaves before the other side's turn, so that the next round finds neither it
        // nor its boulder on row 2.
        caster->dispose();
        frames(1);
    }
}

}  // namespace
