#pragma once
// Fills a table of the registry from the game's own data set (res/data), as the
// loader would, for tests whose cases are the shipped rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

namespace vtest {

inline void loadShippedTable(const std::string& name) {
    pugi::xml_document doc;
    const std::string path = std::string(VARNHOLT_TEST_DATA) + "/" + name + ".xml";
    ASSERT_TRUE(doc.load_file(path.c_str(), varnholt::StaticDataLoader::PARSE_OPTIONS)) << path;
    varnholt::StaticData::initMap(doc, name);
}

// Every table of the data set, as the loader fills them.
inline void loadAllShippedTables() {
    for (const auto& file : std::filesystem::directory_iterator(VARNHOLT_TEST_DATA))
        if (file.path().extension() == ".xml") loadShippedTable(file.path().stem().string());
}

// A test of battles on the game's own tables, the tutorial over; the player
// state is reset afterwards.
class ShippedBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadAllShippedTables();
        varnholt::TutorialLogic::curServerStep = varnholt::TutorialLogic::FINISHED_SERVER_STEP;
        varnholt::TutorialLogic::curStep = 0;
    }
    void TearDown() override {
        varnholt::TutorialLogic::curServerStep = 0;
        varnholt::GameUtils::resetMyInfo();
    }
};

}  // namespace vtest
