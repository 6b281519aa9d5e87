// The desktop window keeps the stage's size when it is resized: the frame is
// scaled uniformly into the window with bands where the shapes differ, and the
// pointer arrives in stage pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Touch.h"
#include "engine/display/TouchEvent.h"

TEST(Letterbox, AResizedWindowScalesTheWholeFrameUniformly) {
    engine::RuntimeOptions options;
    options.headless = false;
    options.windowWidth = 96;
    options.windowHeight = 64;
    engine::Runtime runtime(options);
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
    int touches = 0;
    double seenX = -1;
    stage->addEventListener(engine::DisplayEvent::TOUCH, [&](engine::Event& e) {
        auto touch = static_cast<engine::TouchEvent&>(e).getTouch(stage.get());
        if (touch) {
            ++touches;
            seenX = touch->globalX();
        }
    });
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(runtime.window());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 96;
    press.button.y = 32;
    SDL_PushEvent(&press);
    runtime.step();
    stage->touchProcessor().process();
    EXPECT_GT(touches, 0);
    EXPECT_NEAR(seenX, 48, 1);
    stage->detach();
}
