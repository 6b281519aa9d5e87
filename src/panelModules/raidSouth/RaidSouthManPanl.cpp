/*
 * Chooses, for each tab of the second raid's screen, the request to send and the container that
 * shows its reply. The tab in view is kept in a static, written by hide and read by show, so it
 * outlives the panel object.
 */
#include "panelModules/raidSouth/RaidSouthManPanl.h"

#include <nlohmann/json.hpp>

#include "panelModules/raidSouth/RaidSouthManResultContainer.h"
#include "panelModules/raidSouth/RaidSouthProcContainer.h"

namespace varnholt {

RaidSouthManPanl::RaidSouthManPanl(const std::string& panelName) : RaidPanel(panelName) {}

void RaidSouthManPanl::show() {
    BaseIndexAppLeftPanel::show();
    // No tab has index -1, so the restored tab counts as a change even when it is the one shown
    // before.
    _index = -1;
    setRaidSouthPanelIndex(_SouthManPanllastIndex);
}

void RaidSouthManPanl::hide() {
    // Stored before leave(), so nothing done while leaving can alter the remembered tab.
    _SouthManPanllastIndex = index();
    leave();
}

void RaidSouthManPanl::getInfo() {
    if (index() == TAB_PROC)
        load(&UrlLoaderService::getRaidSouthManInfo, &RaidPanel::onGetRaidInfo);
    else
        load(&UrlLoaderService::getLastRaidSouthManInfo, &RaidPanel::onGetLastRaidInfo);
}

void RaidSouthManPanl::onGetLastRaidInfo(const nlohmann::json& data) {
    addResult(std::make_shared<RaidSouthManResultContainer>(), data);
}

void RaidSouthManPanl::onGetRaidInfo(const nlohmann::json& data) {
    addProc(RaidProcContainer::create<RaidSouthProcContainer>(), data);
}

}  // namespace varnholt
