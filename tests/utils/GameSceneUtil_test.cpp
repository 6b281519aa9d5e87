// The battle launcher in a temporary storage folder over a copy of the
// application folder: loads in blocks of five, the scene built once after the
// last, the level cache's version rule and ignored bytes, the data update's
// road, the failed launches that lead back, restarts and the release.
#include "utils/GameSceneUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/PlayerInfo.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/vo/GameSceneVO.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/RoleProbes.h"
#include "inGame/sim/SimHud.h"
#include "inGame/sim/SimViewFactory.h"
#include "managers/TextureManager.h"
#include "support/AppFolderCopy.h"
#include "support/HeadlessStage.h"
#include "support/ShellReset.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Alert.h"
#include "ui/GameLoading.h"

using namespace varnholt;
using engine::FileStorage;
using engine::Root;

namespace {

// launch() passes 1 and LEVEL, so the normal path rule gives PATH. CACHE is that path without its
// extension, under the storage root.
constexpr int LEVEL = 1002;
const std::string PATH = "res/data/level/1/1002.xml";
const std::string CACHE = "res/data/level/1/1002";

// A level of `kinds` monster kinds (ids 9401 …), one entry each.
std::string levelText(int kinds, int firstTime = 1000) {
    // Entry i gets time firstTime + 100 * i and id 9401 + i: levelText(3) yields 9401 at 1000,
    // 9402 at 1100 and 9403 at 1200. Since every id differs, the number of entries is also the
    // number of monster kinds to load.
    std::string enemys;
    for (int i = 0; i < kinds; ++i)
        enemys += "<enemy><time>" + std::to_string(firstTime + 100 * i) + "</time><id>" + std::to_string(9401 + i) +
                  "</id><level>1</level><formation>4</formation><wave>1*1</wave><startLine>2</startLine></enemy>";
    return "<xml><maxTime>30000</maxTime><enemys>" + enemys + "</enemys></xml>";
}

// Runs the static launcher against a stub loader whose answers the tests steer. The members are
// public because the failure cases reach them through a Launcher&, and protected access through
// the base type is refused inside a derived test class.
class Launcher : public ::testing::Test {
public:
    void SetUp() override {
        FileStorage::setStorageDir(storage.path());
        std::string heroes;
        // Each hero has a resource name of its own, m0 to m11, so no two kinds share a load and
        // the block counts come out exact. Twelve rows cover ids 9401 to 9412; a level text with
        // more kinds would name heroes that have no row.
        for (int i = 0; i < 12; ++i)
            heroes += vtest::heroRow(9401 + i, 1, 100, false, 1, "<res>m" + std::to_string(i) + "</res>");
        vtest::fillRows("hero", heroes);
        vtest::fillRows("sceneLevel", "<r><id>1002</id><res>scene1</res></r><r><id>1003</id><res>scene1</res></r>");
        GameFactory::viewFactory = std::make_shared<SimViewFactory>();
        // Every request is recorded, then handled in one of three ways: answered inside the call
        // (atOnce), dropped for good (silent), or kept until completePending(). The lambda holds
        // this, so TearDown has to take it out of the static before the fixture goes away.
        GameSceneUtil::resourceLoader = [this](const PreGameLoadingData& item, std::function<void()> done) {
            started.push_back(item);
            if (atOnce)
                done();
            else if (!silent)
                pending.push_back(std::move(done));
        };
        // Short enough to step over: the tests advance 5100 or 6000 ms to get past it. TearDown
        // puts 30 back.
        GameSceneUtil::loadTimeoutSeconds = 5;
        // The level folder of the copy is its own (it is a link to the build's).
        app.remove("res/data/level");
        app.write(PATH, levelText(9));
    }
    // dispose() comes first because it hides the game, which releases the resources listed in vo;
    // clearing vo before it would leave the battle's resources in place. The rest are statics that
    // would otherwise carry over into the next test.
    void TearDown() override {
        GameFactory::dispose();
        GameSceneUtil::resourceLoader = nullptr;
        GameSceneUtil::loadTimeoutSeconds = 30;
        GameSceneUtil::vo = nullptr;
        GameSceneUtil::myInfoDatas = nullptr;
        GameFactory::viewFactory = nullptr;
        TextureManager::disposeSceneTexture("scene1");
        Alert::clear();
        FileStorage::resetStorageDir();
    }

