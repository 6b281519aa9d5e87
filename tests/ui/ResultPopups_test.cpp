// The popups after a battle's result: the player's and the arena's level-up
// popups, and another player's info popup in its plain and add-friend modes.
#include <gtest/gtest.h>

#include "data/gameConst/WallTalentConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataVO.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/OnlineUi.h"
#include "ui/icon/Icons.h"
#include "ui/PlayerInfoContentView.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/PlayerLvUpPopUp.h"
#include "ui/PvpLvUpPopUp.h"

using namespace varnholt;

namespace {

// Adds to the online fixture what these popups touch beyond the player: the tutorial's progress
// and the darkness of the popup mask, both global.
class ResultPopups : public OnlineUi {
protected:
    // With the tutorial finished, a level-up popup does not set it going; tests about a certain
    // step set their own.
    ResultPopups() { TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP; }
    ~ResultPopups() override {
        TutorialUI::reset();
        TutorialLogic::reset();
        // The level-up popups darken the shared mask, so the default is put back even when a test
        // ends with one still open.
        PopupManager::getInstance().setMaskAlpha(PopupManager::DEFAULT_MASK_ALPHA);
    }
    // The player raised to that level (from two below by default).
    static void levelTo(int level) { GameUtils::myInfo().setExp(StaticData::getWholeLvExp(level)); }
    // The corner of the stage, outside every popup here.
    void tapMask() { touch.tap(5, 5); }
    // Time moves in frames of 33 ms and is rounded up to a whole frame: 400 gives 13 steps, or 429
    // ms.
    void advance(double ms) {
        for (double t = 0; t < ms; t += 33) hs.runtime().advance(33);
    }
    // Without a line-up the player has neither heroes nor a main hero. With one, the first of its
    // three heroes is the main hero, which leaves two for the list of the others.
    static std::shared_ptr<PlayerInfo> other(bool lineUp = true) {
        auto p = std::make_shared<PlayerInfo>();
        p->uid = 77;
        p->nickName = "孙仲谋";
        p->level = 23;
        p->fp = 4567;
        p->pvpExp = 900;
        if (!lineUp) return p;
        p->workingHeroList = {std::make_shared<HeroInfo>(10003, 1), std::make_shared<HeroInfo>(10001, 2),
                              std::make_shared<HeroInfo>(10002, 3)};
        p->mainHero = p->workingHeroList.front();
        return p;
    }
};

}  // namespace

TEST_F(ResultPopups, TwoLevelsGainedCompareWithTheLevelTwoBelow) {
    levelTo(14);
    // The arguments are the levels gained and the stamina before. The player already stands at 14,
    // so the old level is worked back as 14 - 2 = 12.
    auto popup = std::make_shared<PlayerLvUpPopUp>(2, 33);
    const auto& rows = popup->rows();
    EXPECT_EQ(rows[0].before, 12);
    EXPECT_EQ(rows[0].now, 14);
    // The wall's HP at the old level: 450 + 100 * 12 = 1650.
    EXPECT_EQ(rows[2].before, 450 + 100 * 12);
    EXPECT_EQ(rows[3].before, 33);
    // The stamina cap is looked up for level 12, not for the 13 passed on the way.
    EXPECT_EQ(rows[4].before, GameUtils::myInfo().getMaxAPByLevel(12));
    popup->dispose();
}

// The durability row adds the HP talent to the wall's HP before and now; a
// talent level from the login record at the edge of the int range stops both
// at the largest int instead of wrapping.
TEST_F(ResultPopups, TheDurabilityRowAddsTheHPTalentClampedAtTheEdgeOfTheIntRange) {
    levelTo(14);
    auto& my = GameUtils::myInfo();
    auto talent = std::make_shared<WallTalentInfo>(WallTalentConst::ID_WALL_HP_INC, 3);
    my.setCurWallTalent({talent});
    const int talentHP = static_cast<int>(talent->value());
    // A talent worth 0 would let the row pass without the talent being added at all.
    ASSERT_GT(talentHP, 0);
    auto popup = std::make_shared<PlayerLvUpPopUp>(2, 33);
    // Both columns take today's talent value, so only the wall's own HP differs between them.
    EXPECT_EQ(popup->rows()[2].before, 450 + 100 * 12 + talentHP);
    EXPECT_EQ(popup->rows()[2].now, my.maxHP() + talentHP);
    popup->dispose();

    my.setCurWallTalent({std::make_shared<WallTalentInfo>(WallTalentConst::ID_WALL_HP_INC, 2147483647)});
    popup = std::make_shared<PlayerLvUpPopUp>(2, 33);
    EXPECT_EQ(popup->rows()[2].before, 2147483647);
    EXPECT_EQ(popup->rows()[2].now, 2147483647);
    popup->dispose();
}

