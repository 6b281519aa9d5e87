#pragma once
// One resource to load before a battle: a hero's avatar, a role's character
// graphics, a skill's or buff's frame atlas, a skill's skeleton set or the
// battle map's atlas.
#include <string>

namespace varnholt {

struct PreGameLoadingData {
    static inline const std::string TYPE_AVATAR = "avatar";
    static inline const std::string TYPE_CHAR = "char";
    static inline const std::string TYPE_SKILL = "skill";
    static inline const std::string TYPE_MAP = "map";
    static inline const std::string TYPE_SKILL_SKELETON = "skillSkeleton";

    std::string type;
    // The hero id of an avatar or character, 0 otherwise.
    int id = 0;
    std::string res;

    friend bool operator==(const PreGameLoadingData&, const PreGameLoadingData&) = default;
};

}  // namespace varnholt
