// The desktop window keeps the stage's size when it is resized: the frame is
// scaled uniformly into the window with bands where the shapes differ, and the
// pointer arrives in stage pixels. Both ways a window shows frames: through
// SDL's window renderer, and drawn by the stage's software renderer and shown
// through the window's surface (where the window's renderer would rasterise in
// software; SDL's dummy video driver has no accelerated one). A window
// uncovered while the game stands still shows its last frame again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Touch.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Pixels.h"
#include "engine/display/detail/SurfacePixels.h"

namespace {

engine::RuntimeOptions window96x64(bool surfaceWhenSoftware) {
    engine::RuntimeOptions options;
    options.headless = false;
    options.windowWidth = 96;
    options.windowHeight = 64;
    options.windowSurfaceWhenSoftware = surfaceWhenSoftware;
    return options;
}

// A press in window coordinates, and where the stage saw it.
double pressedAtX(engine::Runtime& runtime, const std::shared_ptr<engine::Stage>& stage, int x, int y) {
    double seenX = -1;
    auto handle = stage->addEventListener(engine::DisplayEvent::TOUCH, [&](engine::Event& e) {
        auto touch = static_cast<engine::TouchEvent&>(e).getTouch(stage.get());
        if (touch) seenX = touch->globalX();
    });
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(runtime.window());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = x;
    press.button.y = y;
    SDL_PushEvent(&press);
    runtime.step();
    stage->touchProcessor().process();
    stage->removeEventListener(handle);
    return seenX;
}

// The window's surface as RGBA32 (its alpha says nothing: only colours are compared).
engine::Pixels windowPixels(SDL_Window* window) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    engine::Pixels px = engine::detail::copyRgbaSurface(rgba);
    SDL_FreeSurface(rgba);
    return px;
}

// The first pixel where the window differs from the frame, or "".
std::string firstDifference(const engine::Pixels& window, const engine::Pixels& frame) {
    if (window.width != frame.width || window.height != frame.height)
        return "sizes " + std::to_string(window.width) + "x" + std::to_string(window.height) + " and " +
               std::to_string(frame.width) + "x" + std::to_string(frame.height);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const engine::Color a = window.color(x, y), b = frame.color(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b)
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return "";
}

}  // namespace

