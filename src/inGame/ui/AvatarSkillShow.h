#pragma once
// The skill banner of the battle: the caster's portrait slides in with the skill's
// name and calls back after TWEEN_TIME. So far only its duration, which the skill
// rows add to the pause of every cast that shows the banner; the view joins it
// with the battle HUD.

namespace varnholt {

class AvatarSkillShow {
public:
    AvatarSkillShow() = delete;

    // Milliseconds from show to the callback.
    static constexpr int TWEEN_TIME = 800;
};

}  // namespace varnholt
