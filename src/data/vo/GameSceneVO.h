#pragma once
// The description of the battle to fight: its game type, its level, whether it
// is fought on water, the per-battle key of the begin request, and the map its
// background, wall and sea boards come from. So far the fields the battle
// scene and the registry read; the set-ups per game type, the enemy schedule
// and the derived values join with the level files.
#include <string>

namespace varnholt {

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

    [[nodiscard]] const std::string& getMapRes() const { return mapRes; }
    // The key of the map atlas: "res/sheet/inGameScenes/" + map name + ".atf".
    [[nodiscard]] std::string getAtlasPath() const { return "res/sheet/inGameScenes/" + getMapRes() + ".atf"; }
};

}  // namespace varnholt
