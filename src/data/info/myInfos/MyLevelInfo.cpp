#include "data/info/myInfos/MyLevelInfo.h"

namespace varnholt {

void MyLevelInfo::addLevelFightNumInfo(int levelId, int count) { _levelFightMap.add(levelId, count); }

int MyLevelInfo::getLevelFightNumInfo(int levelId) const {
    const int* count = _levelFightMap.find(levelId);
    return count ? *count : 0;
}

void MyLevelInfo::clearLevelFightMap() { _levelFightMap.clear(); }

}  // namespace varnholt
