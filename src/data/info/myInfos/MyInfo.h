#pragma once
// The one player state of a run, held by GameUtils::myInfo(): the end of the
// chain MyAccountInfo → MyBowInfo → MyWallInfo → MyHerosInfo → MyLevelInfo →
// MySocialInfo → MyInfo.
//
// The login fills it once per run: from the login record of an existing player,
// or with the defaults of a new one. A record is checked whole before any of it
// is used; a broken one is refused with the fatal box of the request layer and
// leaves the state as it was.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/info/myInfos/MySocialInfo.h"

namespace varnholt {

class WallTalentInfo;

class MyInfo : public MySocialInfo {
public:
    // The last hard level of the campaign (LAST_LEVEL_ID the last normal one).
    static constexpr int LAST_H_LEVEL = 1009025;
    // What the fatal box says about a login record the fill cannot read.
    static constexpr const char* MSG_BAD_RECORD = "连接服务器失败，请稍候再试";

    // The new-player defaults (online or offline), then the recompute and,
    // outside the tutorial, the saved battle cells.
    void init();
    // The fill from the login record, then the same. False, with the fatal box
    // up and nothing changed, when the record is malformed.
    bool init(const nlohmann::json& record);

    // Empties the equipment pieces, the heroes, the hero souls, the best grades
    // and today's fight counts; nothing else.
    void resetBase();
    // The time-limited jade offer from {"left", "isGet"}; the bought flag is
    // stored without an event.
    void initTimeLimitEvent(const nlohmann::json& timeLimitPay);

    // Talents 1 to 10 at level 0 (a new player).
    [[nodiscard]] static std::vector<std::shared_ptr<WallTalentInfo>> getDefautWallTalent();
    // Talents 1 to 10 at level 0 but 2, 5 and 7 at 50 (the scripted opening battle).
    [[nodiscard]] static std::vector<std::shared_ptr<WallTalentInfo>> getTutorialSceneWallTalent();

    // The tower passports (shop item 50001) the player owns.
    [[nodiscard]] int getTowerGamePassportCount() const;
    // The first passport stack loses one; an empty stack leaves the bag.
    void decTowerGamePassport();

    // Position of the current level in its chapter's level list, -1 when absent.
    [[nodiscard]] int indexOfCurSceneLevel() const;
    [[nodiscard]] int indexOfCurHSceneLevel() const;
    [[nodiscard]] bool isLastLevel() const { return curSceneLevel() == LAST_LEVEL_ID; }
    [[nodiscard]] bool isLastHLevel() const { return curHSceneLevel() == LAST_H_LEVEL; }

private:
    void initDataByServer(const nlohmann::json& record);
    void defaultVaule();
    void finishInit();
};

}  // namespace varnholt
