// Every popup the battle HUD shows over a running battle (the pause and its
// give-up confirmation, the support items, the results, the endless and raid
// end panels, the new-enemy warning, the placement and the mid-battle
// re-placement), each button tapped while nothing but the
// popup layer holds the popup, as in the game. The battle starts afresh before
// each tap, since a tap may end it. A handler that reads its own object after
// hide() or after the battle it ended reads freed memory here, which the
// sanitised test tree stops on.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticData.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/DisplayObjectContainer.h"
#include "inGame/ui/BattlePopupFixture.h"
#include "inGame/ui/EndlessWinPanel.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/NewMonsterWarningPopup.h"
#include "inGame/ui/PausePanel.h"
#include "inGame/ui/PlacementFixture.h"
#include "inGame/ui/QuitGameConfirmPanel.h"
#include "inGame/ui/ReSetGamePanel.h"
#include "inGame/ui/RaidEndPanel.h"
#include "inGame/ui/RaidSouthEndPanel.h"
#include "inGame/ui/SettingGamePanel.h"
#include "inGame/ui/SupportItemPanel.h"
#include "managers/TextureManager.h"
#include "support/Buttons.h"
#include "support/CaseNames.h"
#include "support/NotFoundRule.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/IButton.h"
#include "toolkit/slComponent/IPopupable.h"
#include "ui/ConfirmPanel.h"

using namespace varnholt;

namespace {

struct PopupCase {
    const char* name;
    std::string type;
    std::function<std::shared_ptr<IPopupable>()> make;
    // What the battle of the type holds before the popup opens.
    std::function<void()> prepare = [] {};
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

using vtest::buttons::shownOnStage;

class EveryBattleButton : public vtest::BattlePopupFixture, public ::testing::WithParamInterface<PopupCase> {
protected:
    void SetUp() override {
        for (const char* table : {"scene", "sceneLevel", "playerExp", "endless"}) vtest::loadShippedTable(table);
        BattlePopupFixture::SetUp();
        GameUtils::myInfo().setExp(StaticData::getWholeLvExp(20));
        // The new enemy's figure, as the battle has it when the enemy enters.
        bool loaded = false;
        TextureManager::initCharacterTexture("qibing", [&] { loaded = true; });
        for (int i = 0; i < 20 && !loaded; ++i) battle.runtime().step();
        ASSERT_TRUE(loaded);
    }
    void TearDown() override {
        clearUp();
        GameSceneUtil::_groupID = 0;
        GameSceneUtil::_levelID = 0;
        BattlePopupFixture::TearDown();
    }

    // A battle of the case's type, fighting, with the player's in-battle data.
    void freshBattle(const std::string& type) {
        clearUp();
        GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
        GameSceneUtil::myInfoDatas->initByMyInfo();
        battle.start();
        battle.runUntilFighting();
        setType(type);
        GameSceneUtil::_groupID = 1;
        GameSceneUtil::_levelID = 1001;
        GameSceneUtil::vo->levelID = 1001;
        GameSceneUtil::vo->key = "battle-key";
    }

    void clearUp() {
        Alert::clear();
        ConfirmPanel::hide();
        LoadingSpinner::hide();
        PopupManager::removeAll(true);
        battle.runtime().advance(50);
    }

    // Opens the case's popup in a fresh battle and taps its button at
    // `index` with no reference held here. False when there is no such
    // button; `reached` tells whether a touch at its middle reaches it.
    bool tapButton(const PopupCase& c, std::size_t index, bool& reached) {
        freshBattle(c.type);
        c.prepare();
        double x = 0, y = 0;
        {
            const auto popup = c.make();
            popup->show();
            battle.runtime().advance(2000);  // past the popups' opening tweens and counts
            std::vector<std::shared_ptr<engine::DisplayObject>> buttons;
            vtest::buttons::collect(std::dynamic_pointer_cast<engine::DisplayObject>(popup), buttons);
            if (index >= buttons.size()) return false;
            const auto& button = buttons[index];
            std::tie(x, y) = vtest::centreOf(*button);
            reached = vtest::buttons::reaches(battle.stage(), *button, x, y);
        }
        if (reached) {
            touch.tap(x, y);
            battle.runtime().advance(400);
            battle.frames(5);
        }
        return true;
    }

