#include "panelModules/shop/SeekHeroUtil.h"

namespace varnholt {

std::array<int, 4>& SeekHeroUtil::chances() {
    static std::array<int, 4> left{};
    return left;
}

void SeekHeroUtil::resetLeftChance() { chances() = maxCount; }

int SeekHeroUtil::getLeftCount(int pub) {
    if (pub < 1 || pub > 4) return 0;
    return chances()[static_cast<std::size_t>(pub - 1)];
}

void SeekHeroUtil::decLeftCount(int pub) {
    if (pub < 1 || pub > 4) return;
    --chances()[static_cast<std::size_t>(pub - 1)];
}

}  // namespace varnholt
