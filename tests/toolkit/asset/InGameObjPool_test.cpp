/*
 * Runs InGameObjPool on a small atlas and the probe skeleton, written to a temporary application
 * folder. Two clocks matter: the stage's juggler, which scene.runtime() drives, and the battle
 * juggler in GameFactory::juggler, which moves only when a test advances it. The files must be in
 * place before InGameObjPool::init, whose callback comes some turns later; after that the pool
 * makes images and clips from the atlas it keeps in static state. A clip's end is read from two
 * places: its parent and the clock it was on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "managers/TextureManager.h"
#include "support/HeadlessStage.h"
#include "support/SkeletonProbe.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

namespace fs = std::filesystem;

// An in-battle object atlas with a stone, a three-frame hit effect and a
// two-frame skill trap, beside the probe skeleton; a battle clock.
constexpr const char* kAtlas = R"(<TextureAtlas imagePath="InGameObj.png">
  <SubTexture name="stone" x="0" y="0" width="4" height="4"/>
  <SubTexture name="onHit_view_0001" x="4" y="0" width="4" height="4"/>
  <SubTexture name="onHit_view_0002" x="8" y="0" width="4" height="4"/>
  <SubTexture name="onHit_view_0003" x="12" y="0" width="4" height="4"/>
  <SubTexture name="pojiagong/pojiagong_view_0001" x="16" y="0" width="4" height="4"/>
  <SubTexture name="pojiagong/pojiagong_view_0002" x="20" y="0" width="4" height="4"/>
  <SubTexture name="probe/body" x="0" y="0" width="10" height="12"/>
  <SubTexture name="probe/arm" x="10" y="0" width="8" height="4"/>
  <SubTexture name="probe/head" x="18" y="0" width="6" height="6"/>
</TextureAtlas>)";

// Sets up files, application folder and battle clock for a test, and puts the shared state back
// afterwards. load() brings the pool to the point where clips can be made. _app is declared before
// scene, so the stage is destroyed before the folder object.
class InGameObjPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path sheet = _app.path() / "res/sheet";
        vtest::writePng(sheet / "InGameObj.png", vtest::probePixels());
        // An ofstream creates no folders, so res/sheet has to exist by now; the picture is written
        // first.
        std::ofstream(sheet / "InGameObj.xml") << kAtlas;
        std::ofstream(sheet / "skeleton.xml") << vtest::probeFile("skeleton.xml");
        engine::FileStorage::setApplicationDir(_app.path());
        SkeletonLoader::factory.clear();
        // A fresh clock per test, held by the game's global and by battle. Tests advance it
        // through battle, and both names must mean the same object.
        GameFactory::juggler = std::make_shared<engine::Juggler>();
        battle = GameFactory::juggler;
    }
    void TearDown() override {
        GameFactory::juggler.reset();
        SkeletonLoader::factory.clear();
        // The stage's juggler is shared by the whole program; a clip left on it would run on into
        // the next test.
        engine::Stage::juggler().purge();
        // The temporary folder goes away with the fixture, so later tests need the usual one
        // again.
        engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
    }

    void load() {
        int completions = 0;
        InGameObjPool::init([&] { ++completions; });
        for (int i = 0; i < 8; ++i) scene.runtime().step();
        ASSERT_EQ(completions, 1);
        ASSERT_TRUE(InGameObjPool::atlas());
    }

    // A parent for clips, so that their removal shows.
    std::shared_ptr<engine::Sprite> layer = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Juggler> battle;
    vtest::TempDir _app{"app"};
    vtest::HeadlessStage scene{64, 64};
};

}  // namespace

TEST_F(InGameObjPoolTest, LoadsTheAtlasAndRegistersTheMonsterSkeleton) {
    int completions = 0;
    InGameObjPool::init([&] { ++completions; });
    // The callback must not run inside init(), even though the files are local.
    EXPECT_EQ(completions, 0);
    for (int i = 0; i < 8; ++i) scene.runtime().step();
    EXPECT_EQ(completions, 1);

    auto stone = InGameObjPool::createImage("stone");
    ASSERT_TRUE(stone);
    EXPECT_FALSE(stone->touchable());
    EXPECT_EQ(stone->width(), 4);
    EXPECT_TRUE(SkeletonLoader::factory.hasSkeletonData(InGameObjPool::SKELETON_NAME));
    // The skeleton set uses the very atlas object of the pool, not a second copy of the sheet.
    // That is why the probe/ pictures stand in the same XML as the clips.
    EXPECT_EQ(SkeletonLoader::factory.getTextureAtlas(InGameObjPool::SKELETON_NAME), InGameObjPool::atlas());
    auto monster = SkeletonLoader::factory.buildArmature("probe", "inGameObj", "inGameObj");
    ASSERT_TRUE(monster);
    EXPECT_TRUE(monster->getSlot("arm")->image);

    // The pool's atlas is not in the asset registry.
    EXPECT_FALSE(TextureManager::getTexture("inGameObj", "stone"));
    EXPECT_FALSE(TextureManager::getTexture(InGameObjPool::TEXTURE_PATH, "stone"));
}

TEST_F(InGameObjPoolTest, AMissingFileCompletesOnceAndRegistersNoSet) {
    for (const char* file : {"InGameObj.png", "InGameObj.xml", "skeleton.xml"}) {
        SCOPED_TRACE(file);
        // Writes back the file removed in the round before and clears the factory, so that exactly
        // one file is missing per round.
        SetUp();
        fs::remove(_app.path() / "res/sheet" / file);
        // The pool's atlas is static and may come from an earlier test or be null. A failed load
        // has to leave it as it was, whichever it is.
        auto before = InGameObjPool::atlas();
        vtest::TraceCapture traces;
        int completions = 0;
        InGameObjPool::init([&] { ++completions; });
        for (int i = 0; i < 8; ++i) scene.runtime().step();
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(traces.contains("io error"));
        EXPECT_FALSE(SkeletonLoader::factory.hasSkeletonData("inGameObj"));
        EXPECT_EQ(InGameObjPool::atlas(), before);
    }
}

TEST_F(InGameObjPoolTest, ASkillClipTakesTheFramesOfItsTripleAndItsPivot) {
    load();
    // The triple is name, pivot x and pivot y, as text. "pojiagong" becomes the prefix
    // "pojiagong/pojiagong_view_", which matches the entries 0001 and 0002 and so gives two
    // frames.
    auto clip = InGameObjPool::createSkillMC({"pojiagong", "150", "43"});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->preFix(), "pojiagong/pojiagong_view_");
    EXPECT_EQ(clip->numFrames(), 2);
    EXPECT_EQ(clip->fps(), 25);
    EXPECT_EQ(clip->pivotX(), 150);
    EXPECT_EQ(clip->pivotY(), 43);
    EXPECT_FALSE(clip->touchable());
    // Making the clip puts it on no clock; the caller adds it to the one it should live on.
    EXPECT_FALSE(battle->contains(clip));

    vtest::TraceCapture traces;
    // A triple with a part missing gives null, and so does a prefix without frames, which also
    // leaves a trace.
    EXPECT_FALSE(InGameObjPool::createSkillMC({"pojiagong", "1"}));
    EXPECT_FALSE(InGameObjPool::createInGameMovieClip("nothing_view_"));
    EXPECT_TRUE(traces.contains("frames not found InGameObj  nothing_view_"));
}

TEST_F(InGameObjPoolTest, AClipOnTheSharedClockRemovesItselfAfterOnePlay) {
    load();
    auto clip = InGameObjPool::createMovieClip("onHit_view_", 24, false, true, true);
    ASSERT_TRUE(clip);
    layer->addChild(clip);
    EXPECT_TRUE(engine::Stage::juggler().contains(clip));
    EXPECT_FALSE(clip->loop());
    // 3 / 24 = 0.125 s, so 200 ms see the clip through its single play.
    scene.runtime().advance(200);  // three frames at 24 per second
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(engine::Stage::juggler().contains(clip));
}

TEST_F(InGameObjPoolTest, RemoveAtEndWinsOverALifeTimeAndNeedsAClock) {
    load();
    // The clip should go at the end of its frames; the 100 is a life time in milliseconds. The
    // battle clock then runs for a whole second without removing it, because the clip isn't on
    // that clock.
    auto clip = InGameObjPool::createInGameMovieClip("onHit_view_", 24, false, true, 100);
    layer->addChild(clip);
    // On no clock: it never ends, and no life time removes it.
    battle->advanceTime(1);
    EXPECT_EQ(clip->parent(), layer.get());
    battle->add(clip);
    // Longer than the 0.125 s that three frames take at 24 per second.
    battle->advanceTime(0.2);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(battle->contains(clip));
}

TEST_F(InGameObjPoolTest, EachOneShotClipCallsItsOwnEndAfterItIsGone) {
    load();
    std::vector<std::string> ends;
    // Declared before the clips are made because the callbacks read them by reference; a copy
    // taken while the call is being made would still be null.
    std::shared_ptr<engine::MovieClip> first, second;
    first = InGameObjPool::createInGameMovieClip("onHit_view_", 30, false, true, -1, [&] {
        EXPECT_EQ(first->parent(), nullptr);
        EXPECT_FALSE(battle->contains(first));
        ends.push_back("first");
    });
    second = InGameObjPool::createInGameMovieClip("onHit_view_", 10, false, true, -1, [&] {
        EXPECT_EQ(second->parent(), nullptr);
        ends.push_back("second");
    });
    for (auto& c : {first, second}) {
        layer->addChild(c);
        battle->add(c);
    }
    battle->advanceTime(0.1);  // the first's three frames at 30 per second
    EXPECT_EQ(ends, (std::vector<std::string>{"first"}));
    // The second clip needs 3 / 10 = 0.3 s and has now had 0.35 s. The further second below must
    // not call either end again.
    battle->advanceTime(0.25);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
    battle->advanceTime(1);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InGameObjPoolTest, ATimedClipLivesOnBattleTimeThroughAPause) {
    load();
    // Two frames at 25 per second are over after 0.08 s, so the clip staying until 0.99 s shows
    // that only its life time of 1000 ms removes it.
    auto clip = InGameObjPool::createSkillMC({"pojiagong", "0", "0"}, false, false, 1000);
    layer->addChild(clip);
    battle->add(clip);
    battle->advanceTime(0.4);
    // Paused: the battle clock stands while the program runs on.
    scene.runtime().advance(5000);
    EXPECT_EQ(clip->parent(), layer.get());
    // 0.4 + 0.59 = 0.99 s of battle time, just short of the life time; the next 0.02 s take it to
    // 1.01 s. The 5 s of the pause don't count.
    battle->advanceTime(0.59);
    EXPECT_EQ(clip->parent(), layer.get());
    battle->advanceTime(0.02);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(battle->contains(clip));
}
