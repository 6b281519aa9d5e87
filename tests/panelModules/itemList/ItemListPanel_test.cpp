// The bag: the tab an entry opens, the equip mode for one slot of a hero
// (covers, order, the equip request and its refusals), selling every free
// low-quality piece at once against the loopback game server, the rows, and
// the order of the equipment lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "data/info/event/MyEvent.h"
#include "data/staticData/sds/ItemSDS.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "panelModules/itemList/BagFixture.h"
#include "panelModules/itemList/ItemListPanelItemView.h"
#include "panelModules/itemList/ItemListPanelShopItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "toolkit/utils/Random.h"
#include "engine/display/Image.h"
#include "ui/Alert.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"

using namespace varnholt;
using nlohmann::json;
using Q = QelPanelManager;

namespace {

class Bag : public BagFixture {
protected:
    // The hero details below the bag, for the equip mode.
    void heroInfoBelow(const std::shared_ptr<HeroInfo>& h) {
        Q::setPanelState(Q::STATE_HERO_INFO, HeroInfoStateData{h, {}, true, true});
    }
    static std::vector<int> sids(const ItemListPanel& bag) {
        std::vector<int> out;
        for (const auto& row : bag.itemRows()) out.push_back(row->info()->sid());
        return out;
    }
};

// Not greyed; a tab not chosen takes taps too.
bool tabEnabled(const ItemListPanel& bag, int tab) {
    const auto& btn = bag.indexBtns()[tab];
    return !btn->filter() && (tab == bag.index() || btn->touchable());
}
bool dot(const ItemListPanel& bag, int tab) {
    const auto& tip = bag.indexBtns()[tab]->tip();
    return tip && tip->visible();
}

}  // namespace

TEST_F(Bag, AnEntryWithoutDataOpensTheLastTabOutsideTheTutorial) {
    ItemListPanel::lastIndex = ItemListPanel::TAB_ARMOR;
    auto bag = enterBag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->index(), ItemListPanel::TAB_ARMOR);
    EXPECT_EQ(bag->itemType(), 2);
    enterMenu();
    EXPECT_EQ(ItemListPanel::lastIndex, ItemListPanel::TAB_ARMOR);

    TutorialLogic::curServerStep = 5;
    bag = enterBag();
    EXPECT_EQ(bag->index(), ItemListPanel::TAB_ITEMS);
}

TEST_F(Bag, TypeZeroOpensTheConsumablesWithEveryTabAndTheirDots) {
    stack(60001, 1);
    stack(40001, 2);
    me().hasNewItem = true;
    me().hasNewRing = true;
    auto bag = enterBag(json{{"type", 0}});
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->index(), ItemListPanel::TAB_ITEMS);
    for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(tabEnabled(*bag, tab)) << tab;
    EXPECT_FALSE(me().hasNewItem);  // cleared by the list shown
    EXPECT_TRUE(dot(*bag, ItemListPanel::TAB_RING));
    ASSERT_EQ(bag->shopItemRows().size(), 2u);
    EXPECT_EQ(bag->shopItemRows()[0]->nameText(), "体力丹");
    EXPECT_EQ(bag->shopItemRows()[1]->nameText(), "强化石x2");
    me().getShopItem(60001)->setCount(2);
    EXPECT_EQ(bag->shopItemRows()[0]->nameLab()->text(), "体力丹x2");
    // A new ring lights its tab while the bag is open; showing the tab clears it.
    bag->setIndex(ItemListPanel::TAB_RING);
    advance(150);
    EXPECT_FALSE(me().hasNewRing);
    EXPECT_FALSE(dot(*bag, ItemListPanel::TAB_RING));
    EXPECT_TRUE(bag->sellBtn()->visible());
    EXPECT_EQ(bag->sellBtn()->lab()->text(), "出售全部一星二星饰品");
}

