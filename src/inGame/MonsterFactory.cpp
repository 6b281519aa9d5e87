/*
 * Turns a battle's schedule into roles: initLevelMonsters has buildGroup lay out each entry's
 * formation, and every enemy in it comes from createSingleMonster. That function maps the enemy
 * type to a class, looks up the class's maker in a replaceable table and places the result right
 * of the grid. Once the pool is complete, the guards and mirrors its bosses can summon are built
 * in advance and cached until getGuard or getMirror hands them out. The lists and the table are
 * static and so shared by the whole program, which is why a new battle starts with clear(). Start
 * rows and guard kinds come from the battle's random stream, so the order of the draws affects the
 * result.
 */
#include "inGame/MonsterFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/EnemySDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/gameConst/SkillConst.h"
#include "engine/core/Trace.h"
#include "toolkit/utils/Random.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/AssistHero.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/NPC.h"
#include "inGame/model/role/Iron.h"
#include "inGame/model/role/Stone.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/BossMirror.h"
#include "inGame/model/role/monsters/Guard.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/model/role/monsters/PvpBoss.h"
#include "inGame/view/IBattleViewFactory.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// The view of a role of that kind; none without a battle's view factory.
std::shared_ptr<IRoleView> viewOf(RoleViewKind kind, int heroId) {
    // The skeleton clock is needed as well as the factory. Without either, the role is still
    // created, with a null view.
    if (!GameFactory::viewFactory || !GameFactory::skeletonClock) return nullptr;
    return GameFactory::viewFactory->makeRoleView(kind, heroId);
}

// A summoned guard or mirror, with its kind's view naming its boss.
template <class Summon>
MonsterFactory::Maker summonMaker(RoleViewKind kind) {
    // The maker captures nothing but the view kind; hero, row and master come from each order. The
    // view is requested at level 1, and the real level is set on the role later through
    // updateByLv.
    return [kind](const MonsterOrder& order) -> std::shared_ptr<Monster> {
        std::shared_ptr<IRoleView> view;
        if (GameFactory::viewFactory && GameFactory::skeletonClock)
            view = GameFactory::viewFactory->makeRoleView(kind, order.heroId, 1, order.masterHeroId);
        return GameObject::create<Summon>(order.heroId, view, order.row, order.masterHeroId);
    };
}

// The table of the classes built so far; the enemy classes add their rows.
std::map<MonsterClass, MonsterFactory::Maker> defaultMakers() {
    // Classes that classOf knows but that have no row here, such as Catapult or Tank, build
    // nothing until setMaker adds a maker for them.
    return {
        {MonsterClass::Monster,
         [](const MonsterOrder& order) {
             return GameObject::create<Monster>(order.heroId, viewOf(RoleViewKind::Monster, order.heroId), order.row);
         }},
        {MonsterClass::Boss,
         [](const MonsterOrder& order) -> std::shared_ptr<Monster> {
             return GameObject::create<Boss>(order.heroId, viewOf(RoleViewKind::Boss, order.heroId), order.row);
         }},
        {MonsterClass::PvpBoss,
         [](const MonsterOrder& order) -> std::shared_ptr<Monster> {
             // An arena opponent is its hero record; none without one.
             if (!order.data) return nullptr;
             std::shared_ptr<IRoleView> view;
             if (GameFactory::viewFactory && GameFactory::skeletonClock)
                 view = GameFactory::viewFactory->makeRoleView(RoleViewKind::PvpBoss, order.heroId, order.data->level());
             return GameObject::create<PvpBoss>(order.data, view, order.row);
         }},
        {MonsterClass::Guard, summonMaker<Guard>(RoleViewKind::Guard)},
        {MonsterClass::BossMirror, summonMaker<BossMirror>(RoleViewKind::BossMirror)},
    };
}

// A real cut towards zero, held inside the int range.
int whole(double value) {
    // Written as a negation so that NaN, which fails every comparison, also ends up at the lower
    // bound. Converting NaN or a value outside the int range to int would be undefined behaviour.
    if (!(value > -2e9)) return -2000000000;
    if (value > 2e9) return 2000000000;
    return static_cast<int>(value);
}

}  // namespace

// Built at the first call, so setMaker also works during static initialisation, whatever order the
// source files are initialised in.
std::map<MonsterClass, MonsterFactory::Maker>& MonsterFactory::makers() {
    static std::map<MonsterClass, Maker> table = defaultMakers();
    return table;
}

