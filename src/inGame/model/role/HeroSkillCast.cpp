/*
 * Carries out the skills of heroes and arena opponents from the hit point on. hitPoint chooses the
 * own or the borrowed skill, castOne runs its view step and starts or schedules its logic step,
 * and table sends the logic to a branch by cast type. The flow and the branches are templates over
 * the caster's class; where the two sides differ, they call overloads taking ABaseHeroRole or
 * PvpBoss, so overload resolution picks targets, team mates and directions. The battle lists in
 * GameFactory are the shared state, and the branches work on copies of them.
 */
#include "inGame/model/role/HeroSkillCast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/SpecSkillLogic.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Trap.h"
#include "inGame/model/Wall.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/ShadowLvBu.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/model/role/monsters/PvpBoss.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// The delay of a Wushuang cast's next jump (s, battle juggler).
constexpr double NEXT_JUMP_DELAY = 0.2;
// How far a foe may stand from a random area's centre, in x and in y (px).
constexpr double RANDOM_AREA_REACH = 105;

// Damage products (× 3, × 5) stay exact in 64 bits.
double product(std::int64_t damage, std::int64_t factor) { return static_cast<double>(damage * factor); }

// A raw hit: the whole amount off the HP, nothing in between.
void rawHit(ARole& role, double amount) { role.beHitted(amount, HitConst::TYPE_SKILL, 0, false, true); }

// For roles that are not bosses the factor is 1, so callers can multiply without testing first.
double bossFactor(const ARole& role, const SkillSDS& skill) { return role.isBoss() ? skill.bossDamagePercent() : 1; }

// Each of the row's debuffs as a skill buff carrying the damage, the hit of
// amount, and (with effect) the row's resHit on the view.
void strike(ARole& role, const SkillSDS& skill, int damage, double amount, int quality, bool effect = true) {
    // The debuffs go on before the damage, so they are already on the role when beHitted runs,
    // even if that hit kills it.
    for (const int buffId : SkillSDS::buffIds(skill.hitDebuffs())) role.addBuff(buffId, HitConst::TYPE_SKILL, damage);
    role.beHitted(amount, HitConst::TYPE_SKILL, quality);
    if (effect && role.roleView) role.roleView->addSkillEffectMC(skill.resHit());
}

// Copies a list of a derived role type into base pointers. The copy shares ownership, so the roles
// stay alive and a loop stays valid even if a strike changes the source list.
template <class List>
std::vector<std::shared_ptr<ARole>> asRoles(const List& list) {
    return {list.begin(), list.end()};
}

bool isRaidBoss(const ARole& role) { return dynamic_cast<const RaidBoss*>(&role) != nullptr; }
// The targets Lü Bu's strike treats as generals: the Boss class (bosses and
// arena opponents, raid bosses are not) and, for an opponent, the heroes.
bool takesGeneralsStrike(const ARole& role) {
    return dynamic_cast<const Boss*>(&role) != nullptr || dynamic_cast<const Hero*>(&role) != nullptr;
}

// Delayed calls hold this weak pointer, so a pending call does not keep the caster alive. The role
// must already be owned by a shared_ptr, otherwise shared_from_this throws.
template <class Role>
std::weak_ptr<Role> weakOf(Role& role) {
    return std::static_pointer_cast<Role>(role.shared_from_this());
}

}  // namespace

// ---- the flow from the hit point ----

void HeroSkillCast::hitPoint(ABaseHeroRole& caster, int ownSkillId) {
    // An id without a row ends the cast with no effect.
    const auto own = StaticData::findSkill(ownSkillId);
    if (!own) return;
    if (!SkillConst::isClone(own->castType())) return castOne(caster, *own, true);
    // A clone skill does nothing by itself here: the skill stored in _cloneSkillID is cast in its
    // place, with own set to false. If that id has no row, the cast has neither view nor logic.
    if (const auto lent = StaticData::findSkill(caster._cloneSkillID)) castOne(caster, *lent, false);
}

// Makes the same choice as the hero version. The caster keeps its static type PvpBoss through
// castOne, which is what selects the opponent's overloads further down.
void HeroSkillCast::hitPoint(PvpBoss& caster, int ownSkillId) {
    const auto own = StaticData::findSkill(ownSkillId);
    if (!own) return;
    if (!SkillConst::isClone(own->castType())) return castOne(caster, *own, true);
    if (const auto lent = StaticData::findSkill(caster._cloneSkillID)) castOne(caster, *lent, false);
}

