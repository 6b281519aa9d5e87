#pragma once
// The description of one battle: its game type, level, times, arena and raid
// data, the per-battle key, the assisting friend and its schedule of enemy
// entries sorted by time. The launcher keeps one description, sets the game
// type (and for level files the level and chapter) and calls the set-up of
// that type; fields a set-up does not write keep their earlier values. Story,
// hard and instance levels and the scripted opening battle take their schedule
// from a level file; endless, tower, arena, wood-man training and the raids
// generate theirs on the battle stream.
//
// Derived values: the monster multipliers (captured by each set-up from the
// game type and its row), the arena parameters, the skills an enemy uses as a
// boss, the win condition, whether support items may be used, the resources to
// load, the map and the title.
//
// Decisions: entries with equal times keep the order they were made in (the
// sorts are stable); a generated entry whose kind list was empty (id 0) is
// left out like a level file's; an endless or tower row whose formation limit
// admits no group size (below 18) makes no formation groups, with one trace.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/vo/PreGameLoadingData.h"

namespace varnholt {

class EnemySDS;
class EndlessSDS;
class HeroInfo;
class PlayerInfo;
class PvpExpSDS;
class SceneLevelSDS;
struct MapLevelData;

class GameSceneVO {
public:
    static constexpr int TOWER_HARD_TIME_LIMIT = 300000;
    static constexpr int PVP_TIME_LIMIT = 180000;
    // The hard chapters from which every enemy also casts this skill.
    static constexpr int HARD_EXTRA_BOSS_SKILL = 200063;
    static constexpr int HARD_EXTRA_SKILL_GROUP = 3;

    // One arena parameter of the begin-battle reply.
    struct PvpParam {
        int id = 0;
        double value = 0;
    };

    // A LevelConst game type.
    std::string type;
    // The scene-level row of level-file battles and the wood-man training; 0
    // for generated ones.
    int levelID = 0;
    // The chapter of a story or hard level.
    int groupID = 1;
    // The schedule's length (ms).
    int maxTime = 0;
    // Hard levels and tower floors are lost, an arena fight drawn, at this time.
    int timeLimit = 0;
    // Fought on water (boats, land edges); only level-file battles of a
    // scene-level row with a sea board set it.
    bool isSeaBattle = false;
    // The friend whose main hero assists in a story battle.
    std::shared_ptr<PlayerInfo> assistInfo;
    // The per-battle key of the begin request.
    std::string key;
    // A raid boss's HP from the server.
    double raidBossHP = 0;
    [[nodiscard]] int raidLv() const { return _raidLv; }

    // The arena opponent's heroes, warriors first, then mages, then archers.
    std::vector<std::shared_ptr<HeroInfo>> pvpBossList;
    std::shared_ptr<const PvpExpSDS> targetPlayerPvpExpSDS;
    int pvpMSkill = 0;
    int pvpMSkillCount = 0;

    // The schedule, sorted by time.
    [[nodiscard]] const std::vector<std::shared_ptr<EnemySDS>>& monsterEnemys() const { return _monsterEnemys; }
    [[nodiscard]] const std::vector<PreGameLoadingData>& loadingDatas() const { return _loadingDatas; }

    // A map given directly (the battle simulator, tools); empty in the game,
    // where getMapRes() follows the game type.
    std::string mapRes;

    // ---- set-ups (each replaces the schedule)
    void updateByLevelData(const MapLevelData& data);
    void updateByEndless();
    void updateByTower();
    // A copy of params is kept (null: the table's values).
    void updateByPvp(std::vector<std::shared_ptr<HeroInfo>> bossList, int targetPvpLevel, int monsterLevel,
                     std::optional<std::vector<PvpParam>> params);
    void updateByWoodMan(int sceneLevelId);
    void updateByRaid(int lv);
    void updateByRaidSouthMan(int lv);
    // Empties the resource list and drops the assisting friend.
    void clear();

    // Story battles: begin and end dialogues, stars.
    [[nodiscard]] bool isStoryMode() const;

    // ---- multipliers of the monsters' HP, attack and defence and of the
    // crossbow's push on them; each set-up captures them for its type.
    double monsterHPK = 1;
    double monsterAtkK = 1;
    double monsterDefK = 1;
    double qualitK = 1;
    [[nodiscard]] double getMonsterHPK() const { return monsterHPK; }
    [[nodiscard]] double getMonsterAtkK() const { return monsterAtkK; }
    [[nodiscard]] double getMonsterDefK() const { return monsterDefK; }
    [[nodiscard]] double getQualitK() const { return qualitK; }

    // ---- arena parameters
    [[nodiscard]] double getPvpParamByID(int id) const;
    [[nodiscard]] double getPvpKBossSKillDamageVsHero() const { return getPvpParamByID(1); }
    [[nodiscard]] double getPvpKBossSKillDamageVsWall() const { return getPvpParamByID(2); }
    [[nodiscard]] double getPvpKBossHP() const { return getPvpParamByID(3); }
    [[nodiscard]] double getPvpKHeroSkillVsBoss() const { return getPvpParamByID(4); }

    // The skill ids the enemy of that hero id casts as a boss (texts; 0 none).
    [[nodiscard]] std::vector<std::string> getBossSkill(int heroId) const;
    // A LevelConst WIN_COND_… value.
    [[nodiscard]] int getLevelWinCondi() const;
    [[nodiscard]] bool isSupportEnable() const;
    // The distinct hero ids of the schedule in its order, each boat followed by
    // its crew's ids not yet listed.
    [[nodiscard]] std::vector<int> monsterIDS() const;
    // Builds loadingDatas (the in-battle player data must be ready).
    void caluteResToDownload();

    [[nodiscard]] std::string getMapRes() const;
    // The key of the map atlas: "res/sheet/inGameScenes/" + map name + ".atf".
    [[nodiscard]] std::string getAtlasPath() const;
    // The title the HUD shows.
    [[nodiscard]] std::string getLevelName() const;

private:
    class ResourceList;

    // Draws the endless and tower schedule of the row: spread, formation
    // groups, bosses (at bossTime, or drawn on a tower floor), throwers and
    // big ones.
    void generateFromEndlessRow(const EndlessSDS& row, bool tower);
    // A raid: one boss of that id at the start, 30 s.
    void setUpRaid(int lv, int bossId);
    // Captures the multipliers of the current type.
    void updateMultipliers();
    void sortSchedule();
    [[nodiscard]] std::shared_ptr<const SceneLevelSDS> sceneLevel() const;
    [[nodiscard]] std::shared_ptr<const EndlessSDS> towerRow() const;

    int _raidLv = 0;
    std::optional<std::vector<PvpParam>> _pvpParams;
    int _targetPvpLevel = 0;
    std::vector<std::shared_ptr<EnemySDS>> _monsterEnemys;
    std::vector<PreGameLoadingData> _loadingDatas;
};

}  // namespace varnholt
