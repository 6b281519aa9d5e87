// The shows of the four skills that act on the battle (seed 12, 1/30 s):
// each draws what the skill logic chose for the cast, read from its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/skeleton/Armature.h"
#include "inGame/GameFactory.h"
#include "inGame/model/SpecSkillLogic.h"
#include "inGame/model/Trap.h"
#include "inGame/view/BattleViewFactory.h"
#include "inGame/view/skillAnima/SpecSkillAnimaFixture.h"
#include "inGame/view/skillAnima/SpecSkillAnimaYuJi.h"
#include "inGame/view/skillAnima/SpecSkillAnimaZhugeliang.h"
#include "toolkit/asset/InGameObjPool.h"

using namespace varnholt;

namespace {

// The two YUJI rows carry the same skill and differ in trap time, 3000 against 600, which decides
// whether the centre's rest is shown.
enum ActingSkill { ZHUGE = 711001, HUANG = 711002, LUXUN = 711003, YUJI = 300053, YUJI_SHORT = 300153 };

// The same lists go to loadArt and unloadArt, so what a test loads is also released. luxunFire is
// not among them: the trap fire is drawn from the in-battle atlas.
const std::vector<std::string> kSheets = {"zhugeliangSword", "zhugeliangBagua", "zhugeliangFire", "zhugeliangIce",
                                          "zhugeliangThunder", "huangyueyinGate", "huangyueyinOx", "luxunPhoenix"};
const std::vector<std::string> kSets = {"yujiCentre", "yujiTrap"};

// The key is stored in the row and also given to make, so the row and the test have to spell it
// alike.
std::string skill(int id, const std::string& key, const std::string& fields) {
    return "<row><id>" + std::to_string(id) + "</id><specAnima>" + key + "</specAnima>" + fields + "</row>";
}

class ActingAnimas : public vtest::AnimaBattle {
protected:
    // The base class sets up the battle before rows, art and a hero are added to it. TearDown goes
    // the opposite way and unloads the art while the battle still stands.
    void SetUp() override {
        AnimaBattle::SetUp();
        vtest::fillRows(
            "skill",
            skill(ZHUGE, "诸葛亮",
                  "<castType>99</castType><resBG>zhugeliangSword$0$0</resBG><resShow>zhugeliangBagua$0$0</resShow>"
                  "<specRes>zhugeliangFire$40$90$zhugeliangIce$40$90$zhugeliangThunder$30$140</specRes>") +
                skill(HUANG, "黄月英",
                      "<castType>25</castType><areaHCount>2</areaHCount><resShow>huangyueyinGate$30$80</resShow>"
                      "<resBG>huangyueyinOx$50$60</resBG>") +
                skill(LUXUN, "陆逊",
                      "<castType>28</castType><trapLastTime>2000</trapLastTime><resBG>luxunPhoenix$0$0</resBG>"
                      "<resShow>luxunFire$35$60</resShow>") +
                skill(YUJI, "于吉",
                      "<castType>40</castType><useSkeleton>1</useSkeleton><trapLastTime>3000</trapLastTime>"
                      "<resBG>yujiCentre</resBG><resShow>yujiTrap</resShow>") +
                skill(YUJI_SHORT, "于吉",
                      "<castType>40</castType><useSkeleton>1</useSkeleton><trapLastTime>600</trapLastTime>"
                      "<resBG>yujiCentre</resBG><resShow>yujiTrap</resShow>"));
        loadArt(kSheets, kSets);
        caster = hero(415, 3);
    }
    void TearDown() override {
        unloadArt(kSheets, kSets);
        AnimaBattle::TearDown();
    }
    // The cast as a hero's view step makes it: the logic, then the show.
    std::shared_ptr<const SpecSkillCast> act(const std::string& key, int skillId, int dir = 1) {
        // The 45 frames are 1.5 s that pass before the cast. The look and the clear after them
        // drop what was seen earlier, so a test reads from seen what belongs to its own cast.
        battle.frames(45);
        look(0);
        seen.clear();
        clock = 0;
        // The logic has to run before the show is called, since the show draws what the logic
        // wrote to the record. The other way round it would find no choice for this cast.
        auto record = SpecSkillLogic::run(*caster, *StaticData::getSkill(skillId), 40, dir);
        anima = make(key);
        if (anima) anima->call(skillId, caster->x(), caster->y(), 40, dir);
        look(0);
        // The record is shared, not a snapshot: the ox test reads its running flag and front anew
        // in each frame as the battle moves on.
        return record;
    }
    // The rain strikes on the row layers, each with the time it first showed.
    struct Drop {
        std::string name;
        // Cut to a whole number so that x and row together can serve as a cell in a set.
        int x;
        int row;
        double time;
    };
    std::vector<Drop> rainFor(double seconds) {
        std::vector<Drop> drops;
        // Holding the clips themselves keeps a finished strike alive, so a new one cannot get its
        // address and be taken for one already counted.
        std::set<std::shared_ptr<engine::MovieClip>> known;
        // Adding 0.5 rounds to the nearest frame; a product such as 2.7 × 30 that lands just under
        // 81 would otherwise lose one.
        const int frames = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < frames; ++i) {
            battle.frames(1);
            clock += 1.0 / 30;
            for (int r = 0; r < 7; ++r)
                for (const auto& child : GameFactory::lineContainer(r)->children())
                    if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(child);
                        clip && clip->preFix().rfind("zhugeliang", 0) == 0 && known.insert(clip).second)
                        drops.push_back({clip->preFix(), static_cast<int>(clip->x()), r, clock});
        }
        // In the order they fell (strikes of one frame by their cells).
        std::stable_sort(drops.begin(), drops.end(), [](const Drop& a, const Drop& b) {
            // Comparing times for equality is sound here, because strikes found in the same frame
            // carry the very same clock value.
            return a.time != b.time ? a.time < b.time : (a.x != b.x ? a.x < b.x : a.row < b.row);
        });
        return drops;
    }

    std::shared_ptr<Hero> caster;
    SpecSkillAnimaPtr anima;
};

}  // namespace

