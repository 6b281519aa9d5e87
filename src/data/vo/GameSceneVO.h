#pragma once
// The description of the battle to fight: its game type, its level, whether it
// is fought on water, the per-battle key of the begin request, and the map its
// background, wall and sea boards come from. So far the fields the battle
// scene and the registry read; the set-ups per game type, the enemy schedule
// and the derived values join with the level files.
#include <memory>
#include <string>

#include "data/gameConst/LevelConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"

namespace varnholt {

class PlayerInfo;

class GameSceneVO {
public:
    // A LevelConst game type.
    std::string type;
    // The scene-level row of level-file battles; 0 for generated ones.
    int levelID = 0;
    // Fought on water (boats, land edges); only level-file battles of a
    // scene-level row with a sea board set it.
    bool isSeaBattle = false;
    // The per-battle key of the begin request.
    std::string key;
    // The assisting friend of a story battle (with its uid and main hero);
    // null without one.
    std::shared_ptr<PlayerInfo> assistInfo;
    // The map's name ("scene1" … "scene9", "sceneTraining", "raidMap1", …).
    std::string mapRes;

    // The multipliers of the monsters' HP, attack and defence and of the
    // crossbow's push on them. The set-ups per game type join with the level
    // files; until then every battle fights at 1.
    double monsterHPK = 1;
    double monsterAtkK = 1;
    double monsterDefK = 1;
    double qualitK = 1;
    [[nodiscard]] double getMonsterHPK() const { return monsterHPK; }
    [[nodiscard]] double getMonsterAtkK() const { return monsterAtkK; }
    [[nodiscard]] double getMonsterDefK() const { return monsterDefK; }
    [[nodiscard]] double getQualitK() const { return qualitK; }

    // The campaign's own levels, normal and hard.
    [[nodiscard]] bool isStoryMode() const { return type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD; }
    // What wins the battle: the arena and the raids by their kind, the
    // generated battles (tower, endless) and the opening by a standing wall,
    // the others by their level row.
    [[nodiscard]] int getLevelWinCondi() const {
        if (type == LevelConst::TYPE_PVP) return LevelConst::WIN_COND_PVP;
        if (type == LevelConst::TYPE_RAID_BOSS || type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS)
            return LevelConst::WIN_COND_RAID_BOSS;
        if (type == LevelConst::TYPE_TOWER || type == LevelConst::TYPE_ENDLESS || type == LevelConst::TYPE_TUTORIAL ||
            levelID == 0)
            return LevelConst::WIN_COND_WALL_LIVE;
        return StaticData::getSceneLevel(levelID)->winCondition();
    }

    [[nodiscard]] const std::string& getMapRes() const { return mapRes; }
    // The key of the map atlas: "res/sheet/inGameScenes/" + map name + ".atf".
    [[nodiscard]] std::string getAtlasPath() const { return "res/sheet/inGameScenes/" + getMapRes() + ".atf"; }
};

}  // namespace varnholt
