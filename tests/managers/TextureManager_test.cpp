// The registry of atlases through TextureManager and Asset: keys, completion
// timing, failures and release. Atlases are real files in a temporary
// application folder (copies of the generated art, and broken ones).
#include "managers/TextureManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/AssetLoader.h"
#include "TestPaths.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

const fs::path kArt = VARNHOLT_TEST_APP_DIR;

// The message of the error the call raises, or "" when it raises none.
std::string errorOf(const std::function<void()>& call) {
    // Catches std::exception and what derives from it; another kind of throw leaves this function
    // and fails the test. An error with an empty message would look like no error.
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class TextureManagerTest : public testing::Test {
protected:
    // The files are put in place first and the application folder is switched to them afterwards.
    // Then the registry is emptied, so that an atlas left by another test cannot make a first
    // request complete at once.
    void SetUp() override {
        // The in-battle atlas has single pictures and frame sequences.
        copy("res/sheet/InGameObj", "res/sheet/mainUI");
        // The main UI atlas must also hold what the first screens draw from it.
        addPictures("res/sheet/mainUI.xml", {"卡片背景_蜀", "卡片背景_魏", "卡片背景_吴", "卡片背景_群", "卡牌武器底图", "星",
                                             "cardCorner1", "heroType_1"});
        copy("res/sheet/InGameObj", "res/sheet/icon");
        copy("res/sheet/InGameObj", "res/sheet/character/daobing");
        engine::FileStorage::setApplicationDir(_app.path());
        Asset::disposeAll();
        // A request for the main UI atlas replaces this static key with a path, so the short name
        // has to be put back for each test.
        TextureManager::ATLAS_MAIN_UI = "mainUI";
        TextureManager::ATLAS_ICONS = "icon";
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the atlases are released while
        // _runtime still exists.
        Asset::disposeAll();
        GameFactory::juggler.reset();
        engine::Stage::juggler().purge();
        // The temporary folder belongs to this fixture, so the static setting must not keep
        // pointing at it.
        engine::FileStorage::setApplicationDir(kArt);
    }

    // The generated atlas `from` (PNG and XML) as `to` in the temporary folder.
    void copy(const std::string& from, const std::string& to) {
        // copy_file does not create missing folders, so the target's parent has to exist first.
        fs::create_directories((_app.path() / to).parent_path());
        fs::copy_file(kArt / (from + ".png"), _app.path() / (to + ".png"), fs::copy_options::overwrite_existing);
        fs::copy_file(kArt / (from + ".xml"), _app.path() / (to + ".xml"), fs::copy_options::overwrite_existing);
    }
    // One-pixel entries of those names in the description.
    void addPictures(const std::string& xml, std::initializer_list<const char*> names) {
        std::ifstream in(_app.path() / xml);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string entries;
        for (const char* name : names)
            entries += std::string("<SubTexture name=\"") + name + "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>";
        // The entries go right before the closing tag. The description must contain that tag,
        // since rfind would otherwise give npos and insert would throw.
        text.insert(text.rfind("</TextureAtlas>"), entries);
        write(xml, text);
    }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((_app.path() / path).parent_path());
        // Binary mode keeps the text byte for byte. The stream is a temporary that closes at the
        // end of the statement, so the file is complete when the function returns.
        std::ofstream(_app.path() / path, std::ios::binary) << text;
    }
    // Runs turns until nothing more is due.
    void settle() {
        // Ten turns is a fixed limit and not a check: work needing more turns would still be
        // pending afterwards, and nothing here would report it.
        for (int i = 0; i < 10; ++i) _runtime.step();
    }

    // Declared before the runtime, so it is destroyed after it.
    vtest::TempDir _app{"app"};
    engine::Runtime _runtime;
};

TEST_F(TextureManagerTest, ARequestCompletesOnALaterTurnAndARepeatInsideTheCall) {
    vtest::TraceCapture trace;
    int done = 0;
    TextureManager::initMainUI([&] { ++done; });
    // The key is the path as soon as the request is made.
    EXPECT_EQ(TextureManager::ATLAS_MAIN_UI, "res/sheet/mainUI.atf");
    EXPECT_EQ(done, 0) << "a first request never completes inside the call";
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(trace.contains("[atlas load complete] res/sheet/mainUI.atf"));
    EXPECT_TRUE(TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, "monsterHpBar"));

    bool inside = false;
    TextureManager::initMainUI([&] { inside = true; });
    // The flag is read before another turn is run, so only a callback made inside the request can
    // have set it.
    EXPECT_TRUE(inside) << "a registered key completes before the request returns";
    settle();
    // The repeat runs its own callback and does not run the first one again.
    EXPECT_EQ(done, 1);
}

