// The hero-soul draw against the loopback server: the price and the named
// candidates, the jade check, a draw of one entry and of three, a new info on
// every visit, and offline.
#include <gtest/gtest.h>

#include "panelModules/gameEvent/DailyHub.h"
#include "panelModules/gameEvent/heroSoulBonus/BonusSoulIcon.h"
#include "panelModules/gameEvent/heroSoulBonus/HeroSoulBonusPanel.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// The second candidate has its type as the text "1" where the others use a number, which tests the
// reading of both forms at once.
const json kInfo = {{"costJade", 100},
                    {"extraSouls", json::array({{{"id", 10002}, {"type", 0}},
                                                {{"id", 10007}, {"type", "1"}},
                                                {{"id", 10022}, {"type", 0}}})}};

// The info and draw replies are in place before the hub opens, since the activity asks for its
// info on opening. A test that needs a different info must not use open, which would set kInfo
// again.
class HeroSoulBonus : public DailyHub {
protected:
    std::shared_ptr<HeroSoulBonusPanel> open(const std::string& draw = "[]") {
        goOnline();
        answer("/Activity/getExtraSoulsInfo", kInfo.dump());
        answer("/Activity/drawExtraSouls", draw);
        return openHub<HeroSoulBonusPanel>(12);
    }
};

TEST_F(HeroSoulBonus, ThePriceAndThreeNamedCandidatesTheMiddleOneNew) {
    auto panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->costLab()->text(), "100/次");
    EXPECT_TRUE(panel->getBtn()->visible());
    EXPECT_EQ(panel->getBtn()->lab()->text(), "抽奖");
    ASSERT_EQ(panel->icons().size(), 3u);
    EXPECT_EQ(panel->icons()[0]->nameLab()->text(), "曹操武魂");
    EXPECT_EQ(panel->icons()[1]->nameLab()->text(), "张飞武魂");
    EXPECT_EQ(panel->icons()[2]->nameLab()->text(), "甘宁武魂");
    EXPECT_FALSE(panel->icons()[0]->hasNewBadge());
    EXPECT_TRUE(panel->icons()[1]->hasNewBadge()) << "a type written as text reads as its number";
    EXPECT_FALSE(panel->icons()[2]->hasNewBadge());
    vtest::savePanelShot(hs, "soul-draw");

    // Another visit asks again.
    open();
    // The second open leaves the hub and enters it again, so a count of 2 shows that the first
    // reply was not kept for the next visit.
    EXPECT_EQ(sent("/Activity/getExtraSoulsInfo"), 2);
}

// Candidates the tables lack are left out with one line.
TEST_F(HeroSoulBonus, CandidatesTheTablesLackAreLeftOut) {
    goOnline();
    auto info = kInfo;
    // Five ids without a hero row: zero, a negative, the largest int, and two that are not
    // numbers. true must not be read as 1, nor null as 0. They come after the three good ones,
    // which keep their places.
    for (const json& id : {json(0), json(-1), json(2147483647), json(true), json(nullptr)})
        info["extraSouls"].push_back({{"id", id}, {"type", 1}});
    answer("/Activity/getExtraSoulsInfo", info.dump());
    vtest::TraceCapture traces;
    auto panel = openHub<HeroSoulBonusPanel>(12);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->icons().size(), 3u);
    EXPECT_EQ(panel->icons()[2]->nameLab()->text(), "甘宁武魂");
    EXPECT_TRUE(traces.contains("[hero-soul draw] 5 candidates of the list name no hero row; they are left out"));
    // The ids are sorted out before any table lookup could report them one by one.
    EXPECT_FALSE(traces.contains("not found"));
}

TEST_F(HeroSoulBonus, TooLittleJadeAsksAndSendsNothing) {
    auto panel = open();
    ASSERT_TRUE(panel);
    // One below the price of 100. The question appears before anything is sent, and the jade stays
    // untouched.
    GameUtils::myInfo().setDiamond(99);
    tap(*panel->getBtn());
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(sent("/Activity/drawExtraSouls"), 0);
    EXPECT_EQ(GameUtils::myInfo().diamond(), 99);
}

TEST_F(HeroSoulBonus, OneEntryThePopupThreeTheMultiRewardPanel) {
    auto panel = open(R"([{"type":3,"id":10007,"num":5}])");
    ASSERT_TRUE(panel);
    auto& my = GameUtils::myInfo();
    // Enough for two draws at 100 each: 250, then 150, then 50. The jade goes down by the price
    // whatever the draw returns.
    my.setDiamond(250);
    tap(*panel->getBtn());
    settle();
    EXPECT_EQ(my.diamond(), 150);
    const auto popup = shownPopup<BonusPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->titleText(), "获得武魂");
    PopupManager::removeAll();

    // Replaces the reply while the same panel stays open. The number of entries in it picks the
    // display: one opens the popup, three open the multi-reward panel.
    answer("/Activity/drawExtraSouls",
           R"([{"type":3,"id":10007,"num":5},{"type":3,"id":10002,"num":3},{"type":1,"num":100}])");
    tap(*panel->getBtn());
    settle();
    EXPECT_EQ(my.diamond(), 50);
    EXPECT_TRUE(shownPopup<MulityBonusPanel>());
}

TEST_F(HeroSoulBonus, OfflineTheButtonAndPriceAtOnceWithoutCandidates) {
    // Activity 12 is not among the hub's built-in offline tabs, so the hub could not open it here
    // and the panel is put on the stage by itself.
    auto panel = placeAlone<HeroSoulBonusPanel>(12);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->getBtn()->visible());
    EXPECT_TRUE(panel->costLab()->visible());
    EXPECT_TRUE(panel->icons().empty());
    tap(*panel->getBtn());
    EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    // Covers both the opening and the tap: without a connection the panel does not even ask for
    // its info, which is why there are no candidates.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
