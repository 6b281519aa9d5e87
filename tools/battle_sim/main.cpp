// battle_sim: runs one battle headless and prints its spawn log and result, so
// a designer can try a level or a generated mode without the game.
//
//     battle_sim --id 1001 [--seed 5]                 a normal level by its id
//     battle_sim --id 1001001                         its hard twin
//     battle_sim --level FILE [--id N] [--group C]    any level file
//     battle_sim --type TYPE_ENDLESS [--floor 3] --seed 3
//     battle_sim --type TYPE_TOWER [--floor 12]       a floor of the first tower
//
// The battle is played as the online game plays it (arrows at their damage,
// a wall that can fall) by a player past the tutorial; --offline gives the
// offline rules. Without --frames it runs to its end (at most 20 minutes of
// battle); the result names why it ended. --app is the application folder
// (default: the build's own); the tables and the configuration are read from
// its res/data. The player has the first crossbow, which holds its touch on
// the nearest monster unless --no-fire, and the starter heroes 刘备, 曹操 and
// 孙权 (10001 leading) in rows 1, 3 and 5 of the second column at an
// experience that seats them all (--heroes and --exp give another line-up,
// --new-player the newcomer's: 刘备 alone at experience 0), whose skill
// buttons the player taps as soon as they are ready unless --no-cast; --auto
// switches the HUD's automatic battle on (the heroes then cast by themselves
// and the crossbow fires on its own, so --no-fire is refused beside it).
// The result's "roles" tell who fought: each role's hero id, side, attacks
// (blows at its attacks' hit points), casts, and the HP it dealt (to roles
// and the wall) and took.
//
// Exit status: 0 when the battle ran, 1 when it could not be set up, 2 for a
// usage error.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/EndlessDifficultySDS.h"
#include "data/staticData/sds/EndlessSDS.h"
#include "engine/storage/FileStorage.h"
#include "inGame/sim/BattleDriver.h"
#include "inGame/sim/SimTables.h"
#include "toolkit/utils/StringUtils.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;
namespace fs = std::filesystem;

namespace {

// The game types the tool plays: those with a level file, and the generated ones.
const std::vector<std::string> kFileTypes = {LevelConst::TYPE_NORMAL, LevelConst::TYPE_HARD,
                                             LevelConst::TYPE_INSTANCE, LevelConst::TYPE_TUTORIAL};
const std::vector<std::string> kGeneratedTypes = {LevelConst::TYPE_ENDLESS,   LevelConst::TYPE_TOWER,
                                                  LevelConst::TYPE_WOODMAN,   LevelConst::TYPE_RAID_BOSS,
                                                  LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, LevelConst::TYPE_PVP};

void help(std::ostream& out) {
    out << "usage: battle_sim [--id LEVEL] [--level FILE] [--group CHAPTER] [--type GAME_TYPE] [--seed N]\n"
           "                  [--frames N] [--raid LV] [--floor N] [--no-fire] [--no-cast] [--auto] [--offline]\n"
           "                  [--heroes ID,...] [--exp N] [--new-player] [--app FOLDER]\n"
           "  --id N      a level by its id: 1001… a normal level (chapter N / 1000), 1000000 + n its hard\n"
           "              twin, 10001… an instance level; with --type TYPE_WOODMAN the training level\n"
           "  --level F   a level file (a path, or one under the application folder)\n"
           "  --floor N   the endless floor, or with --type TYPE_TOWER the tower floor\n"
           "  --raid LV   the raid's level\n"
           "  --offline   the offline rules (every arrow fells, the wall stops at 1 HP)\n"
           "  --no-fire   the crossbow rests\n"
           "  --no-cast   the player never taps a skill button\n"
           "  --auto      the HUD's automatic battle: the heroes cast by themselves and the crossbow fires\n"
           "              on its own, as the game's automatic battle has it (not in the raids and the\n"
           "              training level, which have none); so not with --no-fire\n"
           "  --heroes L  the line-up: hero ids joined by commas, the first leading (10001,10002,10003)\n"
           "  --exp N     the player's experience, whose level sets the wall and the line-up's seats\n"
           "              (100000000)\n"
           "  --new-player  the newcomer's line-up: --heroes 10001 --exp 0\n"
           "battle_sim --soak [--seeds K] [--jobs N] [--chapter C]... [--no-fire] [--no-cast] [--auto] [--offline]\n"
           "               [--heroes ID,...] [--exp N] [--new-player] [--app FOLDER]\n"
           "  every level file (normal, hard, instance; or the normal levels of the chapters named)\n"
           "  x K seeds (2) and every generated type, N at a time; a table per chapter and type, with the\n"
           "  totals of the roles' tallies of each side (attacks, casts, HP dealt, HP taken), then the\n"
           "  siege crews' attacks and the enemy kinds that never attacked;\n"
           "  status 1 when a run crashed or ran to the frame cap\n"
           "game types:\n";
    for (const auto& t : kFileTypes) out << "  " << t << " (a level file)\n";
    for (const auto& t : kGeneratedTypes) out << "  " << t << " (generated)\n";
}

int usage(const std::string& why) {
    std::cerr << "battle_sim: " << why << "\n";
    help(std::cerr);
    return 2;
}

// A whole number in [min, max]; false for anything else (no silent clamping).
bool number(const char* text, std::uint64_t max, std::uint64_t& out) {
    if (!text || *text < '0' || *text > '9') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text, &end, 10);
    if (errno == ERANGE || !end || *end != '\0' || n > max) return false;
    out = n;
    return true;
}