// An empty maker removes the row, after which createSingleMonster returns null for that class.
void MonsterFactory::setMaker(MonsterClass kind, Maker maker) {
    if (maker)
        makers()[kind] = std::move(maker);
    else
        makers().erase(kind);
}

void MonsterFactory::resetMakers() { makers() = defaultMakers(); }

// The column changes at the cell centres, not at the cell edges: x = 205 to 274 gives 0 and 275
// gives 1. At the edge x = 240 this still gives 0, while getCurGridXByPosx2 already gives 1.
int MonsterFactory::getCurGridXByPosx(double x) {
    return checkLineX(whole(std::floor((x - 170) / 70 + 0.5)) - 1);
}

int MonsterFactory::getCurGridXByPosx2(double x) { return checkLineX(getCurGridXByPosx3(x)); }

// Truncation goes towards zero, so x = 150 gives column 0 although it lies before the wall line;
// -1 starts at x = 100. On the far side x = 870 gives 10, which getCurGridXByPosx2 clamps to 9.
int MonsterFactory::getCurGridXByPosx3(double x) { return whole(whole(x - 170) / 70.0); }

// Rows change halfway between two row lines: y = 194 gives row 0 and y = 195 gives row 1.
int MonsterFactory::getCurGridYByPosy(double y) { return checkLineY(whole(std::floor((y - 160) / 70 + 0.5))); }

int MonsterFactory::checkLineX(int column) { return std::clamp(column, 0, 9); }

int MonsterFactory::checkLineY(int row) { return std::clamp(row, 0, 6); }

// When the result is false, out is left untouched, so callers must test the result first. Without
// a battle description a boss is an ordinary Boss.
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

// Returns null for an unknown type, for a class without a maker, or when the maker itself returns
// null. The order is completed before the maker runs, because the maker receives it as const and
// needs the crew in it.
std::shared_ptr<Monster> MonsterFactory::createSingleMonster(int heroId, int enemyType, int row, int xOffset,
                                                             int masterHeroId, std::shared_ptr<HeroInfo> data) {
    MonsterClass kind{};
    if (!classOf(enemyType, kind)) return nullptr;
    const auto maker = makers().find(kind);
    if (maker == makers().end()) return nullptr;
    // Clamped before the crew is built, so that crew and vehicle share the same row. The raid
    // boss's fixed row overrides whatever was asked for.
    row = checkLineY(row);
    if (kind == MonsterClass::RaidBoss) row = 5;
    MonsterOrder order{heroId, enemyType, row, masterHeroId, std::move(data), {}};
    if (kind == MonsterClass::MonsterBoat) order.crew = boatCrew(heroId, row);
    // The recursion goes one level deep, since a TankMonster gets no crew of its own. If that
    // class has no maker, the tank is built with an empty crew.
    if (kind == MonsterClass::Tank) {
        for (int i = 0; i < 2; ++i)
            if (auto crewman = createSingleMonster(HeroConst::ARCHER_ID, HeroConst::ENEMY_TYPE_TANK_MONSTER, row))
                order.crew.push_back(std::move(crewman));
    }
    auto monster = maker->second(order);
    // Enemies start right of the grid, whose last column centre is x = 835. An offset of 140, the
    // third column at the usual spacing, gives x = 1100.
    if (monster) monster->setPos(960 + xOffset, getPosyByGridY(row));
    return monster;
}

