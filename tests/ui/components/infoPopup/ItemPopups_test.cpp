// The item popups: the info popup base on the popup layer and the dim mask,
// the equipment detail popup's buttons and sale, strengthening with its
// success popup, decomposition, and the consumable popup's uses — online
// against the loopback game server, offline, and in the tutorial.
#include <gtest/gtest.h>

#include "data/gameConst/BonusConst.h"
#include "engine/display/Quad.h"
#include "data/info/HeroInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "panelModules/itemList/BagFixture.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "ui/components/infoPopup/InfoPopup.h"
#include "ui/components/infoPopup/ItemDecomposeConfirmPopup.h"
#include "ui/components/infoPopup/ItemImprovePopup.h"
#include "ui/components/infoPopup/ItemImproveSucPopup.h"
#include "ui/components/infoPopup/ItemInfoPopup.h"
#include "ui/components/infoPopup/ShopItemInfoPopup.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// In the tests below piece(id, sid, level) puts a piece of equipment into the bag, at level 0 when
// no level is given, and stack(id, count) a pile of consumables.
class ItemPopups : public BagFixture {};

// A bare info popup: closing on the mask or not, with or without close button.
class Plain : public InfoPopup {
public:
    // With closes set to false the close button is the one way out that a player has.
    explicit Plain(bool closeBtn, bool closes = true) : InfoPopup("详  情") {
        _clickHideEnable = closes;
        if (closeBtn) buildCloseBtn();
    }
};

// The place of an object among the children of the popup layer, where a higher index is drawn
// further in front; -1 when there is no layer or the object hangs elsewhere.
template <class T>
int layerIndex(const std::shared_ptr<T>& object) {
    const auto& layer = PopupManager::CONTAINER();
    return layer && object->parent() == layer.get() ? layer->getChildIndex(object.get()) : -1;
}

// The first open popup of the type or of a type derived from it, or null when none is up.
template <class T>
std::shared_ptr<T> shown() {
    for (const auto& p : PopupManager::getInstance().popups())
        if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
    return nullptr;
}

// Buttons that a popup does not have are null and drop out, so one comparison checks both which
// buttons exist and what they say. The order is the one listed here, not read from the screen.
std::vector<std::string> captions(const ItemInfoPopup& popup) {
    std::vector<std::string> out;
    for (const auto& btn : {popup.changeBtn(), popup.improveBtn(), popup.decomposeBtn(), popup.sellBtn()})
        if (btn) out.push_back(btn->lab()->text());
    return out;
}

}  // namespace

TEST_F(ItemPopups, AnInfoPopupOpensBeneathThePopupsUpAndTheMask) {
    auto top = std::make_shared<Plain>(true);
    top->show();
    auto under = std::make_shared<Plain>(false);
    under->show();
    const auto& mask = PopupManager::getInstance().overlapMask();
    // The popup shown second goes under the mask and the first one stays in front: under, mask,
    // top. The mask therefore dims the later popup until the first is closed.
    EXPECT_LT(layerIndex(under), layerIndex(mask));
    EXPECT_LT(layerIndex(mask), layerIndex(top));
    EXPECT_TRUE(top->closeBtn());
    EXPECT_FALSE(under->closeBtn());  // only the mask or its own action closes it
    tap(*top->closeBtn());
    EXPECT_FALSE(PopupManager::contain(top));
    // With the front popup gone, the tap closes the one left, whose flag is on by default.
    tapMask();
    EXPECT_FALSE(PopupManager::contain(under));
}

TEST_F(ItemPopups, OneMaskTapClosesOnlyThePopupsWhoseFlagIsSet) {
    auto stays = std::make_shared<Plain>(true, false);
    stays->show();
    auto goes = std::make_shared<Plain>(true, true);
    goes->show();
    // Both popups are up for this one tap, so the flag of each decides and not its place in the
    // layer.
    tapMask();
    EXPECT_FALSE(PopupManager::contain(goes));
    EXPECT_TRUE(PopupManager::contain(stays));
    // A tap on the popup's own frame reaches no mask.
    const auto [x, y] = vtest::centreOf(*stays);
    touch.tap(x, y);
    // Some time passes before the check, so that a close that came late would be noticed too.
    advance(250);
    EXPECT_TRUE(PopupManager::contain(stays));
    tap(*stays->closeBtn());
    EXPECT_FALSE(PopupManager::contain(stays));
}

