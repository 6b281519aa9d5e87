// A crowded battle of skeletal monsters: 100 armatures of five bones and four
// slots walking on the skeleton clock, advanced by one frame's time, and the
// same crowd drawn by the headless renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/SkeletonClock.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonParser.h"

namespace {

// The walk lasts 16 frames at 24 a second, about 0.67 s. Each timeline's key at frame 16 repeats
// its pose at frame 0, so a loop closes without a jump. The slots' display names must match the
// SubTexture names in kAtlas.
constexpr const char* kSkeleton = R"(<skeleton name="crowd"><armature name="monster" frameRate="24">
  <bone name="root"/><bone name="legs" parent="root" y="-6"/><bone name="body" parent="root" y="-30"/>
  <bone name="head" parent="body" y="-26"/><bone name="weapon" parent="body" x="-10" y="-2" scaleX="-1"/>
  <slot name="legs" bone="legs" display="legs" x="-14" y="-5"/><slot name="body" bone="body" display="body" x="-17" y="-20"/>
  <slot name="head" bone="head" display="head" x="-12" y="-12"/><slot name="weapon" bone="weapon" display="weapon" y="-4"/>
  <animation name="walk" duration="16" playTimes="0">
    <timeline bone="legs"><frame frame="0" x="-3" tween="easeInOut"/><frame frame="8" x="3" tween="easeInOut"/><frame frame="16" x="-3"/></timeline>
    <timeline bone="body"><frame frame="0" tween="easeOut"/><frame frame="4" y="-3" tween="easeIn"/><frame frame="8"/><frame frame="12" y="-3"/><frame frame="16"/></timeline>
    <timeline bone="head"><frame frame="0"/><frame frame="8" rotation="-5"/><frame frame="16"/></timeline>
    <timeline bone="weapon"><frame frame="0"/><frame frame="8" rotation="12"/><frame frame="16"/></timeline>
    <event frame="4" name="step"/>
  </animation></armature></skeleton>)";

// The four regions fit the 80 × 50 texture made in Crowd without overlapping: the body ends at y
// 50, the weapon at x 78.
constexpr const char* kAtlas = R"(<TextureAtlas>
  <SubTexture name="legs" x="0" y="0" width="28" height="10"/><SubTexture name="body" x="0" y="10" width="34" height="40"/>
  <SubTexture name="head" x="34" y="0" width="24" height="24"/><SubTexture name="weapon" x="34" y="24" width="44" height="8"/>
</TextureAtlas>)";

// The factory is declared first and so destroyed last, after the clock and the armatures built
// from it.
struct Crowd {
    engine::SkeletonFactory factory;
    engine::SkeletonClock clock;
    std::vector<std::shared_ptr<engine::Armature>> armatures;

    explicit Crowd(int n) {
        factory.addSkeletonData(std::make_shared<engine::SkeletonData>(engine::SkeletonParser::parseXml(kSkeleton).value()));
        factory.addTextureAtlas(
            engine::TextureAtlas::fromXml(engine::Texture::fromColor(80, 50, 0xFF8040C0), kAtlas).value(), "crowd");
        for (int i = 0; i < n; ++i) {
            auto a = factory.buildArmature("monster");
            a->animation().gotoAndPlay("walk", 0);
            // Armature 10 starts 0.13 s in, about three animation frames ahead of armature 0.
            // Without this all would reach their keys in the same step.
            a->advanceTime(0.013 * i);  // out of step
            // Ten to a row by integer division: number 37 lands in column 7, row 3, at (650, 245).
            a->display()->setPos(20 + (i % 10) * 90, 80 + (i / 10) * 55);
            clock.add(a);
            // The move empties the pointer, so this comes last.
            armatures.push_back(std::move(a));
        }
    }
};

}  // namespace

static void BM_AdvanceArmatures(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // A step of 1/30 s is 0.8 of an animation frame, so 20 iterations cover one walk.
    for (auto _ : state) crowd.clock.advanceTime(1.0 / 30);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceArmatures)->Arg(100);

static void BM_DrawArmatures(benchmark::State& state) {
    engine::Runtime runtime;
    auto stage = std::make_shared<engine::Stage>(960, 640);
    stage->attach(runtime);
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto& a : crowd.armatures) stage->addChild(a->display());
    for (auto _ : state) {
        // Timed along with the drawing; BM_AdvanceArmatures gives this share alone.
        crowd.clock.advanceTime(1.0 / 30);
        stage->renderFrame(*stage->renderer());
    }
    // Detached while the runtime still lives; the locals then go in reverse order, the runtime
    // last.
    stage->detach();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// A hundred fill the grid down to y 575; from the 111th on they would be placed below the 640 high
// stage.
BENCHMARK(BM_DrawArmatures)->Arg(100);

BENCHMARK_MAIN();