TEST_F(ActingAnimas, ZhugeLiangsRainIsTheElementTheLogicDrew) {
    std::set<int> elements;
    // Casts again until the three elements have come up, at most 20 times. Each cast is checked in
    // full, whichever element it draws.
    for (int castNo = 0; castNo < 20 && elements.size() < 3; ++castNo) {
        const auto record = act("诸葛亮", ZHUGE);
        ASSERT_TRUE(record);
        EXPECT_EQ(SpecSkillAnimaZhugeliang::randomInt(), record->element);
        run(0.1);
        EXPECT_EQ(vtest::named(seen, "zhugeliangSword_view_").size(), 8u);
        const auto drops = rainFor(2.7);
        const char* names[] = {"zhugeliangFire_view_", "zhugeliangIce_view_", "zhugeliangThunder_view_"};
        std::set<std::pair<int, int>> cells;
        for (const auto& d : drops) {
            EXPECT_EQ(d.name, names[record->element]);
            cells.insert({d.x, d.row});
        }
        // Element 0 is fire, 1 ice and 2 thunder. Ice covers the most: 84 distinct cells on seven
        // rows need at least 12 columns. As the number of cells equals the number of strikes, no
        // cell is hit twice.
        const std::size_t expected = record->element == 0 ? 20 : (record->element == 1 ? 84 : 50);
        EXPECT_EQ(drops.size(), expected) << "element " << record->element;
        EXPECT_EQ(cells.size(), expected) << "distinct cells";
        ASSERT_FALSE(drops.empty());
        // The small allowance covers the rounding error of a clock summed up from steps of 1/30.
        EXPECT_GE(drops.front().time, SpecSkillAnimaZhugeliang::RAIN_AT - 0.001);
        if (record->element == 1)
            for (std::size_t i = 1; i < drops.size(); ++i) {
                // The list is sorted by time first, so an x that never falls back means no column
                // is struck after one further right.
                EXPECT_GE(drops[i].x, drops[i - 1].x) << "ice sweeps column by column from the wall";
                EXPECT_GE(drops[i].time, drops[i - 1].time);
            }
        elements.insert(record->element);
    }
    EXPECT_EQ(elements.size(), 3u);
}

