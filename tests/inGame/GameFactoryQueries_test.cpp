// The registry's target queries on a running battle: the spread-out nearest
// monsters and heroes, the most crowded rows (ending for any count), the
// nearest bosses and heroes, the random draws, the arena opponents, the fallen
// ally, and the star grade.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/RoleProbes.h"
#include "inGame/view/role/ARoleView.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/utils/DisplayUtils.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "support/ShippedTables.h"

using namespace varnholt;

namespace {

// A protected ally whose death may have run to its end.
class TestAlly : public ABaseHeroRole {
public:
    using ABaseHeroRole::ABaseHeroRole;
    // The test sets this by hand, so it can tell a role that has just died from one whose death
    // has finished without playing any animation.
    bool deadEnd = false;
    [[nodiscard]] bool isNpc() const override { return true; }
    [[nodiscard]] bool isDeadEnd() const override { return deadEnd; }
};

// Each test runs on a started battle with a fixed seed. Objects made by the helpers only wait to
// join, so a test calls file before it queries them.
class Queries : public ::testing::Test {
protected:
    void SetUp() override {
        // The role rows come before the start, so the battle and the helpers find their data in
        // the tables.
        vtest::fillRoleRows();
        battle.start();
        battle.runUntilFighting();
    }
    // The y is set after the role was placed by its row, so row and height on the screen can
    // differ. Tests on distance choose y freely, and tests on rows pass the matching y themselves.
    std::shared_ptr<vtest::TestRole> monster(double x, double y, int row = 3, int heroId = vtest::SOLDIER) {
        auto m = vtest::makeRole(heroId, row, x);
        m->setY(y);
        m->addToScene();
        return m;
    }
    std::shared_ptr<Hero> hero(double x, int row = 2, int heroId = vtest::GENERAL) {
        auto h = GameObject::create<Hero>(heroId, nullptr, row);
        h->setPos(x, MonsterFactory::getPosyByGridY(row));
        h->addToScene();
        return h;
    }
    // Flushes the add and remove queues at once, without running a frame that would also move the
    // roles.
    static void file() { GameFactory::doAddAndRemove(); }
    // Reduces a result to its x values, so order and choice are compared in one step. This works
    // as long as each role in a test has its own x.
    template <class List>
    static std::vector<double> xs(const List& list) {
        std::vector<double> out;
        for (const auto& r : list) out.push_back(r->x());
        return out;
    }

    vtest::BattleHarness battle{vtest::seed3()};
};

}  // namespace

// Candidates are taken from the left, and one too close to a role already chosen is skipped. After
// 400, the monster at 450 is only 50 px away and drops out, so a request for 4 returns 3.
TEST_F(Queries, NearestMonstersAreSpreadOut) {
    monster(400, 300);
    monster(900, 580);
    monster(700, 300);
    monster(450, 300);
    file();
    EXPECT_EQ(xs(GameFactory::getNearestMonsters(4)), (std::vector<double>{400, 700, 900}));
    EXPECT_EQ(xs(GameFactory::getNearestMonsters(1)), (std::vector<double>{400}));

    GameFactory::monstersClear();
    monster(300, 300);
    monster(600, 300);  // 300 px to the right, same row: taken
    monster(400, 370);  // 100 px right, one row lower: skipped
    auto dead = monster(200, 300);
    file();
    dead->setCurHP(0);  // dead ones are candidates too
    // The dead monster at 200 comes first. The one at 300 is then 100 px away and the one at 400
    // is 200 px right and 70 px down, so both are skipped and 600 is next.
    EXPECT_EQ(xs(GameFactory::getNearestMonsters()), (std::vector<double>{200, 600}));
    EXPECT_TRUE(GameFactory::getNearestHeros().empty());
}

