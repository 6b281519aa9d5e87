/*
 * Sets the automatic casting flag after the base set-up, so it holds whatever that set-up leaves.
 */
#include "inGame/model/role/AssistHero.h"

#include "data/info/HeroInfo.h"

namespace varnholt {

AssistHero::AssistHero(std::shared_ptr<HeroInfo> info, int row)
    : ASkillAIRole(info, makeView(info, RoleViewKind::AssistHero), row) {}

void AssistHero::init() {
    ASkillAIRole::init();
    _autoSkill = true;
}

}  // namespace varnholt
