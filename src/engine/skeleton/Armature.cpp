/*
 * Builds an armature from skeleton data and keeps its bones, slots and animation in step. The
 * factory makes the slots and their display, and the constructor adds the bones and settles the
 * first pose. Each time step advances the animation, recomputes the matrices from the bones down
 * to the slots, and only then dispatches the labels passed, so listeners see the finished pose.
 */
#include "engine/skeleton/Armature.h"

#include <cmath>
#include <numbers>

#include "engine/core/Trace.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/SkeletonEvent.h"

namespace engine {

namespace {

// Scales first, then rotates by degrees, then moves. Rotation 90 with scales 2 and 1 gives about
// 0, 2, -1, 0.
Matrix localMatrix(const BoneTransform& t) {
    const double r = t.rotation * std::numbers::pi / 180;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * t.scaleX, sn * t.scaleX, -sn * t.scaleY, cs * t.scaleY, t.x, t.y};
}

}  // namespace

// Returns null without a skeleton or for an unknown armature name. A missing picture or atlas only
// writes a trace line and leaves that slot without an image.
std::shared_ptr<Armature> Armature::create(std::shared_ptr<const SkeletonData> skeleton,
                                           const std::string& armatureName,
                                           const std::shared_ptr<TextureAtlas>& atlas) {
    if (!skeleton) return nullptr;
    const ArmatureData* data = skeleton->getArmature(armatureName);
    if (!data) return nullptr;

    std::vector<Slot> slots;
    for (const auto& s : data->slots) {
        Slot slot;
        slot.name = s.name;
        slot.x = s.x;
        slot.y = s.y;
        for (std::size_t i = 0; i < data->bones.size(); ++i)
            if (data->bones[i].name == s.bone) slot.bone = int(i);
        if (!s.display.empty()) {
            auto texture = atlas ? atlas->getTexture(s.display) : nullptr;
            if (texture)
                slot.image = std::make_shared<Image>(std::move(texture));
            else
                trace("Armature " + armatureName + ": picture " + s.display + " not found for slot " + s.name);
        }
        slots.push_back(std::move(slot));
    }
    auto display = std::make_shared<ArmatureDisplay>(std::move(slots));
    auto armature = std::make_shared<Armature>(Token{}, std::move(skeleton), *data, display);
    // Set here because the constructor has no shared pointer to itself to hand out yet.
    display->_armature = armature;
    return armature;
}

// The data reference points into the skeleton, so the armature holds the skeleton to keep it
// valid.
Armature::Armature(Token, std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data,
                   std::shared_ptr<ArmatureDisplay> display)
    : _skeleton(std::move(skeleton)), _data(&data), _display(std::move(display)) {
    for (const auto& b : data.bones) {
        Bone bone;
        bone.name = b.name;
        bone.setup = b.transform;
        bone.local = b.transform;
        // Searches only the bones added so far, so a parent's index is always lower than its
        // child's; updatePose depends on this.
        for (std::size_t i = 0; i < _bones.size(); ++i)
            if (_bones[i].name == b.parent) bone.parent = int(i);
        _bones.push_back(std::move(bone));
    }
    updatePose();
}

Armature::~Armature() = default;

const Bone* Armature::getBone(const std::string& name) const {
    for (const auto& b : _bones)
        if (b.name == name) return &b;
    return nullptr;
}

void Armature::updatePose() {
    _animation.apply(_bones, _display->_slots);
    // Parents come before their children, so one pass settles every bone.
    for (auto& b : _bones) {
        const Matrix local = localMatrix(b.local);
        // The parent's matrix stands on the left: a child at x 10 under a parent moved by 5 ends
        // at 15.
        b.global = b.parent < 0 ? local : _bones[std::size_t(b.parent)].global * local;
    }
    for (auto& s : _display->_slots) s.matrix = _bones[std::size_t(s.bone)].global * Matrix(1, 0, 0, 1, s.x, s.y);
    _display->setRequiresRedraw();
}

void Armature::advanceTime(double seconds) {
    if (_disposed) return;
    std::vector<Animation::Passed> passed;
    // Read before advancing, since the step that completes the animation or ends the fade clears
    // these flags, yet its final pose must still be written.
    const bool moving = _animation.isPlaying() || (_animation.isFading() && _animation._playing);
    _animation.advance(seconds, passed);
    if (moving) updatePose();
    if (passed.empty()) return;
    // A listener may drop the last reference to the armature.
    auto keep = weak_from_this().lock();
    const auto generation = _animation.generation();
    // A copy, since a listener may start another animation and change the name. The generation
    // check then drops the remaining labels, even when the same animation was restarted.
    const std::string animationName = _animation.lastAnimationName();
    for (auto& p : passed) {
        if (_disposed || _animation.generation() != generation) break;
        SkeletonEvent event(p.type, animationName, std::move(p.label));
        dispatchEvent(event);
    }
}

void Armature::removeFromClock() { dispatchEventWith(REMOVE_FROM_JUGGLER); }

void Armature::dispose() {
    if (_disposed) return;
    // Set first, so a listener that calls dispose again returns at once and advanceTime stops
    // sending.
    _disposed = true;
    _animation.stop();
    // Must come before the listeners are removed, or nobody would hear the request.
    removeFromClock();
    removeEventListeners();
    _display->removeFromParent(true);
}

}  // namespace engine
