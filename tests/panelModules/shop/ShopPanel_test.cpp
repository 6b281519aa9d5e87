// The tavern and shop screen against the game server played by a loopback
// server: entry from the main menu, the recruit state and its retries, the
// free recruit and the ten-recruit, the shop tab's late list, the back
// button; and the screen offline.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "panelModules/shop/ShopFixture.h"
#include "panelModules/shop/TenRecruitBonusView.h"
#include "ui/ConfirmPanel.h"
#include "ui/bonus/BonusPopup.h"

using namespace varnholt;
using nlohmann::json;
using Q = QelPanelManager;

namespace {

// Plays the shop screen against canned replies: a test registers the replies, enters the screen,
// lets the requests settle, and then checks the cards, the player's data and the number of
// requests sent. The recruit state lives in the static SeekHeroUtil and not in the screen, which
// is why some tests read it after the screen has been left. The cards are indexed from 0, so
// cards()[0] is pub 1 and cards()[3] the ten-recruit.
class ShopPanelTest : public ShopFixture {
protected:
    // The replies must be in place before enterShop(), because entering sends the request for the
    // recruit state. There is no settle() after the entry, so the caller decides whether to wait
    // for the reply or to act while it is under way.
    std::shared_ptr<ShopPanel> enterOnline(const json& state) {
        goOnline();
        answerMenu();
        answerRecruit(state);
        return enterShop();
    }
};

}  // namespace

TEST_F(ShopPanelTest, TheCardsWaitForTheRecruitStateAndCardFourFollowsWithinASecond) {
    goOnline();
    answerMenu();
    // The pause before the reply leaves a window after the entry in which the cards can be seen to
    // be still hidden.
    answerLate("/Store/getRecruitInfo", recruit(0, 3, 600, 0, 0, 1).dump());
    auto shop = enterShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->index(), 0);
    EXPECT_FALSE(shop->travenContent()->visible());
    settle();
    EXPECT_EQ(sent("/Store/getRecruitInfo"), 1);
    EXPECT_TRUE(shop->travenContent()->visible());
    EXPECT_FALSE(LoadingSpinner::isShown());
    const auto& cards = shop->cards();
    EXPECT_EQ(cards[0]->statusText(), "今日3/3次招募机会");
    EXPECT_EQ(cards[1]->statusText(), "00:10:00后招募");
    EXPECT_EQ(cards[2]->statusText(), "今日1/1次招募机会");
    // The fourth card has no count-down of its own and is blank after the reply; the next tick of
    // the clock fills it in.
    EXPECT_EQ(cards[3]->statusText(), "");
    advance(1000);
    EXPECT_EQ(cards[3]->statusText(), "必出四星武将");
    EXPECT_TRUE(cards[3]->buttonEnabled());
}

TEST_F(ShopPanelTest, AFreeRecruitPostsThePubShowsTheHeroAndStartsTheCountdown) {
    auto shop = enterOnline(recruit(0, 3, 600, 1, 600, 1));
    settle();
    answer("/Store/recruitHero", R"({"hero":{"heroId":10020,"heroSid":321}})");
    int noFree = 0;
    // Pubs 2 and 3 start at 600 seconds, so pub 1 is the one free recruit. Once it is used all
    // three count down, and the event is expected exactly once.
    GameUtils::myInfo().addEventListener(MyEvent::HAS_NO_FREE_RECURIT, [&](engine::Event&) { ++noFree; });
    const auto& card = shop->cards()[0];
    tap(*card->getBtn());
    settle();
    const auto* sentReq = lastRequest("/Store/recruitHero");
    ASSERT_TRUE(sentReq);
    EXPECT_EQ(sentReq->field("pubId"), "1");
    EXPECT_EQ(sentReq->field("type"), "1");
    EXPECT_TRUE(shownPopup<BonusPopup>());
    ASSERT_TRUE(GameUtils::myInfo().getHero(10020));
    EXPECT_EQ(GameUtils::myInfo().getHero(10020)->sid(), 321);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 2);
    // Two chances are left, yet the card shows the count-down: for pub 1 the count of chances
    // appears when the time is up or no chance remains.
    EXPECT_EQ(card->statusText(), "00:10:00后招募");
    EXPECT_FALSE(card->buttonEnabled());
    EXPECT_EQ(noFree, 1);
}

