// A battle-like frame drawn headless by SDL's software renderer: 2,000 images of
// one atlas in nested containers, 200 of them moving every frame, against the
// same 2,000 quads handed to SDL_RenderGeometry in one raw call. With 40 × 40
// images filling pixels dominates; with 2 × 2 images what remains is our
// traversal, transforms and batching.
//
// A menu-like stage (a background, 200 images, labels) run by the runtime for
// 300 frames: still, it is drawn once; with one tween running, every frame.
//
// One frame of the battle wall's tint pulse (a filter changed every frame).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Runtime.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Renderer.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"
#include "engine/storage/FileStorage.h"

namespace {

constexpr int kWidth = 960, kHeight = 640;
constexpr int kImages = 2000, kMoving = 200;
constexpr int kLayers = 4, kGroupsPerLayer = 5;  // 20 groups of 100 images

// An atlas of 16 coloured cells of the image size.
std::shared_ptr<engine::TextureAtlas> makeAtlas(int size) {
    engine::Pixels px(size * 4, size * 4);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            px.set(x, y, engine::Color(std::uint8_t(40 + 50 * (x / size)), std::uint8_t(40 + 50 * (y / size)), 160,
                                       (x % size == 0) ? 128 : 255));
    auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::fromPixels(std::move(px)));
    for (int i = 0; i < 16; ++i)
        atlas->addRegion("cell" + std::to_string(i), engine::Rectangle((i % 4) * size, (i / 4) * size, size, size));
    return atlas;
}

// Where image i stands, and how far it moves per frame.
double posX(int i, int size) { return (i * 37) % (kWidth - size); }
double posY(int i, int size) { return (i * 53) % (kHeight - size); }

struct Scene {
    std::shared_ptr<engine::Stage> stage;
    std::vector<std::shared_ptr<engine::Image>> moving;
};

Scene buildScene(const engine::TextureAtlas& atlas, int size) {
    Scene s;
    s.stage = std::make_shared<engine::Stage>(kWidth, kHeight);
    std::vector<std::shared_ptr<engine::Sprite>> groups;
    for (int l = 0; l < kLayers; ++l) {
        auto layer = std::make_shared<engine::Sprite>();
        s.stage->addChild(layer);
        for (int g = 0; g < kGroupsPerLayer; ++g) {
            auto group = std::make_shared<engine::Sprite>();
            layer->addChild(group);
            groups.push_back(group);
        }
    }
    for (int i = 0; i < kImages; ++i) {
        auto img = std::make_shared<engine::Image>(atlas.getTexture("cell" + std::to_string(i % 16)));
        img->setPos(posX(i, size), posY(i, size));
        groups[std::size_t(i % groups.size())]->addChild(img);
        if (i % (kImages / kMoving) == 0) s.moving.push_back(img);
    }
    return s;
}

// Our frame: move the 200, then draw the tree.
struct Ours {
    Ours(int size) : size(size), renderer(engine::Renderer::createHeadless(kWidth, kHeight)), atlas(makeAtlas(size)),
                     scene(buildScene(*atlas, size)) {}
    void frame(int n) {
        for (std::size_t i = 0; i < scene.moving.size(); ++i)
            scene.moving[i]->setX(std::fmod(posX(int(i) * 10, size) + n, kWidth - size));
        scene.stage->renderFrame(*renderer);
    }
    int size;
    std::unique_ptr<engine::Renderer> renderer;
    std::shared_ptr<engine::TextureAtlas> atlas;
    Scene scene;
};