    // Completes the loads in flight, last first.
    void completePending() {
        // The list is emptied before the callbacks run, because the completion that ends a block
        // makes the launcher request the next one, which pushes into pending again. Walking the
        // member itself would then use invalidated iterators.
        auto now = std::exchange(pending, {});
        for (auto it = now.rbegin(); it != now.rend(); ++it) (*it)();
    }
    // The map is there before each battle (the stub loads nothing; each
    // release takes it away), so the scene draws it.
    void preloadMap() {
        bool done = false;
        TextureManager::initSceneTexture("scene1", [&done] { done = true; });
        // Loading finishes over runtime steps, not inside the call. The limit of 100 turns a load
        // that never ends into a failed assertion instead of a hang.
        for (int i = 0; i < 100 && !done; ++i) stage.runtime().step();
        ASSERT_TRUE(done);
    }
    void launch(int level = LEVEL) {
        preloadMap();
        GameSceneUtil::showGameScene(1, level, {}, false);
    }
    // Returns the level text held in the cache, or an empty string both when there is no cache
    // file and when it does not decode.
    static std::string cachedText() {
        const auto bytes = FileStorage::readBytes(Root::Storage, CACHE);
        if (!bytes) return "";
        return StaticDataLoader::decodeCache(*bytes).value_or("");
    }
    // The full picture after a failed launch: message up, loading view off the stage, launcher
    // idle and no scene, so that another launch can start.
    void expectLaunchFailed() {
        EXPECT_TRUE(Alert::isShown());
        EXPECT_EQ(Alert::text(), GameSceneUtil::MSG_LOAD_FAILED);
        const auto loading = GameLoading::current();
        EXPECT_TRUE(!loading || !loading->parent()) << "the loading view is down";
        EXPECT_FALSE(GameSceneUtil::isLoading());
        EXPECT_EQ(GameSceneUtil::_gameScene, nullptr);
    }

    // Members are destroyed in reverse order, so the stage and both folders are gone before reset
    // is.
    vtest::ShellReset reset;
    vtest::HeadlessStage stage{960, 640};
    vtest::AppFolderCopy app;
    vtest::TempDir storage{"storage"};
    std::vector<PreGameLoadingData> started;
    std::vector<std::function<void()>> pending;
    // atOnce wins over silent when both are set, as the stub tests it first.
    bool atOnce = false;
    bool silent = false;
};

}  // namespace

TEST_F(Launcher, ResourcesLoadInBlocksOfFiveAndTheSceneIsBuiltOnceAfterTheLast) {
    struct Case {
        int kinds;  // + the map
        std::vector<std::size_t> blocks;
    };
    // Nine kinds and the map make 10 loads, 5 + 5. Ten kinds and the map make 11, 5 + 5 + 1, which
    // covers a last block that is not full.
    for (const Case& c : {Case{9, {5, 5}}, Case{10, {5, 5, 1}}}) {
        SCOPED_TRACE(c.kinds + 1);
        // The version is the same in both cases, so the cache left by the first has to go as well;
        // otherwise the second launch would read nine kinds from it.
        app.write(PATH, levelText(c.kinds));
        (void)FileStorage::remove(Root::Storage, CACHE);
        started.clear();
        launch();
        for (std::size_t b = 0; b < c.blocks.size(); ++b) {
            ASSERT_EQ(pending.size(), c.blocks[b]) << "block " << b;
            // Checked before every completion, the last block's included, so a scene built too
            // early is caught.
            EXPECT_EQ(GameSceneUtil::_gameScene, nullptr);
            completePending();
        }
        EXPECT_EQ(started.size(), static_cast<std::size_t>(c.kinds + 1));
        // The map is requested after all the monsters.
        EXPECT_EQ(started.back().type, PreGameLoadingData::TYPE_MAP);
        ASSERT_NE(GameSceneUtil::_gameScene, nullptr);
        EXPECT_TRUE(GameSceneUtil::_gameScene->isMonsterInited());
        EXPECT_EQ(MonsterFactory::monsterPool.size(), static_cast<std::size_t>(c.kinds));
        EXPECT_FALSE(GameSceneUtil::isLoading());
        const auto built = GameSceneUtil::_gameScene;
        stage.runtime().advance(6000);  // past the time-out: nothing more happens
        EXPECT_EQ(GameSceneUtil::_gameScene, built);
        EXPECT_FALSE(Alert::isShown());
        GameFactory::dispose();
    }
}

