#pragma once
// The second raid's screen (STATE_RAID_SOUTH_MAN, 钢铁孟获): the first raid's
// screen with the "/Meng/" requests, its own tab contents, the help page 7 and
// a remembered tab of its own, so that the two screens open on their tabs
// apart.
#include "panelModules/raid/RaidPanel.h"

namespace varnholt {

class RaidSouthManPanl : public RaidPanel {
public:
    // The tab the second raid's screen showed when it was last left.
    static inline int _SouthManPanllastIndex = 0;

    explicit RaidSouthManPanl(const std::string& panelName);

    void show() override;
    void hide() override;
    void getInfo() override;
    void onGetLastRaidInfo(const nlohmann::json& data) override;
    void onGetRaidInfo(const nlohmann::json& data) override;

    // Sets the inherited index.
    void setRaidSouthPanelIndex(int value) { setIndex(value); }
};

}  // namespace varnholt
