#pragma once
// The change events of one equipment piece, fired on that piece.
#include "engine/core/Event.h"

namespace varnholt {

class ItemEvent : public engine::Event {
public:
    static constexpr const char* EQUIP_HERO_CHANGED = "EQUIP_HERO_CHANGED";
    static constexpr const char* IMPROVE_LEVEL_CHANGE = "IMPROVE_LEVEL_CHANGE";

    // (type, bubbles = false, data = none), as every event.
    using engine::Event::Event;
};

}  // namespace varnholt
