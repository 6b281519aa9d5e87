#pragma once
// The events of battle roles and their views (RoleEvent) and of the AI
// heroes' own dispatcher (ARoleEvent). Built with (type, bubbles =
// false, data = none); they carry nothing else.
#include <string>

#include "engine/core/Event.h"

namespace varnholt {

class RoleEvent : public engine::Event {
public:
    // A boss, on its own dispatcher, after each HP change (the HUD's boss bar).
    static constexpr const char* HP_CHANGE = "HP_CHANGE";
    // The mirror view when its birth ends.
    static constexpr const char* GUARD_BORN_COMPLETE = "GUARD_BORN_COMPLETE";
    // The boss view when a flash (vanish or appear) ends.
    static constexpr const char* FLASH_COMPLETE = "FLASH_COMPLETE";
    // A skeletal role view at the frame label "skillHit": the skill's hit point.
    static constexpr const char* ANIM_SKILL_HIT_POINT = "ANIM_SKILL_HIT_POINT";
    // A skeletal role view at the frame label "hit": the attack's hit point.
    static constexpr const char* ANIMA_HIT_POINT = "ANIMA_HIT_POINT";

    using engine::Event::Event;
};

class ARoleEvent : public engine::Event {
public:
    // An AI hero died, or was revived (its skill button on the HUD).
    static constexpr const char* DEAD = "DEAD";
    static constexpr const char* REVIVE = "REVIVE";
    // A player hero became frozen or stopped being frozen.
    static constexpr const char* FROZEN_CHANGE = "FROZEN_CHANGE";

    using engine::Event::Event;
};

}  // namespace varnholt