// The same quads, kept as one vertex array and drawn by one SDL_RenderGeometry call.
struct Raw {
    Raw(int size) : size(size), renderer(engine::Renderer::createHeadless(kWidth, kHeight)), atlas(makeAtlas(size)) {
        auto root = atlas->texture()->data();
        tex = root->gpu(*renderer);
        const float tw = float(root->width()), th = float(root->height());
        verts.resize(std::size_t(kImages) * 4);
        for (int i = 0; i < kImages; ++i) {
            const auto& r = atlas->getTexture("cell" + std::to_string(i % 16))->region();
            const float u0 = float(r.x) / tw, v0 = float(r.y) / th, u1 = float(r.right()) / tw, v1 = float(r.bottom()) / th;
            const float x = float(posX(i, size)), y = float(posY(i, size)), s = float(size);
            SDL_Vertex* v = &verts[std::size_t(i) * 4];
            v[0] = {{x, y}, {255, 255, 255, 255}, {u0, v0}};
            v[1] = {{x + s, y}, {255, 255, 255, 255}, {u1, v0}};
            v[2] = {{x, y + s}, {255, 255, 255, 255}, {u0, v1}};
            v[3] = {{x + s, y + s}, {255, 255, 255, 255}, {u1, v1}};
        }
        // In the order the display list draws them (group by group), so both draw
        // the same picture the same way: the order changes the cost of filling.
        const int groups = kLayers * kGroupsPerLayer;
        for (int g = 0; g < groups; ++g)
            for (int i = g; i < kImages; i += groups)
                for (int k : {0, 1, 3, 0, 3, 2}) indices.push_back(i * 4 + k);
    }
    void frame(int n) {
        for (int m = 0; m < kMoving; ++m) {
            const std::size_t i = std::size_t(m) * (kImages / kMoving) * 4;
            const float dx = float(std::fmod(posX(m * 10, size) + n, kWidth - size)) - verts[i].position.x;
            for (std::size_t k = 0; k < 4; ++k) verts[i + k].position.x += dx;
        }
        SDL_Renderer* sdl = renderer->sdl();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, tex, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
        SDL_RenderFlush(sdl);
    }
    int size;
    std::unique_ptr<engine::Renderer> renderer;
    std::shared_ptr<engine::TextureAtlas> atlas;
    SDL_Texture* tex = nullptr;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Both frames in every iteration, one after the other, so that the load of the
// machine hits both alike; the reported time is ours, the counters give both.
void compare(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Ours ours(size);
    Raw raw(size);
    double oursTotal = 0, rawTotal = 0;
    int n = 0;
    for (auto _ : state) {
        ++n;
        auto t0 = std::chrono::steady_clock::now();
        ours.frame(n);
        auto t1 = std::chrono::steady_clock::now();
        raw.frame(n);
        auto t2 = std::chrono::steady_clock::now();
        oursTotal += seconds(t1 - t0);
        rawTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["ours_us"] = oursTotal / n * 1e6;
    state.counters["raw_us"] = rawTotal / n * 1e6;
    state.counters["ratio"] = oursTotal / rawTotal;
    state.counters["draw_calls"] = ours.renderer->drawCalls();
}

// 300 frames of a menu-like stage on a headless runtime; with `moving`, one
// image is tweened across the screen the whole time.
void menuStage(benchmark::State& state, bool moving) {
    engine::FileStorage::setApplicationDir(VARNHOLT_APP_DIR);  // the labels' font
    engine::Runtime runtime;
    auto stage = std::make_shared<engine::Stage>(kWidth, kHeight);
    stage->attach(runtime);
    stage->addChild(std::make_shared<engine::Quad>(kWidth, kHeight, 0x2E3440));
    auto atlas = makeAtlas(40);
    for (int i = 0; i < 200; ++i) {
        auto img = std::make_shared<engine::Image>(atlas->getTexture("cell" + std::to_string(i % 16)));
        img->setPos(posX(i, 40), posY(i, 40));
        stage->addChild(img);
    }
    for (int i = 0; i < 6; ++i) {
        auto label = std::make_shared<engine::TextField>(200, 30, "第" + std::to_string(i + 1) + "章 Varnholt", "simHei",
                                                         18, 0xFFFFFF);
        label->setPos(20, 20 + 40 * i);
        stage->addChild(label);
    }
    auto mover = std::make_shared<engine::Image>(atlas->getTexture("cell0"));
    stage->addChild(mover);
    constexpr int kFrames = 300;
    std::uint64_t drawn = 0, frames = 0;
    int runs = 0;
    for (auto _ : state) {
        // Each run starts from a window whose picture is gone (as after an expose).
        stage->renderer()->invalidate();
        if (moving) {
            mover->setX(0);
            auto tween = std::make_shared<engine::Tween>(mover, kFrames / 30.0 + 1);
            tween->animate("x", kWidth - 40);
            engine::Stage::juggler().add(tween);
        }
        const auto before = stage->renderer()->framesDrawn();
        const auto framesBefore = runtime.frameCount();
        runtime.advance(kFrames * 1000.0 / 30);
        drawn += stage->renderer()->framesDrawn() - before;
        frames += runtime.frameCount() - framesBefore;
        ++runs;
        engine::Stage::juggler().purge();
    }
    state.counters["frames"] = double(frames) / runs;
    state.counters["frames_drawn"] = double(drawn) / runs;
    stage->detach();
}

// The battle wall's tint pulse while it is invisible: its 640 × 178 picture
// under a colour matrix that changes every frame, filtered again, handed to
// the renderer as a new texture and drawn where it changed.
void wallTintPulse(benchmark::State& state) {
    engine::Runtime runtime;
    auto stage = std::make_shared<engine::Stage>(kWidth, kHeight);
    stage->attach(runtime);
    engine::Pixels px(640, 178);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            px.set(x, y, engine::Color(std::uint8_t(90 + x % 60), std::uint8_t(70 + y % 50), 60, y < 4 ? 0 : 255));
    auto wall = std::make_shared<engine::Image>(engine::Texture::fromPixels(std::move(px)));
    wall->setRotation(-M_PI / 2);
    wall->setPos(0, kHeight);
    auto tint = std::make_shared<engine::ColorMatrixFilter>();
    wall->setFilter(tint);
    stage->addChild(wall);
    double count = 100, step = -2;
    for (auto _ : state) {
        count += step;
        if (count <= 0 || count >= 100) step = -step;
        engine::ColorMatrixFilter::Matrix m = {1, 0, 0, 0, count, 0, 1, 0, 0, count, 0, 0, 1 - count / 100, 0, 0,
                                               0, 0, 0, 1, 0};
        tint->setMatrix(m);
        stage->renderFrame(*stage->renderer(), engine::Renderer::Present::IfChanged);
    }
    stage->detach();
}

}  // namespace

BENCHMARK(wallTintPulse)->Name("WallTintPulseFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(menuStage, Still, false)->Name("MenuStage300Frames/Still")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(menuStage, OneTween, true)->Name("MenuStage300Frames/OneTween")->Unit(benchmark::kMillisecond);

BENCHMARK(compare)->Name("BattleFrame/ImageSize")->Arg(40)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
