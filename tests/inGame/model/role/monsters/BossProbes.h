#pragma once
// Rows and a battle for the bosses' tests: generals of 1000 HP (10000 as
// bosses), attack 100, no defence, standing still unless said, each with the
// skill list of one behaviour; the boss skills with round cooldowns; the
// immunity buffs; a line row for every test boss in chapter 1, level 1; and
// a probe that opens the boss's cast flow to the tests. The battle is the
// enemies' (1/30 s, seed 11).
#include <map>
#include <memory>
#include <string>

#include "EnemyProbes.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/monsters/Boss.h"

namespace vtest {

enum BossRow {
    B_PLAIN = 9201,      // no skills, walks (speed 60)
    B_CHANGE = 9202,     // row changes, walks
    B_SLOT = 9203,       // a front area of cooldown 20000
    B_SUMMON = 9204,     // guards at 0.5, mirrors at 0.3 (three each)
    B_ARROW = 9205,      // arrow immunity at 0.99
    B_BUFF = 9206,       // buff immunity, cooldown 2000
    B_FLASH = 9207,      // flash, cooldown 2000
    B_FLASH_ATK = 9208,  // flash attack (3 strikes), cooldown 2000, and anti-invisibility
    B_ALL = 9209,        // every kind, walks
    B_OTHER = 9210,      // another boss with mirrors
    B_TWO = 9211,        // two front-area slots of cooldown 2000
};

enum BossSkill {
    S_CHANGE = 920001,
    S_FLASH = 920002,
    S_FLASH_ATK = 920003,
    S_FRONT = 920004,
    S_RANDOM = 920005,
    S_BULLET = 920006,
    S_IGNORE_BUFF = 920007,
    S_SUMMON = 920008,
    S_MIRROR = 920009,
    S_IGNORE_ARROW = 920010,
    S_ANTI = 920011,
    S_PAUSED = 920012,
    S_CAOPI3 = 920013,
    S_FRONT2 = 920014,
    S_TWIN = 300201,
    S_WUSHUANG = 920015,
    S_CAOPI1 = 920016,
};

enum BossBuff { B_BURN = 921001, B_STUN = 921002, B_ATK = 921003, B_ICE = 921004, B_BOLT = 921005,
                B_POISON = 921006, B_IMMUNE = 921090 };

inline std::string bossRow(int id, const std::string& skills, int speed = 0, int hp = 1000) {
    return enemyRow(id, 0, 1, 80, 100,
                    {{"speed", std::to_string(speed)}, {"HP", std::to_string(hp)}, {"bossSkill", skills},
                     {"weight", "1"}});
}

inline std::string skillRow(int id, int castType, std::map<std::string, std::string> extra = {}) {
    std::map<std::string, std::string> f{{"id", std::to_string(id)}, {"castType", std::to_string(castType)},
                                         {"cd", "2000"}, {"damage", "100"}, {"pauseTime", "0"},
                                         {"needAvatarShown", "0"}, {"bossDialog", "招$式"}};
    for (auto& [k, v] : extra) f[k] = v;
    return row(f);
}

inline std::string dialogRow(int id) {
    return row({{"id", std::to_string(id)}, {"monsterID", std::to_string(id)}, {"sceneID", "1"}, {"levelID", "1"}, {"hello", "来者何人"},
                {"hitEffect", "痛"}, {"arrowHitted", "箭雨"}, {"normalAtk", "看刀"}, {"hitWall", "破城"},
                {"castSkill", "施法"}, {"dead", "我不甘"}, {"wallHPLow", "城要破了"}});
}

inline void fillBossRows() {
    using varnholt::HeroConst;
    const std::string all = "920001$920002$920003$920004$920005$920006$920007$920008$920009$920010$920011";
    fillTable("hero",
              enemyRow(WARRIOR, 1, 1, 80, 95) + enemyRow(ARCHER, 1, 3, 300, 85) + enemyRow(HERO_ROW, 0, 3, 300, 100) +
                  bossRow(B_PLAIN, "", 60) + bossRow(B_CHANGE, "920001", 60) + bossRow(B_SLOT, "920004") +
                  bossRow(B_SUMMON, "920008$920009", 0, 5000) + bossRow(B_ARROW, "920010") +
                  bossRow(B_BUFF, "920007") + bossRow(B_FLASH, "920002") + bossRow(B_FLASH_ATK, "920003$920011") +
                  bossRow(B_ALL, all, 60) + bossRow(B_OTHER, "920009") + bossRow(B_TWO, "920014$920014"));
    fillTable("skill",
              skillRow(S_CHANGE, 2001) + skillRow(S_FLASH, 2003) + skillRow(S_FLASH_ATK, 2007, {{"bossSkillCountParam", "3"}}) +
                  skillRow(S_FRONT, 2, {{"cd", "20000"}, {"areaHCount", "3"}, {"areaVCount", "3"}}) +
                  skillRow(S_FRONT2, 2, {{"areaHCount", "3"}, {"areaVCount", "3"}}) +
                  skillRow(S_RANDOM, 5, {{"randomHitCount", "5"}, {"bossDamagePercent", "50"}}) +
                  skillRow(S_BULLET, 1, {{"bulletVCount", "3"}}) +
                  skillRow(S_IGNORE_BUFF, 2010, {{"heroBuffs", "921090"}}) +
                  skillRow(S_SUMMON, 2002, {{"bossSkillCondHPPer", "0.5"}, {"bossSkillCountParam", "3"}}) +
                  skillRow(S_MIRROR, 2004, {{"bossSkillCondHPPer", "0.3"}, {"bossSkillCountParam", "3"}}) +
                  skillRow(S_IGNORE_ARROW, 2006, {{"bossSkillCondHPPer", "0.99"}, {"heroBuffs", "921090"}}) +
                  skillRow(S_ANTI, 2011) +
                  skillRow(S_PAUSED, 2, {{"pauseTime", "1000"}, {"areaHCount", "3"}, {"areaVCount", "3"}}) +
                  skillRow(S_CAOPI3, 103) + skillRow(S_WUSHUANG, 15) +
                  skillRow(S_CAOPI1, 101, {{"pauseTime", "600"}}) +
                  skillRow(S_TWIN, 2, {{"areaHCount", "3"}, {"areaVCount", "1"}, {"resShow", "twinStrike$0$0"}}));
    fillTable("buff", row({{"id", "921001"}, {"type", "1"}, {"lastTime", "3000"}}) +
                          row({{"id", "921002"}, {"type", "4"}, {"lastTime", "100000"}}) +
                          row({{"id", "921003"}, {"type", "7"}, {"lastTime", "8000"}}) +
                          row({{"id", "921004"}, {"type", "2"}, {"lastTime", "2000"}}) +
                          row({{"id", "921005"}, {"type", "3"}, {"lastTime", "1000"}}) +
                          row({{"id", "921006"}, {"type", "6"}, {"lastTime", "4000"}}) +
                          row({{"id", "921090"}, {"type", "8"}, {"lastTime", "100000"}}) +
                          row({{"id", "4001"}, {"type", "4"}, {"lastTime", "100000"}}) +
                          row({{"id", "12001"}, {"type", "12"}, {"lastTime", "5000"}}) +
                          row({{"id", "81010000"}, {"type", "81"}, {"lastTime", "100000"}}));
    std::string dialogs;
    for (int id : {B_PLAIN, B_CHANGE, B_SLOT, B_SUMMON, B_ARROW, B_BUFF, B_FLASH, B_FLASH_ATK, B_ALL, B_OTHER, B_TWO})
        dialogs += dialogRow(id);
    fillTable("bossDialog", dialogs);
}

// Opens the cast flow of a boss to the tests.
class BossProbe : public varnholt::Boss {
public:
    using Boss::Boss;
    using Boss::castSkillBegin;
    using Boss::castSkillLogic;
    using Boss::castSkillView;
    using Boss::hasTargetInArea;
    using Boss::skillViewBegin;
    void setWushuangCount(int n) { _wushuangCount = n; }
};

class BossBattle : public EnemyBattle {
protected:
    void SetUp() override {
        EnemyBattle::SetUp();
        fillBossRows();
        _group = varnholt::GameSceneUtil::_groupID;
        _level = varnholt::GameSceneUtil::_levelID;
        varnholt::GameSceneUtil::_groupID = 1;
        varnholt::GameSceneUtil::_levelID = 1;
    }
    void TearDown() override {
        EnemyBattle::TearDown();
        varnholt::GameSceneUtil::_groupID = _group;
        varnholt::GameSceneUtil::_levelID = _level;
    }