TEST_F(ActingAnimas, ZhugeLiangsTrigramsSpinOnTheDisplayClockThroughAPause) {
    (void)act("诸葛亮", ZHUGE);
    run(0.6);
    std::vector<std::shared_ptr<engine::MovieClip>> trigrams;
    // Walks the whole display tree with a stack, since the trigrams may sit at any depth below the
    // show's container.
    std::vector<std::shared_ptr<engine::DisplayObject>> stack{std::static_pointer_cast<BaseSpecSkill>(anima)->container()};
    while (!stack.empty()) {
        auto node = stack.back();
        stack.pop_back();
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(node); clip && clip->preFix() == "zhugeliangBagua_view_")
            trigrams.push_back(clip);
        if (auto box = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(node))
            for (const auto& child : box->children()) stack.push_back(child);
    }
    ASSERT_EQ(trigrams.size(), 5u) << "the big trigram and four small ones";
    // The turn made in that time, within one turn.
    const auto turned = [](double before, double after) {
        // The inner fmod can be negative when the angle has wrapped. From 6.0 to 0.5 the
        // difference is -5.5; adding a turn of about 6.28 gives 0.78, the way really turned.
        const double turn = 2 * std::numbers::pi;
        return std::fmod(std::fmod(after - before, turn) + turn, turn);
    };
    std::vector<double> before;
    for (const auto& t : trigrams) before.push_back(t->rotation());
    const int gameTime = battle.scene().gameTime();
    battle.scene().pause();
    // The time is kept short so that the big trigram stays under one turn: in 0.1 s it makes a
    // fifth of a turn, about 1.26, and a small one about 0.31. Past a full turn the ratio of four
    // would no longer hold.
    battle.runtime().advance(100);
    EXPECT_EQ(battle.scene().gameTime(), gameTime) << "the battle stands";
    // The big one turns once in 0.5 s, the small ones at the display layer's
    // default of once in 2 s: four times slower.
    std::vector<double> big, small;
    // The scale tells the two kinds apart: above 0.75 is the big trigram.
    for (std::size_t i = 0; i < trigrams.size(); ++i)
        (trigrams[i]->scaleX() > 0.75 ? big : small).push_back(turned(before[i], trigrams[i]->rotation()));
    ASSERT_EQ(big.size(), 1u);
    ASSERT_EQ(small.size(), 4u);
    for (double s : small) {
        EXPECT_GT(s, 0.1) << "the small trigrams spin on in the pause";
        EXPECT_NEAR(big[0], 4 * s, 1e-6);
    }
    battle.scene().play();
}

TEST_F(ActingAnimas, HuangYueyinsOxenRunAtTheLogicsFront) {
    battle.views().setSize({100, 70});
    monster(500, 1);
    monster(600, 1);
    monster(700, 5);
    const auto record = act("黄月英", HUANG);
    const auto gates = vtest::named(seen, "huangyueyinGate_view_");
    // The number of gates is taken from the record, not fixed here, so the test follows the rows
    // the logic picked.
    ASSERT_EQ(gates.size(), record->gateRows.size());
    for (std::size_t i = 0; i < gates.size(); ++i) {
        EXPECT_DOUBLE_EQ(gates[i].x, 170);
        // Rows are 70 apart: row 1 gives y 230 and row 5 gives 510.
        EXPECT_DOUBLE_EQ(gates[i].y, 160 + 70 * record->gateRows[i]);
    }
    int framesRunning = 0;
    for (int frame = 0; frame < 90; ++frame) {
        battle.frames(1);
        // Collected anew in each frame, as the oxen come and go while the loop runs.
        std::vector<std::shared_ptr<engine::MovieClip>> oxen;
        for (const auto& child : std::static_pointer_cast<BaseSpecSkill>(anima)->container()->children())
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(child); clip && clip->preFix() == "huangyueyinOx_view_")
                oxen.push_back(clip);
        // Leaves out frames before the run starts and after it ends, when there is no front to
        // compare with.
        if (!record->oxRunning) continue;
        ++framesRunning;
        ASSERT_EQ(oxen.size(), record->oxRows.size());
        for (const auto& ox : oxen) {
            // The right edge of the picture: x is where the pivot lies, so the pivot is taken off
            // and the width added.
            const double front = ox->x() - ox->pivotX() + ox->width();
            EXPECT_NEAR(front, record->oxFront(), 1.0) << "frame " << frame;
        }
    }
    // Guards against a loop that skipped its frames and so compared nothing.
    EXPECT_GT(framesRunning, 50);
    EXPECT_TRUE(std::static_pointer_cast<BaseSpecSkill>(anima)->container()->children().empty())
        << "the oxen go when their run ends";
}

