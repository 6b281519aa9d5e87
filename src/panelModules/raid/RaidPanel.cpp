/*
 * Runs a two-tab screen on which selecting a tab empties the content area and requests its data
 * again. Control passes from reselect through setIndex, clearContent and getInfo to load, and the
 * reply then builds the tab's container. _load numbers the selections and _alive marks the panel's
 * lifetime; a reply is used only while both still hold.
 */
#include "panelModules/raid/RaidPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "engine/display/Sprite.h"
#include "managers/QelPanelManager.h"
#include "panelModules/raid/RaidProcContainer.h"
#include "panelModules/raid/RaidResultContainer.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/LoadingSpinner.h"

namespace varnholt {

RaidPanel::RaidPanel(const std::string& panelName) : BaseIndexAppLeftPanel(panelName, false) {
    buildIndexBtns({"讨伐", "上次\n战况"});
    buildBackBtn("backBtn");
    buildHelpBtn(*this, HELP_X + GameConstData::getDetalX(), HELP_Y);
}

RaidPanel::~RaidPanel() = default;

void RaidPanel::show() {
    BaseIndexAppLeftPanel::show();
    reselect(_lastIndex);
}

void RaidPanel::hide() {
    // Read before leave, which disposes the panel.
    _lastIndex = index();
    leave();
}

void RaidPanel::onBack() { QelPanelManager::setToMain(); }

void RaidPanel::onIndexBtnClick(int position) { reselect(position); }

void RaidPanel::reselect(int value) {
    // -1 is neither tab, so the value set next always differs from the current index, even when
    // the same tab is chosen again.
    _index = -1;
    setIndex(value);
}

void RaidPanel::setIndex(int value) {
    // Any other value, such as 5, falls back to tab 0, which also keeps the button lookup below in
    // range.
    if (value != TAB_PROC && value != TAB_RESULT) value = TAB_PROC;
    BaseIndexAppLeftPanel::setIndex(value);
    // The tab shown stays touchable: a tap on it loads it again.
    indexBtns()[static_cast<std::size_t>(value)]->setTouchable(true);
    // The order matters: clearContent raises _load and load captures the new number. The other way
    // round, the request just sent would count as outdated at once.
    clearContent();
    getInfo();
}

void RaidPanel::clearContent() {
    // A load still under way no longer builds anything.
    ++_load;
    _procContainer.reset();
    _resultContainer.reset();
    if (content()) content()->removeChildren(0, -1, true);
}

void RaidPanel::getInfo() {
    if (index() == TAB_PROC)
        load(&UrlLoaderService::getRaidInfo, &RaidPanel::onGetRaidInfo);
    else
        load(&UrlLoaderService::getLastRaidInfo, &RaidPanel::onGetLastRaidInfo);
}

void RaidPanel::load(void (*send)(UrlLoaderService::Callback), void (RaidPanel::*onReply)(const nlohmann::json&)) {
    // Offline no request is sent and the tab stays empty.
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    _waiting = true;
    // The weak pointer lets the panel die while a request is open, and it is tested first because
    // _load is read through this. A request sent at _load 3 is ignored once another selection has
    // made it 4.
    send([this, onReply, load = _load, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
        if (!alive.lock() || load != _load) return;
        _waiting = false;
        LoadingSpinner::hide();
        (this->*onReply)(data);
    });
}

void RaidPanel::onGetRaidInfo(const nlohmann::json& data) { addProc(RaidProcContainer::create(), data); }

void RaidPanel::onGetLastRaidInfo(const nlohmann::json& data) {
    addResult(std::make_shared<RaidResultContainer>(), data);
}

void RaidPanel::addProc(std::shared_ptr<RaidProcContainer> container, const nlohmann::json& data) {
    _procContainer = std::move(container);
    // The container may ask for a reload at a later time, so the hook checks that the panel still
    // exists.
    _procContainer->onReloadWanted = [this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.lock()) reselect(TAB_PROC);
    };
    content()->addChild(_procContainer);
    _procContainer->onAdd(data);
}

void RaidPanel::addResult(std::shared_ptr<RaidResultContainer> container, const nlohmann::json& data) {
    _resultContainer = std::move(container);
    content()->addChild(_resultContainer);
    _resultContainer->onAdd(data);
}

void RaidPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Reset first, so that a reply or reload hook arriving from here on finds its weak pointer
    // expired.
    _alive.reset();
    // The reply that would have taken the spinner down is dropped.
    if (_waiting) LoadingSpinner::hide();
    _waiting = false;
    // The content's dispose stops the attack tab's timer.
    clearContent();
    BaseIndexAppLeftPanel::dispose();
}

}  // namespace varnholt