template <class Role>
void HeroSkillCast::castOne(Role& caster, const SkillSDS& skill, bool own) {
    // The delayed calls below capture this id by value, so they don't depend on the skill
    // reference living that long.
    const int skillId = skill.id();
    // The view step has to come before the logic: it also runs the special skill logic, whose
    // drawn element everyFoe reads later.
    viewOf(caster, skill);
    if (own) {
        // An own skill with a pause gets just its view here; its logic is not started by this
        // function.
        if (caster.getSkillPauseTime(skill) == 0) caster.castSkillLogic(skillId);
    } else {
        // A borrowed skill's logic waits out what its pause has over the own one.
        const int ownPause = caster._skillSDS ? caster.getSkillPauseTime(*caster._skillSDS) : 0;
        // A borrowed pause of 800 ms against an own pause of 300 ms gives 0.5 s. If the own pause
        // is the longer one, max turns the negative difference into 0, so the delay is never below
        // zero.
        const double delay = std::max(0, caster.getSkillPauseTime(skill) - ownPause) / 1000.0;
        auto weak = weakOf(caster);
        engine::Stage::juggler().delayCall(
            GameFactory::owner(),
            BattleObserver::carry([weak, skillId] {
                // The caster may be gone or disposed by the time the delay ends, so both are
                // tested before its logic runs.
                if (auto self = weak.lock(); self && !self->disposed()) self->castSkillLogic(skillId);
            }),
            delay);
    }
    if (skill.castType() != SkillConst::CAST_TYPE_WUSHUANG) return;
    // Each Wushuang hit point is counted, puts the caster back to idle and schedules the next
    // skillViewBegin. No limit on the number of jumps is applied here.
    ++caster._wushuangCount;
    caster.setState(RoleState::IDLE);
    // Without a battle juggler the chain ends after this strike.
    if (!GameFactory::juggler) return;
    auto weak = weakOf(caster);
    GameFactory::juggler->delayCall(
        GameFactory::owner(),
        [weak, skillId] {
            if (auto self = weak.lock(); self && !self->disposed()) self->skillViewBegin(skillId);
        },
        NEXT_JUMP_DELAY);
}

// ---- the view step ----

void HeroSkillCast::view(ABaseHeroRole& caster, const SkillSDS& skill) { viewOf(caster, skill); }
void HeroSkillCast::view(PvpBoss& caster, const SkillSDS& skill) { viewOf(caster, skill); }

// Shows the cast and runs its special skill logic. A row with a special animation uses that in
// place of the picture for its cast type, which is why that branch returns before the switch.
template <class Role>
void HeroSkillCast::viewOf(Role& caster, const SkillSDS& skill) {
    // With true this shows the wall and crossbow effects; the buffs themselves come with the false
    // call in logicOf.
    wallAndCrossbowBuffs(caster, skill, true);
    const int side = sideOf(caster);
    const int damage = caster.getSkillDamage(skill);
    // The acting keys' effects are the model's, whether or not a view draws them.
    (void)SpecSkillLogic::run(caster, skill, damage, side);
    // The animation is added to the caster's _specAnimas before it is started, and gets the damage
    // already computed for this cast.
    if (auto anima = SkillConst::getSpecSkillAnimaInstance(skill.specAnima())) {
        caster._specAnimas.add(anima);
        anima->call(skill.id(), caster.x(), caster.y(), damage, side);
        return;
    }
    switch (skill.castType()) {
        case SkillConst::CAST_TYPE_BULLET: caster.skillShot(skill.id(), side); break;
        case SkillConst::CAST_TYPE_AREA_AT_FONT:
        // A Wushuang cast shares the front area's picture; its difference lies in the logic, which
        // strikes at each stored jump point.
        case SkillConst::CAST_TYPE_WUSHUANG: areaPicture(caster, skill); break;
        case SkillConst::CAST_TYPE_FULL_SCREEN: fullScreen(caster, skill, damage); break;
        case SkillConst::CAST_TYPE_BOSS_ANTI_INVI: bossSkillView(caster, skill); break;
        default: break;  // type 5 draws a clip per strike in its logic
    }
}

// ---- the logic step ----

void HeroSkillCast::logic(ABaseHeroRole& caster, const SkillSDS& skill) { logicOf(caster, skill); }
void HeroSkillCast::logic(PvpBoss& caster, const SkillSDS& skill) { logicOf(caster, skill); }

// Whatever the cast type, the team's buffs and then the wall and crossbow buffs go on before table
// deals its strikes, so they are in place when the branches ask for the skill damage.
template <class Role>
void HeroSkillCast::logicOf(Role& caster, const SkillSDS& skill) {
    // The false leaves NPCs out: for a hero's cast, the buffs go to the line-up heroes alone.
    const auto team = mates(caster, false);
    for (const int buffId : SkillSDS::buffIds(skill.heroBuffs()))
        for (const auto& mate : team)
            if (!mate->isDead) mate->addBuff(buffId, HitConst::TYPE_SKILL);
    wallAndCrossbowBuffs(caster, skill, false);
    table(caster, skill);
}

