#pragma once
// Valid rows for the long lists of replies: entries whose ids name rows of
// the data set, with plausible fields, written as text (a list of 100,000 is
// megabytes, and a DOM built only to be dumped costs more than its reader).
#include <functional>
#include <string>

namespace vtest {

// A player as the friend, rank and arena replies write one, main hero and all.
inline std::string playerRow(int uid) {
    const std::string id = std::to_string(uid);
    return R"({"uid":)" + id + R"(,"name":"玩家)" + id + R"(","fight":)" + std::to_string(1000 + uid % 9000) +
           R"(,"level":20,"isGive":)" + std::to_string(uid % 2) +
           R"(,"mHero":{"heroId":10001,"heroSid":)" + id + R"(,"grade":1}})";
}

// A list of `count` entries made by `entry` from their numbers 1 to count.
inline std::string rowList(int count, const std::function<std::string(int)>& entry) {
    std::string out = "[";
    for (int i = 1; i <= count; ++i) (out += i > 1 ? "," : "") += entry(i);
    return out + "]";
}

}  // namespace vtest
