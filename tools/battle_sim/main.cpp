// battle_sim: runs one battle headless and prints its spawn log and result, so
// a designer can try a level or a generated mode without the game.
//
//     battle_sim --level res/data/level/1/1001.xml [--id 1001] [--group 1]
//                [--type TYPE_NORMAL] [--seed 5] [--frames N] [--no-fire]
//                [--app FOLDER]
//     battle_sim --type TYPE_ENDLESS --seed 3
//
// Without --frames the battle runs to its end (at most 20 minutes of battle).
// --app is the application folder (default: the build's own); the tables are
// read from its res/data. The player is a fresh player state with the first
// crossbow, which holds its touch on the nearest monster unless --no-fire.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/info/myInfos/MyInfo.h"
#include "engine/storage/FileStorage.h"
#include "inGame/sim/BattleDriver.h"
#include "inGame/sim/SimTables.h"
#include "utils/GameUtils.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

int usage() {
    std::cerr << "usage: battle_sim [--level FILE] [--id LEVEL] [--group CHAPTER] [--type GAME_TYPE] [--seed N]\n"
                 "                  [--frames N] [--raid LV] [--no-fire] [--app FOLDER]\n";
    return 2;
}

bool loadTables(const fs::path& app) {
    std::vector<std::string> problems;
    const bool found = SimTables::load(app, problems);
    for (const auto& p : problems) std::cerr << "battle_sim: " << p << "\n";
    return found;
}

bool number(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    BattleDriver::Options options;
    fs::path app = VARNHOLT_APP_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-fire") {
            options.autoFire = false;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        long long n = 0;
        if (arg == "--level") {
            options.levelFile = value;
        } else if (arg == "--type") {
            options.gameType = value;
        } else if (arg == "--app") {
            app = value;
        } else if (!number(value, n) || n < 0) {
            return usage();
        } else if (arg == "--id") {
            options.levelID = static_cast<int>(n);
        } else if (arg == "--group") {
            options.groupID = static_cast<int>(n);
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--frames") {
            options.frames = static_cast<int>(n);
        } else if (arg == "--raid") {
            options.raidLv = static_cast<int>(n);
        } else {
            return usage();
        }
    }
    // A level file's id from its name when none is given (".../1001.xml").
    if (options.levelID == 0 && !options.levelFile.empty()) {
        long long n = 0;
        if (number(fs::path(options.levelFile).stem().string().c_str(), n)) options.levelID = static_cast<int>(n);
    }
    if (options.groupID == 1 && options.levelID > 1000 && options.levelID < 10000) options.groupID = options.levelID / 1000;

    engine::FileStorage::setApplicationDir(app);
    if (!loadTables(app)) return 1;
    // A starting player: the first crossbow.
    auto& player = GameUtils::myInfo();
    player.setCurBowLevel(1);
    player.setBowAtkLv(1);
    player.setBowSpdLv(1);
    BattleDriver driver(options);
    if (!driver.start()) {
        std::cerr << "battle_sim: the battle could not be set up\n";
        return 1;
    }
    driver.run();
    std::cout << driver.spawnLogText() << driver.resultJson() << "\n";
    return 0;
}