    // A tap on the shared dim mask beside the popup, with no reference held
    // here; false when the mask is not there to take it.
    bool tapMask(const PopupCase& c) {
        freshBattle(c.type);
        c.prepare();
        bool reached = false;
        {
            const auto popup = c.make();
            popup->show();
            battle.runtime().advance(2000);
            const auto& mask = PopupManager::getInstance().overlapMask();
            reached = mask && shownOnStage(*mask) && battle.stage().hitTest({2, 2}) == mask.get();
        }
        if (reached) {
            touch.tap(2, 2);
            battle.runtime().advance(400);
            battle.frames(5);
        }
        return reached;
    }
};

std::vector<PopupCase> popupCases() {
    using L = LevelConst;
    return {
        {"pause in a story level", L::TYPE_NORMAL, [] { return std::make_shared<PausePanel>(); }},
        {"pause in an endless run", L::TYPE_ENDLESS, [] { return std::make_shared<PausePanel>(); }},
        {"pause in a raid", L::TYPE_RAID_BOSS, [] { return std::make_shared<PausePanel>(); },
         [] { GameSceneUtil::vo->updateByRaid(3); }},
        {"give-up confirmation", L::TYPE_NORMAL, [] { return std::make_shared<QuitGameConfirmPanel>(); }},
        {"give-up confirmation of an endless run", L::TYPE_ENDLESS,
         [] { return std::make_shared<QuitGameConfirmPanel>(); }},
        {"support items", L::TYPE_NORMAL, [] { return std::make_shared<SupportItemPanel>(); }},
        {"support items of an endless run", L::TYPE_ENDLESS, [] { return std::make_shared<SupportItemPanel>(); }},
        {"win", L::TYPE_NORMAL, [] { return std::make_shared<GameResultPanel>(true); }},
        {"loss", L::TYPE_NORMAL, [] { return std::make_shared<GameResultPanel>(false); }},
        {"draw", L::TYPE_NORMAL,
         [] { return std::make_shared<GameResultPanel>(false, false, LevelConst::LOSE_REASON_DRAW); }},
        {"endless level won", L::TYPE_ENDLESS, [] { return std::make_shared<EndlessWinPanel>(); }},
        {"raid ended", L::TYPE_RAID_BOSS, [] { return std::make_shared<RaidEndPanel>(); },
         [] { GameSceneUtil::vo->updateByRaid(3); }},
        {"southern raid ended", L::TYPE_RAID_SOUTH_MAN_BOSS, [] { return std::make_shared<RaidSouthEndPanel>(); },
         [] { GameSceneUtil::vo->updateByRaidSouthMan(3); }},
        {"new enemy warning", L::TYPE_NORMAL, [] { return std::make_shared<NewMonsterWarningPopup>(1003); }},
    };
}

TEST_P(EveryBattleButton, IsSafeWithOnlyThePopupLayerHoldingThePopup) {
    const auto& c = GetParam();
    vtest::TraceCapture traces;
    int tapped = 0;
    bool reached = false;
    for (std::size_t i = 0; tapButton(c, i, reached); ++i)
        if (reached) ++tapped;
    if (tapMask(c)) ++tapped;
    EXPECT_GT(tapped, 0) << c.name << ": no button reached by a touch";
    // A battle a tap restarts may hold a boss with no lines for it: the one
    // lookup whose miss is part of the rules.
    for (const auto& line : traces.lines())
        if (vtest::missingArtOrRow(line))
            ADD_FAILURE() << "unexpected trace line: " << line;
}

INSTANTIATE_TEST_SUITE_P(BattlePopups, EveryBattleButton, ::testing::ValuesIn(popupCases()), vtest::caseName<PopupCase>);

// The placement before the fight and the re-placement during it, over a
// battle with the real views and a line-up of two, started afresh per tap.
struct PlacementCase {
    const char* name;
    std::string type;
    int levelID;
    bool fighting;  // the re-placement: the fight has begun
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class EveryPlacementButton : public vtest::PlacementFixture, public ::testing::WithParamInterface<PlacementCase> {
protected:
    std::shared_ptr<engine::DisplayObject> open(const PlacementCase& c) {
        finish();
        start(c.type, c.levelID, {{10001, 2, 2}, {10002, 4, 4}});
        if (!c.fighting) return SettingGamePanel::open();
        SettingGamePanel::open()->playTheGame();
        battle->frames(2);
        GameFactory::pause();
        return ReSetGamePanel::open();
    }

    bool tapButton(const PlacementCase& c, std::size_t index, bool& reached) {
        double x = 0, y = 0;
        {
            const auto panel = open(c);
            battle->runtime().advance(400);
            std::vector<std::shared_ptr<engine::DisplayObject>> buttons;
            vtest::buttons::collect(panel, buttons);
            if (index >= buttons.size()) return false;
            const auto& button = buttons[index];
            std::tie(x, y) = vtest::centreOf(*button);
            reached = vtest::buttons::reaches(battle->stage(), *button, x, y);
        }
        if (reached) {
            touch().tap(x, y);
            battle->runtime().advance(400);
            battle->frames(5);
        }
        return true;
    }
};

TEST_P(EveryPlacementButton, IsSafeWithOnlyThePopupLayerHoldingThePanel) {
    const auto& c = GetParam();
    vtest::TraceCapture traces;
    int tapped = 0;
    bool reached = false;
    for (std::size_t i = 0; tapButton(c, i, reached); ++i)
        if (reached) ++tapped;
    EXPECT_GT(tapped, 0) << c.name << ": no button reached by a touch";
    for (const auto& line : traces.lines())
        if (vtest::missingArtOrRow(line))
            ADD_FAILURE() << "unexpected trace line: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Placements, EveryPlacementButton,
    ::testing::Values(PlacementCase{"placement of a story level", LevelConst::TYPE_NORMAL, 1003, false},
                      PlacementCase{"placement of an endless run", LevelConst::TYPE_ENDLESS, 0, false},
                      PlacementCase{"re-placement", LevelConst::TYPE_NORMAL, 1003, true}),
    vtest::caseName<PlacementCase>);

}  // namespace
