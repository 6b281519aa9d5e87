#pragma once
// What an armature tells its listeners: the end of an animation's last pass,
// a labelled frame event ("hit", "skillHit") and an action frame. Sent by the
// armature itself (not its display), in the order they happened within a step.
#include <string>

#include "engine/core/Event.h"

namespace engine {

class SkeletonEvent : public Event {
public:
    // The animation played its last pass; it holds its last pose.
    static constexpr const char* COMPLETE = Event::COMPLETE;
    // A frame event of the animation was passed; label() names it.
    static constexpr const char* FRAME_EVENT = "frameEvent";
    // An action frame of the animation was passed; label() names it.
    static constexpr const char* ACTION = "action";

    SkeletonEvent(std::string type, std::string animationName, std::string label = "")
        : Event(std::move(type)), _animationName(std::move(animationName)), _label(std::move(label)) {}

    [[nodiscard]] const std::string& animationName() const { return _animationName; }
    [[nodiscard]] const std::string& label() const { return _label; }

private:
    std::string _animationName;
    std::string _label;
};

}  // namespace engine
