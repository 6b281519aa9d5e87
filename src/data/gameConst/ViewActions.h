#pragma once
// The animation names of role views as they stand in the animation files. The
// names ending in 2 are the same actions in the second form of a two-stage role.
#include <string>

namespace varnholt {

class ViewActions {
public:
    ViewActions() = delete;

    static inline const std::string MOVE = "walk";
    static inline const std::string MOVE2 = "walk2";
    static inline const std::string ATTACK = "attack";
    static inline const std::string ATTACK2 = "attack2";
    static inline const std::string DEAD = "dead";
    static inline const std::string DEAD2 = "dead2";
    static inline const std::string REST = "rest";
    static inline const std::string REST2 = "rest2";
    static inline const std::string SKILL = "skill";
    static inline const std::string SKILL2 = "skill2";
    static inline const std::string RUSH = "rush";
    static inline const std::string BORN = "born";
    static inline const std::string DISP = "disp";
};

}  // namespace varnholt
