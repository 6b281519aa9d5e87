// Invariants over the shipped level files and the tables they name: every file
// reads without a trace line, every entry names a hero row, every level row has
// its file, every sea board is fought on, and every level and generated mode
// builds its resource list without a fall-back row (the not-found rule), every
// entry of which the art manifests make.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <pugixml.hpp>

#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/EnemySDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/logic/NormalGameLogic.h"
#include "managers/TextureManager.h"
#include "support/ArtManifest.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

const fs::path DATA = VARNHOLT_TEST_DATA;

class ShippedLevels : public ::testing::Test {
protected:
    // The tables, the battle stream and the tutorial step are process-wide, so they are set anew
    // for each test. The fixed seed makes the random draws repeat from run to run.
    void SetUp() override {
        for (const char* table : {"hero", "skill", "buff", "endless", "endlessDifficulty", "sceneLevel",
                                  "sceneDialog", "pvpParam", "pvpExp", "raid", "raidMeng", "heroEvolution",
                                  "heroExp", "skillExp", "item", "wallTalent", "mSkill", "bowLevel", "bowAtkLevel", "bowSpeedLevel", "heroSet"})
            vtest::loadShippedTable(table);
        Random::battle().seed(1);
        TutorialLogic::curServerStep = TutorialLogic::LAST_SERVER_STEP + 1;
    }
    void TearDown() override {
        TutorialLogic::curServerStep = 0;
        GameUtils::resetMyInfo();
    }

    // Reads a shipped file with the loader's options into the reader.
    static bool read(const fs::path& file) {
        // A file that does not parse returns before the reader is called, so curMapLevelData would
        // still hold the level before it; callers stop on false with ASSERT_TRUE.
        pugi::xml_document doc;
        if (!doc.load_file(file.c_str(), StaticDataLoader::PARSE_OPTIONS)) return false;
        // Fillers are built and an entry's level 0 takes the file's default. The result is not
        // returned: it stays in the singleton's curMapLevelData until the next read.
        NormalGameLogic::getInstance().getGameVo(doc, true, false, fs::relative(file, DATA).string());
        return true;
    }

    static bool isHeroRow(int id) { return StaticData::getMapByKey("hero").containsKey(id); }

    // The level file of a scene-level row ("" for rows without one).
    static fs::path fileOf(int id, std::string& type) {
        // The amount above 1000000 is the file's number: id 1012003 gives l = 12003, folder 12 and
        // hlevel/12/12003.xml.
        if (id > 1000000) {
            type = LevelConst::TYPE_HARD;
            const int l = id % 1000000;
            return DATA / "hlevel" / std::to_string(l / 1000) / (std::to_string(l) + ".xml");
        }
        // Both bounds are exclusive. Id 10001 gives instance/10001.xml, without a group folder,
        // while 10000 itself falls through to the last case.
        if (id > 10000 && id < 20000) {
            type = LevelConst::TYPE_INSTANCE;
            return DATA / "instance" / (std::to_string(id) + ".xml");
        }
        // The thousands name the folder: 2015 gives level/2/2015.xml.
        if (id < 10000) {
            type = LevelConst::TYPE_NORMAL;
            return DATA / "level" / std::to_string(id / 1000) / (std::to_string(id) + ".xml");
        }
        // What is left, 10000 and 20000 to 1000000, has no file. The empty path names nothing, so
        // callers must look at type before they use it.
        type = LevelConst::TYPE_WOODMAN;
        return {};
    }

    // Whether the art manifests make what the launcher reads for the entry:
    // a sheet atlas under its ".atf" key, a skeleton set's folder (its texture
    // atlas and its description), an avatar picture; a base monster draws
    // from the shared in-battle atlas and loads nothing.
    static std::string missingArt(const PreGameLoadingData& item) {
        const auto& art = vtest::ArtManifest::get();
        // An atlas by the key the loader files it under; a skeleton set by its folder.
        auto atlas = [&](const std::string& key) { return art.hasAtlas(key) ? std::string() : key; };
        auto skeleton = [&](const std::string& folder, const std::string& res) -> std::string {
            // A skeleton needs both parts. The atlas is looked up first, so when both are absent
            // only the atlas is named.
            const auto base = StaticData::getSheetPath(folder + res);
            if (!art.hasAtlas(base + "/texture.atf")) return base + "/texture.atf";
            if (!art.hasFile(base + "/skeleton.xml")) return base + "/skeleton.xml";
            return {};
        };
        if (item.type == PreGameLoadingData::TYPE_AVATAR) {
            const auto path = StaticData::getHeroAvatarPath(item.id);
            return art.hasPicture(path) ? std::string() : path;
        }
        if (item.type == PreGameLoadingData::TYPE_CHAR) {
            const auto hero = StaticData::getHero(item.id);
            if (hero && hero->isBaseMonster()) return {};
            if (hero && hero->useBones()) return skeleton("character/", item.res);
            return atlas(TextureManager::characterTextureKey(item.res));
        }
        if (item.type == PreGameLoadingData::TYPE_SKILL) return atlas(TextureManager::skillTextureKey(item.res));
        if (item.type == PreGameLoadingData::TYPE_SKILL_SKELETON) return skeleton("skill/", item.res);
        if (item.type == PreGameLoadingData::TYPE_MAP) return atlas(TextureManager::sceneTextureKey(item.res));
        // A kind not handled above returns text too, so a new one in the loading list fails the
        // test until it is given a check here.
        return "an entry of kind " + item.type;
    }

