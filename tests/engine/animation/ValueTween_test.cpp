/*
 * Exercises a clock that is reached through static calls and belongs to no Juggler object that the
 * tests create. Work is queued with to and delayedCall and moves only when advance is called with
 * seconds, either by the test or from a Runtime frame handler. The queue is shared by the whole
 * process, so the fixture has to clear it around each test.
 */
#include "engine/animation/ValueTween.h"

#include <gtest/gtest.h>

#include <memory>

#include "Probes.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"

using engine::Juggler;
using engine::Transitions;
using engine::ValueTween;
using vtest::Values;

namespace {

class ValueTweenTest : public ::testing::Test {
protected:
    void SetUp() override { ValueTween::killAll(); }
    // Queued callbacks capture a test's locals by reference. Any left over would run against dead
    // variables when a later test advances the clock.
    void TearDown() override { ValueTween::killAll(); }
};

}  // namespace

TEST_F(ValueTweenTest, TweensValuesWithTheDefaultOrAGivenEase) {
    auto eased = std::make_shared<Values>();
    auto linear = std::make_shared<Values>();
    int completes = 0;
    ValueTween::to(eased, 1, {{"x", 100}}, ValueTween::DEFAULT_EASE, [&] { ++completes; });
    ValueTween::to(linear, 1, {{"x", 100}, {"alpha", 0}}, Transitions::LINEAR);
    ValueTween::advance(0.5);
    // The expectation is computed from the default curve itself, so choosing another default ease
    // does not break this test.
    EXPECT_DOUBLE_EQ((*eased)["x"], 100 * Transitions::getTransition(ValueTween::DEFAULT_EASE)(0.5));
    EXPECT_DOUBLE_EQ((*linear)["x"], 50);
    EXPECT_DOUBLE_EQ((*linear)["alpha"], 0.5);
    ValueTween::advance(0.5);
    EXPECT_DOUBLE_EQ((*eased)["x"], 100);
    EXPECT_EQ(completes, 1);
}

TEST_F(ValueTweenTest, SplashTiming) {
    // Fade in 1 s, shown 2 s, fade out 1 s: the completion comes 4 s later.
    auto splash = std::make_shared<Values>();
    splash->values["alpha"] = 0;
    bool complete = false;
    ValueTween::to(splash, 1, {{"alpha", 1}}, Transitions::LINEAR, [&] {
        ValueTween::delayedCall(2, [&] {
            ValueTween::to(splash, 1, {{"alpha", 0}}, Transitions::LINEAR, [&] { complete = true; });
        });
    });
    // Fifteen steps reach 3.75 s, just short of the end. The fade in ends on step 4, the wait on
    // step 12 and the fade out on step 16, so each link has to start counting from the advance
    // after the one that queued it.
    for (int step = 0; step < 15; ++step) ValueTween::advance(0.25);
    EXPECT_FALSE(complete);
    ValueTween::advance(0.25);
    EXPECT_TRUE(complete);
    EXPECT_DOUBLE_EQ((*splash)["alpha"], 0);
}

TEST_F(ValueTweenTest, KillTweensOfCancelsOnlyThatTargetsWork) {
    auto popup = std::make_shared<Values>();
    auto other = std::make_shared<Values>();
    int calls = 0;
    ValueTween::to(popup, 1, {{"x", 100}}, Transitions::LINEAR, [&] { ++calls; });
    ValueTween::delayedCall(popup, 0.5, [&] { ++calls; });
    ValueTween::to(other, 1, {{"x", 100}});
    ValueTween::delayedCall(0.5, [&] { ++calls; });
    ValueTween::advance(0.25);
    // The popup has run 0.25 s and keeps its x of 25. Its completion and owned call are dropped,
    // so the single call counted below comes from the delayed call without an owner.
    ValueTween::killTweensOf(popup.get());
    ValueTween::advance(1);
    EXPECT_DOUBLE_EQ((*popup)["x"], 25);
    EXPECT_DOUBLE_EQ((*other)["x"], 100);
    EXPECT_EQ(calls, 1);

    // A dispose reaches this facility through the jugglers' common removal.
    ValueTween::to(popup, 1, {{"x", 0}});
    Juggler::removeByTargetFromAll(popup.get());
    ValueTween::advance(1);
    EXPECT_DOUBLE_EQ((*popup)["x"], 25);
}

TEST_F(ValueTweenTest, OwnedCallAndTargetDieQuietly) {
    auto hero = std::make_shared<Values>();
    int shots = 0;
    // The delays are 0, 0.1 and 0.2, so the advance of 0.05 fires only the first.
    for (int i = 0; i < 3; ++i) ValueTween::delayedCall(hero, i * 0.1, [&] { ++shots; });
    ValueTween::to(hero, 1, {{"x", 10}}, Transitions::LINEAR, [&] { ++shots; });
    ValueTween::advance(0.05);
    EXPECT_EQ(shots, 1);
    // The callbacks capture only the counter, so the hero dies here. The two waiting shots and the
    // tween's completion must then stay silent.
    hero.reset();
    ValueTween::advance(1);
    EXPECT_EQ(shots, 1);
}

TEST_F(ValueTweenTest, IndependentOfTheJugglers) {
    auto target = std::make_shared<Values>();
    Juggler shared;
    int calls = 0;
    ValueTween::delayedCall(0.5, [&] { ++calls; });
    ValueTween::to(target, 1, {{"x", 100}}, Transitions::LINEAR);
    // This juggler holds nothing, so neither its time nor its purge may touch the queued work.
    shared.advanceTime(1);
    shared.purge();
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ((*target)["x"], 0);

    // Driven by the Runtime's frames, as the main loop does.
    engine::Runtime runtime;
    auto handle = runtime.addPhaseHandler(engine::FramePhase::Clock,
                                          [](double elapsedMs) { ValueTween::advance(elapsedMs / 1000); });
    runtime.advance(600);
    EXPECT_EQ(calls, 1);
    EXPECT_GT((*target)["x"], 50);
    // The two advances add up to 1100 ms, past the 1 s tween, so x ends at exactly 100.
    runtime.advance(500);
    runtime.removePhaseHandler(handle);
    EXPECT_DOUBLE_EQ((*target)["x"], 100);
}
