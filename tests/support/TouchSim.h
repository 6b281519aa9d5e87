#pragma once
// The synthetic-touch helper: feeds touches to a stage as the mouse or a finger
// would, and processes each at once (the input step of a frame).
#include "engine/display/Stage.h"

namespace vtest {

class TouchSim {
public:
    explicit TouchSim(engine::Stage& stage) : _stage(stage) {}

    void down(double x, double y, int id = 0) { send(id, engine::TouchPhase::BEGAN, x, y); }
    void move(double x, double y, int id = 0) { send(id, engine::TouchPhase::MOVED, x, y); }
    void up(double x, double y, int id = 0) { send(id, engine::TouchPhase::ENDED, x, y); }
    void hover(double x, double y, int id = 0) { send(id, engine::TouchPhase::HOVER, x, y); }
    // A press and release at one point.
    void tap(double x, double y, int id = 0) {
        down(x, y, id);
        up(x, y, id);
    }
    // A pass without news: held touches turn stationary.
    void idle() { _stage.touchProcessor().process(); }

private:
    void send(int id, const char* phase, double x, double y) {
        _stage.touchProcessor().enqueue(id, phase, x, y);
        _stage.touchProcessor().process();
    }
    engine::Stage& _stage;
};

}  // namespace vtest
