#pragma once
// What a skeleton description holds, as plain values: armatures of bones, slots
// and named animations. Read once from the XML or the JSON syntax of one model
// (SkeletonParser, docs/skeleton-format.md); shared read-only by every armature
// built from it, so removing a set from the factory leaves living armatures
// intact.
//
// Units are the file's: pixels, rotations in degrees, frames. Keyframes of an
// animation are offsets from the setup pose (x, y and rotation are added, the
// scales multiply), so a bone without a timeline stays in its setup pose.
#include <string>
#include <vector>

#include "engine/animation/Transitions.h"

namespace engine {

// A bone's placement in its parent's space, or an offset from the setup pose.
struct BoneTransform {
    double x = 0;
    double y = 0;
    double rotation = 0;  // degrees, clockwise on screen (y points down)
    double scaleX = 1;
    double scaleY = 1;
    friend bool operator==(const BoneTransform&, const BoneTransform&) = default;
};

struct BoneData {
    std::string name;
    std::string parent;  // empty for a root bone
    BoneTransform transform;
    friend bool operator==(const BoneData&, const BoneData&) = default;
};

// A picture attached to a bone: the sub-texture `display` of the set's atlas,
// its top-left corner at (x, y) in the bone's space. Slots are drawn in the
// order of the description, the last on top.
struct SlotData {
    std::string name;
    std::string bone;
    std::string display;  // empty: the slot shows nothing
    double x = 0;
    double y = 0;
    double alpha = 1;
    bool visible = true;
    friend bool operator==(const SlotData&, const SlotData&) = default;
};

// How a timeline moves from one keyframe to the next: the named curve of the
// tweens, or a step (the values hold until the next keyframe).
struct Ease {
    std::string name = Transitions::LINEAR;  // "none" for a step
    Transitions::Function curve = nullptr;   // null for a step
    friend bool operator==(const Ease&, const Ease&) = default;
};

struct BoneKeyframe {
    int frame = 0;
    BoneTransform offset;
    Ease ease;
    friend bool operator==(const BoneKeyframe&, const BoneKeyframe&) = default;
};

struct BoneTimeline {
    std::string bone;
    std::vector<BoneKeyframe> frames;  // by frame, strictly increasing
    friend bool operator==(const BoneTimeline&, const BoneTimeline&) = default;
};

// Visibility steps; alpha follows the ease.
struct SlotKeyframe {
    int frame = 0;
    double alpha = 1;
    bool visible = true;
    Ease ease;
    friend bool operator==(const SlotKeyframe&, const SlotKeyframe&) = default;
};

struct SlotTimeline {
    std::string slot;
    std::vector<SlotKeyframe> frames;
    friend bool operator==(const SlotTimeline&, const SlotTimeline&) = default;
};

// A labelled frame. A frame event tells the user a point of the animation was
// reached ("hit", "skillHit"); an action asks the user to act (role views take
// it as the animation's end).
struct FrameLabel {
    int frame = 0;
    std::string name;
    friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
};

struct AnimationData {
    std::string name;
    int duration = 0;          // frames per pass, at the armature's frame rate
    int playTimes = 1;         // passes; 0 repeats without end
    double fadeInTime = 0;     // seconds taken to blend in from the pose before
    std::vector<BoneTimeline> timelines;
    std::vector<SlotTimeline> slotTimelines;
    std::vector<FrameLabel> events;   // by frame
    std::vector<FrameLabel> actions;  // by frame
    friend bool operator==(const AnimationData&, const AnimationData&) = default;
};

struct ArmatureData {
    std::string name;
    double frameRate = 24;
    std::vector<BoneData> bones;  // every parent before its children
    std::vector<SlotData> slots;  // in drawing order
    std::vector<AnimationData> animations;  // the first is the armature's default

    [[nodiscard]] const AnimationData* getAnimation(const std::string& name) const {
        for (const auto& a : animations)
            if (a.name == name) return &a;
        return nullptr;
    }
    friend bool operator==(const ArmatureData&, const ArmatureData&) = default;
};

struct SkeletonData {
    std::string name;
    std::vector<ArmatureData> armatures;

    [[nodiscard]] const ArmatureData* getArmature(const std::string& armatureName) const {
        for (const auto& a : armatures)
            if (a.name == armatureName) return &a;
        return nullptr;
    }
    friend bool operator==(const SkeletonData&, const SkeletonData&) = default;
};

}  // namespace engine
