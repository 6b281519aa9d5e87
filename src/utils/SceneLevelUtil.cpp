#include "utils/SceneLevelUtil.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/core/Trace.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr int kFirstLevel = 1001;
constexpr int kFirstHardLevel = 1001001;

// The chapter's level list of the difficulty; none when the table lacks the
// chapter (its lookup then hands out another chapter's row).
const std::vector<std::string>* levelsOf(int sceneId, bool hard) {
    auto scene = StaticData::getScene(sceneId);
    if (!scene || scene->id() != sceneId) return nullptr;
    return hard ? &scene->hSceneLevel() : &scene->sceneLevel();
}

std::optional<int> levelId(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

SceneLevelUtil::Level SceneLevelUtil::getNextLevel(int sceneId, int sceneLevel, bool hard) {
    if (sceneId == 0) return {1, hard ? kFirstHardLevel : kFirstLevel};
    const Level here{sceneId, sceneLevel};
    const auto* levels = levelsOf(sceneId, hard);
    if (!levels) {
        engine::trace("SceneLevelUtil: chapter " + std::to_string(sceneId) + " is not in the tables, the position stays");
        return here;
    }
    // A chapter without levels of this difficulty is passed like its last level.
    const auto found = std::find(levels->begin(), levels->end(), std::to_string(sceneLevel));
    const std::size_t pos = found == levels->end() ? 0 : static_cast<std::size_t>(found - levels->begin());

    std::optional<int> next;
    int nextScene = sceneId;
    if (pos + 1 < levels->size()) {
        next = levelId((*levels)[pos + 1]);
    } else {
        if (sceneId == LAST_SCENE_ID) return here;
        nextScene = sceneId + 1;
        const auto* nextLevels = levelsOf(nextScene, hard);
        if (nextLevels && !nextLevels->empty()) next = levelId(nextLevels->front());
    }
    if (!next) {
        engine::trace("SceneLevelUtil: no level follows " + std::to_string(sceneLevel) + " of chapter " +
                      std::to_string(sceneId) + ", the position stays");
        return here;
    }
    return {nextScene, *next};
}

void SceneLevelUtil::setToNextLevel() {
    auto& info = GameUtils::myInfo();
    const Level n = getNextLevel(info.curSceneId, info.curSceneLevel());
    if (n.sceneId > info.curSceneId) {
        info.curSceneId = n.sceneId;
        if (info.curHSceneId == 0) {
            const auto* hard = levelsOf(1, true);
            const auto first = hard && !hard->empty() ? levelId(hard->front()) : std::nullopt;
            info.curHSceneId = 1;
            info.setCurHSceneLevel(first.value_or(kFirstHardLevel));
        }
    }
    info.setCurSceneLevel(n.sceneLevel);
}

void SceneLevelUtil::setToNextHLevel() {
    auto& info = GameUtils::myInfo();
    const Level n = getNextLevel(info.curHSceneId, info.curHSceneLevel(), true);
    info.curHSceneId = n.sceneId;
    info.setCurHSceneLevel(n.sceneLevel);
}

std::string SceneLevelUtil::getLoseReasonTxt(int reason) {
    switch (reason) {
        case LevelConst::LOSE_REASON_WALL_HP_0: return "城墙被摧毁啦！";
        case LevelConst::LOSE_REASON_NPC_DEAD: return "需要保护的武将不幸阵亡了...！";
        case LevelConst::LOSE_REASON_WOOD_MAN_TIME_OVER: return "时间已到，射的木头袁绍还不够多！";
        case LevelConst::LOSE_REASON_WOOD_MAN_HEART_0: return "主公，打到太多人质了，能谨慎些么？";
        case LevelConst::LOSE_REASON_TIME_UP: return "艾马主公，超时了...你的队伍人困马乏支撑不住了...";
        default: return "";
    }
}

}  // namespace varnholt
