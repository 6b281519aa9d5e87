#pragma once
// The change events of one hero skill, fired on that skill.
#include "engine/core/Event.h"

namespace varnholt {

class SkillInfoEvent : public engine::Event {
public:
    static constexpr const char* LEVEL_CHANGE = "LEVEL_CHANGE";
    static constexpr const char* EXP_CHANGE = "EXP_CHANGE";

    // (type, bubbles = false, data = none), as every event.
    using engine::Event::Event;
};

}  // namespace varnholt
