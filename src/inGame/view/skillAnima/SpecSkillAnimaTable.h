#pragma once
// The special skill animations by hero name ("弓箭" is the arrow): what the
// skill table's key builds. The four whose shows draw what the heroes' skill
// logic decides (Zhuge Liang, Lu Xun, Huang Yueyin, Yu Ji) read the logic's
// record of the cast (SpecSkillLogic).
#include <string>

#include "inGame/view/skillAnima/ISpecSkillAnima.h"

namespace varnholt {

class SpecSkillAnimaTable {
public:
    SpecSkillAnimaTable() = delete;

    // A new animation of that name; null for a name without one.
    [[nodiscard]] static SpecSkillAnimaPtr create(const std::string& name);
};

}  // namespace varnholt
