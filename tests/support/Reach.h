#pragma once
// Whether a touch at a control reaches it: the rule the walker and the player
// probe both tap by. The touch lands on the control, inside it, on a control
// holding it, or on what lies under a label or picture that takes no touches
// itself (a button's caption, a city's name, a card's text); anything drawn
// over the control that takes the touch (a mask, a popup) blocks it.
#include <cstddef>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"

namespace vtest::reach {

inline bool inside(const engine::DisplayObject* o, const engine::DisplayObject* container) {
    for (; o; o = o->parent())
        if (o == container) return true;
    return false;
}

// The ancestors of an object, the stage first.
inline std::vector<const engine::DisplayObject*> chainOf(const engine::DisplayObject* o) {
    std::vector<const engine::DisplayObject*> chain;
    for (; o; o = o->parent()) chain.insert(chain.begin(), o);
    return chain;
}

// Drawn before (under) the other; neither holds the other.
inline bool drawnBelow(const engine::DisplayObject* a, const engine::DisplayObject* b) {
    const auto ca = chainOf(a), cb = chainOf(b);
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == 0 || i >= ca.size() || i >= cb.size()) return false;
    const auto* common = dynamic_cast<const engine::DisplayObjectContainer*>(ca[i - 1]);
    if (!common) return false;
    const auto& children = common->children();
    auto at = [&](const engine::DisplayObject* o) {
        for (std::size_t k = 0; k < children.size(); ++k)
            if (children[k].get() == o) return k;
        return children.size();
    };
    return at(ca[i]) < at(cb[i]);
}

// The object the touch hit reaches the target.
inline bool reaches(const engine::DisplayObject* hit, const engine::DisplayObject* target) {
    return hit && (inside(hit, target) || inside(target, hit) || drawnBelow(hit, target));
}

}  // namespace vtest::reach
