// Frames of the bag and the item popups for looking at: the four tabs, the
// equip mode, a worn four-star weapon's popup, strengthening and its success
// popup, the decomposition question and the consumable popup for a pill, a
// stamina item and fragments. Saved in the build's screenshot folder.
#include <gtest/gtest.h>

#include "panelModules/itemList/BagFixture.h"
#include "ui/components/infoPopup/ItemDecomposeConfirmPopup.h"
#include "ui/components/infoPopup/ItemImprovePopup.h"
#include "ui/components/infoPopup/ItemImproveSucPopup.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"

using namespace varnholt;
using nlohmann::json;

namespace {

class BagShots : public BagFixture {
protected:
    BagShots() {
        me().setGold(52000);
        me().setDiamond(800);
        auto liu = hero(10001, 501);
        hero(10002, 502);
        _worn = piece(41001, 1, 3);
        liu->equipItem(_worn);
        int sid = 10;
        for (int id : {51001, 31001, 31002, 41003, 21001, 11002, 10001, 42001, 32001, 22001, 12001, 53001, 43001,
                       33001, 23001, 13001}) {
            ++sid;
            piece(id, sid, id > 30000 ? sid % 7 : 0);
        }
        for (const auto& [id, count] : std::initializer_list<std::pair<int, int>>{
                 {30002, 25}, {30003, 4}, {60001, 12}, {60002, 1}, {30007, 650}, {40001, 80}, {40002, 12},
                 {20004, 3}})
            stack(id, count);
    }
    std::shared_ptr<ItemInfo> _worn;
};

}  // namespace

TEST_F(BagShots, TheFourTabs) {
    auto bag = enterBag(json{{"type", 0}});
    ASSERT_TRUE(bag);
    vtest::savePanelShot(hs, "bag-items");
    for (const auto& [tab, name] : {std::pair{1, "bag-weapons"}, std::pair{2, "bag-armour"}, std::pair{3, "bag-rings"}}) {
        bag->setIndex(tab);
        advance(150);
        vtest::savePanelShot(hs, name);
    }
}

TEST_F(BagShots, EquipMode) {
    auto mage = me().getHeroBySID(502);
    ASSERT_TRUE(mage);
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_INFO, HeroInfoStateData{mage, {}, true, true});
    auto bag = enterBag(json{{"type", 1}, {"heroType", 2}, {"hideOther", true}});
    ASSERT_TRUE(bag);
    vtest::savePanelShot(hs, "bag-equip-mode");
}

TEST_F(BagShots, EquipmentPopups) {
    auto bag = enterBag(json{{"type", 1}});
    ASSERT_TRUE(bag);
    auto detail = std::make_shared<ItemInfoPopup>(_worn, true);
    detail->show();
    vtest::savePanelShot(hs, "item-popup-worn-q4");
    detail->onImproveClick();
    vtest::savePanelShot(hs, "item-improve");
    auto improve = shownPopup<ItemImprovePopup>();
    ASSERT_TRUE(improve);
    improve->onConfirm();
    advance(500);
    vtest::savePanelShot(hs, "item-improve-success");
    PopupManager::removeAll(true);
    std::make_shared<ItemDecomposeConfirmPopup>(_worn)->show();
    vtest::savePanelShot(hs, "item-decompose");
}

TEST_F(BagShots, ConsumablePopups) {
    auto bag = enterBag(json{{"type", 0}});
    ASSERT_TRUE(bag);
    for (const auto& [id, name] :
         {std::pair{30002, "consumable-pill"}, std::pair{60001, "consumable-stamina"}, std::pair{30007, "consumable-fragments"}}) {
        auto popup = std::make_shared<ShopItemInfoPopup>(me().getShopItem(id), true);
        popup->show();
        vtest::savePanelShot(hs, name);
        popup->hide();
    }
}
