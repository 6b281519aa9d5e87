#pragma once
// The report tab of the second raid: the first raid's report read from
// `mengInfo`, with 孟获 in its texts and the "/Meng/rcvReward" claim.
#include "panelModules/raid/RaidResultContainer.h"

namespace varnholt {

class RaidSouthManResultContainer : public RaidResultContainer {
public:
    void onBonusBtnClick() override;
    void onAdd(const nlohmann::json& data) override;
};

}  // namespace varnholt
