// The XML row filler: StaticData::initMap on arbitrary XML, parsed the way the
// loader parses a table file and with separate text nodes. The rows go to a table of the test row class (a
// field of each kind) unless the text begins with "<!--table:NAME-->" naming a
// registered table that has its row class; a seed taken from a shipped table
// begins so.
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/TestRows.h"
#include "harness/FuzzEnv.h"

using namespace varnholt;

namespace {

const std::string kTable = "fuzzRows";

std::string tableOf(std::string_view text) {
    constexpr std::string_view kStart = "<!--table:";
    if (text.substr(0, kStart.size()) == kStart) {
        auto end = text.find("-->", kStart.size());
        if (end != std::string_view::npos) {
            std::string name(text.substr(kStart.size(), end - kStart.size()));
            if (auto vo = StaticData::getVoByName(name); vo && vo->sdsClass.build) return name;
        }
    }
    return kTable;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vfuzz::FuzzInput input;
    static const bool registered = [] {
        StaticData::addNewMap(kTable, SdsClass::of<vtest::UnitRowSDS>("UnitRowSDS"));
        return true;
    }();
    (void)registered;

    const std::string source(vfuzz::asText(data, size));
    const std::string name = tableOf(source);
    auto vo = StaticData::getVoByName(name);

    // As the loader parses (texts kept in their elements), and with text nodes.
    for (unsigned options : {StaticDataLoader::PARSE_OPTIONS, pugi::parse_default | pugi::parse_trim_pcdata}) {
        vo->map = StaticDataMap();
        std::string text = source;
        pugi::xml_document doc;
        auto parsed = doc.load_buffer_inplace(text.data(), text.size(), options, pugi::encoding_utf8);
        if (!parsed || !doc.document_element()) return 0;  // the loader stops here with its trace line
        StaticData::initMap(doc, name);

        const auto& rows = StaticData::getMapByKey(name);
        for (const auto& [key, row] : rows) {
            FUZZ_CHECK(row != nullptr);
            FUZZ_CHECK(row->className() == vo->sdsClass.name);
        }
        // The lookup of a missing id falls back to the first row, or to none.
        auto fallBack = StaticData::getDataByID(-2147483647 - 1, rows, "fuzz");
        FUZZ_CHECK(rows.find(-2147483647 - 1) || fallBack == (rows.isEmpty() ? nullptr : rows.begin()->second));
    }

    vo->map = StaticDataMap();
    return 0;
}
