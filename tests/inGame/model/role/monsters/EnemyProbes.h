#pragma once
// Rows and a battle for the enemies' tests: warriors of range 80 and archers
// of range 300 (speed 60, attack 95 and 85, 1000 HP, no defence), a shield
// soldier, a battle boat, a general, a soldier with growths, a weak warrior;
// charm, stun, a slowing debuff and the two weapon buffs; trap, projectile and boulder skills;
// piercing, one-shot, block-breaking and buff weapons; the stone and iron
// rows, the wall's invisibility; and the battle on the simulator (1/30 s, seed 11) with a 1000-HP wall
// online (offline the wall never falls below 1), the tutorial over and
// every test kind already in the monster manual.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/HeroConst.h"
#include "data/info/MonsterManual.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/sim/SimRoleView.h"
#include "inGame/view/IBattleViewFactory.h"
#include "support/BattleHarness.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace vtest {

enum EnemyRow {
    WARRIOR = 9101,
    ARCHER = 9102,
    SHIELD = 9103,
    BATTLE_BOAT = 9104,
    BOSS = 9105,
    GROWER = 9106,
    WEAK = 9107,
    HERO_ROW = 9110,
};
enum EnemyBuff { CHARM_5S = 12001, STUN_LONG = 4001, SLOWING = 3001 };
enum EnemySkill { TRAP = 710001, PIERCING = 710002, LIMIT2 = 710003, HALF_ON_BOSS = 710004, BOULDER = 710005, FAN3 = 710006 };
enum EnemyWeapon { PEN3 = 810001, PEN_ALL = 810002, KILLER = 810003, BREAKER = 810004, ICE = 810005, THUNDER = 810006 };

inline void fillTable(const std::string& table, const std::string& rows) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(("<root>" + rows + "</root>").c_str()));
    varnholt::StaticData::initMap(doc, table);
}

inline std::string row(const std::map<std::string, std::string>& fields) {
    std::string text = "<row>";
    for (const auto& [name, value] : fields) text += "<" + name + ">" + value + "</" + name + ">";
    return text + "</row>";
}

inline std::string enemyRow(int id, int classType, int type, int range, int atk,
                            std::map<std::string, std::string> extra = {}) {
    std::map<std::string, std::string> f{{"id", std::to_string(id)},
                                         {"classType", std::to_string(classType)},
                                         {"type", std::to_string(type)},
                                         {"range", std::to_string(range)},
                                         {"speed", "60"},
                                         {"HP", "1000"},
                                         {"atk", std::to_string(atk)},
                                         {"weight", "100"},
                                         {"hitAreaWidth", "60"},
                                         {"hitAreaHeight", "90"},
                                         {"thinkPeriod", "2000"},
                                         {"useBones", "1"},
                                         {"bulletRes", "arrow"}};
    for (auto& [k, v] : extra) f[k] = v;
    return row(f);
}

inline void fillEnemyRows() {
    using varnholt::HeroConst;
    fillTable("hero",
              enemyRow(WARRIOR, 1, 1, 80, 95) + enemyRow(ARCHER, 1, 3, 300, 85) + enemyRow(SHIELD, 10, 1, 80, 95) +
                  enemyRow(BATTLE_BOAT, 12, 3, 520, 85) + enemyRow(BOSS, 0, 1, 80, 95) +
                  enemyRow(GROWER, 1, 1, 80, 30,
                           {{"HP", "100"}, {"HPIncr", "20"}, {"atkIncr", "2.5"}, {"def", "100"}, {"defIncr", "10"}}) +
                  enemyRow(WEAK, 1, 1, 80, 5) + enemyRow(HERO_ROW, 0, 3, 300, 100) +
                  enemyRow(HeroConst::STONE_ID, 115, 1, 0, 0, {{"HP", "200"}, {"HPIncr", "50"}}) +
                  enemyRow(HeroConst::IRON_ID, 116, 1, 0, 0));
    fillTable("buff", row({{"id", "12001"}, {"type", "12"}, {"lastTime", "5000"}}) +
                          row({{"id", "4001"}, {"type", "4"}, {"lastTime", "100000"}}) +
                          row({{"id", "3001"}, {"type", "3"}, {"lastTime", "100000"}}) +
                          row({{"id", "90070"}, {"type", "2"}, {"lastTime", "1500"}}) +
                          row({{"id", "90069"}, {"type", "3"}, {"lastTime", "1000"}}) +
                          row({{"id", "81010000"}, {"type", "81"}, {"lastTime", "100000"}}));
    fillTable("skill", row({{"id", "710001"}, {"trapLastTime", "5000"}, {"trapDebuffs", "3001"}}) +
                           row({{"id", "710002"}, {"bulletSpd", "300"}, {"bulletHitLimit", "0"}}) +
                           row({{"id", "710003"}, {"bulletSpd", "300"}, {"bulletHitLimit", "2"}}) +
                           row({{"id", "710004"}, {"bulletSpd", "300"}, {"bossDamagePercent", "50"}}) +
                           row({{"id", "710005"}, {"hitEffectQuality", "0"}}) +
                           row({{"id", "710006"}, {"bulletSpd", "300"}, {"bulletVCount", "3"}}));
    fillTable("item", row({{"id", "810001"}, {"type", "1"}, {"logicType", "7"}, {"arrowPen", "3"}}) +
                          row({{"id", "810002"}, {"type", "1"}, {"logicType", "7"}, {"arrowPen", "-1"}}) +
                          row({{"id", "810003"}, {"type", "1"}, {"logicType", "8"}, {"onShotRate", "1"}}) +
                          row({{"id", "810004"}, {"type", "1"}, {"logicType", "30"}}) +
                          row({{"id", "810005"}, {"type", "1"}, {"logicType", "11"}, {"hitBuffID", "90070"}}) +
                          row({{"id", "810006"}, {"type", "1"}, {"logicType", "11"}, {"hitBuffID", "90069"}}));
}