TEST_F(ResultPopups, TheLineUpOfferStandsFromTwoToThreeNotFromElevenToTwelve) {
    struct Case {
        const char* name;
        int level;
        int step;
        bool offer;
    };
    // Level 3 makes the offer when the tutorial is finished or at step 11, but not at step 5.
    // Level 12 makes none even with the tutorial finished.
    const Case cases[] = {
        {"2 → 3", 3, TutorialLogic::FINISHED_SERVER_STEP, true},
        {"2 → 3 at step 11", 3, 11, true},
        {"2 → 3 at step 5", 3, 5, false},
        {"11 → 12", 12, TutorialLogic::FINISHED_SERVER_STEP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Step and level are set before the popup is built, since the offer is read from it
        // without showing it.
        TutorialLogic::curServerStep = c.step;
        levelTo(c.level);
        auto popup = std::make_shared<PlayerLvUpPopUp>(1, 10);
        // The flag, the button and the sentence in the tip must agree, so a popup never speaks of
        // a new place without the button for it.
        EXPECT_EQ(popup->offersHeroes(), c.offer);
        EXPECT_EQ(popup->addHeroBtn()->visible(), c.offer);
        EXPECT_EQ(popup->tipLab()->text().find("阵容位置增加") != std::string::npos, c.offer);
        popup->dispose();
    }
}

TEST_F(ResultPopups, StaminaAboveTheMaximumShowsItThenTheSmallerMaximum) {
    levelTo(12);
    GameUtils::myInfo().setMaxAP(80);
    auto popup = std::make_shared<PlayerLvUpPopUp>(1, 120);
    // The old stamina of 120 is shown as it is, not cut to the cap. The new figure is the cap of
    // 80, although it is the smaller.
    EXPECT_EQ(popup->rowLabs(3)[1]->text(), "120");
    EXPECT_EQ(popup->rowLabs(3)[2]->text(), "80");
    popup->dispose();
}

TEST_F(ResultPopups, TheEntranceIgnoresTapsAndEveryCloseBringsTheMaskBack) {
    levelTo(3);
    auto popup = std::make_shared<PlayerLvUpPopUp>(1, 10);
    popup->show();
    EXPECT_NEAR(PopupManager::getInstance().maskAlpha(), 0.8, 1e-9);
    // No time has passed since show(), so the entrance is still running and the tap must not close
    // the popup.
    tapMask();
    EXPECT_TRUE(PopupManager::contain(popup)) << "during the entrance";
    advance(400);
    EXPECT_TRUE(popup->content()->visible());
    savePanelShot(hs, "lvup");
    tapMask();
    EXPECT_FALSE(PopupManager::contain(popup));
    // Back at the default, so the next popup does not open over the darker mask.
    EXPECT_NEAR(PopupManager::getInstance().maskAlpha(), 0.5, 1e-9);

    auto pvp = std::make_shared<PvpLvUpPopUp>();
    pvp->show();
    advance(400);
    savePanelShot(hs, "pvp-lvup");
    // Here the manager takes the popup away without a tap or a hide() from the test, and the mask
    // must still be restored.
    PopupManager::removeAll(true);  // a screen switch
    EXPECT_NEAR(PopupManager::getInstance().maskAlpha(), 0.5, 1e-9);
}

TEST_F(ResultPopups, AtStepElevenTheTutorialMovesOnAndOnlyAPopupWithoutTheOfferClosesOnATap) {
    for (const bool gain : {true, false}) {
        SCOPED_TRACE(gain ? "the line-up grew" : "no line-up gain");
        TutorialLogic::initServerStep(11);
        // The row is remembered so that the check below is a step relative to it and not a fixed
        // number.
        const int row = TutorialLogic::curStep;
        // Level 3 opens a new place in the line-up and level 12 does not, which decides whether
        // the offer stands.
        levelTo(gain ? 3 : 12);
        auto popup = std::make_shared<PlayerLvUpPopUp>(1, 10);
        EXPECT_EQ(popup->offersHeroes(), gain);
        EXPECT_FALSE(popup->guide()->visible());
        popup->show();
        EXPECT_EQ(TutorialLogic::curStep, row + 1) << "the tutorial moves on as the popup shows";
        advance(400);
        // Without this the tap would meet the tutorial's tip and say nothing about the popup.
        TutorialUI::hide();  // the tutorial's tip over it, dismissed
        tapMask();
        // With the offer the way on is "添加武将"; without it a tap must close
        // the popup, or the tutorial would be stuck behind it.
        EXPECT_EQ(PopupManager::contain(popup), gain);
        // In the round with the offer the popup is still open and has to go before the next one.
        PopupManager::removeAll(true);
    }
}

TEST_F(ResultPopups, BothHeadRowLayoutsAndAPlayerWithoutAMainHero) {
    auto list = std::make_shared<PlayerInfoPanel>(other());
    list->show();
    EXPECT_EQ(list->otherHeroes().size(), 2u);
    // The list layout has no rank label and puts the fight power below the name; the arena layout
    // has the rank and puts the level below the hero's icon.
    EXPECT_EQ(list->headRow()->rankLab(), nullptr);
    EXPECT_GT(list->headRow()->fpLab()->y(), list->headRow()->nameLab()->y());
    savePanelShot(hs, "player-info-list");
    list->hide();

    auto arena = std::make_shared<PlayerInfoPanel>(other(), false, nullptr, true);
    arena->show();
    ASSERT_NE(arena->headRow()->rankLab(), nullptr);
    EXPECT_GT(arena->headRow()->levelLab()->y(), arena->headRow()->heroIcon()->height());
    savePanelShot(hs, "player-info-arena");
    arena->hide();

    auto noMain = other();
    // Only the main hero is taken away. The first of the line-up then fills its place and is not
    // listed among the others as well, so those stay at two.
    noMain->mainHero = nullptr;
    auto standIn = std::make_shared<PlayerInfoPanel>(noMain);
    EXPECT_EQ(standIn->mainHeroLab()->text(), "主将：孙权") << "the first of the line-up stands in";
    ASSERT_NE(standIn->headRow()->heroIcon(), nullptr);
    EXPECT_EQ(standIn->headRow()->heroIcon()->id(), 10003);
    EXPECT_EQ(standIn->otherHeroes().size(), 2u);
    standIn->dispose();

    // No heroes at all: the icon and the skill are left out, but the four equipment slots are
    // still there.
    auto bare = std::make_shared<PlayerInfoPanel>(other(false));
    EXPECT_EQ(bare->headRow()->heroIcon(), nullptr);
    EXPECT_EQ(bare->skillIcon(), nullptr);
    EXPECT_EQ(bare->equipSlots().size(), 4u);
    bare->dispose();
}

// Row 2 of the add-friend popup: the main-hero skill's description in red at
// 18 pt on one line 250 wide, with "LV" of row 1 in the same red; every
// description of the shipped table fits that line.
TEST_F(ResultPopups, TheLordSkillDescriptionIsOneRedLine250Wide) {
    const auto player = other();
    auto popup = std::make_shared<PlayerInfoPanel>(player, true, nullptr);
    popup->show();
    const auto& desc = popup->mSkillDescLab();
    ASSERT_TRUE(desc);
    // The expected text comes from the table by the main hero's skill, so a change of the wording
    // does not break the test.
    EXPECT_EQ(desc->text(), StaticData::getMSkill(player->mainHero->mSkillID())->desc());
    EXPECT_DOUBLE_EQ(desc->fontSize(), 18);
    EXPECT_EQ(desc->color(), TextureManager::COLOR_RED);
    EXPECT_DOUBLE_EQ(desc->width(), 250);
    EXPECT_EQ(desc->lineTexts().size(), 1u);
    EXPECT_EQ(popup->statsLab(0)->color(), TextureManager::COLOR_RED) << popup->statsLab(0)->text();
    savePanelShot(hs, "player-info-add-friend");
    popup->hide();

    const auto table = StaticData::getVoByName("mSkill");
    ASSERT_TRUE(table);
    // An empty table would let the loop below pass without checking a single description.
    ASSERT_FALSE(table->map.isEmpty());
    for (const auto& row : table->map.getValues()) {
        // The table keeps its rows by their base type. The cast holds because this table's rows
        // are of this one type.
        const auto& skill = static_cast<const MSkillSDS&>(*row);
        // Built with the width, font and size of the popup's label, so a description that wraps
        // here would wrap there.
        GameLab line(250, 24, skill.desc(), TextureManager::DEFAULT_FONT, 18, TextureManager::COLOR_RED);
        EXPECT_EQ(line.lineTexts().size(), 1u) << skill.id() << " " << skill.desc();
    }
}

TEST_F(ResultPopups, TheAddFriendCallbackRunsOnceAfterEachWayOfClosing) {
    goOnline();
    answer("/Social/addFriend", "{}");
    for (const std::string way : {"close", "cancel", "confirm"}) {
        SCOPED_TRACE(way);
        int calls = 0;
        bool goneFirst = false;
        // Declared before it is assigned because the callback refers to it. The callback captures
        // by reference, so the popup does not own itself through it.
        std::shared_ptr<PlayerInfoPanel> popup;
        popup = std::make_shared<PlayerInfoPanel>(other(), true, [&] {
            ++calls;
            // Records whether the popup had already left the manager when the callback ran.
            goneFirst = !PopupManager::contain(popup);
        });
        popup->show();
        if (way == "close") tap(*popup->closeBtn());
        if (way == "cancel") tap(*popup->cancelBtn());
        if (way == "confirm") {
            tap(*popup->confirmBtn());
            // Confirming sends a request, so the reply has to be handled before the calls are
            // counted.
            ASSERT_TRUE(settle());
            EXPECT_EQ(server.requests().back().field("fid"), "77");
        }
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(goneFirst);
        // Hiding a popup that is already closed must not run the callback a second time.
        popup->hide();
        EXPECT_EQ(calls, 1);
    }
}