TEST_F(ItemPopups, ButtonsFollowTheOriginAndTheQuality) {
    auto low = piece(21001, 1);  // two stars
    auto popup = std::make_shared<ItemInfoPopup>(low, true);
    popup->show();
    // A two-star piece offers neither strengthening nor decomposition.
    EXPECT_EQ(captions(*popup), (std::vector<std::string>{"装备", "出售"}));
    // Right-aligned: the last button ends at the right margin.
    EXPECT_DOUBLE_EQ(popup->sellBtn()->x() + popup->sellBtn()->width(), ItemInfoPopup::W - 56);
    // The buttons stand 12 apart and are laid out from the right, so the first one moves with the
    // number of buttons.
    EXPECT_DOUBLE_EQ(popup->changeBtn()->x() + popup->changeBtn()->width() + 12, popup->sellBtn()->x());
    popup->hide();

    auto top = piece(41001, 2, 10);
    // Opened from a hero, the first caption reads "更换" where the bag shows "装备".
    auto fromHero = std::make_shared<ItemInfoPopup>(top, true, true, 1, false);
    EXPECT_EQ(captions(*fromHero), (std::vector<std::string>{"更换", "强化", "分解", "出售"}));
    // At level 10 the button stays in the row and keeps its caption; it just takes no touches.
    EXPECT_FALSE(fromHero->improveBtn()->touchable());  // greyed at the highest level
    EXPECT_TRUE(fromHero->decomposeBtn()->touchable());

    // A piece with serial number 0 and no further arguments is for show, so the popup has no
    // buttons at all.
    auto manual = std::make_shared<ItemInfoPopup>(std::make_shared<ItemInfo>(41001, 0));
    EXPECT_TRUE(captions(*manual).empty());
}

TEST_F(ItemPopups, SellingAWornPieceTakesItOffFirstAndPaysThePrice) {
    online();
    auto h = hero(10001, 501);
    auto ring = piece(33001, 77);
    h->equipItem(ring);
    me().setGold(1000);
    auto popup = std::make_shared<ItemInfoPopup>(ring, true);
    popup->show();
    // The click only asks; nothing is sent or taken from the bag until the question is confirmed.
    popup->onSellClick();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公确定以900铜钱出售金戒么?");
    ConfirmPanel::tapConfirm();
    settle();
    const auto* sent = lastRequest("/Bag/sellEquip");
    ASSERT_TRUE(sent);
    // The server is told the serial number of the piece, not its item id, since a bag can hold
    // several pieces with one id.
    EXPECT_EQ(sent->field("equipSid"), "77");
    EXPECT_FALSE(h->ring());
    EXPECT_FALSE(me().getItemBySID(77));
    // 1000 set above plus the price of 900 named in the question.
    EXPECT_EQ(me().gold(), 1900);
    EXPECT_TRUE(hasToast("出售金戒获得900铜钱"));
    EXPECT_FALSE(PopupManager::contain(popup));
}

TEST_F(ItemPopups, TheSaleQuestionOutlivesThePopupAndSellsOnlyThatPiece) {
    auto ring = piece(33001, 77);
    // A second ring lies in the bag, so selling the wrong piece would be noticed.
    auto other = piece(33002, 78);
    me().setGold(0);
    auto popup = std::make_shared<ItemInfoPopup>(ring, true);
    popup->show();
    popup->onSellClick();
    tapMask();  // the popup goes, the question stays
    EXPECT_FALSE(PopupManager::contain(popup));
    ASSERT_TRUE(ConfirmPanel::isShown());
    // The question keeps its own hold on the ring and works without the popup on the layer.
    ConfirmPanel::tapConfirm();  // offline: at once
    EXPECT_FALSE(me().getItemBySID(77));
    EXPECT_TRUE(me().getItemBySID(78));
    EXPECT_EQ(me().gold(), 900);
    // A second yes for a piece already gone sells nothing.
    ItemInfoPopup::sell(ring);
    EXPECT_EQ(me().gold(), 900);
}

