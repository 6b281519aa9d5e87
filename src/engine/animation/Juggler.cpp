/*
 * Advances a changing set of animatables in the order they were added, even while callbacks add
 * and remove objects. The state pairs a list of entries with a map from each object to its index.
 * Removal empties the slot at once, and a sweep closes the gaps when no pass is running. A
 * registry of all states lets one call cancel a target everywhere.
 */
#include "engine/animation/Juggler.h"

#include <algorithm>
#include <vector>

#include "engine/animation/detail/JugglerState.h"

namespace engine {

namespace detail {

bool JugglerState::contains(const IAnimatable* object) const { return positions.contains(object); }

bool JugglerState::remove(const IAnimatable* object) {
    auto it = positions.find(object);
    if (it == positions.end()) return false;
    // Let go of the object only after the entries are consistent again.
    const std::shared_ptr<IAnimatable> removed = detach(entries[it->second]);
    sweepIfSparse();
    return true;
}

void JugglerState::push(JugglerEntry entry) {
    // The index is the size before the append, so the map is written first; the next line also
    // moves the pointer out of the entry.
    positions.insert_or_assign(entry.object.get(), entries.size());
    entries.push_back(std::move(entry));
}

// Empties the slot but leaves it in the list, so the indexes in the map and in a running pass stay
// right. The caller gets the pointer and so decides when the object may be destroyed.
std::shared_ptr<IAnimatable> JugglerState::detach(JugglerEntry& entry) {
    std::shared_ptr<IAnimatable> object = std::move(entry.object);
    entry.object = nullptr;
    if (object) {
        positions.erase(object.get());
        object->removeEventListener(entry.leaveListener);
    }
    return object;
}

void JugglerState::sweep() {
    // Moving entries during a pass would make its index skip objects. Equal sizes mean there are
    // no gaps.
    if (passes > 0 || positions.size() == entries.size()) return;
    // Entries keep their order; only those that move get a new position.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].object) continue;
        if (i != kept) {
            // With A, a gap and C, C goes from index 2 to 1 and the list is cut to two entries.
            // The position is set before the move, which empties the old slot's pointer.
            positions.find(entries[i].object.get())->second = kept;
            entries[kept] = std::move(entries[i]);
        }
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
}

void JugglerState::sweepIfSparse() {
    // Sweeps only when gaps outnumber held objects: of 5 entries, 2 gaps may stay, a third
    // triggers it. This spreads the cost of a sweep over many removals.
    if (entries.size() - positions.size() > positions.size()) sweep();
}

}  // namespace detail

namespace {

// Every juggler that exists, for removeByTargetFromAll. One thread only.
std::vector<detail::JugglerState*>& registry() {
    // Built before the first Juggler constructor ends, so it is destroyed after jugglers with
    // static storage.
    static std::vector<detail::JugglerState*> jugglers;
    return jugglers;
}

}  // namespace

Juggler::Juggler() : _state(std::make_shared<detail::JugglerState>()) { registry().push_back(_state.get()); }

Juggler::~Juggler() {
    std::erase(registry(), _state.get());
    // Stops a pass still running on this state and makes handles report inactive.
    _state->alive = false;
    // Released when this function returns, after the state is consistent.
    const auto removed = _state->removeWhere([](const detail::JugglerEntry&) { return true; });
}

void Juggler::add(std::shared_ptr<IAnimatable> object) {
    if (!object || _state->contains(object.get())) return;
    detail::JugglerEntry entry{};
    entry.objectKey = detail::objectKey(object.get());
    if (const auto* tween = dynamic_cast<const Tween*>(object.get())) {
        entry.targetKey = tween->targetKey();
        entry.isTween = true;
    } else if (const auto* call = dynamic_cast<const DelayedCall*>(object.get())) {
        entry.targetKey = call->ownerKey();
    }
    const IAnimatable* raw = object.get();
    // The listener has the object as a raw pointer, since a shared one would make the object keep
    // itself alive, and the state weakly, since the event may come after the juggler is gone.
    entry.leaveListener = object->addEventListener(
        REMOVE_FROM_JUGGLER, [weak = std::weak_ptr<detail::JugglerState>(_state), raw](Event&) {
            if (auto state = weak.lock()) state->remove(raw);
        });
    entry.object = std::move(object);
    _state->push(std::move(entry));
}

JugglerHandle Juggler::addScoped(std::shared_ptr<IAnimatable> object) {
    if (!object) return {};
    // An object already held is not added twice, but the handle still controls that earlier place.
    add(object);
    return JugglerHandle(_state, object);
}

bool Juggler::remove(const IAnimatable* object) { return _state->remove(object); }

bool Juggler::contains(const IAnimatable* object) const { return _state->contains(object); }

void Juggler::purge() {
    const auto removed = _state->removeWhere([](const detail::JugglerEntry&) { return true; });
}

void Juggler::removeTweens(const Tweenable* target) {
    const void* key = detail::objectKey(target);
    if (key == nullptr) return;
    const auto removed =
        _state->removeWhere([key](const detail::JugglerEntry& e) { return e.isTween && e.targetKey == key; });
}

bool Juggler::containsTweens(const Tweenable* target) const {
    const void* key = detail::objectKey(target);
    if (key == nullptr) return false;
    // A removed object's slot keeps its keys until the sweep, so the object pointer is tested too.
    return std::any_of(_state->entries.begin(), _state->entries.end(), [key](const detail::JugglerEntry& e) {
        return e.object && e.isTween && e.targetKey == key;
    });
}

void Juggler::removeByKey(const void* key) {
    if (key == nullptr) return;
    const auto removed = _state->removeWhere(
        [key](const detail::JugglerEntry& e) { return e.targetKey == key || e.objectKey == key; });
}

void Juggler::removeByKeyFromAll(const void* key) {
    if (key == nullptr) return;
    // Objects are let go of only after every juggler is done: a destructor may
    // end another juggler and change the registry.
    std::vector<std::shared_ptr<IAnimatable>> removed;
    for (detail::JugglerState* state : registry()) {
        auto some = state->removeWhere(
            [key](const detail::JugglerEntry& e) { return e.targetKey == key || e.objectKey == key; });
        removed.insert(removed.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
}

std::shared_ptr<Tween> Juggler::tween(const std::shared_ptr<Tweenable>& target, double seconds, TweenSpec spec) {
    auto tween = std::make_shared<Tween>(target, seconds, std::move(spec));
    add(tween);
    return tween;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double delaySeconds) {
    auto delayed = std::make_shared<DelayedCall>(std::move(call), delaySeconds);
    add(delayed);
    return delayed;
}

JugglerHandle Juggler::delayCallScoped(std::function<void()> call, double delaySeconds) {
    return addScoped(std::make_shared<DelayedCall>(std::move(call), delaySeconds));
}

void Juggler::advanceTime(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    // Held locally: a callback may destroy this juggler during the pass.
    const std::shared_ptr<detail::JugglerState> state = _state;
    // Counts passes instead of setting a flag, because a callback may advance the same juggler
    // again; only the outermost pass sweeps. The destructor does this even when a callback throws.
    struct Pass {
        detail::JugglerState& state;
        explicit Pass(detail::JugglerState& s) : state(s) { ++state.passes; }
        ~Pass() {
            --state.passes;
            state.sweep();
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    } pass(*state);

    // Objects added during the pass lie beyond `count` and wait for the next one.
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count && i < state->entries.size() && state->alive; ++i) {
        // The copy keeps the object alive while it runs, even if its callback removes it or an add
        // reallocates the list.
        const std::shared_ptr<IAnimatable> object = state->entries[i].object;
        if (object) object->advanceTime(seconds);
    }
}

}  // namespace engine
