/*
 * Builds a centred row of tabs on a strip and marks the chosen one. Each tab's listener passes its
 * position to the virtual setIndex, so a screen's override sees taps and direct calls alike. The
 * tabs must be built before the first setIndex: it styles just those that exist, and the same
 * value later is ignored.
 */
#include "ui/BaseIndexAppPanel.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TopIndexLabBtn.h"
#include "ui/detail/LoadedArt.h"
#include "ui/detail/TabLook.h"

namespace varnholt {

namespace {
constexpr std::uint32_t kChosenColor = 0xFFF666;
// Used twice: as the glow given to each new tab and as the colour of the tabs that are not chosen.
constexpr std::uint32_t kGlowColor = 0x73360A;
}  // namespace

BaseIndexAppPanel::BaseIndexAppPanel(std::string moduleName, bool withBackButton)
    : AppPanel(std::move(moduleName), withBackButton) {}

void BaseIndexAppPanel::buildIndexBtns(const std::vector<std::string>& labels, double yOffset, bool withStrip) {
    // The strip's place counts whether it is shown or not.
    double stripY = STRIP_Y;
    if (auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "武将列表-白条", "BaseIndexAppPanel")) {
        auto strip = std::make_shared<engine::Image>(std::move(texture));
        strip->setTouchable(false);
        strip->setPos((GameConstData::STAGE_WIDTH - strip->width()) / 2, STRIP_Y);
        // The same 140 as the fall-back, so the tabs stand at one height whether or not the
        // picture is loaded.
        stripY = strip->y();
        if (withStrip) addChild(strip);
    }
    _indexBtnContainer = std::make_shared<HBox>();
    _indexBtnContainer->setSpacing(12);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto tab = std::make_shared<TopIndexLabBtn>(labels[i], 30, kChosenColor, TAB_WIDTH, TAB_HEIGHT,
                                                    Scale9ImageFactory::getIndexBtnUpTexture(),
                                                    Scale9ImageFactory::getIndexBtnDownTexture(), true, 0, 0,
                                                    kGlowColor);
        const int position = static_cast<int>(i);
        _indexListeners.push_back(
            tab->addEventListener(engine::DisplayEvent::TRIGGERED, [this, position](engine::Event&) { setIndex(position); }));
        _indexBtns.push_back(tab);
        _indexBtnContainer->add(tab);
    }
    // Placed once the tabs have given the row its width and height. Four tabs of 155 with gaps of
    // 12 make 656, so on a stage 960 wide x is 152; a row 51 high gets y = 140 - 51 + 2 = 91 and
    // overlaps the strip by 2.
    _indexBtnContainer->setPos((GameConstData::STAGE_WIDTH - _indexBtnContainer->width()) / 2,
                               stripY - _indexBtnContainer->height() + 2 + yOffset);
    addChild(_indexBtnContainer);
}

void BaseIndexAppPanel::setIndex(int value) {
    if (value == _index) return;
    _index = value;
    // Restyles the whole row, so the tab chosen before loses its mark without being remembered.
    for (std::size_t i = 0; i < _indexBtns.size(); ++i) {
        const bool chosen = static_cast<int>(i) == value;
        detail::styleTab(*_indexBtns[i], chosen, chosen ? kChosenColor : kGlowColor, chosen);
    }
}

void BaseIndexAppPanel::dispose() {
    // Tabs and handles were added in pairs, so one position serves both lists.
    for (std::size_t i = 0; i < _indexBtns.size(); ++i) _indexBtns[i]->removeEventListener(_indexListeners[i]);
    _indexListeners.clear();
    _indexBtns.clear();
    _indexBtnContainer.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