TEST_F(ItemPopups, StrengtheningCostsTheStonesOfTheQualityAndLevel) {
    // The cost is a base amount times the next level. For 41001 the base is 5 and 1: level 0 costs
    // 5 and 1, level 9 costs ten times that, 50 and 10. For 51001 at level 2 it is three times 5
    // and 1, so 15 and 3. 31001 needs a single kind of stone.
    const struct {
        int itemId, level;
        std::vector<ItemInfo::NeedItem> cost;
    } cases[] = {
        {31001, 0, {{40001, 1}}},
        {41001, 0, {{40001, 5}, {40002, 1}}},
        {41001, 9, {{40001, 50}, {40002, 10}}},
        {51001, 2, {{40002, 15}, {40003, 3}}},
    };
    for (const auto& c : cases) {
        auto item = std::make_shared<ItemInfo>(c.itemId, 1, c.level);
        EXPECT_EQ(item->getImproveNeedItems(), c.cost) << c.itemId << " L" << c.level;
        auto popup = std::make_shared<ItemImprovePopup>(item);
        // One text for each kind of stone needed. The popup is never shown, so it is disposed of
        // by hand.
        EXPECT_EQ(popup->costTexts().size(), c.cost.size());
        popup->dispose();
    }
}

TEST_F(ItemPopups, ExactlyEnoughStonesStrengthenAndLeaveNone) {
    online();
    auto weapon = piece(41001, 9);
    // Together with the next stack this is exactly the price of the first level, so the check for
    // enough stones is tried at its edge.
    stack(40001, 5);
    stack(40002, 1);
    auto popup = std::make_shared<ItemImprovePopup>(weapon);
    popup->show();
    EXPECT_EQ(popup->costTexts(), (std::vector<std::string>{"强化石x5 剩余:5", "精炼石x1 剩余:1"}));
    tap(*popup->confirmBtn());
    settle();
    ASSERT_TRUE(lastRequest("/Bag/strenEquip"));
    EXPECT_EQ(lastRequest("/Bag/strenEquip")->field("equipSid"), "9");
    EXPECT_EQ(weapon->improveLevel(), 1);
    EXPECT_FALSE(me().getShopItem(40001));  // the stacks left the bag
    EXPECT_FALSE(me().getShopItem(40002));
    // The popup moves on to the next level at once: twice the base amount, 10 and 2, with nothing
    // left of either stone.
    EXPECT_EQ(popup->costTexts(), (std::vector<std::string>{"强化石x10 剩余:0", "精炼石x2 剩余:0"}));
    EXPECT_TRUE(shown<ItemImproveSucPopup>());
    // The mask is darker while the success popup is up and returns to 0.5 once that popup is
    // dismissed.
    EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.9);
    tapMask();  // dismisses the success popup, the strengthening stays
    EXPECT_FALSE(shown<ItemImproveSucPopup>());
    EXPECT_TRUE(PopupManager::contain(popup));
    EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.5);
    tapMask();  // from now on only its close button closes it
    EXPECT_TRUE(PopupManager::contain(popup));
    // Too few stones now: the toast, nothing sent.
    const int before = sent("/Bag/strenEquip");
    // The next level needs 10 stones and the bag has none, so the tap ends at the toast before a
    // request is built.
    tap(*popup->confirmBtn());
    EXPECT_TRUE(hasToast("强化石不足!"));
    EXPECT_EQ(sent("/Bag/strenEquip"), before);
}

TEST_F(ItemPopups, FromNineToTenOneTapClosesBothAndTheDetailShowsStrengtheningGreyed) {
    // Level 9, with exactly the 50 and 10 stones that the last step costs.
    auto weapon = piece(41001, 9, 9);
    stack(40001, 50);
    stack(40002, 10);
    auto popup = std::make_shared<ItemImprovePopup>(weapon);
    popup->show();
    tap(*popup->confirmBtn());  // offline: at once
    EXPECT_EQ(weapon->improveLevel(), 10);
    ASSERT_TRUE(shown<ItemImproveSucPopup>());
    // There is no level after 10, so the strengthening popup goes together with the success popup.
    // In the test above it stayed open for the next level.
    tapMask();
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    // Built after the step, so it reads the new level when it sets up its buttons.
    auto detail = std::make_shared<ItemInfoPopup>(weapon, true);
    EXPECT_FALSE(detail->improveBtn()->touchable());
}

