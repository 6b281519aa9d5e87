#pragma once
// The TOUCH event: sent to a touch's target and bubbling up to its containers.
// It carries every touch on the stage; getTouch picks the one that concerns an
// object (its target lies in the object), so a listener on a container sees the
// touches of its children.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/display/Touch.h"

namespace engine {

class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches);

    [[nodiscard]] const std::vector<std::shared_ptr<Touch>>& touches() const { return _touches; }
    // Touches of the object (null phase: any phase).
    [[nodiscard]] std::vector<std::shared_ptr<Touch>> getTouches(const DisplayObject* object,
                                                                 const char* phase = nullptr) const;
    [[nodiscard]] std::shared_ptr<Touch> getTouch(const DisplayObject* object, const char* phase = nullptr) const;
    [[nodiscard]] bool interactsWith(const DisplayObject* object) const;

private:
    std::vector<std::shared_ptr<Touch>> _touches;
};

}  // namespace engine
