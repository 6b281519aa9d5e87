#pragma once
// Synchronous named-event dispatch with removal handles.
//
// Re-entrancy: a listener may add or remove listeners, itself included, while a
// dispatch runs. A listener added during a dispatch first runs on the next
// dispatch; a listener removed during a dispatch does not run if it has not run
// yet. A dispatcher destroyed by one of its own listeners stops the dispatch.
// A listener registered with an owner is skipped (and dropped) once the owner
// has been destroyed, so a callback never runs on a dead object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// Identifies one registration; pass it to removeEventListener. Copyable.
struct ListenerHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool valid() const { return id != 0; }
    friend bool operator==(const ListenerHandle&, const ListenerHandle&) = default;
};

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    // Listeners belong to one object; a copy starts without any.
    EventDispatcher(const EventDispatcher&);
    EventDispatcher& operator=(const EventDispatcher&);

    ListenerHandle addEventListener(const std::string& type, Listener listener);
    // The listener runs only while `owner` is alive.
    ListenerHandle addEventListener(const std::string& type, std::weak_ptr<const void> owner, Listener listener);
    template <class T>
    ListenerHandle addEventListener(const std::string& type, const std::shared_ptr<T>& owner, Listener listener) {
        return addEventListener(type, std::weak_ptr<const void>(owner), std::move(listener));
    }

    // Returns whether the handle named a live registration of this dispatcher.
    bool removeEventListener(const ListenerHandle& handle);
    // Removes every listener of a type, or every listener at all.
    void removeEventListeners(const std::string& type);
    void removeEventListeners();
    // The latest registration so far (none when there is none). Removing the
    // listeners added after it drops what others added to an object whose own
    // listeners came first, and keeps those.
    [[nodiscard]] ListenerHandle newestListener() const;
    void removeEventListenersAfter(const ListenerHandle& mark);

    [[nodiscard]] bool hasEventListener(const std::string& type) const;

    // Runs the listeners of the event's type here, then on the bubble parents
    // when the event bubbles. Returns false when the dispatcher was destroyed
    // during the dispatch.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    // Shorthand: a new Event of the type.
    bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The next dispatcher up for a bubbling event (the display parent).
    [[nodiscard]] virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        std::uint64_t id;
        std::string type;
        Listener listener;
        std::weak_ptr<const void> owner;
        bool hasOwner;
        bool removed = false;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
        bool alive = true;
    };

    // Runs this dispatcher's listeners for the event; false if destroyed meanwhile.
    bool invokeListeners(Event& event);

    std::shared_ptr<Core> _core;
};

}  // namespace engine