bool isOne(const std::vector<std::string>& list, const std::string& s) {
    for (const auto& x : list)
        if (x == s) return true;
    return false;
}

// The configuration of the application folder: the arena's opponents and the
// rest. The tool never goes online.
void loadConfig() {
    auto text = engine::FileStorage::readText(engine::Root::Application, "res/data/config.xml");
    if (!text) return;
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) {
        std::cerr << "battle_sim: the configuration does not parse\n";
        return;
    }
    ConfigInfo::RELEASE = false;
    ConfigInfo::init(doc.document_element());
    ConfigInfo::ISNET = false;
}


// ---- the soak: every level file × seeds, and every generated type ----

struct SoakRun {
    std::string group;  // "chapter 1", "hard 1", "instance", or the game type
    std::vector<std::string> args;
};

struct SoakRow {
    int runs = 0, wins = 0, draws = 0, capped = 0, crashed = 0;
    std::map<std::string, int> losses;
    std::vector<int> times;
    // The roles' tallies summed, per side (0 the player's, 1 the enemy's).
    struct Side {
        long long attacks = 0, casts = 0, dealt = 0, taken = 0;
    } sides[2];
};

std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// One run of this program; its output, or nothing when it did not finish well.
std::optional<std::string> runChild(const std::string& self, const std::vector<std::string>& args) {
    std::string command = quoted(self);
    for (const auto& a : args) command += " " + quoted(a);
    command += " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    if (status != 0) return std::nullopt;
    return out;
}

std::vector<SoakRun> soakRuns(const fs::path& app, int seeds, const std::set<int>& chapters,
                              const std::vector<std::string>& play) {
    std::vector<SoakRun> runs;
    const auto add = [&](const std::string& group, std::vector<std::string> args) {
        for (int seed = 1; seed <= seeds; ++seed) {
            auto a = args;
            a.insert(a.end(), {"--seed", std::to_string(seed), "--app", app.string()});
            a.insert(a.end(), play.begin(), play.end());
            runs.push_back({group, std::move(a)});
        }
    };
    const auto files = [&](const fs::path& folder) {
        std::vector<fs::path> out;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file() && it->path().extension() == ".xml") out.push_back(it->path());
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto numeric = [](const fs::path& p, int& n) {
        std::uint64_t v = 0;
        if (!number(p.stem().string().c_str(), INT_MAX, v)) return false;
        n = static_cast<int>(v);
        return true;
    };
    for (const auto& file : files(app / "res/data/level")) {
        int id = 0;
        if (!numeric(file, id) || id < 1000) continue;
        const int chapter = id / 1000;
        if (!chapters.empty() && !chapters.contains(chapter)) continue;
        add("chapter " + std::to_string(chapter), {"--id", std::to_string(id)});
    }
    // The hard and instance levels in a whole soak; --chapter keeps it small.
    if (chapters.empty())
        for (const auto& file : files(app / "res/data/hlevel")) {
            int n = 0;
            if (numeric(file, n)) add("hard " + std::to_string(n / 1000), {"--id", std::to_string(1000000 + n)});
        }
    if (chapters.empty())
        for (const auto& file : files(app / "res/data/instance")) {
            int id = 0;
            if (numeric(file, id)) add("instance", {"--id", std::to_string(id)});
        }
    add("opening battle", {"--type", LevelConst::TYPE_TUTORIAL});
    for (const auto& type : kGeneratedTypes)
        if (type == LevelConst::TYPE_WOODMAN)  // the training level
            add(type, {"--type", type, "--id", "20001"});
        else
            add(type, {"--type", type});
    return runs;
}

