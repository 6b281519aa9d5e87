#pragma once
// The bag (STATE_ITEM_LIST): four tabs on the left — "道具" the consumables,
// "武器", "防具" and "饰品" the equipment of one type — with the player's
// stacks or pieces two to a line, the popups of a row, the button that sells
// every free one- and two-star piece of the tab at once, and the tabs' dots
// for what is new.
//
// Entered with a JSON object {type, heroType, hideOther, isRing2} (every key
// optional) it opens the tab of `type`; without one, the tab last shown
// (consumables in the tutorial). When the screen below is the hero details,
// the bag chooses a piece for one slot of that hero (equip mode): with
// `hideOther` the other tabs are greyed and the sell button and dots stay
// hidden, pieces made for another hero class carry the "无法使用" cover, and a
// tap puts the piece on (`isRing2`: into the second ring slot) and goes back.
//
// A tab's content is built 0.1 s after the choice behind the spinner, also
// for the tab already shown. The bag is built anew on every entry; a second
// initData on the shown bag opens the tab of its data. A reply arriving after
// the bag went away still changes the player state, never the bag.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "net/ServiceLoader.h"
#include "ui/BaseIndexAppLeftPanel.h"

namespace varnholt {

class HeroInfo;
class ItemInfo;
class ItemListPanelItemView;
class ItemListPanelShopItemView;
class LabBtn;
class VScrollContainer;

class ItemListPanel : public BaseIndexAppLeftPanel {
public:
    static constexpr int TAB_ITEMS = 0;
    static constexpr int TAB_WEAPON = 1;
    static constexpr int TAB_ARMOR = 2;
    static constexpr int TAB_RING = 3;
    static constexpr int SPACING = 12;
    static constexpr int LIST_W = 800;
    static constexpr int LIST_H = 460;

    // The tab shown when the bag was last left.
    static inline int lastIndex = 0;
    // A ring chosen in equip mode goes to the second ring slot (set on entry).
    static inline bool isRing2 = false;

    explicit ItemListPanel(const std::string& panelName);
    ~ItemListPanel() override;

    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;
    void dispose() override;
    void setIndex(int value) override;
    void onBack() override;

    void updateShopItemList();
    // The pieces of the shown type in bag order; `keepScroll` puts the list
    // back where it stood.
    void updateItemList(bool keepScroll = false);
    // Worn first; with a hero type, pieces made for it first; then quality
    // (higher first), item id, strengthening level (higher first), server id.
    [[nodiscard]] static std::vector<std::shared_ptr<ItemInfo>> sortedItems(std::vector<std::shared_ptr<ItemInfo>> items,
                                                                          int heroType);
    // The sell button: the question for every free piece of quality 2 or
    // below of the tab's type, or the toast that there is none.
    void onSellAll();
    // A tap on a piece's row: its popup, or in equip mode the piece put on.
    void onItemTap(const std::shared_ptr<ItemInfo>& item);

    [[nodiscard]] int itemType() const { return _type; }
    [[nodiscard]] int heroType() const { return _heroType; }
    [[nodiscard]] bool hideOther() const { return _hideOther; }
    [[nodiscard]] bool selling() const { return _selling; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& itemList() const { return _itemList; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& shopItemList() const { return _shopItemList; }
    [[nodiscard]] const std::vector<std::shared_ptr<ItemListPanelItemView>>& itemRows() const { return _itemRows; }
    [[nodiscard]] const std::vector<std::shared_ptr<ItemListPanelShopItemView>>& shopItemRows() const {
        return _shopRows;
    }
    [[nodiscard]] const std::shared_ptr<LabBtn>& sellBtn() const { return _sellBtn; }

protected:
    void onIndexBtnClick(int position) override;

private:
    void buildContent();
    void applyCovers();
    void equip(const std::shared_ptr<ItemInfo>& item, const std::shared_ptr<HeroInfo>& hero);
    [[nodiscard]] std::string tabLabel() const;

    int _type = 1;
    int _heroType = 0;
    bool _hideOther = false;
    bool _selling = false;
    std::shared_ptr<VScrollContainer> _itemList, _shopItemList;
    std::vector<std::shared_ptr<ItemListPanelItemView>> _itemRows;
    std::vector<std::shared_ptr<ItemListPanelShopItemView>> _shopRows;
    std::shared_ptr<LabBtn> _sellBtn;
    engine::ListenerHandle _sellL, _itemListL, _shopListL;
    std::optional<ServiceLoader::EndWatch> _sellWatch;
    // Delayed builds and replies reach the bag only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
