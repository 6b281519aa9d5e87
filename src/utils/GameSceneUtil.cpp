/*
 * Starts a battle of whichever mode the caller asks for, from the menus to a scene on the stage,
 * and takes it down again. The show entries write the mode into the shared vo; map levels then
 * pass through a compressed cache of their XML, while the other modes fill vo directly. Both ways
 * meet in startTheGame, which loads the resources in blocks and ends in buildScene or
 * launchFailed. The counter _launch and the flag _loading tie callbacks to the launch that started
 * them, so a late completion or timer from an ended launch does nothing. vo must carry its type
 * before a path is chosen or the player's data is filled. hideGame releases what vo lists and only
 * then clears it.
 */
#include "utils/GameSceneUtil.h"

#include <optional>
#include <utility>

#include "app/GameMain.h"
#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameScene.h"
#include "inGame/logic/NormalGameLogic.h"
#include "inGame/view/role/RoleMotion.h"
#include "login/CreatePlayerProc.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/AtlasNeeds.h"
#include "toolkit/asset/BrokenPictures.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/GcUtils.h"
#include "toolkit/utils/Random.h"
#include "ui/Alert.h"
#include "ui/GameLoading.h"
#include "ui/LoadingSpinner.h"

namespace varnholt {

namespace {

using engine::FileStorage;
using engine::Root;

// A file shorter than this counts as no cache at all, which also keeps the tag read in bounds: the
// tag ends at byte 9, inside the 12.
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kTagBytes = 9;

// "res/data/" + a safe update name + ".xml".
bool isUpdatePath(const std::string& path) {
    // The length test refuses an empty name: prefix and suffix take 9 + 4 = 13 characters, so
    // "res/data/.xml" fails, while "res/data/a.xml" with 14 leaves the name "a" for
    // isSafeUpdateName.
    static const std::string prefix = "res/data/";
    static const std::string suffix = ".xml";
    if (path.size() <= prefix.size() + suffix.size() || path.compare(0, prefix.size(), prefix) != 0 ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const auto name = std::string_view(path).substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    return StaticDataLoader::isSafeUpdateName(name);
}

// The cache copy holds the current version's tag at bytes 1 to 9.
bool cacheIsCurrent(const std::string& cache) {
    const auto bytes = FileStorage::readBytes(Root::Storage, cache);
    if (!bytes || bytes->size() < kHeaderBytes) return false;
    const std::string tag(reinterpret_cast<const char*>(bytes->data()) + 1, kTagBytes);
    // The tag is exactly nine characters, so only a VERSION of that length can match. A copy with
    // another tag is not current, and the next launch of its level writes it anew.
    return tag == Qel::VERSION;
}

}  // namespace

// Picks the file by mode: instance levels ignore the group and the tutorial ignores both numbers.
// A hard level keeps only the last six digits of its id, so group 3 with level 2003005 gives
// "3/3005.xml"; a normal level keeps the whole id.
std::string GameSceneUtil::getLevelPath(const std::string& type, int groupID, int levelID) {
    if (type == LevelConst::TYPE_INSTANCE) return StaticData::getInstanceLevelPath(std::to_string(levelID) + ".xml");
    if (type == LevelConst::TYPE_HARD)
        return StaticData::getHSceneLevelPath(std::to_string(groupID) + "/" + std::to_string(levelID % 1000000) +
                                              ".xml");
    if (type == LevelConst::TYPE_TUTORIAL) return StaticData::getTutorialScenePath();
    // A development build offline plays the opening level's offline copy.
    if (!ConfigInfo::RELEASE && !ConfigInfo::ISNET && levelID == 1001)
        return StaticData::getSceneLevelPath(std::to_string(groupID) + "/1000.xml");
    return StaticData::getSceneLevelPath(std::to_string(groupID) + "/" + std::to_string(levelID) + ".xml");
}

// Returns a reference, not a copy: with a vo it follows the type of later launches, so a caller
// that needs the present value must copy it. Without a vo it is an empty string.
const std::string& GameSceneUtil::gameType() {
    static const std::string none;
    return vo ? vo->type : none;
}

void GameSceneUtil::ensureVo() {
    if (!vo) vo = std::make_shared<GameSceneVO>();
}

void GameSceneUtil::beginLaunch(const std::string& type, bool withLoadingView) {
    // Makes the callbacks of an earlier launch stale before anything of the new one starts. vo
    // itself is reused, so a field this launch does not write may still hold the previous battle's
    // value.
    ++_launch;
    _loading = false;
    if (withLoadingView)
        GameLoading::show();
    else
        LoadingSpinner::show();
    ensureVo();
    vo->type = type;
}

// ---- show entries ----

void GameSceneUtil::showGameScene(int groupID, int levelID, const std::any& assistInfo, bool isHardMode) {
    beginLaunch(isHardMode ? LevelConst::TYPE_HARD : LevelConst::TYPE_NORMAL);
    _groupID = groupID;
    _levelID = levelID;
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. Such a value sets assistInfo to null, so a friend from an earlier battle does not
    // carry over.
    const auto* friendInfo = std::any_cast<std::shared_ptr<PlayerInfo>>(&assistInfo);
    vo->assistInfo = friendInfo ? *friendInfo : nullptr;
    loadMapXML(getLevelPath(vo->type, groupID, levelID));
}

// An instance has no group of its own: _groupID keeps the last value set. The path does not use
// it, but loadMapXML still copies it into vo.
void GameSceneUtil::showInstance(int levelID) {
    beginLaunch(LevelConst::TYPE_INSTANCE);
    _levelID = levelID;
    loadMapXML(getLevelPath(vo->type, _groupID, levelID));
}

void GameSceneUtil::showWoodMan(int groupID, int levelID) {
    beginLaunch(LevelConst::TYPE_WOODMAN);
    _groupID = groupID;
    _levelID = levelID;
    // No level file is read in this mode, so the numbers that loadMapXML would copy into vo are
    // written here, before the update and the start.
    vo->levelID = levelID;
    vo->groupID = groupID;
    vo->updateByWoodMan(levelID);
    startTheGame();
}

void GameSceneUtil::showEndlessGameScene(bool withLoadingView) {
    beginLaunch(LevelConst::TYPE_ENDLESS, withLoadingView);
    vo->levelID = 0;
    vo->updateByEndless();
    startTheGame();
}

void GameSceneUtil::showTowerGame() {
    beginLaunch(LevelConst::TYPE_TOWER);
    vo->levelID = 0;
    vo->updateByTower();
    startTheGame();
}

void GameSceneUtil::showRaid(int lv, const std::string& key, double hp) {
    launchRaid(LevelConst::TYPE_RAID_BOSS, lv, key, hp);
}

void GameSceneUtil::showRaidSouth(int lv, const std::string& key, double hp) {
    launchRaid(LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, lv, key, hp);
}

// Shared by both raid bosses, which differ only in the type and the update called. The key and the
// boss's HP are written after the update, so the caller's values are the ones that stand when
// startTheGame runs.
void GameSceneUtil::launchRaid(const std::string& type, int lv, const std::string& key, double hp) {
    beginLaunch(type);
    vo->levelID = 0;
    if (type == LevelConst::TYPE_RAID_BOSS)
        vo->updateByRaid(lv);
    else
        vo->updateByRaidSouthMan(lv);
    vo->key = key;
    vo->raidBossHP = hp;
    startTheGame();
}

void GameSceneUtil::showPvp(const std::string& key, const std::any& param, const std::any& bossList, int pvpLevel,
                            int userLevel) {
    beginLaunch(LevelConst::TYPE_PVP);
    vo->key = key;
    // Stays without a value when the caller passed nothing or another type, so updateByPvp can
    // tell missing parameters from an empty list.
    std::optional<std::vector<GameSceneVO::PvpParam>> params;
    if (const auto* p = std::any_cast<std::vector<GameSceneVO::PvpParam>>(&param)) params = *p;
    std::vector<std::shared_ptr<HeroInfo>> heroes;
    // A value of the wrong type is traced and leaves the list empty; an empty any does so
    // silently. Online the battle goes on with that empty list, offline the test line-up takes its
    // place.
    if (const auto* b = std::any_cast<std::vector<std::shared_ptr<HeroInfo>>>(&bossList))
        heroes = *b;
    else if (bossList.has_value())
        engine::trace("[battle] showPvp: the opponent's heroes are not a hero list");
    // Offline no challenger list ever came: the test line-up.
    if (!ConfigInfo::ISNET && heroes.empty()) heroes = testPvpBossList();
    vo->updateByPvp(std::move(heroes), pvpLevel, userLevel, std::move(params));
    startTheGame();
}

std::vector<std::shared_ptr<HeroInfo>> GameSceneUtil::testPvpBossList() {
    std::vector<std::shared_ptr<HeroInfo>> heroes;
    for (const auto& text : ConfigInfo::testHeros) {
        const int id = StaticData::changeType(0, text);
        const auto row = id != 0 ? StaticData::getHero(id) : nullptr;
        // Id 0, a missing row or a row under another id all count as no hero. The entry is skipped
        // with a trace line, so one bad entry shortens the line-up rather than stopping it.
        if (!row || row->id() != id) {
            engine::trace("[battle] testHeros: no hero " + text + "; left out of the offline arena");
            continue;
        }
        auto hero = std::make_shared<HeroInfo>(id, 0);
        hero->forceNpcLevel(CreatePlayerProc::OFFLINE_HERO_LEVEL);
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

// Does the steps of beginLaunch by hand because the loading view takes its own text here. A change
// to the way a launch begins has to be made in both places.
void GameSceneUtil::showTutorialGameScene() {
    ++_launch;
    _loading = false;
    GameLoading::show(TUTORIAL_LOADING_TEXT);
    ensureVo();
    vo->type = LevelConst::TYPE_TUTORIAL;
    loadMapXML(getLevelPath(vo->type, _groupID, 0));
}

// ---- the level cache ----

bool GameSceneUtil::copyMapFile(const std::string& path, bool fromStorage) {
    engine::trace("copy map file " + path);
    const Root from = fromStorage ? Root::Storage : Root::Application;
    if (!FileStorage::exists(from, path)) {
        engine::trace("找不到必要的数据文件 " + path);
        return false;
    }
    const auto text = FileStorage::readBytes(from, path);
    if (!text) {
        engine::trace("拷贝文件失败 " + path + ": " + text.error());
        return false;
    }
    const auto encoded =
        StaticDataLoader::encodeCache(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (encoded.empty()) {
        engine::trace("拷贝文件失败 " + path + ": not compressed");
        return false;
    }
    if (auto written = FileStorage::write(Root::Storage, StaticDataLoader::cachePath(path), encoded); !written) {
        engine::trace("拷贝文件失败 " + path + ": " + written.error());
        return false;
    }
    return true;
}

// Has two uses. From storage it only refreshes the cache with a downloaded level and starts
// nothing; otherwise it brings the cache up to date, reads the level from it and goes on to
// startTheGame. Both write the same cache name for a path, so a downloaded level replaces the
// packaged one there.
void GameSceneUtil::loadMapXML(const std::string& path, bool fromStorage) {
    if (fromStorage && !isUpdatePath(path)) {
        engine::trace("[battle] the downloaded level " + path + " is refused: not a data update path");
        return;
    }
    const std::string cache = StaticDataLoader::cachePath(path);
    if (fromStorage || !cacheIsCurrent(cache)) {
        if (!copyMapFile(path, fromStorage)) {
            // Only a real launch has a loading view to close and a screen to go back to. A failed
            // refresh from a download just leaves its trace line.
            if (!fromStorage) launchFailed("the level file " + path + " could not be copied");
            return;
        }
    } else {
        engine::trace("no need copy map File");
    }
    if (fromStorage) return;

    const auto bytes = FileStorage::readBytes(Root::Storage, cache);
    const auto text = bytes ? StaticDataLoader::decodeCache(*bytes) : std::nullopt;
    auto& reader = NormalGameLogic::getInstance();
    // The order matters: the text is parsed only when the cache was decoded, and the level data is
    // checked last because it is dereferenced below.
    if (!text || !reader.getGameVoFromText(*text, path) || !reader.curMapLevelData) {
        // Damaged: the next launch copies the file again.
        if (auto removed = FileStorage::remove(Root::Storage, cache); !removed)
            engine::trace("[battle] the damaged cache of " + path + " was not removed: " + removed.error());
        launchFailed("the cache of " + path + " does not read");
        return;
    }
    ensureVo();
    vo->levelID = _levelID;
    vo->groupID = _groupID;
    // The tutorial never sets _levelID, which may still hold the number of an earlier battle.
    if (vo->type == LevelConst::TYPE_TUTORIAL) vo->levelID = 0;
    vo->updateByLevelData(*reader.curMapLevelData);
    startTheGame();
}

// ---- loading ----

namespace {
// The ".xml" description beside an atlas's ".atf" key.
std::string descriptionOf(const std::string& key) {
    constexpr std::string_view atf = ".atf";
    // For example "a/b.atf" becomes "a/b.xml"; a key with another ending comes back unchanged.
    return key.ends_with(atf) ? key.substr(0, key.size() - atf.size()) + ".xml" : key;
}

// A resource of the battle's list that did not load, when the battle cannot
// go without it: every sheet and skeleton set; a hero avatar is not one of
// them (the HUD goes without it, its trace line said so).
std::optional<BrokenPictures::Broken> brokenResource(const PreGameLoadingData& item) {
    if (item.type == PreGameLoadingData::TYPE_CHAR) {
        const auto hero = StaticData::getHero(item.id);
        if (hero && hero->useBones()) return BrokenPictures::skeleton(item.res);
        return BrokenPictures::atlas(TextureManager::characterTextureKey(item.res));
    }
    if (item.type == PreGameLoadingData::TYPE_MAP) return BrokenPictures::atlas(TextureManager::sceneTextureKey(item.res));
    if (item.type == PreGameLoadingData::TYPE_SKILL) return BrokenPictures::atlas(TextureManager::skillTextureKey(item.res));
    if (item.type == PreGameLoadingData::TYPE_SKILL_SKELETON) return BrokenPictures::skeleton(item.res);
    return std::nullopt;
}

// The in-battle UI atlas's file and what it lacks of what every battle's
// interface draws (the progress bar, the pause button, the clock), when it
// does. The start loads that atlas for good; the launch asks it.
std::optional<BrokenPictures::Broken> battleUiLack() {
    static const AtlasNeeds needs{
        {"进攻进度条底图", "进攻进度条", "progressFlag", "pauseBtn", "沙漏"}, {}};
    const auto& key = TextureManager::ATLAS_INGAME;
    const auto atlas = Asset::getAtlas(key);
    if (!atlas) return BrokenPictures::atlas(key);
    auto missing = needs.missingIn(*atlas);
    if (missing.empty()) return std::nullopt;
    return BrokenPictures::Broken{descriptionOf(key), AtlasNeeds::lacking(missing)};
}
}  // namespace

// Needs a vo with its type set. The object is made once and refilled for each battle, so holders
// of the pointer see the new values.
void GameSceneUtil::fillMyInfoDatas() {
    if (!myInfoDatas) myInfoDatas = std::make_shared<MyInGameDataInfo>();
    if (vo->type == LevelConst::TYPE_TUTORIAL)
        myInfoDatas->initTutorialInfo();
    else if (vo->type == LevelConst::TYPE_PVP)
        myInfoDatas->initByPvpInfo();
    else
        myInfoDatas->initByMyInfo();
}

void GameSceneUtil::startTheGame() {
    ensureVo();
    fillMyInfoDatas();
    // The interface every battle draws comes from an atlas the start loaded:
    // one without those pictures ends the launch before anything loads.
    if (auto lack = battleUiLack()) {
        launchFailed(BrokenPictures::describe(*lack));
        return;
    }
    vo->caluteResToDownload();
    _loadList = vo->loadingDatas();
    _blockIndex = 0;
    _blockCount = 0;
    // Set before the first load because a resource may complete inside the call that requests it,
    // and onResLoaded ignores completions while this is false.
    _loading = true;
    const unsigned launch = _launch;
    // One timer covers the whole list, not each block. It is not cancelled on success: by then
    // _loading is false or the number has moved on, and it does nothing. Zero or less means no
    // time limit.
    if (loadTimeoutSeconds > 0)
        engine::Stage::juggler().delayCall(
            [launch] {
                if (launch == _launch && _loading) launchFailed("the battle's resources did not arrive in time");
            },
            loadTimeoutSeconds);
    // With nothing to load no completion would ever arrive to build the scene, so it is built
    // here.
    if (_loadList.empty()) {
        _loading = false;
        buildScene();
        return;
    }
    loadBlock();
}

// Requests the resources of one block and returns; the next block is requested by onResLoaded once
// this one is complete. The last block may be shorter and ends at the list's size.
void GameSceneUtil::loadBlock() {
    const unsigned launch = _launch;
    const int first = _blockIndex * BLOCK_RES_COUNT;
    for (int i = 0; i < BLOCK_RES_COUNT; ++i) {
        // A completion during the call may have moved the launch on.
        if (launch != _launch || !_loading || first != _blockIndex * BLOCK_RES_COUNT) return;
        const auto at = static_cast<std::size_t>(first + i);
        if (at >= _loadList.size()) return;
        // A copy, since a completion during the call can end the launch or build the scene, and
        // both clear _loadList.
        const PreGameLoadingData item = _loadList[at];
        loadResource(item, [launch, item] {
            // A picture the battle cannot go without that did not load ends
            // the launch, naming it, instead of a scene built without it.
            if (auto broken = brokenResource(item); broken && launch == _launch && _loading)
                launchFailed(BrokenPictures::describe(*broken));
            else
                onResLoaded(launch);
        });
    }
}

// Must lead to done once per item, even when there is nothing to load, because onResLoaded counts
// the calls. A resourceLoader that has been set replaces all the loading below and takes over that
// duty.
void GameSceneUtil::loadResource(const PreGameLoadingData& item, std::function<void()> done) {
    if (resourceLoader) {
        resourceLoader(item, std::move(done));
        return;
    }
    if (item.type == PreGameLoadingData::TYPE_AVATAR) {
        TextureManager::initCharacterAvatarTexture(item.id, done);
    } else if (item.type == PreGameLoadingData::TYPE_CHAR) {
        const auto hero = StaticData::getHero(item.id);
        // A base monster drawn by the in-battle object skeleton is loaded with
        // it; one drawn by frame clips needs its own sheet like any other role.
        if (hero && hero->isBaseMonster() && hero->useBones()) {
            engine::trace("base monster no need load " + std::to_string(item.id));
            done();
        } else if (hero && hero->useBones()) {
            SkeletonLoader(StaticData::getSheetPath("character/" + item.res), item.res, done);
        } else {
            // The atlas must hold the frames of every state the role plays.
            const std::string key = TextureManager::characterTextureKey(item.res);
            Asset::addAtlasByPath(key, key, descriptionOf(key), done,
                                  hero ? AtlasNeeds{{}, RoleMotion::clipPrefixesPlayed(*hero)} : AtlasNeeds{});
        }
    } else if (item.type == PreGameLoadingData::TYPE_MAP) {
        TextureManager::initSceneTexture(item.res, done);
    } else if (item.type == PreGameLoadingData::TYPE_SKILL) {
        TextureManager::initSkillTexture(item.res, done);
    } else if (item.type == PreGameLoadingData::TYPE_SKILL_SKELETON) {
        SkeletonLoader(StaticData::getSheetPath("skill/" + item.res), item.res, done);
    } else {
        engine::trace("[battle] unknown resource kind " + item.type + " " + item.res);
        // An unknown kind is counted as loaded; otherwise the total would never be reached and the
        // launch would hang until the time limit.
        done();
    }
}

// Counts completions in whatever order they come. With blocks of 4 and 6 resources, the fourth
// call gives 0 × 4 + 4 = 4, below 6 with the block full, so block 1 starts; two calls later 1 × 4
// + 2 = 6 equals the total and the scene is built.
void GameSceneUtil::onResLoaded(unsigned launch) {
    if (launch != _launch || !_loading) return;
    ++_blockCount;
    const int loaded = _blockIndex * BLOCK_RES_COUNT + _blockCount;
    const int total = static_cast<int>(_loadList.size());
    if (loaded == total) {
        _loading = false;
        buildScene();
    } else if (loaded < total && _blockCount == BLOCK_RES_COUNT) {
        // Both counters move before loadBlock runs, since completions inside that call already
        // belong to the new block.
        _blockCount = 0;
        ++_blockIndex;
        loadBlock();
    }
}

void GameSceneUtil::launchFailed(const std::string& why) {
    engine::trace("[battle] the launch ended: " + why);
    // Makes the remaining completions and the timer stale, so several broken resources in one
    // launch give a single message.
    ++_launch;
    _loading = false;
    _loadList.clear();
    GameLoading::hide();
    LoadingSpinner::hide();
    // Back first, then the message: a switch takes the box off its layer. A
    // switch the screen manager delays lands later: the box shows again then.
    QelPanelManager::setToLastState();
    Alert::show(MSG_LOAD_FAILED);
    // Read after the switch was requested: if the state is still the same when the timer fires, no
    // delayed switch took the box away. The isShown test avoids a second box.
    const auto back = QelPanelManager::curState();
    engine::Stage::juggler().delayCall(
        [back] {
            if (QelPanelManager::curState() != back && !Alert::isShown()) Alert::show(MSG_LOAD_FAILED);
        },
        QelPanelManager::DELAYED_SWITCH_SECONDS);
}

// ---- the scene ----

void GameSceneUtil::buildScene() {
    _loadList.clear();
    if (auto previous = std::exchange(_gameScene, nullptr)) previous->removeFromParent(true);
    GcUtils::gc();
    std::shared_ptr<IBattleHud> hud = hudFactory ? hudFactory() : nullptr;
    if (!hud) engine::trace("[battle] there is no battle HUD yet: the battle waits at the hero placement");
    auto scene = std::make_shared<GameScene>(std::move(hud));
    _gameScene = scene;
    // A scene INGAME_WIDTH wide ends at the right edge of the stage; the width left over stays
    // free on the left.
    scene->setPos(GameConstData::STAGE_WIDTH - GameConstData::INGAME_WIDTH, 0);
    scene->initData();
    if (auto main = GameMain::instance())
        main->addToScene(scene, 0);
    else
        engine::trace("[battle] no game root to show the battle on");
    playBattleMusic();
}

void GameSceneUtil::playBattleMusic() {
    const std::string& type = vo->type;
    // The file names do not follow the modes: "tutorial.mp3" belongs to endless, tower and raid
    // battles, while the tutorial has no branch of its own and falls to the last one with the
    // normal levels.
    if (type == LevelConst::TYPE_ENDLESS || type == LevelConst::TYPE_TOWER || LevelConst::isRaid(type))
        GameSound::playBGM("tutorial.mp3");
    else if (type == LevelConst::TYPE_PVP)
        GameSound::playBGM("qel_boss.mp3");
    else
        GameSound::playBGM("qel_battle.mp3");
}

// Starts the same battle again from the vo at hand, with the player's data filled anew. Nothing is
// loaded, so the resources of the first launch must still be in place; after hideGame they are
// not.
void GameSceneUtil::reGame() {
    if (!vo) return;
    ++_launch;
    _loading = false;
    fillMyInfoDatas();
    buildScene();
}

void GameSceneUtil::hideGame() {
    // A launch still loading ends here too.
    ++_launch;
    _loading = false;
    _loadList.clear();
    if (!vo) {
        if (auto scene = std::exchange(_gameScene, nullptr)) scene->removeFromParent(true);
        return;
    }
    // The menu music comes back when a battle was on display.
    if (_gameScene) GameSound::playBGM("qel_menu.mp3");
    if (myInfoDatas) myInfoDatas->dispose();
    // The list is asked of vo because _loadList is already empty once a scene was built. Each kind
    // is released by the counterpart of its call in loadResource, so a new kind needs a branch in
    // both.
    for (const auto& item : vo->loadingDatas()) {
        if (item.type == PreGameLoadingData::TYPE_AVATAR) {
            TextureManager::disposeCharacterAvatarTexture(item.id);
        } else if (item.type == PreGameLoadingData::TYPE_CHAR) {
            const auto hero = StaticData::getHero(item.id);
            // Such a monster loaded nothing of its own in loadResource, so there is nothing of its
            // own to release.
            if (hero && hero->isBaseMonster() && hero->useBones()) continue;
            if (hero && hero->useBones())
                SkeletonLoader::removeData(item.res);
            else
                TextureManager::disposeCharacterTexture(item.res);
        } else if (item.type == PreGameLoadingData::TYPE_MAP) {
            TextureManager::disposeSceneTexture(item.res);
        } else if (item.type == PreGameLoadingData::TYPE_SKILL) {
            TextureManager::disposeSkillTexture(item.res);
        } else if (item.type == PreGameLoadingData::TYPE_SKILL_SKELETON) {
            SkeletonLoader::removeData(item.res);
        }
    }
    vo->clear();
    if (auto scene = std::exchange(_gameScene, nullptr)) scene->removeFromParent(true);
}

}  // namespace varnholt
