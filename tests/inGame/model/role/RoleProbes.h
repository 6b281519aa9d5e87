#pragma once
// Test roles and rows for the role base: a monster whose think answer, attack
// and ends the tests choose, hero, buff, skill and item rows with round
// numbers, and a battle on the simulator (1/30 s frames, seed 3) to put them in.
#include <functional>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "data/gameConst/RoleState.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "inGame/GameFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/monsters/Monster.h"
#include "support/BattleHarness.h"
#include "inGame/BattleProbes.h"

namespace vtest {

// Hero rows: a skeletal foot soldier, a frame-clip one, a general, a
// catapult, a boat, a heavy soldier (weight 200), one without weight, a
// warrior and an archer crewman.
enum RoleRow {
    SOLDIER = 9001,
    CLIP_SOLDIER = 9002,
    GENERAL = 9003,
    CATAPULT = 9004,
    BOAT = 9005,
    HEAVY = 9006,
    WEIGHTLESS = 9007,
    CREW_WARRIOR = 9008,
    CREW_ARCHER = 9009,
};

// Buff rows, one per kind (the type in the id's thousands).
enum BuffRow {
    FIRE = 1001,
    ICE = 2001,
    LIGHTING = 3001,
    STUN = 4001,
    FREEZE = 5001,
    POSION = 6001,
    ATK_ADD = 7001,
    DAMAGE_DEC_20 = 8001,
    DAMAGE_DEC_50 = 8002,
    THINK_HALF = 9001,
    DOUBLEHPDEC = 10001,
    CHARM = 12001,
    ONE_SHOT = 91001,
    FOREVER_FIRE = 1002,
};

// Skill rows: 100 % of the attack, fans of 3 rows and of "every row".
enum SkillRow { AREA = 700001, FAN3 = 700002, FAN_ALL = 700003, AREA_DEBUFF = 700004 };

// Item rows: an armour halving melee hits, a weapon of the low-HP bonus 0.4,
// a ring shortening the think period by 1800 ms, a weapon reaching 50 px further.
enum ItemRow { MELEE_ARMOUR = 800001, LOW_HP_WEAPON = 800002, QUICK_RING = 800003, LONG_WEAPON = 800004 };

inline void fillRows(const std::string& table, const std::string& rows) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(("<root>" + rows + "</root>").c_str()));
    varnholt::StaticData::initMap(doc, table);
}

inline std::string heroRow(int id, int classType, int weight, bool bones = true, int type = 1,
                           const std::string& extra = "") {
    return "<row><id>" + std::to_string(id) + "</id><type>" + std::to_string(type) + "</type><classType>" +
           std::to_string(classType) + "</classType><range>100</range><weight>" + std::to_string(weight) +
           "</weight><speed>60</speed><hitAreaWidth>60</hitAreaWidth><hitAreaHeight>90</hitAreaHeight>"
           "<thinkPeriod>2000</thinkPeriod><useBones>" +
           (bones ? "1" : "0") + "</useBones>" + extra + "</row>";
}

inline std::string buffRow(int id, int type, int lastTime, int percent = 0, const std::string& res = "fx") {
    return "<row><id>" + std::to_string(id) + "</id><type>" + std::to_string(type) + "</type><lastTime>" +
           std::to_string(lastTime) + "</lastTime><heroAttrPercentChange>" + std::to_string(percent) +
           "</heroAttrPercentChange><buffRes>" + res + "</buffRes></row>";
}