// Ids and counts are parallel lists of text. A missing count is taken as 0, and so is one that is
// not a number, so that id adds nobody.
std::vector<std::shared_ptr<Monster>> MonsterFactory::boatCrew(int boatHeroId, int row) {
    std::vector<std::shared_ptr<Monster>> crew;
    const auto boat = StaticData::getHero(boatHeroId);
    const auto& ids = boat->boatMonsters();
    const auto& counts = boat->boatMonstersCount();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int crewId = std::atoi(ids[i].c_str());
        const int count = i < counts.size() ? std::atoi(counts[i].c_str()) : 0;
        // Other hero types on the boat's list are passed over.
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

// Works on clamped local copies and leaves the record's cell as it was, unlike createSingleHero.
std::shared_ptr<AssistHero> MonsterFactory::createSingleAssistHero(const std::shared_ptr<HeroInfo>& info) {
    if (!info) return nullptr;
    const int column = checkLineX(info->inGamePosX);
    const int row = checkLineY(info->inGamePosY);
    auto hero = GameObject::create<AssistHero>(info, row);
    hero->setPos(getPosxByGridX(column), getPosyByGridY(row));
    return hero;
}

// The cell comes from the caller; the position stored in the record is not used.
std::shared_ptr<NPC> MonsterFactory::createSingleNpc(const std::shared_ptr<HeroInfo>& info, int column, int row) {
    if (!info) return nullptr;
    column = checkLineX(column);
    row = checkLineY(row);
    auto npc = GameObject::create<NPC>(info, row);
    npc->setPos(getPosxByGridX(column), getPosyByGridY(row));
    return npc;
}

// The row is clamped but the column is used as given, so the caller must pass one on the grid. The
// stone gets its position before it joins the scene.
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

// ---- the monster pool

std::vector<std::shared_ptr<Monster>> MonsterFactory::buildGroup(EnemySDS& entry, const EnemySDS* previous) {
    std::vector<std::shared_ptr<Monster>> group;
    int cols = 1;
    int rows = 1;
    // Both are set back to 1, since a failed read may have changed one of them; the entry then
    // counts as a single cell.
    if (!entry.readWave(cols, rows)) cols = rows = 1;
    const int enemyType = entry.enemyType();
    if (entry.yRandom) {
        // A new row while the entry before (of the same formation, the entry
        // not a boss) starts in the same one; with only one possible start row
        // the first draw stands.
        auto& stream = Random::battle();
        // The number of start rows from which the formation fits into the 7 rows: 3 rows leave 5
        // choices, 0 to 4, the last covering rows 4 to 6. For more than 7 rows the value is not
        // positive, and the start is held at 0 below.
        const int choices = 8 - rows;
        // Tests previous for null before reading it, and the loop condition below relies on that.
        // With a single choice, redrawing could never give a different row and the loop would not
        // end.
        const bool redraw = choices > 1 && previous && previous != &entry &&
                            enemyType != HeroConst::ENEMY_TYPE_BOSS && previous->formation == entry.formation;
        do {
            entry.startLine = std::max(0, static_cast<int>(stream.range(0, choices)));
        } while (redraw && previous->startLine == entry.startLine);
    }
    const int start = entry.startLine;
    // An entry without a spacing of its own puts its columns one cell width apart.
    const int spacing = entry.distanceX != 0 ? entry.distanceX : 70;
    // An enemy that cannot be built is left out, so a group can be smaller than its formation, or
    // empty. Rows past the grid are clamped by createSingleMonster and end up together in row 6.
    auto add = [&](int c, int r, std::shared_ptr<HeroInfo> data = nullptr) {
        if (auto monster = createSingleMonster(entry.id(), enemyType, start + r, c * spacing, 0, std::move(data)))
            group.push_back(std::move(monster));
    };
    const int h = rows / 2;
    switch (entry.formation) {
        // The one formation that passes the hero record on. The PvpBoss maker needs it and returns
        // null without one.
        case 0: add(0, 0, entry.data); break;
        case 4: add(0, 0); break;
        case 1:
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < rows; ++r) add(c, r);
            break;
        case 2:
            // The point at the front of the middle row; each row further out
            // starts one column later. With an even row count the row
            // rows / 2 stays empty.
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < rows; ++r) {
                    // With 5 rows, h is 2 and half is 2.5: column 0 holds row 2, column 1 rows 1
                    // to 3, column 2 rows 0 to 4. With 4 rows, half is exactly 2, so column 0 is
                    // empty and column 1 holds rows 1 and 3. An integer half would drop the middle
                    // row of an odd count.
                    const double half = rows / 2.0;
                    if ((r < half && c + r >= h) || (r > half && r - c <= h)) add(c, r);
                }
            break;
        case 3:
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < rows; r += 2) add(c, r);
            break;
        default: break;
    }
    return group;
}

// Entries must be built in schedule order, because buildGroup compares each start row with the one
// already written into the entry before.
void MonsterFactory::initLevelMonsters(const GameSceneVO& vo) {
    clear();
    const EnemySDS* previous = nullptr;
    for (const auto& entry : vo.monsterEnemys()) {
        auto group = buildGroup(*entry, previous);
        monsterPool.push_back(std::make_shared<MonsterPoolItemData>(
            entry->time, std::move(group), entry->level, entry->warning,
            entry->enemyType() == HeroConst::ENEMY_TYPE_BOSS, entry->data));
        previous = entry.get();
    }
    // Copies the list but not the groups. A group taken out of the pool stays in the copy, while a
    // change inside a group shows in both. It must be filled before fillSummonCache, which reads
    // it.
    monsterPoolCopy = monsterPool;
    fillSummonCache(vo);
}

