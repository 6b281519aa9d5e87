#pragma once
// The battle role of one of the player's heroes. So far what the registry, the
// re-placement, the role factory and the result report read: the hero it
// stands for and its view.
#include <memory>

#include "inGame/model/role/ABaseHeroRole.h"

namespace varnholt {

class HeroInfo;

class Hero : public ABaseHeroRole {
public:
    using ABaseHeroRole::ABaseHeroRole;
    // The hero of that record in the row, with the hero view of its level
    // (none without a view factory).
    Hero(std::shared_ptr<HeroInfo> info, int row);

    // The server id of the owned hero it stands for.
    int sid = 0;
    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }

private:
    std::shared_ptr<HeroInfo> _info;
};

}  // namespace varnholt
