/*
 * Turns a level and a total experience into the numbers and text of an experience bar.
 */
#include "ui/detail/LevelProgress.h"

#include "data/staticData/StaticData.h"

namespace varnholt::detail {

LevelProgress playerLevelProgress(int level, int totalExp) {
    LevelProgress p;
    p.into = StaticData::getExpIntoLv(level, totalExp);
    p.needed = StaticData::getLvUpNeededExp(level);
    // Without the cast 30 / 120 would be 0, not 0.25; needed 0 must not divide.
    p.ratio = p.needed > 0 ? static_cast<double>(p.into) / p.needed : 1.0;
    return p;
}

std::string LevelProgress::figure() const {
    if (needed <= 0) return "已满级";
    return std::to_string(into) + "/" + std::to_string(needed);
}

}  // namespace varnholt::detail