TEST_F(Launcher, ABattleWhoseResourcesAreThereIsBuiltDuringTheCall) {
    atOnce = true;
    vtest::TraceCapture traces;
    launch();
    ASSERT_NE(GameSceneUtil::_gameScene, nullptr);
    EXPECT_EQ(GameSceneUtil::vo->type, LevelConst::TYPE_NORMAL);
    EXPECT_EQ(GameSceneUtil::vo->levelID, LEVEL);
    EXPECT_EQ(GameSceneUtil::_levelID, LEVEL);
    // No hudFactory is set in this test; the launch reports that and still builds the scene.
    EXPECT_TRUE(traces.contains("there is no battle HUD yet"));
    EXPECT_TRUE(GameSceneUtil::_gameScene->isPaused() || !GameSceneUtil::_gameScene->frameHandlerAttached())
        << "it waits at the placement";
}

TEST_F(Launcher, TheCacheIsRebuiltForANewVersionAndReadOtherwise) {
    atOnce = true;
    {
        vtest::TraceCapture traces;
        launch();
        EXPECT_TRUE(traces.contains("copy map file"));
    }
    EXPECT_EQ(cachedText(), levelText(9));
    // The scene is torn down between launches, but the cache file stays in storage for the next
    // one to find.
    GameFactory::dispose();
    app.write(PATH, levelText(3));  // the shipped file changes, the version not
    {
        vtest::TraceCapture traces;
        launch();
        EXPECT_TRUE(traces.contains("no need copy map File"));
        EXPECT_EQ(MonsterFactory::monsterPool.size(), 9u) << "read from the cache";
    }
    GameFactory::dispose();
    const std::string version = Qel::VERSION;
    // A version differing from the one the cache was written under forces a rebuild, and the pool
    // falls from 9 to the 3 entries now in the level file.
    Qel::VERSION = "602008003";
    {
        vtest::TraceCapture traces;
        launch();
        EXPECT_TRUE(traces.contains("copy map file"));
        EXPECT_EQ(MonsterFactory::monsterPool.size(), 3u);
    }
    Qel::VERSION = version;
}

TEST_F(Launcher, TheRandomBytesOfTheCacheAreIgnored) {
    atOnce = true;
    launch();
    GameFactory::dispose();
    auto bytes = *FileStorage::readBytes(Root::Storage, CACHE);
    // XOR with a value other than zero is certain to change the byte, whatever was stored there.
    // If the reader used bytes 0, 10 or 11, the cache would no longer count as current or would
    // not decode.
    bytes[0] ^= 0x55;
    bytes[10] ^= 0x33;
    bytes[11] ^= 0x0f;
    ASSERT_TRUE(FileStorage::write(Root::Storage, CACHE, bytes));
    vtest::TraceCapture traces;
    launch();
    EXPECT_TRUE(traces.contains("no need copy map File"));
    EXPECT_NE(GameSceneUtil::_gameScene, nullptr);
    EXPECT_EQ(MonsterFactory::monsterPool.size(), 9u);
}

