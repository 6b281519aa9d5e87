#pragma once
// A rolling boulder of a skill, on one row. It rests for 8 s where it is laid
// (the monsters walking into it wait behind it: Monster's state setter), then
// rolls along its row at 300 px/s, striking each enemy role it meets once:
// the player's boulder rolls right and leaves the field 100 px past the stage
// edge; an enemy boulder (isFromBoss) rolls left and strikes the wall.
//
// Its view is a container of its own that shows the appearing clip while it
// rests and the rolling clip (held still until then) once it rolls. The
// strikes are tested by the roles (Monster::update, and the player's roles).
#include <memory>
#include <vector>

#include "inGame/model/base/MovingGameObject.h"

namespace engine {
class Sprite;
}

namespace varnholt {

class ARole;

class StoneTrap : public MovingGameObject {
public:
    static constexpr int REST_TIME = 8000;
    static constexpr double SPEED = 300;
    // One cell: the reach of its strikes and of the wait behind it.
    static constexpr double CONTACT_DISTANCE = 70;

    // The container goes on top of the row's top layer (onTopLayer) or its
    // bottom layer. The creator then sets isFromBoss and the position.
    StoneTrap(int skillId, int damage, ViewPtr rollingView, ViewPtr appearingView, int row, bool joinRegistry = true,
              bool onTopLayer = true);

    void update(double dt) override;
    // Both clips disposed, the struck roles forgotten, then the base dispose.
    void dispose() override;

    [[nodiscard]] int vIndex() const { return _vIndex; }
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] int hitQuality() const { return _hitQuality; }
    [[nodiscard]] int restTime() const { return _time; }
    [[nodiscard]] bool isDisposed() const { return _isDisposed; }

    // Not yet struck by this boulder, which is still on the field.
    [[nodiscard]] bool mayStrike(const ARole& role) const;
    void addHitted(const std::shared_ptr<ARole>& role);

    // True for an enemy boulder (it rolls to the left).
    bool isFromBoss = false;
    // Resting (true at creation); false once it rolls.
    bool isStopped = true;
    // The roles already struck.
    std::vector<std::weak_ptr<ARole>> hittedMonsters;

protected:
    int _time = 0;
    int _vIndex;
    int _damage;
    int _hitQuality = 0;
    bool _isDisposed = false;
    std::shared_ptr<engine::Sprite> _viewContainer;
    ViewPtr _bornView;
    ViewPtr _mcView;
};

}  // namespace varnholt
