#include "utils/GameSceneUtil.h"

#include <utility>

#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticDataLoader.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameScene.h"

namespace varnholt {

namespace {
void notBuilt(const std::string& what) { engine::trace("[battle] " + what + ": battles are not available yet"); }
}  // namespace

void GameSceneUtil::showGameScene(int groupID, int levelID, const std::any&, bool isHardMode) {
    notBuilt("showGameScene " + std::to_string(groupID) + " " + std::to_string(levelID) + (isHardMode ? " hard" : ""));
}
void GameSceneUtil::showWoodMan(int groupID, int levelID) {
    notBuilt("showWoodMan " + std::to_string(groupID) + " " + std::to_string(levelID));
}
void GameSceneUtil::showEndlessGameScene() { notBuilt("showEndlessGameScene"); }
void GameSceneUtil::showTowerGame() { notBuilt("showTowerGame"); }
void GameSceneUtil::showRaid(int lv, const std::string&, double) { notBuilt("showRaid " + std::to_string(lv)); }
void GameSceneUtil::showRaidSouth(int lv, const std::string&, double) {
    notBuilt("showRaidSouth " + std::to_string(lv));
}
void GameSceneUtil::showPvp(const std::string&, const std::any&, const std::any&, int pvpLevel, int) {
    notBuilt("showPvp " + std::to_string(pvpLevel));
}
void GameSceneUtil::showInstance(int levelID) { notBuilt("showInstance " + std::to_string(levelID)); }

void GameSceneUtil::loadMapXML(const std::string& path, bool fromStorage) {
    using engine::FileStorage;
    using engine::Root;
    if (!fromStorage) {
        notBuilt("loadMapXML " + path);
        return;
    }
    auto text = FileStorage::readBytes(Root::Storage, path);
    if (!text) {
        engine::trace("level file " + path + " could not be read: " + text.error());
        return;
    }
    const auto encoded =
        StaticDataLoader::encodeCache(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (encoded.empty()) {
        engine::trace("level file " + path + " could not be compressed");
        return;
    }
    if (auto written = FileStorage::write(Root::Storage, StaticDataLoader::cachePath(path), encoded); !written)
        engine::trace("level file " + path + " cache copy not written: " + written.error());
}

void GameSceneUtil::hideGame() {
    if (myInfoDatas) myInfoDatas->dispose();
    if (auto scene = std::exchange(_gameScene, nullptr)) scene->removeFromParent(true);
}

}  // namespace varnholt
