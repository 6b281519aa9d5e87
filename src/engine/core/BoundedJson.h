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

// What a value built from a text may hold at most: the heap bytes of its
// lists, objects, members and strings as the standard library lays them out
// (a list's entries counted three times: the room a growing list keeps, and
// its old buffer beside the new while it grows), with the text itself and the
// parser's own buffers not counted. A text whose value would hold more is
// refused as it is read, however few bytes it takes: a list of 10 million "{}"
// is 30 MB of text and would take about a gigabyte built.
struct JsonBudget {
    std::size_t maxHeldBytes = static_cast<std::size_t>(-1);
};

// Why a text gave no value.
enum class JsonRefusal { None, NotJson, TooDeep, OverBudget };

// The value of the text: discarded when it is not JSON, opens a list or an
// object `maxDepth` levels deep (the outermost value is level 0; the entries a
// cut leaves unbuilt count too) or would hold more than the budget; `why`
// (when given) tells which.
[[nodiscard]] nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, const ListCut* cut,
                                              const JsonBudget& budget, JsonRefusal* why = nullptr);

// The same without a budget; `tooDeep` (when given) tells a text refused for
// its depth.
[[nodiscard]] nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool* tooDeep = nullptr,
                                              const ListCut* cut = nullptr);

}  // namespace engine
