// The runtime's frames draw only when the picture changes: a still stage draws
// once, and everything that moves (a label counting, a clip playing, a tween,
// an armature, a new texture, a lost window picture) still draws every frame
// it changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/display/Sprite.h"
#include "engine/display/StatsDisplay.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonParser.h"
#include "support/HeadlessStage.h"
#include "support/SkeletonProbe.h"

using namespace engine;

namespace {

constexpr double kFrameMs = 1000.0 / 30;

// A menu-like stage: a background, a row of images, two labels.
void buildStillMenu(Stage& stage) {
    stage.addChild(std::make_shared<Quad>(stage.stageWidth(), stage.stageHeight(), 0x203040));
    auto icon = Texture::fromColor(8, 8, 0xFFC08040);
    for (int i = 0; i < 20; ++i) {
        auto img = std::make_shared<Image>(icon);
        img->setX(4 + (i % 10) * 12);
        img->setY(4 + (i / 10) * 12);
        stage.addChild(img);
    }
    stage.addChild(std::make_shared<TextField>(100, 20, "Varnholt", "simHei", 12, 0xFFFFFF));
    auto second = std::make_shared<TextField>(100, 20, "开始", "simHei", 12, 0xFFFF00);
    second->setY(40);
    stage.addChild(second);
}

struct Counts {
    std::uint64_t frames, drawn;
};

// Runs the runtime for `frames` frames and returns how many ran and how many were drawn.
Counts runFrames(vtest::HeadlessStage& h, int frames) {
    const auto framesBefore = h.runtime().frameCount();
    const auto drawnBefore = h.stage().renderer()->framesDrawn();
    h.runtime().advance(frames * kFrameMs + 0.5);
    return {h.runtime().frameCount() - framesBefore, h.stage().renderer()->framesDrawn() - drawnBefore};
}

}  // namespace

TEST(RenderOnChange, StillStageDrawsOnceWhileClocksAndEnterFrameKeepRunning) {
    vtest::HeadlessStage h(160, 64);
    buildStillMenu(h.stage());
    int enterFrames = 0;
    auto listener = h.runtime().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++enterFrames; });
    const auto counts = runFrames(h, 300);
    h.runtime().removeEventListener(listener);
    EXPECT_EQ(counts.frames, 300u);
    EXPECT_EQ(enterFrames, 300);
    EXPECT_EQ(counts.drawn, 1u);
    EXPECT_EQ(h.stage().renderer()->framesSkipped(), 299u);
    // The surface still holds the picture: the label's glyphs and the background.
    auto frame = h.stage().renderer()->readPixels();
    EXPECT_EQ(frame.color(150, 60), Color::rgb(0x203040));
}