TEST_F(ActingAnimas, LuXunsPhoenixCrossesTheFieldWhileTheLogicLaysTheTraps) {
    // The product's views for the traps' fire (the simulator's draw none).
    bool loaded = InGameObjPool::atlas() != nullptr;
    if (!loaded) InGameObjPool::init([&loaded] { loaded = true; });
    for (int i = 0; i < 100 && !loaded; ++i) battle.runtime().step();
    ASSERT_TRUE(loaded);
    const auto simViews = GameFactory::viewFactory;
    // The factory is global, so the simulator's own is kept and put back after the run in which
    // the traps are made.
    GameFactory::viewFactory = std::make_shared<BattleViewFactory>();
    const auto record = act("陆逊", LUXUN);
    const auto phoenix = vtest::named(seen, "luxunPhoenix_view_");
    ASSERT_EQ(phoenix.size(), 1u);
    run(0.7);
    GameFactory::viewFactory = simViews;
    EXPECT_EQ(record->trapsLaid, 28);
    int fires = 0;
    // Looks in both lists, because a trap just laid can still be waiting to join the running
    // objects.
    for (const auto& list : {GameFactory::objToAdd, GameFactory::gameObjs})
        for (const auto& object : list)
            if (auto trap = std::dynamic_pointer_cast<Trap>(object)) {
                const auto fire = std::dynamic_pointer_cast<engine::MovieClip>(trap->view());
                ASSERT_TRUE(fire) << "a clip of the in-battle atlas";
                EXPECT_EQ(fire->preFix(), "luxunFire/luxunFire_view_");
                EXPECT_DOUBLE_EQ(fire->fps(), 25);
                EXPECT_TRUE(fire->loop());
                ++fires;
            }
    EXPECT_EQ(fires, 28);
    // 0.7 + 0.6 = 1.3 s, just beyond the phoenix's 1.2 s.
    run(0.6);
    EXPECT_TRUE(std::static_pointer_cast<BaseSpecSkill>(anima)->container()->children().empty())
        << "the phoenix is gone after 1.2 s";
}

TEST_F(ActingAnimas, YuJisCentresStandWhereTheLogicChoseThemAndAShortTrapTimeSkipsRest) {
    const auto record = act("于吉", YUJI);
    ASSERT_EQ(record->centres.size(), 1u);
    const auto centres = vtest::named(seen, "yujiCentre");
    ASSERT_EQ(centres.size(), 1u);
    // A centre is a column and a row on a grid of 70: column 3, row 2 would stand at x 415, y 275.
    EXPECT_DOUBLE_EQ(centres[0].x, 205 + 70 * record->centres[0].first);
    EXPECT_DOUBLE_EQ(centres[0].y, 135 + 70 * record->centres[0].second);
    EXPECT_DOUBLE_EQ(centres[0].scaleX, -1) << "facing the player's side";
    auto yuji = std::static_pointer_cast<SpecSkillAnimaYuJi>(anima);
    // The show hands out weak pointers. Locking one keeps the view alive, so its last animation
    // can still be read after the show lets go of it.
    auto view = yuji->centreViews().front().lock();
    ASSERT_TRUE(view && view->armature());
    run(0.9);
    EXPECT_EQ(view->armature()->animation().lastAnimationName(), "rest");
    // 0.9 + 2.2 = 3.1 s, past the trap time of 3000 ms, so the centre has gone from rest to its
    // vanishing animation.
    run(2.2);
    EXPECT_EQ(view->armature()->animation().lastAnimationName(), "disp");

    const auto shortOne = act("于吉", YUJI_SHORT);
    auto shortYuji = std::static_pointer_cast<SpecSkillAnimaYuJi>(anima);
    std::vector<std::shared_ptr<SimpleDBSkillMC>> views;
    for (const auto& weak : shortYuji->centreViews()) views.push_back(weak.lock());
    ASSERT_EQ(views.size(), 2u);
    // 0.7 s is past this row's 600 ms but earlier than the 0.9 s at which the long cast was seen
    // resting. The second look makes sure that rest does not follow late.
    run(0.7);
    for (const auto& v : views) EXPECT_EQ(v->armature()->animation().lastAnimationName(), "disp");
    run(0.5);
    for (const auto& v : views) EXPECT_NE(v->armature()->animation().lastAnimationName(), "rest");
}

TEST_F(ActingAnimas, EachShowsOnTheFieldAtItsBusiestMoment) {
    monster(500, 1);
    monster(600, 1);
    monster(700, 4);
    struct Shot {
        std::string key;
        int skill;
        double seconds;
    };
    const std::vector<Shot> shots = {
        {"诸葛亮", ZHUGE, 1.9}, {"黄月英", HUANG, 1.4}, {"陆逊", LUXUN, 0.5}, {"于吉", YUJI, 0.9}};
    // Taken with the hero and monsters in place but before a cast, so the difference measured
    // later comes from the show.
    const auto empty = battle.headless().frame();
    for (const auto& shot : shots) {
        (void)act(shot.key, shot.skill);
        run(shot.seconds);
        const auto frame = battle.headless().frame();
        EXPECT_GT(changedPixels(frame, empty), 8) << shot.key;
        battle.headless().keep("anima-" + shot.key);
        // Lets the show run out before the next one is cast, so that pictures do not mix.
        run(3);
    }
}
