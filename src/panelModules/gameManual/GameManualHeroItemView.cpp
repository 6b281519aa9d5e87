/*
 * Fills in the hooks of GameManualItemView for heroes: icon and name come from the id, and a tap
 * switches to the hero info state.
 */
#include "panelModules/gameManual/GameManualHeroItemView.h"

#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "managers/QelPanelManager.h"
#include "ui/icon/Icons.h"

namespace varnholt {

std::shared_ptr<engine::DisplayObject> GameManualHeroItemView::makeIcon(bool clickable) const {
    return std::make_shared<HeroIcon>(_id, HeroIcon::SIZE_L, clickable);
}

std::string GameManualHeroItemView::name() const {
    const auto row = StaticData::getHero(_id);
    // An unknown id or a row without a name leaves the label empty.
    return row ? row->name().value_or("") : "";
}

void GameManualHeroItemView::onTap() {
    using Q = QelPanelManager;
    Q::setPanelState(Q::STATE_HERO_INFO, HeroInfoStateData{HeroPool::createNewHero(_id, 0), {}, false, false});
}

}  // namespace varnholt
