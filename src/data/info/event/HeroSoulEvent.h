#pragma once
// The change event of one hero-soul entry, fired on that entry.
#include <any>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace varnholt {

class HeroSoulEvent : public engine::Event {
public:
    static constexpr const char* COUNT_CHANGE = "COUNT_CHANGE";

    explicit HeroSoulEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
