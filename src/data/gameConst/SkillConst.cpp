/*
 * Hands out special skill animations by name, from a replaceable source function held in a
 * function-local static or, while that function is empty, from SpecSkillAnimaTable.
 */
#include "data/gameConst/SkillConst.h"

#include <utility>

#include "inGame/view/skillAnima/SpecSkillAnimaTable.h"

namespace varnholt {

namespace {

SkillConst::SpecSkillAnimaSource& source() {
    static SkillConst::SpecSkillAnimaSource s;
    return s;
}

}  // namespace

void SkillConst::setSpecSkillAnimaSource(SpecSkillAnimaSource s) { source() = std::move(s); }

bool SkillConst::hasSpecSkillAnimaSource() { return static_cast<bool>(source()); }

SpecSkillAnimaPtr SkillConst::getSpecSkillAnimaInstance(const std::string& name) {
    // Tested before the source is asked, so a replacement source is not called with an empty name.
    if (name.empty()) return nullptr;
    if (source()) return source()(name);
    return SpecSkillAnimaTable::create(name);
}

}  // namespace varnholt
