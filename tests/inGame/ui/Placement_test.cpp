// The placement grid: the cells a drag names, the drop rules, the figures'
// first cells, the characters to protect, the raid area, the drawing order
// after a drop, and the screens as a player sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/gameConst/LevelConst.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "inGame/MonsterFactory.h"
#include "inGame/ui/PlacementFixture.h"
#include "inGame/model/role/Stone.h"
#include "inGame/ui/ReSetGamePanel.h"
#include "inGame/ui/SettingGamePanel.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/view/role/ARoleView.h"
#include "inGame/view/role/MonsterView.h"
#include "toolkit/slComponent/GameLab.h"
#include "inGame/model/role/RoleProbes.h"
#include "support/TraceCapture.h"

using namespace varnholt;

namespace {

class Placement : public vtest::PlacementFixture {};

// The field point of a cell's centre.
double cx(int column) { return MonsterFactory::getPosxByGridX(column); }
double cy(int row) { return MonsterFactory::getPosyByGridY(row); }

}  // namespace

TEST_F(Placement, AFingerNamesTheCellThatHoldsItAndTheWallRefusesIt) {
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 4, 3}});
    auto figure = SettingGamePanel::create()->heroViewVec().front();
    struct Case {
        double x, y;
        int column, row;
        bool onWall;
    };
    const Case cases[] = {
        {170, 300, 0, 2, true},   {171, 300, 0, 2, false}, {239, 300, 0, 2, false}, {240, 300, 1, 2, false},
        {900, 300, 9, 2, false},  {2000, 300, 9, 2, false}, {500, 195, 4, 0, false}, {500, 196, 4, 1, false},
        {500, 90, 4, 0, false},   {500, 700, 4, 6, false},  {-40, 300, 0, 2, true},
    };
    for (const auto& c : cases) {
        figure->startToDrag(cx(4), cy(3));
        figure->draging(c.x, c.y);
        EXPECT_EQ(figure->getNextGridx(), c.column) << c.x;
        EXPECT_EQ(figure->getNextGridy(), c.row) << c.y;
        EXPECT_EQ(figure->checkOnWall(), c.onWall) << c.x;
        figure->returnToPrePos();
    }
    // The top pixel line of a row-1 figure's square names row 0.
    figure->setOrgPos(2, 1);
    figure->startToDrag(cx(2), cy(1) - 35);
    EXPECT_EQ(figure->getNextGridy(), 0);
    figure->startToDrag(cx(2), cy(1) - 34);
    EXPECT_EQ(figure->getNextGridy(), 1);
}

TEST_F(Placement, ADragMovesTheFigureWithTheFingerAndADropSnapsOrReturns) {
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 4, 3}, {10002, 6, 3}});
    auto panel = SettingGamePanel::open();
    const auto& figures = panel->heroViewVec();
    ASSERT_EQ(figures.size(), 2u);
    const auto& first = *figures[0];

    // A release without a move keeps the figure on its cell (its own id is no obstacle).
    down(cx(4) + 10, cy(3) - 10);
    EXPECT_TRUE(panel->selectedRect()->visible());
    up(cx(4) + 10, cy(3) - 10);
    EXPECT_FALSE(panel->selectedRect()->visible());
    EXPECT_EQ(cellOf(first), std::make_pair(4, 3));
    EXPECT_DOUBLE_EQ(first.x(), cx(4));

    // Grabbed 10 px right of its foot, the figure keeps that spot under the finger.
    down(cx(4) + 10, cy(3));
    move(cx(2) + 20, cy(5));
    EXPECT_DOUBLE_EQ(first.x(), cx(2) + 10);
    EXPECT_EQ(panel->selectedRect()->color(), InGameSettingPanel::COLOR_ALLOWED);
    EXPECT_DOUBLE_EQ(panel->selectedRect()->x(), 170 + 140 + 1);
    EXPECT_DOUBLE_EQ(panel->selectedRect()->y(), 125 + 350 + 1);
    up(cx(2) + 20, cy(5));
    EXPECT_EQ(cellOf(first), std::make_pair(2, 5));
    EXPECT_DOUBLE_EQ(first.x(), cx(2));

    // Onto the other hero: red while held, back on release.
    down(cx(2), cy(5));
    move(cx(6), cy(3));
    EXPECT_EQ(panel->selectedRect()->color(), InGameSettingPanel::COLOR_REFUSED);
    up(cx(6), cy(3));
    EXPECT_EQ(cellOf(first), std::make_pair(2, 5));
    // Onto the wall: refused although the column clamps to 0.
    drag(cx(2), cy(5), 150, cy(5));
    EXPECT_EQ(cellOf(first), std::make_pair(2, 5));

    // After a drop the lower row draws over the upper one.
    drag(cx(6), cy(3), cx(6), cy(6));
    const int lower = panel->getChildIndex(figures[1].get());
    const int upper = panel->getChildIndex(figures[0].get());
    EXPECT_GT(lower, upper);
    panel->hide();
}

