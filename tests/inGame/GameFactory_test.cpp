// The battle registry: collision buckets, filing by kind, the flush, row
// changes, the object pause and the teardown.
#include "inGame/GameFactory.h"

#include <gtest/gtest.h>

#include "BattleProbes.h"
#include "data/gameConst/LevelConst.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "inGame/GameScene.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Trap.h"
#include "model/role/RoleProbes.h"
#include "inGame/model/role/Hero.h"
#include "support/BattleHarness.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using vtest::holds;
using vtest::makeMonster;

namespace {

// A registry prepared for a battle of the game type, without a scene.
class Registry : public ::testing::Test {
protected:
    // The battle type is set before init, because the registry sizes its collision buckets by it.
    // A test may call this again to rebuild the registry for another type.
    void initFor(const std::string& type) {
        auto vo = std::make_shared<GameSceneVO>();
        vo->type = type;
        GameSceneUtil::vo = vo;
        GameFactory::init();
    }
    void SetUp() override { initFor(LevelConst::TYPE_NORMAL); }
    // The registry is static, so each test empties it and drops the battle data, or the next one
    // would start with old objects.
    void TearDown() override {
        GameFactory::dispose();
        GameSceneUtil::vo = nullptr;
    }
};

}  // namespace

TEST_F(Registry, ArrowBucketsByPixelLineForThreeAndFiveRows) {
    struct Case {
        int line;
        int bucketK3;
        int bucketK5;
    };
    const Case cases[] = {
        {0, 0, 2},   {20, 0, 2},  {21, 1, 3},  {90, 1, 3},  {91, 2, 4},
        {160, 2, 4}, {511, 8, 10}, {580, 8, 10}, {581, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Both types are set up in turn for every line, so the table is also shown to be rebuilt
        // and not added to.
        initFor(LevelConst::TYPE_NORMAL);
        EXPECT_EQ(GameFactory::objCoMaxLine(), 3);
        EXPECT_EQ(GameFactory::arrowPixelArr[static_cast<std::size_t>(c.line)], c.bucketK3);
        initFor(LevelConst::TYPE_RAID_SOUTH_MAN_BOSS);
        EXPECT_EQ(GameFactory::objCoMaxLine(), 5);
        EXPECT_EQ(GameFactory::hitCoMonsters.size(), 11u);
        EXPECT_EQ(GameFactory::arrowPixelArr[static_cast<std::size_t>(c.line)], c.bucketK5);
    }
    EXPECT_EQ(GameFactory::arrowPixelArr[639], -1);
}

// A monster one row high in row r belongs to bucket r + 2. A second row of height adds the bucket
// below that number, so row 0 with height 2 is in buckets 2 and 1. Its row list is not affected by
// the height.
TEST_F(Registry, TallMonsterIsFiledInTheBandsAboveItsRow) {
    auto monster = makeMonster(0, 2);
    GameFactory::doAddAndRemove();
    // Buckets 1 and 2: lines 21–160 test it, lines 0–20 do not.
    EXPECT_TRUE(holds(GameFactory::hitCoMonsters[1], monster));
    EXPECT_TRUE(holds(GameFactory::hitCoMonsters[2], monster));
    EXPECT_FALSE(holds(GameFactory::hitCoMonsters[0], monster));
    EXPECT_TRUE(holds(GameFactory::lineMonsters[0], monster));
    EXPECT_EQ(GameFactory::arrowPixelArr[20], 0);
}

// The last argument widens the first trap by one row, so from row 0 it covers rows 0 and 1. The
// narrow one is filed in row 6 alone.
TEST_F(Registry, TrapsAreFiledInTheRowsTheyCover) {
    vtest::fillRoleRows();
    auto wide = GameObject::create<Trap>(vtest::AREA, 0, nullptr, 0, 0, true, true, 1);
    auto narrow = GameObject::create<Trap>(vtest::AREA, 0, nullptr, 0, 6);
    GameFactory::doAddAndRemove();
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(holds(GameFactory::lineTraps[static_cast<std::size_t>(row)], wide), row <= 1);
        EXPECT_EQ(holds(GameFactory::lineTraps[static_cast<std::size_t>(row)], narrow), row == 6);
    }
    // Disposing only queues the removal. After the flush the trap must be gone from both of its
    // rows, while the other trap stays.
    wide->dispose();
    GameFactory::doAddAndRemove();
    EXPECT_TRUE(GameFactory::lineTraps[0].empty());
    EXPECT_TRUE(GameFactory::lineTraps[1].empty());
    EXPECT_EQ(GameFactory::lineTraps[6].size(), 1u);
}

