#pragma once
// The change event of one consumable stack, fired on that stack.
#include <any>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace varnholt {

class ShopItemEvent : public engine::Event {
public:
    static constexpr const char* COUNT_CHANGE = "COUNT_CHANGE";

    explicit ShopItemEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
