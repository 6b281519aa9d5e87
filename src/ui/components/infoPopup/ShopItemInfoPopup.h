#pragma once
// The consumable popup "详  情" (660 × 420): the consumable's icon, name and
// count, its effect and story and, opened with buttons, "使用" and "使用10次"
// ("使用10次" only while ten or more are held). An experience pill opens the
// hero picker to feed one or ten; evolution fragments read "合成" and make one
// awakening pill (30006) of every 300 (no button below 300); any other
// consumable is used on the server, which sends the rewards (stamina items
// add their stamina on top, beyond the cap).
//
// In the tutorial the uses are local: each gives the next piece of the
// tutorial's list (30001, then 20001) without a request; once the list is
// used up a use gives nothing and changes nothing. Single and ten-fold uses
// need the server: offline they show "离线模式无法连接服务器" and change nothing.
//
// After a use that leaves items the tap that dismisses the reward popup no
// longer closes this one; its close button does. A reply arriving after the
// popup went away still changes the player state, never the popup.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "utils/GameUtils.h"
#include "ui/components/infoPopup/InfoPopup.h"

namespace varnholt {

class LabBtn;
class ShopItemInfo;
class ShopItemIcon;

class ShopItemInfoPopup : public InfoPopup {
public:
    static constexpr int W = 660;
    static constexpr int H = 420;
    static constexpr int MARGIN = 56;

    // The pieces the tutorial's uses give, taken from the end; never refilled.
    static inline std::vector<int> _ids{20001, 30001};

    explicit ShopItemInfoPopup(std::shared_ptr<ShopItemInfo> info, bool showBtns = false);
    ~ShopItemInfoPopup() override;

    // One tutorial step, then shown.
    void show() override;
    void dispose() override;
    // The count line and "使用10次" from the count; closes at 0.
    void updateCount();

    void onUse();
    void onTenUse();
    void useShopItem();
    void evoItemExChange();
    // A use of `used` items answered with its rewards.
    static void onUsed(const std::shared_ptr<ShopItemInfo>& stack, const BonusList& rewards, int used,
                       const std::weak_ptr<ShopItemInfoPopup>& popup);
    static void onExChange(const std::shared_ptr<ShopItemInfo>& stack, const std::weak_ptr<ShopItemInfoPopup>& popup);

    [[nodiscard]] const std::shared_ptr<ShopItemInfo>& info() const { return _info; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& useBtn() const { return _useBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& tenUseBtn() const { return _tenUseBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }

private:
    std::shared_ptr<ShopItemInfo> _info;
    bool _showBtns;
    std::shared_ptr<ShopItemIcon> _icon;
    std::shared_ptr<LabBtn> _useBtn, _tenUseBtn;
    std::shared_ptr<GameLab> _nameLab, _countLab, _descLab, _storyLab;
    engine::ListenerHandle _useL, _tenUseL;
};

}  // namespace varnholt