namespace {

// The panel's display objects in the order they are drawn.
void drawOrder(const engine::DisplayObject& at, std::vector<const engine::DisplayObject*>& out) {
    out.push_back(&at);
    if (const auto* container = dynamic_cast<const engine::DisplayObjectContainer*>(&at))
        for (int i = 0; i < container->numChildren(); ++i) drawOrder(*container->getChildAt(i), out);
}

long placeOf(const std::vector<const engine::DisplayObject*>& order, const engine::DisplayObject* object) {
    return std::find(order.begin(), order.end(), object) - order.begin();
}

}  // namespace

// Each name hangs from its own figure's foot and is drawn with it, so a
// figure one row lower covers the name of the one above, as on the field; the
// start button, the hint and the back button stay above every figure through
// a drag, a refused drop and the re-ordering by rows after a drop.
TEST_F(Placement, NamesGoWithTheirFiguresAndTheControlsStayAboveEveryFigure) {
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 2, 2}, {10002, 2, 3}, {10003, 3, 3}});
    assist(10020, 2, 4);
    auto panel = SettingGamePanel::open();
    battle->frames(3);
    const auto& figures = panel->heroViewVec();
    ASSERT_EQ(figures.size(), 4u);
    const std::shared_ptr<engine::DisplayObject> controls[] = {panel->playBtn(), panel->tip(), panel->backBtn()};
    // (A figure held by the finger is re-ordered only when it is dropped.)
    const auto check = [&](const char* when, bool byRows = true) {
        SCOPED_TRACE(when);
        std::vector<const engine::DisplayObject*> order;
        drawOrder(*panel, order);
        for (const auto& figure : figures) {
            const auto& name = figure->view()->nameLabel();
            ASSERT_TRUE(name);
            EXPECT_TRUE(figure->contains(name.get())) << name->text() << " drawn with its figure";
            const auto box = name->getBounds(panel.get());
            EXPECT_NEAR(box.x + box.width / 2, figure->x(), 0.5) << name->text() << " centred on its figure";
            EXPECT_NEAR(box.y, figure->y(), 0.5) << name->text() << " hangs from its figure's foot line";
            for (const auto& control : controls) {
                ASSERT_TRUE(control);
                EXPECT_GT(placeOf(order, control.get()), placeOf(order, name.get())) << "a control over " << name->text();
            }
        }
        for (const auto& upper : figures)
            for (const auto& lower : figures)
                if (byRows && lower->y() > upper->y()) {
                    EXPECT_GT(placeOf(order, lower.get()), placeOf(order, upper->view()->nameLabel().get()))
                        << lower->view()->nameLabel()->text() << " over the name of "
                        << upper->view()->nameLabel()->text();
                }
    };
    check("placed");
    battle->headless().frame();
    battle->headless().keep("placement-names");

    down(cx(2), cy(3));
    move(cx(5) + 12, cy(5) - 7);
    check("held", false);
    move(cx(3), cy(3));  // onto the other hero: back
    up(cx(3), cy(3));
    EXPECT_EQ(cellOf(*figures[1]), std::make_pair(2, 3));
    check("refused");
    drag(cx(2), cy(3), cx(2), cy(5));
    EXPECT_EQ(cellOf(*figures[1]), std::make_pair(2, 5));
    check("dropped");
    drag(cx(2), cy(5), cx(4), cy(6));
    drag(cx(2), cy(2), cx(8), cy(0));
    check("dropped under the start button and beside the back button");
    panel->hide();
}

TEST_F(Placement, FiveHeroesOnOneStoredCellStandDownTheColumn) {
    start(LevelConst::TYPE_NORMAL, 1001, {{10001}, {10002}, {10003}, {10020}, {10022}});
    auto panel = SettingGamePanel::create();
    std::vector<std::pair<int, int>> cells;
    for (const auto& figure : panel->heroViewVec()) cells.push_back(cellOf(*figure));
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
    // The cells found are written back into the heroes.
    const auto& heroes = GameSceneUtil::myInfoDatas->workingHeroList();
    EXPECT_EQ(heroes[4]->inGamePosY, 4);
}