TEST_F(Launcher, ADownloadReplacesACurrentCacheAndStartsNoBattle) {
    atOnce = true;
    launch();
    GameFactory::dispose();
    started.clear();
    // The downloaded text has two entries against the nine shipped, so the cached text shows which
    // file it came from. The cache already carries the running version, and an ordinary launch
    // would have kept it.
    ASSERT_TRUE(FileStorage::writeText(Root::Storage, PATH, levelText(2)));
    GameSceneUtil::loadMapXML(PATH, true);
    EXPECT_EQ(cachedText(), levelText(2));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(GameSceneUtil::_gameScene, nullptr);

    // A name that is not an update's is refused, and nothing is written.
    vtest::TraceCapture traces;
    // In turn: a step up to a parent folder, an absolute path, an empty folder name, and a file
    // outside the level folder.
    for (const std::string bad : {"res/data/level/../../x.xml", "/etc/x.xml", "res/data/level//1.xml", "x.xml"}) {
        GameSceneUtil::loadMapXML(bad, true);
        EXPECT_FALSE(FileStorage::exists(Root::Storage, StaticDataLoader::cachePath(bad))) << bad;
    }
    EXPECT_TRUE(traces.contains("is refused"));
}

TEST_F(Launcher, FailedLaunchesLeadBackWithAMessageAndTheNextOneSucceeds) {
    struct Case {
        const char* name;
        // Runs after the level file is restored and the cache removed, so each case has exactly
        // one thing wrong.
        std::function<void(Launcher&)> breakIt;
    };
    const Case cases[] = {
        {"a missing level file", [](Launcher& t) { t.app.remove(PATH); }},
        {"a cache that does not inflate",
         [](Launcher&) {
             // A valid cache cut to its first 20 bytes, so the compressed level text stops short.
             auto bytes = StaticDataLoader::encodeCache(levelText(9));
             bytes.resize(20);
             ASSERT_TRUE(FileStorage::write(Root::Storage, CACHE, bytes));
         }},
        {"a cache that does not parse",
         [](Launcher&) { ASSERT_TRUE(FileStorage::write(Root::Storage, CACHE, StaticDataLoader::encodeCache("<xml"))); }},
        {"a loader that never completes", [](Launcher& t) { t.silent = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        atOnce = false;
        silent = false;
        app.write(PATH, levelText(9));
        (void)FileStorage::remove(Root::Storage, CACHE);
        c.breakIt(*this);
        {
            vtest::TraceCapture traces;
            launch();
            // The silent loader gives no sign of failure; that launch ends through the 5 second
            // time-out, which 5100 ms steps over.
            stage.runtime().advance(5100);
            expectLaunchFailed();
            EXPECT_TRUE(traces.contains("the launch ended"));
        }
        Alert::clear();
        // Put right, the next launch goes through; a late completion of the
        // abandoned one changes nothing.
        app.write(PATH, levelText(9));
        silent = false;
        atOnce = true;
        // The test puts back the level file but does not delete the broken cache of the second and
        // third cases. This launch therefore also shows that a cache which failed once does not
        // block later launches under the same version.
        launch();
        ASSERT_NE(GameSceneUtil::_gameScene, nullptr);
        completePending();
        EXPECT_FALSE(Alert::isShown());
        GameFactory::dispose();
    }
}

TEST_F(Launcher, ARestartLoadsNothingAndReplaysTheSchedule) {
    atOnce = true;
    launch();
    std::vector<int> times;
    for (const auto& entry : MonsterFactory::monsterPool) times.push_back(entry->time);
    const auto first = GameSceneUtil::_gameScene;
    // Cleared so that just the restart's own requests, of which there should be none, are counted.
    started.clear();
    preloadMap();
    GameSceneUtil::reGame();
    EXPECT_TRUE(started.empty());
    ASSERT_NE(GameSceneUtil::_gameScene, nullptr);
    EXPECT_NE(GameSceneUtil::_gameScene, first);
    std::vector<int> again;
    for (const auto& entry : MonsterFactory::monsterPool) again.push_back(entry->time);
    EXPECT_EQ(again, times);
}

TEST_F(Launcher, ARestartAfterABoughtReviveStartsAtCountZeroAndKeepsTheFriendOnlyInTheTutorial) {
    atOnce = true;
    vtest::TraceCapture traces;  // the HUD's support items name skills these tables lack
    // Holds on to every HUD made, so the old one can still be asked for its counts after its scene
    // is disposed.
    std::vector<std::shared_ptr<SimHud>> huds;
    GameSceneUtil::hudFactory = [&huds] { return huds.emplace_back(std::make_shared<SimHud>()); };
    struct Restore {
        // Runs on every way out, a failed ASSERT included. Declared after huds, it is destroyed
        // first, so the factory is gone before the vector it refers to.
        ~Restore() {
            GameSceneUtil::hudFactory = nullptr;
            TutorialLogic::curServerStep = 0;
        }
    } restore;
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "in the tutorial" : "after the tutorial");
        TutorialLogic::curServerStep = tutorial ? 3 : TutorialLogic::FINISHED_SERVER_STEP;
        launch();
        ASSERT_FALSE(huds.empty());
        const auto old = huds.back();
        GameSceneUtil::vo->assistInfo = std::make_shared<PlayerInfo>();
        GameScene::setHeroReviveCount(1);  // what a bought revive does
        // The bought revive refreshes the HUD once. That 1 is the baseline for the check below:
        // resetting the count to 0 during the restart must not refresh the old HUD a second time,
        // nor the new one.
        ASSERT_EQ(old->count("updateSkillBtns"), 1);
        preloadMap();
        GameSceneUtil::_gameScene->reGame();
        ASSERT_NE(huds.back(), old) << "the new scene has a HUD of its own";
        EXPECT_EQ(GameScene::heroReviveCount(), 0);
        EXPECT_EQ(old->count("updateSkillBtns"), 1) << "the disposed HUD is left alone";
        EXPECT_EQ(huds.back()->count("updateSkillBtns"), 0);
        EXPECT_EQ(GameSceneUtil::vo->assistInfo != nullptr, tutorial);
        GameFactory::dispose();
    }
}