int soak(const std::string& self, const fs::path& app, int seeds, int jobs, const std::set<int>& chapters,
         const std::vector<std::string>& play) {
    const auto runs = soakRuns(app, seeds, chapters, play);
    std::vector<std::optional<std::string>> outputs(runs.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < std::max(1, jobs); ++w)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < runs.size();) outputs[i] = runChild(self, runs[i].args);
        });
    for (auto& w : workers) w.join();

    std::map<std::string, SoakRow> table;
    std::vector<std::string> order;
    // Each enemy kind over the whole soak: its roles and their attacks.
    std::map<int, std::pair<long long, long long>> kinds;
    bool clean = true;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!table.contains(runs[i].group)) order.push_back(runs[i].group);
        SoakRow& row = table[runs[i].group];
        ++row.runs;
        std::string command;
        for (const auto& a : runs[i].args) command += " " + a;
        const auto& out = outputs[i];
        const auto brace = out ? out->find("\n{") : std::string::npos;
        const auto result = brace == std::string::npos ? nlohmann::json()
                                                        : nlohmann::json::parse(out->substr(brace + 1), nullptr, false);
        if (!result.is_object()) {
            ++row.crashed;
            clean = false;
            std::cerr << "battle_sim: crashed or failed:" << command << "\n";
            continue;
        }
        const auto text = [&](const char* key) {
            return result.contains(key) && result[key].is_string() ? result[key].get<std::string>() : std::string();
        };
        if (!result.value("ended", false)) {
            ++row.capped;
            clean = false;
            std::cerr << "battle_sim: ran to the frame cap:" << command << "\n";
            continue;
        }
        row.times.push_back(result.value("timeMs", 0));
        if (result.contains("roles") && result["roles"].is_array())
            for (const auto& role : result["roles"]) {
                if (!role.is_object()) continue;
                const bool player = role.value("side", std::string()) == "player";
                auto& side = row.sides[player ? 0 : 1];
                if (!player) {
                    auto& kind = kinds[role.value("id", 0)];
                    ++kind.first;
                    kind.second += role.value("attacks", 0LL);
                }
                side.attacks += role.value("attacks", 0LL);
                side.casts += role.value("casts", 0LL);
                side.dealt += role.value("dealt", 0LL);
                side.taken += role.value("taken", 0LL);
            }
        const std::string cause = text("cause");
        if (result.value("win", false) || cause == "endless win") ++row.wins;
        else if (cause == "draw") ++row.draws;
        else ++row.losses[cause];
    }
    std::printf("%-30s %5s %5s %-44s %5s %9s %4s %5s  %-34s  %-34s\n", "chapter / type", "runs", "wins",
                "losses by reason", "draws", "median s", "cap", "crash", "heroes: attacks casts dealt taken",
                "enemies: attacks casts dealt taken");
    for (const auto& group : order) {
        SoakRow& row = table[group];
        std::string losses;
        for (const auto& [why, count] : row.losses) losses += (losses.empty() ? "" : ", ") + why + " " + std::to_string(count);
        if (losses.empty()) losses = "-";
        double median = 0;
        if (!row.times.empty()) {
            std::sort(row.times.begin(), row.times.end());
            median = row.times[row.times.size() / 2] / 1000.0;
        }
        const auto sideText = [](const SoakRow::Side& s) {
            return std::to_string(s.attacks) + " " + std::to_string(s.casts) + " " + std::to_string(s.dealt) + " " +
                   std::to_string(s.taken);
        };
        std::printf("%-30s %5d %5d %-44s %5d %9.1f %4d %5d  %-34s  %-34s\n", group.c_str(), row.runs, row.wins,
                    losses.c_str(), row.draws, median, row.capped, row.crashed, sideText(row.sides[0]).c_str(),
                    sideText(row.sides[1]).c_str());
    }
    // The crew never walks: whether its numbers let it reach the wall shows here.
    const auto crew = kinds.find(HeroConst::ARCHER_ID);
    std::printf("siege crews (%d): %lld on the field, %lld attacks\n", HeroConst::ARCHER_ID,
                crew == kinds.end() ? 0 : crew->second.first, crew == kinds.end() ? 0 : crew->second.second);
    std::string idle;
    for (const auto& [id, kind] : kinds)
        if (kind.second == 0) idle += " " + std::to_string(id) + " (" + std::to_string(kind.first) + ")";
    std::printf("enemy kinds that never attacked (roles):%s\n", idle.empty() ? " none" : idle.c_str());
    return clean ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    BattleDriver::Options options;
    fs::path app = VARNHOLT_APP_DIR;
    bool typeGiven = false, groupGiven = false, soaking = false;
    options.tapSkills = true;
    // The way of playing, handed to each battle of a soak.
    std::vector<std::string> play;
    int floor = 0, seeds = 2, jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::set<int> chapters;
    std::string level;
    BattleDriver::LineUp lineUp;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help(std::cout);
            return 0;
        }
        if (arg == "--no-fire" || arg == "--no-cast" || arg == "--auto" || arg == "--offline") {
            if (arg == "--no-fire") options.autoFire = false;
            if (arg == "--no-cast") options.tapSkills = false;
            if (arg == "--auto") options.autoBattle = true;
            if (arg == "--offline") options.onlineRules = false;
            play.push_back(arg);
            continue;
        }
        if (arg == "--soak") {
            soaking = true;
            continue;
        }
        if (arg == "--new-player") {
            lineUp = BattleDriver::LineUp::newPlayer();
            play.push_back(arg);
            continue;
        }
        static const std::set<std::string> valued = {"--level", "--type",  "--app",   "--seed",  "--id",
                                                     "--group", "--frames", "--raid", "--seeds", "--jobs",
                                                     "--chapter", "--floor", "--heroes", "--exp"};
        if (!valued.contains(arg)) return usage("unknown option " + arg);
        if (i + 1 >= argc) return usage(arg + " needs a value");
        const char* value = argv[++i];
        std::uint64_t n = 0;
        const auto intValue = [&](int& into) {
            if (!number(value, INT_MAX, n)) return false;
            into = static_cast<int>(n);
            return true;
        };
        if (arg == "--level") {
            level = value;
        } else if (arg == "--type") {
            options.gameType = value;
            typeGiven = true;
            if (!isOne(kFileTypes, options.gameType) && !isOne(kGeneratedTypes, options.gameType))
                return usage("unknown game type " + options.gameType);
        } else if (arg == "--app") {
            app = value;
        } else if (arg == "--seed") {
            if (!number(value, UINT64_MAX, n)) return usage("--seed takes a whole number up to 2^64 - 1");
            options.seed = n;
        } else if (arg == "--id") {
            if (!intValue(options.levelID)) return usage("--id takes a whole number up to 2^31 - 1");
        } else if (arg == "--group") {
            if (!intValue(options.groupID)) return usage("--group takes a whole number up to 2^31 - 1");
            groupGiven = true;
        } else if (arg == "--frames") {
            if (!intValue(options.frames)) return usage("--frames takes a whole number up to 2^31 - 1");
        } else if (arg == "--raid") {
            if (!intValue(options.raidLv)) return usage("--raid takes a whole number up to 2^31 - 1");
        } else if (arg == "--seeds") {
            if (!intValue(seeds) || seeds < 1) return usage("--seeds takes a count from 1");
        } else if (arg == "--jobs") {
            if (!intValue(jobs) || jobs < 1) return usage("--jobs takes a count from 1");
        } else if (arg == "--chapter") {
            int c = 0;
            if (!intValue(c) || c < 1) return usage("--chapter takes a chapter from 1");
            chapters.insert(c);
        } else if (arg == "--floor") {
            if (!intValue(floor) || floor < 1) return usage("--floor takes a floor from 1");
        } else if (arg == "--heroes") {
            lineUp.heroes.clear();
            for (const auto& part : StringUtils::split(value, ',')) {
                if (!number(part.c_str(), INT_MAX, n)) return usage("--heroes takes hero ids joined by commas");
                lineUp.heroes.push_back(static_cast<int>(n));
            }
            play.insert(play.end(), {arg, value});
        } else if (arg == "--exp") {
            if (!intValue(lineUp.exp)) return usage("--exp takes a whole number up to 2^31 - 1");
            play.insert(play.end(), {arg, value});
        }
    }
    if (options.autoBattle && !options.autoFire)
        return usage("--no-fire with --auto: the automatic battle fires the crossbow itself");
    // A level file's id from its name when none is given (".../1001.xml").
    std::uint64_t stem = 0;
    if (options.levelID == 0 && !level.empty()) {
        if (!number(fs::path(level).stem().string().c_str(), INT_MAX, stem))
            return usage("--level " + level + ": the file's name is no level id; give the level's --id");
        options.levelID = static_cast<int>(stem);
    }
    // The game type and chapter an id stands for.
    const int id = options.levelID;
    if (!typeGiven && id >= 1000000) options.gameType = LevelConst::TYPE_HARD;
    else if (!typeGiven && id >= 10000 && id < 1000000) options.gameType = LevelConst::TYPE_INSTANCE;
    const int chapterOf = options.gameType == LevelConst::TYPE_HARD ? (id % 1000000) / 1000 : id / 1000;
    if (!groupGiven && (options.gameType == LevelConst::TYPE_NORMAL || options.gameType == LevelConst::TYPE_HARD))
        options.groupID = chapterOf;

    engine::FileStorage::setApplicationDir(app);
    {
        std::vector<std::string> problems;
        const bool found = SimTables::load(app, problems);
        for (const auto& p : problems) std::cerr << "battle_sim: " << p << "\n";
        if (!found) return 1;
    }
    // The line-up is checked against the tables before a soak hands it on.
    if (const auto problem = BattleDriver::seatPlayer(lineUp)) return usage(*problem);
    if (soaking) {
        std::cout << "line-up:";
        for (const int heroId : lineUp.heroes) std::cout << " " << heroId;
        std::cout << " at experience " << lineUp.exp << "\n";
        return soak(fs::absolute(argv[0]).string(), fs::absolute(app), seeds, jobs, chapters, play);
    }
    loadConfig();

    if (!level.empty()) {
        // A path as given (absolute, or from here), else one of the application folder.
        std::error_code error;
        if (fs::is_regular_file(level, error)) {
            std::ifstream in(level, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            options.levelText = text.str();
        }
        options.levelFile = level;
    } else if (isOne(kFileTypes, options.gameType)) {
        if (id <= 0 && options.gameType != LevelConst::TYPE_TUTORIAL)
            return usage(options.gameType + " needs --id or --level");
        // The path the game reads the level from (online: the level itself,
        // not the offline build's stand-in for the opening level).
        const bool wasNet = ConfigInfo::ISNET;
        ConfigInfo::ISNET = options.onlineRules;
        options.levelFile = GameSceneUtil::getLevelPath(options.gameType, options.groupID, id);
        ConfigInfo::ISNET = wasNet;
    }

    if (floor > 0) {
        auto& player = GameUtils::myInfo();
        if (options.gameType == LevelConst::TYPE_ENDLESS) {
            // The endless floors are the table's rows from 1 on (a missing
            // row reads as a stand-in of another id).
            int floors = 0;
            for (auto row = StaticData::getEndless(1); row && row->id() == floors + 1;
                 row = StaticData::getEndless(floors + 1))
                ++floors;
            if (floor > floors) return usage("--floor takes an endless floor from 1 to " + std::to_string(floors));
            player.setCurEndlessLevel(floor);
        } else if (options.gameType == LevelConst::TYPE_TOWER) {
            // A floor of the player's tower (the first when none is chosen).
            if (player.curTowerGameID() == 0) player.setCurTowerGameID(1);
            const int tower = player.curTowerGameID();
            const auto row = StaticData::getEndlessDifficulty(tower);
            const bool held = row && row->id() == tower && tower >= 1 &&
                              tower <= static_cast<int>(player.towerGameInfos.size());
            const int floors =
                row && held ? std::min(static_cast<int>(row->levels().size()), TowerGameInfo::FLOOR_COUNT) : 0;
            if (floor > floors) return usage("--floor takes a tower floor from 1 to " + std::to_string(floors));
            auto& info = player.towerGameInfos[static_cast<std::size_t>(tower - 1)];
            if (!info)
                info = std::make_shared<TowerGameInfo>(tower, 0, 0, 1, std::vector<int>{},
                                                       TowerGameInfo::STATE_PRE_START, 0);
            info->curCompletedIndex = floor - 1;
        } else {
            return usage("--floor picks an endless or a tower floor");
        }
    }
    BattleDriver driver(options);
    if (!driver.start()) {
        std::cerr << "battle_sim: the battle could not be set up\n";
        return 1;
    }
    driver.run();
    std::cout << driver.spawnLogText() << driver.resultJson() << "\n";
    return 0;
}
