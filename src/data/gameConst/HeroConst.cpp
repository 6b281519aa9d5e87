#include "data/gameConst/HeroConst.h"

#include "data/staticData/sds/HeroSDS.h"

namespace varnholt {

int HeroConst::getHeroSkillBySkillChange(int skillChange, const HeroSDS& hero) {
    switch (skillChange) {
        case 1: return hero.advancedSkill();
        case 2: return hero.ghostSkill();
        default: return hero.defaultSkill();
    }
}

}  // namespace varnholt