// The monster is taken out while its index still names the old row, then gets the new index and is
// added again. Changing the index first would leave the lists and the index in disagreement.
TEST_F(Registry, RowChangeRefilesTheMonsterLast) {
    auto moving = makeMonster(2);
    auto other = makeMonster(4);
    GameFactory::doAddAndRemove();
    GameFactory::removeMonster(moving);
    moving->setVIndex(4);
    GameFactory::addMonster(moving);
    int rowsHolding = 0;
    for (const auto& row : GameFactory::lineMonsters) rowsHolding += holds(row, moving) ? 1 : 0;
    EXPECT_EQ(rowsHolding, 1);
    EXPECT_TRUE(holds(GameFactory::lineMonsters[4], moving));
    // Filing again appends, so the monster now comes after the one that was in row 4 before it.
    // Code that depends on list order sees it last.
    EXPECT_EQ(GameFactory::monsters.back(), moving);
    EXPECT_EQ(GameFactory::lineMonsters[4].back(), moving);
    // With a height of one it belongs only to bucket 4 + 2 = 6. Any other hit would be a leftover
    // from row 2, which used bucket 4.
    for (std::size_t j = 0; j < GameFactory::hitCoMonsters.size(); ++j)
        EXPECT_EQ(holds(GameFactory::hitCoMonsters[j], moving), j == 6) << "bucket " << j;
}

// One flush sorts the objects by kind: the hero goes into both the hero and the player role list,
// and the stone traps into their own. All three are also in the general object list.
TEST_F(Registry, FlushFilesByKindAndUnfilesWhatWasDisposed) {
    vtest::fillRoleRows();
    auto first = GameObject::create<StoneTrap>(vtest::AREA, 0, nullptr, nullptr, 1);
    auto second = GameObject::create<StoneTrap>(vtest::AREA, 0, nullptr, nullptr, 1);
    auto hero = GameObject::create<Hero>();
    hero->addToScene();
    GameFactory::doAddAndRemove();
    ASSERT_EQ(GameFactory::stoneTrap.size(), 2u);
    EXPECT_EQ(GameFactory::heros.size(), 1u);
    EXPECT_EQ(GameFactory::playerRoles.size(), 1u);
    EXPECT_EQ(GameFactory::gameObjs.size(), 3u);
    second->dispose();
    second->dispose();  // harmless: the flush skips the second removal
    GameFactory::doAddAndRemove();
    ASSERT_EQ(GameFactory::stoneTrap.size(), 1u);
    EXPECT_EQ(GameFactory::stoneTrap.front(), first);
    EXPECT_EQ(GameFactory::gameObjs.size(), 2u);
}

// The object is waiting to be added and to be removed at the same time. The flush must settle
// both, so that no list keeps a disposed monster.
TEST_F(Registry, ObjectMadeAndDisposedBeforeTheFlushIsInNoList) {
    auto monster = makeMonster(3);
    monster->dispose();
    GameFactory::doAddAndRemove();
    EXPECT_TRUE(GameFactory::gameObjs.empty());
    EXPECT_TRUE(GameFactory::monsters.empty());
    EXPECT_TRUE(GameFactory::lineMonsters[3].empty());
}

TEST_F(Registry, ResetCurHeroPosMovesEveryHeroOfTheServerId) {
    // The row layers are children of the scene container, so it has to exist before they are made.
    GameFactory::sceneContainer = std::make_shared<engine::Sprite>();
    GameFactory::initLayer();
    auto hero = GameObject::create<Hero>(0, std::make_shared<SimRoleView>(0, SimRoleView::scriptedTable()), 1);
    hero->sid = 42;
    hero->addToScene();
    GameFactory::doAddAndRemove();
    // Grid column 3 and row 5 become x 205 + 210 = 415 and y 160 + 350 = 510. The view must also
    // change its parent to the layer of row 5, or it would be drawn at the wrong depth.
    GameFactory::resetCurHeroPos(42, 3, 5);
    EXPECT_DOUBLE_EQ(hero->x(), 205 + 70 * 3);
    EXPECT_DOUBLE_EQ(hero->y(), 160 + 70 * 5);
    EXPECT_EQ(hero->vIndex(), 5);
    EXPECT_EQ(hero->view()->parent(), GameFactory::lineContainer(5).get());
    GameFactory::resetCurHeroPos(7, 0, 0);  // no such hero: nothing moves
    EXPECT_EQ(hero->vIndex(), 5);
}

