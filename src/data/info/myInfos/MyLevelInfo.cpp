/*
 * Keeps campaign, endless and tower progress and announces changes through events. Campaign
 * questions about a chapter go through one helper that turns its level list into ids, then look up
 * the best grade of each. In the endless part, moving the current stage can raise the best one,
 * and ending a run turns the current stage into the last one, from which the automatic start
 * stages are computed. Tower questions go from the chosen difficulty to its record, and from the
 * completed floors to a row of the difficulty table.
 */
#include "data/info/myInfos/MyLevelInfo.h"

#include <algorithm>

#include "data/config/ConfigInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/EndlessDifficultySDS.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/core/Trace.h"

namespace varnholt {

namespace {

// A tower has 20 floors.
constexpr int kTowerFloors = 20;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- Campaign.

void MyLevelInfo::addLevelInfo(int levelId, int grade, bool initialLoad) {
    // Looked up before add(), because afterwards the level would count as stored and the
    // last-level test below could not succeed.
    const int* stored = _levelGradeMap.find(levelId);
    // Only a strictly better stored grade stops the call: with 2 stored, grade 1 is dropped, while
    // 2 and 3 go on to the event.
    if (stored && *stored > grade) return;
    if (levelId == LAST_LEVEL_ID && !stored && grade > 0 && !initialLoad) needShowAllComplete = true;
    _levelGradeMap.add(levelId, grade);
    fire(MyEvent::MAP_GRADE_CHANGE);
}

// The chapter queries below build on this, so offline a chapter with levels is neither perfect nor
// complete.
int MyLevelInfo::getLevelInfoByLevel(int levelId) const {
    // The offline development build reads every level as ungraded.
    if (!ConfigInfo::ISNET) return 0;
    const int* grade = _levelGradeMap.find(levelId);
    return grade ? *grade : 0;
}

// Replaces the stored count rather than adding to it, so callers pass the new total.
void MyLevelInfo::addLevelFightNumInfo(int levelId, int count) { _levelFightMap.add(levelId, count); }

int MyLevelInfo::getLevelFightNumInfo(int levelId) const {
    const int* count = _levelFightMap.find(levelId);
    return count ? *count : 0;
}

void MyLevelInfo::clearLevelFightMap() { _levelFightMap.clear(); }

// An unknown chapter gives an empty list, which the callers below cannot tell from a chapter
// without levels.
std::vector<int> MyLevelInfo::sceneLevels(int sceneId, bool hard) const {
    std::vector<int> levels;
    auto scene = StaticData::getScene(sceneId);
    if (!scene) return levels;
    for (const auto& text : hard ? scene->hSceneLevel() : scene->sceneLevel())
        levels.push_back(StaticData::changeType(0, text, "sceneLevel", "SceneSDS", sceneId));
    return levels;
}

// Grades 3, 3 and 2 are not perfect but are complete, as completion asks for at least 1 on each
// level. On an empty list all_of() is true.
bool MyLevelInfo::isScencePerfect(int sceneId, bool hard) const {
    const auto levels = sceneLevels(sceneId, hard);
    return std::all_of(levels.begin(), levels.end(), [this](int id) { return getLevelInfoByLevel(id) >= MAX_GRADE; });
}

bool MyLevelInfo::isScenceComplete(int sceneId, bool hard) const {
    const auto levels = sceneLevels(sceneId, hard);
    return std::all_of(levels.begin(), levels.end(), [this](int id) { return getLevelInfoByLevel(id) >= 1; });
}

// Grades 3, 1, 0 and 2 give "6/12"; an empty list gives "0/0".
std::string MyLevelInfo::getScenePerfectProcess(int sceneId, bool hard) const {
    const auto levels = sceneLevels(sceneId, hard);
    long long sum = 0;
    for (int id : levels) sum += getLevelInfoByLevel(id);
    return std::to_string(sum) + "/" + std::to_string(MAX_GRADE * levels.size());
}

int MyLevelInfo::getScenceLevelCompleteCount(int sceneId, bool hard) const {
    const auto levels = sceneLevels(sceneId, hard);
    return static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [this](int id) { return getLevelInfoByLevel(id) > 0; }));
}

// A plain search, so a chapter entered twice changes nothing in the answer.
bool MyLevelInfo::isSceneRewardGetted(int sceneId) const { return contains(_sceneRewardGetted, sceneId); }
bool MyLevelInfo::isHSceneRewardGetted(int sceneId) const { return contains(_hSceneRewardGetted, sceneId); }

// ---- Endless.

void MyLevelInfo::setEndlessMode(int mode) { assign(_endlessMode, mode, MyEvent::ENDLESS_INFO_CHANGE); }

void MyLevelInfo::setCurEndlessLevel(int level) {
    // An unchanged stage ends here, so the best stage is not compared either.
    if (level == _curEndlessLevel) return;
    _curEndlessLevel = level;
    fire(MyEvent::ENDLESS_INFO_CHANGE);
    // The stage before the current one is the last one passed. Moving to 8 with a best of 5 makes
    // the best 7 and fires a second event; moving to 1 gives 0 and leaves a best of 0 or more
    // alone.
    if (const int passed = detail::addClamped(level, -1); _maxEndlessLevel < passed) setMaxEndlessLevel(passed);
}

