/*
 * Loads the skeleton sets of the application folder and checks them against what the game plays: a
 * picture in the slots, the named animations, their play counts and frame labels.
 * SkeletonLoader::factory and the shared SkeletonClock outlive a test, so the fixture empties both
 * before and after it. A load is started with a counting callback, settle() steps the runtime
 * until the files have arrived, and the callback must have run exactly once before an armature is
 * built from the factory. The last two tests also advance time and look at the pixels drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <pugixml.hpp>

#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "support/HeadlessStage.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SimpleSkeletonMC.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "TestPaths.h"

using namespace varnholt;
using engine::SkeletonEvent;

namespace {

namespace fs = std::filesystem;

// The skeleton sets the art generator wrote into this tree's application folder.
class GeneratedSkeletonsTest : public ::testing::Test {
protected:
    // Sets left by another test would make a load complete without reading its files, and
    // armatures left on the clock would go on moving.
    void SetUp() override {
        SkeletonLoader::factory.clear();
        engine::SkeletonClock::shared().clear();
    }
    void TearDown() override {
        SkeletonLoader::factory.clear();
        engine::SkeletonClock::shared().clear();
    }
    // Loads finish after a few turns of the runtime and need no time to pass. Eight turns are
    // enough; the callers check that with their done counters.
    void settle() {
        for (int i = 0; i < 8; ++i) scene.runtime().step();
    }
    // Registers the set "inGameObj" through the pool, as a battle gets it. The traces are captured
    // so that a set that failed to register is reported together with the lines the loader wrote.
    void loadObjectSet() {
        vtest::TraceCapture traces;
        int done = 0;
        InGameObjPool::init([&] { ++done; });
        settle();
        ASSERT_EQ(done, 1);
        ASSERT_TRUE(SkeletonLoader::factory.hasSkeletonData("inGameObj")) << ::testing::PrintToString(traces.lines());
    }
    // Every slot of the armature shows a picture of its atlas.
    static void expectPictures(const engine::Armature& armature) {
        // A slot without an image means that the atlas had no picture for it; the armature is
        // built all the same, so the gap has to be looked for here.
        for (const auto& slot : armature.display()->slots())
            EXPECT_TRUE(slot.image) << armature.name() << " slot " << slot.name;
    }
    // Pixels of a frame that differ from the background.
    static int drawnPixels(const engine::Pixels& p, engine::Color background) {
        // The comparison adds 0 or 1 per pixel. The background passed in has to be the stage's own
        // colour, or the whole frame counts as drawn.
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) n += p.color(x, y) != background;
        return n;
    }

    // The third argument is the stage colour; the calls of drawnPixels repeat it as their
    // background. A frame has 160 * 120 = 19200 pixels, against which the limits of 50 and 800 are
    // to be read.
    vtest::HeadlessStage scene{160, 120, 0x8ab0d0};
};

// Every base monster of the hero table.
const char* const kMonsters[] = {"daobing", "qiangbing", "gongbing", "manbing", "qibing",   "shushi",
                                 "tengjia", "huangjin",  "shanzei",  "zhongjia", "dalishi", "tieqi",
                                 "muren",   "mumeiren",  "jinren",   "hongxin",  "stone",   "iron"};

}  // namespace

TEST_F(GeneratedSkeletonsTest, TheObjectSetHoldsMonstersWithTheActionsOfTheRoleViews) {
    loadObjectSet();
    auto data = SkeletonLoader::factory.getSkeletonData("inGameObj");
    // Equal sizes here, together with building each name below, mean that the set has these 18
    // armatures and no other. A monster added to the art therefore has to be added to kMonsters
    // too.
    ASSERT_EQ(data->armatures.size(), std::size(kMonsters));
    for (const char* name : kMonsters) {
        SCOPED_TRACE(name);
        auto armature = SkeletonLoader::factory.buildArmature(name, "inGameObj", "inGameObj");
        ASSERT_TRUE(armature);
        expectPictures(*armature);
        const auto& a = armature->data();
        for (const char* action : {"rest", "walk", "attack", "skill", "skill2", "dead", "born", "disp", "rush"})
            EXPECT_TRUE(a.getAnimation(action)) << action;
        // A play count of 0 repeats without end and 1 plays once. The standing and walking poses
        // must repeat, while an attack or a death has to end so that its completion is sent.
        EXPECT_EQ(a.getAnimation("rest")->playTimes, 0);
        EXPECT_EQ(a.getAnimation("walk")->playTimes, 0);
        EXPECT_EQ(a.getAnimation("attack")->playTimes, 1);
        for (const char* once : {"dead", "born", "disp", "rush"}) EXPECT_EQ(a.getAnimation(once)->playTimes, 1) << once;
        EXPECT_GT(a.getAnimation("walk")->fadeInTime, 0);
        // The whole list is compared, so attack has one label only, "hit" at 9. For the two skills
        // just the first label's name matters, and at(0) throws on an empty list, which fails the
        // test instead of reading past its end.
        EXPECT_EQ(a.getAnimation("attack")->events, (std::vector<engine::FrameLabel>{{9, "hit"}}));
        EXPECT_EQ(a.getAnimation("skill")->events.at(0).name, "skillHit");
        EXPECT_EQ(a.getAnimation("skill2")->events.at(0).name, "skillHit");
    }
}

TEST_F(GeneratedSkeletonsTest, EverySkeletalRoleOfTheHeroTableHasItsCharacterSet) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(VARNHOLT_TEST_DATA) + "/hero.xml").c_str()));
    // Sets, because several rows may name the same res; its files are then loaded once.
    std::set<std::string> sets, twoStage;
    for (auto row : doc.first_child().children("row")) {
        if (std::string(row.child_value("useBones")) != "1") continue;
        sets.insert(row.child_value("res"));
        // Names collected here must have walk2, attack2, dead2 and rest2, and the other sets must
        // lack them: the check below compares in both directions.
        if (std::string(row.child_value("classType")) == "15") twoStage.insert(row.child_value("res"));
    }
    // Without a lower bound, a table that yields no rows would let the loop below pass without
    // checking anything.
    EXPECT_GT(sets.size(), 30u);
    EXPECT_EQ(twoStage.size(), 1u);  // the tank
    for (const auto& name : sets) {
        SCOPED_TRACE(name);
        int done = 0;
        // The loader is a temporary that is gone at the end of this statement, while its callback
        // runs later, inside settle(). done is captured by reference and so has to live past that
        // call.
        SkeletonLoader("res/sheet/character/" + name, name, [&] { ++done; });
        settle();
        ASSERT_EQ(done, 1);
        auto armature = SkeletonLoader::factory.buildArmature(name, name, name);
        ASSERT_TRUE(armature);
        expectPictures(*armature);
        for (const char* action : {"rest", "walk", "attack", "skill", "skill2", "dead", "born", "disp", "rush"})
            EXPECT_TRUE(armature->data().getAnimation(action)) << action;
        // The tank's second form.
        for (const char* action : {"walk2", "attack2", "dead2", "rest2"})
            EXPECT_EQ(armature->data().getAnimation(action) != nullptr, twoStage.contains(name)) << action;
    }
    // Lü Bu's shadow warrior, a skill set of its own.
    int done = 0;
    SkeletonLoader("res/sheet/skill/anyinglvbu", "anyinglvbu", [&] { ++done; });
    settle();
    ASSERT_EQ(done, 1);
    // Built by its name alone, while the factory still holds the character sets loaded above.
    auto shadow = SkeletonLoader::factory.buildArmature("anyinglvbu");
    ASSERT_TRUE(shadow);
    expectPictures(*shadow);
    for (const char* action : {"rest", "born", "skill", "disp"}) EXPECT_TRUE(shadow->data().getAnimation(action)) << action;
}

// For a play count of 1 the effect is made to remove itself at its end: it must send COMPLETE once
// and leave the stage. With 0 (sjxg) it must send none and still be there after 3.5 s.
TEST_F(GeneratedSkeletonsTest, TheMenuEffectsLoadInJsonAndMoveVisibly) {
    struct Case {
        const char* name;
        int playTimes;
    };
    for (const Case& c : {Case{"gx", 1}, Case{"jhxg", 1}, Case{"sjxg", 0}, Case{"xingxing", 1}}) {
        SCOPED_TRACE(c.name);
        int done = 0;
        // The last two arguments choose the compressed texture over the PNG and JSON descriptions
        // over XML.
        SkeletonLoader(std::string("res/sheet/effect/") + c.name, c.name, [&] { ++done; }, false, true);
        settle();
        ASSERT_EQ(done, 1);
        ASSERT_TRUE(SkeletonLoader::factory.hasSkeletonData(c.name));

        // As the hero screens use it: preloaded, made with an empty folder.
        auto effect = std::make_shared<SimpleSkeletonMC>("", c.name, c.playTimes == 1);
        ASSERT_TRUE(effect->armature());
        expectPictures(*effect->armature());
        EXPECT_EQ(effect->armature()->animation().lastAnimationName(), c.name);
        EXPECT_EQ(effect->armature()->animation().playTimes(), c.playTimes);
        effect->setPos(80, 60);
        scene.stage().addChild(effect);
        scene.runtime().advance(200);
        const auto early = scene.frame();
        scene.runtime().advance(300);
        const auto later = scene.frame();
        // The frames at 200 ms and at 500 ms must differ, which shows that the stage drives the
        // effect and that it isn't a still picture.
        EXPECT_NE(early.rgba, later.rgba);
        EXPECT_GT(drawnPixels(later, engine::Color::rgb(0x8ab0d0)), 50);
        scene.keep(std::string("effect_") + c.name);
        int ended = 0;
        // Listening starts 500 ms into the effect, so a one-shot that ended earlier would be
        // counted as 0 here and fail.
        effect->addEventListener(SkeletonEvent::COMPLETE, [&](engine::Event&) { ++ended; });
        scene.runtime().advance(3000);
        EXPECT_EQ(ended, c.playTimes == 1 ? 1 : 0);
        EXPECT_EQ(effect->parent() != nullptr, c.playTimes == 0);
        // A repeating effect is still on the stage and would otherwise be drawn into the frames of
        // the next case.
        effect->removeFromParent(true);
    }
}

// The screenshot sequence: a generated monster walking, then attacking, drawn
// frame by frame as the battle drives it (the skeleton clock advanced by each
// frame's time), saved under "screens/" in the build folder.
TEST_F(GeneratedSkeletonsTest, AMonsterWalksAndAttacksFrameByFrame) {
    loadObjectSet();
    const fs::path screens = fs::path(VARNHOLT_TEST_APP_DIR).parent_path() / "screens";
    fs::create_directories(screens);
    auto monster = SkeletonLoader::factory.buildArmature("daobing", "inGameObj", "inGameObj");
    ASSERT_TRUE(monster);
    monster->display()->setPos(80, 100);
    monster->display()->setScale(1.2);
    scene.stage().addChild(monster->display());
    // Only armatures on this clock move when it is advanced; being on the stage just gets the
    // monster drawn.
    engine::SkeletonClock::shared().add(monster);
    int hits = 0;
    monster->addEventListener(SkeletonEvent::FRAME_EVENT, [&](engine::Event& e) {
        // FRAME_EVENT is sent for any label, so the name decides whether it counts as a hit.
        if (static_cast<SkeletonEvent&>(e).label() == "hit") ++hits;
    });
    int completions = 0;
    monster->addEventListener(SkeletonEvent::COMPLETE, [&](engine::Event&) { ++completions; });

    const engine::Color background = engine::Color::rgb(0x8ab0d0);
    std::set<std::vector<std::uint8_t>> distinct;
    // Draws the stage as it stands, without advancing time, so a caller moves the clock first. The
    // frame must show more than 800 monster pixels; its bytes go into distinct, where equal frames
    // fall together.
    auto shoot = [&](const std::string& name) {
        scene.stage().renderFrame(*scene.stage().renderer());
        const auto pixels = scene.stage().renderer()->readPixels();
        EXPECT_GT(drawnPixels(pixels, background), 800) << name;
        distinct.insert(pixels.rgba);
        ASSERT_TRUE(scene.stage().renderer()->savePng(screens / (name + ".png")));
    };
    const double frame = 1.0 / 24;
    // A walk of speed 40 lasts 80 / 40 s per cycle, as the role views play it.
    monster->animation().gotoAndPlay("walk", -1, 80.0 / 40, 0x7fffffff);
    // Twelve steps of 4/24 s make 2 s, exactly one cycle of 80 / 40 s, so the pictures spread over
    // the whole walk.
    for (int i = 0; i < 12; ++i) {
        engine::SkeletonClock::shared().advanceTime(frame * 4);
        shoot("monster_walk_" + std::to_string(i));
    }
    monster->animation().gotoAndPlay("attack");
    // Twelve steps of 1.5/24 s make 0.75 s, in which the attack has to pass its hit label and come
    // to its end.
    for (int i = 0; i < 12; ++i) {
        engine::SkeletonClock::shared().advanceTime(frame * 1.5);
        shoot("monster_attack_" + std::to_string(i));
    }
    EXPECT_EQ(hits, 1);
    // The walk was given 0x7fffffff plays and can't complete here, so the one completion is the
    // attack's.
    EXPECT_EQ(completions, 1);
    // 24 frames were shot; at most 8 of them may repeat an earlier one.
    EXPECT_GE(distinct.size(), 16u);
}