TEST_F(ItemPopups, TheCloseButtonReopensTheDetailTheMaskNothing) {
    auto weapon = piece(41001, 9, 3);
    auto improve = std::make_shared<ItemImprovePopup>(weapon);
    improve->show();
    tap(*improve->closeBtn());
    auto detail = shown<ItemInfoPopup>();
    ASSERT_TRUE(detail);
    // The reopened popup has the bag's caption "装备", not the one used when coming from a hero.
    EXPECT_EQ(captions(*detail), (std::vector<std::string>{"装备", "强化", "分解", "出售"}));
    // Strengthening replaces the detail popup, so the two are not up at the same time.
    detail->onImproveClick();
    EXPECT_FALSE(shown<ItemInfoPopup>());
    ASSERT_TRUE(shown<ItemImprovePopup>());
    // The mask closes without going back, while the close button above led to the detail popup.
    tapMask();
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());

    // Decomposition has the same way back through its close button.
    auto decompose = std::make_shared<ItemDecomposeConfirmPopup>(weapon);
    decompose->show();
    tap(*decompose->closeBtn());
    EXPECT_TRUE(shown<ItemInfoPopup>());
}

TEST_F(ItemPopups, DecompositionTakesTheWornPieceOffAndShowsItsRewards) {
    online();
    auto h = hero(10001, 501);
    auto weapon = piece(41001, 9);
    h->equipItem(weapon);
    // Set before the tap, as the popup reads its rewards from this reply. The entry of type 6 adds
    // its number to the stack with that id, so three stones are expected below.
    answer("/Bag/breakEquip", R"({"fixedDrop":[{"type":6,"id":40002,"sid":0,"num":3}]})");
    auto popup = std::make_shared<ItemDecomposeConfirmPopup>(weapon);
    popup->show();
    EXPECT_EQ(popup->questionLab()->text(), "主公，确定要分解4星的倚天剑吗？");
    tap(*popup->confirmBtn());
    settle();
    EXPECT_EQ(lastRequest("/Bag/breakEquip")->field("equipSid"), "9");
    EXPECT_FALSE(h->weapon());
    EXPECT_FALSE(me().getItemBySID(9));
    EXPECT_EQ(me().getShopItemCount(40002), 3);
    EXPECT_FALSE(PopupManager::contain(popup));
    // One reward opens the single popup and not the panel for several.
    EXPECT_TRUE(shown<BonusPopup>());
    EXPECT_FALSE(shown<MulityBonusPanel>());
    // Clears the first round's reward, so that what is found below belongs to the second piece.
    PopupManager::removeAll(true);

    auto ring = piece(43001, 10);
    // One fixed and one extra drop: the two lists count together, so the panel for several rewards
    // opens. The stones add up to 3 + 2 = 5.
    answer("/Bag/breakEquip", R"({"fixedDrop":[{"type":6,"id":40002,"sid":0,"num":2}],)"
                              R"("exDrop":[{"type":1,"id":0,"sid":0,"num":500}]})");
    auto second = std::make_shared<ItemDecomposeConfirmPopup>(ring);
    second->show();
    tap(*second->confirmBtn());
    settle();
    EXPECT_TRUE(shown<MulityBonusPanel>());
    EXPECT_EQ(me().getShopItemCount(40002), 5);
}