template <class Role>
void HeroSkillCast::table(Role& caster, const SkillSDS& skill) {
    // Cast types without a case do nothing in this step, so a new type needs an entry here unless
    // its view step or special skill does all the work.
    switch (skill.castType()) {
        case SkillConst::CAST_TYPE_AREA_AT_FONT: frontArea(caster, skill, caster.x(), caster.y(), false); break;
        case SkillConst::CAST_TYPE_WUSHUANG:
            // The loop runs over a copy, so a hit that changes _wushuangPoint cannot invalidate
            // it.
            for (const auto& [x, y] : std::vector<std::pair<double, double>>(caster._wushuangPoint))
                frontArea(caster, skill, x, y, true);
            break;
        case SkillConst::CAST_TYPE_ALL_MONSTER_AND_HEAL_ALL:
            // All foes are struck before the first mate is healed.
            everyFoe(caster, skill, false);
            for (const auto& mate : mates(caster, false)) heal(*mate, skill);
            break;
        case SkillConst::CAST_TYPE_ALL_MONSTER: everyFoe(caster, skill, false); break;
        case SkillConst::CAST_TYPE_ALL_MONSTER_AND_CD_HEROS:
            // Here each foe gets a single debuff, not the whole list, and randomHitCount serves as
            // the number of cooldowns to reset.
            everyFoe(caster, skill, true);
            resetCooldowns(caster, skill, skill.randomHitCount());
            break;
        case SkillConst::CAST_TYPE_RANDOM_TARGET: randomStrikes(caster, skill); break;
        case SkillConst::CAST_TYPE_RANDOM_AREA: randomAreas(caster, skill); break;
        case SkillConst::CAST_TYPE_AROUND: around(caster, skill, false); break;
        case SkillConst::CAST_TYPE_FRONT_AND_BACK_WING: around(caster, skill, true); break;
        case SkillConst::CAST_TYPE_STAR: star(caster, skill, false); break;
        case SkillConst::CAST_TYPE_STAR_ROUND_REC_ZHUO_TAI: star(caster, skill, true); break;
        case SkillConst::CAST_TYPE_LINES_CONTAIN_SELFLINE: crowdedRowsHit(caster, skill); break;
        case SkillConst::CAST_TYPE_LINE_TRAP: lineTraps(caster, skill); break;
        case SkillConst::CAST_TYPE_HERO_AROUND_TRAP: roundTraps(caster, skill); break;
        case SkillConst::CAST_TYPE_LINE_STONE: boulders(caster, skill); break;
        case SkillConst::CAST_TYPE_HEAL_LOWEST_HERO:
        case SkillConst::CAST_TYPE_HEAL_LOWEST_HERO_AND_NPC: {
            const bool npcs = skill.castType() == SkillConst::CAST_TYPE_HEAL_LOWEST_HERO_AND_NPC;
            // The result is null when no mate qualifies, and the cast then heals nobody.
            if (const auto lowest = lowestMate(caster, npcs)) heal(*lowest, skill);
            break;
        }
        case SkillConst::CAST_TYPE_HEAL_ALL_HEROS:
        case SkillConst::CAST_TYPE_HEAL_ALL_HEROS_AND_NPC:
            for (const auto& mate : mates(caster, skill.castType() == SkillConst::CAST_TYPE_HEAL_ALL_HEROS_AND_NPC))
                heal(*mate, skill);
            break;
        case SkillConst::CAST_TYPE_WALL_HEAL: wallHeal(caster, skill); break;
        case SkillConst::CAST_TYPE_CLONE_AND_RESETCD:
        case SkillConst::CAST_TYPE_CLONE_AND_RESETALLCD: cloneResets(caster, skill); break;
        case SkillConst::CAST_TYPE_LV_BU: shadows(caster); break;
        case SkillConst::CAST_TYPE_LV_BU_ADV:
        case SkillConst::CAST_TYPE_LV_BU_ADV2:
            // The shadows are summoned before the strike, so they appear even if lvBuStrike finds
            // no target.
            shadows(caster);
            lvBuStrike(caster, skill);
            break;
        case SkillConst::CAST_TYPE_CAOPI_1:
        case SkillConst::CAST_TYPE_CAOPI_2:
        case SkillConst::CAST_TYPE_CAOPI_3: caoPiStrike(caster, skill); break;
        case SkillConst::CAST_TYPE_CAOJIE_1:
        case SkillConst::CAST_TYPE_CAOJIE_2:
        case SkillConst::CAST_TYPE_CAOJIE_3: caoJieStrike(caster, skill); break;
        case SkillConst::CAST_TYPE_BOSS_ANTI_INVI: bossSkillLogic(caster, skill); break;
        default: break;  // 1, 13: their view step; 29: its borrowed cast; 40: its special skill
    }
}

// ---- the branches ----

template <class Role>
void HeroSkillCast::everyFoe(Role& caster, const SkillSDS& skill, bool oneDebuff) {
    // The damage is computed once, so all foes of this cast take the same base amount.
    const int damage = caster.getSkillDamage(skill);
    if (!oneDebuff) {
        // The list is a copy made before the first strike, so each foe is tested again just before
        // its own.
        for (const auto& foe : foes(caster))
            if (mayStrike(caster, *foe)) strike(*foe, skill, damage, damage, 0, false);
        return;
    }
    // The debuff of the element the special skill of this cast drew.
    const auto& debuffs = skill.hitDebuffs();
    // The index must lie inside the debuff list. With three debuffs, 2 picks the last one, while
    // -1 or 3 gives id 0: the foes then take the damage without a debuff.
    const int k = SpecSkillLogic::zhugeliangRandomInt();
    const int buffId =
        k >= 0 && k < static_cast<int>(debuffs.size()) ? std::atoi(debuffs[static_cast<std::size_t>(k)].c_str()) : 0;
    for (const auto& foe : foes(caster)) {
        if (!mayStrike(caster, *foe)) continue;
        if (buffId != 0) foe->addBuff(buffId, HitConst::TYPE_SKILL, damage);
        foe->beHitted(damage, HitConst::TYPE_SKILL, 0);
    }
}

