#pragma once
// The display object of an armature: it draws the armature's slots in order,
// each through the full transform its bone chain gives (rotations and unequal
// scales combine into skews, which a plain child object could not show).
// The armature moves the slots; the display only draws, measures and hit-tests
// them. It may outlive its armature (a parent still holds it): it then keeps
// showing the last pose.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/skeleton/Slot.h"

namespace engine {

class Armature;

class ArmatureDisplay : public DisplayObject {
public:
    explicit ArmatureDisplay(std::vector<Slot> slots) : _slots(std::move(slots)) {}

    [[nodiscard]] const std::vector<Slot>& slots() const { return _slots; }
    [[nodiscard]] const Slot* getSlot(const std::string& name) const;
    // The armature it shows, null once that is gone.
    [[nodiscard]] std::shared_ptr<Armature> armature() const { return _armature.lock(); }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local, bool forTouch = true) override;
    void render(Renderer& renderer, const RenderState& state) const override;

private:
    friend class Armature;
    std::vector<Slot> _slots;
    std::weak_ptr<Armature> _armature;
};

}  // namespace engine
