/*
 * Extends the AI hero base's start and death end, setting one flag after the base step in each.
 */
#include "inGame/model/role/NPC.h"

#include "data/info/HeroInfo.h"

namespace varnholt {

NPC::NPC(std::shared_ptr<HeroInfo> info, int row) : ASkillAIRole(info, makeView(info, RoleViewKind::Npc), row) {}

void NPC::init() {
    ASkillAIRole::init();
    _autoSkill = true;
}

void NPC::onDeadEnd() {
    ASkillAIRole::onDeadEnd();
    _isDeadEnd = true;
}

}  // namespace varnholt
