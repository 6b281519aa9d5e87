#pragma once
// The change event of one consumable stack, fired on that stack.
#include "engine/core/Event.h"

namespace varnholt {

class ShopItemEvent : public engine::Event {
public:
    static constexpr const char* COUNT_CHANGE = "COUNT_CHANGE";

    // (type, bubbles = false, data = none), as every event.
    using engine::Event::Event;
};

}  // namespace varnholt
