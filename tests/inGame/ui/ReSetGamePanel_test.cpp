// The mid-battle re-placement: the field behind still figures and block
// views, a fallen hero moved with its role, the stored cells, the blocks that
// still stand, the assisting hero, and the screen as a player sees it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/gameConst/LevelConst.h"
#include "data/record/RecordInfo.h"
#include "engine/display/Quad.h"
#include "engine/storage/LocalRecord.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/base/GameObject.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/Iron.h"
#include "inGame/model/role/Stone.h"
#include "inGame/ui/PlacementFixture.h"
#include "inGame/ui/ReSetGamePanel.h"
#include "inGame/ui/SettingGamePanel.h"

using namespace varnholt;

namespace {

// Plays the re-placement out of a running fight. fight() sets the field up through the pre-battle
// panel, then marks one hero and one stone dead, so that the panel opens on a mix of standing and
// fallen objects. Touches move figures on the panel, while the roles behind it take over the cells
// only at playTheGame(). The tests therefore compare three places after a confirm: the role's
// position and row, the hero's info and the local record.
double cx(int column) { return MonsterFactory::getPosxByGridX(column); }
double cy(int row) { return MonsterFactory::getPosyByGridY(row); }

// The assisting friend's hero on the field.
class AssistProbe : public ABaseHeroRole {
public:
    using ABaseHeroRole::ABaseHeroRole;
    [[nodiscard]] bool isAssistHero() const override { return true; }
};

class ReSetGame : public vtest::PlacementFixture {
protected:
    // A running battle of level 1003 (stones at (6, 1) and (7, 5)) with an
    // iron at (3, 6), two heroes on the field, the second fallen.
    void fight() {
        // Each entry is hero id, column, row: 10001 stands at (2, 2) and 10002 at (4, 4), the
        // cells from which the drags below must start.
        start(LevelConst::TYPE_NORMAL, 1003, {{10001, 2, 2}, {10002, 4, 4}});
        auto setting = SettingGamePanel::open();
        setting->playTheGame();  // the fight starts with the line-up on the field
        MonsterFactory::createIron(3, 6);
        battle->frames(2);
        // The size is asserted first because heroes[1] is indexed below.
        ASSERT_EQ(GameFactory::heros.size(), 2u);
        heroes = GameFactory::heros;
        // Two stones of the level plus the iron make three.
        ASSERT_EQ(GameFactory::blockItems.size(), 3u);
        heroes[1]->isDead = true;
        // Only the stone at (6, 1) has the y of row 1; the one at (7, 5) and the iron in row 6
        // stay standing. The comparison is exact, so it relies on the stone's y being the very
        // value that cy(1) gives.
        for (const auto& block : GameFactory::blockItems)
            if (std::dynamic_pointer_cast<Stone>(block) && block->y() == cy(1)) block->isDead = true;
    }
    std::vector<std::shared_ptr<varnholt::Hero>> heroes;
};

}  // namespace

TEST_F(ReSetGame, AFallenHerosFigureIsMovedAndItsRoleAndStoredCellFollow) {
    fight();
    GameFactory::pause();
    auto panel = ReSetGamePanel::open();
    EXPECT_FALSE(GameFactory::lineContainer(2)->visible());
    EXPECT_TRUE(GameFactory::gameScene->isPaused());
    const auto& figures = panel->heroViewVec();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(cellOf(*figures[1]), std::make_pair(4, 4));
    // The destroyed stone is not shown; the standing stone and the iron are, by y.
    ASSERT_EQ(panel->blockViews().size(), 2u);
    EXPECT_DOUBLE_EQ(panel->blockViews()[0]->y(), cy(5));
    EXPECT_DOUBLE_EQ(panel->blockViews()[1]->y(), cy(6));

    // The drag alone moves the figure; the role is checked only after playTheGame() has confirmed
    // it.
    drag(cx(4), cy(4), cx(5), cy(1));
    panel->playTheGame();
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_TRUE(GameFactory::lineContainer(2)->visible());
    EXPECT_FALSE(GameFactory::gameScene->isPaused());
    EXPECT_DOUBLE_EQ(heroes[1]->x(), cx(5));
    EXPECT_DOUBLE_EQ(heroes[1]->y(), cy(1));
    EXPECT_EQ(heroes[1]->vIndex(), 1);
    const auto& info = GameSceneUtil::myInfoDatas->workingHeroList()[1];
    EXPECT_EQ(std::make_pair(info->inGamePosX, info->inGamePosY), std::make_pair(5, 1));
    // Opened after the confirm, so that it shows what the panel has stored.
    engine::LocalRecord record(RecordInfo::RECORD_NAME);
    EXPECT_EQ(record.data()[RecordInfo::KEY_HERO_POS][1], (nlohmann::json{{"sid", 102}, {"x", 5}, {"y", 1}}));
    // The first hero did not move.
    EXPECT_DOUBLE_EQ(heroes[0]->x(), cx(2));
    EXPECT_EQ(heroes[0]->vIndex(), 2);
}