template <class Role>
void HeroSkillCast::randomAreas(Role& caster, const SkillSDS& skill) {
    const int damage = caster.getSkillDamage(skill);
    // The centres are fixed before any strike, so foes that fall during the loop still mark their
    // area.
    const auto centres = randomAreaCentres(caster, skill);
    for (const auto& foe : foes(caster))
        for (const auto& centre : centres) {
            const bool near = foe == centre || (std::abs(foe->x() - centre->x()) <= RANDOM_AREA_REACH &&
                                                std::abs(foe->y() - centre->y()) <= RANDOM_AREA_REACH);
            // Testing mayStrike for each centre stops further strikes on a foe that an earlier one
            // has killed.
            if (!near || !mayStrike(caster, *foe)) continue;
            strike(*foe, skill, damage, damage * bossFactor(*foe, skill), skill.hitEffectQuality());
            // Where areas overlap, this decides how often a foe is hit. Standing near three
            // centres, it takes three strikes if struckOncePerCentre is true; otherwise the break
            // leaves it with one.
            if (!struckOncePerCentre(caster)) break;
        }
}

template <class Role>
void HeroSkillCast::around(Role& caster, const SkillSDS& skill, bool wings) {
    const int column = MonsterFactory::getCurGridXByPosx(caster.x());
    const int row = caster.vIndex();
    // Centres the area on the caster's row. A height of 3 starts one row above; an even height of
    // 4 starts two above and so reaches just one below.
    const int top = row - skill.areaVCount() / 2;
    // The caster's own column is left out: the front part starts one column further on.
    areaHit(caster, skill, column + 1, top, skill.areaHCount(), skill.areaVCount(), false, false);
    if (!wings) {
        // The part behind the caster has a fixed width of three columns, whatever areaHCount says.
        areaHit(caster, skill, column - 3, top, 3, skill.areaVCount(), false, false);
        // The wall counts as reached when the rear part touches column 0 or less, so from column 3
        // or lower.
        wallHit(caster, skill, column - 3 <= 0);
        return;
    }
    // The wings cover the caster's column and the one behind it, three rows up and down. In the
    // caster's own row the rear cell is skipped, which leaves 13 cells, each hit as a strict 1 by
    // 1 area.
    for (int dy = -3; dy <= 3; ++dy) {
        if (dy != 0) areaHit(caster, skill, column - 1, row + dy, 1, 1, true, false);
        areaHit(caster, skill, column, row + dy, 1, 1, true, false);
    }
    wallHit(caster, skill, column - 1 <= 0);
}

template <class Role>
void HeroSkillCast::star(Role& caster, const SkillSDS& skill, bool square) {
    const int column = MonsterFactory::getCurGridXByPosx(caster.x());
    const int row = caster.vIndex();
    const int radius = skill.starRadio();
    // In the square form the skill's hit debuffs go on the caster itself. The same flag is passed
    // to areaHit as noDebuffs, so the struck foes don't get them.
    if (square)
        for (const int buffId : SkillSDS::buffIds(skill.hitDebuffs())) caster.addBuff(buffId, HitConst::TYPE_SKILL);
    // The cells within the radius form a diamond, counted in steps along rows and columns: radius
    // 2 covers 13 cells. The square form takes the full block, 25 cells for the same radius.
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            if (square || std::abs(dx) + std::abs(dy) <= radius)
                areaHit(caster, skill, column + dx, row + dy, 1, 1, true, square);
    // From column 2, a radius of 2 reaches column 0 and with it the wall.
    wallHit(caster, skill, column - radius <= 0);
}

template <class Role>
void HeroSkillCast::crowdedRowsHit(Role& caster, const SkillSDS& skill) {
    const int damage = caster.getSkillDamage(skill);
    // areaHCount is used here as the number of rows to strike, not as a width.
    for (const int row : crowdedRows(caster, caster.vIndex(), skill.areaHCount(), false))
        for (const auto& foe : foesOfRow(caster, row))
            if (mayStrike(caster, *foe)) strike(*foe, skill, damage, damage * bossFactor(*foe, skill), 0);
    wallHit(caster, skill, true);
}

template <class Role>
void HeroSkillCast::lineTraps(Role& caster, const SkillSDS& skill) {
    const int damage = caster.getSkillDamage(skill);
    const int first = MonsterFactory::getCurGridXByPosx(caster.x());
    for (const int row : crowdedRows(caster, caster.vIndex(), skill.areaHCount(), true)) {
        // Each cell from the caster's column to the end of its firing direction gets a trap of its
        // own.
        for (const int column : trapColumns(caster, first)) {
            auto trap = GameObject::create<Trap>(skill.id(), damage,
                                                 SpecSkillLogic::trapView(skill.resBG(), skill.useSkeleton()), column,
                                                 row, true, false, 0);
            // A side of -1 means an opponent cast it, and the trap has to know that.
            trap->isFromBoss = sideOf(caster) == -1;
            trap->setPos(MonsterFactory::getPosxByGridX(column), MonsterFactory::getPosyByGridY(row));
        }
        // Besides the traps, the foes already in the row take three times the damage at once: 400
        // becomes 1200, with no debuffs added.
        for (const auto& foe : foesOfRow(caster, row))
            if (mayStrike(caster, *foe))
                foe->beHitted(product(damage, 3), HitConst::TYPE_SKILL, skill.hitEffectQuality());
    }
    wallHit(caster, skill, true);
}