TEST_F(Placement, AStoredCellOutsideTheGridIsHeldWithinItAndAFullGridEndsTheSearch) {
    start(LevelConst::TYPE_NORMAL, 3007, {{10001, 14, -2}, {10002, 3, 3}}, true);
    {
        vtest::TraceCapture trace;
        auto panel = SettingGamePanel::create();
        EXPECT_TRUE(trace.contains("outside the grid"));
        const auto first = cellOf(*panel->heroViewVec()[0]);
        EXPECT_LE(first.first, 9);
        EXPECT_GE(first.second, 0);
    }
    // Every cell at sea: the search walks the grid once and keeps the stored cell.
    GameFactory::landPixel.assign(7, 170);
    const auto& hero = GameSceneUtil::myInfoDatas->workingHeroList()[1];
    const std::pair stored{hero->inGamePosX, hero->inGamePosY};
    vtest::TraceCapture trace;
    auto panel = SettingGamePanel::create();
    EXPECT_TRUE(trace.contains("no free cell allowed for hero 102"));
    EXPECT_EQ(cellOf(*panel->heroViewVec()[1]), stored);
}

TEST_F(Placement, ASeaCellIsRefusedForTheFirstCellAndForDrops) {
    start(LevelConst::TYPE_NORMAL, 3007, {{10001, 0, 0}}, true);
    ASSERT_EQ(GameFactory::landPixel.size(), 7u);
    // A cell past its row's land edge, stored as the hero's cell.
    int seaColumn = -1, seaRow = -1;
    for (int row = 0; row < 7 && seaColumn < 0; ++row)
        for (int col = 0; col < 10 && seaColumn < 0; ++col)
            if (InGameSettingPanel::isInSea(col, row)) {
                seaColumn = col;
                seaRow = row;
            }
    ASSERT_GE(seaColumn, 0);
    EXPECT_GT(cx(seaColumn), GameFactory::landPixel[static_cast<std::size_t>(seaRow)]);
    auto& hero = GameSceneUtil::myInfoDatas->workingHeroList()[0];
    hero->inGamePosX = seaColumn;
    hero->inGamePosY = seaRow;
    auto panel = SettingGamePanel::open();
    const auto& figure = *panel->heroViewVec().front();
    const auto [c, r] = cellOf(figure);
    EXPECT_NE(std::make_pair(c, r), std::make_pair(seaColumn, seaRow));
    EXPECT_FALSE(InGameSettingPanel::isInSea(c, r));
    drag(figure.x(), figure.y(), cx(seaColumn), cy(seaRow));
    EXPECT_EQ(cellOf(figure), std::make_pair(c, r));
    panel->hide();
}

TEST_F(Placement, ABlockOfTheLevelRefusesACellBeforeTheBattle) {
    start(LevelConst::TYPE_NORMAL, 1003, {{10001, 6, 1}});  // stones at (6, 1) and (7, 5)
    auto panel = SettingGamePanel::open();
    const auto& figure = *panel->heroViewVec().front();
    EXPECT_EQ(cellOf(figure), std::make_pair(6, 2));  // its stored cell holds a stone
    drag(cx(6), cy(2), cx(7), cy(5));
    EXPECT_EQ(cellOf(figure), std::make_pair(6, 2));
    panel->hide();
}

TEST_F(Placement, InBothRaidsNoHeroLandsAmongTheBossColumns) {
    for (const auto& type : {LevelConst::TYPE_RAID_BOSS, LevelConst::TYPE_RAID_SOUTH_MAN_BOSS}) {
        SCOPED_TRACE(type);
        start(type, 0, {{10001, 8, 2}});
        auto panel = SettingGamePanel::open();
        ASSERT_TRUE(panel->raidArea() && panel->raidBand() && panel->raidBossView());
        EXPECT_DOUBLE_EQ(panel->raidArea()->x(), 591);
        EXPECT_DOUBLE_EQ(panel->raidBand()->y(), 475);
        EXPECT_EQ(panel->raidBossView()->sds().id(), type == LevelConst::TYPE_RAID_BOSS ? 9999 : 9999999);
        const auto& figure = *panel->heroViewVec().front();
        EXPECT_EQ(cellOf(figure), std::make_pair(0, 0));  // columns 6–9 are the boss's: the search wraps
        drag(cx(0), cy(0), cx(4), cy(2));
        ASSERT_EQ(cellOf(figure), std::make_pair(4, 2));
        // Grabbed 30 px right of its foot: the finger in column 6, the centre in column 5.
        down(cx(4) + 30, cy(2));
        move(600, cy(2));
        EXPECT_EQ(MonsterFactory::getCurGridXByPosx(figure.x() + 35), 5);
        EXPECT_EQ(panel->selectedRect()->color(), InGameSettingPanel::COLOR_REFUSED);
        up(600, cy(2));
        EXPECT_EQ(cellOf(figure), std::make_pair(4, 2));
        drag(cx(4), cy(2), cx(5), cy(2));
        EXPECT_EQ(cellOf(figure), std::make_pair(5, 2));
        panel->hide();
        finish();
    }
}

