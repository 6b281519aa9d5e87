#pragma once
// Names of the events the display list sends.
namespace engine {

struct DisplayEvent {
    DisplayEvent() = delete;
    // To the object itself, when it joins or leaves a container (bubbles).
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    // To every object of a subtree that joins or leaves the stage (does not bubble).
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // A button was tapped (bubbles).
    static constexpr const char* TRIGGERED = "triggered";
    // Touch and mouse input; the event is a TouchEvent (bubbles).
    static constexpr const char* TOUCH = "touch";
};

}  // namespace engine
