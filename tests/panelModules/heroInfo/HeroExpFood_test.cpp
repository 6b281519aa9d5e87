// The experience pill popup: the stock of each kind counted by its own view,
// feeding offline, online (the loopback game server, refused too) and in the
// tutorial, the level cap, and closing only by its button.
#include <gtest/gtest.h>

#include "data/gameConst/ShopItemConst.h"
#include "panelModules/heroInfo/HeroExpFoodItemInfoView.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/heroInfo/UseHeroExpFoodInfoPopup.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "ui/SmallWidgets.h"

using namespace varnholt;

namespace {

// Drives the popup through its views' handlers and compares the hero's experience, the stock, the
// labels and the recorded requests before and after. The fixture supplies the player, the runtime
// clock and the loopback server, and the stock is granted before the popup is opened. Without
// goOnline() a feed takes effect locally; online it waits for the reply that settle() lets in,
// except in the tutorial.
constexpr int kPill = ShopItemConst::EXP_FOOD_ID;        // 500
constexpr int kBigPill = ShopItemConst::EXP_FOOD_PRO_ID;  // 3000

class HeroExpFood : public HeroInfoFixture {
protected:
    // The popup opened by the details' "+".
    std::shared_ptr<UseHeroExpFoodInfoPopup> open(const Hero& hero) {
        auto panel = enterDetails(hero);
        // Below the level cap this opens the popup. At the cap the same handler asks a question or
        // shows a message instead, and the result here is null, so the tests assert the popup
        // before using it.
        panel->onAddExpBtn();
        return shownPopup<UseHeroExpFoodInfoPopup>();
    }
    // Online, two small pills held, the popup of the main hero 刘备.
    std::shared_ptr<UseHeroExpFoodInfoPopup> openOnline(const Hero& hero) {
        goOnline();
        items(kPill, 2);
        return open(hero);
    }
    // Presses the button and runs 250 ms of the runtime clock. A test that must look at the moment
    // between press and reply calls onUseBtn() itself.
    void use(HeroExpFoodItemInfoView& view) {
        view.onUseBtn();
        hs.runtime().advance(250);
    }
};

}  // namespace

TEST_F(HeroExpFood, EachKindCountsItsOwnStock) {
    // With big pills alone in stock, a count shared by the two views would show as a wrong label
    // on the small one.
    items(kBigPill, 2);
    auto popup = open(own(10001, 1, 0));
    ASSERT_TRUE(popup);
    const auto& small = *popup->pills()[0];
    const auto& big = *popup->pills()[1];
    EXPECT_EQ(small.pillId(), kPill);
    EXPECT_EQ(small.countLab()->text(), "拥有数量:0");
    EXPECT_FALSE(enabled(*small.useBtn())) << "none held";
    EXPECT_EQ(big.countLab()->text(), "拥有数量:2");
    EXPECT_TRUE(enabled(*big.useBtn()));
}

TEST_F(HeroExpFood, FeedingTheLastPillOfflineEmptiesTheStock) {
    items(kPill, 1);
    auto hero = own(10001, 1, 0);
    auto popup = open(hero);
    ASSERT_TRUE(popup);
    auto panel = shownDetails();
    const int exp = hero->exp();
    use(*popup->pills()[0]);
    EXPECT_EQ(hero->exp(), exp + 500);
    EXPECT_EQ(popup->pills()[0]->countLab()->text(), "拥有数量:0");
    EXPECT_FALSE(enabled(*popup->pills()[0]->useBtn()));
    EXPECT_FALSE(my().getShopItem(kPill)) << "the entry leaves the player state";
    EXPECT_TRUE(toasted("刘备经验增加500"));
    EXPECT_TRUE(server.requests().empty());
    // The details beneath follow the hero.
    EXPECT_EQ(panel->levelBar()->label()->text(), std::to_string(hero->level()));
    EXPECT_EQ(popup->heroLine()->lvLab()->text(), "Lv: " + std::to_string(hero->level()));
}