TEST_F(Placement, CharactersToProtectCannotBeMovedAndHoldTheirCells) {
    start(LevelConst::TYPE_NORMAL, 1005, {{10001, 1, 3}, {10002, 5, 5}});  // protects 10021 at (1, 3)
    auto panel = SettingGamePanel::open();
    const auto& figures = panel->heroViewVec();
    ASSERT_EQ(figures.size(), 3u);
    const auto& npc = *figures[0];
    EXPECT_TRUE(npc._isNpc);
    EXPECT_EQ(npc.data, 0);
    EXPECT_FALSE(npc.touchable());
    EXPECT_EQ(cellOf(npc), std::make_pair(1, 3));
    EXPECT_EQ(cellOf(*figures[1]), std::make_pair(1, 4));  // its stored cell is the ally's
    drag(cx(1), cy(3), cx(3), cy(3));
    EXPECT_EQ(cellOf(npc), std::make_pair(1, 3));
    drag(cx(5), cy(5), cx(1), cy(3));
    EXPECT_EQ(cellOf(*figures[2]), std::make_pair(5, 5));
    panel->hide();
}

TEST_F(Placement, TwoCharactersToProtectInOneColumnStandOneBelowTheOther) {
    start(LevelConst::TYPE_NORMAL, 2005, {{10001, 0, 0}});
    auto panel = SettingGamePanel::create();
    std::vector<std::pair<int, int>> npcs;
    for (const auto& figure : panel->heroViewVec())
        if (figure->_isNpc) npcs.push_back(cellOf(*figure));
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_EQ(npcs[0].first, npcs[1].first);
    EXPECT_EQ(npcs[1].second, npcs[0].second + 1);
}

TEST_F(Placement, WhileShownTheBattleStandsAndSkeletalFiguresIdle) {
    start(LevelConst::TYPE_RAID_BOSS, 0, {{10001, 2, 2}, {10095, 3, 4}});
    auto panel = SettingGamePanel::open();
    EXPECT_TRUE(GameFactory::gameScene->isPaused());
    EXPECT_TRUE(PopupManager::contain(panel));
    ASSERT_TRUE(panel->selectedRect()->parent() == GameFactory::sceneContainer.get());
    EXPECT_EQ(GameFactory::sceneContainer->getChildIndex(panel->selectedRect().get()), 0);
    ASSERT_TRUE(panel->tip());
    EXPECT_TRUE(engine::Stage::juggler().contains(panel->tip()));
    // A skeletal hero's figure idles on the shared skeleton clock; the raid
    // boss stands still on the battle's, with its damage label hidden.
    const auto armature = panel->heroViewVec()[1]->view()->armature();
    ASSERT_TRUE(armature);
    EXPECT_TRUE(engine::SkeletonClock::shared().contains(armature));
    auto boss = std::dynamic_pointer_cast<RaidBossView>(panel->raidBossView());
    ASSERT_TRUE(boss && boss->armature());
    EXPECT_FALSE(engine::SkeletonClock::shared().contains(boss->armature()));
    EXPECT_TRUE(!boss->damageLabel() || !boss->damageLabel()->visible());
    panel->hide();
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_FALSE(PopupManager::contain(panel));
    EXPECT_FALSE(engine::Stage::juggler().contains(panel->tip()));
}

TEST_F(Placement, TheScreensAsAPlayerSeesThem) {
    start(LevelConst::TYPE_NORMAL, 1003, {{10001, 1, 1}, {10002, 2, 3}, {10003, 1, 5}});
    assist(10020, 3, 2);
    auto panel = SettingGamePanel::open();
    battle->frames(3);
    // A hero held over a stone: the red highlight.
    down(cx(2), cy(3));
    move(cx(6) + 4, cy(1) + 6);
    EXPECT_EQ(panel->selectedRect()->color(), InGameSettingPanel::COLOR_REFUSED);
    battle->headless().frame();
    battle->headless().keep("placement");
    up(cx(6) + 4, cy(1) + 6);
    panel->hide();
}

