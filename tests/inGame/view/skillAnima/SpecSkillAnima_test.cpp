// The special skill animations drawn into a running battle: where, at what
// size and when each member shows its graphics for a hero at (415, 300) and,
// mirrored about x 480, for an arena opponent at (545, 300); the strikes on the
// nearest enemies; the base's container, clocks and ends; bad rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "data/gameConst/SkillConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/skeleton/Armature.h"
#include "inGame/GameScene.h"
#include "inGame/view/skillAnima/SpecSkillAnimaFixture.h"
#include "support/ShellReset.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "TestPaths.h"

using namespace varnholt;
using vtest::named;
using vtest::Seen;

namespace {

// The length of one battle frame, which is also how late a graphic may be noticed.
constexpr double FRAME = 1.0 / 30;

// An expected graphic: stage position, battle time of its first showing (it
// shows within the frame that crosses the time), and its size.
struct At {
    double x;
    double y;
    double time = 0;
    // Size without the mirroring; the sign is passed to expectGraphics separately.
    double scale = 1;
};

// Every record matches one expected graphic and none is left over.
void expectGraphics(const std::vector<Seen>& seen, const std::vector<At>& expected, double scaleX,
                    const std::string& what) {
    SCOPED_TRACE(what);
    // Does not stop the test on a wrong count, so the loop below can still name the graphics that
    // are missing.
    EXPECT_EQ(seen.size(), expected.size());
    // Each record can serve one expectation only. Without this, eight expected graphics at one
    // point would all be met by a single record.
    std::vector<bool> used(seen.size(), false);
    for (const auto& e : expected) {
        bool found = false;
        for (std::size_t i = 0; i < seen.size() && !found; ++i) {
            const auto& s = seen[i];
            if (used[i] || std::abs(s.x - e.x) > 0.5 || std::abs(s.y - e.y) > 0.5) continue;
            // A step due at 10/24 s (0.417) is first seen at frame 13 (0.433), so a record may
            // come up to one frame late but not early.
            if (s.time < e.time - 1e-6 || s.time > e.time + FRAME + 1e-6) continue;
            // The record's scaleX carries the mirroring, so a half-size graphic of an opponent
            // must have scale 0.5 and scaleX -0.5.
            if (std::abs(s.scale - e.scale) > 1e-6 || std::abs(s.scaleX - scaleX * e.scale) > 1e-6) continue;
            used[i] = found = true;
        }
        EXPECT_TRUE(found) << "nothing at (" << e.x << ", " << e.y << ") at " << e.time << " s";
    }
}

// The same graphics mirrored about the stage's middle.
std::vector<At> mirrored(std::vector<At> list) {
    // The hero's x 415 becomes 545, which is where the tests place the opponent.
    for (auto& a : list) a.x = 960 - a.x;
    return list;
}

// Turns column and row pairs into cell centres 70 px apart: column 3, row 0 is (415, 160). The
// caster at (415, 300) stands in column 3, row 2.
std::vector<At> cells(const std::vector<std::pair<int, int>>& list, double time) {
    std::vector<At> out;
    for (const auto& [c, r] : list) out.push_back({205.0 + 70 * c, 160.0 + 70 * r, time});
    return out;
}

std::vector<At> join(std::vector<At> a, const std::vector<At>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SkillAnimas : public vtest::AnimaBattle {};

}  // namespace

// One table holds the places for the hero; the opponent's are derived from it by mirroring. A
// member that draws two graphics has a line for each, since the records are filtered by name and
// one line checks one graphic.
TEST_F(SkillAnimas, EveryMemberDrawsByTheCastersPlaceForBothSides) {
    struct Case {
        std::string key;
        int skill;
        std::string graphic;
        std::vector<At> at;  // for a hero at (415, 300)
        double seconds;
    };
    // The wing covers the caster's own column and the one behind it, leaving out his row 2. The
    // block is the five columns ahead of him in rows 0 to 4.
    std::vector<std::pair<int, int>> wing, block;
    for (const int r : {0, 1, 3, 4, 5})
        for (const int c : {3, 2}) wing.push_back({c, r});
    for (int c = 4; c <= 8; ++c)
        for (int r = 0; r <= 4; ++r) block.push_back({c, r});
    // Eight columns from x 420 to 910 in three rows make 24 graphics; the three comes from the
    // row's areaHCount.
    std::vector<At> sunce, ganning;
    for (const int r : {0, 1, 2})
        for (int c = 3; c <= 10; ++c) sunce.push_back({(c + 3) * 70.0, 160.0 + 70 * r});
    // Four waves 4/24 s apart, each filling the seven rows one column further ahead: x 485, 555,
    // 625, 695.
    for (int i = 0; i < 4; ++i)
        for (int r = 0; r < 7; ++r) ganning.push_back({415.0 + 70 * (i + 1), 160.0 + 70 * r, i * 4 / 24.0});
    // All eight share one point and differ only in their turn, which is checked after the table.
    std::vector<At> lvmeng(8, At{415, 265});
    // Each wave is one column of five cells. They start at column 0 and are due at 10, 20 and 30
    // twenty-fourths of a second.
    std::vector<std::pair<int, int>> waves[3];
    for (int w = 0; w < 3; ++w)
        for (int r = 0; r <= 4; ++r) waves[w].push_back({w, r});
    // The seconds must reach past the last expected time, and every graphic of that name shown by
    // then must be listed, since a surplus record fails the count. A place at x 480 is its own
    // mirror image.
    const std::vector<Case> cases = {
        {"姜维", vtest::JIANGWEI, "jiangweiShow_view_", {{225, 70}, {225, 210}, {225, 350}}, 0.2},
        {"姜维", vtest::JIANGWEI, "jiangweiBG_view_", join(cells(wing, 10 / 24.0), cells(block, 20 / 24.0)), 1},
        {"祝融", vtest::ZHURONG, "zhurongBullet_view_", {{415, 110, 0, 0.5}, {415, 260}, {415, 410, 0, 0.5}}, 0.2},
        {"孙策", vtest::SUNCE, "sunceShow_view_", sunce, 0.2},
        {"甘宁", vtest::GANNING, "ganningShow_view_", ganning, 0.6},
        {"吕蒙", vtest::LVMENG, "lvmengShow_view_", lvmeng, 0.2},
        {"蔡文姬", vtest::CAIWENJI, "caiwenjiShow_view_",
         {{315, 185}, {532, 200}, {798, 187}, {410, 360}, {677, 340}, {297, 496}, {604, 486}, {859, 430}}, 0.2},
        {"张辽", vtest::ZHANGLIAO, "zhangliaoShow_view_", {{415, 190}, {415, 330}, {415, 470}}, 0.2},
        {"庞德", vtest::PANGDE, "pangdeShow", {{415, 300}}, 0.2},
        {"周泰", vtest::ZHOUTAI, "zhoutaiShow", {{415, 300}}, 0.2},
        {"帝孙权", vtest::DISUNQUAN, "disunquanBG", {{415, 300}}, 0.2},
        {"曹植", vtest::CAOZHI, "caozhiShow", {{480, 320}}, 0.2},
        {"乐进", vtest::LEJIN, "lejinShow", {{415, 160}, {415, 230}, {415, 300}}, 0.2},
        {"晋司马昭", vtest::SIMAZHAO, "simazhaoShow", {{415, 220}, {415, 290}, {415, 360}}, 0.2},
        {"赵云", vtest::ZHAOYUN, "zhaoyunShow_view_2_",
         {{545, 160}, {615, 230}, {685, 300}, {615, 370}, {545, 440}}, 0.2},
        {"赵云", vtest::ZHAOYUN, "zhaoyunShow_view_1_",
         {{180, 125, 0.4}, {255, 195, 0.4}, {180, 265, 0.4}, {255, 335, 0.4}, {180, 405, 0.4}}, 0.6},
        {"典韦", vtest::DIANWEI, "dianweiShow_view_", {{425, 120}, {425, 190}, {425, 260}, {425, 330}, {425, 400}}, 0.2},
        {"典韦", vtest::DIANWEI, "dianweiBG_view_",
         join(join(cells(waves[0], 10 / 24.0), cells(waves[1], 20 / 24.0)), cells(waves[2], 30 / 24.0)), 1.4},
        {"刘禅", vtest::LIUCHAN, "liushanShow_view_", {{415, 300}}, 0.2},
        {"吕布", vtest::LVBU, "lvbuShow", {{415, 300}}, 0.2},
        {"张春华", vtest::ZHANGCHUNHUA, "zhangchunhuaShow_view_", {{415, 300}}, 0.2},
    };
    for (const auto& c : cases) {
        expectGraphics(named(cast(c.key, c.skill, 415, 300, 1, c.seconds), c.graphic), c.at, 1, c.key + " hero");
        // The fractions must be dropped before drawing: a graphic shifted by 0.7 or 0.9 px would
        // miss the half pixel of tolerance.
        expectGraphics(named(cast(c.key, c.skill, 545.7, 300.9, -1, c.seconds), c.graphic), mirrored(c.at), -1,
                       c.key + " opponent");
    }
    // Lü Meng's eight turn by an eighth of a turn each.
    std::set<long> turns;
    // An eighth of a turn is pi / 4, so this scales each rotation to a whole number of eighths.
    // Equal turns fall together in the set, and eight entries prove that they all differ.
    for (const auto& s : named(cast("吕蒙", vtest::LVMENG, 415, 300, 1, 0.1), "lvmengShow_view_"))
        turns.insert(std::lround(s.rotation * 4 / std::numbers::pi));
    EXPECT_EQ(turns.size(), 8u);
}

TEST_F(SkillAnimas, XiahouDunDrawsOnTheTopLayerAtTheRealCasterForEitherSide) {
    std::vector<At> at;
    // First a block of five columns ahead of the caster, x 485 to 765, in rows 0 to 4.
    for (int i = 0; i < 5; ++i)
        for (int r = 0; r <= 4; ++r) at.push_back({415.0 + 70 * (i + 1), 160.0 + 70 * r});
    // Then, at 15/24 s, two columns at and behind him, without his own row 2.
    for (const int r : {0, 1, 3, 4, 5})
        for (const int x : {415, 345}) at.push_back({double(x), 160.0 + 70 * r, 15 / 24.0});
    expectGraphics(named(cast("夏侯惇", vtest::XIAHOUDUN, 415, 300, 1, 0.8), "xiahoudunShow_view_"), at, 1, "hero");
    // The opponent stands 545 - 415 = 130 px further right. The same picture is moved by that
    // much, not mirrored, so the expected sign stays 1.
    for (auto& a : at) a.x += 130;
    const auto opponent = cast("夏侯惇", vtest::XIAHOUDUN, 545, 300, -1, 0.8);
    expectGraphics(named(opponent, "xiahoudunShow_view_"), at, 1, "opponent");
}

TEST_F(SkillAnimas, TheBowSendsItsArrowsAheadOnTheRowsAroundTheCaster) {
    // Row 3 with three rows: rows 2 … 4, the outer two 40 px back.
    auto arrows = named(cast("弓箭", vtest::ARROW, 415, 370, 1, 0), "arrowVolley_view_");
    expectGraphics(arrows, {{375, 275}, {415, 345}, {375, 415}}, 1, "three rows");
    run(0.5);
    // The cast's container was added last, so it is the top layer's last child.
    const auto box = GameFactory::topLayer->getChildAt(GameFactory::topLayer->numChildren() - 1);
    auto* container = dynamic_cast<engine::DisplayObjectContainer*>(box.get());
    ASSERT_EQ(container->numChildren(), 3);
    std::vector<double> xs;
    for (int i = 0; i < 3; ++i) xs.push_back(container->getChildAt(i)->x());
    std::sort(xs.begin(), xs.end());
    // 450 px in half a second is 900 px a second. Sorting first makes the check independent of the
    // order in which the rows were drawn.
    EXPECT_NEAR(xs[0], 375 + 450, 1);
    EXPECT_NEAR(xs[2], 415 + 450, 1);
    // 1.05 s after the cast the arrows would be about 945 px on, beyond the 960 px stage, and must
    // have been removed.
    run(0.55);
    EXPECT_EQ(container->numChildren(), 0);
    // A negative count is sixteen rows: only the seven of the field get one.
    EXPECT_EQ(named(cast("弓箭", vtest::ARROW_ALL, 415, 370, 1, 0), "arrowVolley_view_").size(), 7u);
}

// Four strikes with two usable targets: the monster at 700 is passed over for being too close to
// the one at 600, so the last two strikes fall on random points.
TEST_F(SkillAnimas, StrikesLandOnTheSpreadOutNearestEnemiesThenOnRandomPoints) {
    monster(300, 0);
    monster(600, 4);
    monster(700, 4);  // within 210 px of the one at 600
    const auto all = cast("鲁肃", vtest::LUSU, 415, 300, 1, 1.3);
    const auto strikes = named(all, "lusuShow_view_");
    ASSERT_EQ(strikes.size(), 4u);
    // 0.5, 0.833, 1.083 and 1.125 s. The gaps shrink, and the cast's 1.3 s covers the last strike.
    const double times[] = {0.5, 20 / 24.0, 26 / 24.0, 27 / 24.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(strikes[i].time, times[i] - 1e-6);
        EXPECT_LE(strikes[i].time, times[i] + FRAME + 1e-6);
    }
    // The monster at 300 is 115 px from the caster in x and the one at 600 is 185 px away, so the
    // nearer is struck first.
    EXPECT_EQ(strikes[0].x, 300);
    EXPECT_EQ(strikes[0].y, 160);
    EXPECT_EQ(strikes[1].x, 600);
    EXPECT_EQ(strikes[1].y, 440);
    for (int i = 2; i < 4; ++i) {
        // The random points are checked by their range, so the test does not depend on the seed's
        // exact draws; x must also be a whole number.
        EXPECT_GE(strikes[i].x, 170);
        EXPECT_LE(strikes[i].x, 959);
        EXPECT_GE(strikes[i].y, 200);
        EXPECT_LE(strikes[i].y, 499);
        EXPECT_EQ(strikes[i].x, std::floor(strikes[i].x));
    }
    // The birds cross from the right, mirrored, whatever the direction.
    const auto birds = named(all, "lusuBird_view_");
    ASSERT_EQ(birds.size(), 4u);
    EXPECT_NEAR(birds[0].x, 931, 0.5);
    EXPECT_EQ(birds[0].scaleX, -1);
    // Seven hits draw six strikes; the opponent's fall on the player's heroes, unmirrored.
    EXPECT_EQ(named(cast("鲁肃", vtest::LUSU_SEVEN, 415, 300, 1, 1.4), "lusuShow_view_").size(), 6u);
    // The monsters are still on the field here, so hitting this hero shows that direction -1
    // changes the side that is struck.
    hero(345, 1);
    const auto onHeroes = named(cast("荀彧", vtest::XUNYU, 545, 300, -1, 0.6), "xunyuShow_view_");
    // 0.6 s lets through just the first strike. Its x is the hero's own 345, not the mirrored 615,
    // because a target's place is already a stage position.
    ASSERT_EQ(onHeroes.size(), 1u);
    EXPECT_EQ(onHeroes[0].x, 345);
    EXPECT_EQ(onHeroes[0].scaleX, 1);
}

TEST_F(SkillAnimas, EachStrikeIsDrawnBeneathWhatCameBefore) {
    monster(300, 0);
    for (const auto& [key, skill, graphic] :
         std::vector<std::tuple<std::string, int, std::string>>{{"法正", vtest::FAZHENG, "fazhengShow"},
                                                                {"王异", vtest::WANGYI, "wangyiShow"},
                                                                {"步练师", vtest::BULIANSHI, "bulianshiBG"}}) {
        // Uses make() instead of cast(), because the test needs the animation itself to reach its
        // container.
        auto anima = make(key);
        anima->call(skill, 415, 300);
        battle.frames(16);  // past the first strike at 0.5 s
        const auto* box = dynamic_cast<BaseSpecSkill*>(anima.get())->container().get();
        ASSERT_GE(box->numChildren(), 1) << key;
        // Child 0 is drawn first and so lies beneath the others; a strike added on top would not
        // be found here.
        const auto bottom = std::dynamic_pointer_cast<SimpleDBSkillMC>(box->getChildAt(0));
        ASSERT_TRUE(bottom && bottom->armature()) << key;
        // The third member draws two graphics for a strike, and its background is the one that
        // must be at the bottom.
        EXPECT_EQ(bottom->armature()->name(), graphic);
        EXPECT_EQ(bottom->x(), 300);
    }
}

TEST_F(SkillAnimas, CaoPiAndCaoJieMarkTheNearestBossesOrTheForemostHeroes) {
    // Generals rather than the default soldiers, because these two animations look for bosses.
    for (const int x : {800, 700, 600, 500, 400}) monster(x, 3, vtest::GENERAL);
    const auto marks = named(cast("曹节", vtest::CAOJIE, 415, 300, 1, 0.1), "caojieShow");
    std::vector<double> xs;
    for (const auto& m : marks) xs.push_back(m.x);
    // Three of the five are marked, starting with the nearest, and comparing whole vectors checks
    // the order as well.
    EXPECT_EQ(xs, (std::vector<double>{400, 700, 600}));
    const auto pi = named(cast("曹丕", vtest::CAOPI, 415, 300, 1, 0.1), "caopiShow");
    ASSERT_EQ(pi.size(), 1u);
    EXPECT_EQ(pi[0].x, 400);
    // The hero at 485 is further forward than the one at 345, so he gets the opponent's single
    // mark. The bosses are still present and must be ignored.
    hero(345, 1);
    hero(485, 2);
    const auto onHero = named(cast("曹丕", vtest::CAOPI, 545, 300, -1, 0.1), "caopiShow");
    ASSERT_EQ(onHero.size(), 1u);
    EXPECT_EQ(onHero[0].x, 485);
}

TEST_F(SkillAnimas, TheContainerMirrorsOnlyForTheOpponentAndIsEmptiedByTheNextCast) {
    // Only exactly -1 mirrors; 0 and 2 count as the player's side. Scale -1 together with x 960
    // puts a graphic at local x on stage x 960 - x.
    for (const int dir : {0, 1, 2, -1}) {
        auto anima = std::dynamic_pointer_cast<BaseSpecSkill>(make("甘宁"));
        anima->call(vtest::GANNING, 415, 300, 0, dir);
        EXPECT_EQ(anima->container()->scaleX(), dir == -1 ? -1 : 1) << dir;
        EXPECT_EQ(anima->container()->x(), dir == -1 ? 960 : 0) << dir;
        EXPECT_EQ(anima->container()->parent(), GameFactory::topLayer.get());
    }
    auto anima = std::dynamic_pointer_cast<BaseSpecSkill>(make("甘宁"));
    anima->call(vtest::GANNING, 415, 300);
    battle.frames(2);
    // The second wave comes at 4/24 s, which is after 5 frames, so two frames in there is just the
    // first wave of seven.
    EXPECT_EQ(anima->container()->numChildren(), 7);
    anima->call(vtest::GANNING, 415, 300);
    EXPECT_EQ(anima->container()->numChildren(), 7);  // emptied, then the new first wave
    // Six frames after the first call (0.2 s) its second wave is due, while the second call, four
    // frames old (0.133 s), has shown one wave: 7 + 7 = 14. Calling again clears the container but
    // does not cancel the steps still waiting.
    battle.frames(4);  // the first cast's second wave (4/24 s) still draws into it
    EXPECT_EQ(anima->container()->numChildren(), 14);
    anima->dispose();
    EXPECT_FALSE(anima->container());
    // Counted after dispose(), so the 20 frames that follow prove that the waiting waves of both
    // calls put nothing back on stage.
    const int before = GameFactory::topLayer->numChildren();
    battle.frames(20);
    EXPECT_EQ(GameFactory::topLayer->numChildren(), before);
}

TEST_F(SkillAnimas, TheScenePauseFreezesAShowAndTheObjectPauseDoesNot) {
    // Counts from seen at the moment it is called, so it follows each later run() and starts again
    // when cast() clears the records.
    const auto waves = [this] { return named(seen, "ganningShow_view_").size(); };
    cast("甘宁", vtest::GANNING, 415, 300, 1, 2 * FRAME);
    battle.scene().pause();
    // The fixture's clock moves on by a second during the pause but the show does not, so the
    // times recorded after this are no longer times of the show.
    run(1);
    EXPECT_EQ(waves(), 7u);
    battle.scene().play();
    run(4 * FRAME);  // 6/30 s of the show: the second wave came at 4/24 s
    EXPECT_EQ(waves(), 14u);
    // 2 + 4 + 5 = 11 unpaused frames, 0.367 s, just past the third wave's 0.333 s.
    run(5 * FRAME);  // the third at 8/24 s
    EXPECT_EQ(waves(), 21u);

    GameFactory::pauseAllObjExcept();
    // 0.45 s rounds to 14 frames (0.467 s): three waves have come and the fourth is due at 0.5 s.
    // The same 21 as without a pause shows that the object pause does not hold the steps.
    cast("甘宁", vtest::GANNING, 415, 300, 1, 0.45);
    EXPECT_EQ(waves(), 21u);
    // Undoes the pause of all objects before the battle is torn down.
    GameFactory::playAllObj();
}

TEST_F(SkillAnimas, ABattleEndedMidShowLeavesNothingForTheNextOne) {
    // Ends between the first wave at 10/24 s and the second at 20/24 s, so two waves are still
    // waiting when the battle is torn down.
    cast("典韦", vtest::DIANWEI, 415, 300, 1, 0.5);
    EXPECT_EQ(named(seen, "dianweiBG_view_").size(), 5u);
    battle.teardown();
    battle.start();
    battle.runUntilFighting();
    seen.clear();
    // 1.5 s passes the last wave's 30/24 s, so a step carried over into the new battle would have
    // drawn by now.
    run(1.5);
    EXPECT_TRUE(named(seen, "dianweiBG_view_").empty());
    EXPECT_TRUE(named(seen, "dianweiShow_view_").empty());
}

TEST_F(SkillAnimas, BadRowsDrawWhatTheyCanAndTraceAHeldRowCount) {
    // No resShow: Jiang Wei draws nothing at all, not even its wing and block.
    EXPECT_TRUE(cast("姜维", vtest::JIANGWEI_NO_SHOW, 415, 300, 1, 1).empty());
    // A sheet that is not loaded: that graphic is left out, the rest goes on.
    {
        // Captured in a scope of its own, so this capture has ended before the next one begins.
        vtest::TraceCapture trace;
        const auto dianwei = cast("典韦", vtest::DIANWEI_UNLOADED, 415, 300, 1, 1.4);
        EXPECT_EQ(named(dianwei, "dianweiShow_view_").size(), 5u);
        // The total equals the five show graphics, so nothing at all was drawn in place of the
        // missing sheet.
        EXPECT_EQ(dianwei.size(), 5u);
    }
    // An area count of 0 is held at one row, with one trace line.
    vtest::TraceCapture trace;
    const auto sunce = cast("孙策", vtest::SUNCE_NO_AREA, 415, 300, 1, 0.1);
    // One row of eight columns, against 24 graphics with a count of three.
    EXPECT_EQ(sunce.size(), 8u);
    EXPECT_TRUE(trace.contains("areaHCount 0"));
    // An unknown skill id reads the fall-back row and draws that row's graphics, if any.
    EXPECT_NO_FATAL_FAILURE(cast("甘宁", 1, 415, 300, 1, 0.1));
}

// Needs no battle: it resets the shell, loads the shipped skill table and checks it against the
// art on disk.
TEST(SkillAnimaTable, EveryShippedRowWithAShowNamesTheGraphicsItsMemberReadsAndTheArtExists) {
    vtest::ShellReset reset;
    vtest::loadShippedTable("skill");
    // What each member reads: sheets or skeleton sets, and the counts.
    struct Needs {
        bool skeleton;
        std::vector<std::string> fields;  // resShow, resBG, resBullet
        // Each flag marks a row count that the member reads and that must therefore be usable in
        // the shipped row.
        bool area = false;
        bool rows = false;
        bool hits = false;
    };
    const std::map<std::string, Needs> needs = {
        {"吕蒙", {false, {"resShow"}}},           {"赵云", {false, {"resShow"}, true}},
        {"典韦", {false, {"resShow", "resBG"}, true}}, {"祝融", {false, {"resBullet"}, false, true}},
        {"姜维", {false, {"resShow", "resBG"}, true}}, {"夏侯惇", {false, {"resShow"}}},
        {"蔡文姬", {false, {"resShow"}}},         {"甘宁", {false, {"resShow"}}},
        {"张辽", {false, {"resShow"}}},           {"孙策", {false, {"resShow"}, true}},
        {"弓箭", {false, {"resBullet"}, false, true}}, {"鲁肃", {false, {"resShow", "resBG"}, false, false, true}},
        {"荀彧", {false, {"resShow"}, false, false, true}}, {"刘禅", {false, {"resShow"}}},
        {"张春华", {false, {"resShow"}}},         {"帝孙权", {true, {"resBG"}}},
        {"乐进", {true, {"resShow"}, true}},      {"庞德", {true, {"resShow"}}},
        {"晋司马昭", {true, {"resShow"}, false, true}}, {"周泰", {true, {"resShow"}}},
        {"曹植", {true, {"resShow"}}},            {"法正", {true, {"resShow"}, false, false, true}},
        {"王异", {true, {"resShow"}, false, false, true}}, {"步练师", {true, {"resShow", "resBG"}, false, false, true}},
        {"曹丕", {true, {"resShow"}}},            {"曹节", {true, {"resShow"}}},
        {"吕布", {true, {"resShow"}}},
        {"诸葛亮", {false, {"resShow", "resBG"}}}, {"黄月英", {false, {"resShow", "resBG"}, true}},
        {"陆逊", {false, {"resBG"}}},             {"于吉", {true, {"resShow", "resBG"}}},
    };
    const std::filesystem::path art = std::filesystem::path(VARNHOLT_TEST_APP_DIR) / "res/sheet/skill";
    std::set<std::string> keysShipped;
    for (const auto& [id, any] : StaticData::getMapByKey("skill")) {
        const auto skill = StaticData::getSkill(id);
        const auto need = needs.find(skill->specAnima());
        // Keys without an entry in the map above are passed over, so a new member is not checked
        // until it is added there.
        if (need == needs.end()) continue;
        keysShipped.insert(skill->specAnima());
        SCOPED_TRACE(skill->specAnima() + " " + std::to_string(id));
        ASSERT_TRUE(SkillConst::getSpecSkillAnimaInstance(skill->specAnima()));
        EXPECT_EQ(skill->useSkeleton(), need->second.skeleton);
        for (const auto& field : need->second.fields) {
            const auto triple = field == "resShow" ? skill->resShow() : field == "resBG" ? skill->resBG() : skill->resBullet();
            ASSERT_FALSE(triple.empty() || triple[0].empty()) << field;
            // A skeleton set is a folder holding skeleton.xml, while a sheet is a single name.xml;
            // a bullet graphic counts as a sheet in either case.
            const bool set = need->second.skeleton && field != "resBullet";
            EXPECT_TRUE(set ? std::filesystem::exists(art / triple[0] / "skeleton.xml")
                            : std::filesystem::exists(art / (triple[0] + ".xml")))
                << triple[0];
        }
        if (need->second.area) {
            // The field has seven rows, so a larger area would not fit.
            EXPECT_TRUE(skill->areaHCount() >= 1 && skill->areaHCount() <= 7);
        }
        if (need->second.rows) {
            // Negative counts are allowed, since they mean more rows than the field has.
            EXPECT_NE(skill->bulletVCount(), 0);
        }
        if (need->second.hits) {
            EXPECT_GT(skill->randomHitCount(), 0);
        }
    }
    // Each key in the map must turn up in the table at least once, so a misspelt key fails here
    // instead of being skipped without notice.
    EXPECT_EQ(keysShipped.size(), needs.size());
}

TEST_F(SkillAnimas, EachMemberAtItsBusiestMomentShowsOnTheField) {
    monster(300, 0);
    monster(600, 4);
    monster(820, 2, vtest::GENERAL);
    monster(700, 5, vtest::GENERAL);
    struct Shot {
        std::string key;
        int skill;
        double seconds;
    };
    // The times are picked so that the graphics are on show: 14/24 s is just after the fourth wave
    // of 甘宁 at 12/24 s, and 32/24 s just after the last wave of 典韦 at 30/24 s.
    const std::vector<Shot> shots = {
        {"姜维", vtest::JIANGWEI, 1.0}, {"祝融", vtest::ZHURONG, 0.2},     {"弓箭", vtest::ARROW, 0.3},
        {"孙策", vtest::SUNCE, 0.2},          {"甘宁", vtest::GANNING, 14 / 24.0}, {"夏侯惇", vtest::XIAHOUDUN, 0.15},
        {"吕蒙", vtest::LVMENG, 0.2},         {"蔡文姬", vtest::CAIWENJI, 0.2},  {"张辽", vtest::ZHANGLIAO, 0.2},
        {"庞德", vtest::PANGDE, 0.4},         {"周泰", vtest::ZHOUTAI, 0.4},     {"帝孙权", vtest::DISUNQUAN, 0.4},
        {"曹植", vtest::CAOZHI, 0.4},         {"乐进", vtest::LEJIN, 0.4},       {"晋司马昭", vtest::SIMAZHAO, 0.4},
        {"赵云", vtest::ZHAOYUN, 0.5},        {"典韦", vtest::DIANWEI, 32 / 24.0}, {"鲁肃", vtest::LUSU, 1.2},
        {"荀彧", vtest::XUNYU, 1.2},          {"法正", vtest::FAZHENG, 1.2},     {"王异", vtest::WANGYI, 1.2},
        {"步练师", vtest::BULIANSHI, 1.2},    {"曹丕", vtest::CAOPI, 0.4},       {"曹节", vtest::CAOJIE, 0.4},
        {"刘禅", vtest::LIUCHAN, 0.2},        {"吕布", vtest::LVBU, 0.4},        {"张春华", vtest::ZHANGCHUNHUA, 0.2},
    };
    // Taken after the monsters were added, so their mere presence does not count as a difference.
    const auto empty = battle.headless().frame();
    for (const auto& shot : shots) {
        cast(shot.key, shot.skill, 415, 300, 1, shot.seconds);
        const auto frame = battle.headless().frame();
        // More than 8 of the 38400 sampled points must differ, which asks for something visible
        // and not for an exact picture.
        EXPECT_GT(changedPixels(frame, empty), 8) << shot.key;
        battle.headless().keep("anima-" + shot.key);
        run(3);  // every graphic of the cast has ended
    }
}

TEST_F(SkillAnimas, AShowFinishesWhenItsStepsRanAndItsGraphicsEndedAndARolesListLetsOnlyThoseGo) {
    varnholt::SpecSkillAnimaList casts;
    auto first = make("姜维");
    casts.add(first);
    first->call(vtest::JIANGWEI, 415, 300, 0, 1);
    // finished() must wait for steps not yet drawn, not just for the graphics now on stage;
    // otherwise a list could drop a show that has a long gap between waves.
    EXPECT_FALSE(first->finished()) << "its wing and block are still to come";
    run(0.5);
    EXPECT_FALSE(first->finished());
    auto second = make("姜维");
    // Adding is also the moment when the list lets finished shows go. The first is half a second
    // old and must survive it.
    casts.add(second);
    second->call(vtest::JIANGWEI, 415, 300, 0, 1);
    EXPECT_EQ(casts.size(), 2u) << "the first still shows";
    run(3);
    EXPECT_TRUE(first->finished());
    EXPECT_TRUE(second->finished());
    // The two finished shows leave and the new one comes in, so the size is 1 and not 3.
    casts.add(make("姜维"));
    EXPECT_EQ(casts.size(), 1u) << "the finished two let go";
    // The test's own pointer is the last one left, so neither the list nor a waiting step still
    // holds the show.
    EXPECT_EQ(first.use_count(), 1);
}
