// The support popup over a running battle: the cards of a story level (price
// plates, purchase, the jade and gold checks, the report to a loopback game
// server, the battle resumed or kept paused by the item's skill), the money
// line, the close button; the endless cards (free uses, the message box, the
// free use's report); the HUD button's badge and the won item's card.
#include <gtest/gtest.h>

#include "data/gameConst/LevelConst.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/DisplayObject.h"
#include "inGame/ui/BattlePopupFixture.h"
#include "inGame/ui/SupportItemBonusView.h"
#include "inGame/ui/SupportItemBtn.h"
#include "inGame/ui/SupportItemPanel.h"
#include "inGame/ui/SupportItemPanelItemView.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/TextAlert.h"

using namespace varnholt;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

// Adds the lookups these tests share to the battle popup fixture. Cards are addressed by item id,
// not by position, so a change in their order breaks no test.
class SupportItems : public vtest::BattlePopupFixture {
protected:
    std::shared_ptr<SupportItemPanel> open() {
        auto panel = std::make_shared<SupportItemPanel>();
        panel->show();
        return panel;
    }
    // A linear scan by id. An id without a card gives null, which the price test asserts against
    // before it reads the card.
    static std::shared_ptr<SupportItemPanelItemView> card(const SupportItemPanel& panel, int id) {
        for (const auto& c : panel.cards())
            if (c->supportItemId() == id) return c;
        return nullptr;
    }
    // The manager is asked about the panel as an IPopupable. The test's own shared pointer keeps
    // the panel alive, so the question can still be put after the panel has closed itself.
    static bool shown(const std::shared_ptr<SupportItemPanel>& panel) {
        return PopupManager::contain(std::static_pointer_cast<IPopupable>(panel));
    }
    // Gives an empty string while no toast has been shown, because back() on an empty list would
    // be undefined.
    static std::string lastToast() {
        const auto& texts = TextAlert::recentTexts();
        return texts.empty() ? std::string() : texts.back();
    }
};

}  // namespace

TEST_F(SupportItems, AStoryLevelShowsEveryItemWithItsPriceToBuyAndPausesTheBattle) {
    auto panel = open();
    EXPECT_TRUE(paused());
    ASSERT_EQ(panel->cards().size(), 5u);
    // Centred on a stage 960 wide, then moved 10 to the right: a panel 700 wide would stand at
    // (960 - 700) / 2 + 10 = 140.
    EXPECT_DOUBLE_EQ(panel->x(), (960 - panel->width()) / 2 + 10);
    EXPECT_DOUBLE_EQ(panel->y(), 70);
    // Four of the prices are jade; 1005 alone is paid in gold. The plate carries only the number,
    // and the purchase test below shows which purse falls.
    const std::pair<int, const char*> prices[] = {{1001, "20"}, {1002, "5"}, {1003, "5"}, {1004, "5"}, {1005, "800"}};
    for (const auto& [id, price] : prices) {
        SCOPED_TRACE(id);
        const auto c = card(*panel, id);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->priceLab()->text(), price);
        EXPECT_EQ(c->button()->lab()->text(), "购买");
        EXPECT_FALSE(c->badge()->visible());
        EXPECT_EQ(c->freeUseCount(), 0);
    }
    // The purse the fixture starts with; the amounts left in the purchase test are counted down
    // from these two numbers.
    EXPECT_EQ(panel->goldLab()->text(), "5000");
    EXPECT_EQ(panel->diamondLab()->text(), "100");
    // The two kinds of level build different lines: here the endless label is null, in an endless
    // battle the gold label is null instead.
    EXPECT_FALSE(panel->endlessLab());
    shot("support-normal");
}

TEST_F(SupportItems, TooLittleJadeOrGoldSaysSoAndSpendsNothing) {
    auto& my = GameUtils::myInfo();
    // One short of each price, 4 jade against 5 and 799 gold against 800, so a check that is off
    // by one would let a purchase through.
    my.setDiamond(4);
    my.setGold(799);
    auto panel = open();
    tap(*card(*panel, 1002));
    EXPECT_EQ(lastToast(), SupportItemPanelItemView::MSG_NO_JADE);
    tap(*card(*panel, 1005));
    EXPECT_EQ(lastToast(), SupportItemPanelItemView::MSG_NO_GOLD);
    EXPECT_EQ(my.diamond(), 4);
    EXPECT_EQ(my.gold(), 799);
    // A refusal has to come before every side effect: no money taken, no use counted, and the
    // popup and its pause left standing.
    EXPECT_EQ(GameScene::supportUseCount, 0);
    EXPECT_TRUE(shown(panel));
    EXPECT_TRUE(paused());
}

