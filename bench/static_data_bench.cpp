// Loading the design tables at start-up: a generated set of realistic size
// (40 tables, 5,000 rows of 16 fields) through the storage cache, cold (copy,
// compress, read) and warm (read the cache, inflate, parse, fill the rows), and
// beside it the same cache bytes inflated and parsed with zlib and pugixml
// alone. The warm load should stay within 1.5× of the bare inflate and parse;
// BM_WarmOverBare gives that ratio.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/staticData/AStaticDataStruct.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "engine/crypto/Adler32.h"
#include "engine/storage/FileStorage.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;

constexpr int kTables = 40;
constexpr int kRows = 5000;

class BenchHeroSDS final : public AStaticDataStruct {
public:
    explicit BenchHeroSDS(const pugi::xml_node& row = {}) { fill(row); }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override {
        static const SdsFieldTable table(
            "BenchHeroSDS",
            {SDS_FIELD(BenchHeroSDS, name), SDS_FIELD(BenchHeroSDS, desc), SDS_FIELD(BenchHeroSDS, hp),
             SDS_FIELD(BenchHeroSDS, atk), SDS_FIELD(BenchHeroSDS, def), SDS_FIELD(BenchHeroSDS, speed),
             SDS_FIELD(BenchHeroSDS, range), SDS_FIELD(BenchHeroSDS, quality), SDS_FIELD(BenchHeroSDS, type),
             SDS_FIELD(BenchHeroSDS, atkM), SDS_FIELD(BenchHeroSDS, hpM), SDS_FIELD(BenchHeroSDS, boss),
             SDS_FIELD(BenchHeroSDS, reward), SDS_FIELD(BenchHeroSDS, res), SDS_FIELD(BenchHeroSDS, tip)});
        return table;
    }

    std::string _name;
    std::string _desc;
    int _hp = 0;
    int _atk = 0;
    int _def = 0;
    double _speed = std::numeric_limits<double>::quiet_NaN();
    int _range = 0;
    int _quality = 0;
    int _type = 0;
    double _atkM = 1;
    double _hpM = 1;
    bool _boss = false;
    std::vector<std::string> _reward;
    std::string _res;
    std::optional<std::string> _tip;
};

std::string tableText(int table, int rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    for (int r = 0; r < rows; ++r) {
        int id = (table + 1) * 10000 + r;
        auto n = std::to_string(id);
        xml += "\t<row>\n";
        xml += "\t\t<id>" + n + "</id>\n";
        xml += "\t\t<name>武将" + n + "</name>\n";
        xml += "\t\t<desc>这是第" + n + "号武将的说明文字，攻守兼备，擅长守城。</desc>\n";
        xml += "\t\t<hp>" + std::to_string(800 + r * 7 % 900) + "</hp>\n";
        xml += "\t\t<atk>" + std::to_string(100 + r * 13 % 400) + "</atk>\n";
        xml += "\t\t<def>" + std::to_string(20 + r % 60) + "</def>\n";
        xml += "\t\t<speed>" + std::to_string(1 + r % 3) + "." + std::to_string(r % 100) + "</speed>\n";
        xml += "\t\t<range>" + std::to_string(1 + r % 8) + "</range>\n";
        xml += "\t\t<quality>" + std::to_string(1 + r % 5) + "</quality>\n";
        xml += "\t\t<type>" + std::to_string(1 + r % 3) + "</type>\n";
        xml += "\t\t<atkM>1." + std::to_string(r % 50) + "</atkM>\n";
        xml += "\t\t<hpM>" + std::string(r % 4 ? "1.2" : "") + "</hpM>\n";
        xml += "\t\t<boss>" + std::string(r % 17 ? "0" : "1") + "</boss>\n";
        xml += "\t\t<reward>g:" + std::to_string(r * 10) + "$d:" + std::to_string(r % 9) + "$i#11001:1</reward>\n";
        xml += "\t\t<res>hero_" + n + "</res>\n";
        xml += "\t\t<tip>0</tip>\n";
        xml += "\t</row>\n";
    }
    return xml + "</root>\n";
}

std::string tableName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "benchTable%02d", i);
    return name;
}
std::string tablePath(int i) { return "res/data/" + tableName(i) + ".xml"; }

