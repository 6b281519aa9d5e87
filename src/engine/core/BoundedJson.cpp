#include "engine/core/BoundedJson.h"

namespace engine {

nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool* tooDeep) {
    using nlohmann::json;
    bool deep = false;
    json value = json::parse(
        text,
        [&deep, maxDepth](int depth, json::parse_event_t event, json&) {
            if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
                depth >= maxDepth)
                deep = true;
            return !deep;
        },
        false);
    if (tooDeep) *tooDeep = deep;
    return deep ? json(json::value_t::discarded) : value;
}

}  // namespace engine
