#pragma once
// The attack tab of the second raid (钢铁孟获): the first raid's tab with the
// "/Meng/" requests, the raidMeng table, its own portrait, texts and battle
// state, and a daily strike limit: once the strikes made reach the day's
// limit, no strike control is shown at all.
#include "panelModules/raid/RaidProcContainer.h"

namespace varnholt {

class RaidSouthProcContainer : public RaidProcContainer {
public:
    void enterRaid(const std::string& key) override;
    void onDetailBtnClick() override;
    void buildLabs() override;
    void updateHPBar() override;
    void buildAvatar() override;
    void onGetRaidStatusInfo(const nlohmann::json& data) override;
    void updateLabs() override;
    void onUseDiamondBtnClick() override;
    void updateRankList() override;
    void onEnterBtnClick() override;
    void updateBtns() override;

    // No strike is left today.
    [[nodiscard]] bool limitReached() const;

protected:
    friend class RaidProcContainer;
    RaidSouthProcContainer() = default;

    [[nodiscard]] bool hasStrikeLimit() const override { return true; }
    [[nodiscard]] std::string controller() const override { return "/Meng/"; }
};

}  // namespace varnholt
