#pragma once
// The change events of one equipment piece, fired on that piece.
#include <any>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace varnholt {

class ItemEvent : public engine::Event {
public:
    static constexpr const char* EQUIP_HERO_CHANGED = "EQUIP_HERO_CHANGED";
    static constexpr const char* IMPROVE_LEVEL_CHANGE = "IMPROVE_LEVEL_CHANGE";

    explicit ItemEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
