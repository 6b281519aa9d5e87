#pragma once
// The progress part of the player state: for the campaign the best star grade
// and today's fight count of every level and the chapters whose perfect-chapter
// reward was taken; for the endless mode the best rank and stage, the current
// run, the tries and the run's free support items; for the tower the three
// progress records and the chosen difficulty.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/info/myInfos/MyHerosInfo.h"
#include "inGame/ui/SupportItemInfo.h"
#include "toolkit/ds/HashMap.h"

namespace varnholt {

class TowerGameInfo;

class MyLevelInfo : public MyHerosInfo {
public:
    static constexpr int MAX_GRADE = 3;
    // The last normal level; its first clear shows the closing story.
    static constexpr int LAST_LEVEL_ID = 9025;

    static constexpr int ENDLESS_MODE_NONE = 0;        // no run
    static constexpr int ENDLESS_MODE_NORMAL = 1;      // a run played by hand
    static constexpr int ENDLESS_MODE_AUTO_LEFT = 2;   // an automatic run, the left choice
    static constexpr int ENDLESS_MODE_AUTO_RIGHT = 3;  // an automatic run, the right choice

    // ---- Campaign.
    // Set when level 9025 is cleared for the first time (outside the login
    // load); the battle scene shows the closing story and clears it.
    bool needShowAllComplete = false;

    // Stores the grade unless a better one is stored, then MAP_GRADE_CHANGE
    // (also for an equal grade).
    void addLevelInfo(int levelId, int grade, bool initialLoad = false);
    // The best grade, 0 when none is stored; always 0 offline.
    [[nodiscard]] int getLevelInfoByLevel(int levelId) const;
    // Sets today's fight count of the level.
    void addLevelFightNumInfo(int levelId, int count);
    // Today's fight count, 0 when none is stored.
    [[nodiscard]] int getLevelFightNumInfo(int levelId) const;
    // Forgets every fight count (the day change).
    void clearLevelFightMap() override;

    // Over the chapter's normal level list, or its hard one; an empty list is
    // perfect and complete.
    [[nodiscard]] bool isScencePerfect(int sceneId, bool hard = false) const;
    [[nodiscard]] bool isScenceComplete(int sceneId, bool hard = false) const;
    // The sum of the grades over three per level, as "8/9".
    [[nodiscard]] std::string getScenePerfectProcess(int sceneId, bool hard = false) const;
    [[nodiscard]] int getScenceLevelCompleteCount(int sceneId, bool hard = false) const;
    void setSceneRewardGetted(int sceneId) { _sceneRewardGetted.push_back(sceneId); }
    void setHSceneRewardGetted(int sceneId) { _hSceneRewardGetted.push_back(sceneId); }
    [[nodiscard]] bool isSceneRewardGetted(int sceneId) const;
    [[nodiscard]] bool isHSceneRewardGetted(int sceneId) const;

    // ---- Endless. The setters with ENDLESS_INFO_CHANGE fire it on a change.
    [[nodiscard]] int endlessMode() const { return _endlessMode; }
    void setEndlessMode(int mode);
    // Stage of the current run, from 1. After its event, the best stage rises
    // to the stage before it when that is higher.
    [[nodiscard]] int curEndlessLevel() const { return _curEndlessLevel; }
    void setCurEndlessLevel(int level);
    [[nodiscard]] int maxEndlessLevel() const { return _maxEndlessLevel; }
    void setMaxEndlessLevel(int level);
    [[nodiscard]] int maxEndlessRank() const { return _maxEndlessRank; }
    void setMaxEndlessRank(int rank);
    // The stage the last finished run reached; not below 0; no event.
    [[nodiscard]] int lastEndlessLevel() const { return _lastEndlessLevel; }
    void setLastEndlessLevel(int level);
    // The tries left today; not below 0.
    [[nodiscard]] int endLessLeftCount() const { return _endLessLeftCount; }
    void setEndLessLeftCount(int count);
    int endlessBuyCount = 0;  // runs bought today
    bool endlessDailyRankRewardGetted = false;

    // Free uses of support items in the current run, one entry per id.
    [[nodiscard]] const std::vector<SupportItemInfo>& freeSupportItems() const { return _freeSupportItems; }
    // Counts of an id already held join its entry; then one
    // FREE_SUPPORT_ITEM_COUNT_CHANGE, also for an empty list.
    void addFreeSupportItems(const std::vector<SupportItemInfo>& items);
    [[nodiscard]] int getSupportFreeUseCount(int supportItemId) const;
    // Spends one free use, with FREE_SUPPORT_ITEM_COUNT_CHANGE; nothing when
    // none is left.
    void decFreeUse(int supportItemId);
    [[nodiscard]] int getFreeSupportItemTotalCount() const;
    // Ends the run: the last stage is the one before the current (not below
    // 0), the current goes back to 1, the free items go (no event for them),
    // and the mode to none.
    void resetEndless();
    // Start stages and jade prices of the two automatic choices.
    [[nodiscard]] int getLeftLevel() const;
    [[nodiscard]] int getRightLevel() const;
    [[nodiscard]] int getLeftCost() const { return getLeftLevel() * 2; }
    [[nodiscard]] int getRightCost() const { return getRightLevel() * 5; }
    // Jade for one more run today.
    [[nodiscard]] int getEndlessBuyCost() const { return 100 * (endlessBuyCount + 1); }

    // ---- Tower.
    // The records of the difficulties 1, 2 and 3; empty until filled.
    std::array<std::shared_ptr<TowerGameInfo>, 3> towerGameInfos;
    // Fires TOWER_GAME_ID_CHANGE on every assignment.
    [[nodiscard]] int curTowerGameID() const { return _curTowerGameID; }
    void setCurTowerGameID(int id);
    [[nodiscard]] std::shared_ptr<TowerGameInfo> getTowerGameInfo(int id) const;
    [[nodiscard]] std::shared_ptr<TowerGameInfo> getCurTowerInfo() const { return getTowerGameInfo(_curTowerGameID); }
    // The current record's completed floors, at most 20 (0 without a record).
    [[nodiscard]] int getCurTowerGameIndex() const;
    // The "endless" row of the current floor: entry min(index, 19) of the floor
    // list of the current difficulty's "endlessDifficulty" row.
    [[nodiscard]] int getCurTowerGameLevel() const;
    // The current record's run is lost.
    void towerLose();

protected:
    // Forgets every best grade without an event (a new fill).
    void clearLevelGradeMap() { _levelGradeMap.clear(); }

private:
    [[nodiscard]] std::vector<int> sceneLevels(int sceneId, bool hard) const;

    HashMap<int, int> _levelGradeMap;
    HashMap<int, int> _levelFightMap;
    std::vector<int> _sceneRewardGetted;
    std::vector<int> _hSceneRewardGetted;
    int _endlessMode = ENDLESS_MODE_NONE;
    int _curEndlessLevel = 1;
    int _maxEndlessLevel = 0;
    int _maxEndlessRank = 0;
    int _lastEndlessLevel = 0;
    int _endLessLeftCount = 1;
    std::vector<SupportItemInfo> _freeSupportItems;
    int _curTowerGameID = 0;
};

}  // namespace varnholt
