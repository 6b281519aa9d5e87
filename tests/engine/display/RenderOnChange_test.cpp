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
#include "support/PixelDifference.h"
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

TEST(RenderOnChange, StatsDisplayCountsDrawnFramesAndIsNoFrameItself) {
    vtest::HeadlessStage h(160, 64, 0xFFFFFF);
    auto stats = std::make_shared<StatsDisplay>();
    stats->attach(h.runtime(), h.stage());
    h.stage().setOverlay(stats);
    auto img = std::make_shared<Image>(Texture::fromColor(8, 8, 0xFFFFFFFF));
    img->setY(40);
    h.stage().addChild(img);
    auto tween = std::make_shared<Tween>(img, 3);
    tween->animate("x", 150);
    Stage::juggler().add(tween);
    h.runtime().advance(2000);
    EXPECT_NEAR(stats->fps(), 30, 1.5);
    // The overlay is drawn with the picture's frames.
    EXPECT_NE(h.stage().renderer()->pixelAt(1, 1), Color::rgb(0xFFFFFF));
    // Still once the tween has ended: the figure's own changes draw nothing.
    h.runtime().advance(2000);
    const auto drawn = h.stage().renderer()->framesDrawn();
    h.runtime().advance(5000);
    EXPECT_EQ(h.stage().renderer()->framesDrawn(), drawn);
    EXPECT_EQ(stats->fps(), 0);
    h.stage().setOverlay(nullptr);
    stats->detach();
}

namespace {

// A stage with what menus and battles draw: a full background, scaled and
// rotated pictures, a see-through layer, a clipped box, labels.
struct BusyScene {
    std::shared_ptr<Image> cloud, wheel, arrow;
    std::shared_ptr<TextField> counter;
    std::shared_ptr<Sprite> clipped;

    explicit BusyScene(Stage& stage) {
        stage.addChild(std::make_shared<Image>(Texture::fromColor(stage.stageWidth(), stage.stageHeight(), 0xFF406080)));
        // A stretched band across the stage: a scaled copy that every change meets.
        auto band = std::make_shared<Image>(Texture::fromColor(4, 4, 0xFF604020));
        band->setScaleX(stage.stageWidth() / 4.0);
        band->setY(92);
        stage.addChild(band);
        auto tile = Texture::fromColor(6, 6, 0xFFC08040);
        for (int i = 0; i < 30; ++i) {
            auto img = std::make_shared<Image>(tile);
            img->setX(3 + (i % 10) * 15.5);
            img->setY(3 + (i / 10) * 13.25);
            img->setScale(1.0 + (i % 3) * 0.7);
            stage.addChild(img);
        }
        cloud = std::make_shared<Image>(Texture::fromColor(20, 10, 0x80FFFFFF));
        cloud->setScale(1.5);
        cloud->setY(20);
        stage.addChild(cloud);
        wheel = std::make_shared<Image>(Texture::fromColor(12, 12, 0xFF20A020));
        wheel->setPos(120, 60);
        wheel->centerPivot();
        stage.addChild(wheel);
        clipped = std::make_shared<Sprite>();
        clipped->setClipRect(Rectangle{10, 70, 60, 20});
        arrow = std::make_shared<Image>(Texture::fromColor(16, 3, 0xFFFF2020));
        arrow->setPos(0, 78);
        clipped->addChild(arrow);
        stage.addChild(clipped);
        counter = std::make_shared<TextField>(60, 16, "0", "simHei", 12, 0xFFFFFF);
        counter->setPos(90, 2);
        stage.addChild(counter);
        stage.addChild(std::make_shared<TextField>(80, 16, "开始游戏", "simHei", 12, 0xFFFF00));
    }
    // One frame's moves: not every part moves every frame.
    void move(int frame) {
        cloud->setX(cloud->x() + 0.37);
        wheel->setRotation(wheel->rotation() + 0.05);
        arrow->setX(arrow->x() + 1.5);
        if (frame % 7 == 0) counter->setText(std::to_string(frame));
    }
};

}  // namespace

TEST(RenderOnChange, AFrameDrawnWhereItChangedHasTheWholeRedrawsPixels) {
    vtest::HeadlessStage h(480, 270);
    BusyScene scene(h.stage());
    (void)runFrames(h, 1);
    auto& renderer = *h.stage().renderer();
    int partial = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        scene.move(frame);
        const auto drawn = renderer.framesDrawn();
        h.runtime().advance(kFrameMs);
        ASSERT_EQ(renderer.framesDrawn(), drawn + 1);
        if (renderer.lastDrawnPixels() < 480.0 * 270) ++partial;
        const Pixels kept = renderer.readPixels();
        ASSERT_TRUE(h.stage().renderFrame(renderer));  // the whole frame again
        ASSERT_EQ(vtest::pixelDifference(kept, renderer.readPixels()).pixels, 0);
    }
    EXPECT_EQ(partial, 90) << "every frame of the scene changes only a part";
}

TEST(RenderOnChange, OnlyWhatMovedIsDrawnAgain) {
    vtest::HeadlessStage h(480, 270);
    BusyScene scene(h.stage());
    scene.cloud->setY(46);  // below the tiles
    (void)runFrames(h, 2);
    auto& renderer = *h.stage().renderer();
    // The cloud alone: the area is where it was and where it is, to the next tiles.
    const Rectangle before = scene.cloud->getBounds(nullptr);
    scene.cloud->setX(scene.cloud->x() + 3);
    EXPECT_EQ(runFrames(h, 1).drawn, 1u);
    const Rectangle moved = before.unite(scene.cloud->getBounds(nullptr));
    const auto areas = renderer.lastDrawnAreas();
    ASSERT_FALSE(areas.empty());
    Rectangle area = areas.front();
    for (const auto& a : areas) area = area.unite(a);
    EXPECT_LE(area.x, moved.x);
    EXPECT_LE(area.y, moved.y);
    EXPECT_GE(area.right(), moved.right());
    EXPECT_GE(area.bottom(), moved.bottom());
    EXPECT_LT(renderer.lastDrawnPixels(), 480.0 * 270 / 2);
    // A change that meets a stretched copy draws the copy whole (SDL's software
    // renderer samples a cut copy from another origin).
    scene.cloud->setY(86);
    EXPECT_EQ(runFrames(h, 1).drawn, 1u);
    bool wholeBand = false;
    for (const auto& a : renderer.lastDrawnAreas()) wholeBand = wholeBand || (a.x == 0 && a.width == 480 && a.y <= 92);
    EXPECT_TRUE(wholeBand);
    // A lost window picture is drawn whole.
    renderer.invalidate();
    EXPECT_EQ(runFrames(h, 1).drawn, 1u);
    ASSERT_EQ(renderer.lastDrawnAreas().size(), 1u);
    EXPECT_EQ(renderer.lastDrawnAreas().front(), (Rectangle{0, 0, 480, 270}));
}
