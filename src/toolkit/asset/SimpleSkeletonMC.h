#pragma once
// A stand-alone skeletal animation for menus: it shows the armature of one set
// (named like the set), plays its first animation with the play count the set
// gives, keeps the shared skeleton clock running while it is on the stage, and
// dispatches SkeletonEvent::COMPLETE from itself when the armature ends or
// reaches an action frame, then, with remove-at-end, leaves its parent and is
// disposed.
//
// A set that is already registered is built inside the constructor, so its
// size is known at once; otherwise the set is loaded from the folder first.
// When no armature can be built (the set failed to load), the object stays
// empty and reports its end on the next turn, so a sequence waiting for it goes
// on.
//
// Each object advances the shared skeleton clock once per frame by the time
// since the clock's last advance: several on the stage move it once.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/Sprite.h"
#include "engine/skeleton/Armature.h"

namespace varnholt {

class SimpleSkeletonMC : public engine::Sprite {
public:
    SimpleSkeletonMC(const std::string& folder, const std::string& name, bool removeAtEnd = false);
    ~SimpleSkeletonMC() override;

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] bool removeAtEnd() const { return _removeAtEnd; }
    // Null before the build and when the set holds no armature.
    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _armature; }

    void dispose() override;

private:
    void build();
    void ended();
    void release();

    std::string _name;
    bool _removeAtEnd;
    std::shared_ptr<engine::Armature> _armature;
    engine::Runtime* _runtime = nullptr;  // whose frames advance the clock
    engine::PhaseHandle _frameHandle;
    // Dropped at dispose, so a load that completes later does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
