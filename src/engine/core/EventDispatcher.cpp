/*
 * Keeps listener registrations in id order inside a shared Core and runs those that match an
 * event's type. A dispatch works on a snapshot of the entries, so listeners may change the list
 * meanwhile; each entry's removed flag tells the snapshot what the list has lost. Core's alive
 * flag tells a running dispatch that its dispatcher is gone. dispatchEvent starts at the target
 * and then climbs through bubbleParent.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace engine {

namespace {
// Ids start at 1, which leaves 0 for the invalid handle. All dispatchers share the counter, so a
// handle from one never matches an entry of another.
std::uint64_t nextListenerId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

EventDispatcher::EventDispatcher() : _core(std::make_shared<Core>()) {}

EventDispatcher::~EventDispatcher() {
    // A dispatch still running holds the Core and reads these flags once its listener returns.
    _core->alive = false;
    for (auto& e : _core->entries) e->removed = true;
}

EventDispatcher::EventDispatcher(const EventDispatcher&) : _core(std::make_shared<Core>()) {}

// Drops this object's own listeners and takes none from the other; self-assignment keeps them.
EventDispatcher& EventDispatcher::operator=(const EventDispatcher& other) {
    if (this != &other) removeEventListeners();
    return *this;
}

ListenerHandle EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    auto id = nextListenerId();
    _core->entries.push_back(std::make_shared<Entry>(Entry{id, type, std::move(listener), {}, false}));
    return ListenerHandle{id};
}

ListenerHandle EventDispatcher::addEventListener(const std::string& type, std::weak_ptr<const void> owner,
                                                 Listener listener) {
    auto id = nextListenerId();
    // The flag is stored because an expired owner and an owner never given both lock to null. Only
    // the first must silence the listener.
    _core->entries.push_back(std::make_shared<Entry>(Entry{id, type, std::move(listener), std::move(owner), true}));
    return ListenerHandle{id};
}

bool EventDispatcher::removeEventListener(const ListenerHandle& handle) {
    auto& entries = _core->entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->id == handle.id; });
    if (it == entries.end()) return false;
    (*it)->removed = true;
    entries.erase(it);
    return true;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    std::erase_if(_core->entries, [&](const auto& e) {
        if (e->type != type) return false;
        e->removed = true;
        return true;
    });
}

void EventDispatcher::removeEventListeners() {
    for (auto& e : _core->entries) e->removed = true;
    _core->entries.clear();
}

ListenerHandle EventDispatcher::newestListener() const {
    // Registrations are numbered in the order they are made.
    return _core->entries.empty() ? ListenerHandle{} : ListenerHandle{_core->entries.back()->id};
}

// Compares ids, so it works even if the marked registration is itself gone: with ids 3, 7 and 9, a
// mark of 7 drops only 9. A default handle has id 0 and drops them all.
void EventDispatcher::removeEventListenersAfter(const ListenerHandle& mark) {
    std::erase_if(_core->entries, [&](const auto& e) {
        if (e->id <= mark.id) return false;
        e->removed = true;
        return true;
    });
}

// An entry whose owner has expired counts as absent, though it stays in the list until a dispatch
// meets it.
bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(_core->entries.begin(), _core->entries.end(), [&](const auto& e) {
        return e->type == type && !(e->hasOwner && e->owner.expired());
    });
}

bool EventDispatcher::invokeListeners(Event& event) {
    // Keep the listener storage alive even if this dispatcher is destroyed by a listener.
    auto core = _core;
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (auto& e : core->entries)
        if (e->type == event.type()) snapshot.push_back(e);
    event._currentTarget = this;
    for (auto& e : snapshot) {
        if (e->removed) continue;
        if (e->hasOwner) {
            // The lock keeps the owner alive for the whole call, even if the listener releases the
            // last other reference.
            auto owner = e->owner.lock();
            if (!owner) {
                e->removed = true;
                std::erase(core->entries, e);
                continue;
            }
            auto listener = e->listener;  // the entry may be removed while it runs
            listener(event);
        } else {
            auto listener = e->listener;
            listener(event);
        }
        // Checked after the owner's lock is released, since that release may destroy the owner and
        // this dispatcher with it. From here on only the local core may be used, not members.
        if (!core->alive) return false;
        if (event._stoppedNow) break;
    }
    return true;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    // Cleared so that an event stopped in an earlier dispatch can be sent again.
    event._stopped = event._stoppedNow = false;
    if (!invokeListeners(event)) return false;
    if (!event.bubbles()) return true;
    // Each parent is looked up after the listeners below it have run, so a move made by them
    // changes the path. A parent destroyed by its own listener ends the climb before its
    // bubbleParent would be called.
    for (EventDispatcher* p = bubbleParent(); p && !event._stopped; p = p->bubbleParent()) {
        if (!p->invokeListeners(event)) break;
    }
    return true;
}

bool EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event e(type, bubbles, std::move(data));
    return dispatchEvent(e);
}

}  // namespace engine