    // The list of the set-up battle: not empty, the map last, all of it made
    // by the art manifests (each missing file said once).
    void expectResources(GameSceneVO& vo, const std::string& what) {
        // Builds the list from what the last update call put into vo, and from
        // GameSceneUtil::myInfoDatas for the player's heroes, so both must be set before.
        vo.caluteResToDownload();
        // back() on an empty list is undefined, hence the ASSERT. It leaves only this function;
        // the calling test goes on with its next case.
        ASSERT_FALSE(vo.loadingDatas().empty()) << what;
        EXPECT_EQ(vo.loadingDatas().back().type, PreGameLoadingData::TYPE_MAP) << what;
        EXPECT_FALSE(vo.loadingDatas().back().res.empty()) << what;
        for (const auto& item : vo.loadingDatas()) {
            const auto missing = missingArt(item);
            // insert().second is true only for a new name, so art shared by many levels is
            // reported once per test; googletest makes a fresh fixture, and with it an empty set,
            // for each test.
            if (!missing.empty() && _missing.insert(missing).second)
                ADD_FAILURE() << what << " needs " << missing << " (" << item.type << " " << item.res << ")";
        }
    }
    std::set<std::string> _missing;
};

}  // namespace

TEST_F(ShippedLevels, EveryFileReadsCleanlyAndNamesHeroRows) {
    int files = 0;
    for (const char* folder : {"level", "hlevel", "instance"}) {
        for (const auto& item : fs::recursive_directory_iterator(DATA / folder)) {
            if (item.path().extension() != ".xml") continue;
            const auto name = fs::relative(item.path(), DATA).string();
            SCOPED_TRACE(name);
            ++files;
            // Made anew for each file, so the lines it holds belong to the file named by
            // SCOPED_TRACE.
            vtest::TraceCapture trace;
            ASSERT_TRUE(read(item.path()));
            for (const auto& line : trace.lines()) ADD_FAILURE() << line;
            // A reference into the reader's current record, good until the next read replaces it;
            // nothing of it may be kept across files.
            const auto& data = *NormalGameLogic::getInstance().curMapLevelData;
            EXPECT_GT(data.maxTime, 0);
            for (const auto& kind : data.defaultType)
                EXPECT_TRUE(isHeroRow(StaticData::changeType(0, kind))) << "filler kind " << kind;
            // enemys holds the discreteNum fillers first and the designed entries after them. With
            // 50 fillers and 62 entries, designed is 12 and the loop reads indexes 50 to 61.
            const auto designed = data.enemys.size() - static_cast<std::size_t>(data.discreteNum);
            for (std::size_t i = 0; i < designed; ++i) {
                const auto& e = *data.enemys[static_cast<std::size_t>(data.discreteNum) + i];
                EXPECT_TRUE(isHeroRow(e.id())) << "entry " << i + 1 << " id " << e.id();
                int cols = 0;
                int rows = 0;
                if (e.needsWave()) {
                    EXPECT_TRUE(e.readWave(cols, rows)) << "entry " << i + 1;
                }
            }
        }
    }
    // The exact count catches a loop that found too few files, which would otherwise pass with
    // nothing checked. Adding or removing a level file means changing it; cutscene.xml counts as
    // well.
    EXPECT_EQ(files, 412);
}