template <class Role>
void HeroSkillCast::roundTraps(Role& caster, const SkillSDS& skill) {
    for (const auto& mate : randomMates(caster, skill.randomHitCount())) {
        // The damage comes from the mate the trap is laid around, not from the caster, so traps of
        // one cast can differ in strength.
        auto trap = GameObject::create<Trap>(skill.id(), mate->getSkillDamage(skill),
                                             SpecSkillLogic::trapView(skill.resBG(), skill.useSkeleton()),
                                             MonsterFactory::getCurGridXByPosx(mate->x()), mate->vIndex(), true, false,
                                             skill.starRadio());
        trap->isFromBoss = sideOf(caster) == -1;
        // The trap sits at the mate's exact position, while the cell passed above is derived from
        // that position.
        trap->setPos(mate->x(), mate->y());
    }
}

template <class Role>
void HeroSkillCast::boulders(Role& caster, const SkillSDS& skill) {
    // One damage value and one start column serve all boulders of the cast; they differ by row.
    const int damage = caster.getSkillDamage(skill);
    const int column = boulderColumn(caster, MonsterFactory::getCurGridXByPosx(caster.x()));
    const auto& factory = GameFactory::viewFactory;
    const auto& rolling = skill.resBG();
    const auto& birth = skill.resShow();
    // Skeleton sets for a row with useSkeleton, else clips of its skill sheets.
    const auto picture = [&](const std::vector<std::string>& res, bool once) -> std::shared_ptr<engine::DisplayObject> {
        // Without a view factory or a resource name there is no picture, but the boulder is still
        // created and placed.
        if (!factory || res.empty() || res[0].empty()) return nullptr;
        return skill.useSkeleton() ? factory->makeSkillArmature(res[0], false, once) : SpecSkillLogic::trapView(res, false);
    };
    for (const int row : GameFactory::getMostMonsterCountLines(caster.vIndex(), skill.areaHCount(), true)) {
        auto boulder = GameObject::create<StoneTrap>(skill.id(), damage, picture(rolling, false), picture(birth, true),
                                                     row, true, false);
        boulder->isFromBoss = sideOf(caster) == -1;
        boulder->setPos(MonsterFactory::getPosxByGridX(column), MonsterFactory::getPosyByGridY(row));
    }
}

// Picks the two rows for the shadows from a base row of 0, 3 or 6. A caster standing in one of
// these uses it; otherwise the one with the fewest foes is taken. From row 4, with two foes in row
// 0 and one each in rows 3 and 6, the base is 3 and the shadows go to rows 1 and 5.
std::pair<int, int> HeroSkillCast::shadowRows(int casterRow, bool opponent) {
    int by = casterRow;
    if (by != 0 && by != 3 && by != 6) {
        const auto count = [opponent](int row) -> std::size_t {
            if (opponent)
                return static_cast<std::size_t>(std::count_if(GameFactory::heros.begin(), GameFactory::heros.end(),
                                                               [row](const auto& hero) { return hero->vIndex() == row; }));
            // A row beyond the list counts as empty, which avoids an index out of range.
            return row < static_cast<int>(GameFactory::lineMonsters.size())
                       ? GameFactory::lineMonsters[static_cast<std::size_t>(row)].size()
                       : 0;
        };
        by = 0;
        // The strict comparison keeps the earlier row on a tie.
        for (const int row : {3, 6})
            if (count(row) < count(by)) by = row;
    }
    if (by == 0) return {2, 5};
    if (by == 3) return {1, 5};
    return {1, 4};
}

template <class Role>
void HeroSkillCast::shadows(Role& caster) {
    const auto [first, second] = shadowRows(caster.vIndex(), sideOf(caster) == -1);
    for (const int row : {first, second}) {
        // The start column is drawn anew for each row, and freeColumn turns it into the column
        // used.
        const int column = ShadowLvBu::freeColumn(row, shadowStartColumn(caster));
        (void)ShadowLvBu::summon(caster.heroSds()->id(), row, MonsterFactory::getPosxByGridX(column),
                                 caster.getNormalAtkDamage(), sideOf(caster) == -1);
    }
}

template <class Role>
void HeroSkillCast::lvBuStrike(Role& caster, const SkillSDS& skill) {
    // With no target to hit, the strike ends without effect.
    const auto target = lvBuTarget(caster);
    if (!target) return;
    const int damage = caster.getSkillDamage(skill);
    const bool whole = skill.castType() == SkillConst::CAST_TYPE_LV_BU_ADV2;
    if (isRaidBoss(*target)) {
        // A raid boss takes five times the damage as an ordinary skill hit, so unlike the branches
        // below its amount does not depend on the target's HP.
        target->beHitted(product(damage, 5), HitConst::TYPE_SKILL, 0);
    } else if (takesGeneralsStrike(*target)) {
        // The lesser form takes half of the current HP plus the damage: with 10000 HP left and a
        // damage of 800, that is 5800. The stronger form takes the full maximum.
        rawHit(*target, whole ? target->maxHP() : target->curHP() / 2 + damage);
    } else {
        // For ordinary targets both forms amount to at least the HP they have left.
        rawHit(*target, whole ? target->maxHP() : target->curHP());
    }
}

