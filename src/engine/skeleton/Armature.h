#pragma once
// A living armature: bones posed by its animation player, slots showing
// sub-textures of the set's atlas, drawn by its display object.
//
// An armature moves only when a clock advances it: the shared skeleton clock
// (SkeletonClock) or any other Juggler it is put on instead. It keeps its
// skeleton data alive, so a set removed from the factory does not pull the data
// from under it. Listeners hear SkeletonEvent's COMPLETE, FRAME_EVENT and
// ACTION on the armature itself; a listener may stop the armature, start
// another animation or dispose it (what the step had still to report for the
// animation before is then dropped).
//
// dispose() takes it off every clock holding it, drops its listeners, and
// removes its display from its parent and disposes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/IAnimatable.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class TextureAtlas;

class Armature : public IAnimatable, public std::enable_shared_from_this<Armature> {
public:
    // The armature of that name in the skeleton data, its slots showing
    // sub-textures of the atlas (a slot whose picture the atlas lacks shows
    // nothing, with a trace line); null when the data holds no such armature.
    [[nodiscard]] static std::shared_ptr<Armature> create(std::shared_ptr<const SkeletonData> skeleton,
                                                          const std::string& armatureName,
                                                          const std::shared_ptr<TextureAtlas>& atlas);
    ~Armature() override;

    [[nodiscard]] const std::string& name() const { return _data->name; }
    [[nodiscard]] const ArmatureData& data() const { return *_data; }
    [[nodiscard]] const std::shared_ptr<ArmatureDisplay>& display() const { return _display; }
    [[nodiscard]] Animation& animation() { return _animation; }
    [[nodiscard]] const Animation& animation() const { return _animation; }

    [[nodiscard]] const std::vector<Bone>& bones() const { return _bones; }
    [[nodiscard]] const Bone* getBone(const std::string& name) const;
    [[nodiscard]] const Slot* getSlot(const std::string& name) const { return _display->getSlot(name); }

    void advanceTime(double seconds) override;
    // Asks every clock holding the armature to drop it.
    void removeFromClock();
    void dispose();
    [[nodiscard]] bool disposed() const { return _disposed; }

private:
    friend class Animation;
    struct Token {};

public:
    Armature(Token, std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data,
             std::shared_ptr<ArmatureDisplay> display);

private:
    // Poses the bones from the animation and moves the slots with them.
    void updatePose();

    std::shared_ptr<const SkeletonData> _skeleton;
    const ArmatureData* _data;
    std::vector<Bone> _bones;
    std::shared_ptr<ArmatureDisplay> _display;
    Animation _animation{*this};
    bool _disposed = false;
};

}  // namespace engine
