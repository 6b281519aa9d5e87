#pragma once
// The battle driver: runs one whole battle headless, as the launcher would set
// it up, and reports what happened. Given a level file (or a generated game
// type), a seed and a frame count (or "until the end"), it describes the
// battle (the level file read with its fillers, or the type's generator, on
// the seeded battle stream), fills the in-battle data from the player state,
// runs the battle on BattleSim (SimRoleView, SimHud) at 1/30 s a frame and
// records
//  - the spawn log: for each group that entered, the frame, the battle time,
//    its entry (index in the schedule as built), the hero ids and the rows of
//    its monsters; and each warning given;
//  - the result: whether the battle ended, won, drew, its lose reason, the
//    frames and battle time it took, and the battle statistics record.
// With autoFire the crossbow plays: it holds its touch on the nearest monster
// (it shoots once the player has a crossbow level). With tapSkills the player
// taps each hero's skill button as soon as it is ready (SimHud::tapSkill),
// while the field is neither paused nor held still for a cast; with
// autoBattle the HUD's automatic battle is switched on for the battle. With
// realViews the battle stands on the product's views and art. The driver
// installs its tally of who fought (BattleTally) for the battles it starts, and
// the result holds it.
// The tests' harness, the simulation benchmark and tools/battle_sim use it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inGame/sim/BattleSim.h"
#include "inGame/sim/BattleTally.h"

namespace engine {
class Runtime;
class Stage;
}  // namespace engine

namespace varnholt {

class GameSceneVO;
class HeroInfo;
struct MonsterPoolItemData;

class BattleDriver {
public:
    struct Options {
        // A level file of the application folder ("res/data/level/1/1001.xml");
        // empty: the game type's generator.
        std::string levelFile;
        // The level file's text itself (tests' fixture levels); read instead
        // of levelFile when given, which then only names it in traces.
        std::string levelText;
        std::string gameType = "TYPE_NORMAL";
        int groupID = 1;
        int levelID = 0;
        // Generated modes: the raid level, the arena's levels.
        int raidLv = 1;
        // The arena: the opponent's heroes (none: the offline test line-up),
        // the opponent's arena level and the player's level.
        std::vector<std::shared_ptr<HeroInfo>> pvpBossList;
        int pvpLevel = 1;
        int userLevel = 1;
        std::uint64_t seed = 5;
        // Frames to run; 0 runs until the battle ends or maxFrames have run.
        int frames = 0;
        int maxFrames = 30 * 60 * 20;
        bool autoFire = true;
        // The player taps each hero's skill when it is ready.
        bool tapSkills = false;
        // The HUD's automatic battle (the heroes cast by themselves).
        bool autoBattle = false;
        // The online rules (see BattleSim::Options); off: the offline ones.
        bool onlineRules = true;
        // The simulator's views time every role as the product's views do,
        // from the battle's skeleton sets and atlas descriptions; off, by the
        // fixture script (tests whose trimmed tables describe no art).
        bool productTiming = true;
        // A fresh player past the tutorial (see BattleSim::Options); off: the
        // tutorial state as it stands.
        bool pastTutorial = true;
        // The map atlas (the scene draws its background from it).
        bool loadMap = true;
        // The product's role views (BattleViewFactory) on the art the launcher
        // loads for this battle (its map, roles, portraits and skills) and the
        // UI atlases the shell holds, instead of the simulator's views; the
        // listed art is released with the battle.
        bool realViews = false;
        SimHud::Script hud;
        // Adjusts the description once it is set up (a test's time limit).
        std::function<void(GameSceneVO&)> prepare;
    };

    struct Spawn {
        int frame = 0;
        int timeMs = 0;
        // "enter" a group entered, "warn" its warning was given.
        std::string what;
        int entry = 0;
        std::vector<int> ids;
        std::vector<int> rows;
    };

