#pragma once
// A battle object with a velocity in pixels per second, applied in each update,
// and an optional timed move that stops it and calls back when it runs out.
// Positive x is to the right (towards the monsters' side), positive y downwards.
#include <functional>

#include "inGame/model/base/GameObject.h"

namespace varnholt {

class MovingGameObject : public GameObject {
public:
    using GameObject::GameObject;

    // First the timed move (a move that ends in a frame does not move the
    // object in that frame), then updatePos.
    void update(double dt) override;
    // Both velocities to 0.
    virtual void stop();
    // Starts a timed move; with timeMs ≤ 0 the velocities stay, with no end.
    virtual void moveTo(double vx, double vy, int timeMs, std::function<void()> onEnd = {});
    // Forgets the end function, then as GameObject.
    void dispose() override;

    [[nodiscard]] int moveTime() const { return _moveTime; }

    double velocityX = 0;
    double velocityY = 0;

protected:
    // x += velocityX·dt/1000 and y += velocityY·dt/1000 through the writers;
    // nothing when both velocities are 0.
    virtual void updatePos(double dt);

    int _moveTime = 0;
    std::function<void()> _onMoveEnd;
};

}  // namespace varnholt
