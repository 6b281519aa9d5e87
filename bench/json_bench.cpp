// Replies from outside: a hostile server's megabytes of "[" against an honest
// reply of the same size. The hostile one must cost no more than the honest
// one (the parse stops at the depth limit instead of reading to the end).
// Then replies of each shape just under the HTTP client's byte limit, decoded
// as the request layer decodes them (its depth, its budget, the friend list's
// cut), each beside its floor: the same bytes read by the parser with nothing
// built.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/BoundedJson.h"
#include "engine/net/HttpClient.h"
#include "net/ServiceLoader.h"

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

// ---- at the byte limit ----

const std::size_t kLimit = engine::HttpSettings{}.maxReplyBytes;

std::string listAtTheLimit(const std::string& head, const std::string& entry, const std::string& tail) {
    std::string text = head;
    text.reserve(kLimit);
    while (text.size() + entry.size() + tail.size() + 1 < kLimit) text.append(entry).push_back(',');
    text.back() = ']';
    return text + tail;
}

struct Shape {
    const char* name;
    std::string body;
    bool cut;  // under the friend list's cut
};

constexpr int kShapes = 8;  // the entries of shapes()

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = [] {
        const std::string envelope = R"({"status":200,"data":[)";
        std::string keys = R"({"status":200,"data":{)";
        for (std::size_t i = 0; keys.size() + 24 < kLimit; ++i) keys += "\"k" + std::to_string(i) + "\":0,";
        keys.back() = '}';
        keys += '}';
        const std::string player =
            R"({"uid":1001,"name":"玩家1001","fight":52340,"level":38,"pvpExp":1200,"sid":2,"winNum":14,)"
            R"("isGive":0,"isFriend":1,"mHero":{"heroId":10069,"heroSid":5,"mSkillId":10201,"grade":2}})";
        return std::vector<Shape>{
            {"[{},…]", listAtTheLimit(envelope, "{}", "}"), false},
            {"[\"\",…]", listAtTheLimit(envelope, R"("")", "}"), false},
            {"[{\"a\":0},…]", listAtTheLimit(envelope, R"({"a":0})", "}"), false},
            {"[[],…]", listAtTheLimit(envelope, "[]", "}"), false},
            {"[0,…]", listAtTheLimit(envelope, "0", "}"), false},
            {"unique keys", keys, false},
            {"one text", R"({"status":200,"data":")" + std::string(kLimit - 30, 'x') + "\"}", false},
            {"friend list, cut", listAtTheLimit(R"({"status":200,"data":{"friendList":[)", player, "}}"), true},
        };
    }();
    return all;
}

void BM_ReplyOfEachShapeAtTheByteLimit(benchmark::State& state) {
    const Shape& shape = shapes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shape.name);
    const engine::ListCut friendList{{"data", "friendList"}, 100};
    const engine::JsonBudget budget{kLimit * varnholt::ServiceLoader::HELD_BYTES_PER_REPLY_BYTE};
    bool decoded = false;
    for (auto _ : state) {
        const auto value = engine::parseBoundedJson(shape.body, varnholt::ServiceLoader::MAX_REPLY_DEPTH,
                                                    shape.cut ? &friendList : nullptr, budget);
        decoded = !value.is_discarded();
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["decoded"] = decoded ? 1 : 0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * shape.body.size()));
}

// The floor: the parser's own reading of the same bytes, nothing built.
struct NothingBuilt {
    using json = nlohmann::json;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }
};

void BM_ReadingTheSameBytesBuildingNothing(benchmark::State& state) {
    const Shape& shape = shapes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shape.name);
    for (auto _ : state) {
        NothingBuilt handler;
        benchmark::DoNotOptimize(nlohmann::json::sax_parse(shape.body, &handler));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * shape.body.size()));
}

// Each shape's decoding and its floor one after the other.
const bool kPairsRegistered = [] {
    for (int i = 0; i < kShapes; ++i) {
        benchmark::RegisterBenchmark("BM_ReplyOfEachShapeAtTheByteLimit", BM_ReplyOfEachShapeAtTheByteLimit)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_ReadingTheSameBytesBuildingNothing", BM_ReadingTheSameBytesBuildingNothing)
            ->Arg(i)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
