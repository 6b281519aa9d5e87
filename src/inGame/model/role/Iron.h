#pragma once
// An iron block on the grid: hero row 5006, 100000 HP that arrows never touch
// (an arrow shows its hit and plays its sound, nothing more); a block-breaking
// weapon still destroys it.
#include "inGame/model/role/BlockItems.h"

namespace varnholt {

class Iron : public BlockItems {
public:
    static constexpr double HP = 100000;

    // Shows the idle animation; both HPs 100000.
    Iron(std::shared_ptr<IRoleView> view, int row);

    void playerHitted(int damage, int critN = 1) override;
};

}  // namespace varnholt
