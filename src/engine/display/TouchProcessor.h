#pragma once
// Turns queued pointer input into touches and TOUCH events on the stage.
// Queue with enqueue(); process() handles the queue in order, once per frame's
// input step (the Stage calls it). A held touch that did not move since the last
// pass turns stationary. When the hovered object changes, the one left behind
// gets a TOUCH event too (with no touch of its own), so it can reset its look.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Touch.h"

namespace engine {

class Stage;
class DisplayObject;

class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    // `phase` is a TouchPhase name; stage coordinates.
    void enqueue(int id, const char* phase, double x, double y);
    void process(double nowMs = 0);
    // Ends every touch (the window lost focus).
    void cancelTouches();

    [[nodiscard]] const std::vector<std::shared_ptr<Touch>>& touches() const { return _touches; }

private:
    struct Pending {
        int id;
        std::string phase;
        double x, y;
    };
    std::shared_ptr<Touch> find(int id) const;
    void dispatch(const std::shared_ptr<DisplayObject>& target);

    Stage& _stage;
    std::vector<Pending> _queue;
    std::vector<std::shared_ptr<Touch>> _touches;
    std::vector<int> _updated;
};

}  // namespace engine