TEST_F(ShopPanelTest, ARefusedRecruitChangesNothing) {
    auto shop = enterOnline(recruit(0, 3, 0, 1, 0, 1));
    settle();
    refuse("/Store/recruitHero");
    const auto& card = shop->cards()[1];
    tap(*card->getBtn());
    settle();
    // The count proves that the tap did send a request, so the unchanged values below are the
    // result of the refusal and not of a dead button.
    EXPECT_EQ(sent("/Store/recruitHero"), 1);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(2), 1);
    EXPECT_EQ(SeekHeroUtil::getTime(2), 0);
    EXPECT_TRUE(card->buttonEnabled());
    EXPECT_FALSE(shownPopup<BonusPopup>());
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(ShopPanelTest, ARefusedRecruitStateIsAskedAgainEverySecondWhileTheScreenLives) {
    goOnline();
    answerMenu();
    refuse("/Store/getRecruitInfo");
    auto shop = enterShop();
    settle();
    ASSERT_GE(sent("/Store/getRecruitInfo"), 1);
    // Settling may already have taken in a retry, so the loop is measured from this base and not
    // from 1.
    const int first = sent("/Store/getRecruitInfo");
    // Time is read from the runtime's clock, because settle() adds to the four seconds advanced
    // here. If 4.6 s had passed, 3 to 5 retries would be accepted.
    const double t0 = hs.runtime().nowMs();
    for (int i = 0; i < 4; ++i) {
        advance(1000);
        settle();
    }
    // One more request a second; the waits for the replies take time of their own.
    const double seconds = (hs.runtime().nowMs() - t0) / 1000;
    const int retries = sent("/Store/getRecruitInfo") - first;
    EXPECT_GE(retries, int(seconds) - 1);
    EXPECT_LE(retries, int(seconds) + 1);
    EXPECT_GE(retries, 3);
    EXPECT_FALSE(shop->travenContent()->visible());
    tap(*shop->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    // A request that was under way when the screen closed is let through first. From then on the
    // count has to stand still for three seconds.
    settle();
    const int atLeaving = sent("/Store/getRecruitInfo");
    for (int i = 0; i < 3; ++i) {
        advance(1000);
        settle();
    }
    EXPECT_EQ(sent("/Store/getRecruitInfo"), atLeaving);
}

TEST_F(ShopPanelTest, AnAnswerAfterLeavingStillUpdatesTheRecruitState) {
    auto shop = enterOnline(recruit(0, 2, 0, 1, 0, 0));
    Q::setToMain();  // the request is under way
    settle();
    // The reply is stored although the main menu is showing: a later entry or a main menu check
    // finds the server's values.
    EXPECT_TRUE(SeekHeroUtil::isInited());
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 2);
}

TEST_F(ShopPanelTest, TheTenRecruitNeedsFiveThousandJadeAndTakesThemAfterTheReply) {
    auto shop = enterOnline(recruit(0, 0, 0, 0, 0, 0));
    settle();
    // One tick fills in the fourth card, which the reply alone leaves blank.
    advance(1000);
    auto& me = GameUtils::myInfo();
    // One jade short of the price. The tap leads to the question and no request goes out.
    me.setDiamond(4999);
    const auto& card = shop->cards()[3];
    tap(*card->getBtn());
    EXPECT_TRUE(ConfirmPanel::isShown());
    settle();
    EXPECT_EQ(sent("/Store/tenRecruit"), 0);
    ConfirmPanel::hide();

    json heroes = json::array();
    // The same hero seven times under different sids, plus three soul entries, makes ten icons.
    // Two of those entries name soul 10022, so the player ends with 1 + 2 = 3 of it although the
    // board shows two icons.
    for (int i = 0; i < 7; ++i) heroes.push_back({{"heroId", 10007}, {"heroSid", 500 + i}});
    answer("/Store/tenRecruit",
           json{{"hero", heroes}, {"heroSoul", json::array({{{"soulId", 10022}, {"num", 1}},
                                                            {{"soulId", 10022}, {"num", 2}},
                                                            {{"soulId", 10030}, {"num", 1}}})}}
               .dump());
    // Exactly the price is enough. It is taken once, after the reply, which leaves 0.
    me.setDiamond(5000);
    tap(*card->getBtn());
    settle();
    EXPECT_EQ(sent("/Store/tenRecruit"), 1);
    EXPECT_DOUBLE_EQ(me.diamond(), 0);
    auto view = shownPopup<TenRecruitBonusView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tenIcons().size(), 10u);
    EXPECT_EQ(me.getHeroSoul(10022)->count(), 3);
    // The button comes back even with no jade left; the price is checked on the tap, not by
    // disabling the card.
    EXPECT_TRUE(card->buttonEnabled());
}

