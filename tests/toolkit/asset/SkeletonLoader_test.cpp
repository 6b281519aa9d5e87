/*
 * Checks how a skeleton set gets from files into SkeletonLoader::factory and how SimpleSkeletonMC
 * plays it. A set that is already registered completes at once; otherwise the files are read over
 * several turns, and the callback runs once whether or not they could be used. SimpleSkeletonMC
 * builds on that: it builds its armature in the constructor or when the load completes, puts it on
 * the shared SkeletonClock, and with its third argument true leaves the stage at the end. Factory
 * and clock are shared by the program, so the fixture clears them around a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/storage/FileStorage.h"
#include "support/HeadlessStage.h"
#include "support/SkeletonProbe.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/SimpleSkeletonMC.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "TestPaths.h"

using namespace varnholt;
using engine::SkeletonEvent;

namespace {

namespace fs = std::filesystem;

// A headless stage over an application folder holding the probe set twice:
// "res/sheet/effect/probe" with XML descriptions and "res/sheet/effect/probeJson"
// with JSON ones (both register as the set "probe").
class SkeletonSetTest : public ::testing::Test {
protected:
    // The files are written before the application folder is pointed at them, and the factory is
    // emptied so that a set named "probe" has to be loaded or registered by the test itself.
    void SetUp() override {
        vtest::writeProbeSet(_app.path() / "res/sheet/effect/probe", false);
        vtest::writeProbeSet(_app.path() / "res/sheet/effect/probeJson", true);
        engine::FileStorage::setApplicationDir(_app.path());
        SkeletonLoader::factory.clear();
        engine::SkeletonClock::shared().clear();
    }
    void TearDown() override {
        SkeletonLoader::factory.clear();
        engine::SkeletonClock::shared().clear();
        // Later tests read from the usual application folder; the temporary one ends with this
        // fixture.
        engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
    }

    // Runs turns until the loads are done (they take a few turns, never time).
    void settle() {
        for (int i = 0; i < 8; ++i) scene.runtime().step();
    }

    // Registers the probe with the named animation moved to the front (the one
    // a SimpleSkeletonMC plays).
    static void registerProbeFirst(const std::string& animation) {
        // Skips the loader and its files: the set is in the factory when this returns, so objects
        // made afterwards find it at once.
        auto data = engine::SkeletonParser::parseXml(vtest::probeFile("skeleton.xml")).value();
        auto& list = data.armatures[0].animations;
        // Stable, so the others keep their order: rest, walk, attack asked for walk becomes walk,
        // rest, attack. A name that isn't there leaves the list as it was.
        std::stable_partition(list.begin(), list.end(), [&](const auto& a) { return a.name == animation; });
        SkeletonLoader::factory.addSkeletonData(std::make_shared<engine::SkeletonData>(std::move(data)), "probe");
        SkeletonLoader::factory.addTextureAtlas(vtest::probeAtlas(), "probe");
    }

    vtest::TempDir _app{"app"};
    vtest::HeadlessStage scene{64, 64};
};

}  // namespace

TEST_F(SkeletonSetTest, ARegisteredSetCompletesInsideTheConstructorAndReadsNoFile) {
    registerProbeFirst("rest");
    vtest::TraceCapture traces;
    int completions = 0;
    // The folder doesn't exist, so a read would leave an io error in the traces. The count is 1
    // right after the constructor and must not rise in later turns.
    SkeletonLoader("res/sheet/effect/nowhere", "probe", [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(SkeletonSetTest, LoadsEachFormOfASetAndRegistersItUnderItsName) {
    struct Case {
        const char* folder;
        bool usePng;
        bool useJson;
    };
    for (const Case& c : {Case{"res/sheet/effect/probe", false, false}, Case{"res/sheet/effect/probe", true, false},
                          Case{"res/sheet/effect/probeJson", false, true}, Case{"res/sheet/effect/probeJson", true, true}}) {
        SCOPED_TRACE(std::string(c.folder) + (c.usePng ? " png" : " atf"));
        // With the set of the round before still registered, the loader would complete inside its
        // constructor and this form would never be read.
        SkeletonLoader::removeData("probe");
        vtest::TraceCapture traces;
        int completions = 0;
        SkeletonLoader(c.folder, "probe", [&] { ++completions; }, c.usePng, c.useJson);
        EXPECT_EQ(completions, 0);  // files arrive on later turns
        settle();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(traces.contains(std::string("[skeleton load complete] ") + c.folder));
        ASSERT_TRUE(SkeletonLoader::factory.hasSkeletonData("probe"));
        auto armature = SkeletonLoader::factory.buildArmature("probe");
        ASSERT_TRUE(armature);
        ASSERT_TRUE(armature->getSlot("body")->image);
        // The width of the body's own picture, not of the sheet: the atlas description was applied
        // to the texture.
        EXPECT_EQ(armature->getSlot("body")->image->texture()->width(), 10);
    }
}

// Callers wait for the callback, so it has to come even when a file is missing or broken, and no
// half of the set may stay behind: a readable atlas isn't registered without its skeleton, nor the
// other way round.
TEST_F(SkeletonSetTest, AFileThatCannotBeReadCompletesOnceAndRegistersNothing) {
    const fs::path folder = _app.path() / "res/sheet/effect/probe";
    struct Case {
        const char* name;
        const char* file;  // removed or broken
        bool broken;
        const char* line;
    };
    const Case cases[] = {
        {"no texture", "texture.png", false, "io error"},
        {"no atlas description", "texture.xml", false, "io error"},
        {"no skeleton description", "skeleton.xml", false, "io error"},
        {"broken atlas description", "texture.xml", true, "texture.xml error"},
        {"broken skeleton description", "skeleton.xml", true, "skeleton.xml error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the file that the round before removed or overwrote.
        vtest::writeProbeSet(folder);
        // The text is well-formed XML, so the error comes from what it describes and not from its
        // syntax. It fits neither file: it names no texture atlas, and its armature is empty.
        if (c.broken)
            std::ofstream(folder / c.file) << "<skeleton><armature/></skeleton>";
        else
            fs::remove(folder / c.file);
        vtest::TraceCapture traces;
        int completions = 0;
        SkeletonLoader("res/sheet/effect/probe", "probe", [&] { ++completions; });
        settle();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(traces.contains(c.line));
        EXPECT_FALSE(SkeletonLoader::factory.hasSkeletonData("probe"));
        EXPECT_FALSE(SkeletonLoader::factory.getTextureAtlas("probe"));
        EXPECT_FALSE(SkeletonLoader::factory.buildArmature("probe"));
    }
}

TEST_F(SkeletonSetTest, RemoveDataTakesOutOneSetAndNothingForAnUnknownName) {
    registerProbeFirst("rest");
    // No set has this name; the probe must survive the call.
    SkeletonLoader::removeData("gx");
    EXPECT_TRUE(SkeletonLoader::factory.hasSkeletonData("probe"));
    // Held past the removal, to see that removeData releases the texture and doesn't merely forget
    // the atlas.
    auto atlas = SkeletonLoader::factory.getTextureAtlas("probe");
    SkeletonLoader::removeData("probe");
    EXPECT_FALSE(SkeletonLoader::factory.hasSkeletonData("probe"));
    EXPECT_FALSE(SkeletonLoader::factory.getTextureAtlas("probe"));
    EXPECT_TRUE(atlas->texture()->disposed());
}

TEST_F(SkeletonSetTest, APreloadedSetIsBuiltInsideTheConstructor) {
    registerProbeFirst("rest");
    // The folder is empty because nothing is read: the registered set is found by its name.
    auto mc = std::make_shared<SimpleSkeletonMC>("", "probe");
    ASSERT_TRUE(mc->armature());
    EXPECT_EQ(mc->numChildren(), 1);
    EXPECT_EQ(mc->width(), 18);
    EXPECT_EQ(mc->height(), 20);
    EXPECT_TRUE(engine::SkeletonClock::shared().contains(mc->armature()));
    // The first animation of the armature starts by itself, which is why registerProbeFirst
    // reorders the list.
    EXPECT_EQ(mc->armature()->animation().lastAnimationName(), "rest");

    // dispose() drops the object's own pointer, so a second one is needed to ask whether the
    // armature left the clock.
    auto armature = mc->armature();
    mc->dispose();
    EXPECT_FALSE(mc->armature());
    EXPECT_FALSE(engine::SkeletonClock::shared().contains(armature));
    EXPECT_EQ(mc->numChildren(), 0);
}

TEST_F(SkeletonSetTest, WithRemoveAtEndListenersHearTheEndBeforeTheObjectLeaves) {
    for (const char* first : {"attack", "skill"}) {  // a completion, and an action frame
        SCOPED_TRACE(first);
        // The name is the same in both rounds, so the second registration has to take the place of
        // the first.
        registerProbeFirst(first);
        auto mc = std::make_shared<SimpleSkeletonMC>("", "probe", true);
        scene.stage().addChild(mc);
        int heard = 0;
        bool onStageWhenHeard = false;
        const engine::EventDispatcher* currentTarget = nullptr;
        // The listener records whether the object still has a parent, since code that hears the
        // end may need its place on the stage. The event's current target must be the object
        // itself and not the armature inside it.
        mc->addEventListener(SkeletonEvent::COMPLETE, [&](engine::Event& e) {
            ++heard;
            currentTarget = e.currentTarget();
            onStageWhenHeard = mc->parent() != nullptr;
        });
        auto armature = mc->armature();
        scene.runtime().advance(2000);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(currentTarget, mc.get());
        EXPECT_TRUE(onStageWhenHeard);
        EXPECT_EQ(mc->parent(), nullptr);
        EXPECT_FALSE(mc->armature());
        EXPECT_FALSE(engine::SkeletonClock::shared().contains(armature));
    }
}

// Both armatures are on the one shared clock. If each object on the stage advanced it, two of them
// would give 1.2 s of animation in 0.6 s.
TEST_F(SkeletonSetTest, TwoOnTheStageMoveTheirArmaturesAtNormalSpeed) {
    registerProbeFirst("walk");
    auto a = std::make_shared<SimpleSkeletonMC>("", "probe");
    auto b = std::make_shared<SimpleSkeletonMC>("", "probe");
    scene.stage().addChild(a);
    scene.stage().addChild(b);
    scene.runtime().advance(600);
    for (auto* mc : {a.get(), b.get()}) {
        const auto& anim = mc->armature()->animation();
        // currentTime starts over with each pass, so finished passes are added: one pass of 0.5 s
        // and 0.1 s of the next make 0.6 s.
        const double seconds = anim.passesDone() * anim.passSeconds() + anim.currentTime();
        // Up to 2/30 s may be lacking at the start, but the animation may never be ahead of the
        // time that passed.
        EXPECT_GT(seconds, 0.6 - 2.0 / 30);
        EXPECT_LE(seconds, 0.6 + 1e-9);
    }

    // Off the stage they do not run the clock.
    a->removeFromParent();
    b->removeFromParent();
    // With neither object on the stage nothing advances the clock, so the time must stay exactly
    // equal.
    const double before = a->armature()->animation().currentTime();
    scene.runtime().advance(100);
    EXPECT_DOUBLE_EQ(a->armature()->animation().currentTime(), before);
}

TEST_F(SkeletonSetTest, ASetThatCannotBeLoadedLeavesTheObjectEmptyAndEndsIt) {
    vtest::TraceCapture traces;
    auto mc = std::make_shared<SimpleSkeletonMC>("res/sheet/effect/nowhere", "nowhere", true);
    scene.stage().addChild(mc);
    int heard = 0;
    // Adding the listener after the constructor is early enough, because the failed load is only
    // reported on a later turn.
    mc->addEventListener(SkeletonEvent::COMPLETE, [&](engine::Event&) { ++heard; });
    settle();
    EXPECT_FALSE(mc->armature());
    // A missing set ends like a finished animation: whoever waits for COMPLETE goes on, and the
    // empty object leaves the stage.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(mc->parent(), nullptr);
    EXPECT_TRUE(traces.contains("io error"));
    EXPECT_TRUE(traces.contains("armature nowhere not found"));
}

TEST_F(SkeletonSetTest, LoadsItsSetWhenNeededAndNotAfterADispose) {
    // Never put on the stage: the load alone is enough to give it its armature.
    auto later = std::make_shared<SimpleSkeletonMC>("res/sheet/effect/probe", "probe");
    EXPECT_FALSE(later->armature());
    auto gone = std::make_shared<SimpleSkeletonMC>("res/sheet/effect/probe", "probe");
    // Disposed while its files are still being read. When they arrive, the set registers but this
    // object must not build an armature or gain a child.
    gone->dispose();
    settle();
    ASSERT_TRUE(later->armature());
    EXPECT_FALSE(gone->armature());
    EXPECT_EQ(gone->numChildren(), 0);
}
