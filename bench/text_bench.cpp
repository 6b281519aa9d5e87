// Laying out and drawing one label (its text measured, broken into lines and
// drawn into its pixels) with texts of 1 KB, 100 KB and 1 MB, each beside its
// floor, the same label with a short text, timed pair by pair in one process:
// a label draws what its box shows, so the figures should stay near the floor
// whatever the text's length. Three boxes: a dialog's fixed box, a name's one
// line that grows sideways, and a text that grows downwards.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileStorage.h"

namespace {

std::string textOf(std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += "主公请看 the wall holds 城墙坚固，";
    return out;
}

enum Box { Dialog, OneLine, Downwards };

void label(benchmark::State& state) {
    engine::FileStorage::setApplicationDir(VARNHOLT_APP_DIR);  // the font
    const auto box = static_cast<Box>(state.range(0));
    const std::string text = textOf(static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        engine::TextField field(400, 90, "", "simHei", 24, 0xFFC000, false, 5);
        if (box == OneLine) field.setAutoSize(engine::TextFieldAutoSize::Horizontal);
        if (box == Downwards) field.setAutoSize(engine::TextFieldAutoSize::Vertical);
        field.setEllipsis(box == Dialog);
        field.setText(text);
        auto drawn = field.texture();
        benchmark::DoNotOptimize(drawn);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(1));
}

void sizes(benchmark::internal::Benchmark* b) {
    for (const int box : {Dialog, OneLine, Downwards})
        for (const int bytes : {40, 1 << 10, 40, 100 << 10, 40, 1 << 20}) b->Args({box, bytes});
}

}  // namespace

BENCHMARK(label)->Name("Label/box/bytes")->Apply(sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
