#pragma once
// A skeletal effect of the battle (armature buff auras, skill and trap
// graphics, special skill animations): a sprite whose only child is the
// display of the armature of that name (from whichever loaded skeleton set
// holds it), on the battle skeleton clock (the shared one outside a battle),
// playing the animation of the same name without fade-in.
//
//   (name)                  one play, then it removes and releases itself
//   (name, false[, false])  plays without end until its owner removes it
//   (name, false, true)     one play, then holds its last pose
//   (name, true, true)      one play, holds its pose and is released at once
//   (name, true, false, 4)  four plays, then removes itself
//
// Completion (the armature's completion or action event) comes only after the
// set plays. Without such an armature it traces the name once, stays empty
// and, when built to remove itself, does so at the next advance of its
// skeleton clock. After its release stop() and play() do nothing.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Armature;
class SkeletonClock;
}  // namespace engine

namespace varnholt {

class SimpleDBSkillMC : public engine::Sprite {
public:
    explicit SimpleDBSkillMC(const std::string& name, bool disposeWhenEnd = true, bool stopAtEnd = false,
                             int plays = -1);
    ~SimpleDBSkillMC() override;

    // The same armature starts the animation of that name with new flags (one
    // play when either is set, else without end).
    void switchAnimation(const std::string& name, bool disposeWhenEnd = true, bool stopAtEnd = false);
    void play();
    void stop();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _armature; }
    [[nodiscard]] bool isReleased() const { return _released; }

private:
    void start(const std::string& name, int plays);
    void ended();
    [[nodiscard]] engine::SkeletonClock* clock() const;

    bool _disposeWhenEnd = true;
    bool _stopAtEnd = false;
    bool _released = false;
    std::shared_ptr<engine::Armature> _armature;
    std::weak_ptr<engine::SkeletonClock> _battleClock;
    bool _onSharedClock = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
