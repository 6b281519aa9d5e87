#pragma once
// The hero skills' field on the simulator (1/30 s frames, seed 21): a hero of
// attack 500 at a chosen cell, standing monsters of 10000 HP without defence,
// still bosses and raid bosses, skill rows made for each case, and the probes
// that run a cast's view or logic step at once.
//
//     SkillField f;
//     f.skill(710002, 2, "<areaHCount>3</areaHCount><areaVCount>3</areaVCount>");
//     auto hero = f.b.hero(vtest::WARRIOR, 3, 3);
//     auto m = f.b.monster(vtest::SOLDIER, 3, 500);
//     vtest::castLogic(*hero, 710002);
//     EXPECT_EQ(vtest::lost(*m), hero->getSkillDamage(*StaticData::getSkill(710002)));
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/gameConst/RoleState.h"
#include "inGame/model/role/HeroProbes.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/RaidBoss.h"

namespace vtest {

// Runs the protected steps of a cast on any player-side role.
struct CastProbe : varnholt::ABaseHeroRole {
    static void logic(varnholt::ABaseHeroRole& role, int skillId) {
        (role.*(&CastProbe::castSkillLogic))(skillId);
    }
    static void anima(varnholt::ABaseHeroRole& role, int skillId) {
        (role.*(&CastProbe::castSkillAnima))(skillId);
    }
    // The points a Wushuang cast struck from.
    static void jumps(varnholt::ABaseHeroRole& role, std::vector<std::pair<double, double>> points) {
        role.*(&CastProbe::_wushuangPoint) = std::move(points);
    }
};
inline void castLogic(varnholt::ABaseHeroRole& role, int skillId) { CastProbe::logic(role, skillId); }
inline void castAnima(varnholt::ABaseHeroRole& role, int skillId) { CastProbe::anima(role, skillId); }

// A role of that monster class that stands where it is put and never thinks.
template <class Base>
class Still : public Base {
public:
    using Base::Base;
    void addToScene() override { varnholt::LinesGameObject::addToScene(); }
    bool think() override { return false; }
    void updateMove(double) override {}
    void stop() override { varnholt::MovingGameObject::stop(); }
};

// A boss that stands and never casts: the hit rules of the Boss class only.
class StillBoss : public Still<varnholt::Boss> {
public:
    using Still::Still;
    void updateCDSkills(double) override {}
};

// A raid boss that stands still.
using StillRaidBoss = Still<varnholt::RaidBoss>;

// HP lost since the 10000 a test monster starts with.
inline double lost(const varnholt::ARole& role, double from = 10000) { return from - role.curHP(); }

struct SkillField {
    SkillField() : b(21) {}

    // Adds a skill row (cast type, no pause, damage 100 %, no buffs) to the
    // table, keeping the rows the heroes of HeroProbes cast.
    void skill(int id, int castType, const std::string& extra = "") {
        _rows += "<row><id>" + std::to_string(id) + "</id><castType>" + std::to_string(castType) +
                 "</castType><cd>10000</cd><damage>100</damage>" + extra + "</row>";
        fillRows("skill", skillRow(ZERO_PAUSE, 4) + skillRow(CLONE, 29) +
                              skillRow(PORTRAIT, 4, "<pauseTime>1000</pauseTime><needAvatarShown>1</needAvatarShown>") +
                              skillRow(PLAIN_PAUSE, 4, "<pauseTime>500</pauseTime>") + _rows);
    }
    // A boss of the general's row (class type 0) at x in the row, filed.
    template <class T = StillBoss>
    std::shared_ptr<T> boss(int line, double x, double hp, double maxHp) {
        fillRows("bossDialog",
                 "<row><id>1</id><monsterID>" + std::to_string(GENERAL) +
                     "</monsterID><sceneID>0</sceneID><levelID>0</levelID><hello>来者何人</hello><hitEffect>痛</hitEffect>"
                     "<arrowHitted>箭雨</arrowHitted><normalAtk>看刀</normalAtk><hitWall>破城</hitWall>"
                     "<castSkill>施法</castSkill><dead>我不甘</dead><wallHPLow>城要破了</wallHPLow></row>");
        auto boss = varnholt::GameObject::create<T>(GENERAL, makeView(GENERAL), line);
        boss->setPos(x, varnholt::MonsterFactory::getPosyByGridY(line));
        boss->setMaxHP(maxHp);
        boss->setCurHP(hp);
        boss->addToScene();
        b.battle.frames(1);
        return boss;
    }
    std::shared_ptr<StillRaidBoss> raidBoss(int line, double x, double hp) {
        auto boss = varnholt::GameObject::create<StillRaidBoss>(GENERAL, makeView(GENERAL));
        boss->setPos(x, varnholt::MonsterFactory::getPosyByGridY(line));
        boss->setMaxHP(hp);
        boss->setCurHP(hp);
        boss->addToScene();
        b.battle.frames(1);
        return boss;
    }
    // A hero of that row with its own server id, at the cell, filed.
    std::shared_ptr<varnholt::Hero> hero(int row, int sid, int column, int line) {
        auto info = std::make_shared<varnholt::HeroInfo>(row, sid);
        info->inGamePosX = column;
        info->inGamePosY = line;
        auto h = varnholt::MonsterFactory::createSingleHero(info);
        h->addToScene();
        b.battle.frames(1);
        return h;
    }
    static std::shared_ptr<varnholt::IRoleView> makeView(int heroId) {
        return varnholt::GameFactory::viewFactory
                   ? varnholt::GameFactory::viewFactory->makeRoleView(varnholt::RoleViewKind::Boss, heroId)
                   : nullptr;
    }

    HeroBattle b;

private:
    std::string _rows;
};

}  // namespace vtest
