// The skeletal role view with the probe skeleton on the simulator: a state's
// animation plays on the battle skeleton clock, raises "hit" and its
// completion, stands under the scene pause, and drives a skeletal role's hit
// point; the HP bar shows for 500 ms.
#include "inGame/view/role/ARoleView.h"

#include <gtest/gtest.h>

#include "data/gameConst/RoleState.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonParser.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/model/role/RoleProbes.h"
#include "support/SkeletonProbe.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/SkeletonLoader.h"

using namespace varnholt;

namespace {

// Registers the probe skeleton, then brings a battle to the fighting stage, since the role views
// animate on the battle's skeleton clock.
class RoleViewProbe : public ::testing::Test {
protected:
    void SetUp() override {
        auto data = engine::SkeletonParser::parseXml(vtest::probeFile("skeleton.xml"));
        // A fatal failure in SetUp keeps the test body from running, so no test meets a missing
        // skeleton.
        ASSERT_TRUE(data.ok()) << data.error();
        SkeletonLoader::factory.addSkeletonData(std::make_shared<engine::SkeletonData>(std::move(data.value())),
                                                "probe");
        // The atlas goes in under the same name as the skeleton data; that name joins the two, and
        // TearDown removes by it.
        SkeletonLoader::factory.addTextureAtlas(vtest::probeAtlas(), "probe");
        vtest::fillRoleRows();
        battle.start();
        battle.runUntilFighting();
    }
    // The factory is static, so what SetUp registered would otherwise still be there for the next
    // test.
    void TearDown() override { SkeletonLoader::removeData("probe"); }

    // Counts the view's events.
    void listen(ARoleView& view) {
        // Types are stored in the order they arrive, so a test can check the order as well as the
        // number. The listeners hold the fixture, which outlives the views made in a test body.
        for (const char* type : {engine::Event::COMPLETE, RoleEvent::ANIMA_HIT_POINT, RoleEvent::ANIM_SKILL_HIT_POINT})
            view.displayObject()->addEventListener(type, [this](engine::Event& e) { events.push_back(e.type()); });
    }

    vtest::BattleHarness battle{vtest::seed3()};
    std::vector<std::string> events;
};

}  // namespace

TEST_F(RoleViewProbe, PlaysAStateRaisesHitAndCompletionAndStandsUnderThePause) {
    auto view = ARoleView::create(vtest::SOLDIER, true, false, std::string("probe"));
    ASSERT_TRUE(view->armature());
    EXPECT_TRUE(GameFactory::skeletonClock->contains(view->armature()));
    listen(*view);
    EXPECT_TRUE(view->showAnimation(RoleState::IDLE));
    EXPECT_EQ(view->armature()->animation().lastAnimationName(), "rest");
    EXPECT_TRUE(view->showAnimation(RoleState::ATK));
    EXPECT_EQ(view->armature()->animation().lastAnimationName(), "attack");

    battle.scene().pause();
    // A second of frames, longer than the whole 0.4 s attack; the time still at 0 shows that the
    // clock stood.
    battle.frames(30);
    EXPECT_DOUBLE_EQ(view->armature()->animation().currentTime(), 0);
    EXPECT_TRUE(events.empty());
    battle.scene().play();

    // At 30 frames a second, 7 frames are 0.233 s, just past the label. The next 7 make 0.467 s,
    // just past the end.
    battle.frames(7);  // the label at 0.2 s
    EXPECT_EQ(events, std::vector<std::string>{RoleEvent::ANIMA_HIT_POINT});
    battle.frames(7);  // the end at 0.4 s, once
    EXPECT_EQ(events, (std::vector<std::string>{RoleEvent::ANIMA_HIT_POINT, engine::Event::COMPLETE}));
    // The attack does not loop: ten more frames bring neither a second hit nor a second
    // completion.
    battle.frames(10);
    EXPECT_EQ(events.size(), 2u);

    EXPECT_FALSE(view->showAnimation(RoleState::DEAD));  // the probe has no "dead"
    EXPECT_FALSE(view->checkAtkPf());
}

TEST_F(RoleViewProbe, ASkeletalRoleStrikesAtTheLabelAndItsHPBarShowsFor500ms) {
    auto view = ARoleView::create(vtest::SOLDIER, true, false, std::string("probe"));
    auto role = GameObject::create<vtest::TestRole>(vtest::SOLDIER, view, 3);
    role->setPos(600, 370);
    role->setMaxHP(100);
    role->addToScene();
    battle.frames(1);
    role->attack();
    // With the frames at 30 a second, 5 are 0.167 s, short of the label at 0.2 s; 2 more make
    // 0.233 s, and the strike has landed once.
    battle.frames(5);
    EXPECT_EQ(role->strikes, 0);
    battle.frames(2);
    EXPECT_EQ(role->strikes, 1);
    battle.frames(7);
    EXPECT_EQ(role->state(), RoleState::MOVE);  // the completion ended the attack

    role->setCurHP(25);
    EXPECT_TRUE(view->hpBarVisible());
    EXPECT_EQ(view->hpBarTime(), ARoleView::HP_BAR_LAST_TIME);
    // 14 frames are 467 ms and the bar still stands; 2 more make 533 ms, past its 500.
    battle.frames(14);
    EXPECT_TRUE(view->hpBarVisible());
    battle.frames(2);
    EXPECT_FALSE(view->hpBarVisible());
    // A pointer of its own keeps the armature alive to be asked after the role is gone. Disposing
    // the role must reach through the view to the armature.
    const auto armature = view->armature();
    role->dispose();
    EXPECT_TRUE(armature->disposed());
}

TEST_F(RoleViewProbe, AViewWithoutItsArmatureShowsNothing) {
    // Set up before the view is created, so that a line traced during creation is caught as well.
    vtest::TraceCapture traces;
    auto viewPtr = ARoleView::create(vtest::SOLDIER, true, false, std::string("noSuchArmature"));
    auto& view = *viewPtr;
    EXPECT_FALSE(view.armature());
    EXPECT_FALSE(view.showAnimation(RoleState::MOVE));
    // The HP bar does not hang on the armature: it shows even where no animation can.
    view.showHPBar(50, 100);
    EXPECT_TRUE(view.hpBarVisible());
    EXPECT_FALSE(view.addBuffView({"", "0", "0"}, false, false, 0, 0, true, false, false));
    EXPECT_TRUE(traces.contains("armature noSuchArmature not found"));
}
