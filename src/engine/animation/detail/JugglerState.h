#pragma once
// What a Juggler holds, shared with the handles it gives out so that a handle
// may outlive its juggler, and so that a juggler destroyed by one of its own
// callbacks finishes the pass safely.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/IAnimatable.h"

namespace engine::detail {

struct JugglerEntry {
    std::shared_ptr<IAnimatable> object;  // null once removed, until swept
    const void* objectKey;
    const void* targetKey;  // a tween's target or a delayed call's owner; null otherwise
    bool isTween;
    ListenerHandle leaveListener;
};

struct JugglerState {
    std::vector<JugglerEntry> entries;
    // Position in `entries` of every object held.
    std::unordered_map<const IAnimatable*, std::size_t> positions;
    int passes = 0;  // advance passes running (a callback may advance again)
    bool alive = true;

    [[nodiscard]] bool contains(const IAnimatable* object) const;
    // Takes the object off; false when it was not held.
    bool remove(const IAnimatable* object);
    // Takes every matching object off and returns them, for the caller to let go
    // of once nothing iterates the entries any more (their destructors may call
    // back into the juggler).
    template <class Predicate>
    std::vector<std::shared_ptr<IAnimatable>> removeWhere(Predicate&& matches);
    void push(JugglerEntry entry);
    // Stops listening to the entry's object and hands the object over.
    std::shared_ptr<IAnimatable> detach(JugglerEntry& entry);
    // Drops the holes of removed entries, unless a pass is running.
    void sweep();
    // The same once the holes outnumber the objects held. Removals between
    // passes leave their holes to the end of the next pass (or to this), so
    // that taking many objects off one at a time costs no compaction each.
    void sweepIfSparse();
};

template <class Predicate>
std::vector<std::shared_ptr<IAnimatable>> JugglerState::removeWhere(Predicate&& matches) {
    std::vector<std::shared_ptr<IAnimatable>> removed;
    for (auto& entry : entries) {
        if (entry.object && matches(entry)) removed.push_back(detach(entry));
    }
    sweepIfSparse();
    return removed;
}

}  // namespace engine::detail
