#pragma once
// A row of the bag's consumables: the consumable's icon, its name (followed
// by "x" and the count above 1) and its effect text. The row follows its
// stack's count from construction.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "panelModules/itemList/ItemListRow.h"

namespace varnholt {

class GameLab;
class ShopItemInfo;

class ItemListPanelShopItemView : public ItemListRow {
public:
    explicit ItemListPanelShopItemView(std::shared_ptr<ShopItemInfo> info);
    ~ItemListPanelShopItemView() override;

    [[nodiscard]] const std::shared_ptr<ShopItemInfo>& info() const { return _info; }
    void setInfo(std::shared_ptr<ShopItemInfo> info);
    // The name text: the name, and "x" with the count above 1.
    [[nodiscard]] std::string nameText() const;
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    void dispose() override;

protected:
    void buildContent() override;

private:
    void watch();

    std::shared_ptr<ShopItemInfo> _info;
    std::shared_ptr<GameLab> _nameLab, _descLab;
    engine::ListenerHandle _countL;
};

}  // namespace varnholt
