#pragma once
// JSON from outside the program, parsed with a bound on its nesting. Copying,
// printing and comparing a value recurse once per level, so a value nested
// deeper than anything the program writes would run it out of stack; such a
// text is refused like one that does not decode.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The value of the text: discarded when it is not JSON or opens a list or an
// object `maxDepth` levels deep (the outermost value is level 0); `tooDeep`
// (when given) tells the second case.
[[nodiscard]] nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool* tooDeep = nullptr);

}  // namespace engine