TEST_F(ShopPanelTest, ALateListIsDroppedOnceTheTavernIsBack) {
    auto shop = enterOnline(recruit(0, 3, 0, 1, 0, 1));
    settle();
    answerLate("/Store/getShopItemList", R"([{"itemId":30002}])");
    shop->setIndex(1);
    // Waits out the tab's 0.1 s rebuild so that the list request is really sent before the tab
    // changes back.
    advance(150);
    shop->setIndex(0);  // before the list arrives
    settle();
    advance(150);
    settle();
    EXPECT_EQ(sent("/Store/getShopItemList"), 1);
    // The late list is neither stored nor laid out: the container still holds the tavern as its
    // single child.
    EXPECT_FALSE(ItemShopData::arr);
    EXPECT_EQ(shop->contentContainer()->numChildren(), 1);
    EXPECT_EQ(shop->contentContainer()->getChildAt(0), shop->travenContent());
    // One request from the entry and one from the return to the tavern tab.
    EXPECT_EQ(sent("/Store/getRecruitInfo"), 2);
}

TEST_F(ShopPanelTest, BackLeadsToTheLevelSelectionWhenItCameFromThere) {
    Q::setPanelState(Q::STATE_LEVEL_SELECTED);
    advance(150);
    Q::setPanelState(Q::STATE_SHOP);
    auto shop = std::dynamic_pointer_cast<ShopPanel>(Q::getPanel(Q::PANEL_SHOP));
    ASSERT_TRUE(shop);
    advance(150);  // the screen's rebuild takes the spinner away
    tap(*shop->backBtn());
    advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_LEVEL_SELECTED);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_SHOP));

    // This entry goes through the main menu, so back leads there and not to the level selection.
    // The first screen is still held by shop, so the new one cannot share its address and the
    // comparison is sound.
    auto again = enterShop();
    ASSERT_TRUE(again);
    EXPECT_NE(again, shop);  // every entry builds the screen anew
    tap(*again->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

TEST_F(ShopPanelTest, LeavingWithinTheTabsRebuildDelayTakesTheSpinnerDown) {
    auto shop = enterShop();
    ASSERT_TRUE(shop);
    shop->setIndex(1);
    // The spinner goes up at once with the tab change, while the content follows 0.1 s later.
    // Leaving in between means the rebuild cannot be what removes it.
    EXPECT_TRUE(LoadingSpinner::isShown());
    Q::setToMain();  // before the 0.1 s rebuild
    hs.runtime().advance(150);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
}

TEST_F(ShopPanelTest, OfflineTheCardsShowTheZeroStateAndATapOnlySaysSo) {
    auto shop = enterShop();
    ASSERT_TRUE(shop);
    // Offline there is no reply to wait for. The content shows straight away with no chances and
    // no count-down, and the fourth card has its text without an extra second.
    EXPECT_TRUE(shop->travenContent()->visible());
    const auto& cards = shop->cards();
    EXPECT_EQ(cards[0]->statusText(), "今日0/3次招募机会");
    EXPECT_EQ(cards[1]->statusText(), "今日0/1次招募机会");
    EXPECT_EQ(cards[2]->statusText(), "今日0/1次招募机会");
    EXPECT_EQ(cards[3]->statusText(), "必出四星武将");
    tap(*cards[3]->getBtn());
    ASSERT_FALSE(TextAlert::recentTexts().empty());
    EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    EXPECT_FALSE(shownPopup<TenRecruitBonusView>());
    // The first-purchase badge and the way to the cash shop.
    ASSERT_TRUE(shop->firstPayImg());
    EXPECT_TRUE(shop->firstPayImg()->visible());
    tap(*shop->getCashBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_CASH_SHOP);
}