    // A boss of the factory at x in the row, joined (filed with the next frame).
    std::shared_ptr<varnholt::Boss> boss(int heroId, int row = 3, double x = 700) {
        auto m = varnholt::MonsterFactory::createSingleMonster(heroId, varnholt::HeroConst::ENEMY_TYPE_BOSS, row,
                                                               static_cast<int>(x) - 960);
        auto b = std::dynamic_pointer_cast<varnholt::Boss>(m);
        if (!b) return nullptr;
        b->updateByLv(1);
        b->addToScene();
        frames(1);
        return b;
    }
    // A boss whose cast flow the test drives.
    std::shared_ptr<BossProbe> probe(int heroId, int row, double x) {
        auto view = varnholt::GameFactory::viewFactory->makeRoleView(varnholt::RoleViewKind::Boss, heroId);
        auto b = varnholt::GameObject::create<BossProbe>(heroId, view, row);
        b->setPos(x, varnholt::MonsterFactory::getPosyByGridY(row));
        b->updateByLv(1);
        b->addToScene();
        frames(1);
        return b;
    }
    [[nodiscard]] static int gameTime() { return varnholt::GameFactory::gameScene->gameTime(); }
    // The row whose registry list holds the boss, or -1.
    [[nodiscard]] static int filedRow(const varnholt::Monster& m) {
        for (std::size_t r = 0; r < varnholt::GameFactory::lineMonsters.size(); ++r)
            for (const auto& other : varnholt::GameFactory::lineMonsters[r])
                if (other.get() == &m) return static_cast<int>(r);
        return -1;
    }

private:
    int _group = 0;
    int _level = 0;
};

}  // namespace vtest
