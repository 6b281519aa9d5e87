/*
 * Sails a boat to its stopping line, holds it there in IDLE and puts its crew on the field.
 * updateState() starts the landing once; landOne() then books its own next call until the crew is
 * empty or the boat is dead.
 */
#include "inGame/model/role/monsters/MonsterBoat.h"

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/RoleState.h"
#include "inGame/GameFactory.h"

namespace varnholt {

MonsterBoat::MonsterBoat(int heroId, RoleViewPtr view, int row, std::vector<std::shared_ptr<Monster>> crew,
                         double hpMulityK)
    : Monster(heroId, std::move(view), row, hpMulityK), _monsters(std::move(crew)) {}

int MonsterBoat::landEdge() const {
    const auto& edges = GameFactory::landPixel;
    if (_vIndex < 0 || _vIndex >= static_cast<int>(edges.size())) return GameConstData::WALL_POS_X;
    return edges[static_cast<std::size_t>(_vIndex)];
}

void MonsterBoat::updateState(double dt) {
    Monster::updateState(dt);
    // The IDLE test keeps later frames from starting the landing again. With the edge at 170 the
    // boat still sails at x 295 and stops at 294.
    if (_state == RoleState::IDLE || isDead || _x >= landEdge() + LANDING_GAP) return;
    setState(RoleState::IDLE);
    if (_state == RoleState::IDLE) landOne();
}

void MonsterBoat::landOne() {
    if (isDead || _monsters.empty()) return;
    auto crewman = std::move(_monsters.back());
    _monsters.pop_back();
    crewman->setVIndex(_vIndex);
    crewman->setPos(_x, _y);
    // The level must be in place before addToScene(), which works out the stats from it.
    crewman->updateByLv(_curLv);
    crewman->addToScene();
    if (_monsters.empty() || !GameFactory::juggler) return;
    // The pending call holds no ownership: if the boat is gone by then, it does nothing.
    std::weak_ptr<GameObject> weak = shared_from_this();
    GameFactory::juggler->delayCall(
        GameFactory::owner(),
        [weak] {
            if (auto self = std::static_pointer_cast<MonsterBoat>(weak.lock())) self->landOne();
        },
        LANDING_INTERVAL);
}

void MonsterBoat::dispose() {
    // Crewmen still aboard never enter the field: they go with the boat.
    _monsters.clear();
    Monster::dispose();
}

}  // namespace varnholt
