/*
 * Draws, measures and hit-tests a list of slots, each placed by its own matrix. Drawing walks the
 * slots from first to last and hit-testing from last to first, so the picture painted on top is
 * tried first. All three leave out a slot by the same test, so a slot that is not painted neither
 * widens the bounds nor takes a touch.
 */
#include "engine/skeleton/ArmatureDisplay.h"

#include "engine/display/Texture.h"

namespace engine {

namespace {
bool drawn(const Slot& s) { return s.visible && s.alpha > 0 && s.image && s.image->texture(); }

Rectangle pictureRect(const Slot& s) { return {0, 0, s.image->texture()->width(), s.image->texture()->height()}; }
}  // namespace

const Slot* ArmatureDisplay::getSlot(const std::string& name) const {
    for (const auto& s : _slots)
        if (s.name == name) return &s;
    return nullptr;
}

Rectangle ArmatureDisplay::getBounds(const DisplayObject* targetSpace) const {
    const Matrix toTarget = targetSpace == this ? Matrix{} : getTransformationMatrix(targetSpace);
    Rectangle bounds;
    bool any = false;
    for (const auto& s : _slots) {
        if (!drawn(s)) continue;
        Rectangle r = (toTarget * s.matrix).transformBounds(pictureRect(s));
        bounds = any ? bounds.unite(r) : r;
        any = true;
    }
    // With nothing drawn the result is a rectangle of no size at the display's origin, given in
    // the target space.
    if (!any) {
        Point origin = toTarget.transform(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    return bounds;
}

DisplayObject* ArmatureDisplay::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
        // A bone scaled to 0 gives a matrix without an inverse, so this is asked before
        // inverted().
        if (!drawn(*it) || !it->matrix.invertible()) continue;
        if (pictureRect(*it).contains(it->matrix.inverted().transform(local))) return this;
    }
    return nullptr;
}

void ArmatureDisplay::render(Renderer& renderer, const RenderState& state) const {
    for (const auto& s : _slots) {
        if (!drawn(s)) continue;
        RenderState part = state;
        part.matrix = state.matrix * s.matrix;
        part.alpha = state.alpha * s.alpha;
        s.image->render(renderer, part);
    }
    renderDebugArea(renderer);
}

}  // namespace engine
