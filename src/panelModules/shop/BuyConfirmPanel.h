#pragma once
// The purchase confirmation of the item shop: the offer's icon, name and
// description, the count with its four step buttons (-10, -1, +1, +10, each
// repeating while held) and the total price; "确定" buys, "取消" closes.
//
// The count runs from 1 to the maximum: what the player can afford of the
// row's price (at least 1), capped by the purchases left (-1 = no limit). An
// offer with no purchase left has the maximum 0: the count shows 0 and "确定"
// is off. A row without any price counts as jade 0; its maximum is its limit.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IPopupable.h"

namespace varnholt {

class GameBtn;
class GameLab;
class LabBtn;
class ShopBuyConfirmAddBtn;
class ShopItemSDS;

class BuyConfirmPanel : public engine::Sprite, public IPopupable {
public:
    static constexpr int W = 668;
    static constexpr int H = 315;

    BuyConfirmPanel(std::shared_ptr<const ShopItemSDS> sds, int countLimit);
    ~BuyConfirmPanel() override;

    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return true; }
    void show() override;
    void hide() override;

    [[nodiscard]] int curCount() const { return _curCount; }
    void setCurCount(int value);
    [[nodiscard]] int maxCount() const { return _maxCount; }
    // The price of one unit: the gold price when set, else the jade price.
    [[nodiscard]] int price() const;
    [[nodiscard]] bool isGoldRow() const;

    [[nodiscard]] std::string countText() const;
    [[nodiscard]] std::string priceText() const;
    [[nodiscard]] const std::shared_ptr<ShopBuyConfirmAddBtn>& minus1Btn() const { return _minus1; }
    [[nodiscard]] const std::shared_ptr<ShopBuyConfirmAddBtn>& plus1Btn() const { return _plus1; }
    [[nodiscard]] const std::shared_ptr<ShopBuyConfirmAddBtn>& minus10Btn() const { return _minus10; }
    [[nodiscard]] const std::shared_ptr<ShopBuyConfirmAddBtn>& plus10Btn() const { return _plus10; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& okBtn() const { return _okBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& cancelBtn() const { return _cancelBtn; }

    // The maximum count of a row for a player with that gold and jade.
    [[nodiscard]] static int maxCountOf(const ShopItemSDS& sds, int countLimit, double gold, double jade);

    void dispose() override;

private:
    void onConfirm();

    std::shared_ptr<const ShopItemSDS> _sds;
    int _countLimit;
    int _maxCount = 1;
    int _curCount = 1;
    std::shared_ptr<engine::Sprite> _countBox;
    std::shared_ptr<GameLab> _countLab;
    std::shared_ptr<GameLab> _priceLab;
    std::shared_ptr<ShopBuyConfirmAddBtn> _minus1, _plus1, _minus10, _plus10;
    std::shared_ptr<LabBtn> _okBtn, _cancelBtn;
};

}  // namespace varnholt
