#pragma once
// One finger (or the mouse) on the stage. Its target is the topmost touchable
// object under it when it began (for hover: under it now); it keeps that target
// until it ends, wherever it moves.
#include <memory>
#include <string>

#include "engine/display/Point.h"

namespace engine {

class DisplayObject;

class Touch {
public:
    explicit Touch(int id) : _id(id) {}

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::string& phase() const { return _phase; }
    [[nodiscard]] double globalX() const { return _global.x; }
    [[nodiscard]] double globalY() const { return _global.y; }
    [[nodiscard]] double previousGlobalX() const { return _previous.x; }
    [[nodiscard]] double previousGlobalY() const { return _previous.y; }
    [[nodiscard]] double timestamp() const { return _timestamp; }
    // Null once the target is gone.
    [[nodiscard]] std::shared_ptr<DisplayObject> target() const { return _target.lock(); }

    // The position in an object's space (null: stage space).
    [[nodiscard]] Point getLocation(const DisplayObject* space) const;
    [[nodiscard]] Point getPreviousLocation(const DisplayObject* space) const;
    [[nodiscard]] Point getMovement(const DisplayObject* space) const;
    // Whether the target is the object or lies below it.
    [[nodiscard]] bool isTouching(const DisplayObject* object) const;

    void setPhase(std::string phase) { _phase = std::move(phase); }
    void setPosition(double x, double y) {
        _previous = _global;
        _global = {x, y};
    }
    void setTarget(const std::shared_ptr<DisplayObject>& t) { _target = t; }
    void setTimestamp(double ms) { _timestamp = ms; }

private:
    int _id;
    std::string _phase;
    Point _global, _previous;
    double _timestamp = 0;
    std::weak_ptr<DisplayObject> _target;
};

}  // namespace engine
