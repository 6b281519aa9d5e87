#pragma once
// The one player state of a run, held by GameUtils::myInfo(): the end of the
// chain MyAccountInfo → MyHerosInfo → MyLevelInfo → MyInfo. The crossbow, wall
// and social parts join the chain with them.
#include "data/info/myInfos/MyLevelInfo.h"

namespace varnholt {

class MyInfo : public MyLevelInfo {
public:
    // The last levels of the campaign.
    static constexpr int LAST_LEVEL = 9025;
    static constexpr int LAST_H_LEVEL = 1009025;

    // The tower passports (shop item 50001) the player owns.
    [[nodiscard]] int getTowerGamePassportCount() const;
    // The first passport stack loses one; an empty stack leaves the bag.
    void decTowerGamePassport();

    // Position of the current level in its chapter's level list, -1 when absent.
    [[nodiscard]] int indexOfCurSceneLevel() const;
    [[nodiscard]] int indexOfCurHSceneLevel() const;
    [[nodiscard]] bool isLastLevel() const { return curSceneLevel() == LAST_LEVEL; }
    [[nodiscard]] bool isLastHLevel() const { return curHSceneLevel() == LAST_H_LEVEL; }
};

}  // namespace varnholt
