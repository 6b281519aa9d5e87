/*
 * Queues touch input and, on process(), turns it into TOUCH events one entry at a time. Hover and
 * began entries choose the target by hit test; other phases find the touch by id and keep its
 * target. Entries must be queued in the order they happened, since a move or release for an
 * unknown id is skipped.
 */
#include "engine/display/TouchProcessor.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"

namespace engine {

void TouchProcessor::enqueue(int id, const char* phase, double x, double y) { _queue.push_back({id, phase, x, y}); }

std::shared_ptr<Touch> TouchProcessor::find(int id) const {
    for (auto& t : _touches)
        if (t->id() == id) return t;
    return nullptr;
}

void TouchProcessor::dispatch(const std::shared_ptr<DisplayObject>& target) {
    if (!target) return;
    TouchEvent event(_touches);
    target->dispatchEvent(event);
}

void TouchProcessor::process(double nowMs) {
    // Touches held without news since the last pass are stationary.
    for (auto& t : _touches)
        if (t->phase() == TouchPhase::BEGAN || t->phase() == TouchPhase::MOVED) t->setPhase(TouchPhase::STATIONARY);

    // Handlers may enqueue while events go out: their entries land in _queue for a later pass and
    // leave this loop's list alone.
    auto queue = std::move(_queue);
    _queue.clear();
    for (auto& p : queue) {
        auto touch = find(p.id);
        std::shared_ptr<DisplayObject> previousTarget;
        if (p.phase == TouchPhase::HOVER || p.phase == TouchPhase::BEGAN) {
            if (!touch) {
                touch = std::make_shared<Touch>(p.id);
                // The position is set again below, which copies it into the previous one: a touch
                // new at (40, 30) has both there and so starts without movement.
                touch->setPosition(p.x, p.y);
                _touches.push_back(touch);
            }
            previousTarget = touch->target();
            touch->setPosition(p.x, p.y);
            DisplayObject* hit = _stage.hitTest({p.x, p.y});
            // An object not held by a shared_ptr cannot be a target (it could die under the touch).
            touch->setTarget(hit ? hit->weak_from_this().lock() : nullptr);
        } else if (!touch) {
            continue;  // a move or release without a press (the press went to another window)
        } else {
            touch->setPosition(p.x, p.y);
        }
        touch->setPhase(p.phase);
        touch->setTimestamp(nowMs);

        auto target = touch->target();
        // The object the pointer left is told too. The touch already has its new target, so the
        // old object finds it only if that target lies inside it.
        if (p.phase == TouchPhase::HOVER && previousTarget && previousTarget != target) dispatch(previousTarget);
        dispatch(target);
        // Removal waits until after the dispatch, so handlers still find the ended touch in the
        // event.
        if (p.phase == TouchPhase::ENDED) std::erase(_touches, touch);
    }
}

void TouchProcessor::cancelTouches() {
    for (auto& t : std::vector<std::shared_ptr<Touch>>(_touches)) {
        if (t->phase() == TouchPhase::HOVER) continue;
        // These ends go behind entries already queued, which are processed first.
        enqueue(t->id(), TouchPhase::ENDED, t->globalX(), t->globalY());
    }
    process();
}

}  // namespace engine