// Strikes the nearest mark with a raw hit sized by its maximum HP, not by what is left. With a
// maximum of 9000 and a damage of 500, the three forms take 5000, 6000 and 9000.
template <class Role>
void HeroSkillCast::caoPiStrike(Role& caster, const SkillSDS& skill) {
    const int damage = caster.getSkillDamage(skill);
    for (const auto& target : nearestMarks(caster, 1)) {
        if (isRaidBoss(*target)) {
            // A raid boss is kept out of the share of maximum HP and takes five times the damage,
            // here as a raw hit.
            rawHit(*target, product(damage, 5));
            continue;
        }
        const double max = target->maxHP();
        switch (skill.castType()) {
            case SkillConst::CAST_TYPE_CAOPI_1: rawHit(*target, damage + max / 2); break;
            case SkillConst::CAST_TYPE_CAOPI_2: rawHit(*target, max * 2 / 3); break;
            default: rawHit(*target, max); break;
        }
    }
}

template <class Role>
void HeroSkillCast::caoJieStrike(Role& caster, const SkillSDS& skill) {
    const int damage = caster.getSkillDamage(skill);
    // The number of marks is the cast type's distance from the first form plus one, so the three
    // constants must stay consecutive for the forms to strike one, two and three.
    const int count = skill.castType() - SkillConst::CAST_TYPE_CAOJIE_1 + 1;
    for (const auto& target : nearestMarks(caster, count)) {
        // Unlike in strike, the damage comes before the debuffs, and these are added without a
        // damage value.
        target->beHitted(damage, HitConst::TYPE_SKILL, 0);
        for (const int buffId : SkillSDS::buffIds(skill.hitDebuffs())) target->addBuff(buffId, HitConst::TYPE_SKILL);
        // hitEffectQuality serves as the push-back argument here. The cast gives null for roles
        // outside the Boss class, such as heroes, so those are not pushed.
        if (auto boss = std::dynamic_pointer_cast<Boss>(target)) boss->forceHitBack(skill.hitEffectQuality(), false);
    }
}

// Fills the HP to the maximum; the skill row supplies just the effect, not an amount.
void HeroSkillCast::heal(ARole& role, const SkillSDS& skill) {
    role.setCurHP(role.maxHP());
    if (role.roleView) role.roleView->addSkillEffectMC(skill.resHit());
}

// ---- what an arena opponent does otherwise ----

HeroSkillCast::Roles HeroSkillCast::foes(const ABaseHeroRole&) {
    // Collects into a new list, so callers can strike while the battle's own list changes.
    Roles out;
    for (const auto& monster : GameFactory::monsters)
        if (monster->canHit()) out.push_back(monster);
    return out;
}

HeroSkillCast::Roles HeroSkillCast::foes(const PvpBoss&) {
    Roles out;
    for (const auto& hero : GameFactory::heros)
        if (hero->canHit()) out.push_back(hero);
    return out;
}

HeroSkillCast::Roles HeroSkillCast::foesOfRow(const ABaseHeroRole&, int row) {
    // Areas around a caster near the edge can name rows outside the grid; these give an empty
    // list.
    if (row < 0 || row >= static_cast<int>(GameFactory::lineMonsters.size())) return {};
    // This list is not filtered by canHit, so callers must test each foe with mayStrike.
    return asRoles(GameFactory::lineMonsters[static_cast<std::size_t>(row)]);
}

// Opponents have no list by row, so the hittable heroes are filtered by their row.
HeroSkillCast::Roles HeroSkillCast::foesOfRow(const PvpBoss& caster, int row) {
    Roles out;
    for (const auto& hero : foes(caster))
        if (hero->vIndex() == row) out.push_back(hero);
    return out;
}

bool HeroSkillCast::mayStrike(const ABaseHeroRole&, const ARole& foe) {
    // A foe that is not a Monster gives a null pointer and is refused.
    const auto* monster = dynamic_cast<const Monster*>(&foe);
    return monster && monster->canHit();
}

// The lists from foes were already filtered by canHit, so this test just catches heroes who died
// during the cast.
bool HeroSkillCast::mayStrike(const PvpBoss&, const ARole& foe) { return !foe.isDead; }

HeroSkillCast::Roles HeroSkillCast::mates(const ABaseHeroRole&, bool npcs) {
    Roles out;
    for (const auto& hero : GameFactory::heros)
        if (!hero->isDead) out.push_back(hero);
    // NPCs are looked up among all player roles, since the hero list does not supply them here.
    if (npcs)
        for (const auto& role : GameFactory::playerRoles)
            if (role->isNpc() && !role->isDead) out.push_back(role);
    return out;
}

// The npcs flag has no effect for opponents: their mates are the living opponents either way.
HeroSkillCast::Roles HeroSkillCast::mates(const PvpBoss&, bool) { return asRoles(PvpBoss::liveOpponents()); }

// Compares shares of HP, not amounts: 500 of 1000 is lower than 300 of 400. The assisting hero is
// passed over, NPCs count just when asked for, and the first role found wins a tie.
std::shared_ptr<ARole> HeroSkillCast::lowestMate(const ABaseHeroRole&, bool npcs) {
    std::shared_ptr<ABaseHeroRole> lowest;
    for (const auto& role : GameFactory::playerRoles) {
        if (role->isDead || role->isAssistHero()) continue;
        const bool hero = dynamic_cast<const Hero*>(role.get()) != nullptr;
        if (!hero && !(npcs && role->isNpc())) continue;
        if (!lowest || role->hpPercent() < lowest->hpPercent()) lowest = role;
    }
    return lowest;
}

