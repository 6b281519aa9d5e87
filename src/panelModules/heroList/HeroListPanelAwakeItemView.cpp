/*
 * Shows an owned hero with its awakening cost and a button leading to the evolution screen.
 * buildContent() makes the cost label and the button once, while updateContent() replaces the icon
 * and the hero block for the hero now held. setInfo() only marks the row when it is hidden, so the
 * drawing then waits for the next refresh().
 */
#include "panelModules/heroList/HeroListPanelAwakeItemView.h"

#include <vector>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/staticData/sds/detail/ReadRules.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// Ids and counts are held as text in the static data; both go through the same reading rule here.
int wholeNumber(const std::string& text) { return sds_detail::firstAsInt({text}); }

}  // namespace

HeroListPanelAwakeItemView::HeroListPanelAwakeItemView(std::shared_ptr<HeroInfo> info) : _info(std::move(info)) {}

void HeroListPanelAwakeItemView::setInfo(std::shared_ptr<HeroInfo> info) {
    // Compares pointers: handing in the same object again redraws nothing, even if its fields have
    // changed since.
    if (info == _info) return;
    _info = std::move(info);
    markChanged(visible());
}

// Pairs itemID and the counts by index, the counts being chosen by the hero's quality (0 without a
// static row). With ids "101" and "102" and the single count "3", the text shows 3 for the first
// and 0 for the second. An id without a named shop item is shown as the id itself. Without a grade
// row the text is empty.
std::string HeroListPanelAwakeItemView::costText(const HeroInfo& hero) {
    const auto& row = hero.gradeSDS();
    if (!row) return {};
    const auto& counts = row->needItemCountFor(hero.sds() ? hero.sds()->quality() : 0);
    std::string text;
    for (std::size_t i = 0; i < row->itemID().size(); ++i) {
        const int id = wholeNumber(row->itemID()[i]);
        const auto item = StaticData::getShopItem(id);
        const std::string name = item && item->name() ? *item->name() : row->itemID()[i];
        const int count = i < counts.size() ? wholeNumber(counts[i]) : 0;
        // The counts are red whatever the player holds: the held amounts stand
        // above the list.
        text += GameLab::coffee(name + ":") + GameLab::red(std::to_string(count)) + " ";
    }
    return text;
}

void HeroListPanelAwakeItemView::buildContent() {
    _costLab = std::make_shared<GameLab>(200, 24, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _costLab->setHAlign(engine::HAlign::LEFT);
    _costLab->setPos(92, 56);
    _costLab->setTouchable(false);
    addChild(_costLab);
    _awakeBtn = TM::createLab3BtnS("觉 醒");
    _awakeBtn->setPos(W - _awakeBtn->width() - 14, (H - _awakeBtn->height()) / 2);
    addChild(_awakeBtn);
    _awakeL = _awakeBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        if (!_info) return;
        // The owned hero is looked up on each press, so the evolution screen gets the player's
        // current object; a hero no longer owned opens nothing.
        if (auto owned = GameUtils::myInfo().getHero(_info->id()))
            QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_EVO, owned);
    });
}

void HeroListPanelAwakeItemView::updateContent() {
    const auto& main = GameUtils::myInfo().mainHero;
    auto icon = std::make_shared<HeroIcon>(_info->id(), HeroIcon::SIZE_L, false, false, false, _info->grade(),
                                           main && main->sid() == _info->sid());
    setIcon(std::move(icon));
    // The block is built for one hero, so the old one is removed and disposed before its successor
    // is added.
    if (_block) removeChild(_block.get(), true);
    _block = std::make_shared<HeroInfosContainer>(_info);
    _block->hideAtkHPLv();
    _block->setPos(0, 28);
    addChild(_block);
    _block->updateName();
    // The cost is the hero's as the row first showed it.
    if (_costLab->text().empty()) _costLab->setHtmlText(costText(*_info));
}

void HeroListPanelAwakeItemView::dispose() {
    if (disposed()) return;
    // The button exists only once the content was built; a row disposed before its first refresh
    // has none.
    if (_awakeBtn) _awakeBtn->removeEventListener(_awakeL);
    HeroListRow::dispose();
}

}  // namespace varnholt