inline void fillRoleRows() {
    fillRows("hero", heroRow(SOLDIER, 1, 100) + heroRow(CLIP_SOLDIER, 1, 100, false) + heroRow(GENERAL, 0, 100) +
                         heroRow(CATAPULT, 9, 100) +
                         heroRow(BOAT, 11, 100, true, 1,
                                 "<boatMonsters>9008$9009</boatMonsters><boatMonstersCount>3$2</boatMonstersCount>") +
                         heroRow(HEAVY, 1, 200) + heroRow(WEIGHTLESS, 1, 0) + heroRow(CREW_WARRIOR, 1, 100) +
                         heroRow(CREW_ARCHER, 1, 100, true, 3) + heroRow(1006, 1, 100, true, 3));
    fillRows("buff", buffRow(FIRE, 1, 3000) + buffRow(ICE, 2, 100000) + buffRow(LIGHTING, 3, 100000) +
                         buffRow(STUN, 4, 100000) + buffRow(FREEZE, 5, 100000) + buffRow(POSION, 6, 100000) +
                         buffRow(ATK_ADD, 7, 100000, 10) + buffRow(DAMAGE_DEC_20, 8, 100000, 20) +
                         buffRow(DAMAGE_DEC_50, 8, 100000, 50) + buffRow(THINK_HALF, 9, 100000, 50) +
                         buffRow(DOUBLEHPDEC, 10, 100000) + buffRow(CHARM, 12, 100000) + buffRow(ONE_SHOT, 91, 0) +
                         buffRow(FOREVER_FIRE, 1, -1, 0, ""));
    fillRows("skill",
             "<row><id>700001</id><damage>100</damage><hitEffectQuality>0</hitEffectQuality><resHit>hitFx</resHit></row>"
             "<row><id>700002</id><damage>50</damage><bulletVCount>3</bulletVCount></row>"
             "<row><id>700003</id><damage>50</damage><bulletVCount>-1</bulletVCount></row>"
             "<row><id>700004</id><damage>100</damage><hitDebuffs>10001</hitDebuffs></row>");
    fillRows("item",
             "<row><id>800001</id><type>2</type><logicType>13</logicType><damageTaken>0.5</damageTaken></row>"
             "<row><id>800002</id><type>1</type><logicType>3</logicType><lowHpHighAtk>0.4</lowHpHighAtk></row>"
             "<row><id>800003</id><type>3</type><logicType>18</logicType><thinkPeriodDec>1800</thinkPeriodDec></row>"
             "<row><id>800004</id><type>1</type><logicType>10</logicType><rangeAdd>50</rangeAdd></row>");
}

// A monster whose choices the test makes: it joins, walks, stops and decides
// as the role base does, without the enemies' march and stats.
class TestRole : public varnholt::Monster {
public:
    using Monster::Monster;

    void addToScene() override { LinesGameObject::addToScene(); }
    void stop() override { MovingGameObject::stop(); }
    void findEnmay() override {}
    void updateMove(double) override {}
    void updateAtk(double dt) override { ARole::updateAtk(dt); }
    void updateSkill(double dt) override { ARole::updateSkill(dt); }
    void onIDLEBegin() override {}

    std::function<bool()> onThink;
    int thinks = 0;
    int timerAtThink = 0;
    int strikes = 0;
    int frozenChanges = 0;

    bool think() override {
        ++thinks;
        timerAtThink = thinkTimer();
        return onThink ? onThink() : true;
    }
    void onFrozenChange() override { ++frozenChanges; }
    void onAtkEnd() override { setState(varnholt::RoleState::MOVE); }
    void onSkillEnd() override { setState(varnholt::RoleState::IDLE); }
    void onRushEnd() override { setState(varnholt::RoleState::IDLE); }
    void move() override { velocityX = SPEED_K * heroSds()->speed(); }

    // Stores an attack that counts its strikes, and enters ATK.
    void attack() {
        _atkFun = [this] { ++strikes; };
        setState(varnholt::RoleState::ATK);
    }
    void wear(int armourId, int weaponId) {
        if (armourId) _armor = varnholt::StaticData::getItem(armourId);
        if (weaponId) _weapon = varnholt::StaticData::getItem(weaponId);
    }
    using ARole::getBlockItemsInNormalAtkRange;
    using ARole::getMonsterTargetInNormalAtkRange;
    using ARole::skillViewBegin;
};

// A role of that row with a view of the battle's view factory (none outside
// a battle), at (x, the row's line), with the HP given, not yet filed.
inline std::shared_ptr<TestRole> makeRole(int heroId, int row = 3, double x = 600, double hp = 10000) {
    std::shared_ptr<varnholt::IRoleView> view;
    if (varnholt::GameFactory::viewFactory && varnholt::GameFactory::skeletonClock)
        view = varnholt::GameFactory::viewFactory->makeRoleView(varnholt::RoleViewKind::Monster, heroId);
    auto role = varnholt::GameObject::create<TestRole>(heroId, view, row);
    role->setPos(x, varnholt::MonsterFactory::getPosyByGridY(row));
    role->setMaxHP(hp);
    role->setCurHP(hp);
    return role;
}

inline varnholt::BattleSim::Options seed3() {
    varnholt::BattleSim::Options options;
    options.seed = 3;
    options.productTiming = false;  // the trimmed tables describe no art to time the roles by
    return options;
}

}  // namespace vtest