TEST_F(ItemPopups, OfflineDecompositionSendsNothingAndChangesNothing) {
    auto weapon = piece(41001, 9);
    auto popup = std::make_shared<ItemDecomposeConfirmPopup>(weapon);
    popup->show();
    tap(*popup->confirmBtn());
    EXPECT_TRUE(hasToast("离线模式无法连接服务器"));
    EXPECT_TRUE(me().getItemBySID(9));
    // The popup stays, and no spinner is left turning for a request that was never sent.
    EXPECT_TRUE(PopupManager::contain(popup));
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(ItemPopups, UseTenShowsFromTenItems) {
    // Nine and ten are the two sides of the limit. The button exists in both cases and merely
    // changes its visibility.
    for (const auto& [count, visible] : {std::pair{9, false}, std::pair{10, true}}) {
        auto s = stack(60001, count);
        auto popup = std::make_shared<ShopItemInfoPopup>(s, true);
        ASSERT_TRUE(popup->tenUseBtn());
        EXPECT_EQ(popup->tenUseBtn()->visible(), visible) << count;
        EXPECT_EQ(popup->countLab()->text(), "数量：" + std::to_string(count));
        popup->dispose();
        // Empties the bag again, so that the next count starts without the old stack.
        me().removeShopItem(s);
    }
}

TEST_F(ItemPopups, TenStaminaItemsOfTenAddTenTimesTheirStaminaAndClose) {
    online();
    auto s = stack(60001, 10);
    // The cap is set below the expected result: 40 + 10 × 30 = 340 against a cap of 50, so stamina
    // from items is not cut off.
    me().setMaxAP(50);
    me().setCurAP(40);
    auto popup = std::make_shared<ShopItemInfoPopup>(s, true);
    popup->show();
    tap(*popup->tenUseBtn());
    settle();
    const auto* sentReq = lastRequest("/Bag/useMultiItems");
    ASSERT_TRUE(sentReq);
    EXPECT_EQ(sentReq->field("itemId"), "60001");
    EXPECT_EQ(sentReq->field("num"), "10");
    EXPECT_EQ(me().curAP(), 40 + 10 * 30);  // beyond the cap
    // All ten were used, so the stack leaves the bag and the popup closes with it.
    EXPECT_FALSE(me().getShopItem(60001));
    EXPECT_FALSE(PopupManager::contain(popup));
}

TEST_F(ItemPopups, ASingleUseThatLeavesItemsKeepsThePopupUpUnderTheReward) {
    online();
    // The reply to a single use is a bare array of rewards, unlike the object that decomposition
    // gets.
    answer("/Bag/useItem", R"([{"type":1,"id":0,"sid":0,"num":200}])");
    auto s = stack(20004, 3);
    auto popup = std::make_shared<ShopItemInfoPopup>(s, true);
    popup->show();
    EXPECT_TRUE(popup->closesOnMask());
    tap(*popup->useBtn());
    settle();
    EXPECT_EQ(s->count(), 2);
    EXPECT_EQ(popup->countLab()->text(), "数量：2");
    // The flag was on before the use and is off now. Otherwise the tap that dismisses the reward
    // would close this popup as well.
    EXPECT_FALSE(popup->closesOnMask());
    ASSERT_TRUE(shown<BonusPopup>());
    tapMask();
    EXPECT_FALSE(shown<BonusPopup>());
    EXPECT_TRUE(PopupManager::contain(popup));
}

TEST_F(ItemPopups, FragmentsCompoundByThreeHundred) {
    // One short of 300, so there is nothing to compound and neither button is built.
    auto none = std::make_shared<ShopItemInfoPopup>(stack(30007, 299), true);
    EXPECT_FALSE(none->useBtn());
    EXPECT_FALSE(none->tenUseBtn());
    none->dispose();
    // Takes the 299 out, so that they do not mix with the 650 below.
    me().removeShopItem(me().getShopItem(30007));

    online();
    auto s = stack(30007, 650);
    auto popup = std::make_shared<ShopItemInfoPopup>(s, true);
    popup->show();
    ASSERT_TRUE(popup->useBtn());
    EXPECT_EQ(popup->useBtn()->lab()->text(), "合成");
    EXPECT_FALSE(popup->tenUseBtn());
    tap(*popup->useBtn());
    settle();
    // One tap compounds as many as possible: 650 / 300 gives 2, which uses 600 and leaves 50.
    EXPECT_EQ(lastRequest("/Bag/compound")->field("num"), "2");
    EXPECT_EQ(s->count(), 50);
    EXPECT_EQ(me().getShopItemCount(30006), 2);
    EXPECT_TRUE(me().hasNewItem);
    // Closes although 50 fragments remain, as they are too few for another round.
    EXPECT_FALSE(PopupManager::contain(popup));
}

TEST_F(ItemPopups, TutorialUsesGiveTheTwoPiecesThenNothing) {
    // The steps are static and have to be set before the popup is built and used.
    TutorialLogic::curServerStep = 5;
    TutorialLogic::curStep = 32;
    auto s = stack(20001, 5);
    auto popup = std::make_shared<ShopItemInfoPopup>(s, true);
    popup->show();
    // The tutorial's hints take the taps; the uses are called as its path calls them.
    for (int expected : {30001, 20001}) {
        // Moves the clock past the 200 ms in which a further use is ignored; without it the second
        // round would do nothing.
        advance(250);
        popup->onUse();
        auto reward = shown<BonusPopup>();
        ASSERT_TRUE(reward) << expected;
        EXPECT_TRUE(me().getItemByID(expected)) << expected;
        // Taken off by hand, so that the next round cannot find the old reward.
        PopupManager::hide(reward, true);
    }
    // Two uses took two of the five items. The third, further down, finds the list empty and costs
    // nothing.
    EXPECT_EQ(s->count(), 3);
    const auto pieces = me().itemList().size();
    advance(250);
    popup->onUse();  // the list is used up: nothing
    EXPECT_EQ(me().itemList().size(), pieces);
    EXPECT_EQ(s->count(), 3);
    EXPECT_FALSE(shown<BonusPopup>());
    EXPECT_EQ(server.requests().size(), 0u);
    // A second use within 200 ms of the last is ignored.
    ShopItemInfoPopup::_ids = {20001, 30001};
    advance(250);
    popup->onUse();
    // No time passes between the calls, so the second one takes no entry from the list and no item
    // from the stack: 3 becomes 2, not 1.
    popup->onUse();
    EXPECT_EQ(ShopItemInfoPopup::_ids.size(), 1u);
    EXPECT_EQ(s->count(), 2);
}

TEST_F(ItemPopups, OfflineUsesShowTheToastAndKeepTheCount) {
    // Twelve, so that the button for ten is visible and can be tapped as well.
    auto s = stack(60001, 12);
    auto popup = std::make_shared<ShopItemInfoPopup>(s, true);
    popup->show();
    tap(*popup->useBtn());
    tap(*popup->tenUseBtn());
    EXPECT_EQ(s->count(), 12);
    EXPECT_TRUE(hasToast("离线模式无法连接服务器"));
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(PopupManager::contain(popup));
}

TEST_F(ItemPopups, PillsOpenThePickerToFeedOneOrTen) {
    for (int count : {1, 10}) {
        // Twenty pills, enough for the button that feeds ten to be there.
        auto popup = std::make_shared<ShopItemInfoPopup>(stack(30002, 20), true);
        popup->show();
        tap(count == 1 ? *popup->useBtn() : *popup->tenUseBtn());
        advance(200);
        EXPECT_EQ(QelPanelManager::curState(), QelPanelManager::STATE_SELECT_HERO_IN_LIST);
        EXPECT_FALSE(PopupManager::contain(popup));  // the switch took it off
        // Back to the menu, so that the second round has to bring about the switch itself and does
        // not find the picker already open.
        enterMenu();
    }
}

TEST_F(ItemPopups, ALateReplyChangesThePlayerNotTheReleasedPopup) {
    online();
    answer("/Bag/useItem", "[]");
    auto s = stack(60001, 3);
    me().setCurAP(0);
    auto popup = std::make_shared<ShopItemInfoPopup>(s, true);
    popup->show();
    tap(*popup->useBtn());
    // Comes after the tap and before settle, so the request is on its way but its reply has not
    // been handled.
    PopupManager::removeAll(true);  // a screen switch, before the reply
    // Drops the test's own hold as well, so the reply has to manage without this pointer keeping
    // the popup alive.
    popup.reset();
    settle();
    // The stack is still held here; it loses one item, and the player gains the 30 stamina of a
    // single use.
    EXPECT_EQ(s->count(), 2);
    EXPECT_EQ(me().curAP(), 30);
}