TEST_F(HeroExpFood, AnOvershootStopsAtTheCapWithAnEmptyBar) {
    items(kBigPill, 3);
    const int cap = StaticData::getHeroEvoSDSByGrade(0)->levelLimit();
    auto hero = own(10001, 1, 0, 0, cap - 1);
    // 100 short of the cap's total, so a pill worth 3000 adds 100 and the other 2900 are dropped.
    hero->setExp(StaticData::getHeroWholeLvExp(cap) - 100);
    // Confirms that the lowered total still belongs to the level below the cap; otherwise the feed
    // would not cross into it.
    ASSERT_EQ(hero->level(), cap - 1);
    auto popup = open(hero);
    ASSERT_TRUE(popup);
    use(*popup->pills()[1]);
    EXPECT_EQ(hero->level(), cap);
    EXPECT_EQ(hero->exp(), StaticData::getHeroWholeLvExp(cap));
    EXPECT_FALSE(popup->expBar()->fill()->visible());
    EXPECT_TRUE(toasted("刘备经验增加3000")) << "the pill's whole experience";
    EXPECT_EQ(popup->pills()[1]->count(), 2);

    // The hero now stands at the cap, so this press raises the question and the stock stays at 2.
    use(*popup->pills()[1]);
    ASSERT_TRUE(ConfirmPanel::isShown()) << "grade 0 may still evolve";
    EXPECT_EQ(ConfirmPanel::confirmLabel(), "进阶");
    EXPECT_EQ(popup->pills()[1]->count(), 2) << "nothing fed";
}

TEST_F(HeroExpFood, OnlyTheCloseButtonClosesIt) {
    items(kPill, 1);
    auto popup = open(own(10001, 1, 0));
    ASSERT_TRUE(popup);
    tapMask();
    // Compares the pointer, so a popup closed and opened anew would fail as well.
    EXPECT_EQ(shownPopup<UseHeroExpFoodInfoPopup>(), popup);
    tap(*popup->closeBtn());
    EXPECT_FALSE(shownPopup<UseHeroExpFoodInfoPopup>());
}

TEST_F(HeroExpFood, OnlineThePillIsFedOnTheServersYes) {
    auto hero = own(10001, 1, 0);
    auto popup = openOnline(hero);
    ASSERT_TRUE(popup);
    const int exp = hero->exp();
    popup->pills()[0]->onUseBtn();
    EXPECT_TRUE(LoadingSpinner::isShown());
    EXPECT_EQ(hero->exp(), exp) << "not before the reply";
    ASSERT_TRUE(settle());
    EXPECT_EQ(hero->exp(), exp + 500);
    EXPECT_EQ(my().getShopItemCount(kPill), 1);
    EXPECT_FALSE(LoadingSpinner::isShown());
    // sent() is given the path without the /game prefix that the recorded requests carry.
    ASSERT_EQ(sent("/Hero/useHeroExpFood"), 1);
    for (const auto& r : server.requests())
        if (r.path == "/game/Hero/useHeroExpFood") {
            EXPECT_EQ(r.field("itemId"), "30002");
            // The hero is named by the sid given to own(), 1, and not by the hero id 10001.
            EXPECT_EQ(r.field("heroSid"), "1");
        }
}

TEST_F(HeroExpFood, ARefusalKeepsHeroAndStock) {
    server.on("/game/Hero/useHeroExpFood", vtest::LoopbackServer::reply(R"({"status":7,"info":"不行","keep":1})"));
    auto hero = own(10001, 1, 0);
    auto popup = openOnline(hero);
    ASSERT_TRUE(popup);
    const int exp = hero->exp();
    popup->pills()[0]->onUseBtn();
    ASSERT_TRUE(settle());
    EXPECT_EQ(hero->exp(), exp);
    EXPECT_EQ(my().getShopItemCount(kPill), 2);
    EXPECT_EQ(popup->pills()[0]->count(), 2);
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(HeroExpFood, InTheTutorialAPillIsFedWithoutARequestAndEachStepAdvances) {
    auto hero = own(10001, 1, 0);
    auto popup = openOnline(hero);
    ASSERT_TRUE(popup);
    // Set once the popup is open, so the steps seen below come from feeding and closing.
    TutorialLogic::curServerStep = 5;
    TutorialLogic::curStep = 1;
    ASSERT_TRUE(TutorialLogic::isInTutorial());
    const int exp = hero->exp();
    use(*popup->pills()[0]);
    EXPECT_EQ(hero->exp(), exp + 500);
    EXPECT_EQ(sent("/Hero/useHeroExpFood"), 0);
    // Closing is measured against the step reached by feeding; compared with 1, the last check
    // would pass even if closing changed nothing.
    const int afterFeed = TutorialLogic::curStep;
    EXPECT_NE(afterFeed, 1) << "a step on feeding";
    popup->hide();
    EXPECT_NE(TutorialLogic::curStep, afterFeed) << "and one on closing";
}
