/*
 * Draws one owned hero in the roster and keeps its tag, values and optional mask up to date.
 * updateContent() starts watching the hero and renews the icon and the block; later hero events
 * reach the block through watchedBlock() and the tag through onWorkingChange(). The mask can be
 * asked for before or after the content is built, so both building and updating put a shown mask
 * back on top.
 */
#include "panelModules/heroList/HeroListPanelItemView.h"

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "tutorial/TutorialLogic.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// Compares by sid, so a separate object for the same hero also counts as the main one; without a
// main hero the answer is false.
bool isMain(const HeroInfo& hero) {
    const auto& main = GameUtils::myInfo().mainHero;
    return main && main->sid() == hero.sid();
}

}  // namespace

HeroListPanelItemView::HeroListPanelItemView(std::shared_ptr<HeroInfo> info) : _info(std::move(info)) {}

void HeroListPanelItemView::setInfo(std::shared_ptr<HeroInfo> info) {
    if (info == _info) return;
    _info = std::move(info);
    markChanged(visible());
}

void HeroListPanelItemView::buildContent() {
    _mainTag = TM::createImage(TM::ATLAS_MAIN_UI, "主将1");
    _workingTag = TM::createImage(TM::ATLAS_MAIN_UI, "选择标签");
    // Both tags share one corner, which works because updateTag() shows at most one of them.
    for (const auto& tag : {_mainTag, _workingTag}) {
        tag->setPos(W - tag->width() - 6, 6);  // above the values row
        tag->setVisible(false);
        addChild(tag);
    }
    if (!_mask)
        buildMask();
    else if (_mask->parent())
        addChild(_mask);  // shown before the content: it stays on top
}

void HeroListPanelItemView::updateContent() {
    watchHero(_info);
    setIcon(std::make_shared<HeroIcon>(_info->id(), HeroIcon::SIZE_L, true, false, false, _info->grade(),
                                       isMain(*_info)));
    // The block is kept while the hero stays the same and only its texts are renewed below;
    // another hero needs a new block.
    if (!_block || _block->info() != _info) {
        if (_block) removeChild(_block.get(), true);
        _block = std::make_shared<HeroInfosContainer>(_info);
        _block->setPos(0, 28);
        addChild(_block);
    }
    _block->updateName();
    _block->updateLv();
    _block->updateAtkHP();
    updateTag();
    if (_mask && _mask->parent()) addChild(_mask);  // back on top
}

void HeroListPanelItemView::updateTag() {
    if (!_info || !_mainTag) return;
    const bool main = isMain(*_info);
    _mainTag->setVisible(main);
    // The main hero's tag wins: a main hero that is also working shows only the first tag.
    _workingTag->setVisible(!main && _info->isWorking());
}

void HeroListPanelItemView::openDetails() {
    // During the tutorial's time lock a tap neither advances the tutorial nor opens the screen.
    if (!_info || TutorialLogic::timeLock()) return;
    TutorialLogic::showNextStep();
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_INFO,
                                   HeroInfoStateData{_info, GameUtils::myInfo().workingHeroIDList(), true, true});
}

void HeroListPanelItemView::buildMask() {
    _mask = makeMask("无法使用");
}

// Hiding only detaches the mask, which stays in _mask for the next showing. Repeated calls with
// the same value change nothing.
void HeroListPanelItemView::showMask(bool show) {
    if (show) {
        if (!_mask) buildMask();
        if (!_mask->parent()) addChild(_mask);
    } else if (_mask && _mask->parent()) {
        removeChild(_mask.get());
    }
}

void HeroListPanelItemView::dispose() {
    if (disposed()) return;
    // A detached mask is no child of the row, so disposing the row's children would not reach it.
    if (_mask && !_mask->parent()) _mask->dispose();
    _mask.reset();
    _block.reset();
    HeroListRow::dispose();
}

}  // namespace varnholt
