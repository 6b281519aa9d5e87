#include "inGame/MonsterFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/Iron.h"
#include "inGame/model/role/Stone.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/view/IBattleViewFactory.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// The view of a role of that kind; none without a battle's view factory.
std::shared_ptr<IRoleView> viewOf(RoleViewKind kind, int heroId) {
    if (!GameFactory::viewFactory || !GameFactory::skeletonClock) return nullptr;
    return GameFactory::viewFactory->makeRoleView(kind, heroId);
}

// The table of the classes built so far; the enemy classes add their rows.
std::map<MonsterClass, MonsterFactory::Maker> defaultMakers() {
    return {
        {MonsterClass::Monster,
         [](const MonsterOrder& order) {
             return GameObject::create<Monster>(order.heroId, viewOf(RoleViewKind::Monster, order.heroId), order.row);
         }},
    };
}

// A real cut towards zero, held inside the int range.
int whole(double value) {
    if (!(value > -2e9)) return -2000000000;
    if (value > 2e9) return 2000000000;
    return static_cast<int>(value);
}

}  // namespace

std::map<MonsterClass, MonsterFactory::Maker>& MonsterFactory::makers() {
    static std::map<MonsterClass, Maker> table = defaultMakers();
    return table;
}

void MonsterFactory::setMaker(MonsterClass kind, Maker maker) {
    if (maker)
        makers()[kind] = std::move(maker);
    else
        makers().erase(kind);
}

void MonsterFactory::resetMakers() { makers() = defaultMakers(); }

int MonsterFactory::getCurGridXByPosx(double x) {
    return checkLineX(whole(std::floor((x - 170) / 70 + 0.5)) - 1);
}

int MonsterFactory::getCurGridXByPosx2(double x) { return checkLineX(getCurGridXByPosx3(x)); }

int MonsterFactory::getCurGridXByPosx3(double x) { return whole(whole(x - 170) / 70.0); }

int MonsterFactory::getCurGridYByPosy(double y) { return checkLineY(whole(std::floor((y - 160) / 70 + 0.5))); }

int MonsterFactory::checkLineX(int column) { return std::clamp(column, 0, 9); }

int MonsterFactory::checkLineY(int row) { return std::clamp(row, 0, 6); }

bool MonsterFactory::classOf(int enemyType, MonsterClass& out) {
    switch (enemyType) {
        case HeroConst::ENEMY_TYPE_BOSS: {
            const auto& vo = GameSceneUtil::vo;
            out = vo && vo->type == LevelConst::TYPE_PVP ? MonsterClass::PvpBoss : MonsterClass::Boss;
            return true;
        }
        case HeroConst::ENEMY_TYPE_MONSTER: out = MonsterClass::Monster; return true;
        case HeroConst::ENEMY_TYPE_GUARD: out = MonsterClass::Guard; return true;
        case HeroConst::ENEMY_TYPE_BOSS_MIRROR: out = MonsterClass::BossMirror; return true;
        case HeroConst::ENEMY_TYPE_CATAPULT: out = MonsterClass::Catapult; return true;
        case HeroConst::ENEMY_TYPE_MONSTER_BOAT: out = MonsterClass::MonsterBoat; return true;
        case HeroConst::ENEMY_TYPE_STEP: out = MonsterClass::StepMonster; return true;
        case HeroConst::ENEMY_TYPE_ELEPHANT: out = MonsterClass::Elephant; return true;
        case HeroConst::ENEMY_TYPE_TANK: out = MonsterClass::Tank; return true;
        case HeroConst::ENEMY_TYPE_TANK_MONSTER: out = MonsterClass::TankMonster; return true;
        case HeroConst::ENEMY_TYPE_WOOD_MAN: out = MonsterClass::WoodMan; return true;
        case HeroConst::ENEMY_TYPE_RAID_BOSS: out = MonsterClass::RaidBoss; return true;
        default: return false;
    }
}

std::shared_ptr<Monster> MonsterFactory::createSingleMonster(int heroId, int enemyType, int row, int xOffset,
                                                             int masterHeroId, std::shared_ptr<HeroInfo> data) {
    MonsterClass kind{};
    if (!classOf(enemyType, kind)) return nullptr;
    const auto maker = makers().find(kind);
    if (maker == makers().end()) return nullptr;
    row = checkLineY(row);
    if (kind == MonsterClass::RaidBoss) row = 5;
    MonsterOrder order{heroId, enemyType, row, masterHeroId, std::move(data), {}};
    if (kind == MonsterClass::MonsterBoat) order.crew = boatCrew(heroId, row);
    if (kind == MonsterClass::Tank) {
        for (int i = 0; i < 2; ++i)
            if (auto crewman = createSingleMonster(HeroConst::ARCHER_ID, HeroConst::ENEMY_TYPE_TANK_MONSTER, row))
                order.crew.push_back(std::move(crewman));
    }
    auto monster = maker->second(order);
    if (monster) monster->setPos(960 + xOffset, getPosyByGridY(row));
    return monster;
}

std::vector<std::shared_ptr<Monster>> MonsterFactory::boatCrew(int boatHeroId, int row) {
    std::vector<std::shared_ptr<Monster>> crew;
    const auto boat = StaticData::getHero(boatHeroId);
    const auto& ids = boat->boatMonsters();
    const auto& counts = boat->boatMonstersCount();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int crewId = std::atoi(ids[i].c_str());
        const int count = i < counts.size() ? std::atoi(counts[i].c_str()) : 0;
        if (StaticData::getHero(crewId)->type() != HeroConst::TYPE_WARRIOR) continue;
        for (int n = 0; n < count; ++n) {
            auto crewman = createSingleMonster(crewId, HeroConst::ENEMY_TYPE_MONSTER, row);
            if (!crewman) continue;
            crewman->forceNoBoat = true;
            crew.push_back(std::move(crewman));
        }
    }
    return crew;
}

std::shared_ptr<Hero> MonsterFactory::createSingleHero(const std::shared_ptr<HeroInfo>& info) {
    if (!info) return nullptr;
    info->inGamePosX = checkLineX(info->inGamePosX);
    info->inGamePosY = checkLineY(info->inGamePosY);
    auto hero = GameObject::create<Hero>(info, info->inGamePosY);
    hero->setPos(getPosxByGridX(info->inGamePosX), getPosyByGridY(info->inGamePosY));
    return hero;
}

std::shared_ptr<Stone> MonsterFactory::createStone(int level, int column, int row) {
    row = checkLineY(row);
    auto stone = GameObject::create<Stone>(level, viewOf(RoleViewKind::Stone, HeroConst::STONE_ID), row);
    stone->setPos(getPosxByGridX(column), getPosyByGridY(row));
    stone->addToScene();
    return stone;
}

std::shared_ptr<Iron> MonsterFactory::createIron(int column, int row) {
    row = checkLineY(row);
    auto iron = GameObject::create<Iron>(viewOf(RoleViewKind::Iron, HeroConst::IRON_ID), row);
    iron->setPos(getPosxByGridX(column), getPosyByGridY(row));
    iron->addToScene();
    return iron;
}

}  // namespace varnholt
