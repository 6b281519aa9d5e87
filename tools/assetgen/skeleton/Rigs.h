#pragma once
// The armatures the generator builds: a monster rig (legs, body, head and a
// weapon on a body bone, with the animations the battle's role views play) and
// the menu effects. Pictures are named <armature>/<part>; the picture manifests
// must list them in the atlas the armature draws from.
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace assetgen {

// weapon: "blade" (swings), "spear" (thrusts) or "bow" (draws); empty for an
// unknown one. secondForm adds walk2, attack2, dead2 and rest2, the moves of a
// two-stage role's second form.
[[nodiscard]] engine::ArmatureData monsterRig(const std::string& name, const std::string& weapon,
                                              bool secondForm = false);
// motion: "rays", "burst", "glow" or "stars"; plays 0 repeats without end.
// extraAnimations: the same motion again under each of those names.
[[nodiscard]] engine::ArmatureData effectRig(const std::string& name, const std::string& motion, int plays,
                                             const std::vector<std::string>& extraAnimations = {});

[[nodiscard]] bool knownWeapon(const std::string& weapon);
[[nodiscard]] bool knownEffectMotion(const std::string& motion);

// The picture names an armature's slots show.
[[nodiscard]] std::vector<std::string> pictureNames(const engine::ArmatureData& armature);

}  // namespace assetgen