std::shared_ptr<ARole> HeroSkillCast::lowestMate(const PvpBoss&, bool) {
    std::shared_ptr<PvpBoss> lowest;
    for (const auto& opponent : PvpBoss::liveOpponents())
        if (!lowest || opponent->hpPercent() < lowest->hpPercent()) lowest = opponent;
    return lowest;
}

HeroSkillCast::Roles HeroSkillCast::randomMates(const ABaseHeroRole&, int n) {
    return asRoles(GameFactory::getRandomHero(n));
}

HeroSkillCast::Roles HeroSkillCast::randomMates(const PvpBoss&, int n) {
    return asRoles(GameFactory::getRandomBoss(n));
}

std::vector<int> HeroSkillCast::crowdedRows(const ABaseHeroRole&, int row, int n, bool own) {
    return GameFactory::getMostMonsterCountLines(row, n, own);
}

std::vector<int> HeroSkillCast::crowdedRows(const PvpBoss&, int row, int n, bool own) {
    return GameFactory::getMostHeroCountLines(row, n, own);
}

HeroSkillCast::Roles HeroSkillCast::randomAreaCentres(const ABaseHeroRole&, const SkillSDS& skill) {
    // Despite the cast type's name, the centres are the nearest monsters, up to the count in the
    // row.
    return asRoles(GameFactory::getNearestMonsters(skill.randomHitCount()));
}

// The skill's own count is not used here; whatever getNearestHeros returns becomes the centres.
HeroSkillCast::Roles HeroSkillCast::randomAreaCentres(const PvpBoss&, const SkillSDS&) {
    return asRoles(GameFactory::getNearestHeros());
}

void HeroSkillCast::frontArea(ABaseHeroRole& caster, const SkillSDS& skill, double x, double y, bool) {
    // The row is taken from y rather than from the caster, because a Wushuang point can lie in
    // another row.
    const int row = MonsterFactory::getCurGridYByPosy(y);
    caster.hitTargetsInFrontArea(skill.id(), MonsterFactory::getCurGridXByPosx2(x + 70), row - skill.areaVCount() / 2,
                                 skill.areaHCount(), skill.areaVCount(), skill.oneShotPercent());
}

// Opponents strike toward lower columns, so the area's left edge is found by stepping back by its
// width: a near column of 8 and a width of 3 cover columns 6 to 8.
void HeroSkillCast::frontArea(PvpBoss& caster, const SkillSDS& skill, double x, double y, bool jump) {
    const int h = skill.areaHCount();
    const int v = skill.areaVCount();
    // From its own place the area starts behind the column toward the wall;
    // from a Wushuang jump point beside a hero, at the column beyond it.
    const int column = MonsterFactory::getCurGridXByPosx2(jump ? x + 70 : x - 70) - h + 1;
    const int row = jump ? MonsterFactory::getCurGridYByPosy(y) : caster.vIndex();
    caster.hitHeroInFrontArea(skill.id(), column, row - v / 2, h, v);
}

void HeroSkillCast::areaHit(ABaseHeroRole& caster, const SkillSDS& skill, int column, int row, int width,
                            int height, bool strict, bool noDebuffs) {
    caster.hitTargetsInArea(skill.id(), column, row, width, height, strict, skill.oneShotPercent(), noDebuffs);
}

// For opponents the strict flag is ignored and no one-shot chance is passed on.
void HeroSkillCast::areaHit(PvpBoss& caster, const SkillSDS& skill, int column, int row, int width, int height,
                            bool, bool noDebuffs) {
    caster.hitHeroInArea(skill.id(), column, row, width, height, noDebuffs);
}

// Callers work out whether the area touches the wall's side; without that the wall takes nothing.
void HeroSkillCast::wallHit(PvpBoss& caster, const SkillSDS& skill, bool reaches) {
    if (reaches) caster.skillWallHit(skill.id());
}

// The strikes are handed to the caster's own queue instead of being dealt in this call.
void HeroSkillCast::randomStrikes(ABaseHeroRole& caster, const SkillSDS& skill) { caster.queueHitAllMonsters(skill); }

void HeroSkillCast::randomStrikes(PvpBoss& caster, const SkillSDS& skill) { caster.queueHitAllHeros(skill.id()); }

// Heroes lay traps to the right, up to and including column 10: from column 7 that gives 7, 8, 9
// and 10. A start beyond 10 gives none.
std::vector<int> HeroSkillCast::trapColumns(const ABaseHeroRole&, int column) {
    std::vector<int> out;
    for (int c = column; c <= 10; ++c) out.push_back(c);
    return out;
}

// Opponents lay them the other way, down to and including column 0: from column 3 that gives 3, 2,
// 1 and 0.
std::vector<int> HeroSkillCast::trapColumns(const PvpBoss&, int column) {
    std::vector<int> out;
    for (int c = column; c >= 0; --c) out.push_back(c);
    return out;
}