    struct Result {
        bool ended = false;
        bool win = false;
        bool draw = false;
        int reason = 0;
        // How the HUD ended it: "showGameResult", "showGameDraw",
        // "showEndlessWin", "showRaidEnd"; "tutorialSceneEnd" for the opening
        // battle's scripted end; empty while running.
        std::string end;
        // Why it ended, in words: "win", "endless win", "opening battle end", "wall", "protected
        // ally", "wood-man clock", "wood-man hearts", "time limit", "draw",
        // "raid end"; empty while running.
        std::string cause;
        int frames = 0;
        int timeMs = 0;
        // The battle statistics record as the server receives it.
        std::string statistics;
        // Who fought, one entry per role in the order the roles were made.
        std::vector<BattleTally::Entry> roles;
    };

    // The player a battle is fought by: the heroes seated (the first leads)
    // and the player's experience, whose level sets the wall and how many
    // heroes the line-up seats. The default is a seasoned player with the
    // three starters 刘备, 曹操 and 孙权 at an experience that seats them all;
    // newPlayer() the player who has just chosen a starter: 刘备 alone at
    // experience 0.
    struct LineUp {
        std::vector<int> heroes{10001, 10002, 10003};
        int exp = 100000000;
        [[nodiscard]] static LineUp newPlayer() { return {{10001}, 0}; }
    };

    // Seats the line-up in the player state, with the first crossbow: the
    // heroes in the second column, spread over the rows around row 3 (three
    // heroes stand in rows 1, 3 and 5). The reason it cannot (a hero id that
    // is no hero of the tables or is given twice, more heroes than the
    // player's level seats), with nothing seated; none when seated.
    [[nodiscard]] static std::optional<std::string> seatPlayer(const LineUp& lineUp);
    // The default line-up.
    static void seatStarterPlayer();

    // A headless Runtime and Stage of its own.
    explicit BattleDriver(Options options);
    // On a given pair (the tests' headless stage), which must outlive it.
    BattleDriver(engine::Runtime& runtime, engine::Stage& stage, Options options);
    ~BattleDriver();
    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    // Describes the battle and starts it up to its first fighting frame; false
    // (with a trace line) when the level file does not read.
    bool start();
    // Runs frames (count, or Options::frames / until the end when 0) and
    // returns the result so far.
    Result run(int count = 0);
    // One frame, logging what entered and what was warned.
    void frame();
    [[nodiscard]] Result result() const;
    // Puts the crossbow's hand on or takes it off for the frames to come.
    void setAutoFire(bool on);

    [[nodiscard]] const std::vector<Spawn>& spawns() const { return _spawns; }
    [[nodiscard]] BattleSim& sim() { return *_sim; }
    [[nodiscard]] int framesRun() const { return _frames; }
    [[nodiscard]] const BattleTally& tally() const { return _tally; }

    // Readable forms for designers: one line per spawn, the result as JSON.
    // The JSON's "roles" are the tally's entries (the crossbow's marked
    // "crossbow"); a raid's "raid" holds the damage its boss counted and each
    // player-side fighter's share of it.
    [[nodiscard]] std::string spawnLogText() const;
    [[nodiscard]] std::string resultJson() const;

private:
    bool describe();
    void loadBattleArt();
    void aim();
    void tapReadySkills();
    [[nodiscard]] int entryIndex(const MonsterPoolItemData* entry) const;

    Options _options;
    BattleTally _tally;
    std::unique_ptr<BattleSim> _sim;
    std::vector<Spawn> _spawns;
    int _frames = 0;
    // The battle clock at the last frame the scene was live.
    int _timeMs = 0;
    std::size_t _hudSeen = 0;
    bool _touching = false;
    // The player's hold-hint setting before the driver's crossbow silenced it.
    std::optional<bool> _holdHintWas;
    // The configuration's opponents before an arena battle read them.
    std::optional<std::vector<std::string>> _testHerosWas;
    // The automatic-battle switch before the battle turned it on.
    std::optional<bool> _autoBattleWas;
    // The tutorial state before start() put the player past it.
    std::optional<std::pair<int, int>> _tutorialWas;
    // The UI atlases realViews loaded that were not there before.
    std::vector<std::string> _ownAtlases;
};

}  // namespace varnholt
