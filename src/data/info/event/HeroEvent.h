#pragma once
// The change events of one hero, fired on that hero. BUFF_CHANGE is heard by the
// hero screens but no operation of the game fires it.
#include <any>
#include <string>
#include <utility>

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

    explicit HeroEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
