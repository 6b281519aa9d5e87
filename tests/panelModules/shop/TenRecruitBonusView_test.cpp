// The ten-recruit view: everything granted at once, the ten flights onto the
// board, the buttons after the last landing, sparkles and the extra row, and
// replies of other sizes.
#include <gtest/gtest.h>

#include "data/info/HeroSoulInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/MovieClip.h"
#include "panelModules/shop/ShopFixture.h"
#include "panelModules/shop/TenRecruitBonusView.h"
#include "toolkit/utils/Random.h"
#include "ui/ConfirmPanel.h"
#include "ui/icon/Icons.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Builds the ten-recruit view straight from a reply and steps the runtime through its show.
// Results are granted when the view is made, then the icons fly to the board, and the buttons come
// after the last landing; the tests check the player's data first and the board after play(). The
// random numbers are seeded for the length of a test.
class TenRecruitTest : public ShopFixture {
protected:
    TenRecruitTest() { Random::seed(7); }
    ~TenRecruitTest() override { Random::unseed(); }

    // Seven heroes (two of quality 4 or 5) and three soul entries.
    static json tenResults() {
        json heroes = json::array();
        int sid = 900;
        // The sid is raised before use, so the heroes get 901 to 907 in list order and 10067, the
        // last, has 907.
        for (int id : {10007, 10010, 10011, 10020, 10021, 10095, 10067}) heroes.push_back({{"heroId", id}, {"heroSid", ++sid}});
        return {{"hero", heroes},
                {"heroSoul", json::array({{{"soulId", 10022}, {"num", 5}},
                                          {{"soulId", 10030}, {"num", 2}},
                                          {{"soulId", 10034}, {"num", 3}}})}};
    }
    // No card is passed, which suits tests that do not recruit again from the view.
    std::shared_ptr<TenRecruitBonusView> open(const json& data) {
        auto view = std::make_shared<TenRecruitBonusView>(data, nullptr);
        view->show();
        return view;
    }
    // Until the buttons show, at most 6 s of the show.
    void play(const std::shared_ptr<TenRecruitBonusView>& view) {
        // Ends early once the buttons are up and does not report a timeout, so callers check
        // buttonsShown() themselves.
        for (int i = 0; i < 60 && !view->buttonsShown(); ++i) advance(100);
    }
};

}  // namespace

TEST_F(TenRecruitTest, TenResultsFlyToTheBoardAndTheBestSparkleAfterTheLastLanding) {
    auto& me = GameUtils::myInfo();
    // Four souls held before and five from the reply make the 9 checked below, which shows that
    // the entry is added to and not replaced.
    me.addHeroSoul(std::make_shared<HeroSoulInfo>(10022, 4));
    auto view = open(tenResults());
    // Granted before anything is shown; souls join the entry already held.
    EXPECT_TRUE(me.getHero(10067));
    EXPECT_EQ(me.getHero(10067)->sid(), 907);
    EXPECT_EQ(me.getHeroSoul(10022)->count(), 9);
    EXPECT_EQ(me.getHeroSoul(10034)->count(), 3);
    // The dimming belongs to the shared popup manager. The view darkens it to 0.9 and has to set
    // it back to 0.5 on closing, or later popups would inherit it.
    EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.9);
    ASSERT_EQ(view->tenIcons().size(), 10u);
    EXPECT_TRUE(view->extraIcons().empty());
    advance(1500);
    EXPECT_FALSE(view->buttonsShown());
    play(view);
    ASSERT_TRUE(view->buttonsShown());
    EXPECT_EQ(view->arrived(), 10);
    int sparkling = 0;
    for (int i = 0; i < 10; ++i) {
        const auto& r = view->tenIcons()[std::size_t(i)];
        // Result i lands on slot i, so the board keeps the order of the reply. 960 is the width
        // the fixture uses by default.
        const auto [x, y] = TenRecruitBonusView::slotPos(i, 960);
        EXPECT_DOUBLE_EQ(r.icon->x(), x);
        EXPECT_DOUBLE_EQ(r.icon->y(), y);
        ASSERT_TRUE(r.name);
        // Results with a count show it in their label, as in "x5" for soul 10022.
        if (r.count > 0) {
            EXPECT_NE(r.name->text().find("x" + std::to_string(r.count)), std::string::npos);
        }
        // heroId holds the soul's id for soul entries too: two of the heroes and soul 10030
        // sparkle.
        if (r.heroId == 10095 || r.heroId == 10067 || r.heroId == 10030) ++sparkling;
    }
    EXPECT_EQ(sparkling, 3);
    EXPECT_EQ(view->sparkles().size(), 3u);
    // The dimming does not close it; "继续" does and puts the dimming back.
    touch.tap(5, 630);
    EXPECT_TRUE(PopupManager::contain(view));
    tap(*view->continueBtn());
    EXPECT_FALSE(PopupManager::contain(view));
    EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.5);
}