TEST_F(Bag, EquipModeForAMagesWeaponSlot) {
    auto mage = hero(10002, 501);  // type 2
    auto other = hero(10001, 502);
    auto worn = piece(31001, 1);   // warrior's, worn by another hero
    other->equipItem(worn);
    piece(41003, 2);  // mage's
    piece(10001, 3);  // any hero's
    piece(41002, 4);  // archer's
    me().hasNewWeapon = true;
    heroInfoBelow(mage);
    auto bag = enterBag(json{{"type", 1}, {"heroType", 2}, {"hideOther", true}, {"isRing2", false}});
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->index(), ItemListPanel::TAB_WEAPON);
    for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(tabEnabled(*bag, tab), tab == ItemListPanel::TAB_WEAPON) << tab;
    EXPECT_FALSE(bag->sellBtn()->visible());
    for (int tab = 0; tab < 4; ++tab) EXPECT_FALSE(dot(*bag, tab)) << tab;
    // Worn first, then the mage's, then by quality.
    EXPECT_EQ(sids(*bag), (std::vector<int>{1, 2, 4, 3}));
    for (const auto& row : bag->itemRows()) {
        const int type = row->info()->sds()->heroType();
        EXPECT_EQ(row->masked(), type != 0 && type != 2) << row->info()->sid();
    }
    // Offline the piece goes on at once and the bag goes back.
    bag->onItemTap(me().getItemBySID(2));
    EXPECT_EQ(mage->weapon(), me().getItemBySID(2));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
}

TEST_F(Bag, EquipModeOnlineSendsTheSlotAndRefusesASecondRingOfTheSameItem) {
    online();
    auto h = hero(10001, 501);
    auto first = piece(33001, 11);
    h->equipItem(first);
    auto twin = piece(33001, 12);
    auto ring = piece(43001, 13);
    heroInfoBelow(h);
    auto bag = enterBag(json{{"type", 3}, {"heroType", 1}, {"hideOther", true}, {"isRing2", true}});
    ASSERT_TRUE(bag);
    bag->onItemTap(twin);
    EXPECT_TRUE(hasToast("同一装备只能装备一件"));
    EXPECT_EQ(sent("/Hero/equip"), 0);
    bag->onItemTap(first);  // already worn: nothing
    EXPECT_EQ(sent("/Hero/equip"), 0);
    bag->onItemTap(ring);
    settle();
    const auto* req = lastRequest("/Hero/equip");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->field("heroSid"), "501");
    EXPECT_EQ(req->field("equipSid"), "13");
    EXPECT_EQ(req->field("loc"), "4");
    EXPECT_EQ(h->ring2(), ring);
    EXPECT_EQ(h->ring(), first);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
}

TEST_F(Bag, SellAllAsksSendsTheSidsAndRemovesOnlyThePiecesSent) {
    online();
    auto h = hero(10001, 501);
    piece(10001, 21);
    piece(11001, 22);
    auto worn = piece(11002, 23);
    h->equipItem(worn);
    piece(11003, 24);
    piece(31001, 25);  // three stars: kept
    me().setGold(0);
    int goldSteps = 0;
    auto goldL = me().addEventListener(MyEvent::GOLD_CHANGE, [&](engine::Event&) { ++goldSteps; });
    // The reply waits, so a second tap meets the sale still out.
    server.on("/game/Bag/sellMultiEquips", [](const vtest::LoopbackServer::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        res.status = 200;
        res.set_content(R"({"status":200,"data":{}})", "application/json");
    });
    auto bag = enterBag(json{{"type", 1}});
    ASSERT_TRUE(bag);
    tap(*bag->sellBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，确定要出售3件武器么？您将获得300铜钱。");
    ConfirmPanel::tapConfirm();
    EXPECT_TRUE(bag->selling());
    EXPECT_TRUE(LoadingSpinner::isShown());
    bag->onSellAll();  // blocked while the first is out
    EXPECT_FALSE(ConfirmPanel::isShown());
    // A piece that would qualify arrives meanwhile: it was not sent, it stays.
    piece(10001, 26);
    settle();
    EXPECT_EQ(sent("/Bag/sellMultiEquips"), 1);
    EXPECT_EQ(lastRequest("/Bag/sellMultiEquips")->field("equipSids"), "21,22,24");
    EXPECT_EQ(me().gold(), 300);
    EXPECT_EQ(goldSteps, 3);
    EXPECT_FALSE(me().getItemBySID(21));
    EXPECT_TRUE(me().getItemBySID(23));
    EXPECT_TRUE(me().getItemBySID(25));
    EXPECT_TRUE(me().getItemBySID(26));
    EXPECT_FALSE(bag->selling());
    EXPECT_FALSE(LoadingSpinner::isShown());
    me().removeEventListener(goldL);
}

TEST_F(Bag, ARefusedSaleLetsThePlayerAskAgain) {
    online();
    piece(10001, 21);
    server.on("/game/Bag/sellMultiEquips", vtest::LoopbackServer::reply(R"({"status":3,"info":"忙"})"));
    auto bag = enterBag(json{{"type", 1}});
    ASSERT_TRUE(bag);
    bag->onSellAll();
    ConfirmPanel::tapConfirm();
    settle();
    advance(100);
    EXPECT_FALSE(bag->selling());
    EXPECT_TRUE(me().getItemBySID(21));
    Alert::hide();
    bag->onSellAll();
    EXPECT_TRUE(ConfirmPanel::isShown());
}

TEST_F(Bag, NothingToSellGivesTheToast) {
    auto h = hero(10001, 501);
    auto worn = piece(10001, 21);
    h->equipItem(worn);
    piece(31001, 22);
    auto bag = enterBag(json{{"type", 1}});
    ASSERT_TRUE(bag);
    bag->onSellAll();
    EXPECT_TRUE(hasToast("没有符合条件的装备"));
    EXPECT_FALSE(ConfirmPanel::isShown());
}

TEST_F(Bag, ARowTapOpensThePiecesPopupWithItsButtons) {
    piece(41001, 9);
    auto bag = enterBag(json{{"type", 1}});
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->itemRows().size(), 1u);
    tap(*bag->itemRows()[0]->background());
    auto popup = shownPopup<ItemInfoPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->changeBtn()->lab()->text(), "装备");
    // The sale from the popup rebuilds the list.
    popup->onSellClick();
    ConfirmPanel::tapConfirm();
    EXPECT_TRUE(bag->itemRows().empty());
}