// The application and storage folders with the generated tables, made once.
struct TableSet {
    fs::path root;
    std::size_t xmlBytes = 0;
    std::size_t cacheBytes = 0;

    TableSet() {
        root = fs::temp_directory_path() / ("varnholt-bench-" + std::to_string(::getpid()));
        fs::create_directories(root / "app/res/data");
        engine::FileStorage::setApplicationDir(root / "app");
        engine::FileStorage::setStorageDir(root / "storage");
        for (int i = 0; i < kTables; ++i) {
            // Tables of different sizes, as the real ones are: 5,000 rows in all.
            int rows = kRows / kTables + (i % 5 - 2) * 25;
            auto text = tableText(i, rows);
            xmlBytes += text.size();
            std::ofstream(root / "app" / tablePath(i), std::ios::binary) << text;
            StaticData::addNewMap(tableName(i), SdsClass::of<BenchHeroSDS>("BenchHeroSDS"));
        }
    }
    ~TableSet() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

TableSet& tables() {
    static TableSet set;
    return set;
}

void loadAll(bool reload) {
    for (int i = 0; i < kTables; ++i) StaticDataLoader(tablePath(i)).run(reload);
}

std::size_t rowCount() {
    std::size_t rows = 0;
    for (int i = 0; i < kTables; ++i) rows += static_cast<std::size_t>(StaticData::getMapByKey(tableName(i)).length());
    return rows;
}

void BM_ColdLoad(benchmark::State& state) {
    tables();
    for (auto _ : state) loadAll(true);
    state.counters["rows"] = static_cast<double>(rowCount());
    state.counters["xmlKB"] = static_cast<double>(tables().xmlBytes) / 1024;
}
BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMillisecond);

// Empties the tables; with a graveyard the rows are kept alive there, so that
// freeing them (and the allocator tidying up after) does not fall into the next
// timed load, which at a real start finds an empty heap.
void emptyAll(std::vector<StaticDataMap>* graveyard = nullptr) {
    for (int i = 0; i < kTables; ++i) {
        auto& map = StaticData::getVoByName(tableName(i))->map;
        if (graveyard) graveyard->push_back(std::move(map));
        map = StaticDataMap();
    }
}

// A start-up on a phone: the caches are there, the tables still empty.
void BM_WarmLoad(benchmark::State& state) {
    tables();
    loadAll(true);
    std::vector<StaticDataMap> graveyard;
    for (auto _ : state) {
        state.PauseTiming();
        emptyAll(&graveyard);
        state.ResumeTiming();
        loadAll(false);
    }
    state.counters["rows"] = static_cast<double>(rowCount());
}
BENCHMARK(BM_WarmLoad)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same with the tables full, as a second load replaces every row.
void BM_WarmReload(benchmark::State& state) {
    tables();
    loadAll(true);
    for (auto _ : state) loadAll(false);
}
BENCHMARK(BM_WarmReload)->Unit(benchmark::kMillisecond);

// The cache copies' bytes, read once.
const std::vector<engine::Bytes>& cacheCopies() {
    static const std::vector<engine::Bytes> copies = [] {
        tables();
        loadAll(true);
        std::vector<engine::Bytes> out;
        for (int i = 0; i < kTables; ++i)
            out.push_back(
                engine::FileStorage::readBytes(engine::Root::Storage, StaticDataLoader::cachePath(tablePath(i))).value());
        return out;
    }();
    return copies;
}

// The tables' texts as the cache copies give them back.
std::vector<std::string> cacheTexts() {
    std::vector<std::string> texts;
    for (const auto& bytes : cacheCopies()) texts.push_back(StaticDataLoader::decodeCache(bytes).value());
    return texts;
}

