// The cache decoder: StaticDataLoader on arbitrary bytes as the cache copy of a
// table whose shipped file is sound. Whatever the copy holds, the load ends with
// the table filled, no message box and no exit: a copy that cannot be used is
// rebuilt from the shipped file, whose rows the table then holds.
//
// Under libFuzzer a custom mutator mostly changes the table text inside a sound
// copy (inflate, mutate, deflate behind the same header): a change to the bytes
// themselves almost always just breaks the stream's checksum.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Qel.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/TestRows.h"
#include "engine/storage/FileStorage.h"
#include "harness/FuzzEnv.h"
#include "ui/Alert.h"

using namespace varnholt;
using engine::FileStorage;
using engine::Root;

namespace {

const std::string kTable = "fuzzCache";
const std::string kPath = "res/data/fuzzCache.xml";
const std::string kShipped =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<fuzzCache><row><id>1</id><hp>10</hp><name>甲</name></row>"
    "<row><id>2</id><hp>20</hp><drops>a$b</drops></row></fuzzCache>\n";

void setUp() {
    // The application folder is read-only to the game: the harness writes it.
    const auto shipped = vfuzz::FuzzInput::applicationDir() / kPath;
    std::filesystem::create_directories(shipped.parent_path());
    std::ofstream(shipped, std::ios::binary) << kShipped;
    FUZZ_CHECK(FileStorage::exists(Root::Application, kPath));
    StaticData::addNewMap(kTable, SdsClass::of<vtest::UnitRowSDS>("UnitRowSDS"));
}

bool holdsShippedRows() {
    const auto& rows = StaticData::getMapByKey(kTable);
    return rows.length() == 2 && rows.find(1) && rows.find(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (setUp(), true);
    (void)ready;
    vfuzz::FuzzInput input;
    StaticData::getVoByName(kTable)->map = StaticDataMap();

    const std::string cache = StaticDataLoader::cachePath(kPath);
    FUZZ_CHECK(FileStorage::write(Root::Storage, cache, engine::Bytes(data, data + size)));
    StaticDataLoader(kPath).run();

    FUZZ_CHECK(!Alert::isShown());
    FUZZ_CHECK(input.exits().empty());
    // A copy of another version is rebuilt without a word; a damaged one with a trace line.
    const bool otherVersion = size < 10 || vfuzz::asText(data + 1, 9) != Qel::VERSION;
    const bool rebuilt = otherVersion || input.traced("is damaged") || input.traced("is not well-formed");
    if (rebuilt) {
        // The rows of the shipped file, and a cache copy that holds its text.
        FUZZ_CHECK(holdsShippedRows());
        auto copy = FileStorage::readBytes(Root::Storage, cache);
        FUZZ_CHECK(copy);
        auto text = StaticDataLoader::decodeCache(copy.value());
        FUZZ_CHECK(text && *text == kShipped);
    }

    StaticData::getVoByName(kTable)->map = StaticDataMap();
    return 0;
}

#ifdef VARNHOLT_LIBFUZZER
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    constexpr std::size_t kHeader = 12;
    auto text = size > kHeader && seed % 4 != 0 ? StaticDataLoader::decodeCache(engine::Bytes(data, data + size))
                                                : std::nullopt;
    if (!text) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t length = text->size();
    text->resize(length * 2 + 64);
    text->resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text->data()), length, text->size()));
    auto copy = StaticDataLoader::encodeCache(*text);
    if (copy.size() < kHeader || copy.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(copy.data(), data, kHeader);  // the header as it was, tag and all
    std::memcpy(data, copy.data(), copy.size());
    return copy.size();
}
#endif
