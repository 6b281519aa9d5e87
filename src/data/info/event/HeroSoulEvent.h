#pragma once
// The change event of one hero-soul entry, fired on that entry.
#include "engine/core/Event.h"

namespace varnholt {

class HeroSoulEvent : public engine::Event {
public:
    static constexpr const char* COUNT_CHANGE = "COUNT_CHANGE";

    // (type, bubbles = false, data = none), as every event.
    using engine::Event::Event;
};

}  // namespace varnholt
