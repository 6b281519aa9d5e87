#pragma once
// The design tables for the simulator's programs (tools, benchmarks), which run
// without the game's start-up: every table of the application folder's
// res/data read straight into the registry, with no cache copy.
#include <filesystem>
#include <string>
#include <vector>

namespace varnholt {

struct SimTables {
    // Reads every "*.xml" of app/res/data; false when the folder is missing.
    // A table that does not parse is named in `problems` and left out.
    static bool load(const std::filesystem::path& app, std::vector<std::string>& problems);
};

}  // namespace varnholt
