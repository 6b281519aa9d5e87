#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonParser.h"
#include "support/HeadlessStage.h"
#include "support/SkeletonProbe.h"
#include "support/TraceCapture.h"

using namespace engine;

namespace {

std::shared_ptr<const SkeletonData> probeData() {
    auto data = SkeletonParser::parseJson(vtest::probeFile("skeleton.json"));
    if (!data) throw std::runtime_error(data.error());
    return std::make_shared<SkeletonData>(std::move(data.value()));
}

// A factory holding the probe set with its atlas.
void addProbe(SkeletonFactory& factory) {
    factory.addSkeletonData(probeData());
    factory.addTextureAtlas(vtest::probeAtlas(), "probe");
}

class SkeletonFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { addProbe(factory); }
    SkeletonFactory factory;
};

double bodyX(const Armature& a) { return a.getBone("body")->local.x; }

}  // namespace

TEST_F(SkeletonFactoryTest, BuildsByNameFromTheSetThatHoldsIt) {
    EXPECT_TRUE(factory.hasSkeletonData("probe"));
    auto armature = factory.buildArmature("probe");
    ASSERT_TRUE(armature);
    EXPECT_TRUE(armature->getSlot("body")->image);  // the set's own atlas

    // A second set holding only other armatures does not get in the way; naming
    // the set and the atlas picks exactly those.
    auto other = std::make_shared<SkeletonData>(*probeData());
    other->name = "monsters";
    other->armatures[0].name = "slime";
    factory.addSkeletonData(other);
    vtest::TraceCapture traces;  // the set "monsters" has no atlas of its own
    EXPECT_TRUE(factory.buildArmature("slime"));
    EXPECT_FALSE(factory.buildArmature("slime", "probe"));
    auto borrowed = factory.buildArmature("slime", "monsters", "probe");
    ASSERT_TRUE(borrowed);
    EXPECT_TRUE(borrowed->getSlot("arm")->image);
    auto bare = factory.buildArmature("slime", "monsters");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->getSlot("arm")->image);
    EXPECT_TRUE(traces.contains("picture probe/arm not found"));

    EXPECT_FALSE(factory.buildArmature("dragon"));
}

TEST_F(SkeletonFactoryTest, RemovingASetLeavesLivingArmaturesWhole) {
    auto armature = factory.buildArmature("probe");
    auto atlas = factory.getTextureAtlas("probe");
    factory.removeSkeletonData("probe");
    factory.removeTextureAtlas("probe");
    factory.removeSkeletonData("never there");
    factory.removeTextureAtlas("never there");

    EXPECT_FALSE(factory.hasSkeletonData("probe"));
    EXPECT_FALSE(factory.getTextureAtlas("probe"));
    EXPECT_FALSE(factory.buildArmature("probe"));
    EXPECT_TRUE(atlas->texture()->disposed());
    // The armature still has its data and plays.
    armature->animation().gotoAndPlay("walk", 0);
    armature->advanceTime(0.5);
    EXPECT_NEAR(bodyX(*armature), 10, 1e-9);
}

TEST(SkeletonClock, MovesWhatItHoldsUntilItIsRemoved) {
    SkeletonFactory factory;
    addProbe(factory);
    SkeletonClock clock;
    auto a = factory.buildArmature("probe");
    auto b = factory.buildArmature("probe");
    for (auto& armature : {a, b}) {
        armature->animation().gotoAndPlay("walk", 0);
        clock.add(armature);
    }
    clock.advanceTime(0.25);
    EXPECT_NEAR(bodyX(*a), 5, 1e-9);

    EXPECT_TRUE(clock.remove(a));
    EXPECT_FALSE(clock.contains(a));
    clock.advanceTime(0.25);
    EXPECT_NEAR(bodyX(*a), 5, 1e-9);
    EXPECT_NEAR(bodyX(*b), 10, 1e-9);

    // Disposing takes an armature off every clock; one may leave from its own
    // listener in the middle of a pass.
    Juggler other;
    other.add(b);
    b->addEventListener(SkeletonEvent::FRAME_EVENT, [&](Event&) { clock.remove(b); });
    clock.advanceTime(0.5);  // passes "stepStart"
    EXPECT_FALSE(clock.contains(b));
    EXPECT_TRUE(other.contains(b));
    b->dispose();
    EXPECT_FALSE(other.contains(b));
    EXPECT_TRUE(b->disposed());
}

