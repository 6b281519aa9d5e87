#pragma once
// A named event: a type name, a bubbles flag and an optional data object.
// Subclasses (touch events, the player state's events) add their own fields.
#include <any>
#include <string>
#include <utility>

namespace engine {

class EventDispatcher;

class Event {
public:
    // Event names of the runtime itself.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    // On the stage when a key goes down (repeats left out); the data is the
    // key's character code as an int ('1' for the key 1).
    static constexpr const char* KEY_DOWN = "keyDown";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data)) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] bool bubbles() const { return _bubbles; }
    [[nodiscard]] const std::any& data() const { return _data; }
    // The data as T, or null when it holds something else (or nothing).
    template <class T>
    [[nodiscard]] const T* dataAs() const { return std::any_cast<T>(&_data); }

    // The dispatcher the event was sent to, and the one whose listeners run now.
    [[nodiscard]] EventDispatcher* target() const { return _target; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return _currentTarget; }

    // Stops the walk up to the parents after the current dispatcher's listeners.
    void stopPropagation() { _stopped = true; }
    // Stops at once: no further listener runs, here or above.
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    [[nodiscard]] bool propagationStopped() const { return _stopped; }

private:
    friend class EventDispatcher;
    std::string _type;
    bool _bubbles;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopped = false;
    bool _stoppedNow = false;
};

}  // namespace engine
