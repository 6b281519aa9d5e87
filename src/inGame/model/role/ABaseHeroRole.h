#pragma once
// The base of every fighter on the player's side: the player's heroes, the
// assist hero and the protected allies. The registry files each in its
// player-side list. So far such a role joins the field standing, is struck by
// the enemies and falls; its normal attack, the skill cast flow and its trap
// and boulder checks join with the heroes.
#include "data/gameConst/RoleState.h"
#include "inGame/model/role/ARole.h"

namespace varnholt {

class ABaseHeroRole : public ARole {
public:
    using ARole::ARole;

    // Joins the registry and stands (IDLE).
    void addToScene() override {
        ARole::addToScene();
        setState(RoleState::IDLE);
    }

    // The kinds the registry's queries pick by: the assisting friend's hero
    // (drawn with the heroes) and the protected ally (whose end loses a
    // protection battle).
    [[nodiscard]] virtual bool isAssistHero() const { return false; }
    [[nodiscard]] virtual bool isNpc() const { return false; }
    // The role's death has run to its end (a protected ally's).
    [[nodiscard]] virtual bool isDeadEnd() const { return false; }
};

}  // namespace varnholt