TEST_F(TextureManagerTest, ASecondRequestDuringTheUploadCompletesFirst) {
    vtest::TraceCapture trace;
    std::vector<std::string> order;
    TextureManager::initMainUI([&] { order.push_back("first"); });
    // The atlas is registered when its description has arrived, before the upload ends.
    for (int i = 0; i < 10 && !Asset::getAtlas(TextureManager::ATLAS_MAIN_UI); ++i) _runtime.step();
    ASSERT_TRUE(Asset::getAtlas(TextureManager::ATLAS_MAIN_UI));
    // This is the window the test needs: the atlas can already be found, but the first request has
    // not reported back.
    ASSERT_TRUE(order.empty());
    // The key is registered, so this request completes inside the call and overtakes the first,
    // which still waits for its upload.
    TextureManager::initMainUI([&] { order.push_back("second"); });
    settle();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TextureManagerTest, TwoRequestsReadingOneKeyBothCompleteAndTheFirstEntryStays) {
    vtest::TraceCapture trace;
    int done = 0;
    TextureManager::initAtlas("icon", [&] { ++done; });
    // Both requests have to start before the key is registered; otherwise the second would
    // complete at once and never read the files.
    _runtime.step();  // the second request starts one turn behind the first
    TextureManager::initAtlas("icon", [&] { ++done; });
    for (int i = 0; i < 10 && !Asset::getAtlas("icon"); ++i) _runtime.step();
    auto first = Asset::getAtlas("icon");
    ASSERT_TRUE(first);
    // Takes a texture from the first entry while the second load is still under way. If that load
    // replaced the entry and released it, this image would be left with a disposed texture.
    auto image = TextureManager::createImage("icon", "stone");
    settle();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Asset::getAtlas("icon"), first);
    EXPECT_FALSE(image->texture()->disposed());
}

TEST_F(TextureManagerTest, AFailedLoadCompletesOnceAndLeavesTheAtlasMissing) {
    write("res/sheet/noXml.png", "");
    fs::copy_file(kArt / "res/sheet/InGameObj.xml", _app.path() / "res/sheet/noPng.xml");
    fs::copy_file(kArt / "res/sheet/InGameObj.png", _app.path() / "res/sheet/badXml.png");
    write("res/sheet/badXml.xml", "<notAnAtlas/>");
    fs::copy_file(kArt / "res/sheet/InGameObj.xml", _app.path() / "res/sheet/badPng.xml");
    write("res/sheet/badPng.png", "not a picture");
    struct Case {
        const char* name;
        const char* log;  // what the failure writes
    };
    // Each name fails in a different way: noPng has just the description, noXml just an empty
    // picture file, badXml a good picture with the wrong root element, and badPng a good
    // description with bytes that are no picture. The last one is still reported under the name of
    // its XML file.
    const Case cases[] = {
        {"noPng", "cannot read"},
        {"noXml", "cannot read"},
        {"badXml", "res/sheet/badXml.xml error"},
        {"badPng", "res/sheet/badPng.xml error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vtest::TraceCapture trace;
        int done = 0;
        TextureManager::initAtlas(c.name, [&] { ++done; });
        settle();
        // The callback also runs after a failure, so a caller waiting for it can go on. It does
        // not say whether the load worked; the caller has to look the atlas up.
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(trace.contains(c.log));
        EXPECT_FALSE(trace.contains("[atlas load complete]"));
        EXPECT_FALSE(Asset::getAtlas(c.name));

        // Lookups behave as for an atlas never requested.
        trace.clear();
        EXPECT_EQ(TextureManager::getTexture(c.name, "stone"), nullptr);
        EXPECT_FALSE(TextureManager::getTextures(c.name, "onHit_view_"));
        // The list must hold exactly this line, which shows that the getTexture call before it
        // wrote nothing while getTextures did.
        EXPECT_EQ(trace.lines(), std::vector<std::string>{"atlas not found " + std::string(c.name) + "  onHit_view_"});
        EXPECT_EQ(errorOf([&] { (void)TextureManager::createImage(c.name, "stone"); }),
                  "stone in " + std::string(c.name) + " not found");
        // The three ways to ask differ on a missing atlas: createImage throws, while
        // createMovieClip and getTexture return null, so their results need a check.
        EXPECT_EQ(TextureManager::createMovieClip(c.name, "onHit_view_"), nullptr);
    }
}

TEST_F(TextureManagerTest, LookupsWithAShortKeyFindNothing) {
    // Before the main UI atlas is requested its key is the short name.
    EXPECT_EQ(errorOf([] { (void)TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "stone"); }),
              "stone in mainUI not found");
    // The files for this atlas lie on disk, but a lookup does not load them; without a request it
    // finds nothing.
    EXPECT_EQ(TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, "stone"), nullptr);
}