TEST_F(Launcher, HidingTheGameReleasesTheBattle) {
    atOnce = true;
    launch();
    // Without this check the empty list after the release would prove nothing.
    ASSERT_FALSE(GameSceneUtil::vo->loadingDatas().empty());
    GameFactory::dispose();  // the registry's teardown hides the game
    EXPECT_EQ(GameSceneUtil::_gameScene, nullptr);
    EXPECT_TRUE(GameSceneUtil::vo->loadingDatas().empty());
    {
        vtest::TraceCapture traces;
        EXPECT_EQ(TextureManager::getTexture(TextureManager::sceneTextureKey("scene1"), "bg"), nullptr)
            << "the map released";
    }
    GameSceneUtil::vo = nullptr;
    GameSceneUtil::hideGame();  // without a description: nothing
}

TEST(LauncherPaths, EachGameTypeReadsItsLevelFile) {
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_NORMAL, 3, 3004), "res/data/level/3/3004.xml");
    // The hard level's file number is its id less 1000000: 1002005 gives 2005. Instances have no
    // map folder, and the tutorial has one fixed file whatever the numbers.
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_HARD, 2, 1002005), "res/data/hlevel/2/2005.xml");
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_INSTANCE, 0, 10003), "res/data/instance/10003.xml");
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_TUTORIAL, 0, 0), "res/data/level/cutscene.xml");
    // A development build offline plays the opening level's offline copy.
    const bool release = ConfigInfo::RELEASE;
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_NORMAL, 1, 1001), "res/data/level/1/1001.xml");
    // The swap from 1001 to 1000 needs both flags off. The next checks show that level 1002 keeps
    // its own file and that going online brings 1001 back.
    ConfigInfo::RELEASE = false;
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_NORMAL, 1, 1001), "res/data/level/1/1000.xml");
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_NORMAL, 1, 1002), "res/data/level/1/1002.xml");
    ConfigInfo::ISNET = true;
    EXPECT_EQ(GameSceneUtil::getLevelPath(LevelConst::TYPE_NORMAL, 1, 1001), "res/data/level/1/1001.xml");
    ConfigInfo::ISNET = false;
    ConfigInfo::RELEASE = release;
}
