// The battle object bases: the view follows the model, timed moves end once,
// row changes move the view, and dispose is safe to repeat.
#include "inGame/model/base/GameObject.h"

#include <gtest/gtest.h>

#include "data/gameConst/LevelConst.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/Sprite.h"
#include "inGame/GameFactory.h"
#include "inGame/model/base/LinesGameObject.h"
#include "inGame/model/base/MovingGameObject.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;

namespace {
// The object queues, layers and scene data are static, so they are built anew for each test and
// dropped after it; otherwise objects queued by one test would be counted by the next.
class BattleObjects : public ::testing::Test {
protected:
    void SetUp() override {
        GameSceneUtil::vo = std::make_shared<GameSceneVO>();
        GameFactory::init();
        GameFactory::sceneContainer = std::make_shared<engine::Sprite>();
        GameFactory::initLayer();
    }
    void TearDown() override {
        GameFactory::dispose();
        GameSceneUtil::vo = nullptr;
    }
};
}  // namespace

TEST_F(BattleObjects, TheViewMovesWithTheModel) {
    auto view = std::make_shared<engine::Sprite>();
    auto still = GameObject::create<MovingGameObject>(view);
    still->setPos(10, 20);
    still->update(33.3);
    EXPECT_DOUBLE_EQ(view->x(), 10);
    EXPECT_DOUBLE_EQ(view->y(), 20);
    // The velocity is in pixels per second and the step in milliseconds: 300 * 0.0333 = 9.99, so x
    // goes from 10 to 19.99.
    still->velocityX = 300;
    still->update(33.3);
    EXPECT_NEAR(still->x(), 19.99, 1e-9);
    EXPECT_DOUBLE_EQ(view->x(), still->x());
    EXPECT_DOUBLE_EQ(view->y(), 20);

    // A model without a view is valid and keeps its own position.
    auto bare = GameObject::create<GameObject>(nullptr);
    bare->setX(55);
    EXPECT_DOUBLE_EQ(bare->x(), 55);
    EXPECT_EQ(GameFactory::objToAdd.size(), 2u) << "both joined the add queue";
}

TEST_F(BattleObjects, ATimedMoveStopsAndCallsBackOnce) {
    auto object = GameObject::create<MovingGameObject>(std::make_shared<engine::Sprite>());
    int ended = 0;
    object->moveTo(100, 0, 50, [&ended] { ++ended; });
    object->update(33.3);
    EXPECT_NEAR(object->x(), 3.33, 1e-9);
    // 50 - 33.3 leaves 16.7 ms, kept as the whole number 16. That is less than the next step, so
    // the next update ends the move.
    EXPECT_EQ(object->moveTime(), 16);
    object->update(33.3);  // the move ends: no movement in this frame
    EXPECT_NEAR(object->x(), 3.33, 1e-9);
    EXPECT_EQ(object->velocityX, 0);
    EXPECT_EQ(ended, 1);
    object->update(33.3);
    EXPECT_EQ(ended, 1);
    // A time of 0 sets no end: one second at -10 takes x from 3.33 to -6.67, and y to 5.
    object->moveTo(-10, 5, 0);  // no time: the velocities stay
    object->update(1000);
    EXPECT_NEAR(object->x(), -6.67, 1e-9);
    EXPECT_DOUBLE_EQ(object->y(), 5);
}

TEST_F(BattleObjects, ARowChangeMovesTheViewOnTopOfTheNewRowOnly) {
    auto first = std::make_shared<engine::Sprite>();
    auto role = GameObject::create<LinesGameObject>(first, 2, false);
    EXPECT_EQ(first->parent(), nullptr) << "not on a layer before addToScene";
    role->addToScene();
    EXPECT_EQ(first->parent(), GameFactory::lineContainer(2).get());
    // Row 5 gets another sprite first, so that being last in the child list proves the view went
    // on top.
    GameFactory::addToLine(5, std::make_shared<engine::Sprite>());
    role->setVIndex(5);
    EXPECT_EQ(first->parent(), GameFactory::lineContainer(5).get());
    EXPECT_EQ(GameFactory::lineContainer(5)->children().back(), first);
    EXPECT_TRUE(GameFactory::lineContainer(2)->children().empty());
    // Neither addToScene nor the row change queues the role a second time.
    EXPECT_EQ(GameFactory::objToAdd.size(), 1u);
}

TEST_F(BattleObjects, DisposeReleasesTheViewAndMayBeRepeated) {
    auto view = std::make_shared<engine::Sprite>();
    auto object = GameObject::create<MovingGameObject>(view);
    GameFactory::addToLine(0, view);
    // This takes the object out of the add queue, so that dispose has both a parent layer and a
    // list entry to undo.
    GameFactory::doAddAndRemove();
    object->dispose();
    EXPECT_EQ(object->view(), nullptr);
    EXPECT_EQ(view->parent(), nullptr);
    object->dispose();
    object->update(33.3);  // after dispose, within the frame: harmless
    // The object list is checked after this pass, which applies the pending additions and
    // removals.
    GameFactory::doAddAndRemove();
    EXPECT_TRUE(GameFactory::gameObjs.empty());
}
