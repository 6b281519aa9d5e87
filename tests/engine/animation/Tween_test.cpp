/*
 * Checks the easing curves as plain functions of a 0 to 1 ratio, then the tweens that use them to
 * move named values on a target. Some tests advance a Tween directly, which isolates its own
 * timing; others go through a Juggler to cover holding, release and callbacks that touch the
 * juggler. Time moves only through the explicit advance calls, so each expected value follows from
 * the steps listed. The target is owned by the test, and letting go of it is itself one of the
 * cases.
 */
#include "engine/animation/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Probes.h"
#include "support/TraceCapture.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"

using engine::Juggler;
using engine::Transitions;
using engine::Tween;
using engine::TweenSpec;
using vtest::Values;

TEST(Transitions, EveryCurveStartsAtZeroAndEndsAtOne) {
    const char* names[] = {Transitions::LINEAR,           Transitions::EASE_IN,          Transitions::EASE_OUT,
                           Transitions::EASE_IN_OUT,      Transitions::EASE_OUT_IN,      Transitions::EASE_IN_BACK,
                           Transitions::EASE_OUT_BACK,    Transitions::EASE_IN_OUT_BACK, Transitions::EASE_IN_ELASTIC,
                           Transitions::EASE_OUT_ELASTIC, Transitions::EASE_IN_OUT_ELASTIC,
                           Transitions::EASE_IN_BOUNCE,   Transitions::EASE_OUT_BOUNCE,  Transitions::EASE_IN_OUT_BOUNCE};
    vtest::TraceCapture traces;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto f = Transitions::getTransition(name);
        // A tolerance is used because curves built from powers and sines need not land on 0 and 1
        // to the last bit.
        EXPECT_NEAR(f(0.0), 0.0, 1e-12);
        EXPECT_NEAR(f(1.0), 1.0, 1e-12);
    }
    // An unknown name falls back to linear, which also passes the two end checks above. The empty
    // trace is what proves each name was really found.
    EXPECT_TRUE(traces.lines().empty());
}

TEST(Transitions, ValuesAlongTheWay) {
    struct Case {
        const char* name;
        double ratio;
        double expected;
    };
    // The values are related, which helps when checking a change. Ease-in at 0.5 is 0.5 cubed =
    // 0.125 and ease-out is 1 - 0.125 = 0.875. The in-out form squeezes both into half the range:
    // at 0.25 it is 0.125 / 2 = 0.0625, at 0.75 it is 0.5 + 0.875 / 2 = 0.9375. Bounce follows the
    // same pattern, with 1 - 0.765625 = 0.234375 for its ease-in.
    const Case cases[] = {
        {Transitions::LINEAR, 0.25, 0.25},
        {Transitions::EASE_IN, 0.5, 0.125},
        {Transitions::EASE_OUT, 0.5, 0.875},
        {Transitions::EASE_IN_OUT, 0.25, 0.0625},
        {Transitions::EASE_IN_OUT, 0.75, 0.9375},
        {Transitions::EASE_OUT_IN, 0.25, 0.4375},
        {Transitions::EASE_IN_BACK, 0.5, -0.0876975},  // dips below the start
        {Transitions::EASE_OUT_BACK, 0.5, 1.0876975},  // overshoots the end
        {Transitions::EASE_IN_OUT_BACK, 0.25, -0.04384875},
        {Transitions::EASE_IN_ELASTIC, 0.75, 0.088388348},
        {Transitions::EASE_OUT_ELASTIC, 0.5, 1.015625},
        {Transitions::EASE_IN_OUT_ELASTIC, 0.25, -0.0078125},
        {Transitions::EASE_IN_BOUNCE, 0.5, 0.234375},
        {Transitions::EASE_OUT_BOUNCE, 0.5, 0.765625},
        {Transitions::EASE_OUT_BOUNCE, 0.25, 0.47265625},
        {Transitions::EASE_IN_OUT_BOUNCE, 0.75, 0.8828125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.ratio));
        // Some expected values are rounded to nine decimals, so the tolerance must stay above that
        // rounding.
        EXPECT_NEAR(Transitions::getTransition(c.name)(c.ratio), c.expected, 1e-8);
    }
}

TEST(Transitions, UnknownNameFallsBackToLinearWithATraceLine) {
    vtest::TraceCapture traces;
    EXPECT_DOUBLE_EQ(Transitions::getTransition("easeSideways")(0.3), 0.3);
    EXPECT_TRUE(traces.contains("easeSideways"));
}