// Rows 1 and 2 hold five monsters each and row 4 holds two. The first argument is a row that the
// flag forces into the result, the second is how many rows are wanted, and the rows come back in
// ascending order.
TEST_F(Queries, MostCrowdedRowsEndForAnyCount) {
    const int counts[] = {0, 5, 5, 0, 2, 0, 0};
    for (int row = 0; row < 7; ++row)
        for (int i = 0; i < counts[row]; ++i) monster(500 + 10 * i, MonsterFactory::getPosyByGridY(row), row);
    file();
    using Rows = std::vector<int>;
    // Row 3 is empty but forced in, so it takes the third place that row 4 would have had by its
    // count.
    EXPECT_EQ(GameFactory::getMostMonsterCountLines(3, 3, true), (Rows{1, 2, 3}));
    EXPECT_EQ(GameFactory::getMostMonsterCountLines(3, 2), (Rows{1, 2}));
    // The forced row is returned even when no rows are asked for.
    EXPECT_EQ(GameFactory::getMostMonsterCountLines(3, 0, true), (Rows{3}));
    // Nine is more than the seven rows there are, so the search must stop at seven.
    EXPECT_EQ(GameFactory::getMostMonsterCountLines(3, 9), (Rows{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GameFactory::getMostMonsterCountLines(3, 9, true), (Rows{0, 1, 2, 3, 4, 5, 6}));
    // No heroes are filed, so all rows tie at zero and the lowest ones win. The last check shows
    // the same for monsters once the list is cleared.
    EXPECT_EQ(GameFactory::getMostHeroCountLines(0, 2), (Rows{0, 1}));
    EXPECT_EQ(GameFactory::getMostHeroCountLines(0, 0, true), (Rows{0}));
    GameFactory::monstersClear();
    EXPECT_EQ(GameFactory::getMostMonsterCountLines(3, 2), (Rows{0, 1}));
}

// Without a boss on screen the query falls back to an ordinary monster, in list order. With bosses
// it sorts them from the left: 600, 500 and 400 give 400 and 500 when two are wanted.
TEST_F(Queries, NearestBossKeepsItsFirstPlaceRuleAndTopsUp) {
    monster(800, 300);
    monster(500, 300);
    // At x 1000 this boss counts as off the screen, so it is passed over.
    auto offScreen = monster(1000, 300, 3, vtest::GENERAL);
    file();
    // No boss on screen: the first live on-screen monster of the list, not the nearest.
    EXPECT_EQ(xs(GameFactory::getNearestBoss(1)), (std::vector<double>{800}));
    GameFactory::monstersClear();
    for (double x : {600.0, 500.0, 400.0}) monster(x, 300, 3, vtest::GENERAL);
    file();
    EXPECT_EQ(xs(GameFactory::getNearestBoss(2)), (std::vector<double>{400, 500}));
    EXPECT_EQ(xs(GameFactory::getNearestBoss(1)), (std::vector<double>{400}));
}

// Heroes face right, so the nearest to the enemy is the one with the largest x, here 500.
TEST_F(Queries, NearestHeroIsTheFarthestForwardAndNoneWhenAllAreDead) {
    auto a = hero(300);
    auto b = hero(500);
    auto c = hero(400);
    file();
    EXPECT_EQ(xs(GameFactory::getNearestHero(1)), (std::vector<double>{500}));
    for (const auto& h : {a, b, c}) h->isDead = true;
    EXPECT_TRUE(GameFactory::getNearestHero(1).empty());
    // The lookup by id ignores death, and among three heroes with the same id it returns the first
    // one filed.
    EXPECT_EQ(GameFactory::getHeroByID(vtest::GENERAL), a);
    b->sid = 9;
    EXPECT_EQ(GameFactory::getHeroBySID(9), b);
    EXPECT_FALSE(GameFactory::getHeroBySID(10));
}

// The same seed gives the same first number. If a query on an empty list drew from the battle
// generator, the number after it would differ and every later random result would shift.
TEST_F(Queries, RandomHeroesAreDistinctAndAnEmptyListDrawsNothing) {
    Random::battle().seed(11);
    const double first = Random::battle().uniform();
    Random::battle().seed(11);
    EXPECT_TRUE(GameFactory::getRandomHero(3).empty());
    EXPECT_DOUBLE_EQ(Random::battle().uniform(), first);  // nothing drawn

    auto a = hero(300);
    auto b = hero(400);
    auto fallen = hero(500);
    fallen->isDead = true;
    // An ally that reports itself as an NPC is filed with the heroes' side but must not be drawn.
    // With the fallen hero left out too, a request for three returns two.
    auto ally = GameObject::create<TestAlly>(vtest::SOLDIER, nullptr, 1);
    ally->addToScene();
    file();
    auto drawn = GameFactory::getRandomHero(3);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NE(drawn[0], drawn[1]);
    for (const auto& r : drawn) EXPECT_TRUE(r == a || r == b);
}

// The soldier and the boss with 0 HP are left out, so a request for two returns one.
TEST_F(Queries, RandomBossesAreTheArenaOpponents) {
    monster(500, 300);
    auto boss = monster(600, 300, 3, vtest::GENERAL);
    auto fallenBoss = monster(700, 300, 3, vtest::GENERAL);
    file();
    fallenBoss->setCurHP(0);
    EXPECT_TRUE(GameFactory::getRandomBoss(2).empty());  // not an arena fight
    // The battle type is read at the time of the query, so changing it here is enough to turn the
    // same field into an arena fight.
    GameSceneUtil::vo->type = LevelConst::TYPE_PVP;
    const auto drawn = GameFactory::getRandomBoss(2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], boss);
}

// The death flag alone is not enough. The ally counts as dead only when its death has also reached
// its end, which lets the animation finish first.
TEST_F(Queries, TheNpcIsDeadOnceItsDeathRanToItsEnd) {
    auto ally = GameObject::create<TestAlly>(vtest::SOLDIER, nullptr, 1);
    ally->addToScene();
    file();
    ally->isDead = true;
    EXPECT_FALSE(GameFactory::isNpcDead());
    ally->deadEnd = true;
    EXPECT_TRUE(GameFactory::isNpcDead());
}

// The wall's share is measured against 1000. With no revives or items, 810 gives three stars and
// exactly 800 gives two, so the limit of 80 percent must be exceeded. In the same way 300 gives
// only one.
TEST_F(Queries, StarsFollowTheWallRevivesAndSupportItems) {
    GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
    GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
    struct Case {
        double wall;
        int revives;
        int supports;
        int stars;
    };
    // Help costs stars as well: a wall at 900 with one revive and four items gets two, and 310
    // with three revives and two items gets one. At 500, four items without a revive still leave
    // two.
    for (const Case c : {Case{810, 0, 0, 3}, Case{800, 0, 0, 2}, Case{310, 3, 2, 1}, Case{900, 1, 4, 2},
                         Case{300, 0, 0, 1}, Case{500, 0, 4, 2}}) {
        // Both counters are static, so each case sets them again and does not inherit the values
        // of the one before.
        GameScene::setHeroReviveCount(c.revives);
        GameScene::supportUseCount = c.supports;
        EXPECT_EQ(GameFactory::getLevelStar(c.wall), c.stars) << c.wall << " " << c.revives << " " << c.supports;
    }
}

// A second call to show must not add a second grid. The size follows from the cells: 10 columns of
// 70 px plus a 2 px line make 702, and 7 rows of 70 px plus 2 make 492.
TEST_F(Queries, ThePlacementGridStandsAtTheBackOnce) {
    auto& container = *GameFactory::sceneContainer;
    const int before = container.numChildren();
    GameFactory::showLine(true);
    GameFactory::showLine(true);
    ASSERT_EQ(container.numChildren(), before + 1);
    const auto grid = container.getChildAt(0);
    const auto bounds = grid->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(bounds.x, 170);
    EXPECT_DOUBLE_EQ(bounds.y, 125);
    EXPECT_DOUBLE_EQ(bounds.width, 702);   // to the last vertical dash, 2 px wide at x 870
    EXPECT_DOUBLE_EQ(bounds.height, 492);  // to the bottom border at y 615, 2 px thick
    GameFactory::showLine(false);
    EXPECT_EQ(container.numChildren(), before);
    GameFactory::showLine(true);
    EXPECT_EQ(container.getChildAt(0), grid);  // kept until teardown
}

TEST_F(Queries, TheGridAndASkeletalRoleOnTheField) {
    bool loaded = false;
    SkeletonLoader("res/sheet/character/hero10095", "hero10095", [&] { loaded = true; });
    // The skeleton arrives through a callback during the steps. The view is created only
    // afterwards, because it needs the loaded data to build its armature.
    for (int i = 0; i < 20 && !loaded; ++i) battle.runtime().step();
    auto view = ARoleView::create(vtest::SOLDIER, true, false, std::string("hero10095"));
    ASSERT_TRUE(view->armature());
    auto role = GameObject::create<vtest::TestRole>(vtest::SOLDIER, view, 2);
    role->setPos(MonsterFactory::getPosxByGridX(3), MonsterFactory::getPosyByGridY(2));
    role->addToScene();
    role->setMaxHP(100);
    role->setCurHP(60);
    GameFactory::showLine(true);
    role->setState(RoleState::IDLE);
    battle.frames(3);
    // The idle picture is kept for comparison with the one taken three frames into the walk.
    const auto before = battle.headless().frame();
    role->setState(RoleState::MOVE);
    battle.frames(3);
    const auto frame = battle.headless().frame();
    int changed = 0;  // the figure walks: its box changes
    // The box is 70 by 70 px, or 4900 pixels. More than 50 must change, which leaves room for
    // small drawing differences but not for a figure that stands still.
    for (int y = 230; y < 300; ++y)
        for (int x = 380; x < 450; ++x) changed += frame.color(x, y) != before.color(x, y);
    EXPECT_GT(changed, 50);
    battle.headless().keep("battle_grid_role");
    // The skeleton data is shared by name, so it is removed here and does not stay behind for
    // other tests.
    SkeletonLoader::removeData("hero10095");
}

// Of the two heroes in the player's list only number 31 has a role on the field. Its death lowers
// a wall of 900 from three stars to two, but a wall of 500 already stands at two and loses nothing
// more.
TEST_F(Queries, AFallenLineUpHeroCostsTheThirdStar) {
    for (const char* table : {"bowLevel", "bowAtkLevel", "bowSpeedLevel", "heroSet"}) vtest::loadShippedTable(table);
    GameUtils::resetMyInfo();
    GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
    GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
    GameUtils::myInfo().addHero(std::make_shared<HeroInfo>(vtest::GENERAL, 31));
    GameUtils::myInfo().addHero(std::make_shared<HeroInfo>(vtest::GENERAL, 32));
    auto standing = hero(300);
    standing->sid = 31;
    file();
    EXPECT_EQ(GameFactory::getLevelStar(900), 3);  // hero 32 has no role: not fallen
    standing->isDead = true;
    EXPECT_EQ(GameFactory::getLevelStar(900), 2);
    EXPECT_EQ(GameFactory::getLevelStar(500), 2);
    // The player's data outlives the battle, so the two heroes are cleared again.
    GameUtils::resetMyInfo();
}

// Pausing the scene stops the battle but not the runtime timer the shake runs on. The scene must
// end at exactly the x where it began.
TEST_F(Queries, TheSceneShakesOnTheRuntimeTimerAlsoWhilePaused) {
    const double x = battle.scene().x();
    battle.scene().pause();
    GameFactory::shakeScene();
    ASSERT_TRUE(DisplayUtils::isShaking());
    bool moved = false;
    // 40 steps of 16 ms cover 640 ms, enough for the shake to finish. The position is checked
    // after each step, since at the end it is back at its start.
    for (int i = 0; i < 40; ++i) {
        battle.sim().advance(16);
        moved = moved || battle.scene().x() != x;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(DisplayUtils::isShaking());
    EXPECT_DOUBLE_EQ(battle.scene().x(), x);
    battle.scene().play();
}