TEST_F(TenRecruitTest, BonusSoulsAndResultsBeyondTenJoinTheExtraRow) {
    json data = tenResults();
    // Seven heroes and now five soul entries make 12 results. Ten fill the board, and the two left
    // over join the one bonus soul in the extra row, which makes three.
    data["heroSoul"].push_back({{"soulId", 10035}, {"num", 1}});
    data["heroSoul"].push_back({{"soulId", 10036}, {"num", 1}});
    data["exHeroSoul"] = json::array({{{"soulId", 10257}, {"num", 1}}});
    auto view = open(data);
    EXPECT_EQ(GameUtils::myInfo().getHeroSoul(10257)->count(), 1);
    EXPECT_EQ(view->tenIcons().size(), 10u);
    ASSERT_EQ(view->extraIcons().size(), 3u);
    play(view);
    ASSERT_TRUE(view->buttonsShown());
    for (const auto& r : view->extraIcons()) {
        EXPECT_TRUE(r.icon->parent());
        EXPECT_TRUE(r.name);
    }
    // The extra icons stand at y 370, with 100 between one and the next.
    EXPECT_DOUBLE_EQ(view->extraIcons()[0].icon->y() + 35, 405);
    EXPECT_DOUBLE_EQ(view->extraIcons()[1].icon->x() - view->extraIcons()[0].icon->x(), 100);
    view->hide();
}

TEST_F(TenRecruitTest, ShortRepliesStillEndWithTheButtons) {
    json seven = tenResults();
    // Seven results in all: the buttons wait for as many landings as there are icons, not for a
    // fixed ten.
    seven["heroSoul"] = json::array();
    auto view = open(seven);
    ASSERT_EQ(view->tenIcons().size(), 7u);
    play(view);
    EXPECT_TRUE(view->buttonsShown());
    EXPECT_EQ(view->arrived(), 7);
    view->hide();

    // A reply without any of the lists has no landing that could bring the buttons up, yet they
    // must still appear.
    auto none = open(json::object());
    advance(1000);  // the desk grows, nothing flies
    EXPECT_TRUE(none->buttonsShown());
    none->hide();
}

TEST_F(TenRecruitTest, RecruitingAgainWithoutJadeAsksAndCloses) {
    SeekHeroUtil::init(recruit(0, 0, 0, 0, 0, 0));
    auto card = std::make_shared<TravenHeroItemView>(4);
    hs.stage().addChild(card);
    // One jade short of the price of pub 4, so recruiting again asks about buying jade. The view
    // closes as well and does not stay behind the question.
    GameUtils::myInfo().setDiamond(4999);
    // The one view here that is given a card, and the one whose reTryBtn is pressed.
    auto view = std::make_shared<TenRecruitBonusView>(tenResults(), card);
    view->show();
    play(view);
    tap(*view->reTryBtn());
    EXPECT_FALSE(PopupManager::contain(view));
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    card->removeFromParent(true);
}
