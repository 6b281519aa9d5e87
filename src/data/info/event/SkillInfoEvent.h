#pragma once
// The change events of one hero skill, fired on that skill.
#include <any>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace varnholt {

class SkillInfoEvent : public engine::Event {
public:
    static constexpr const char* LEVEL_CHANGE = "LEVEL_CHANGE";
    static constexpr const char* EXP_CHANGE = "EXP_CHANGE";

    explicit SkillInfoEvent(std::string type, bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace varnholt
