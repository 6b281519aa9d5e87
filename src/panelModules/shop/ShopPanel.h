#pragma once
// The tavern and item shop screen (state STATE_SHOP): the tab "酒馆" with the
// four recruit cards and the tab "商铺" with the grid of the item shop's
// offers, five to a row; "充值" leads to the cash shop, beside the
// first-purchase badge. Built anew on every entry: it starts on the tavern,
// asks the server for the recruit state (the cards stay hidden until it
// arrives; a refusal is asked again a second later while the screen lives)
// and for the offers each time the shop tab opens. Offline it shows the
// recruit state as held and every row of the shop item table.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/JugglerHandle.h"
#include "ui/BaseIndexAppPanel.h"

namespace engine {
class Image;
}  // namespace engine

namespace varnholt {

class ItemShopItemView;
class LabBtn;
class TravenHeroItemView;
class VScrollContainer;

class ShopPanel : public BaseIndexAppPanel {
public:
    static constexpr int PER_ROW = 5;

    explicit ShopPanel(const std::string& panelName);
    ~ShopPanel() override;

    void initData(const std::any& data = {}) override;
    void setIndex(int value) override;
    void onBack() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<TravenHeroItemView>>& cards() const { return _cards; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& travenContent() const { return _travenContent; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& itemShopContent() const { return _itemShopContent; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& contentContainer() const { return _contentContainer; }
    [[nodiscard]] const std::vector<std::shared_ptr<ItemShopItemView>>& shopItems() const { return _shopItems; }
    // The number of tiles in each row of the grid, in order.
    [[nodiscard]] std::vector<int> rowSizes() const;
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& grid() const { return _grid; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& getCashBtn() const { return _getCashBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& firstPayImg() const { return _firstPayImg; }

private:
    void rebuild();
    void requestRecruitState();
    void onRecruitState();
    void onShopList(const nlohmann::json& data);
    void buildGrid();
    std::weak_ptr<ShopPanel> weakSelf();

    std::shared_ptr<engine::Sprite> _contentContainer;
    std::shared_ptr<engine::Sprite> _travenContent;
    std::shared_ptr<engine::Sprite> _getHeroContainer;
    std::shared_ptr<engine::Sprite> _itemShopContent;
    std::vector<std::shared_ptr<TravenHeroItemView>> _cards;
    std::vector<std::shared_ptr<ItemShopItemView>> _shopItems;
    std::shared_ptr<VScrollContainer> _grid;
    std::shared_ptr<LabBtn> _getCashBtn;
    std::shared_ptr<engine::Image> _firstPayImg;
    engine::JugglerHandle _rebuildCall;
    engine::JugglerHandle _retryCall;
    std::vector<engine::ListenerHandle> _dataListeners;
    bool _disposed = false;
};

}  // namespace varnholt