TEST_F(TextureManagerTest, InitAtlasKeysByTheBareName) {
    int done = 0;
    TextureManager::initAtlas("icon", [&] { ++done; });
    settle();
    ASSERT_EQ(done, 1);
    EXPECT_TRUE(TextureManager::getTexture("icon", "stone"));
    // initAtlas leaves the key as it was given, unlike the main UI request, so the path form does
    // not find this atlas.
    EXPECT_EQ(TextureManager::getTexture("res/sheet/icon.atf", "stone"), nullptr);
    auto image = TextureManager::createImage("icon", "heroHpBar");
    // Images ignore touches unless the third argument asks for them.
    EXPECT_FALSE(image->touchable());
    EXPECT_TRUE(TextureManager::createImage("icon", "heroHpBar", true)->touchable());
}

TEST_F(TextureManagerTest, DisposingAnAtlasReleasesItAndASecondDisposeDoesNothing) {
    TextureManager::initCharacterTexture("daobing", [] {});
    settle();
    const std::string key = TextureManager::characterTextureKey("daobing");
    EXPECT_EQ(key, "res/sheet/character/daobing.atf");
    // Keeping this reference makes the release visible: the texture object is still there after
    // the atlas is gone, but marked as disposed.
    auto stone = TextureManager::getTexture(key, "stone");
    ASSERT_TRUE(stone);
    TextureManager::disposeCharacterTexture("daobing");
    EXPECT_TRUE(stone->disposed());
    EXPECT_EQ(TextureManager::getTexture(key, "stone"), nullptr);
    // The key is no longer registered, so both calls below must pass without an error.
    TextureManager::disposeAtlas(key);
    TextureManager::disposeCharacterTexture("daobing");
    // It loads again afterwards.
    int done = 0;
    TextureManager::initCharacterTexture("daobing", [&] { ++done; });
    // The callback has not run inside the call, so the key was really forgotten and the files are
    // read again.
    EXPECT_EQ(done, 0);
    settle();
    EXPECT_EQ(done, 1);
}

TEST_F(TextureManagerTest, AnAvatarIsASingleTextureKeyedByItsPath) {
    // The hero table exists in the art folder and not in the temporary one, so the folder is
    // switched for this load and then back. The table has to be loaded before the avatar's path
    // can be asked for.
    engine::FileStorage::setApplicationDir(kArt);
    StaticDataLoader(StaticData::getDataPath("hero")).run();
    engine::FileStorage::setApplicationDir(_app.path());
    const std::string path = StaticData::getHeroAvatarPath(10001);
    ASSERT_EQ(path, "res/icon/avatar/10001.atf");
    fs::create_directories(_app.path() / "res/icon/avatar");
    // The path ends in .atf, but the file supplied is a PNG of the same base name, and the load
    // below succeeds with it.
    fs::copy_file(kArt / "res/icon/avatar/10001.png", _app.path() / "res/icon/avatar/10001.png");
    int done = 0;
    TextureManager::initCharacterAvatarTexture(10001, [&] { ++done; });
    settle();
    ASSERT_EQ(done, 1);
    auto avatar = TextureManager::getCharcaterAvatar(10001);
    EXPECT_FALSE(avatar->touchable());
    EXPECT_EQ(avatar->width(), 236) << "the large portrait, at the hero card's width";
    EXPECT_FALSE(Asset::getAtlas(path)) << "a texture is not an atlas";
    TextureManager::disposeCharacterAvatarTexture(10001);
    EXPECT_TRUE(avatar->texture()->disposed());
    // After the release the avatar lookup throws, so it must not be called before the texture has
    // been loaded.
    EXPECT_THROW((void)TextureManager::getCharcaterAvatar(10001), std::runtime_error);
}