TEST(Tween, ValuesAtChosenTimes) {
    struct Case {
        // The curve sees elapsed time over the 2 s duration, after the delay is taken off. With
        // delay 1 and one step of 1.5, 0.5 s is left, the ratio is 0.25 and x is 25. Ease-in after
        // 1 s has ratio 0.5, so x is 100 * 0.125 = 12.5.
        const char* transition;
        double delay;
        std::vector<double> steps;  // seconds per advance
        double expectedX;
    };
    // x goes from 0 to 100 in 2 s.
    const Case cases[] = {
        {Transitions::LINEAR, 0, {0.5}, 25},
        {Transitions::LINEAR, 0, {0.5, 0.5, 0.5}, 75},
        {Transitions::LINEAR, 0, {5}, 100},  // clamped at the end
        {Transitions::EASE_IN, 0, {1}, 12.5},
        {Transitions::EASE_OUT, 0, {1}, 87.5},
        {Transitions::EASE_OUT_BACK, 0, {1}, 108.76975},
        {Transitions::EASE_OUT_BOUNCE, 0, {0.5}, 47.265625},
        {Transitions::LINEAR, 1, {0.5}, 0},        // still in the delay
        {Transitions::LINEAR, 1, {1.5}, 25},       // the rest of the step counts
        {Transitions::LINEAR, 1, {0.5, 1.5}, 50},  // delay over in the second step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.transition) + " delay " + std::to_string(c.delay));
        auto target = std::make_shared<Values>();
        Tween tween(target, 2, c.transition);
        tween.animate("x", 100);
        tween.setDelay(c.delay);
        // No juggler is involved, so the tween gets each step directly, including any that come
        // after its end.
        for (double s : c.steps) tween.advanceTime(s);
        EXPECT_NEAR((*target)["x"], c.expectedX, 1e-6);
    }
}

TEST(Tween, StartValuesAreReadWhenTheDelayEnds) {
    auto target = std::make_shared<Values>();
    Juggler juggler;
    juggler.tween(target, 1, {.properties = {{"x", 100}}});
    // The second move starts where the first one ends.
    juggler.tween(target, 1, {.properties = {{"x", 0}}, .delay = 1});
    juggler.advanceTime(1);
    EXPECT_DOUBLE_EQ((*target)["x"], 100);
    juggler.advanceTime(0.5);
    // Halfway from 100 to 0. Had the second tween read its start value when it was created, it
    // would have run from 0 to 0 and x would be 0 here.
    EXPECT_DOUBLE_EQ((*target)["x"], 50);
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["x"], 0);
}

TEST(Tween, RepeatAndReverse) {
    struct Case {
        const char* name;
        int repeatCount;
        bool reverse;
        double repeatDelay;
        // x after each advance of 0.5 s (the tween: x 0 → 100 in 1 s).
        std::vector<double> xs;
        int repeats;
        bool completes;
    };
    // Repeats count the restarts, one fewer than the cycles: three cycles give 2. In the pause
    // case x reaches 100 at 1 s, holds there for the 0.5 s delay, then returns through 50 to 0.
    // The finite cases end with a spare step, which shows that x stays put after completion. The
    // endless case covers 4.5 s and so passes four cycle ends.
    const Case cases[] = {
        {"three cycles forward", 3, false, 0, {50, 100, 50, 100, 50, 100, 100}, 2, true},
        {"three cycles there and back", 3, true, 0, {50, 100, 50, 0, 50, 100, 100}, 2, true},
        {"pause between cycles", 2, true, 0.5, {50, 100, 100, 50, 0, 0}, 1, true},
        {"forever", 0, true, 0, {50, 100, 50, 0, 50, 100, 50, 0, 50}, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<Values>();
        Juggler juggler;
        int repeats = 0;
        int completes = 0;
        auto tween = juggler.tween(target, 1,
                                   {.properties = {{"x", 100}},
                                    .repeatCount = c.repeatCount,
                                    .repeatDelay = c.repeatDelay,
                                    .reverse = c.reverse,
                                    .onRepeat = [&] { ++repeats; },
                                    .onComplete = [&] { ++completes; }});
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            juggler.advanceTime(0.5);
            EXPECT_DOUBLE_EQ((*target)["x"], c.xs[i]) << "after step " << i + 1;
        }
        EXPECT_EQ(repeats, c.repeats);
        EXPECT_EQ(completes, c.completes ? 1 : 0);
        // A finished tween leaves the juggler by itself, while the endless one must still be held.
        EXPECT_EQ(juggler.contains(tween), !c.completes);
    }
}

TEST(Tween, ALongStepRunsThroughSeveralCycles) {
    auto target = std::make_shared<Values>();
    int repeats = 0;
    Tween tween(target, 1, {.properties = {{"x", 100}}, .repeatCount = 4, .reverse = true, .onRepeat = [&] { ++repeats; }});
    // Two cycle ends fall inside this one step, so onRepeat has to run twice, and the leftover 0.5
    // s puts the forward third cycle at 50.
    tween.advanceTime(2.5);  // cycle 0, cycle 1 (back), half of cycle 2
    EXPECT_EQ(repeats, 2);
    EXPECT_DOUBLE_EQ((*target)["x"], 50);
    // Only 1.5 s of the four cycles is left, so the rest of this step is dropped.
    tween.advanceTime(10);
    EXPECT_TRUE(tween.isComplete());
    EXPECT_DOUBLE_EQ((*target)["x"], 0);  // the fourth cycle runs backwards
}

