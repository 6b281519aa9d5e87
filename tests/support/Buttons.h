#pragma once
// The buttons a tap table presses: the visible ones under a screen or popup,
// and whether a tap at one's middle lands on it.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "toolkit/slComponent/IButton.h"

namespace vtest::buttons {

// On the stage, with every holder up to it visible.
inline bool shownOnStage(const engine::DisplayObject& o) {
    for (const engine::DisplayObject* p = &o; p; p = p->parent()) {
        if (!p->visible()) return false;
        if (!p->parent()) return dynamic_cast<const engine::Stage*>(p) != nullptr;
    }
    return false;
}

// The visible buttons under a display object, in tree order.
inline void collect(const std::shared_ptr<engine::DisplayObject>& o,
                    std::vector<std::shared_ptr<engine::DisplayObject>>& out) {
    if (!o || !o->visible()) return;
    if (dynamic_cast<varnholt::IButton*>(o.get())) out.push_back(o);
    if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(o))
        for (const auto& child : c->children()) collect(child, out);
}

// A touch at (x, y) reaches the button: it is shown and the stage's hit lands
// on it or on something it holds.
inline bool reaches(engine::Stage& stage, const engine::DisplayObject& button, double x, double y) {
    auto* hit = stage.hitTest({x, y});
    const auto* asContainer = dynamic_cast<const engine::DisplayObjectContainer*>(&button);
    return shownOnStage(button) && hit && (hit == &button || (asContainer && asContainer->contains(hit)));
}

}  // namespace vtest::buttons
