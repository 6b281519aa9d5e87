// The generated placeholder art: every atlas the manifests list loads through
// the registry and holds every name listed for it, every single picture
// decodes, and a screenshot of a few of them is kept in the build folder
// (screenshots/generated-art.png) for a look.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Manifest.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/core/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextField.h"
#include "engine/storage/FileStorage.h"
#include "managers/TextureManager.h"
#include "picture/Sections.h"
#include "support/ArtManifest.h"
#include "support/HeadlessStage.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/AssetLoader.h"
#include "toolkit/asset/LocalImage.h"
#include "TestPaths.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

const std::vector<assetgen::Section>& manifestSections() { return vtest::ArtManifest::get().sections(); }

class GeneratedArt : public testing::Test {
protected:
    void SetUp() override { Asset::disposeAll(); }
    void TearDown() override { Asset::disposeAll(); }
    void settle() {
        for (int i = 0; i < 6; ++i) _view.runtime().step();
    }
    vtest::HeadlessStage _view{640, 360, 0x20242c};
};

TEST_F(GeneratedArt, EveryListedAtlasLoadsAndHoldsEveryListedName) {
    const auto sections = manifestSections();
    ASSERT_FALSE(sections.empty());
    for (const auto& section : sections) {
        SCOPED_TRACE(section.path);
        if (!section.atlas) continue;
        const std::string xml = section.path.substr(0, section.path.size() - 4) + ".xml";
        int done = 0;
        Asset::addAtlasByPath(section.path, section.path, xml, [&] { ++done; });
        settle();
        ASSERT_EQ(done, 1);
        ASSERT_TRUE(Asset::getAtlas(section.path));
        for (const auto& p : section.pictures)
            EXPECT_TRUE(TextureManager::getTexture(section.path, p.name)) << p.name << " (" << p.where << ")";
    }
    // The six menu atlases are among them, under the keys their loads set.
    struct Menu {
        void (*load)(TextureManager::Done);
        const std::string* key;
        const char* path;
    };
    const Menu menus[] = {
        {TextureManager::initQEL02, &TextureManager::ATLAS_QEL02, "res/sheet/res.atf"},
        {TextureManager::initBaseUI, &TextureManager::ATLAS_BASE_UI, "res/sheet/baseUI.atf"},
        {TextureManager::initMainUI, &TextureManager::ATLAS_MAIN_UI, "res/sheet/mainUI.atf"},
        {TextureManager::initIcons, &TextureManager::ATLAS_ICONS, "res/sheet/icon.atf"},
        {TextureManager::initInGameUI, &TextureManager::ATLAS_INGAME, "res/sheet/inGame.atf"},
        {TextureManager::initTutorial, &TextureManager::ATLAS_TUTORIAL, "res/sheet/tutorial.atf"},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.path);
        bool done = false;
        m.load([&] { done = true; });
        EXPECT_EQ(*m.key, m.path);
        EXPECT_TRUE(done) << "already registered above";
    }
}

// The names the game computes from its data set, for every row, are there.
TEST_F(GeneratedArt, EveryIconAndPictureTheDataSetNamesExists) {
    for (const auto& name : StaticData::getAllMapNames()) StaticDataLoader(StaticData::getDataPath(name)).run();
    bool done = false;
    TextureManager::initIcons([&] { done = true; });
    settle();
    ASSERT_TRUE(done);
    auto ids = [](const std::string& table) {
        std::vector<int> out;
        for (const auto& [id, row] : StaticData::getMapByKey(table)) out.push_back(id);
        EXPECT_FALSE(out.empty()) << table;
        return out;
    };
    auto inIcons = [](const std::string& name) {
        EXPECT_TRUE(TextureManager::getTexture(TextureManager::ATLAS_ICONS, name)) << name << " in the icon atlas";
    };
    auto isFile = [](const std::string& url) {
        EXPECT_TRUE(engine::FileStorage::exists(engine::Root::Application, AssetLoader::pictureFileOf(url))) << url;
    };
    for (int id : ids("hero")) {
        inIcons(StaticData::getHeroIconUrl(id));
        isFile(StaticData::getHeroAvatarPath(id));
    }
    for (int id : ids("item")) inIcons(StaticData::getItemIconPath(id));
    for (int id : ids("skill")) inIcons(StaticData::getSkillIconPath(id));
    for (int id : ids("shopItem")) inIcons(StaticData::getShopItemIconPath(id));
    for (int id : ids("buff"))
        if (!StaticData::getBuff(id)->icon().empty()) inIcons(StaticData::getBuffIconPath(id));
    for (int id : ids("wallTalent")) inIcons(StaticData::getWallTalentIconUrl(id));
    for (int id : ids("pay_ipay")) isFile(StaticData::getCashShopIconUrl(id));
    for (int id : ids("supportItem")) isFile(StaticData::getSupportItemIconPath(id));
    for (int id : ids("bowLevel")) isFile(StaticData::getBoltPath(StaticData::getBow(id)->res().value_or("")));
    for (const char* fixed : {"res/icon/avatar/gangtiedongzhuo.atf", "res/icon/avatar/gangTieNaMang.atf",
                              "res/icon/cashShop/double.atf", "res/bg.jpg", "logo.jpg"})
        isFile(fixed);
}

