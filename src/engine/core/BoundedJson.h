#pragma once
// JSON from outside the program, parsed with a bound on its nesting. Copying,
// printing and comparing a value recurse once per level, so a value nested
// deeper than anything the program writes would run it out of stack; such a
// text is refused like one that does not decode.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One list of a text whose entries past the first `most` are read but not
// built: each stands in the value as a null, so the list keeps its length. A
// reader that shows the first entries of a list of 100,000 and its count needs
// no more, and building the rest would cost seconds and hundreds of megabytes.
// `path` names the list by the object keys from the outermost value down.
struct ListCut {
    std::vector<std::string> path;
    std::size_t most = 0;
};

// The value of the text: discarded when it is not JSON or opens a list or an
// object `maxDepth` levels deep (the outermost value is level 0; the entries a
// cut leaves unbuilt count too); `tooDeep` (when given) tells the second case.
[[nodiscard]] nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool* tooDeep = nullptr,
                                              const ListCut* cut = nullptr);

}  // namespace engine
