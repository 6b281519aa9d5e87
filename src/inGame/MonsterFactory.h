#pragma once
// The role factory and the battle grid: 10 columns × 7 rows of 70-px cells in
// front of the wall line x = 170; row r is the line y = 160 + 70r and column c
// has its centre at x = 205 + 70c. Every conversion between pixels and cells
// goes through the grid operations here (results whole numbers; the clamps use
// the literal bounds 0 … 9 and 0 … 6).
//
// Roles built here start outside the registry: whoever takes one puts it on
// the field with addToScene. The factory hands out only initialised roles
// (GameObject::create), and an enemy type whose class is not in the creation
// table builds nothing (null; callers skip it).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "inGame/data/MonsterPoolItemData.h"

namespace varnholt {

class AssistHero;
class EnemySDS;
class GameSceneVO;
class Hero;
class HeroInfo;
class Iron;
class Monster;
class NPC;
class Stone;

// The enemy classes of the creation table.
enum class MonsterClass {
    Monster,
    Boss,
    PvpBoss,
    Guard,
    BossMirror,
    Catapult,
    MonsterBoat,
    StepMonster,
    Elephant,
    Tank,
    TankMonster,
    WoodMan,
    RaidBoss,
};

// What one enemy is built from.
struct MonsterOrder {
    int heroId = 0;
    int enemyType = 0;
    int row = 0;
    int masterHeroId = 0;
    // The arena opponent's hero (PvpBoss).
    std::shared_ptr<HeroInfo> data;
    // Boats and tanks: their crew, built first.
    std::vector<std::shared_ptr<Monster>> crew;
};

class MonsterFactory {
public:
    using Maker = std::function<std::shared_ptr<Monster>(const MonsterOrder&)>;

    MonsterFactory() = delete;

    // ---- grid ----
    [[nodiscard]] static int getPosxByGridX(int column) { return 205 + 70 * column; }
    [[nodiscard]] static int getPosyByGridY(int row) { return 160 + 70 * row; }
    // The column measured from the column centres: floor((x − 205) / 70), clamped.
    [[nodiscard]] static int getCurGridXByPosx(double x);
    // The column whose cell holds x: truncate(truncate(x − 170) / 70), clamped.
    [[nodiscard]] static int getCurGridXByPosx2(double x);
    // The same, not clamped.
    [[nodiscard]] static int getCurGridXByPosx3(double x);
    // The row whose band holds y: floor((y − 125) / 70), clamped.
    [[nodiscard]] static int getCurGridYByPosy(double y);
    [[nodiscard]] static int getGridPosxByCurX(double x) { return getPosxByGridX(getCurGridXByPosx(x)); }
    [[nodiscard]] static int getGridPosyByCurY(double y) { return getPosyByGridY(getCurGridYByPosy(y - 36)); }
    [[nodiscard]] static int checkLineX(int column);
    [[nodiscard]] static int checkLineY(int row);

    // ---- roles ----
    // The class an enemy type builds (game type TYPE_PVP turns a boss into an
    // arena opponent); false for a type outside the table.
    [[nodiscard]] static bool classOf(int enemyType, MonsterClass& out);
    // One enemy in the row (clamped; a raid boss always in row 5) at
    // x = 960 + xOffset; null when its class has no maker.
    [[nodiscard]] static std::shared_ptr<Monster> createSingleMonster(int heroId, int enemyType, int row,
                                                                      int xOffset = 0, int masterHeroId = 0,
                                                                      std::shared_ptr<HeroInfo> data = nullptr);
    // The player's hero at its chosen cell, clamped to the grid; the clamped
    // cell is written back into the record.
    [[nodiscard]] static std::shared_ptr<Hero> createSingleHero(const std::shared_ptr<HeroInfo>& info);
    // The assisting friend's main hero at the centre of the cell its record
    // gives (clamped to the grid).
    [[nodiscard]] static std::shared_ptr<AssistHero> createSingleAssistHero(const std::shared_ptr<HeroInfo>& info);
    // A protected ally at the centre of the cell (clamped to the grid).
    [[nodiscard]] static std::shared_ptr<NPC> createSingleNpc(const std::shared_ptr<HeroInfo>& info, int column,
                                                              int row);

    // The obstacles: a stone of that level or an iron block at the centre of
    // the cell, put on the field (filed in blockItems at the frame's end).
    static std::shared_ptr<Stone> createStone(int level, int column, int row);
    static std::shared_ptr<Iron> createIron(int column, int row);

    // The creation table: each enemy class with the maker of its role. Tests
    // put their own makers in and take them out again.
    static void setMaker(MonsterClass kind, Maker maker);
    static void resetMakers();

    // ---- the monster pool
    // Builds the pool (one group per schedule entry, in order), its copy and
    // the summon cache of the battle described by vo, after clear(). Random
    // start rows are drawn on the battle stream and written into the entries.
    static void initLevelMonsters(const GameSceneVO& vo);
    // Every group of the pool and the copy drops its monsters (those never
    // added to the battle go with them); the three lists are emptied.
    static void clear();
    // The first cached guard (or mirror) of that boss, taken out of the cache;
    // null when none is left.
    [[nodiscard]] static std::shared_ptr<Monster> getGuard(int bossHeroId);
    [[nodiscard]] static std::shared_ptr<Monster> getMirror(int bossHeroId);
    // The opening battle's script: the boss of the first boss group whose
    // first monster has that hero id, set to the group's level; null if none.
    [[nodiscard]] static std::shared_ptr<Monster> getBossByID(int heroId);
    // One group of the entry (previous: the entry before it, for the start-row
    // rule). Formations: 0 and 4 one monster (0 with the entry's data), 1
    // square, 2 wedge, 3 every other row; any other value gives no monsters.
    [[nodiscard]] static std::vector<std::shared_ptr<Monster>> buildGroup(EnemySDS& entry, const EnemySDS* previous);

    // The pool, consumed by the scene as groups enter; the copy, as built.
    static inline std::vector<std::shared_ptr<MonsterPoolItemData>> monsterPool;
    static inline std::vector<std::shared_ptr<MonsterPoolItemData>> monsterPoolCopy;
    // A guard or mirror built in advance, with the hero id of its boss.
    struct CachedSummon {
        int masterID = 0;
        int enemyType = 0;
        std::shared_ptr<Monster> monster;
    };
    static inline std::vector<CachedSummon> monsterCache;

private:
    static void fillSummonCache(const GameSceneVO& vo);
    [[nodiscard]] static std::shared_ptr<Monster> takeCached(int bossHeroId, int enemyType);

    [[nodiscard]] static std::vector<std::shared_ptr<Monster>> boatCrew(int boatHeroId, int row);
    [[nodiscard]] static std::map<MonsterClass, Maker>& makers();
};

}  // namespace varnholt
