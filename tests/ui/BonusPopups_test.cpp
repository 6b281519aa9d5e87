/*
 * Drives the reward popups by taps, button events and the test clock, then reads back their texts,
 * cells, dimming and the tutorial row. They share static state: the player info, the tutorial's
 * step and the popup manager's mask alpha, which a popup raises while it is up and must put back
 * to 0.5 when it goes. The fixture resets player and tutorial around each test and parks the
 * tutorial at 999, so a test that needs a running one sets the step before it builds the popup.
 * The soul draw moves in ticks of 100 ms, run by the clock or called directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroSoulInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Renderer.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/HeroCard.h"
#include "ui/RewardArt.h"
#include "ui/bonus/BonusHeroSoulView.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/BonusSprite.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;
using B = BonusConst;

namespace {

// Near the lower left corner of the stage, clear of the popups, so a tap here lands on the dim
// mask.
constexpr double kMaskX = 20, kMaskY = 620;

struct BonusPopups : RewardUiFixture {
    BonusPopups() {
        GameUtils::resetMyInfo();
        TutorialLogic::reset();
        TutorialLogic::curServerStep = 999;
    }
    ~BonusPopups() override {
        GameUtils::resetMyInfo();
        TutorialUI::reset();
        TutorialLogic::reset();
    }
    double maskAlpha() { return PopupManager::getInstance().maskAlpha(); }
    void shot(const std::string& name) {
        hs.runtime().advance(100);
        hs.frame();
        const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / (name + ".png");
        std::filesystem::create_directories(out.parent_path());
        // A failed ASSERT leaves only shot(); the test that called it runs on.
        ASSERT_TRUE(hs.stage().renderer()->savePng(out));
    }
};

}  // namespace

TEST_F(BonusPopups, CellsGlowByKindAndQuality) {
    struct Case {
        BonusEntry entry;
        bool glow;
        // nullptr means the text is not checked.
        const char* label;
    };
    // Gold and diamonds do not glow and tower game gold does; for souls and equipment it depends
    // on the id, as soul 10067 glows and 10001 does not. Labels differ by kind too: a bare amount,
    // a name alone, or a name with X and the count.
    for (const Case& c : {Case{{B::TYPE_GOLD, 0, 0, 100}, false, "100"},
                          Case{{B::TYPE_DIAMOND, 0, 0, 5}, false, "5"},
                          Case{{B::TYPE_TOWER_GAME_GOLD, 0, 0, 9}, true, "9"},
                          Case{{B::TYPE_HERO_SOUL, 10067, 0, 3}, true, "诸葛亮X3"},
                          Case{{B::TYPE_HERO_SOUL, 10001, 0, 3}, false, "刘备X3"},
                          Case{{B::TYPE_EQUIP, 51001, 1, 1}, true, nullptr},
                          Case{{B::TYPE_EQUIP, 11001, 1, 1}, false, "木剑"},
                          Case{{B::TYPE_HERO, 10095, 1, 1}, true, "陆逊"},
                          Case{{B::TYPE_SHOP_ITEM, 20001, 0, 2}, false, "新手宝箱X2"}}) {
        SCOPED_TRACE(std::to_string(c.entry.type) + "/" + std::to_string(c.entry.id));
        BonusSprite cell(c.entry);
        EXPECT_EQ(cell.showEffect, c.glow);
        if (c.label) {
            EXPECT_EQ(cell.label()->text(), c.label);
        }
        EXPECT_EQ(cell.label()->y(), 76);
    }
}

TEST_F(BonusPopups, TheListPopupShowsTenCellsAtMostAndSplitsForExtras) {
    BonusList eleven(11, BonusEntry{B::TYPE_TOWER_GAME_GOLD, 0, 0, 1});
    MulityBonusPanel many(eleven);
    EXPECT_EQ(many.cells().size(), 10u);
    EXPECT_EQ(many.glows().size(), 10u);
    EXPECT_EQ(many.titleText(), "恭喜主公获得");
    EXPECT_FALSE(many.hasExtraLabel());
    // The second row is left-aligned under the first.
    EXPECT_EQ(many.cells()[5]->x(), many.cells()[0]->x());
    // Cell 5 opens the second row, so a row holds five.
    EXPECT_GT(many.cells()[5]->y(), many.cells()[0]->y());

    // An extras list that is given but empty still splits the popup and shows its label; leaving
    // the argument out, as above, does not.
    MulityBonusPanel split({{B::TYPE_GOLD, 0, 0, 1}}, BonusList{}, "分解获得");
    EXPECT_TRUE(split.hasExtraLabel());
    EXPECT_TRUE(split.extraCells().empty());
    EXPECT_EQ(split.titleText(), "分解获得");
    EXPECT_TRUE(split.glows().empty());
}

TEST_F(BonusPopups, TheListPopupDimsToPointEightAndAlwaysGivesItBack) {
    TutorialLogic::curServerStep = 5;
    // Row 33 is the last of server step 5, so the close moves the row on without leaving the step.
    TutorialLogic::curStep = 32;
    auto panel = std::make_shared<MulityBonusPanel>(BonusList{{B::TYPE_GOLD, 0, 0, 1}, {B::TYPE_DIAMOND, 0, 0, 2}});
    panel->show();
    EXPECT_DOUBLE_EQ(maskAlpha(), 0.8);
    touch.tap(480, 320);  // on the popup: stays
    EXPECT_TRUE(PopupManager::contain(panel));
    touch.tap(kMaskX, kMaskY);
    EXPECT_FALSE(PopupManager::contain(panel));
    EXPECT_DOUBLE_EQ(maskAlpha(), 0.5);
    EXPECT_EQ(TutorialLogic::curStep, 33) << "its close moves the tutorial on";

    // A screen switch takes it off without hide(): the dimming still goes back.
    auto again = std::make_shared<MulityBonusPanel>(BonusList{{B::TYPE_GOLD, 0, 0, 1}});
    again->show();
    EXPECT_DOUBLE_EQ(maskAlpha(), 0.8);
    // The alpha belongs to the manager and not to the popup, so it would stay at 0.8 for the next
    // popup if only hide() put it back.
    PopupManager::removeAll(true);
    EXPECT_DOUBLE_EQ(maskAlpha(), 0.5);
}

TEST_F(BonusPopups, AJadeRewardClosesOnTheDimming) {
    auto popup = std::make_shared<BonusPopup>(B::TYPE_DIAMOND, 0, 50);
    popup->show();
    EXPECT_EQ(popup->titleText(), "获得勾玉");
    EXPECT_EQ(popup->labelText(), "勾玉 +50");
    EXPECT_EQ(popup->frameHeight(), 300);
    EXPECT_DOUBLE_EQ(maskAlpha(), 0.9);
    EXPECT_GT(popup->tip()->y(), 150);
    shot("bonus-popup-jade");
    touch.tap(kMaskX, kMaskY);
    EXPECT_FALSE(PopupManager::contain(popup));
    EXPECT_DOUBLE_EQ(maskAlpha(), 0.5);

    // Never shown: the title is there once the popup is built, and one passed in replaces the one
    // made from the type.
    auto titled = std::make_shared<BonusPopup>(B::TYPE_GOLD, 0, 5, nullptr, std::nullopt, "首充奖励");
    EXPECT_EQ(titled->titleText(), "首充奖励");
}

TEST_F(BonusPopups, AHeroAtTutorialStepTwoClosesOnlyThroughItsButton) {
    TutorialLogic::curServerStep = 2;
    TutorialLogic::curStep = 22;
    auto popup = std::make_shared<BonusPopup>(B::TYPE_HERO, 10067, 1);
    popup->show();
    ASSERT_NE(popup->card(), nullptr);
    ASSERT_NE(popup->listBtn(), nullptr);
    EXPECT_EQ(popup->frameHeight(), 400);
    shot("bonus-popup-hero");
    touch.tap(kMaskX, kMaskY);
    EXPECT_TRUE(PopupManager::contain(popup));
    popup->listBtn()->dispatchEventWith(engine::DisplayEvent::TRIGGERED, true);
    EXPECT_FALSE(PopupManager::contain(popup));
    EXPECT_EQ(TutorialLogic::curStep, 23) << "its button moves the tutorial on";
}

TEST_F(BonusPopups, EquipmentHidesItsListButtonInTheTutorial) {
    TutorialLogic::curServerStep = 4;
    auto popup = std::make_shared<BonusPopup>(B::TYPE_EQUIP, 51001, 1);
    popup->show();
    EXPECT_EQ(popup->titleText(), "获得宝物");
    EXPECT_EQ(popup->labelText(), "青龙偃月刀");
    ASSERT_NE(popup->itemListBtn(), nullptr);
    EXPECT_FALSE(popup->itemListBtn()->visible());
}

TEST_F(BonusPopups, ARecruitWithBonusSoulsClosesOnlyAfterTheDraw) {
    auto soul = std::make_shared<HeroSoulInfo>(10095, 2);
    auto popup = std::make_shared<BonusPopup>(B::TYPE_HERO, 10067, 1, soul, "s#10001:1$s#10095:2$s#10067:3");
    popup->show();
    ASSERT_NE(popup->soulView(), nullptr);
    EXPECT_FALSE(popup->tip()->visible());
    EXPECT_FALSE(popup->listBtn()->visible());
    touch.tap(kMaskX, kMaskY);
    EXPECT_TRUE(PopupManager::contain(popup));
    // 32 ticks of 100 ms. The end of the draw and its result are two separate moments: the result
    // appears within the next second, and after that a tap on the mask closes the popup.
    hs.runtime().advance(3200);  // the draw stops at tick 32
    EXPECT_TRUE(popup->soulView()->ended());
    EXPECT_FALSE(popup->soulView()->resultShown());
    hs.runtime().advance(1000);
    EXPECT_TRUE(popup->soulView()->resultShown());
    shot("bonus-popup-soul-draw");
    touch.tap(kMaskX, kMaskY);
    EXPECT_FALSE(PopupManager::contain(popup));
}

TEST_F(BonusPopups, TheSoulDrawTickTable) {
    struct Case {
        const char* list;
        int wonIndex;
        int stopTick;
    };
    // Three tiles, the second won: fast run to B at tick 11, slow hops at gaps
    // 1 to 6 (ticks 12, 14, 17, 21, 26, 32) ending on B. Five tiles: the stop
    // needs a gap of 6 or more on the won tile, the tenth slow hop (gap 10).
    for (const Case& c : {Case{"s#10001:1$s#10095:2$s#10067:3", 1, 32},
                          Case{"s#10001:1$s#10095:2$s#10067:3$s#10002:1$s#10003:1", 1, 12 + 55}}) {
        SCOPED_TRACE(c.list);
        auto shared = std::make_shared<BonusHeroSoulView>(std::make_shared<HeroSoulInfo>(10095, 2), c.list);
        auto& view = *shared;
        EXPECT_EQ(view.wonIndex(), c.wonIndex);
        while (!view.ended() && view.timerCount() < 500) view.tick();
        EXPECT_TRUE(view.ended());
        // With five tiles the fast run ends on the won tile at tick 12, and the gaps 1 to 10 add
        // up to 55, so the stop is at 67. After five slow hops the run is on that tile too, but
        // with a gap of 5, too short to stop.
        EXPECT_EQ(view.timerCount(), c.stopTick);
        EXPECT_EQ(view.highlighted(), c.wonIndex);
    }
    // The three-tile run lands where the table says.
    auto shared = std::make_shared<BonusHeroSoulView>(std::make_shared<HeroSoulInfo>(10095, 2),
                                                      "s#10001:1$s#10095:2$s#10067:3");
    auto& view = *shared;
    std::vector<std::pair<int, int>> hops;
    int prevTick = 0;
    while (!view.ended()) {
        const int before = view.highlighted();
        view.tick();
        if (view.timerCount() > 11 && view.highlighted() != before) {
            hops.push_back({view.timerCount() - prevTick, view.highlighted()});
        }
        // prevTick follows each change, the fast ones too, so the first slow hop is measured from
        // tick 11: 12 - 11 = 1. It is updated after the gap is taken; the other way round each gap
        // would be 0.
        if (view.highlighted() != before) prevTick = view.timerCount();
    }
    EXPECT_EQ(hops, (std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {3, 1}, {4, 2}, {5, 0}, {6, 1}}));
}

TEST_F(BonusPopups, ADrawWithoutTheWonTileStillEnds) {
    vtest::TraceCapture trace;
    // The hero is among the candidates but the count differs, 9 against 2, so no tile is the won
    // one: both must agree.
    auto shared = std::make_shared<BonusHeroSoulView>(std::make_shared<HeroSoulInfo>(10095, 9), "s#10001:1$s#10095:2");
    auto& view = *shared;
    EXPECT_EQ(view.wonIndex(), -1);
    EXPECT_TRUE(trace.contains("not among the candidates"));
    for (int i = 0; i < 10; ++i) view.tick();
    // The popup can be closed only after its draw, so a draw with no tile to stop on must end by
    // itself or the popup would stay up for good.
    EXPECT_TRUE(view.ended());
    auto none = std::make_shared<BonusHeroSoulView>(std::make_shared<HeroSoulInfo>(10095, 9), "");
    for (int i = 0; i < 10; ++i) none->tick();
    EXPECT_TRUE(none->ended());
}

TEST_F(BonusPopups, ScreenshotOfTheListPopup) {
    // Seven entries fill one row of five and start a second; the extra one brings in the split
    // layout.
    auto panel = std::make_shared<MulityBonusPanel>(
        BonusList{{B::TYPE_GOLD, 0, 0, 1000}, {B::TYPE_DIAMOND, 0, 0, 50}, {B::TYPE_HERO_SOUL, 10067, 0, 3},
                  {B::TYPE_EQUIP, 51001, 1, 1}, {B::TYPE_HERO, 10095, 2, 1}, {B::TYPE_SHOP_ITEM, 20001, 0, 2},
                  {B::TYPE_TOWER_GAME_GOLD, 0, 0, 30}},
        BonusList{{B::TYPE_EQUIP, 11001, 3, 1}});
    panel->show();
    shot("bonus-list-popup");
}
