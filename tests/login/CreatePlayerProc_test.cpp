// The new player of an offline development build: the defaults and the test
// data from the configuration and the game's own data set.
#include "login/CreatePlayerProc.h"

#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/MonsterManual.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/core/Runtime.h"
#include "managers/QelPanelManager.h"
#include "ui/PlaceholderPanel.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "support/TraceCapture.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

// Fixture that fills the static tables from the game's data files and the configuration from the
// test config.xml, both before each test. ConfigInfo, GameUtils, MonsterManual, SeekHeroUtil,
// TutorialLogic and QelPanelManager keep static state, so whatever SetUp() or a test changes there
// has to be undone in TearDown(), or it would show up in later tests of the same process.
class OfflinePlayerTest : public testing::Test {
protected:
    void SetUp() override {
        vtest::TraceCapture trace;  // the loader's own lines
        for (const auto& name : StaticData::getAllMapNames()) StaticDataLoader(StaticData::getDataPath(name)).run();
        pugi::xml_document config;
        const std::string path = std::string(VARNHOLT_TEST_DATA) + "/config.xml";
        ASSERT_TRUE(config.load_file(path.c_str()));
        // Cleared before init(), so that the configuration is read with the development setting
        // already in force.
        ConfigInfo::RELEASE = false;
        ConfigInfo::init(config.document_element());
        GameUtils::resetMyInfo();
        MonsterManual::clear();
        // Only the seeding is looked at here: the nickname screen stands in.
        QelPanelManager::setPanelClass(QelPanelManager::PANEL_CREATE_PLAYER, [](const std::string& name) {
            return std::make_shared<PlaceholderPanel>(name, QelPanelManager::STATE_CREATE_PLAYER, "CreatePlayerPanel");
        });
    }
    void TearDown() override {
        GameUtils::resetMyInfo();
        MonsterManual::clear();
        SeekHeroUtil::reset();
        TutorialLogic::curServerStep = 0;
        // reset() followed by init() sets the panel manager up anew, so that the placeholder
        // registered in SetUp() does not carry over.
        QelPanelManager::reset();
        QelPanelManager::init();
        ConfigInfo::RELEASE = _release;
        ConfigInfo::ISNET = _isNet;
    }
    static MyInfo& info() { return GameUtils::myInfo(); }

    engine::Runtime runtime;

private:
    // These initialisers run when GoogleTest constructs the fixture object, which is before
    // SetUp(). They therefore hold the flags as they were before this test changed them, and
    // TearDown() can put them back.
    bool _release = ConfigInfo::RELEASE;
    bool _isNet = ConfigInfo::ISNET;
};

TEST_F(OfflinePlayerTest, TheOfflinePlayerIsSeededFromTheConfigurationAndTheDataSet) {
    // The expectations below hold for the offline player only, so a configuration that switches
    // the network on ends the test here.
    ASSERT_FALSE(ConfigInfo::ISNET);
    CreatePlayerProc::createPlayer();
    auto& me = info();
    EXPECT_EQ(me.gold(), 5000000);
    EXPECT_EQ(me.diamond(), 3010000);
    EXPECT_EQ(TutorialLogic::curServerStep, 999);
    EXPECT_EQ(me.curBowLevel(), 10);
    // 500 where the tables reach it, else their highest level.
    EXPECT_EQ(me.bowAtkLv(), std::min(500, StaticData::getMaxBowAtkLv()));
    EXPECT_EQ(me.bowSpdLv(), std::min(500, StaticData::getMaxBowSpdLv()));
    ASSERT_EQ(me.curWallTalent().size(), 10u);
    // Ids up to 8 stand at level 50 and those above at 10: talent 8 expects 50, talent 9 expects
    // 10.
    for (const auto& talent : me.curWallTalent()) EXPECT_EQ(talent->level(), talent->id() <= 8 ? 50 : 10);
    EXPECT_EQ(me.curTowerGameID(), 1);
    // Tower ids start at 1 and the array at 0, so tower 2 is compared with completed[1], which is
    // 3.
    const int completed[] = {0, 3, 12};
    for (int id = 1; id <= 3; ++id) {
        auto tower = me.getTowerGameInfo(id);
        ASSERT_TRUE(tower) << id;
        EXPECT_EQ(tower->rank, 1);
        EXPECT_EQ(tower->curCompletedIndex, completed[id - 1]);
        EXPECT_EQ(tower->countLeft, 1);
    }
    EXPECT_EQ(me.level(), StaticData::getMaxLv());
    EXPECT_EQ(me.curAP(), me.maxAP());

    // Every piece with a type, every consumable by the thousand.
    std::size_t pieces = 0;
    // The map hands out rows by their base type; the cast is unchecked and relies on the "item"
    // table holding ItemSDS rows. Rows of type 0 are left out, so the expected number follows the
    // data set and needs no change when items are added.
    for (const auto& [id, row] : StaticData::getMapByKey("item"))
        if (std::static_pointer_cast<const ItemSDS>(row)->type() != 0) ++pieces;
    EXPECT_EQ(me.itemList().size(), pieces);
    EXPECT_EQ(me.shopItemList().size(), static_cast<std::size_t>(StaticData::getMapByKey("shopItem").length()));
    for (const auto& stack : me.shopItemList()) EXPECT_EQ(stack->count(), 1000);
    EXPECT_TRUE(MonsterManual::containMonster(1001));
    EXPECT_EQ(me.curSceneId, 9);
    EXPECT_EQ(me.curSceneLevel(), 9011);
    EXPECT_EQ(me.curHSceneId, 6);
    EXPECT_EQ(me.curHSceneLevel(), 1006025);

    // The roster of "offlineHeros" with the grades of "offlineHeroGrade".
    ASSERT_EQ(me.heroList().size(), ConfigInfo::offlineHeros.size());
    for (std::size_t i = 0; i < me.heroList().size(); ++i) {
        const auto& hero = me.heroList()[i];
        SCOPED_TRACE(hero->id());
        // The configuration keeps ids and grades as texts, so the numbers are turned into texts
        // for the comparison.
        EXPECT_EQ(std::to_string(hero->id()), ConfigInfo::offlineHeros[i]);
        EXPECT_EQ(hero->sid(), hero->id());
        EXPECT_EQ(std::to_string(hero->grade()), ConfigInfo::offlineHeroGrade[i]);
        // Level 80 is capped by the hero's own maximum: a maximum of 60 expects 60, a maximum of
        // 100 expects 80.
        EXPECT_EQ(hero->level(), std::min(80, hero->getMaxLv()));
    }
    ASSERT_TRUE(me.mainHero);
    // This compares pointers: the main hero has to be the very object in the roster, not a copy
    // with equal values.
    EXPECT_EQ(me.mainHero, me.heroList().front());
    EXPECT_EQ(me.workingHeroList().size(), 5u);
}

}  // namespace