TEST_F(SupportItems, APurchaseIsReportedPaidCountedAndResumesTheBattleUnlessItsViewTakesOver) {
    struct Case {
        int id;
        double gold, jade;  // left after the purchase
        bool stillPaused;
    };
    // The rows are a running account, not separate cases. Each gives what is left after all the
    // rows above it: jade 100 - 5 = 95, then 90, 85 and 85 - 20 = 65, and last gold 5000 - 800 =
    // 4200. Moving a row means working out both columns again.
    const Case cases[] = {
        {1002, 5000, 95, false}, {1003, 5000, 90, false}, {1004, 5000, 85, false},
        {1001, 5000, 65, true},  // the lightning resumes the battle itself
        {1005, 4200, 65, true},  // the re-placement resumes it on confirmation
    };
    online();
    server->answer("/Support/useSupportItem", "{}");
    int uses = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this the requests of earlier rows would still be listed, and the check for
        // exactly one would fail from the second row on.
        server->server.clearRequests();
        auto panel = open();
        tap(*card(*panel, c.id));
        EXPECT_FALSE(shown(panel));
        EXPECT_EQ(paused(), c.stillPaused);
        // The counter is static and adds up over the loop, 1 after the first row and 5 after the
        // last.
        EXPECT_EQ(GameScene::supportUseCount, ++uses);
        EXPECT_EQ(GameUtils::myInfo().gold(), c.gold);
        EXPECT_EQ(GameUtils::myInfo().diamond(), c.jade);
        // The purse, the count and the pause are checked before this wait; the request can be read
        // only once it has arrived.
        ASSERT_TRUE(server->settle());
        const auto sent = requestsTo("/Support/useSupportItem");
        ASSERT_EQ(sent.size(), 1u);
        // Comparing the whole vector fixes the order of the form fields as well as their values.
        // An additional field would fail it too.
        EXPECT_EQ(sent[0].fields, (Fields{{"token", UrlLoaderService::token},
                                          {"itemId", std::to_string(c.id)},
                                          {"scene", "1"},
                                          {"type", "1"}}));
        // Two of the rows end paused. Resuming here gives every popup a running battle to pause,
        // whatever the row before it left.
        GameFactory::gameScene->play();
    }
    // Checked after the loop, so the single call covers all five purchases: one item causes it and
    // the other four must not.
    battle.expectHudCalled("resetAllHeroCDs", 1);
    battle.expectHudCalled("showResetHeroPanel", 1);
}

TEST_F(SupportItems, TheLightningHoldsTheBattleForItsStrikeThenResumesIt) {
    auto panel = open();
    tap(*card(*panel, 1001));
    // The constant is in seconds, advance() takes milliseconds. Stopping 100 ms short and then
    // moving 200 ms brackets the end of the strike.
    advance(GameScene::LIGHTNING_SECONDS * 1000 - 100);
    EXPECT_TRUE(paused());
    advance(200);
    EXPECT_FALSE(paused());
}

TEST_F(SupportItems, TheMoneyLineFollowsGoldAndJadeWhileOpenAndCloseResumes) {
    auto panel = open();
    // No frame is stepped between the setters and the reads, so the open panel has to follow the
    // change itself.
    GameUtils::myInfo().setGold(1234);
    GameUtils::myInfo().setDiamond(2500000);
    EXPECT_EQ(panel->goldLab()->text(), "1234");
    // Large amounts are shortened to units of ten thousand: 2500000 / 10000 = 250, followed by 万.
    // The 1234 above is written out.
    EXPECT_EQ(panel->diamondLab()->text(), "250万");
    tap(*panel->closeBtn());
    EXPECT_FALSE(shown(panel));
    EXPECT_FALSE(paused());
    EXPECT_EQ(GameScene::supportUseCount, 0);
}

TEST_F(SupportItems, EndlessCardsSpendFreeUsesOnlyAndACardWithoutOneAnswersWithTheMessage) {
    // Has to come before open(): which line and which cards the panel shows is already settled
    // when open() returns.
    setType(LevelConst::TYPE_ENDLESS);
    auto& my = GameUtils::myInfo();
    // Pairs of item id and count. The other three items hold none, so one panel shows both kinds
    // of card.
    my.addFreeSupportItems({{1001, 2}, {1003, 1}});
    auto panel = open();
    EXPECT_FALSE(panel->goldLab());
    ASSERT_TRUE(panel->endlessLab());
    EXPECT_EQ(panel->endlessLab()->text(), SupportItemPanel::ENDLESS_TEXT);
    for (const auto& c : panel->cards()) EXPECT_EQ(c->priceLab()->text(), "--");
    const auto lightning = card(*panel, 1001);
    EXPECT_EQ(lightning->button()->lab()->text(), "使用(2)");
    EXPECT_TRUE(lightning->badge()->visible());
    EXPECT_EQ(lightning->badgeLab()->text(), "2");
    // Greying is seen as a filter on the button: none while uses are left, one at zero.
    EXPECT_FALSE(lightning->button()->filter());
    const auto none = card(*panel, 1002);
    EXPECT_EQ(none->button()->lab()->text(), "使用(0)");
    EXPECT_FALSE(none->badge()->visible());
    EXPECT_TRUE(none->button()->filter()) << "greyed";
    shot("support-endless");

    // The greyed button still takes the tap. It must not fall back to a purchase, although the 100
    // jade in the purse would cover the price of 5.
    tap(*none->button());
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), SupportItemPanelItemView::MSG_NO_FREE_USE);
    EXPECT_EQ(GameScene::supportUseCount, 0);
    EXPECT_TRUE(shown(panel));
}