int HeroSkillCast::shadowStartColumn(const ABaseHeroRole&) { return static_cast<int>(Random::battle().range(2, 5)); }

int HeroSkillCast::shadowStartColumn(const PvpBoss&) {
    return static_cast<int>(Random::battle().range(PvpBoss::SHADOW_COLUMN_FROM, PvpBoss::SHADOW_COLUMN_TO));
}

// A hittable role of the Boss class comes first, even if other monsters precede it in the list.
// Without one, the first hittable monster is taken, and null means there is none.
std::shared_ptr<ARole> HeroSkillCast::lvBuTarget(const ABaseHeroRole&) {
    for (const auto& monster : GameFactory::monsters)
        if (monster->canHit() && dynamic_cast<const Boss*>(monster.get())) return monster;
    for (const auto& monster : GameFactory::monsters)
        if (monster->canHit()) return monster;
    return nullptr;
}

std::shared_ptr<ARole> HeroSkillCast::lvBuTarget(const PvpBoss& caster) {
    const auto heroes = foes(caster);
    // This is the first hittable hero in list order, not the nearest one.
    return heroes.empty() ? nullptr : heroes.front();
}

HeroSkillCast::Roles HeroSkillCast::nearestMarks(const ABaseHeroRole&, int n) {
    return asRoles(GameFactory::getNearestBoss(n));
}

HeroSkillCast::Roles HeroSkillCast::nearestMarks(const PvpBoss&, int n) {
    return asRoles(GameFactory::getNearestHero(n));
}

void HeroSkillCast::resetCooldowns(ABaseHeroRole&, const SkillSDS& skill, int n) {
    if (const auto scene = GameFactory::gameScene) scene->resetHeroCDs(skill.id(), n, skill.id());
}

void HeroSkillCast::resetCooldowns(PvpBoss& caster, const SkillSDS& skill, int n) {
    caster.resetBossCDs(skill.id(), n);
}

void HeroSkillCast::cloneResets(ABaseHeroRole& caster, const SkillSDS& skill) {
    const auto scene = GameFactory::gameScene;
    if (skill.castType() == SkillConst::CAST_TYPE_CLONE_AND_RESETCD) {
        // The cooldown must be reset before the id is cleared, since the id tells the scene which
        // hero's skill was borrowed.
        if (caster._cloneSkillID != 0 && scene) scene->resetSingleHeroCD(caster._cloneSkillID);
        caster._cloneSkillID = 0;
        return;
    }
    // The borrowed id is cleared even without a scene, so it is not cast again by a later clone
    // skill.
    caster._cloneSkillID = 0;
    if (scene) scene->resetHeroCDs(skill.id(), 6, skill.id());
}

void HeroSkillCast::cloneResets(PvpBoss& caster, const SkillSDS& skill) { caster.cloneResets(skill); }

// Called twice per cast, once for the effects and once for the buffs. The effects depend on the
// row having buffs for that target, so a skill without wall buffs shows nothing on the wall.
void HeroSkillCast::wallAndCrossbowBuffs(ABaseHeroRole&, const SkillSDS& skill, bool pictures) {
    const auto scene = GameFactory::gameScene;
    if (!scene) return;
    if (pictures) {
        if (!skill.wallBuffs().empty() && scene->wall()) scene->wall()->addSkillEffectMC(skill.resShow());
        if (!skill.bowBuffs().empty() && scene->bolt()) (void)scene->bolt()->addSkillEffectMC(skill.resShow());
        return;
    }
    if (scene->wall())
        for (const int buffId : SkillSDS::buffIds(skill.wallBuffs())) scene->wall()->addBuff(buffId);
    if (scene->bolt())
        for (const int buffId : SkillSDS::buffIds(skill.bowBuffs())) scene->bolt()->addBuff(buffId);
}

void HeroSkillCast::wallHeal(ABaseHeroRole&, const SkillSDS& skill) {
    // The healing goes to the player's battle data, not to the Wall object.
    if (const auto& data = GameSceneUtil::myInfoDatas) data->setCurHP(data->curHP() + skill.wallHeal());
}

void HeroSkillCast::areaPicture(ABaseHeroRole& caster, const SkillSDS& skill) { caster.areaClip(skill); }

void HeroSkillCast::areaPicture(PvpBoss& caster, const SkillSDS& skill) { caster.frontAreaView(skill); }

void HeroSkillCast::fullScreen(ABaseHeroRole&, const SkillSDS& skill, int damage) {
    if (const auto scene = GameFactory::gameScene) scene->createFullScreenMagic(skill.id(), true, damage);
}

void HeroSkillCast::fullScreen(PvpBoss&, const SkillSDS& skill, int damage) {
    // The extra true sets an opponent's full-screen effect apart from a hero's.
    if (const auto scene = GameFactory::gameScene) scene->createFullScreenMagic(skill.id(), true, damage, true);
}

// The qualified call runs the Boss version directly; an unqualified one would go through virtual
// dispatch and could end up in an override of PvpBoss.
void HeroSkillCast::bossSkillView(PvpBoss& caster, const SkillSDS& skill) { caster.Boss::castSkillView(skill.id()); }

void HeroSkillCast::bossSkillLogic(PvpBoss& caster, const SkillSDS& skill) { caster.Boss::castSkillLogic(skill.id()); }

}  // namespace varnholt
