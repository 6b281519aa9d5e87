#include "ui/detail/LevelProgress.h"

#include <algorithm>
#include <cstdint>

#include "data/info/detail/Numbers.h"
#include "data/staticData/StaticData.h"

namespace varnholt::detail {

LevelProgress playerLevelProgress(int level, int totalExp) {
    LevelProgress p;
    p.into = std::max(0, addClamped(totalExp, -std::int64_t{StaticData::getWholeLvExp(level)}));
    p.needed = StaticData::getLvUpNeededExp(level);
    p.ratio = p.needed > 0 ? static_cast<double>(p.into) / p.needed : 1.0;
    return p;
}

std::string LevelProgress::figure() const {
    if (needed <= 0) return "已满级";
    return std::to_string(into) + "/" + std::to_string(needed);
}

}  // namespace varnholt::detail
