/*
 * Fills the StaticData registry from the XML files of one folder, going on past those that fail to
 * parse.
 */
#include "inGame/sim/SimTables.h"

#include <pugixml.hpp>

#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"

namespace varnholt {

bool SimTables::load(const std::filesystem::path& app, std::vector<std::string>& problems) {
    const auto folder = app / "res" / "data";
    std::error_code error;
    // The error_code overload turns a folder that cannot be opened into a problem entry and false
    // instead of an exception.
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        problems.push_back("no tables in " + folder.string());
        return false;
    }
    for (const auto& file : it) {
        if (file.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        if (!doc.load_file(file.path().c_str(), StaticDataLoader::PARSE_OPTIONS)) {
            problems.push_back("the table " + file.path().filename().string() + " does not parse");
            continue;
        }
        // The file name without its extension names the table: "Abc.xml" is registered as "Abc".
        StaticData::initMap(doc, file.path().stem().string());
    }
    return true;
}

}  // namespace varnholt
