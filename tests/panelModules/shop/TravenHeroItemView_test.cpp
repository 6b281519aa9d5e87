// The tavern's recruit cards: what each pub shows for its countdown and
// chances, the tutorial's own recruit and the offline tap.
#include <gtest/gtest.h>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "panelModules/shop/ShopFixture.h"
#include "ui/bonus/BonusPopup.h"

using namespace varnholt;

namespace {

// Checks the recruit cards one by one, outside the shop screen: a test sets the recruit state with
// init(), builds a card for a pub, and reads its text and button after a refresh or a tick. The
// fixture adds nothing to the shared bed and just gives the tests their own name. The two text
// functions are static and need no bed, so they are tested without it.
class TravenCardTest : public ShopFixture {};

}  // namespace

TEST(TravenCardText, CountdownAndChancesRead) {
    // Seconds become hours, minutes and seconds: 3725 = 3600 + 2 x 60 + 5 reads 01:02:05. A full
    // day stays at 24 hours and does not wrap to 00.
    EXPECT_EQ(TravenHeroItemView::countdownText(600), "00:10:00后招募");
    EXPECT_EQ(TravenHeroItemView::countdownText(86400), "24:00:00后招募");
    EXPECT_EQ(TravenHeroItemView::countdownText(3725), "01:02:05后招募");
    // The pub decides the total behind the slash, 3 for pub 1 and 1 for pub 2; the second argument
    // is what is left.
    EXPECT_EQ(TravenHeroItemView::chancesText(1, 3), "今日3/3次招募机会");
    EXPECT_EQ(TravenHeroItemView::chancesText(2, 0), "今日0/1次招募机会");
}

TEST_F(TravenCardTest, EachPubShowsItsStateAndItsButton) {
    struct Row {
        int pub, countdown, chances;
        const char* text;
        bool enabled;
    } rows[] = {
        {1, 0, 3, "今日3/3次招募机会", true},
        {1, 600, 0, "今日0/3次招募机会", false},  // pub 1: chances once none are left
        {1, 600, 2, "00:10:00后招募", false},
        {2, 600, 0, "00:10:00后招募", false},  // pubs 2 and 3 keep their countdown
        {2, 0, 0, "今日0/1次招募机会", false},
        {3, 0, 1, "今日1/1次招募机会", true},
        {4, 0, 0, "必出四星武将", true},
    };
    for (const auto& r : rows) {
        nlohmann::json state = recruit(0, 0, 0, 0, 0, 0);
        // The server's state has keys for pubs 1 to 3 alone; pub 4 is shown without any.
        if (r.pub <= 3) {
            state["cntDown" + std::to_string(r.pub)] = r.countdown;
            state["leftChance" + std::to_string(r.pub)] = r.chances;
        }
        SeekHeroUtil::init(state);
        auto card = std::make_shared<TravenHeroItemView>(r.pub);
        // Even with a count-down of 0 a new card does not count its time as up; updateView() has
        // to read the state first.
        EXPECT_FALSE(card->timeIsUp());  // nothing until the first refresh
        card->updateView();
        EXPECT_EQ(card->statusText(), r.text) << "pub " << r.pub << " " << r.countdown << " " << r.chances;
        EXPECT_EQ(card->buttonEnabled(), r.enabled) << "pub " << r.pub;
        EXPECT_EQ(card->priceShown(), r.pub == 4);
        card->dispose();
    }
}

TEST_F(TravenCardTest, TheCardFollowsTheClockAndPubThreeRestartsAtADay) {
    SeekHeroUtil::init(recruit(2, 3, 0, 1, 0, 1));
    auto one = std::make_shared<TravenHeroItemView>(1);
    auto three = std::make_shared<TravenHeroItemView>(3);
    EXPECT_EQ(one->statusText(), "00:00:02后招募");  // the build shows a running countdown
    // Pub 3 has nothing to count down and stays blank until the first tick refreshes it.
    EXPECT_EQ(three->statusText(), "");
    advance(1000);
    EXPECT_EQ(one->statusText(), "00:00:01后招募");
    EXPECT_EQ(three->statusText(), "今日1/1次招募机会");
    advance(1000);
    EXPECT_EQ(one->statusText(), "今日3/3次招募机会");
    EXPECT_TRUE(one->buttonEnabled());
    SeekHeroUtil::decLeftCount(3);
    // A recruit's two steps done by hand. resetTime() sends the change event, so the card shows
    // the new count-down without waiting for a tick.
    SeekHeroUtil::resetTime(3);
    EXPECT_EQ(three->statusText(), "24:00:00后招募");
    EXPECT_FALSE(three->buttonEnabled());
    one->dispose();
    three->dispose();
}

TEST_F(TravenCardTest, TheTutorialGrantsTheHeroOfTheStarterAndSendsNothing) {
    // The server is reachable on purpose: the request count of 0 below then means that nothing was
    // sent, not that nothing could be sent.
    goOnline();
    TutorialLogic::curServerStep = 2;
    TutorialLogic::curStep = 21;
    auto& me = GameUtils::myInfo();
    // The starter hero decides the gift: with 10002 owned, pub 1 gives 10027. No server hands out
    // a sid here, so the new hero's id serves as its sid.
    me.addHero(std::make_shared<HeroInfo>(10002, 55), false);
    SeekHeroUtil::init(recruit(0, 3, 0, 1, 0, 1));
    auto card = std::make_shared<TravenHeroItemView>(1);
    hs.stage().addChild(card);
    card->updateView();
    tap(*card->getBtn());
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    auto hero = me.getHero(10027);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->sid(), 10027);
    EXPECT_TRUE(shownPopup<BonusPopup>());
    // The chance and the count-down move as in a normal recruit, though both are changed locally.
    EXPECT_EQ(SeekHeroUtil::getLeftCount(1), 2);
    EXPECT_EQ(SeekHeroUtil::getTime(1), 600);
    card->removeFromParent(true);
}

TEST_F(TravenCardTest, FromTutorialStepFiveTheTavernGivesThirtySoulsOfTheMainHero) {
    TutorialLogic::curServerStep = 5;
    TutorialLogic::curStep = 31;
    auto& me = GameUtils::myInfo();
    // The gift is souls of whichever hero is the main one, here 10001.
    me.mainHero = std::make_shared<HeroInfo>(10001, 1);
    SeekHeroUtil::init(recruit(0, 3, 0, 1, 0, 1));
    auto card = std::make_shared<TravenHeroItemView>(2);
    hs.stage().addChild(card);
    card->updateView();
    tap(*card->getBtn());
    auto soul = me.getHeroSoul(10001);
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->count(), 30);
    EXPECT_EQ(SeekHeroUtil::getLeftCount(2), 0);
    // Pub 2 restarts at 43200 seconds, which is 12 hours.
    EXPECT_EQ(SeekHeroUtil::getTime(2), 43200);
    card->removeFromParent(true);
}