// The role views' frames, learnt from the data set row by row: a sheet per
// hero row drawn without bones, with its actions of 8 to 12 frames (the skill
// only for a row with a skill), and each buff's effect in the object atlas.
TEST_F(GeneratedArt, EveryRoleDrawnInFramesHasItsSheetWithWhatItsViewPlaysAndEveryBuffItsEffect) {
    for (const char* table : {"hero", "buff"}) StaticDataLoader(StaticData::getDataPath(table)).run();
    const auto sections = manifestSections();
    auto sectionOf = [&](const std::string& path) -> const assetgen::Section* {
        for (const auto& s : sections)
            if (s.atlas && s.path == path) return &s;
        return nullptr;
    };
    auto frames = [](const assetgen::Section& s, const std::string& prefix) {
        int n = 0;
        for (const auto& p : s.pictures) n += p.name.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    };
    int sheets = 0;
    for (const auto& [id, row] : StaticData::getMapByKey("hero")) {
        const auto hero = StaticData::getHero(id);
        if (hero->useBones()) continue;
        const std::string res = hero->res().value_or("");
        SCOPED_TRACE(res);
        const auto* sheet = sectionOf("res/sheet/character/" + res + ".atf");
        ASSERT_TRUE(sheet);
        ++sheets;
        // What the role's view plays: a training dummy pops up, stands and goes
        // or breaks; a block stands and breaks; the step monster has a second form.
        const int kind = hero->classType();
        std::vector<std::string> actions{"walk", "attack", "dead", "rest"}, absent;
        if (kind >= 111 && kind <= 114) {
            actions = {"rest", "born", "disp", "dead"};
            absent = {"walk", "attack"};
        } else if (kind == 115 || kind == 116) {
            actions = {"rest", "dead"};
            absent = {"walk", "attack", "born"};
        } else if (kind == 13) {
            actions.insert(actions.end(), {"walk2", "attack2", "dead2", "rest2"});
        } else {
            absent = {"walk2", "born"};
        }
        for (const auto& action : actions) {
            const int n = frames(*sheet, res + "_" + action + "_");
            EXPECT_TRUE(n >= 8 && n <= 12) << action << ": " << n;
        }
        for (const auto& action : absent) EXPECT_EQ(frames(*sheet, res + "_" + action + "_"), 0) << action;
        const bool skill = hero->defaultSkill() != 0 || hero->advancedSkill() != 0 || hero->ghostSkill() != 0;
        if (skill) {
            EXPECT_EQ(frames(*sheet, res + "_skill_"), 12);
        }
    }
    EXPECT_GT(sheets, 20);
    const auto* objects = sectionOf("res/sheet/InGameObj.atf");
    ASSERT_TRUE(objects);
    for (const auto& [id, row] : StaticData::getMapByKey("buff")) {
        const auto res = StaticData::getBuff(id)->buffRes();
        if (res.empty() || res[0].empty()) continue;
        EXPECT_EQ(frames(*objects, res[0] + "/" + res[0] + "_view_"), 8) << res[0];
    }
}

// A test whose code asks for a picture that is not there fails, unless it
// captures the line it expects.
TEST_F(GeneratedArt, AskingForAMissingAtlasFailsTheTest) {
    EXPECT_NONFATAL_FAILURE((void)TextureManager::getTextures("mainUI", "btn_"), "atlas not found mainUI  btn_");
    vtest::TraceCapture expected;
    EXPECT_FALSE(TextureManager::getTextures("mainUI", "btn_"));
    EXPECT_TRUE(expected.contains("atlas not found mainUI  btn_"));
}

