#pragma once
// Numbers of the server's records, which send them as JSON numbers or as their
// decimal text.
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "data/info/detail/Numbers.h"

namespace varnholt::detail {

// The member as an integer: a number (truncated) or its text; a missing member,
// another kind or a record that is no object reads 0.
inline int recordInt(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return 0;
    auto it = record.find(key);
    if (it == record.end()) return 0;
    if (it->is_number()) return truncToInt(it->get<double>());
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size()) return value;
    }
    return 0;
}

}  // namespace varnholt::detail
