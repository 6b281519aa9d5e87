/*
 * Tells where a touch is and which objects it concerns. Touch converts its stored stage positions
 * into an object's space on request, and TouchEvent filters its touches with isTouching, so a
 * container also finds those whose target lies deeper inside it.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/DisplayEvent.h"

namespace engine {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_global) : _global;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_previous) : _previous;
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both positions go through the space as it stands now, so a shift of the object itself
    // between them is not counted.
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    // The lock keeps the target alive while its parents are walked; a target that is gone touches
    // nothing.
    auto t = _target.lock();
    if (!t || !object) return false;
    for (const DisplayObject* o = t.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

TouchEvent::TouchEvent(std::vector<std::shared_ptr<Touch>> touches)
    : Event(DisplayEvent::TOUCH, true), _touches(std::move(touches)) {}

std::vector<std::shared_ptr<Touch>> TouchEvent::getTouches(const DisplayObject* object, const char* phase) const {
    std::vector<std::shared_ptr<Touch>> out;
    for (auto& t : _touches)
        if (t->isTouching(object) && (!phase || t->phase() == phase)) out.push_back(t);
    return out;
}

std::shared_ptr<Touch> TouchEvent::getTouch(const DisplayObject* object, const char* phase) const {
    // The first match in list order wins; getTouches gives the others.
    for (auto& t : _touches)
        if (t->isTouching(object) && (!phase || t->phase() == phase)) return t;
    return nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject* object) const { return getTouch(object) != nullptr; }

}  // namespace engine