void MyLevelInfo::setMaxEndlessLevel(int level) { assign(_maxEndlessLevel, level, MyEvent::ENDLESS_INFO_CHANGE); }

void MyLevelInfo::setMaxEndlessRank(int rank) { assign(_maxEndlessRank, rank, MyEvent::ENDLESS_INFO_CHANGE); }

void MyLevelInfo::setLastEndlessLevel(int level) { _lastEndlessLevel = std::max(level, 0); }

void MyLevelInfo::setEndLessLeftCount(int count) {
    assign(_endLessLeftCount, std::max(count, 0), MyEvent::ENDLESS_INFO_CHANGE);
}

void MyLevelInfo::addFreeSupportItems(const std::vector<SupportItemInfo>& items) {
    for (const auto& item : items) {
        // Searches the list as it grows, so repeats within the incoming items merge too: id 4 with
        // 2 and then id 4 with 3 end as one entry of 5.
        auto held = std::find_if(_freeSupportItems.begin(), _freeSupportItems.end(),
                                 [&](const SupportItemInfo& s) { return s.id == item.id; });
        if (held != _freeSupportItems.end())
            held->count = detail::addClamped(held->count, item.count);
        else
            _freeSupportItems.push_back(item);
    }
    fire(MyEvent::FREE_SUPPORT_ITEM_COUNT_CHANGE);
}

int MyLevelInfo::getSupportFreeUseCount(int supportItemId) const {
    for (const auto& item : _freeSupportItems)
        if (item.id == supportItemId) return item.count;
    return 0;
}

// An id without an entry changes nothing and fires nothing.
void MyLevelInfo::decFreeUse(int supportItemId) {
    for (auto& item : _freeSupportItems) {
        if (item.id != supportItemId) continue;
        // An entry that is used up keeps 0 rather than owing a use.
        if (item.count <= 0) return;
        --item.count;
        fire(MyEvent::FREE_SUPPORT_ITEM_COUNT_CHANGE);
        return;
    }
}

int MyLevelInfo::getFreeSupportItemTotalCount() const {
    return detail::sumClamped(_freeSupportItems, [](const SupportItemInfo& item) { return item.count; });
}

void MyLevelInfo::resetEndless() {
    // Must come first, as the next line overwrites the current stage. A run at stage 12 leaves 11
    // as the last stage; one still at stage 1 leaves 0.
    setLastEndlessLevel(detail::addClamped(_curEndlessLevel, -1));
    setCurEndlessLevel(1);
    _freeSupportItems.clear();
    // Set last, so a listener to the mode change finds the stage back at 1 and the free items
    // gone.
    setEndlessMode(ENDLESS_MODE_NONE);
}

// The cast drops the fraction: after a last stage of 11 the left choice starts at 5 and the right
// one at 8, so they cost 10 and 40 jade.
int MyLevelInfo::getLeftLevel() const { return static_cast<int>(_lastEndlessLevel * 0.5); }
int MyLevelInfo::getRightLevel() const { return static_cast<int>(_lastEndlessLevel * 0.8); }

// ---- Tower.

void MyLevelInfo::setCurTowerGameID(int id) {
    _curTowerGameID = id;
    fire(MyEvent::TOWER_GAME_ID_CHANGE);
}

// Slots are empty until a fill, hence the null test. The chosen id starts at 0, so with records 1
// to 3 there is no current record until a difficulty is set.
std::shared_ptr<TowerGameInfo> MyLevelInfo::getTowerGameInfo(int id) const {
    for (const auto& info : towerGameInfos)
        if (info && info->id == id) return info;
    return nullptr;
}

int MyLevelInfo::getCurTowerGameIndex() const {
    auto info = getCurTowerInfo();
    return info ? std::min(info->curCompletedIndex, kTowerFloors) : 0;
}

int MyLevelInfo::getCurTowerGameLevel() const {
    auto row = StaticData::getEndlessDifficulty(_curTowerGameID);
    if (!row) return 0;
    // The completed count doubles as the index of the next floor: 3 completed gives index 3, the
    // fourth floor. With all 20 completed the index is held at 19, so the last floor stays
    // current.
    const auto index = static_cast<std::size_t>(std::clamp(getCurTowerGameIndex(), 0, kTowerFloors - 1));
    const auto& levels = row->levels();
    // A row may list fewer floors than a tower has; the gap is traced and read as level 0.
    if (index >= levels.size()) {
        engine::trace("endlessDifficulty " + std::to_string(row->id()) + ": no floor " + std::to_string(index + 1));
        return 0;
    }
    return StaticData::changeType(0, levels[index], "levels", "EndlessDifficultySDS", row->id());
}

// Changes the shared record itself, so other holders of it see the loss. No event is fired, and
// without a current record nothing happens.
void MyLevelInfo::towerLose() {
    if (auto info = getCurTowerInfo()) info->currStatus = TowerGameInfo::STATE_LOSE;
}

}  // namespace varnholt