TEST_F(ShippedLevels, EveryLevelRowHasItsFileAndEverySeaBoardALevel) {
    std::set<int> boards;
    for (const int id : StaticData::getMapByKey("sceneLevel").getKeys()) {
        std::string type;
        const auto file = fileOf(id, type);
        if (type != LevelConst::TYPE_WOODMAN) {
            EXPECT_TRUE(fs::exists(file)) << "level " << id << ": " << file.filename();
        }
        // A value of 0 or less means no sea board and is left out; a board used by several levels
        // enters the set once.
        if (const int board = StaticData::getSceneLevel(id)->seaBattle(); board > 0) boards.insert(board);
    }
    // Equality works both ways: a board no level uses fails, and so does a level with a board
    // outside 1 to 9.
    EXPECT_EQ(boards, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(fs::exists(DATA / "level" / "cutscene.xml"));
    EXPECT_TRUE(fs::exists(DATA / "level" / "1" / "1000.xml"));
}

TEST_F(ShippedLevels, EveryLevelAndGeneratedModeBuildsItsResourceList) {
    GameSceneVO vo;
    for (const int id : StaticData::getMapByKey("sceneLevel").getKeys()) {
        std::string type;
        const auto file = fileOf(id, type);
        const auto what = "level " + std::to_string(id);
        SCOPED_TRACE(what);
        vo.type = type;
        vo.levelID = id;
        // The same group number as the folder: 1012003 leaves 12003, which gives 12.
        vo.groupID = (id % 1000000) / 1000;
        if (type == LevelConst::TYPE_WOODMAN) {
            vo.updateByWoodMan(id);
        } else {
            ASSERT_TRUE(read(file));
            vo.updateByLevelData(*NormalGameLogic::getInstance().curMapLevelData);
        }
        EXPECT_FALSE(vo.monsterEnemys().empty());
        expectResources(vo, what);
        EXPECT_FALSE(vo.getLevelName().empty());
    }

    // The opening battle, with its five heroes and its arrow talents.
    vo.type = LevelConst::TYPE_TUTORIAL;
    vo.levelID = 0;
    ASSERT_TRUE(read(DATA / "level" / "cutscene.xml"));
    vo.updateByLevelData(*NormalGameLogic::getInstance().curMapLevelData);
    // The heroes are read when expectResources builds the list, so they may be set after the level
    // data but not after that call.
    GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
    GameSceneUtil::myInfoDatas->initTutorialInfo();
    ASSERT_EQ(GameSceneUtil::myInfoDatas->workingHeroList().size(), 5u);
    expectResources(vo, "opening battle");
    for (const auto& hero : GameSceneUtil::myInfoDatas->workingHeroList()) {
        const auto& res = StaticData::getHero(hero->id())->res();
        ASSERT_TRUE(res);
        EXPECT_TRUE(std::any_of(vo.loadingDatas().begin(), vo.loadingDatas().end(),
                                [&](const PreGameLoadingData& p) { return p.res == *res; }))
            << "hero " << hero->id();
    }
    // The pointer is shared by the whole program; left set, the five tutorial heroes would still
    // be there for the modes below.
    GameSceneUtil::myInfoDatas = nullptr;

    // Every endless level, every tower floor, the raids and arena fights.
    vo.type = LevelConst::TYPE_ENDLESS;
    for (const int id : StaticData::getMapByKey("endless").getKeys()) {
        if (id >= 1000) continue;  // tower floors
        // updateByEndless takes no argument; the level reaches it through the player's record and
        // must be set first.
        GameUtils::myInfo().setCurEndlessLevel(id);
        vo.updateByEndless();
        expectResources(vo, "endless " + std::to_string(id));
    }
    vo.type = LevelConst::TYPE_TOWER;
    for (int tower = 1; tower <= 3; ++tower)
        for (int floor = 0; floor < TowerGameInfo::FLOOR_COUNT; ++floor) {
            auto& info = GameUtils::myInfo();
            // Towers count from 1 and the list from 0. Each floor gets a fresh record, and the
            // tower id set after it picks that record for updateByTower, which takes no argument.
            info.towerGameInfos[static_cast<std::size_t>(tower - 1)] =
                std::make_shared<TowerGameInfo>(tower, 0, floor, 1, std::vector<int>{}, 1, 0);
            info.setCurTowerGameID(tower);
            vo.updateByTower();
            expectResources(vo, "tower " + std::to_string(tower) + " floor " + std::to_string(floor + 1));
            EXPECT_FALSE(vo.monsterEnemys().empty());
        }
    vo.type = LevelConst::TYPE_RAID_BOSS;
    for (const int lv : StaticData::getMapByKey("raid").getKeys()) {
        vo.updateByRaid(lv);
        expectResources(vo, "raid " + std::to_string(lv));
    }
    vo.type = LevelConst::TYPE_RAID_SOUTH_MAN_BOSS;
    for (const int lv : StaticData::getMapByKey("raidMeng").getKeys()) {
        vo.updateByRaidSouthMan(lv);
        expectResources(vo, "second raid " + std::to_string(lv));
    }
    vo.type = LevelConst::TYPE_PVP;
    for (int seed = 1; seed <= 6; ++seed) {
        // Each pass has its own seed, so six different draws are tried and a failing one can be
        // repeated.
        Random::battle().seed(static_cast<std::uint64_t>(seed));
        vo.updateByPvp({std::make_shared<HeroInfo>(10015, 1), std::make_shared<HeroInfo>(10002, 2)}, 3, 75,
                       std::nullopt);
        expectResources(vo, "arena");
    }
}
