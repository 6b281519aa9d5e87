// Replies from outside: a hostile server's megabytes of "[" against an honest
// reply of the same size. The hostile one must cost no more than the honest
// one (the parse stops at the depth limit instead of reading to the end).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/BoundedJson.h"

namespace {

constexpr int kDepth = 128;  // the request layer's limit

std::string hostile(std::size_t size) { return std::string(size, '['); }

std::string honest(std::size_t size) {
    std::string text = R"({"status":200,"data":[)";
    while (text.size() < size) text += R"({"id":10001,"num":3},)";
    text += "0]}";
    return text;
}

void BM_ReplyOpenedOnlyWithBrackets(benchmark::State& state) {
    const std::string text = hostile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseBoundedJson(text, kDepth));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ReplyOpenedOnlyWithBrackets)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_HonestReplyOfTheSameSize(benchmark::State& state) {
    const std::string text = honest(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseBoundedJson(text, kDepth));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HonestReplyOfTheSameSize)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
