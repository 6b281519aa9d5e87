#pragma once
// The change events of one hero, fired on that hero. BUFF_CHANGE is heard by the
// hero screens but no operation of the game fires it.
#include "engine/core/Event.h"

namespace varnholt {

class HeroEvent : public engine::Event {
public:
    static constexpr const char* LEVEL_CHANGE = "LEVEL_CHANGE";
    static constexpr const char* EXP_CHANGE = "EXP_CHANGE";
    static constexpr const char* GRADE_CHANGE = "GRADE_CHANGE";
    static constexpr const char* EQUIP_CHANGE = "EQUIP_CHANGE";
    static constexpr const char* WORKING_STATUS_CHANGE = "WORKING_STATUS_CHANGE";
    static constexpr const char* BUFF_CHANGE = "BUFF_CHANGE";

    // (type, bubbles = false, data = none), as every event.
    using engine::Event::Event;
};

}  // namespace varnholt
