/*
 * Drives delayed calls by hand-fed clock steps and checks when they fire and when the juggler lets
 * go of them. A call reaches the juggler either through delayCall or by being built separately and
 * added, and then nothing happens until advanceTime is called with a positive step. Each test
 * counts callback runs in a local captured by reference, so the counter has to outlive the
 * juggler's advances.
 */
#include "engine/animation/DelayedCall.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Juggler.h"

using engine::DelayedCall;
using engine::Juggler;

TEST(DelayedCall, FiresOnceTheDelayHasPassed) {
    struct Case {
        const char* name;
        double delay;
        std::vector<double> steps;
        std::vector<int> callsAfterEachStep;
    };
    // In the late step case the clock goes 0.4, then 0.8, past the 0.5 delay, and the overshoot
    // still gives one call. The on-time case uses quarters because they add up exactly in binary,
    // so 0.25 + 0.25 meets 0.5 without rounding.
    const Case cases[] = {
        {"exactly on time", 0.5, {0.25, 0.25, 0.25}, {0, 1, 1}},
        {"late step", 0.5, {0.4, 0.4}, {0, 1}},
        {"zero delay: next advance", 0, {0.01}, {1}},
        {"negative delay counts as zero", -3, {0.01}, {1}},
        {"an advance of no time is no advance", -3, {0, 0.01}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Juggler juggler;
        int calls = 0;
        auto call = juggler.delayCall([&] { ++calls; }, c.delay);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            juggler.advanceTime(c.steps[i]);
            EXPECT_EQ(calls, c.callsAfterEachStep[i]) << "after step " << i + 1;
        }
        EXPECT_TRUE(call->isComplete());
        EXPECT_FALSE(juggler.contains(call));
    }
}

TEST(DelayedCall, RepeatCountAndCarryOver) {
    Juggler juggler;
    int calls = 0;
    auto call = std::make_shared<DelayedCall>([&] { ++calls; }, 0.25);
    call->setRepeatCount(3);
    juggler.add(call);
    juggler.advanceTime(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(juggler.contains(call));
    juggler.advanceTime(1);  // the two remaining calls in one step
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(juggler.contains(call));

    int endless = 0;
    auto forever = std::make_shared<DelayedCall>([&] { ++endless; }, 0.25);
    // A repeat count of 0 means no end, so the 2 s step below yields 2 / 0.25 = 8 calls and the
    // object stays held.
    forever->setRepeatCount(0);
    juggler.add(forever);
    juggler.advanceTime(2);
    EXPECT_EQ(endless, 8);
    EXPECT_TRUE(juggler.contains(forever));
}

TEST(DelayedCall, ResetRestartsTheCountDown) {
    Juggler juggler;
    int calls = 0;
    auto call = juggler.delayCall([&] { ++calls; }, 0.5);
    juggler.advanceTime(0.375);
    call->reset(0.5);  // a new hit restarts the 0.1 s of the hit-sound throttle, say
    // Without the reset the clock would stand at 0.75 and the call would have fired. With it only
    // 0.375 of the new 0.5 has passed, and the next 0.125 completes it exactly.
    juggler.advanceTime(0.375);
    EXPECT_EQ(calls, 0);
    juggler.advanceTime(0.125);
    EXPECT_EQ(calls, 1);

    // A finished call is reused: reset and add again.
    call->reset(0.25);
    EXPECT_FALSE(call->isComplete());
    juggler.add(call);
    juggler.advanceTime(0.25);
    EXPECT_EQ(calls, 2);
}

TEST(DelayedCall, ResetInsideTheCallRunsItAgainFromNow) {
    Juggler juggler;
    int calls = 0;
    // Declared before the assignment because the lambda captures the variable by reference and
    // uses it when it fires, by which time it is set.
    std::shared_ptr<DelayedCall> call;
    call = juggler.delayCall(
        [&] {
            if (++calls < 3) {
                call->reset(0.5);
                juggler.add(call);
            }
        },
        0.5);
    juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
    juggler.advanceTime(0.25);
    EXPECT_EQ(calls, 1);
    juggler.advanceTime(0.25);
    EXPECT_EQ(calls, 2);
    // The second run restarted the delay, so this long step gives the third run. That run no
    // longer resets or re-adds, which ends the chain at 3.
    juggler.advanceTime(5);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(juggler.contains(call));
}

TEST(DelayedCall, OwnedCallIsSkippedOnceTheOwnerIsGone) {
    Juggler juggler;
    int calls = 0;
    auto owner = std::make_shared<int>(1);
    auto call = juggler.delayCall(owner, [&] { ++calls; }, 0.5);
    // The callback captures only the counter, so this drops the last strong reference held by the
    // test. The call must then finish without running.
    owner.reset();
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(call->isComplete());
    EXPECT_FALSE(juggler.contains(call));
}
