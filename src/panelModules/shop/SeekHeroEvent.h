#pragma once
// Tells the tavern cards to refresh; the data is the position (0 to 2) of the
// pub the change concerns, though every card refreshes on every event.
#include "engine/core/Event.h"

namespace varnholt {

class SeekHeroEvent : public engine::Event {
public:
    static constexpr const char* COUNTDOWN_CHANGE = "COUNTDOWN_CHANGE";

    // (type, bubbles = false, data = none), as every event.
    using engine::Event::Event;
};

}  // namespace varnholt