// The same cache bytes, already in memory, inflated with zlib and parsed with
// pugixml with nothing else around them; returns the number of rows seen.
std::size_t bareInflateAndParse(const std::vector<engine::Bytes>& caches) {
    std::size_t elements = 0;
    for (const auto& bytes : caches) {
        z_stream zs{};
        inflateInit(&zs);
        zs.next_in = const_cast<Bytef*>(bytes.data() + 12);
        zs.avail_in = static_cast<uInt>(bytes.size() - 12);
        std::string text(bytes.size() * 8, '\0');
        int status = Z_OK;
        while (status == Z_OK) {
            if (zs.total_out == text.size()) text.resize(text.size() * 2);
            zs.next_out = reinterpret_cast<Bytef*>(text.data() + zs.total_out);
            zs.avail_out = static_cast<uInt>(text.size() - zs.total_out);
            status = inflate(&zs, Z_NO_FLUSH);
        }
        text.resize(zs.total_out);
        inflateEnd(&zs);
        pugi::xml_document doc;
        doc.load_buffer_inplace(text.data(), text.size(), StaticDataLoader::PARSE_OPTIONS, pugi::encoding_utf8);
        elements += static_cast<std::size_t>(std::distance(doc.document_element().begin(), doc.document_element().end()));
    }
    return elements;
}

void BM_BareInflateAndParse(benchmark::State& state) {
    const auto& caches = cacheCopies();
    std::size_t cacheBytes = 0;
    for (const auto& bytes : caches) cacheBytes += bytes.size();
    std::size_t elements = 0;
    for (auto _ : state) elements += bareInflateAndParse(caches);
    benchmark::DoNotOptimize(elements);
    state.counters["cacheKB"] = static_cast<double>(cacheBytes) / 1024;
}
BENCHMARK(BM_BareInflateAndParse)->Unit(benchmark::kMillisecond);

// The figure the target is set on. This machine's speed drifts over seconds
// (it is shared), so the two are timed in turn within one iteration and the
// ratio is taken pair by pair: the counters give the median of each and of the
// ratios. Each pair runs on a heap in the same state: the rows of the last
// load are freed (untimed) before the next warm load, as the bare pass frees
// its documents.
void BM_WarmOverBare(benchmark::State& state) {
    const auto& caches = cacheCopies();
    std::vector<double> warm, bare, ratio;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::size_t elements = 0;
    bool warmFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        emptyAll();
        state.ResumeTiming();
        // Which runs first alternates, so that neither always finds the other's
        // data in the caches.
        Clock::duration warmTime{}, bareTime{};
        for (int turn = 0; turn < 2; ++turn) {
            auto t0 = Clock::now();
            if ((turn == 0) == warmFirst) {
                loadAll(false);
                warmTime = Clock::now() - t0;
            } else {
                elements += bareInflateAndParse(caches);
                bareTime = Clock::now() - t0;
            }
        }
        warmFirst = !warmFirst;
        warm.push_back(ms(warmTime));
        bare.push_back(ms(bareTime));
        ratio.push_back(warm.back() / bare.back());
    }
    benchmark::DoNotOptimize(elements);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["warm_ms"] = median(warm);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(ratio);
}
BENCHMARK(BM_WarmOverBare)->Unit(benchmark::kMillisecond)->Iterations(200);

// The check value of the inflated texts: zlib's sum beside ours. The warm load
// checks with ours (zlib is told not to), the bare pass with zlib's.
void BM_ChecksumOfTexts(benchmark::State& state) {
    const std::vector<std::string> texts = cacheTexts();
    const bool ours = state.range(0) == 1;
    state.SetLabel(ours ? "Adler32::of" : "zlib adler32");
    std::uint32_t sum = 0;
    for (auto _ : state)
        for (const auto& t : texts)
            sum += ours ? engine::Adler32::of(t.data(), t.size())
                        : static_cast<std::uint32_t>(adler32(1, reinterpret_cast<const Bytef*>(t.data()),
                                                             static_cast<uInt>(t.size())));
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ChecksumOfTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Filling the rows alone, from documents parsed beforehand.
void BM_FillRowsOnly(benchmark::State& state) {
    std::vector<std::string> texts = cacheTexts();
    std::vector<pugi::xml_document> docs(kTables);
    for (int i = 0; i < kTables; ++i)
        docs[i].load_buffer_inplace(texts[i].data(), texts[i].size(), StaticDataLoader::PARSE_OPTIONS, pugi::encoding_utf8);
    std::vector<StaticDataMap> graveyard;
    for (auto _ : state) {
        state.PauseTiming();
        emptyAll(&graveyard);
        state.ResumeTiming();
        for (int i = 0; i < kTables; ++i) StaticData::initMap(docs[i], tableName(i));
    }
    state.counters["rows"] = static_cast<double>(rowCount());
}
BENCHMARK(BM_FillRowsOnly)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