TEST_F(GeneratedArt, EverySinglePictureDecodes) {
    for (const auto& section : manifestSections()) {
        if (section.atlas) continue;
        for (const auto& p : section.pictures) {
            const std::string path = (fs::path(section.path) / p.name).lexically_normal().string();
            SCOPED_TRACE(path);
            auto bytes = engine::FileStorage::readBytes(engine::Root::Application, AssetLoader::pictureFileOf(path));
            ASSERT_TRUE(bytes) << bytes.error();
            auto texture = engine::Texture::fromEncoded(bytes.value());
            ASSERT_TRUE(texture) << texture.error();
            EXPECT_EQ(texture.value()->width(), p.look.width);
            EXPECT_EQ(texture.value()->height(), p.look.height);
        }
    }
}

TEST_F(GeneratedArt, AScreenshotShowsWhatTheNamesSay) {
    int done = 0;
    Asset::addAtlasByPath("res/sheet/InGameObj.atf", "res/sheet/InGameObj.atf", "res/sheet/InGameObj.xml",
                          [&] { ++done; });
    TextureManager::initIcons([&] { ++done; });
    settle();
    ASSERT_EQ(done, 2);

    auto& stage = _view.stage();
    auto place = [&](std::shared_ptr<engine::DisplayObject> o, double x, double y) {
        o->setX(x);
        o->setY(y);
        stage.addChild(o);
        return o;
    };
    auto caption = [&](const std::string& text, double x, double y) {
        place(std::make_shared<engine::TextField>(210, 20, text, "simHei", 12, 0xd0d0d0), x, y);
    };
    // Two hero portraits by URL.
    place(std::make_shared<LocalImage>("res/icon/avatar/10001.png", 128, 128), 10, 10);
    place(std::make_shared<LocalImage>("res/icon/avatar/10002.png", 128, 128), 148, 10);
    caption("avatar 10001 / 10002", 10, 140);
    // Icons of the icon atlas.
    const char* icons[] = {"hero/10003", "item/10001", "skill/skill7", "shopItem/20001"};
    for (int i = 0; i < 4; ++i)
        place(TextureManager::createImage(TextureManager::ATLAS_ICONS, icons[i]), 290 + i * 86, 10);
    caption("icon atlas", 290, 94);
    // HP bars at twice their size, over their background.
    const char* bars[] = {"monsterHpBarBG", "monsterHpBar", "heroHpBar"};
    for (int i = 0; i < 3; ++i) {
        auto bar = TextureManager::createImage("res/sheet/InGameObj.atf", bars[i]);
        bar->setScale(2);
        place(bar, 290, 124 + i * 22);
    }
    caption("HP bars: background, monster, hero", 420, 146);
    // The frames of the hit clip side by side, and arrows and the stone.
    auto frames = TextureManager::getTextures("res/sheet/InGameObj.atf", "onHit_view_");
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 8u);
    for (std::size_t i = 0; i < frames->size(); ++i)
        place(std::make_shared<engine::Image>((*frames)[i]), 10 + double(i) * 70, 190);
    caption("onHit_view_0001 … 0008", 10, 256);
    const char* arrows[] = {"arrow1", "arrowFire", "onShotArrow"};
    for (int i = 0; i < 3; ++i) place(TextureManager::createImage("res/sheet/InGameObj.atf", arrows[i]), 10 + i * 80, 290);
    place(TextureManager::createImage("res/sheet/InGameObj.atf", "stone"), 260, 282);
    settle();

    auto shot = _view.frame();
    // The portrait's bust is drawn (not the transparent placeholder): its face,
    // in the left part of the picture, differs from the background.
    EXPECT_NE(shot.color(10 + 31, 10 + 38), engine::Color(0x20, 0x24, 0x2c));
    // The hero HP bar is green, the monster's red.
    const auto green = shot.color(290 + 60, 124 + 2 * 22 + 8);
    const auto red = shot.color(290 + 60, 124 + 22 + 8);
    EXPECT_GT(green.g, green.r);
    EXPECT_GT(red.r, red.g);

    fs::create_directories(VARNHOLT_TEST_SHOT_DIR);
    EXPECT_TRUE(stage.renderer()->savePng(fs::path(VARNHOLT_TEST_SHOT_DIR) / "generated-art.png"));
}

}  // namespace
