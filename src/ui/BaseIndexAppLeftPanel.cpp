/*
 * Builds a column of tabs beside a line, tracks the chosen one and delays the building of its
 * content. A derived screen calls buildIndexBtns first and setIndex after it, because setIndex
 * styles just the tabs that exist and ignores a repeated value. A tap runs onIndexBtnClick, then
 * setIndex; the screen may pass its content work to buildTabLater, which holds one waiting build
 * at a time.
 */
#include "ui/BaseIndexAppLeftPanel.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/VBox.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/detail/TabLook.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
constexpr std::uint32_t kChosenColor = 0xFFF954;
constexpr std::uint32_t kNormalColor = 0xFFFDF2;
}  // namespace

BaseIndexAppLeftPanel::BaseIndexAppLeftPanel(std::string moduleName, bool withBackButton)
    : AppPanel(std::move(moduleName), withBackButton) {}

// Meant for one call per panel: tabs and listeners are appended, and dispose pairs them by
// position.
void BaseIndexAppLeftPanel::buildIndexBtns(const std::vector<std::string>& labels) {
    auto line = std::make_shared<engine::Quad>(2, LINE_HEIGHT, 0xBBA278);
    line->setTouchable(false);
    line->setPos(120 + GameConstData::getDetalX(), LINE_Y);
    addChild(line);

    _indexBtnContainer = std::make_shared<VBox>();
    _indexBtnContainer->setSpacing(12);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto tab = TextureManager::createLeftIndexLabBtn(labels[i]);
        const int position = static_cast<int>(i);
        _indexListeners.push_back(tab->addEventListener(
            engine::DisplayEvent::TRIGGERED, [this, position](engine::Event&) { onIndexBtnClick(position); }));
        _indexBtns.push_back(tab);
        _indexBtnContainer->add(tab);
    }
    // Placed after the tabs are in, since it needs the width: with the line at 120 and a column of
    // 110, x is 120 - 110 - 4 = 6.
    _indexBtnContainer->setPos(line->x() - _indexBtnContainer->width() - 4, line->y() + 6);
    addChild(_indexBtnContainer);

    _content = std::make_shared<engine::Sprite>();
    _content->setPos(line->x(), line->y());
    addChild(_content);
}

void BaseIndexAppLeftPanel::onIndexBtnClick(int position) { setIndex(position); }

void BaseIndexAppLeftPanel::setIndex(int value) {
    // The index starts at -1, so the first setIndex(0) passes and styles the tabs.
    if (value == _index) return;
    _index = value;
    for (std::size_t i = 0; i < _indexBtns.size(); ++i) {
        const bool chosen = static_cast<int>(i) == value;
        detail::styleTabKeepGlow(*_indexBtns[i], chosen, chosen ? kChosenColor : kNormalColor);
    }
}

void BaseIndexAppLeftPanel::buildTabLater(std::function<void()> build) {
    LoadingSpinner::show();
    if (_tabBuild) engine::Stage::juggler().remove(_tabBuild);
    const std::weak_ptr<int> alive = _tabAlive;
    _tabBuild = GameUtils::addSimpleDelayCall(
        [this, alive, build = std::move(build)] {
            // The token is checked before any member is touched, as the panel may be gone by now.
            if (!alive.lock()) return;
            // Cleared before the build, so buildPending is already false while the content is
            // made.
            _tabBuild.reset();
            build();
            LoadingSpinner::hide();
        },
        TAB_BUILD_DELAY_SECONDS);
}

void BaseIndexAppLeftPanel::dispose() {
    // Dropped first: from here on a delayed build that still fires returns at once.
    _tabAlive.reset();
    if (_tabBuild) {
        // The build that would have taken the spinner down is dropped.
        engine::Stage::juggler().remove(_tabBuild);
        LoadingSpinner::hide();
    }
    _tabBuild.reset();
    for (std::size_t i = 0; i < _indexBtns.size(); ++i) _indexBtns[i]->removeEventListener(_indexListeners[i]);
    _indexListeners.clear();
    _indexBtns.clear();
    _indexBtnContainer.reset();
    _content.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