TEST(RenderOnChange, EverythingThatMovesDrawsEveryFrame) {
    struct Case {
        std::string name;
        std::function<void(vtest::HeadlessStage&)> start;
    };
    const std::vector<Case> cases = {
        {"label counting each frame",
         [](vtest::HeadlessStage& h) {
             auto label = std::make_shared<TextField>(60, 20, "0", "simHei", 12, 0xFFFFFF);
             h.stage().addChild(label);
             auto count = std::make_shared<int>(0);
             h.runtime().addEventListener(Event::ENTER_FRAME,
                                          [label, count](Event&) { label->setText(std::to_string(++*count)); });
         }},
        {"clip playing on the shared clock",
         [](vtest::HeadlessStage& h) {
             // At 45 frames a second the clip moves on by one or two of its five frames each frame.
             std::vector<std::shared_ptr<Texture>> frames;
             for (std::uint32_t c : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu})
                 frames.push_back(Texture::fromColor(8, 8, c));
             auto clip = std::make_shared<MovieClip>(frames, 45);
             h.stage().addChild(clip);
             clip->play();
             Stage::juggler().add(clip);
         }},
        {"tween moving an image",
         [](vtest::HeadlessStage& h) {
             auto img = std::make_shared<Image>(Texture::fromColor(8, 8, 0xFFFFFFFF));
             h.stage().addChild(img);
             auto tween = std::make_shared<Tween>(img, 20);
             tween->animate("x", 40);
             Stage::juggler().add(tween);
         }},
        {"armature walking on a clock of its own",
         [](vtest::HeadlessStage& h) {
             // Like the battle's skeleton clock: not the shared one, advanced each frame.
             static SkeletonFactory factory;
             if (!factory.hasSkeletonData("probe")) {
                 auto data = SkeletonParser::parseJson(vtest::probeFile("skeleton.json"));
                 ASSERT_TRUE(data);
                 factory.addSkeletonData(std::make_shared<SkeletonData>(std::move(data.value())));
                 factory.addTextureAtlas(vtest::probeAtlas(), "probe");
             }
             auto armature = factory.buildArmature("probe");
             ASSERT_TRUE(armature);
             armature->display()->setPos(32, 30);
             h.stage().addChild(armature->display());
             armature->animation().gotoAndPlay("walk", 0);
             auto clock = std::make_shared<Juggler>();
             clock->add(armature);
             h.runtime().addEventListener(Event::ENTER_FRAME, [clock](Event& e) {
                 clock->advanceTime(std::any_cast<double>(e.data()) / 1000);
             });
         }},
        {"texture swapped for an equal-sized one each frame",
         [](vtest::HeadlessStage& h) {
             auto img = std::make_shared<Image>(Texture::fromColor(8, 8, 0xFFFF0000));
             h.stage().addChild(img);
             h.runtime().addEventListener(Event::ENTER_FRAME, [img](Event&) {
                 // The old texture goes and the new one may take its place in memory.
                 img->setTexture(Texture::fromColor(8, 8, img->texture()->framePixels().color(0, 0).r ? 0xFF00FF00
                                                                                                      : 0xFFFF0000));
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vtest::HeadlessStage h(64, 32);
        c.start(h);
        const auto counts = runFrames(h, 60);
        EXPECT_EQ(counts.frames, 60u);
        EXPECT_EQ(counts.drawn, 60u);
        h.runtime().removeEventListeners(Event::ENTER_FRAME);
    }
}

TEST(RenderOnChange, ChangeAfterStillnessAndLostWindowPictureDrawAgain) {
    vtest::HeadlessStage h(64, 32);
    auto box = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(10, 10, 0xFF0000);
    box->addChild(quad);
    h.stage().addChild(box);
    EXPECT_EQ(runFrames(h, 30).drawn, 1u);
    // One colour change: one frame drawn, with the new colour.
    quad->setColor(0x00FF00);
    EXPECT_EQ(runFrames(h, 30).drawn, 1u);
    EXPECT_EQ(h.stage().renderer()->pixelAt(5, 5), Color::rgb(0x00FF00));
    // The window was uncovered: the picture is drawn again though nothing moved.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    h.stage().handleSdlEvent(exposed);
    EXPECT_EQ(runFrames(h, 30).drawn, 1u);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    h.stage().handleSdlEvent(reset);
    EXPECT_EQ(runFrames(h, 30).drawn, 1u);
    // A clip rectangle is part of the picture.
    box->setClipRect(Rectangle{0, 0, 4, 4});
    EXPECT_EQ(runFrames(h, 30).drawn, 1u);
    EXPECT_EQ(h.stage().renderer()->pixelAt(6, 6), Color::rgb(0x000000));
    // The stage's background colour too.
    h.stage().setColor(0x0000FF);
    EXPECT_EQ(runFrames(h, 30).drawn, 1u);
    EXPECT_EQ(h.stage().renderer()->pixelAt(20, 20), Color::rgb(0x0000FF));
}

TEST(RenderOnChange, RequestedFrameAlwaysDraws) {
    vtest::HeadlessStage h(32, 32);
    h.stage().addChild(std::make_shared<Quad>(10, 10, 0xFF0000));
    (void)runFrames(h, 10);
    const auto drawn = h.stage().renderer()->framesDrawn();
    EXPECT_TRUE(h.stage().renderFrame(*h.stage().renderer()));
    (void)h.frame();
    EXPECT_EQ(h.stage().renderer()->framesDrawn(), drawn + 2);
}

TEST(RenderOnChange, StatsDisplayCountsDrawnFrames) {
    vtest::HeadlessStage h(160, 64);
    auto stats = std::make_shared<StatsDisplay>();
    stats->attach(h.runtime(), h.stage());
    h.stage().addChild(stats);
    auto img = std::make_shared<Image>(Texture::fromColor(8, 8, 0xFFFFFFFF));
    img->setY(40);
    h.stage().addChild(img);
    auto tween = std::make_shared<Tween>(img, 3);
    tween->animate("x", 150);
    Stage::juggler().add(tween);
    h.runtime().advance(2000);
    EXPECT_NEAR(stats->fps(), 30, 1.5);
    // Still from here on: only the figure's own changes draw.
    h.runtime().advance(5000);
    EXPECT_LE(stats->fps(), 1.5);
    stats->detach();
}