TEST_F(SupportItems, AnEndlessFreeUseIsReportedAsSuchAndCountsInTheBattle) {
    setType(LevelConst::TYPE_ENDLESS);
    auto& my = GameUtils::myInfo();
    my.addFreeSupportItems({{1003, 2}});
    online();
    server->answer("/Support/useSupportItem", "{}");
    auto panel = open();
    tap(*card(*panel, 1003));
    EXPECT_FALSE(shown(panel));
    EXPECT_FALSE(paused());
    // One of the two uses is spent, 2 - 1 = 1, and the purse below keeps its starting amounts.
    EXPECT_EQ(my.getSupportFreeUseCount(1003), 1);
    EXPECT_EQ(GameScene::supportUseCount, 1);
    EXPECT_EQ(my.gold(), 5000);
    EXPECT_EQ(my.diamond(), 100);
    ASSERT_TRUE(server->settle());
    const auto sent = requestsTo("/Support/useSupportItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("itemId"), "1003");
    // Scene and type are both 1 for a story purchase and both 2 for a free use in an endless
    // battle.
    EXPECT_EQ(sent[0].field("scene"), "2");
    EXPECT_EQ(sent[0].field("type"), "2");
}

TEST_F(SupportItems, OfflineAPurchaseSendsNothing) {
    // The server only counts. online() is not called, so the use must be counted in the battle
    // while no request goes out.
    vtest::GameServer idle(battle.runtime());
    auto panel = open();
    tap(*card(*panel, 1004));
    EXPECT_EQ(GameScene::supportUseCount, 1);
    EXPECT_EQ(idle.server.requestCount(), 0u);
}

TEST_F(SupportItems, TheHudBadgeSumsTheFreeUsesInEndlessBattlesOnly) {
    auto& my = GameUtils::myInfo();
    my.addFreeSupportItems({{1001, 2}, {1004, 1}});
    auto story = std::make_shared<SupportItemBtn>();
    EXPECT_FALSE(story->badge()->visible()) << "not outside endless, even with free items held";

    setType(LevelConst::TYPE_ENDLESS);
    auto endless = std::make_shared<SupportItemBtn>();
    layer->addChild(endless);
    EXPECT_TRUE(endless->badge()->visible());
    // The sum over the items, 2 + 1 = 3. The label is read right after each decFreeUse(), so the
    // button has to follow the change by itself.
    EXPECT_EQ(endless->countLab()->text(), "3");
    my.decFreeUse(1001);
    EXPECT_EQ(endless->countLab()->text(), "2");
    my.decFreeUse(1001);
    my.decFreeUse(1004);
    EXPECT_FALSE(endless->badge()->visible());

    int taps = 0;
    // Listens on the outer object while the inner button is tapped: the tap must surface there
    // exactly once, even with the badge hidden at zero.
    endless->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++taps; });
    tap(*endless->button());
    EXPECT_EQ(taps, 1);
    // The layer outlives this function, but the listener's reference to taps does not, so the
    // button has to leave the layer first.
    endless->removeFromParent(true);
}

TEST_F(SupportItems, AWonItemsCardNamesItWithItsCount) {
    // The count is the reply's: a negative one reads with its own sign.
    const struct {
        int count;
        const char* text;
    } cases[] = {{2, "神雷+2"}, {-5, "神雷-5"}, {2147483647, "神雷+2147483647"}, {-2147483647 - 1, "神雷-2147483648"}};
    // Both ends of int are tried. The smallest is written -2147483647 - 1 because 2147483648 does
    // not fit an int before the minus applies; negating that value to print it would overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto view = std::make_shared<SupportItemBonusView>(SupportItemInfo(1001, c.count));
        EXPECT_EQ(view->label()->text(), c.text);
        EXPECT_DOUBLE_EQ(view->height(), SupportItemBonusView::CARD_HEIGHT);
    }
}

TEST_F(SupportItems, TheHeroItemFillsTheLivingHeroesOnly) {
    auto living = hero(10001, 101, 1);
    auto fallen = hero(10002, 102, 3);
    living->setCurHP(300);
    fallen->setCurHP(200);
    // The flag is set by hand and the HP stays at 200, so it is the flag, not empty HP, that must
    // keep the item from this hero.
    fallen->isDead = true;
    GameFactory::gameScene->useSupportItem(1002);
    EXPECT_EQ(living->curHP(), 1000);
    EXPECT_EQ(fallen->curHP(), 200);
}
