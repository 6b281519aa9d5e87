/*
 * Runs a splash picture through its whole life on a headless stage, driving time by hand.
 * SplashRun builds the stage and the splash and counts the completion callback; each test then
 * steps the runtime and reads the splash's state. The image loads on the first step, so nothing
 * about the picture or a failed load can be checked before it.
 */
#include "toolkit/slComponent/Splash.h"

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileStorage.h"
#include "support/HeadlessStage.h"
#include "support/ShellReset.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

using varnholt::Splash;

namespace {
// Members are built in this order and destroyed in reverse, so the shell reset comes before the
// stage and outlasts it. The callback holds this, so a run must stay where it was created.
struct SplashRun {
    explicit SplashRun(const std::string& image, double durationMs = 2000) : stage(1280, 720) {
        splash = std::make_shared<Splash>(
            image, [this] { ++completions; }, durationMs, "", 0x336699, 640.0 / 960.0, 1280, 720);
        stage.stage().addChild(splash);
    }
    vtest::ShellReset reset;
    vtest::HeadlessStage stage;
    std::shared_ptr<Splash> splash;
    int completions = 0;
};
}  // namespace

TEST(Splash, FadesInStaysAndFadesOutOnTheSecondTweenClock) {
    SplashRun run("logo.jpg");
    auto& runtime = run.stage.runtime();
    EXPECT_FALSE(run.splash->bitmap()) << "the image loads on a later turn";
    EXPECT_EQ(run.splash->scaleMode(), Splash::SCALE_MODE_NONE);
    runtime.step();
    ASSERT_TRUE(run.splash->bitmap());
    EXPECT_DOUBLE_EQ(run.splash->alpha(), 0);
    // One opaque picture of the screen: the colour in the bands, the image in
    // the 1080 × 720 box in the middle.
    const auto& pixels = run.splash->bitmap()->texture()->framePixels();
    EXPECT_EQ(pixels.width, 1280);
    EXPECT_EQ(pixels.height, 720);
    // A height of 720 at the ratio 640 / 960 gives a width of 1080, which leaves bands of (1280 -
    // 1080) / 2 = 100 on each side; x = 50 and x = 1230 lie inside them.
    EXPECT_EQ(pixels.color(50, 360), engine::Color::rgb(0x336699));
    EXPECT_EQ(pixels.color(1230, 360), engine::Color::rgb(0x336699));
    EXPECT_NE(pixels.color(640, 360), engine::Color::rgb(0x336699));

    // The checks fall at 1100, 2900, 3300 and 4100 ms after the load, on either side of the
    // changes at 1000, 3000 and 4000.
    runtime.advance(1100);
    EXPECT_DOUBLE_EQ(run.splash->alpha(), 1) << "faded in after 1 s";
    runtime.advance(1800);
    EXPECT_DOUBLE_EQ(run.splash->alpha(), 1) << "stays 2 s";
    runtime.advance(400);
    EXPECT_LT(run.splash->alpha(), 1) << "fading out";
    EXPECT_EQ(run.completions, 0);
    runtime.advance(800);
    EXPECT_EQ(run.completions, 1) << "about 4 s after the image loaded";
    EXPECT_TRUE(run.splash->completed());
    EXPECT_EQ(run.splash->parent(), nullptr);
    EXPECT_FALSE(run.splash->bitmap()) << "the picture is released";
    // Long after the end the callback must still have run just once.
    runtime.advance(5000);
    EXPECT_EQ(run.completions, 1);
}

TEST(Splash, AMissingImageEndsItAtOnce) {
    // Created before the run so that it is already listening when the load fails.
    vtest::TraceCapture traces;
    SplashRun run("no-such-logo.jpg");
    EXPECT_EQ(run.completions, 0);
    run.stage.runtime().step();
    EXPECT_EQ(run.completions, 1);
    EXPECT_EQ(run.splash->parent(), nullptr);
    EXPECT_TRUE(traces.contains("no-such-logo.jpg"));
}