inline varnholt::BattleSim::Options seed11(bool sea = false) {
    varnholt::BattleSim::Options options;
    options.seed = 11;
    options.isSeaBattle = sea;
    options.productTiming = false;  // the trimmed tables describe no art to time the roles by
    return options;
}

// The battle of the enemies' tests.
class EnemyBattle : public ::testing::Test {
protected:
    explicit EnemyBattle(bool sea = false) : battle(seed11(sea)) {}
    // Another battle set-up (seed, game type, description).
    explicit EnemyBattle(varnholt::BattleSim::Options options) : battle(std::move(options)) {}

    void SetUp() override {
        fillEnemyRows();
        _isNet = varnholt::ConfigInfo::ISNET;
        varnholt::ConfigInfo::ISNET = true;
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::curServerStep = varnholt::TutorialLogic::FINISHED_SERVER_STEP;
        varnholt::TutorialLogic::curStep = 0;
        varnholt::TutorialLogic::tempTime.reset();
        // Every kind met already: no popup pauses the battle (the sighting tests clear it).
        varnholt::MonsterManual::clear();
        varnholt::MonsterManual::init({WARRIOR, ARCHER, SHIELD, BATTLE_BOAT, GROWER, WEAK});
        battle.start();
        useTalents({});
        battle.runUntilFighting();
    }
    void TearDown() override {
        battle.teardown();
        varnholt::ConfigInfo::ISNET = _isNet;
        varnholt::TutorialLogic::curServerStep = 0;
        varnholt::TutorialLogic::curStep = 0;
        varnholt::MonsterManual::clear();
        varnholt::GameUtils::resetMyInfo();
    }

    // The player's wall talents (id, value at level 1), and a 1000-HP wall.
    void useTalents(const std::vector<std::pair<int, int>>& talents) {
        std::string rows;
        std::vector<std::shared_ptr<varnholt::WallTalentInfo>> owned;
        for (const auto& [id, value] : talents)
            rows += row({{"id", std::to_string(id)}, {"baseValue", std::to_string(value)}, {"valuePerLevel", "0"}});
        if (!rows.empty()) fillTable("wallTalent", rows);
        for (const auto& [id, value] : talents) owned.push_back(std::make_shared<varnholt::WallTalentInfo>(id, 1));
        varnholt::GameUtils::myInfo().setCurWallTalent(owned);
        varnholt::GameSceneUtil::myInfoDatas = std::make_shared<varnholt::MyInGameDataInfo>();
        varnholt::GameSceneUtil::myInfoDatas->initByMyInfo();
        varnholt::GameSceneUtil::myInfoDatas->setOrgCurHP(1000);
    }
    [[nodiscard]] static int wallHP() { return varnholt::GameSceneUtil::myInfoDatas->curHP(); }

    // A monster of the row made by the factory at x, with its level, put on
    // the field (filed at the next flush).
    std::shared_ptr<varnholt::Monster> spawn(int heroId, int row = 3, double x = 700, int level = 1) {
        auto monster = varnholt::MonsterFactory::createSingleMonster(heroId, varnholt::HeroConst::ENEMY_TYPE_MONSTER,
                                                                     row, static_cast<int>(x) - 960);
        monster->updateByLv(level);
        monster->addToScene();
        return monster;
    }
    // A monster held still where it is put (a long stun).
    std::shared_ptr<varnholt::Monster> standing(int heroId, int row, double x) {
        auto m = spawn(heroId, row, x);
        m->addBuff(STUN_LONG, 0);
        return m;
    }
    // A standing player-side role of 10000 HP.
    std::shared_ptr<varnholt::Hero> hero(int row, double x, double hp = 10000) {
        auto view = varnholt::GameFactory::viewFactory->makeRoleView(varnholt::RoleViewKind::Hero, HERO_ROW);
        auto h = varnholt::GameObject::create<varnholt::Hero>(HERO_ROW, view, row);
        h->setPos(x, varnholt::MonsterFactory::getPosyByGridY(row));
        h->setMaxHP(hp);
        h->setCurHP(hp);
        h->addToScene();
        return h;
    }
    void frames(int n) { battle.frames(n); }
    // Frames until the test holds (at most n); false when it never did.
    template <class Test>
    bool framesUntil(Test test, int n = 600) {
        for (int i = 0; i < n; ++i) {
            if (test()) return true;
            battle.frames(1);
        }
        return test();
    }
    static varnholt::SimRoleView& viewOf(const varnholt::Monster& m) {
        return dynamic_cast<varnholt::SimRoleView&>(*m.roleView);
    }

    BattleHarness battle;

private:
    bool _isNet = false;
};

}  // namespace vtest