TEST_F(TextureManagerTest, AnUnknownLoaderKindIsRefused) {
    int done = 0;
    // The error comes out of the call itself. The turns that follow would expose a load that had
    // been started before the kind was checked.
    EXPECT_EQ(errorOf([&] { AssetLoader::create()->loadBegin("atlas_jpg", "k", "a.atf", "a.xml", [&] { ++done; }); }),
              "undefined asset loader type");
    settle();
    EXPECT_EQ(done, 0) << "nothing was started";
}

TEST_F(TextureManagerTest, ClipsTakeThePrefixesFramesAndRemoveThemselvesAsAsked) {
    TextureManager::initMainUI([] {});
    settle();
    const std::string key = TextureManager::ATLAS_MAIN_UI;
    auto parent = std::make_shared<engine::Sprite>();

    // On the shared clock, played once and removed.
    auto once = TextureManager::createMovieClip(key, "onHit_view_", 25, false, true, true);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->numFrames(), 8);
    EXPECT_EQ(once->preFix(), "onHit_view_");
    EXPECT_EQ(once->atlasName(), key);
    EXPECT_FALSE(once->touchable());
    parent->addChild(once);
    EXPECT_TRUE(engine::Stage::juggler().contains(once));
    engine::Stage::juggler().advanceTime(0.2);
    EXPECT_EQ(once->parent(), parent.get()) << "8 frames at 25 per second last 0.32 s";
    engine::Stage::juggler().advanceTime(0.2);
    EXPECT_EQ(once->parent(), nullptr);
    EXPECT_FALSE(engine::Stage::juggler().contains(once));

    // Battle clips: the caller's clock; a life time on the battle clock.
    GameFactory::juggler = std::make_shared<engine::Juggler>();
    // The 500 is a life time in milliseconds: the clip is still there after 0.4 s and gone after
    // 0.6 s.
    auto timed = TextureManager::createInGameMovieClip(key, "crit_view_", 24, false, false, 500);
    ASSERT_TRUE(timed);
    EXPECT_FALSE(engine::Stage::juggler().contains(timed));
    parent->addChild(timed);
    // An in-game clip is not put on a clock by its creation. Without this call its frames would
    // not advance.
    GameFactory::juggler->add(timed);
    GameFactory::juggler->advanceTime(0.4);
    EXPECT_EQ(timed->parent(), parent.get());
    GameFactory::juggler->advanceTime(0.2);
    EXPECT_EQ(timed->parent(), nullptr);
    EXPECT_FALSE(GameFactory::juggler->contains(timed));

    // Played once, removed, then onEnd; a life time is then not used.
    std::vector<std::string> ended;
    // The life time of 100 ms would have ended within the first step of 0.2 s. The clip is still
    // there after it, so removal at the end takes precedence.
    auto a = TextureManager::createInGameMovieClip(key, "onHit_view_", 25, false, true, 100, [&] {
        ended.push_back("a");
    });
    auto b = TextureManager::createInGameMovieClip(key, "crit_view_", 25, false, true, -1, [&] { ended.push_back("b"); });
    parent->addChild(a);
    parent->addChild(b);
    GameFactory::juggler->add(a);
    GameFactory::juggler->add(b);
    GameFactory::juggler->advanceTime(0.2);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(a->parent(), parent.get()) << "no delayed call for a clip removed at its end";
    // The time is now 0.35 s, past the 0.32 s of clip a. Clip b ends after this point and by 0.45
    // s, so at 25 frames per second it has 9 to 11 frames.
    GameFactory::juggler->advanceTime(0.15);
    EXPECT_EQ(ended, std::vector<std::string>{"a"});
    EXPECT_EQ(a->parent(), nullptr);
    GameFactory::juggler->advanceTime(0.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
