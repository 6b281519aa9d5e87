#pragma once
// The progress part of the player state. For now today's fight count of each
// level, which the day change forgets; best grades, chapter rewards, the endless
// and tower state join it with the level progress.
#include "data/info/myInfos/MyHerosInfo.h"
#include "toolkit/ds/HashMap.h"

namespace varnholt {

class MyLevelInfo : public MyHerosInfo {
public:
    // Sets today's fight count of the level.
    void addLevelFightNumInfo(int levelId, int count);
    // Today's fight count, 0 when none is stored.
    [[nodiscard]] int getLevelFightNumInfo(int levelId) const;
    // Forgets every fight count (the day change).
    void clearLevelFightMap() override;

private:
    HashMap<int, int> _levelFightMap;
};

}  // namespace varnholt
