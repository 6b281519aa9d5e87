#pragma once
// The world map's one event: a city was chosen, with the chapter id (an int)
// as data. It bubbles from the city up to the main menu panel.
#include <any>
#include <string>

#include "engine/core/Event.h"

namespace varnholt {

class WorldMapEvent : public engine::Event {
public:
    static constexpr const char* MAP_GROUP_SELECTED = "MAP_GROUP_SELECTED";

    explicit WorldMapEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
