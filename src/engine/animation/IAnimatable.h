#pragma once
// Something a clock (Juggler) advances. An animatable that wants to leave every
// clock holding it dispatches REMOVE_FROM_JUGGLER; each Juggler that holds it
// listens for that event and drops it.
#include "engine/core/EventDispatcher.h"

namespace engine {

class IAnimatable : public EventDispatcher {
public:
    static constexpr const char* REMOVE_FROM_JUGGLER = "removeFromJuggler";

    ~IAnimatable() override = default;
    // Moves the object's time forward.
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace engine
