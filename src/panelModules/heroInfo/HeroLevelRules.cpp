/*
 * Answers questions about a hero's level from its grade, level and experience and the static
 * tables, keeping no state; `refuseAtLevelCap` combines the other checks into the reply the player
 * sees.
 */
#include "panelModules/heroInfo/HeroLevelRules.h"

#include <algorithm>

#include "data/gameConst/HeroConst.h"
#include "data/info/HeroInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "managers/QelPanelManager.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"

namespace varnholt {

bool HeroLevelRules::canEvolve(const HeroInfo& hero) {
    if (hero.grade() < HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD) return true;
    return hero.grade() == HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD && hero.sds() && hero.sds()->canAwaken();
}

double HeroLevelRules::levelRatio(const HeroInfo& hero) {
    const int level = hero.level();
    const int needed = StaticData::getHeroLvUpNeededExp(level);
    if (needed <= 0) return 0;
    // With 50 gathered of 200 needed the ratio is 0.25; the clamp covers experience outside the
    // level's span.
    const int within = StaticData::getHeroExpIntoLv(level, hero.exp());
    return std::clamp(double(within) / needed, 0.0, 1.0);
}

bool HeroLevelRules::atLevelCap(const HeroInfo& hero) { return hero.level() >= hero.getMaxLv(); }

bool HeroLevelRules::refuseAtLevelCap(const std::shared_ptr<HeroInfo>& hero) {
    // A null hero also gives false, so callers must check for null themselves.
    if (!hero || !atLevelCap(*hero)) return false;
    if (canEvolve(*hero)) {
        // The callback holds the hero by shared pointer until the question is answered.
        ConfirmPanel::show("已达到等级上限，进阶或觉醒武将可增加等级上限。", [hero] {
            QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_EVO, hero);
        }, "进阶", "取消");
    } else {
        Alert::show("已达到等级上限");
    }
    return true;
}

}  // namespace varnholt
