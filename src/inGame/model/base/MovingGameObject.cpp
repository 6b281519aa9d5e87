/*
 * Counts a timed move down, then shifts the position by the velocity, both from the same dt;
 * moveTo replaces velocities, time and end function together.
 */
#include "inGame/model/base/MovingGameObject.h"

#include <utility>

namespace varnholt {

void MovingGameObject::update(double dt) {
    if (_moveTime > 0) {
        // Kept in whole milliseconds.
        _moveTime = static_cast<int>(_moveTime - dt);
        if (_moveTime <= 0) {
            _moveTime = 0;
            stop();
            // The member is emptied before the call, so the end function may start a new moveTo
            // without having its successor wiped; the new velocities then already count in
            // updatePos below.
            if (auto onEnd = std::exchange(_onMoveEnd, nullptr)) onEnd();
        }
    }
    updatePos(dt);
}

void MovingGameObject::updatePos(double dt) {
    if (velocityX == 0 && velocityY == 0) return;
    setX(_x + velocityX * dt / 1000);
    setY(_y + velocityY * dt / 1000);
}

void MovingGameObject::stop() {
    velocityX = 0;
    velocityY = 0;
}

void MovingGameObject::moveTo(double vx, double vy, int timeMs, std::function<void()> onEnd) {
    velocityX = vx;
    velocityY = vy;
    if (timeMs <= 0) {
        _moveTime = 0;
        _onMoveEnd = nullptr;
        return;
    }
    _moveTime = timeMs;
    _onMoveEnd = std::move(onEnd);
}

void MovingGameObject::dispose() {
    _onMoveEnd = nullptr;
    GameObject::dispose();
}

}  // namespace varnholt
