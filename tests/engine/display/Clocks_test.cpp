// Display objects on the clocks: clips leaving every juggler, the spin and pulse
// helpers on the shared clock, and the stage advancing that clock.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/animation/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "support/HeadlessStage.h"

using namespace engine;

namespace {
std::shared_ptr<MovieClip> clipOf(int frames, double fps) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < frames; ++i) textures.push_back(Texture::empty(2, 2));
    return std::make_shared<MovieClip>(std::move(textures), fps);
}
}  // namespace

TEST(MovieClip, OneShotClipCompletesAndLeavesEveryClockHoldingIt) {
    Juggler shared, battle;
    auto clip = clipOf(4, 10);
    clip->setLoop(false);
    shared.add(clip);
    battle.add(clip);
    int completions = 0;
    // The removal happens during shared's own advance, and it must also reach battle, which is not
    // running then.
    clip->addEventListener(Event::COMPLETE, [&](Event&) {
        ++completions;
        clip->removeFromJuggler();
    });
    // At 10 frames a second each frame lasts 0.1 s, so 0.25 s is inside frame 2. The other clock's
    // 0.1 s makes 0.35 s, frame 3, and the last 0.1 s passes the end at 0.4 s.
    shared.advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 2);
    battle.advanceTime(0.1);  // each clock moves it by its own time
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(completions, 0);
    shared.advanceTime(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(shared.contains(clip));
    EXPECT_FALSE(battle.contains(clip));
}

TEST(MovieClip, DisposeTakesTheClipOffItsClocks) {
    Juggler juggler;
    auto clip = clipOf(2, 10);
    juggler.add(clip);
    clip->dispose();
    EXPECT_FALSE(juggler.contains(clip));
}

TEST(Stage, ClockStepAdvancesTheSharedJuggler) {
    vtest::HeadlessStage h;
    auto clip = clipOf(10, 10);
    Stage::juggler().add(clip);
    // This takes milliseconds, whereas advanceTime takes seconds.
    h.runtime().advance(1000);
    // Frames at 30 per second: the clip has had about one second.
    EXPECT_GE(clip->currentFrame(), 8);
    EXPECT_LE(clip->currentFrame(), 9);
}

TEST(DisplayObject, SpinTurnsEndlesslyAtTheClampedSpeedUntilDisposed) {
    vtest::HeadlessStage h;
    struct Case {
        double secondsPerTurn;
        double afterHalfSecond;  // expected rotation
    };
    // Half a second at 2 s a turn is a quarter turn. A request of 10 s is clamped to 4 s, giving
    // an eighth, and 0.05 s to 0.2 s, giving two and a half turns, which compares as a half turn.
    const Case cases[] = {{2, std::numbers::pi / 2}, {10, std::numbers::pi / 4}, {0.05, std::numbers::pi}};  // 4 s and 0.2 s a turn
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsPerTurn);
        auto q = std::make_shared<Quad>(10, 10);
        q->playRotationTween(c.secondsPerTurn);
        Stage::juggler().advanceTime(0.5);
        // The remainder drops whole turns, so the check holds whether rotation() is wrapped or
        // keeps counting.
        EXPECT_NEAR(std::remainder(q->rotation() - c.afterHalfSecond, 2 * std::numbers::pi), 0, 1e-6);
        Stage::juggler().advanceTime(7.25);  // many turns later it still spins
        EXPECT_FALSE(std::isnan(q->rotation()));
        q->dispose();
        double stopped = q->rotation();
        // 0.3 s is not a whole number of turns at any of the three speeds, so a spin still running
        // would show.
        Stage::juggler().advanceTime(0.3);
        EXPECT_EQ(q->rotation(), stopped);
    }
}

TEST(DisplayObject, PulseStartsOnceAndStopsBackAtTheFormerScale) {
    vtest::HeadlessStage h;
    auto q = std::make_shared<Quad>(10, 10);
    q->setScale(2);
    q->playScaleTween();
    // The second call must leave the running pulse alone; the values below are those of a single
    // pulse.
    q->playScaleTween();
    EXPECT_TRUE(q->isPulsing());
    Stage::juggler().advanceTime(0.5);
    // A pulse swells to 1.1 times the starting scale in half a second: 2 becomes 2.2.
    EXPECT_NEAR(q->scaleX(), 2.2, 1e-9);
    Stage::juggler().advanceTime(0.5);  // and back
    EXPECT_NEAR(q->scaleY(), 2, 1e-9);
    Stage::juggler().advanceTime(0.25);
    EXPECT_GT(q->scaleX(), 2);
    // Stopped part way up, the pulse gives back the exact former scale, and the later advance
    // shows that it no longer runs.
    q->stopScaleTween();
    EXPECT_FALSE(q->isPulsing());
    EXPECT_EQ(q->scaleX(), 2);
    Stage::juggler().advanceTime(0.25);
    EXPECT_EQ(q->scaleX(), 2);
    q->playScaleTween();  // can start again
    EXPECT_TRUE(q->isPulsing());
    q->dispose();
    EXPECT_FALSE(q->isPulsing());
}

TEST(DisplayObject, SlidesAddUpWhenOneStartsBeforeTheLastHasEnded) {
    vtest::HeadlessStage h;
    auto q = std::make_shared<Quad>(10, 10);
    q->setPos(100, 20);
    q->slideBy(-55, 0, 0.25);
    Stage::juggler().advanceTime(0.125);
    EXPECT_NEAR(q->x(), 72.5, 1e-9) << "half way after half the time";
    q->slideBy(-55, 10, 0.25);  // a second arrival while the first runs
    // The first slide has 0.125 s and -27.5 left, the second its whole -55: 72.5 - 27.5 - 55 =
    // -10. This needs slides that add their change rather than set a position.
    Stage::juggler().advanceTime(0.25);
    EXPECT_NEAR(q->x(), -10, 1e-9) << "both slides, the first not cut short";
    EXPECT_NEAR(q->y(), 30, 1e-9);
    q->slideBy(5, 0, 0);
    EXPECT_NEAR(q->x(), -5, 1e-9) << "no time: at once";
}