TEST(Letterbox, AResizedWindowScalesTheWholeFrameUniformly) {
    engine::Runtime runtime(window96x64(false));
    ASSERT_NE(runtime.renderer(), nullptr);
    auto stage = std::make_shared<engine::Stage>(96, 64);
    stage->attach(runtime);
    stage->addChild(std::make_shared<engine::Quad>(96, 64, 0xFF0000));

    SDL_SetWindowSize(runtime.window(), 192, 64);
    runtime.step();  // the window's own resize events
    EXPECT_EQ(stage->stageWidth(), 96);
    EXPECT_EQ(stage->stageHeight(), 64);
    ASSERT_TRUE(stage->renderer()->outputSizeFixed());

    // Uniform scale, the frame centred between bands: 192 × 64 holds the
    // 96 × 64 frame at scale 1 from x = 48.
    float sx = 0, sy = 0;
    SDL_RenderGetScale(runtime.renderer(), &sx, &sy);
    EXPECT_FLOAT_EQ(sx, sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(runtime.renderer(), &viewport);
    EXPECT_EQ(viewport.x * sx, 48);
    EXPECT_EQ(viewport.w, 96);
    EXPECT_EQ(viewport.h, 64);

    // A pointer in the window's middle is the stage's middle.
    EXPECT_NEAR(pressedAtX(runtime, stage, 96, 32), 48, 1);
    stage->detach();
}

TEST(Letterbox, AWindowShownThroughItsSurfaceShowsTheFramesPixelsWholeAndWhereTheyChanged) {
    engine::Runtime runtime(window96x64(true));
    ASSERT_EQ(runtime.renderer(), nullptr) << "SDL's dummy driver has no accelerated renderer";
    auto stage = std::make_shared<engine::Stage>(96, 64, 0x203040);
    stage->attach(runtime);
    engine::Renderer& renderer = *stage->renderer();
    ASSERT_FALSE(renderer.headless());
    auto ground = std::make_shared<engine::Quad>(80, 50, 0xC04020);
    ground->setPos(4, 6);
    ground->setAlpha(0.6);
    auto mover = std::make_shared<engine::Quad>(10, 8, 0x30E060);
    stage->addChild(ground);
    stage->addChild(mover);
    auto headless = engine::Renderer::createHeadless(96, 64);

    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        mover->setPos(7 + 13 * frame, 5 + 9 * frame);
        ASSERT_TRUE(stage->renderFrame(renderer, engine::Renderer::Present::IfChanged));
        // From the second frame on only the mover's old and new places are drawn and sent.
        if (frame > 0) {
            EXPECT_LT(renderer.lastDrawnPixels(), 0.5 * 96 * 64);
        }
        EXPECT_EQ(firstDifference(windowPixels(runtime.window()), renderer.readPixels()), "");
        stage->renderFrame(*headless);
        EXPECT_EQ(firstDifference(windowPixels(runtime.window()), headless->readPixels()), "")
            << "the window shows what the headless renderer draws";
    }
    EXPECT_FALSE(stage->renderFrame(renderer, engine::Renderer::Present::IfChanged)) << "a still frame is not drawn";

    // A wider window: the frame at scale 1 from x = 48 between black bands,
    // drawn whole after the resize; the pointer in stage pixels.
    const engine::Pixels frame = renderer.readPixels();
    SDL_SetWindowSize(runtime.window(), 192, 64);
    runtime.step();  // the window's own resize events
    EXPECT_EQ(stage->stageWidth(), 96);
    ASSERT_TRUE(stage->renderFrame(renderer, engine::Renderer::Present::IfChanged));
    const engine::Pixels wide = windowPixels(runtime.window());
    ASSERT_EQ(wide.width, 192);
    for (int y = 0; y < 64; y += 9) {
        for (int x = 0; x < 192; x += 5) {
            SCOPED_TRACE("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            const engine::Color shown = wide.color(x, y);
            const engine::Color expected = x >= 48 && x < 144 ? frame.color(x - 48, y) : engine::Color(0, 0, 0, 255);
            EXPECT_EQ(shown.r, expected.r);
            EXPECT_EQ(shown.g, expected.g);
            EXPECT_EQ(shown.b, expected.b);
        }
    }
    EXPECT_NEAR(pressedAtX(runtime, stage, 96, 32), 48, 1);
    EXPECT_NEAR(pressedAtX(runtime, stage, 50, 32), 2, 1);
    stage->detach();
}

TEST(Letterbox, AWindowUncoveredWhileTheGameStandsStillShowsItsLastFrameAgain) {
    // The window system keeps no copy of a covered window (no compositor): an
    // uncovered one holds whatever was there until it is drawn again, and a
    // game without the focus draws no frame.
    engine::Runtime runtime(window96x64(true));
    auto stage = std::make_shared<engine::Stage>(96, 64, 0x203040);
    stage->attach(runtime);
    auto mover = std::make_shared<engine::Quad>(30, 20, 0xC04020);
    stage->addChild(mover);
    int clockRuns = 0;
    auto clock = runtime.addPhaseHandler(engine::FramePhase::Clock, [&](double) {
        ++clockRuns;
        mover->setX(mover->x() + 5);
    });
    runtime.advance(100);
    const engine::Pixels last = windowPixels(runtime.window());
    ASSERT_GT(clockRuns, 0);

    runtime.setFrameRate(0);  // standing still, as without the focus
    const int runsBefore = clockRuns;
    const double xBefore = mover->x();
    SDL_Surface* shown = SDL_GetWindowSurface(runtime.window());
    ASSERT_NE(shown, nullptr);
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 255, 0, 255));  // what another window left
    ASSERT_NE(firstDifference(windowPixels(runtime.window()), last), "");
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(runtime.window());
    SDL_PushEvent(&exposed);
    runtime.step();  // the window's events; nothing else is due
    runtime.advance(500);

    EXPECT_EQ(firstDifference(windowPixels(runtime.window()), last), "") << "the last frame is back";
    EXPECT_EQ(clockRuns, runsBefore) << "no clock ran";
    EXPECT_EQ(mover->x(), xBefore);
    runtime.removePhaseHandler(clock);
    stage->detach();
}
