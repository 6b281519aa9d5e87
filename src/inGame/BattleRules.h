#pragma once
// Which rules a battle plays by. Online (ConfigInfo::ISNET) arrows deal their
// damage and the wall can fall; offline every arrow fells what it hits and the
// wall walks down to 1 HP and stands. The headless battle tools ask for the
// online rules without going online (onlineWithoutNet).
#include "data/config/ConfigInfo.h"

namespace varnholt {

struct BattleRules {
    static inline bool onlineWithoutNet = false;
    [[nodiscard]] static bool online() { return ConfigInfo::ISNET || onlineWithoutNet; }
};

}  // namespace varnholt