TEST_F(Bag, BackFromTheBagOverTheHeroListGoesToTheMainMenu) {
    Q::setPanelState(Q::STATE_HERO_LIST);
    advance(200);
    auto bag = enterBag();
    ASSERT_TRUE(bag);
    bag->onBack();
    advance(100);
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

TEST_F(Bag, ASecondInitDataOpensTheTabOfItsData) {
    auto bag = enterBag(json{{"type", 0}});
    ASSERT_TRUE(bag);
    bag->initData(json{{"type", 2}});
    advance(150);
    EXPECT_EQ(bag->index(), ItemListPanel::TAB_ARMOR);
}

TEST_F(Bag, AShuffledMixedListSortsToOneOrder) {
    auto h = hero(10001, 501);
    std::vector<std::shared_ptr<ItemInfo>> items;
    int sid = 100;
    for (int id : {41001, 41002, 41003, 10001, 11002, 51001, 31002, 31003, 41001, 41002}) {
        ++sid;
        items.push_back(std::make_shared<ItemInfo>(id, sid, sid % 3 == 0 ? 0 : 4));
    }
    h->equipItem(items[7]);
    for (int heroType : {0, 1, 2}) {
        const auto sorted = ItemListPanel::sortedItems(items, heroType);
        for (int seed = 1; seed <= 20; ++seed) {
            auto shuffled = items;
            Random::seed(seed);
            for (std::size_t i = shuffled.size(); i > 1; --i)
                std::swap(shuffled[i - 1], shuffled[Random::integer(static_cast<int>(i))]);
            EXPECT_EQ(ItemListPanel::sortedItems(shuffled, heroType), sorted) << heroType << " " << seed;
        }
        EXPECT_EQ(sorted.front(), items[7]);  // worn first
        if (heroType == 2) {
            EXPECT_EQ(sorted[1]->sds()->heroType(), 2);
        }
    }
    Random::unseed();
}

TEST_F(Bag, AListChangeKeepsTheScrollChoosingTheTabAgainGoesBackToTheTop) {
    for (int sid = 1; sid <= 30; ++sid) piece(10001, sid);
    auto bag = enterBag(json{{"type", 1}});
    ASSERT_TRUE(bag);
    bag->itemList()->setVerticalScrollPosition(300);
    me().removeItem(me().getItemBySID(30));
    me().dispatchEvent(MyEvent(MyEvent::ITEM_LIST_CHANGE));
    EXPECT_EQ(bag->itemRows().size(), 29u);
    EXPECT_DOUBLE_EQ(bag->itemList()->verticalScrollPosition(), 300);
    // The tab already shown, chosen again: built again behind the spinner, at the top.
    bag->setIndex(ItemListPanel::TAB_WEAPON);
    EXPECT_TRUE(bag->buildPending());
    EXPECT_TRUE(LoadingSpinner::isShown());
    advance(150);
    EXPECT_FALSE(bag->buildPending());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_DOUBLE_EQ(bag->itemList()->verticalScrollPosition(), 0);
}