TEST(Tween, CallbacksInOrderAndTheJugglerLetsGoBeforeOnComplete) {
    auto target = std::make_shared<Values>();
    Juggler juggler;
    std::vector<std::string> log;
    // Declared first because onComplete captures it by reference and asks the juggler about it,
    // which needs the finished assignment.
    std::shared_ptr<Tween> tween;
    tween = juggler.tween(target, 1,
                          {.properties = {{"alpha", 0}},
                           .delay = 0.5,
                           .onStart = [&] { log.push_back("start"); },
                           .onUpdate = [&] { log.push_back("update " + std::to_string((*target)["alpha"])); },
                           .onComplete = [&] {
                               // The two texts differ so that a tween still held at this point
                               // fails the log comparison below.
                               log.push_back(juggler.contains(tween) ? "complete, still held" : "complete");
                           }});
    juggler.advanceTime(0.5);
    juggler.advanceTime(0.5);
    juggler.advanceTime(0.5);
    juggler.advanceTime(0.5);
    // The steps are 0.5 s of delay, 1 s of tweening and 0.5 s to spare. The delay gives no update,
    // alpha goes 1, 0.5, 0, and the spare step adds nothing to the log.
    const std::vector<std::string> expected{"start", "update 0.500000", "update 0.000000", "complete"};
    EXPECT_EQ(log, expected);
    EXPECT_DOUBLE_EQ(tween->progress(), 1);
}

TEST(Tween, OnCompleteMayStartTheNextStep) {
    // "moves up 50 px, then 50 px more while fading out"
    auto target = std::make_shared<Values>();
    Juggler juggler;
    bool done = false;
    juggler.tween(target, 0.5, {.properties = {{"y", -50}}, .onComplete = [&] {
        // Added from inside the juggler's own pass, so it first advances in the next one. That is
        // why y is still -50 after the step that ended the first move.
        juggler.tween(target, 0.5, {.properties = {{"y", -100}, {"alpha", 0}}, .onComplete = [&] { done = true; }});
    }});
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["y"], -50);
    juggler.advanceTime(0.25);
    // Half of the second move from -50 to -100, so it started from the value the first move left.
    EXPECT_DOUBLE_EQ((*target)["y"], -75);
    EXPECT_DOUBLE_EQ((*target)["alpha"], 0.5);
    juggler.advanceTime(0.25);
    EXPECT_TRUE(done);
}

TEST(Tween, DeadTargetEndsTheTweenQuietly) {
    auto target = std::make_shared<Values>();
    Juggler juggler;
    int calls = 0;
    auto tween = juggler.tween(target, 1,
                               {.properties = {{"x", 100}},
                                .onUpdate = [&] { ++calls; },
                                .onComplete = [&] { ++calls; }});
    juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
    // The callbacks capture only the counter, so this frees the target. The tween must not keep it
    // alive.
    target.reset();
    juggler.advanceTime(0.5);
    // Both callbacks share the counter, so an unchanged 1 shows that neither onUpdate nor
    // onComplete ran for the dead target.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_FALSE(juggler.contains(tween));
    EXPECT_EQ(tween->target(), nullptr);
}

TEST(Tween, MissingPropertyIsSkippedWithATraceLine) {
    vtest::TraceCapture traces;
    auto target = std::make_shared<Values>();
    Tween tween(target, 1, {.properties = {{"rotation", 3}, {"x", 10}}});
    tween.advanceTime(0.5);
    tween.advanceTime(0.5);
    EXPECT_DOUBLE_EQ((*target)["x"], 10);
    // One line after two advances: the missing property is reported once, not on each step, and x
    // still tweens.
    EXPECT_EQ(traces.lines().size(), 1U);
    EXPECT_TRUE(traces.contains("\"rotation\""));
    EXPECT_TRUE(tween.isComplete());
}

TEST(Tween, ZeroTimeEndsOnTheFirstAdvance) {
    auto target = std::make_shared<Values>();
    Tween tween(target, 0, {.properties = {{"x", 7}}});
    // An advance of no time does nothing, even for a tween with no duration. The first positive
    // step, however small, takes it to the end.
    tween.advanceTime(0);
    EXPECT_DOUBLE_EQ((*target)["x"], 0);
    tween.advanceTime(1.0 / 30);
    EXPECT_DOUBLE_EQ((*target)["x"], 7);
    EXPECT_TRUE(tween.isComplete());
}
