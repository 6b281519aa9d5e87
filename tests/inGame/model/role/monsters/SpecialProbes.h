#pragma once
// Rows and a battle for the special enemies: a catapult, a tank with its
// archer crew (hero 1006), a step monster of 900 HP and attack 60, an elephant
// of speed 40, a transport boat carrying three warriors and two archers, the
// four training targets (100 HP, no defence) and the raid boss (hero 9999) with
// its raid row; buffs of every kind the raid boss tells apart and the
// elephant's stun 4050000. The battle is the enemies' battle on seed 19.
#include <string>

#include "EnemyProbes.h"
#include "data/gameConst/HeroConst.h"
#include "data/info/MonsterManual.h"

namespace vtest {

enum SpecialRow {
    CATAPULT_ROW = 9301,
    TANK_ROW = 9302,
    STEP_ROW = 9303,
    ELEPHANT_ROW = 9304,
    BOAT_ROW = 9305,
    WOOD_MAN = 9311,
    WOOD_WOMAN = 9312,
    GOLD_MAN = 9313,
    HEART_MAN = 9314,
};
enum SpecialBuff {
    FIRE_BUFF = 1001,
    FREEZE_BUFF = 5001,
    POISON_BUFF = 6001,
    DOUBLE_BUFF = 10001,
    ELEPHANT_STUN = 4050000,
    // A hero's full damage guard (the refill's "invincible") and the wall's invisibility.
    GUARD_BUFF = 8001,
    WALL_INVI_BUFF = 81010000,
};

inline std::string specialHeroRows() {
    using varnholt::HeroConst;
    std::string rows = enemyRow(WARRIOR, 1, 1, 80, 95) + enemyRow(ARCHER, 1, 3, 300, 85) +
                       enemyRow(BOSS, 0, 1, 80, 95) + enemyRow(HERO_ROW, 0, 3, 300, 100) +
                       enemyRow(CATAPULT_ROW, 9, 3, 300, 200) + enemyRow(TANK_ROW, 15, 1, 80, 120) +
                       enemyRow(HeroConst::ARCHER_ID, 1, 3, 300, 40) +
                       enemyRow(STEP_ROW, 13, 1, 80, 60, {{"HP", "900"}}) +
                       enemyRow(ELEPHANT_ROW, 14, 1, 80, 100, {{"speed", "40"}}) +
                       enemyRow(BOAT_ROW, 11, 1, 80, 0,
                                {{"boatMonsters", std::to_string(WARRIOR) + "," + std::to_string(ARCHER)},
                                 {"boatMonstersCount", "3,2"}}) +
                       enemyRow(HeroConst::RAID_BOSS_ID, HeroConst::CLASS_TYPE_RAID_BOSS, 1, 80, 0, {{"speed", "0"}});
    const int targets[] = {WOOD_MAN, WOOD_WOMAN, GOLD_MAN, HEART_MAN};
    for (int i = 0; i < 4; ++i)
        rows += enemyRow(targets[i], HeroConst::CLASS_TYPE_WOOD_MAN + i, 1, 0, 0, {{"HP", "100"}, {"speed", "0"}});
    return rows;
}

inline void fillSpecialRows() {
    fillTable("hero", specialHeroRows());
    fillTable("buff", row({{"id", "12001"}, {"type", "12"}, {"lastTime", "5000"}}) +
                          row({{"id", "4001"}, {"type", "4"}, {"lastTime", "100000"}}) +
                          row({{"id", "4050000"}, {"type", "4"}, {"lastTime", "3000"}}) +
                          row({{"id", "1001"}, {"type", "1"}, {"lastTime", "100000"}}) +
                          row({{"id", "5001"}, {"type", "5"}, {"lastTime", "100000"}}) +
                          row({{"id", "6001"}, {"type", "6"}, {"lastTime", "100000"}}) +
                          row({{"id", "10001"}, {"type", "10"}, {"lastTime", "100000"}}) +
                          row({{"id", "8001"}, {"type", "8"}, {"lastTime", "5000"}, {"heroAttrPercentChange", "100"}}) +
                          row({{"id", "81010000"}, {"type", "81"}, {"lastTime", "5000"}}));
    fillTable("raid", row({{"id", "1"}, {"hp", "100000"}, {"atk", "250.7"}}));
    fillTable("raidMeng", row({{"id", "1"}, {"hp", "50000"}, {"atk", "90"}}));
    fillTable("bossDialog", row({{"monsterID", "9999"},
                                 {"sceneID", "0"},
                                 {"levelID", "0"},
                                 {"normalAtk", "吃我一锤"}}));
    varnholt::MonsterManual::init({WARRIOR, ARCHER, CATAPULT_ROW, TANK_ROW, varnholt::HeroConst::ARCHER_ID, STEP_ROW,
                                   ELEPHANT_ROW, BOAT_ROW, WOOD_MAN, WOOD_WOMAN, GOLD_MAN, HEART_MAN,
                                   varnholt::HeroConst::RAID_BOSS_ID});
}

inline varnholt::BattleSim::Options seed19(const std::string& gameType = "TYPE_NORMAL", bool sea = false) {
    varnholt::BattleSim::Options options;
    options.seed = 19;
    options.gameType = gameType;
    options.isSeaBattle = sea;
    options.productTiming = false;  // the trimmed tables describe no art to time the roles by
    return options;
}

// The frames a role's timer of `ms` takes to run out at 1/30 s a frame: each
// frame subtracts the frame time and the stored value drops its fraction.
inline int framesOfTimer(int ms) {
    int frames = 0;
    for (double t = ms; t > 0; ++frames) t = static_cast<int>(t - varnholt::BattleSim::FRAME_MS);
    return frames;
}

// The enemies' battle (a 1000-HP wall online, the tutorial over) on seed 19
// with the special rows.
class SpecialBattle : public EnemyBattle {
protected:
    explicit SpecialBattle(varnholt::BattleSim::Options options = seed19()) : EnemyBattle(std::move(options)) {}

    void SetUp() override {
        EnemyBattle::SetUp();
        fillSpecialRows();
    }

    // One enemy of the type made by the factory at x (row's line), put on the field.
    std::shared_ptr<varnholt::Monster> make(int heroId, int enemyType, int row, double x, int level = 1) {
        auto monster = varnholt::MonsterFactory::createSingleMonster(heroId, enemyType, row, static_cast<int>(x) - 960);
        if (!monster) return nullptr;
        monster->updateByLv(level);
        monster->addToScene();
        return monster;
    }
    // The simulator's clock in whole ms of battle.
    [[nodiscard]] int now() { return battle.scene().gameTime(); }
};

}  // namespace vtest
