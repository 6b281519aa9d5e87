// One frame of the main menu (clouds, wheels and the notice moving) and one
// of a battle (arrows, monsters, the HUD) of a new offline player, on the real
// shell with a headless stage: each iteration is one turn of the loop at the
// desktop's 30 frames a second, the screen's clocks and logic and its drawing
// by SDL's software renderer, as the window's frames run without a display.
// The road there is played by the same script as the player probe's.
//
// After the timing, 60 more frames are each drawn again whole and compared
// byte for byte with the frame as the loop drew it (only where it changed):
// `differing_px` counts the pixels that differ (0 is right), `part_drawn` the
// share of the frames drawn in part, `px_drawn` the share of the output
// drawn on average.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Player.h"
#include "app/Qel.h"
#include "engine/core/Runtime.h"
#include "engine/display/Pixels.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchPhase.h"
#include "engine/storage/FileStorage.h"
#include "probe/ScreenScript.h"

namespace {

constexpr double kFrameMs = 1000.0 / 30;

// The shell on a headless 960 × 640 stage, walked to a screen.
class Screen {
public:
    explicit Screen(const std::vector<std::string>& road) {
        char pattern[] = "/tmp/screen-bench-XXXXXX";
        _storage = mkdtemp(pattern) ? pattern : "";
        engine::FileStorage::setApplicationDir(VARNHOLT_BENCH_APP_DIR);
        engine::FileStorage::setStorageDir(_storage);
        _runtime = std::make_unique<engine::Runtime>();
        _stage = std::make_shared<engine::Stage>(960, 640);
        _stage->attach(*_runtime);
        _shell = std::make_unique<varnholt::Qel>(*_runtime, _stage);
        auto& touch = _stage->touchProcessor();
        probe::ScreenScript script(road, [&touch](double x, double y) {
            touch.enqueue(0, engine::TouchPhase::BEGAN, x, y);
            touch.enqueue(0, engine::TouchPhase::ENDED, x, y);
        });
        const auto start = std::chrono::steady_clock::now();
        auto status = probe::ScreenScript::Status::Playing;
        while (status == probe::ScreenScript::Status::Playing &&
               std::chrono::steady_clock::now() - start < std::chrono::minutes(2)) {
            _runtime->advance(kFrameMs);
            status = script.play(*_stage, _runtime->nowMs());
        }
        _ready = status == probe::ScreenScript::Status::Done;
        if (!_ready) std::fprintf(stderr, "screen bench: %s\n", script.failure().c_str());
    }
    ~Screen() {
        varnholt::shutDownGame();
        _shell.reset();
        _stage->removeChildren(0, -1, true);
        _stage->detach();
        _stage.reset();
        _runtime.reset();
        std::error_code ec;
        if (!_storage.empty()) std::filesystem::remove_all(_storage, ec);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    [[nodiscard]] bool ready() const { return _ready; }
    void frame() { _runtime->advance(kFrameMs); }
    [[nodiscard]] std::uint64_t drawn() const { return _stage->renderer()->framesDrawn(); }
    [[nodiscard]] engine::Stage& stage() { return *_stage; }

private:
    std::string _storage;
    std::unique_ptr<engine::Runtime> _runtime;
    std::shared_ptr<engine::Stage> _stage;
    std::unique_ptr<varnholt::Qel> _shell;
    bool _ready = false;
};

void runFrames(benchmark::State& state, const std::vector<std::string>& road) {
    Screen screen(road);
    if (!screen.ready()) {
        state.SkipWithError("the road to the screen did not lead there");
        return;
    }
    const auto drawnBefore = screen.drawn();
    for (auto _ : state) screen.frame();
    state.counters["drawn"] =
        benchmark::Counter(double(screen.drawn() - drawnBefore) / double(state.iterations()));
    auto& renderer = *screen.stage().renderer();
    const double whole = double(renderer.width()) * renderer.height();
    double differing = 0, part = 0, pixels = 0, frames = 0;
    for (int i = 0; i < 60; ++i) {
        const auto before = screen.drawn();
        screen.frame();
        if (screen.drawn() == before) continue;
        ++frames;
        if (renderer.lastDrawnPixels() < whole) ++part;
        pixels += renderer.lastDrawnPixels() / whole;
        const engine::Pixels kept = renderer.readPixels();
        screen.stage().renderFrame(renderer);
        const engine::Pixels again = renderer.readPixels();
        for (std::size_t k = 0; k + 4 <= kept.rgba.size() && k + 4 <= again.rgba.size(); k += 4)
            if (std::memcmp(&kept.rgba[k], &again.rgba[k], 4) != 0) ++differing;
    }
    state.counters["differing_px"] = differing;
    state.counters["part_drawn"] = frames > 0 ? part / frames : 0;
    state.counters["px_drawn"] = frames > 0 ? pixels / frames : 0;
}

void BM_MainMenuFrame(benchmark::State& state) { runFrames(state, probe::ScreenScript::toMainMenu()); }
void BM_BattleScreenFrame(benchmark::State& state) { runFrames(state, probe::ScreenScript::toBattle()); }

}  // namespace

BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_BattleScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