TEST_F(ReSetGame, AStandingBlockRefusesADropAndADestroyedStonesCellIsFree) {
    fight();
    auto panel = ReSetGamePanel::open();
    const auto& figure = *panel->heroViewVec()[0];
    // The drag is split into down, move and up because the colour of the marked cell can be read
    // only while the figure is held.
    down(cx(2), cy(2));
    move(cx(7), cy(5));
    EXPECT_EQ(panel->selectedRect()->color(), InGameSettingPanel::COLOR_REFUSED);
    up(cx(7), cy(5));
    // A refused drop puts the figure back on the cell it was taken from.
    EXPECT_EQ(cellOf(figure), std::make_pair(2, 2));
    down(cx(2), cy(2));
    // The stone at (6, 1) was marked dead in fight(), so its cell takes a hero again.
    move(cx(6), cy(1));
    EXPECT_EQ(panel->selectedRect()->color(), InGameSettingPanel::COLOR_ALLOWED);
    up(cx(6), cy(1));
    EXPECT_EQ(cellOf(figure), std::make_pair(6, 1));
    panel->playTheGame();
}

TEST_F(ReSetGame, ConfirmingWithoutAMoveChangesNothingAndTheAssistingHeroFollowsItsFigure) {
    fight();
    assist(10020, 8, 0);
    // The info from assist() gives the panel its figure, and this role on the field is what the
    // figure must move. Both start at (8, 0).
    auto helper = GameObject::create<AssistProbe>(10020, nullptr, 0);
    helper->setPos(cx(8), cy(0));
    helper->addToScene();
    battle->frames(1);
    const std::vector<std::pair<double, double>> before{{heroes[0]->x(), heroes[0]->y()},
                                                        {heroes[1]->x(), heroes[1]->y()}};
    auto panel = ReSetGamePanel::open();
    // Two heroes of the line-up and the assisting one.
    ASSERT_EQ(panel->heroViewVec().size(), 3u);
    panel->playTheGame();
    // The extra parentheses keep the commas of the braced list from being read as macro arguments.
    EXPECT_EQ((std::vector<std::pair<double, double>>{{heroes[0]->x(), heroes[0]->y()}, {heroes[1]->x(), heroes[1]->y()}}),
              before);
    EXPECT_DOUBLE_EQ(helper->x(), cx(8));

    // A second panel in the same battle must find the assisting hero at (8, 0) again, since the
    // first confirm left it there.
    auto again = ReSetGamePanel::open();
    drag(cx(8), cy(0), cx(9), cy(6));
    again->playTheGame();
    EXPECT_DOUBLE_EQ(helper->x(), cx(9));
    EXPECT_EQ(helper->vIndex(), 6);
    const auto& mainHero = GameSceneUtil::vo->assistInfo->mainHero;
    EXPECT_EQ(std::make_pair(mainHero->inGamePosX, mainHero->inGamePosY), std::make_pair(9, 6));
}

TEST_F(ReSetGame, TheScreenAsAPlayerSeesIt) {
    fight();
    auto panel = ReSetGamePanel::open();
    battle->frames(3);
    down(cx(4), cy(4));
    // The few pixels beside the cell's centre leave the pointer off the grid point, as a finger
    // would be, while the frame is drawn before the release.
    move(cx(5) + 5, cy(3) + 8);
    battle->headless().frame();
    battle->headless().keep("replacement");
    up(cx(5) + 5, cy(3) + 8);
    panel->playTheGame();
}
