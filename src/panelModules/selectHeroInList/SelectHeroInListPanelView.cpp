/*
 * Fills one row of the hero picker and keeps its marks current. The tags are made once and start
 * hidden; each fill sets the icon and the hero block, then works out the marks from the line-up.
 * The picker can lay its own choice over the picked mark, and that choice lasts until the next
 * fill or line-up change. Taps on the background and on the icon both end in one TRIGGERED event.
 */
#include "panelModules/selectHeroInList/SelectHeroInListPanelView.h"

#include <algorithm>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

}  // namespace

SelectHeroInListPanelView::SelectHeroInListPanelView(std::shared_ptr<HeroInfo> info, bool showMSkill, bool pvp)
    : _info(std::move(info)), _showMSkill(showMSkill), _pvp(pvp) {}

// Compares the pointer, not the content: handing in the hero already held does not mark the row
// changed.
void SelectHeroInListPanelView::setInfo(std::shared_ptr<HeroInfo> info) {
    if (info == _info) return;
    _info = std::move(info);
    markChanged(visible());
}

void SelectHeroInListPanelView::buildContent() {
    _mainTag = TM::createImage(TM::ATLAS_MAIN_UI, "主将1");
    _selectedTag = TM::createImage(TM::ATLAS_MAIN_UI, "选择标签");
    for (const auto& tag : {_mainTag, _selectedTag}) {
        if (!tag) continue;
        // Both tags share the right edge, 6 in from it; updateMarks shows at most one unless
        // setSelected overrides the picked mark.
        tag->setPos(W - tag->width() - 6, 6);
        tag->setVisible(false);
        tag->setTouchable(false);
        addChild(tag);
    }
}

void SelectHeroInListPanelView::updateContent() {
    watchHero(_info);
    const auto& main = GameUtils::myInfo().mainHero;
    setIcon(std::make_shared<HeroIcon>(_info->id(), HeroIcon::SIZE_L, true, false, false, _info->grade(),
                                       !_pvp && main && main->sid() == _info->sid()));
    // The block is kept while the hero stays the same and only its values are refreshed; another
    // hero gets a new block.
    if (!_block || _block->info() != _info) {
        if (_block) removeChild(_block.get(), true);
        _block = std::make_shared<HeroInfosContainer>(_info, _showMSkill);
        _block->setPos(0, 28);
        _block->setTouchable(false);
        addChild(_block);
    }
    _block->updateName();
    _block->updateLv();
    _block->updateAtkHP();
    _selectedOverride = false;
    updateMarks();
    if (_mask && _mask->parent()) addChild(_mask);  // back on top
}

void SelectHeroInListPanelView::updateMarks() {
    if (!_info || !_mainTag || !_selectedTag) return;
    bool lead = false, picked = false;
    auto& my = GameUtils::myInfo();
    if (_pvp) {
        const auto& arena = my.pvpWorkingHeroList();
        const auto at = std::find(arena.begin(), arena.end(), _info);
        // In an empty arena line-up begin equals end, so the second test keeps the lead mark off.
        lead = at == arena.begin() && at != arena.end();
        picked = at != arena.end() && !lead;
    } else {
        lead = my.mainHero && my.mainHero->sid() == _info->sid();
        picked = !lead && _info->isWorking();
    }
    _mainTag->setVisible(lead);
    _selectedTag->setVisible(_selectedOverride ? _selected : picked);
}

void SelectHeroInListPanelView::setSelected(bool selected) {
    _selectedOverride = true;
    _selected = selected;
    if (_selectedTag) _selectedTag->setVisible(selected);
}

void SelectHeroInListPanelView::fire() {
    if (!_info) return;
    // The handler may hide the picker and so release this row: held to the end.
    auto self = shared_from_this();
    dispatchEventWith(engine::DisplayEvent::TRIGGERED);
}

void SelectHeroInListPanelView::showMask(bool show, const std::string& text) {
    // The old cover goes first, so a second call with another text replaces it instead of
    // stacking.
    if (_mask) {
        removeChild(_mask.get(), true);
        _mask.reset();
    }
    if (!show) return;
    _mask = makeMask(text);
    addChild(_mask);
}

void SelectHeroInListPanelView::dispose() {
    if (disposed()) return;
    _mask.reset();
    _block.reset();
    HeroListRow::dispose();
}

}  // namespace varnholt
