#pragma once
// The state of a battle role; each value is the text of its own name.
#include <string>

namespace varnholt {

class RoleState {
public:
    RoleState() = delete;

    static inline const std::string MOVE = "MOVE";
    static inline const std::string ATK = "ATK";
    static inline const std::string DEAD = "DEAD";
    static inline const std::string IDLE = "IDLE";
    static inline const std::string SKILL = "SKILL";
    static inline const std::string CREATING = "CREATING";
    static inline const std::string RUSH = "RUSH";
    static inline const std::string BORN = "BORN";
    static inline const std::string DISP = "DISP";
};

}  // namespace varnholt