void MonsterFactory::fillSummonCache(const GameSceneVO& vo) {
    std::vector<std::shared_ptr<MonsterPoolItemData>> candidates;
    for (const auto& group : monsterPoolCopy) {
        // Only groups of exactly one normal monster serve as models for guards. A kind found in
        // three such groups has three entries in the draw.
        if (group->monsters.size() != 1) continue;
        const auto& sds = group->monsters.front()->heroSds();
        if (sds && HeroConst::isNormalMonster(sds->classType())) candidates.push_back(group);
    }
    auto& stream = Random::battle();
    for (const auto& entry : vo.monsterEnemys()) {
        if (entry->enemyType() != HeroConst::ENEMY_TYPE_BOSS) continue;
        const int bossId = entry->id();
        const auto boss = StaticData::getHero(bossId);
        if (!boss) continue;
        for (const auto& text : boss->bossSkill()) {
            // Skill texts that come out as 0 and ids without a skill record are skipped.
            const int skillId = StaticData::changeType(0, text);
            if (skillId == 0) continue;
            const auto skill = StaticData::getSkill(skillId);
            if (!skill) continue;
            const int count = skill->bossSkillCountParam();
            if (skill->castType() == SkillConst::CAST_TYPE_BOSS_SUMMON) {
                // With fewer than two candidates no guard is cached for this skill, and no random
                // number is drawn.
                if (candidates.size() < 2) continue;
                for (int i = 0; i < count; ++i) {
                    // The draw comes before the build, so the random stream advances equally
                    // whether or not the guard can be made.
                    const auto& pick =
                        candidates[static_cast<std::size_t>(stream.integer(static_cast<double>(candidates.size())))];
                    const int kind = pick->monsters.front()->heroSds()->id();
                    auto guard = createSingleMonster(kind, HeroConst::ENEMY_TYPE_GUARD, 0, 0, bossId);
                    if (!guard) continue;
                    // A guard takes the level of the group it was modelled on, while a mirror
                    // below takes the level of its boss's entry. Both are built in row 0.
                    guard->updateByLv(pick->level);
                    monsterCache.push_back({bossId, HeroConst::ENEMY_TYPE_GUARD, std::move(guard)});
                }
            } else if (skill->castType() == SkillConst::CAST_TYPE_BOSS_MIRROR) {
                for (int i = 0; i < count; ++i) {
                    auto mirror = createSingleMonster(bossId, HeroConst::ENEMY_TYPE_BOSS_MIRROR, 0, 0, bossId);
                    if (!mirror) continue;
                    mirror->updateByLv(entry->level);
                    monsterCache.push_back({bossId, HeroConst::ENEMY_TYPE_BOSS_MIRROR, std::move(mirror)});
                }
            }
        }
    }
}

// A group still in both lists is disposed twice, so MonsterPoolItemData::dispose must allow a
// second call. Cached summons are just released.
void MonsterFactory::clear() {
    for (const auto& group : monsterPool) group->dispose();
    for (const auto& group : monsterPoolCopy) group->dispose();
    monsterPool.clear();
    monsterPoolCopy.clear();
    monsterCache.clear();
}

// Searches in the order the cache was filled. The monster is moved out before the erase, which
// destroys the entry and invalidates the iterator.
std::shared_ptr<Monster> MonsterFactory::takeCached(int bossHeroId, int enemyType) {
    const auto found = std::find_if(monsterCache.begin(), monsterCache.end(), [&](const CachedSummon& s) {
        return s.masterID == bossHeroId && s.enemyType == enemyType;
    });
    if (found == monsterCache.end()) return nullptr;
    auto monster = std::move(found->monster);
    monsterCache.erase(found);
    return monster;
}

std::shared_ptr<Monster> MonsterFactory::getGuard(int bossHeroId) {
    return takeCached(bossHeroId, HeroConst::ENEMY_TYPE_GUARD);
}

std::shared_ptr<Monster> MonsterFactory::getMirror(int bossHeroId) {
    return takeCached(bossHeroId, HeroConst::ENEMY_TYPE_BOSS_MIRROR);
}

// The boss stays in the pool, so repeated calls return the same object, and each call applies the
// group's level again.
std::shared_ptr<Monster> MonsterFactory::getBossByID(int heroId) {
    for (const auto& group : monsterPool) {
        if (!group->isBoss || group->monsters.empty()) continue;
        const auto& boss = group->monsters.front();
        if (!boss->heroSds() || boss->heroSds()->id() != heroId) continue;
        boss->updateByLv(group->level);
        return boss;
    }
    return nullptr;
}

}  // namespace varnholt
