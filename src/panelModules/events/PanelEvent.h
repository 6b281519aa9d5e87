#pragma once
// The events a popup fires on itself to tell the screen that opened it how it
// closed. No data, no bubbling.
#include <any>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace varnholt {

class PanelEvent : public engine::Event {
public:
    // The crossbow evolution popup: the crossbow rose a grade, or the player
    // closed the popup with "取消".
    static constexpr const char* STREN_BOW_SUC = "STREN_BOW_SUC";
    static constexpr const char* STREN_BOW_CANCEL = "STREN_BOW_CANCEL";

    explicit PanelEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
