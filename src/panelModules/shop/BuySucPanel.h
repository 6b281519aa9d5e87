#pragma once
// The popup after a purchase: "主公，您购买的“…”已放入背包。" with "查看背包",
// which opens the bag on its first tab. A tap on the dimming closes it.
#include <memory>
#include <string>

#include "toolkit/slComponent/MaskClickHidePopup.h"

namespace varnholt {

class GameLab;
class LabBtn;

class BuySucPanel : public MaskClickHidePopup {
public:
    static constexpr int W = 668;
    static constexpr int H = 210;

    explicit BuySucPanel(const std::string& itemName);

    [[nodiscard]] std::string text() const;
    [[nodiscard]] const std::shared_ptr<LabBtn>& bagBtn() const { return _bagBtn; }
    void dispose() override;

private:
    std::shared_ptr<GameLab> _lab;
    std::shared_ptr<LabBtn> _bagBtn;
};

}  // namespace varnholt
