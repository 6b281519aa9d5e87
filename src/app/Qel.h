#pragma once
// The application shell's static values: the version number sent to the
// servers and written into every data cache, the three-part version text and
// the game's title. On the desktop player both versions are fixed.
#include <string>

namespace varnholt {

class Qel {
public:
    Qel() = delete;

    static inline std::string VERSION = "602008002";
    static inline std::string VERSION_STR = "3.1.1";
    static inline const std::string GAME_NAME = "Varnholt";
};

}  // namespace varnholt