// Seven rows of three layers plus the top layer make 22 children. Later children are drawn over
// earlier ones, so lower rows cover upper ones, and within a row the layers stack in the order 2,
// 0, 1.
TEST_F(Registry, RowLayersStackRowByRowWithTheTopLayerLast) {
    GameFactory::sceneContainer = std::make_shared<engine::Sprite>();
    GameFactory::initLayer();
    const auto& children = GameFactory::sceneContainer->children();
    ASSERT_EQ(children.size(), 22u);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(children[static_cast<std::size_t>(3 * row)], GameFactory::lineContainer(row, 2));
        EXPECT_EQ(children[static_cast<std::size_t>(3 * row + 1)], GameFactory::lineContainer(row, 0));
        EXPECT_EQ(children[static_cast<std::size_t>(3 * row + 2)], GameFactory::lineContainer(row, 1));
        EXPECT_FALSE(GameFactory::lineContainer(row)->touchable());
    }
    EXPECT_EQ(children.back(), GameFactory::topLayer);
    // Hiding has to reach the row layers and the top layer alike, so one of each is checked.
    GameFactory::visibleGameScene(false);
    EXPECT_FALSE(GameFactory::lineContainer(6, 1)->visible());
    EXPECT_FALSE(GameFactory::topLayer->visible());
}

// A monster that joins while the objects are paused was not there when the pause went round.
// Filing it must therefore pause it too, or it would move alone on a still field.
TEST_F(Registry, MonsterFiledDuringTheObjectPauseIsPaused) {
    GameFactory::pauseAllObjExcept();
    auto monster = makeMonster(1);
    GameFactory::addMonster(monster);
    EXPECT_TRUE(monster->isPause);
    GameFactory::playAllObj();
    EXPECT_FALSE(GameFactory::isObjPause());
}

// The fixture prepares the registry but no scene, so both calls must accept a null scene.
TEST_F(Registry, PauseAndPlayWithoutASceneDoNothing) {
    GameFactory::pause();
    GameFactory::play();
    EXPECT_EQ(GameFactory::gameScene, nullptr);
}

// Teardown has to deal with objects in both stages, filed and still queued, and with calls waiting
// in five different schedulers. Each call is bound to the registry's owner, which is how teardown
// can find and cancel it.
TEST(GameFactoryTeardown, EmptiesEveryListAndCancelsEveryBoundCall) {
    vtest::BattleHarness battle;
    battle.start();
    battle.runUntilFighting();
    auto filed = makeMonster(2);
    battle.frames(1);
    auto queued = std::make_shared<vtest::UpdateProbe>(std::make_shared<engine::Sprite>());
    GameFactory::add(queued);  // still waiting to join at teardown

    int fired = 0;
    // The owner is not held here: teardown must be able to drop it.
    ASSERT_NE(GameFactory::owner(), nullptr);
    // From here to the teardown no frame runs, so none of the five calls can fire early. The last
    // one has no delay and would run at the next chance.
    GameFactory::juggler->delayCall(GameFactory::owner(), [&fired] { ++fired; }, 0.5);
    GameFactory::skeletonClock->add(std::make_shared<engine::DelayedCall>(GameFactory::owner(), [&fired] { ++fired; }, 0.5));
    engine::Stage::juggler().delayCall(GameFactory::owner(), [&fired] { ++fired; }, 0.5);
    engine::ValueTween::delayedCall(GameFactory::owner(), 0.5, [&fired] { ++fired; });
    battle.runtime().callLater(GameFactory::owner(), [&fired] { ++fired; });

    battle.teardown();
    EXPECT_EQ(GameFactory::gameScene, nullptr);
    EXPECT_EQ(GameFactory::juggler, nullptr);
    EXPECT_EQ(GameFactory::skeletonClock, nullptr);
    EXPECT_EQ(GameFactory::owner(), nullptr);
    EXPECT_TRUE(GameFactory::gameObjs.empty());
    EXPECT_TRUE(GameFactory::objToAdd.empty());
    EXPECT_TRUE(GameFactory::objToRemove.empty());
    EXPECT_TRUE(GameFactory::monsters.empty());
    EXPECT_TRUE(GameFactory::heros.empty());
    EXPECT_TRUE(GameFactory::playerRoles.empty());
    EXPECT_TRUE(GameFactory::stoneTrap.empty());
    EXPECT_TRUE(GameFactory::blockItems.empty());
    // Lists by row and by bucket hold their own references, so each is checked apart from the
    // general lists.
    for (const auto& row : GameFactory::lineMonsters) EXPECT_TRUE(row.empty());
    for (const auto& bucket : GameFactory::hitCoMonsters) EXPECT_TRUE(bucket.empty());
    for (const auto& row : GameFactory::lineTraps) EXPECT_TRUE(row.empty());
    EXPECT_FALSE(GameFactory::isObjPause());
    // The filed and the queued object are both released with their views.
    EXPECT_EQ(filed->view(), nullptr);
    EXPECT_EQ(queued->view(), nullptr);

    // Two seconds are well past the delays of 0.5 s, so any call that survived would have raised
    // the counter by now.
    battle.sim().advance(2000);
    EXPECT_EQ(fired, 0);
    GameFactory::pause();  // nothing without a scene
    GameFactory::play();
}
