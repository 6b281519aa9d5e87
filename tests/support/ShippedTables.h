#pragma once
// Fills a table of the registry from the game's own data set (res/data), as the
// loader would, for tests whose cases are the shipped rows.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"

namespace vtest {

inline void loadShippedTable(const std::string& name) {
    pugi::xml_document doc;
    const std::string path = std::string(VARNHOLT_TEST_DATA) + "/" + name + ".xml";
    ASSERT_TRUE(doc.load_file(path.c_str(), varnholt::StaticDataLoader::PARSE_OPTIONS)) << path;
    varnholt::StaticData::initMap(doc, name);
}

}  // namespace vtest
