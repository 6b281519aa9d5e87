/*
 * Works out a cooldown's length in two steps: the arena rank's stretch at construction, then the
 * lord skill's cut in begin().
 */
#include "inGame/ui/SkillCooldown.h"

#include "data/gameConst/MSkillConst.h"
#include "data/info/SkillInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "inGame/model/role/Hero.h"
#include "utils/GameUtils.h"

namespace varnholt {

SkillCooldown::SkillCooldown(const SkillInfo& info) {
    const auto pvp = GameUtils::myInfo().pvpExpSDS();
    _length = static_cast<int>(info.cd() * (1 + (pvp ? pvp->cd() : 0)));
}

void SkillCooldown::begin(const Hero* hero) {
    // A null hero leaves _adjusted false, so a later begin() can still apply the cut.
    if (!_adjusted && hero) {
        _adjusted = true;
        _length = static_cast<int>(hero->modifyDataByMSkill(_length, MSkillConst::TYPE_HERO_SKILL_CD_DEC));
    }
    _remain = _length;
    _running = true;
}

}  // namespace varnholt