TEST(SkeletonClock, AnArmatureOnAnotherClockMovesOnlyWithIt) {
    SkeletonFactory factory;
    addProbe(factory);
    auto armature = factory.buildArmature("probe");
    armature->animation().gotoAndPlay("walk", 0);
    Juggler own;
    own.add(armature);
    SkeletonClock::shared().advanceTime(0.5);
    EXPECT_NEAR(bodyX(*armature), 0, 1e-9);
    own.advanceTime(0.25);
    EXPECT_NEAR(bodyX(*armature), 5, 1e-9);
}

TEST(SkeletonClock, AdvancingSinceTheLastAdvanceMovesOncePerFrame) {
    Runtime runtime;
    SkeletonFactory factory;
    addProbe(factory);
    SkeletonClock clock;
    auto armature = factory.buildArmature("probe");
    armature->animation().gotoAndPlay("walk", 0);
    clock.add(armature);

    clock.advanceSinceLast();  // the first call only starts the count
    runtime.advance(100);
    clock.advanceSinceLast();
    clock.advanceSinceLast();  // a second caller in the same frame adds nothing
    EXPECT_NEAR(bodyX(*armature), 2, 1e-9);

    // An explicit advance counts as the last one too.
    runtime.advance(100);
    clock.advanceTime(0.1);
    clock.advanceSinceLast();
    EXPECT_NEAR(bodyX(*armature), 4, 1e-9);

    // After a long stand-still the clock restarts instead of jumping ahead.
    runtime.advance(5000);
    clock.advanceSinceLast();
    EXPECT_NEAR(bodyX(*armature), 4, 1e-9);
    runtime.advance(50);
    clock.advanceSinceLast();
    EXPECT_NEAR(bodyX(*armature), 5, 1e-9);
}

TEST(ArmatureDisplay, DrawsEachSlotWhereItsBonePutsIt) {
    vtest::HeadlessStage scene(64, 64);
    SkeletonFactory factory;
    addProbe(factory);
    auto armature = factory.buildArmature("probe");
    armature->display()->setPos(32, 40);
    scene.stage().addChild(armature->display());

    // Setup pose: body bone at (32, 30), its picture from (27, 18); the arm's
    // from (37, 28), 8 × 4; the head's from (29, 12).
    EXPECT_EQ(scene.pixel(30, 25), Color(255, 0, 0, 255));
    EXPECT_EQ(scene.pixel(42, 29), Color(0, 255, 0, 255));
    EXPECT_EQ(scene.pixel(31, 14), Color(0, 0, 255, 255));
    Rectangle bounds = armature->display()->getBounds(nullptr);
    EXPECT_EQ(bounds, Rectangle(27, 12, 18, 20));
    EXPECT_EQ(scene.stage().hitTest({42, 29}), armature->display().get());
    EXPECT_EQ(scene.stage().hitTest({50, 50}), &scene.stage());

    // The attack turns the arm down: its picture now hangs below the bone.
    armature->animation().gotoAndPlay("attack", 0);
    armature->advanceTime(1);
    EXPECT_EQ(scene.pixel(42, 29), Color(0, 0, 0, 255));
    EXPECT_EQ(scene.pixel(38, 35), Color(0, 255, 0, 255));

    // The skill hides the head at its start; the display's own alpha applies.
    armature->animation().gotoAndPlay("skill", 0);
    EXPECT_EQ(scene.pixel(31, 14), Color(0, 0, 0, 255));
    armature->display()->setAlpha(0.5);
    EXPECT_NEAR(scene.pixel(30, 25).r, 128, 2);
    scene.keep("armature_display");
}