TEST_F(Placement, TheRaidScreenAsAPlayerSeesIt) {
    start(LevelConst::TYPE_RAID_BOSS, 0, {{10001, 1, 1}, {10002, 2, 3}, {10003, 1, 5}});
    auto panel = SettingGamePanel::open();
    battle->frames(3);
    down(cx(2), cy(3));
    move(cx(6) + 10, cy(3));
    EXPECT_EQ(panel->selectedRect()->color(), InGameSettingPanel::COLOR_REFUSED);
    battle->headless().frame();
    battle->headless().keep("placement-raid");
    up(cx(6) + 10, cy(3));
    panel->hide();
}

TEST_F(Placement, ACharacterToProtectTakesItsGradeFromItsLevel) {
    const std::pair<int, int> cases[] = {{1, 0},  {50, 0}, {51, 1}, {60, 1}, {61, 2}, {70, 2},
                                         {71, 3}, {80, 3}, {81, 4}, {90, 4}, {91, 5}, {200, 5}};
    for (const auto& [level, grade] : cases) EXPECT_EQ(InGameSettingPanel::npcGradeOf(level), grade) << level;
}

TEST_F(Placement, ACharacterToProtectWhoseColumnIsFullBelowKeepsItsCell) {
    // The re-placement places the heroes first: four of them fill column 1 from row 3 down.
    start(LevelConst::TYPE_NORMAL, 1005, {{10001, 1, 3}, {10002, 1, 4}, {10003, 1, 5}, {10020, 1, 6}});
    vtest::TraceCapture trace;
    auto panel = ReSetGamePanel::create();
    EXPECT_TRUE(trace.contains("is full below row 3"));
    const auto& npc = *panel->heroViewVec().back();
    ASSERT_TRUE(npc._isNpc);
    EXPECT_EQ(cellOf(npc), std::make_pair(1, 3));
}

TEST_F(Placement, TheLevelsBlocksStandOnTheFieldAllAtTheFirstListedLevel) {
    start(LevelConst::TYPE_NORMAL, 2003, {{10001, 0, 0}});  // stones at (6, 1), (7, 5), levels 10 and 10
    auto panel = SettingGamePanel::create();
    battle->frames(1);
    GameFactory::doAddAndRemove();
    std::vector<std::pair<int, int>> cells;
    for (const auto& block : GameFactory::blockItems) {
        auto stone = std::dynamic_pointer_cast<Stone>(block);
        ASSERT_TRUE(stone);
        EXPECT_EQ(stone->level(), 10);
        cells.emplace_back(MonsterFactory::getCurGridXByPosx(stone->x()), MonsterFactory::getCurGridYByPosy(stone->y()));
    }
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{6, 1}, {7, 5}}));
}

TEST_F(Placement, ADamagedLevelRowLeavesOutWhatCannotBeReadWithATrace) {
    vtest::fillRows("sceneLevel",
                    "<row><id>4242</id><type>1</type><winCondition>4</winCondition><stoneLevels>abc</stoneLevels>"
                    "<stoneX>6$x</stoneX><stoneY>1$5</stoneY><ironX>8</ironX><ironY></ironY>"
                    "<npcHeroId>10021$zz</npcHeroId><npcLevel>30$30</npcLevel><npcX>1$1</npcX><npcY>3$3</npcY></row>");
    vtest::TraceCapture trace;
    start(LevelConst::TYPE_NORMAL, 4242, {{10001, 0, 0}});
    auto panel = SettingGamePanel::create();
    GameFactory::doAddAndRemove();
    EXPECT_TRUE(trace.contains("unreadable block cell"));
    EXPECT_TRUE(trace.contains("unreadable character to protect"));
    ASSERT_EQ(GameFactory::blockItems.size(), 1u);  // the one readable stone, at level 0
    EXPECT_EQ(std::dynamic_pointer_cast<Stone>(GameFactory::blockItems[0])->level(), 0);
    EXPECT_EQ(InGameSettingPanel::levelBlockCells(), (std::vector<std::pair<int, int>>{{6, 1}}));
    EXPECT_EQ(std::count_if(panel->heroViewVec().begin(), panel->heroViewVec().end(),
                            [](const auto& figure) { return figure->_isNpc; }),
              1);
}
