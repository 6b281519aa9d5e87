// The cast types' branches of the logic step of ABaseHeroRole: what one cast
// of the player's side does to the field after its buff lists.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/SpecSkillLogic.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Trap.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/ShadowLvBu.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// Damage products (× 3, × 5, a boss's HP and a half of it) stay exact in 64 bits.
double product(std::int64_t damage, std::int64_t factor) { return static_cast<double>(damage * factor); }

// Entries that atoi reads as 0 are dropped: {"90070", "x"} gives {90070}.
std::vector<int> buffIds(const std::vector<std::string>& ids) {
    std::vector<int> out;
    for (const auto& id : ids)
        if (const int buffId = std::atoi(id.c_str()); buffId != 0) out.push_back(buffId);
    return out;
}

// Each of the debuffs as a skill buff carrying the damage, the hit, the effect.
void skillHit(Monster& monster, const SkillSDS& skill, int damage, double amount, int quality, bool debuffs = true,
              bool effect = true) {
    // Debuffs are laid before the damage, so they already count as present when the hit is worked
    // out. They carry the plain damage, while amount may have been scaled for a boss.
    if (debuffs)
        for (const int buffId : buffIds(skill.hitDebuffs())) monster.addBuff(buffId, HitConst::TYPE_SKILL, damage);
    monster.beHitted(amount, HitConst::TYPE_SKILL, quality);
    if (effect && monster.roleView) monster.roleView->addSkillEffectMC(skill.resHit());
}

// A factor, not a percentage: 0.5 turns 200 damage into 100 for a boss; other monsters take the
// full amount.
double bossFactor(const Monster& monster, const SkillSDS& skill) {
    return monster.isBoss() ? skill.bossDamagePercent() : 1;
}

// A raw hit: the whole amount off the HP, nothing in between.
void rawHit(Monster& monster, double amount) { monster.beHitted(amount, HitConst::TYPE_SKILL, 0, false, true); }

// Returns a copy, so callers can strike while the row changes, and an empty list for a row off the
// field, so they need no check of their own.
std::vector<std::shared_ptr<Monster>> rowMonsters(int row) {
    if (row < 0 || row >= static_cast<int>(GameFactory::lineMonsters.size())) return {};
    return GameFactory::lineMonsters[static_cast<std::size_t>(row)];
}

// Asks for the C++ class, whereas bossFactor goes by isBoss(); the boss-killing strikes choose by
// class.
bool isBossClass(const Monster& monster) { return dynamic_cast<const Boss*>(&monster) != nullptr; }
bool isRaidBoss(const Monster& monster) { return dynamic_cast<const RaidBoss*>(&monster) != nullptr; }

}  // namespace

// The skill passed in can be the caster's own or a borrowed one, so the branches read its values
// from the argument and not from _skillSDS.
void ABaseHeroRole::castTypeLogic(const SkillSDS& skill) {
    const auto scene = GameFactory::gameScene;
    switch (skill.castType()) {
        case SkillConst::CAST_TYPE_AREA_AT_FONT: frontAreaHit(skill, _x, _y); break;
        case SkillConst::CAST_TYPE_WUSHUANG:
            // One front strike for each jump that was made, from the point where it ended; two
            // jumps strike two areas.
            for (const auto& [x, y] : std::vector<std::pair<double, double>>(_wushuangPoint)) frontAreaHit(skill, x, y);
            break;
        case SkillConst::CAST_TYPE_ALL_MONSTER_AND_HEAL_ALL:
            allMonsterHit(skill);
            heallAllHeros(skill);
            break;
        case SkillConst::CAST_TYPE_ALL_MONSTER: allMonsterHit(skill); break;
        case SkillConst::CAST_TYPE_ALL_MONSTER_AND_CD_HEROS:
            allMonsterHitRandomBuff(skill);
            if (scene) scene->resetHeroCDs(skill.id(), skill.randomHitCount(), skill.id());
            break;
        case SkillConst::CAST_TYPE_RANDOM_TARGET: queueHitAllMonsters(skill); break;
        case SkillConst::CAST_TYPE_RANDOM_AREA: randomAreaHit(skill); break;
        case SkillConst::CAST_TYPE_AROUND: aroundHit(skill); break;
        case SkillConst::CAST_TYPE_FRONT_AND_BACK_WING: frontAndBackWingHit(skill); break;
        case SkillConst::CAST_TYPE_STAR: starAreaHit(skill, false); break;
        case SkillConst::CAST_TYPE_STAR_ROUND_REC_ZHUO_TAI: starAreaHit(skill, true); break;
        case SkillConst::CAST_TYPE_LINES_CONTAIN_SELFLINE: lineContainSelfLineHit(skill); break;
        case SkillConst::CAST_TYPE_LINE_TRAP: lineTrap(skill); break;
        case SkillConst::CAST_TYPE_HERO_AROUND_TRAP:
            for (const auto& role : GameFactory::getRandomHero(skill.randomHitCount()))
                addRoundTrap(skill, *role, role->getSkillDamage(skill));
            break;
        case SkillConst::CAST_TYPE_LINE_STONE: lineStone(skill); break;
        case SkillConst::CAST_TYPE_HEAL_LOWEST_HERO:
            // Nobody may qualify, and then nothing is healed.
            if (auto hero = getLowestHpHero(false)) healHero(*hero, skill);
            break;
        case SkillConst::CAST_TYPE_HEAL_ALL_HEROS: heallAllHeros(skill); break;
        case SkillConst::CAST_TYPE_HEAL_LOWEST_HERO_AND_NPC:
            if (auto role = getLowestHpHero(true)) healHero(*role, skill);
            break;
        case SkillConst::CAST_TYPE_HEAL_ALL_HEROS_AND_NPC:
            heallAllHeros(skill);
            heallAllNpcs(skill);
            break;
        case SkillConst::CAST_TYPE_WALL_HEAL:
            if (const auto& data = GameSceneUtil::myInfoDatas) data->setCurHP(data->curHP() + skill.wallHeal());
            break;
        case SkillConst::CAST_TYPE_CLONE_AND_RESETCD:
            // 0 means no lender was drawn, and no cooldown is reset. The id is cleared afterwards
            // so that it does not outlast this cast.
            if (_cloneSkillID != 0 && scene) scene->resetSingleHeroCD(_cloneSkillID);
            _cloneSkillID = 0;
            break;
        case SkillConst::CAST_TYPE_CLONE_AND_RESETALLCD:
            _cloneSkillID = 0;
            if (scene) scene->resetHeroCDs(skill.id(), 6, skill.id());
            break;
        case SkillConst::CAST_TYPE_LV_BU: createShadowLvBu(); break;
        case SkillConst::CAST_TYPE_LV_BU_ADV:
        case SkillConst::CAST_TYPE_LV_BU_ADV2:
            // The shadows are summoned first and stay even when the strike finds no target.
            createShadowLvBu();
            lvBuStrike(skill);
            break;
        case SkillConst::CAST_TYPE_CAOPI_1:
        case SkillConst::CAST_TYPE_CAOPI_2:
        case SkillConst::CAST_TYPE_CAOPI_3: caoPiStrike(skill); break;
        case SkillConst::CAST_TYPE_CAOJIE_1:
        case SkillConst::CAST_TYPE_CAOJIE_2:
        case SkillConst::CAST_TYPE_CAOJIE_3: caoJieStrike(skill); break;
        default: break;  // 1, 13: their view step; 29: its borrowed cast; 40: its special skill
    }
}

// ---- strikes ----

void ABaseHeroRole::frontAreaHit(const SkillSDS& skill, double x, double y) {
    // The row is taken from y and not from _vIndex, because a caster that jumped stands outside
    // its own row.
    const int row = MonsterFactory::getCurGridYByPosy(y);
    const int column = MonsterFactory::getCurGridXByPosx2(x + 70);
    // Centres the area on the row: at row 4 an areaVCount of 3 starts at row 3 and covers 3 to 5,
    // while 4 starts at row 2 and covers 2 to 5.
    hitTargetsInFrontArea(skill.id(), column, row - skill.areaVCount() / 2, skill.areaHCount(), skill.areaVCount(),
                          skill.oneShotPercent());
}

void ABaseHeroRole::allMonsterHit(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    // Bosses take the full damage here, without bossFactor, and no hit clip is shown. The copy
    // lets monsters leave the list while being struck.
    for (const auto& monster : std::vector<std::shared_ptr<Monster>>(GameFactory::monsters))
        if (monster->canHit()) skillHit(*monster, skill, damage, damage, 0, true, false);
}

void ABaseHeroRole::allMonsterHitRandomBuff(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    const auto debuffs = skill.hitDebuffs();
    // Drawn once for the cast, so the struck monsters share the same debuff. An index outside the
    // list leaves buffId at 0: damage without a debuff.
    const int k = SpecSkillLogic::zhugeliangRandomInt();
    const int buffId = k >= 0 && k < static_cast<int>(debuffs.size()) ? std::atoi(debuffs[static_cast<std::size_t>(k)].c_str()) : 0;
    for (const auto& monster : std::vector<std::shared_ptr<Monster>>(GameFactory::monsters)) {
        if (!monster->canHit()) continue;
        if (buffId != 0) monster->addBuff(buffId, HitConst::TYPE_SKILL, damage);
        monster->beHitted(damage, HitConst::TYPE_SKILL, 0);
    }
}

void ABaseHeroRole::randomAreaHit(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    // The centres are chosen before the first hit, so kills during the cast do not shift the
    // areas.
    const auto centres = GameFactory::getNearestMonsters(skill.randomHitCount());
    for (const auto& monster : std::vector<std::shared_ptr<Monster>>(GameFactory::monsters))
        for (const auto& centre : centres) {
            const bool near = monster == centre ||
                              (std::abs(monster->x() - centre->x()) <= 105 && std::abs(monster->y() - centre->y()) <= 105);
            if (near && monster->canHit())
                skillHit(*monster, skill, damage, damage * bossFactor(*monster, skill), skill.hitEffectQuality());
        }
}

void ABaseHeroRole::queueHitAllMonsters(const SkillSDS& skill) {
    if (!GameFactory::juggler) return;
    // The delayed strikes keep the id and look the row up again, so they do not depend on the
    // reference passed in.
    const int skillId = skill.id();
    for (int i = 0; i < skill.randomHitCount(); ++i) {
        auto weak = weakSelf();
        GameFactory::juggler->delayCall(
            GameFactory::owner(),
            [weak, skillId] {
                if (auto self = weak.lock(); self && !self->_disposed) self->randomHitMonster(skillId);
            },
            i * 0.1);
    }
}

void ABaseHeroRole::randomHitMonster(int skillId) {
    const auto skill = StaticData::getSkill(skillId);
    std::vector<std::shared_ptr<Monster>> candidates;
    // Leaves out monsters beyond x 1030, and the isSpec ones if the skill ignores them.
    for (const auto& monster : GameFactory::monsters)
        if (monster->canHit() && monster->x() <= 1030 && !(skill->ignoreSpecTarget() && monster->isSpec()))
            candidates.push_back(monster);
    int column = 0;
    int row = 0;
    if (!candidates.empty()) {
        const auto target = Random::battle().randomValueInArr(candidates);
        // Cells are 70 px wide from x 170: a target at 450 gives (450 - 170) / 70 = column 4.
        column = static_cast<int>(std::trunc((target->x() - 170) / 70));
        row = target->vIndex();
    } else {
        // With nobody to aim at, a cell is still drawn from the battle stream and the clip is
        // still shown there.
        column = Random::battle().integer(9);
        row = Random::battle().integer(7);
    }
    hitTargetsInArea(skillId, column, row, 1, 1, false, 0);
    createGridAnima(skill->resShow(), column, row, 1, 1, 1, skill->useSkeleton());
}

// Strikes ahead of and behind the caster but not in its own column: from column 5 the first area
// starts at 6 and the second covers 2 to 4.
void ABaseHeroRole::aroundHit(const SkillSDS& skill) {
    const int column = MonsterFactory::getCurGridXByPosx(_x);
    const int top = _vIndex - skill.areaVCount() / 2;
    hitTargetsInArea(skill.id(), column + 1, top, skill.areaHCount(), skill.areaVCount(), false, skill.oneShotPercent());
    hitTargetsInArea(skill.id(), column - 3, top, 3, skill.areaVCount(), false, skill.oneShotPercent());
}

void ABaseHeroRole::frontAndBackWingHit(const SkillSDS& skill) {
    const int column = MonsterFactory::getCurGridXByPosx(_x);
    const int top = _vIndex - skill.areaVCount() / 2;
    hitTargetsInArea(skill.id(), column + 1, top, skill.areaHCount(), skill.areaVCount(), false, skill.oneShotPercent());
    // The wings are single cells, three rows up and down, in the caster's column and the one
    // behind it. The cell straight behind the caster is left out, which makes 13 cells: 7 in its
    // column and 6 behind.
    for (int dy = -3; dy <= 3; ++dy) {
        if (dy != 0) hitTargetsInArea(skill.id(), column - 1, _vIndex + dy, 1, 1, true, skill.oneShotPercent());
        hitTargetsInArea(skill.id(), column, _vIndex + dy, 1, 1, true, skill.oneShotPercent());
    }
}

// Strikes cell by cell around the caster: a diamond, or the full square when asked. Radius 2 gives
// 13 cells for the diamond and 25 for the square.
void ABaseHeroRole::starAreaHit(const SkillSDS& skill, bool square) {
    const int column = MonsterFactory::getCurGridXByPosx(_x);
    const int radius = skill.starRadio();
    // In the square form the skill's hitDebuffs are also laid on the caster itself.
    if (square)
        for (const int buffId : buffIds(skill.hitDebuffs())) addBuff(buffId, HitConst::TYPE_SKILL);
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            if (square || std::abs(dx) + std::abs(dy) <= radius)
                hitTargetsInArea(skill.id(), column + dx, _vIndex + dy, 1, 1, true, skill.oneShotPercent(), square);
}

void ABaseHeroRole::lineContainSelfLineHit(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    // The rows are picked once, before any damage, so emptying the first row does not change which
    // one comes next.
    for (const int row : GameFactory::getMostMonsterCountLines(_vIndex, skill.areaHCount(), false))
        for (const auto& monster : rowMonsters(row))
            if (monster->canHit()) skillHit(*monster, skill, damage, damage * bossFactor(*monster, skill), 0);
}

// ---- traps and boulders ----

void ABaseHeroRole::lineTrap(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    const int first = MonsterFactory::getCurGridXByPosx(_x);
    for (const int row : GameFactory::getMostMonsterCountLines(_vIndex, skill.areaHCount(), true)) {
        // One trap per cell from the caster's column up to 10: from column 3 that is eight traps,
        // and past column 10 none.
        for (int column = first; column <= 10; ++column) {
            auto trap = GameObject::create<Trap>(skill.id(), damage, SpecSkillLogic::trapView(skill.resBG(), skill.useSkeleton()),
                                                 column, row, true, false, 0);
            trap->setPos(MonsterFactory::getPosxByGridX(column), MonsterFactory::getPosyByGridY(row));
        }
        // Monsters already in the row take three times the damage at once, while the traps keep
        // the single amount. product multiplies in 64 bits: 1,000,000,000 × 3 would not fit a
        // 32-bit int.
        for (const auto& monster : rowMonsters(row))
            if (monster->canHit()) monster->beHitted(product(damage, 3), HitConst::TYPE_SKILL, skill.hitEffectQuality());
    }
}

// Lays one trap at the exact position of the given role, with the skill's starRadio as its last
// argument, where the line traps pass 0.
void ABaseHeroRole::addRoundTrap(const SkillSDS& skill, ARole& at, int damage) {
    auto trap = GameObject::create<Trap>(skill.id(), damage, SpecSkillLogic::trapView(skill.resBG(), skill.useSkeleton()),
                                         MonsterFactory::getCurGridXByPosx(at.x()), at.vIndex(), true, false,
                                         skill.starRadio());
    trap->setPos(at.x(), at.y());
}

void ABaseHeroRole::lineStone(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    const int column = MonsterFactory::getCurGridXByPosx(_x);
    const auto& factory = GameFactory::viewFactory;
    // One boulder for each chosen row, starting two columns ahead of the caster's column: from
    // column 3 it starts at column 5. The rows can differ from the caster's own.
    for (const int row : GameFactory::getMostMonsterCountLines(_vIndex, skill.areaHCount(), true)) {
        const auto& rolling = skill.resBG();
        const auto& birth = skill.resShow();
        auto boulder = GameObject::create<StoneTrap>(
            skill.id(), damage,
            factory && !rolling.empty() ? factory->makeSkillArmature(rolling[0], false, false) : nullptr,
            factory && !birth.empty() ? factory->makeSkillArmature(birth[0], false, true) : nullptr, row, true, false);
        boulder->setPos(MonsterFactory::getPosxByGridX(column + 2), MonsterFactory::getPosyByGridY(row));
    }
}

// ---- heals ----

void ABaseHeroRole::healHero(ARole& role, const SkillSDS& skill) {
    // Heals to full HP whatever was missing; the skill only supplies the clip.
    role.setCurHP(role.maxHP());
    if (role.roleView) role.roleView->addSkillEffectMC(skill.resHit());
}

void ABaseHeroRole::heallAllHeros(const SkillSDS& skill) {
    // Dead heroes are skipped, so the heal does not bring anyone back.
    for (const auto& hero : std::vector<std::shared_ptr<Hero>>(GameFactory::heros))
        if (!hero->isDead) healHero(*hero, skill);
}

void ABaseHeroRole::heallAllNpcs(const SkillSDS& skill) {
    for (const auto& role : std::vector<std::shared_ptr<ABaseHeroRole>>(GameFactory::playerRoles))
        if (role->isNpc() && !role->isDead) healHero(*role, skill);
}

// Compares the share of HP, not the amount: 300 of 1000 is chosen before 200 of 500. On a tie the
// earlier role in the list stays, and the caster itself can be chosen. Null if no live role
// qualifies.
std::shared_ptr<ABaseHeroRole> ABaseHeroRole::getLowestHpHero(bool npcs) const {
    std::shared_ptr<ABaseHeroRole> lowest;
    for (const auto& role : GameFactory::playerRoles) {
        if (role->isDead || role->isAssistHero()) continue;
        // Assist heroes were ruled out above; of the rest, heroes qualify, and protected allies
        // only when npcs is set.
        const bool hero = dynamic_cast<const Hero*>(role.get()) != nullptr;
        if (!hero && !(npcs && role->isNpc())) continue;
        if (!lowest || role->hpPercent() < lowest->hpPercent()) lowest = role;
    }
    return lowest;
}

// ---- Lü Bu: shadows and the boss-killing strike ----

int ABaseHeroRole::getLeastMonsterLine() {
    int best = 0;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    // The strict comparison gives ties to the first row: counts of 2, 1 and 1 choose row 3. A row
    // that does not exist counts as empty.
    for (const int row : {0, 3, 6}) {
        const std::size_t count = row < static_cast<int>(GameFactory::lineMonsters.size())
                                      ? GameFactory::lineMonsters[static_cast<std::size_t>(row)].size()
                                      : 0;
        if (count < fewest) {
            fewest = count;
            best = row;
        }
    }
    return best;
}

void ABaseHeroRole::createShadowLvBu() {
    // A caster in row 0, 3 or 6 counts as that row itself; from elsewhere the emptiest of the
    // three stands in. The shadows then take two other rows: 0 gives 2 and 5, 3 gives 1 and 5, 6
    // gives 1 and 4.
    const int by = _vIndex == 0 || _vIndex == 3 || _vIndex == 6 ? _vIndex : getLeastMonsterLine();
    const std::pair<int, int> rows = by == 0 ? std::pair{2, 5} : (by == 3 ? std::pair{1, 5} : std::pair{1, 4});
    createSingleShadowLvbu(rows.first);
    createSingleShadowLvbu(rows.second);
}

void ABaseHeroRole::createSingleShadowLvbu(int row) {
    // Each shadow makes its own draw for the starting column, and freeColumn settles the final one
    // from it. The draw uses the battle stream, so the order of the two summons matters for the
    // results.
    const int start = static_cast<int>(Random::battle().range(2, 5));
    const int column = ShadowLvBu::freeColumn(row, start);
    (void)ShadowLvBu::summon(_heroSds->id(), row, MonsterFactory::getPosxByGridX(column), getNormalAtkDamage());
}

// Two passes, so a hittable boss anywhere in the list goes before an ordinary monster nearer its
// front. Null when nobody can be hit.
std::shared_ptr<Monster> ABaseHeroRole::getLvBuHitTarget() {
    for (const auto& monster : GameFactory::monsters)
        if (monster->canHit() && isBossClass(*monster)) return monster;
    for (const auto& monster : GameFactory::monsters)
        if (monster->canHit()) return monster;
    return nullptr;
}

void ABaseHeroRole::lvBuStrike(const SkillSDS& skill) {
    const auto target = getLvBuHitTarget();
    if (!target) return;
    const int damage = getSkillDamage(skill);
    const bool whole = skill.castType() == SkillConst::CAST_TYPE_LV_BU_ADV2;
    // Tested before the Boss class, so a raid boss loses an amount based on the caster's damage
    // and not on its own HP.
    if (isRaidBoss(*target)) {
        target->beHitted(product(damage, 5), HitConst::TYPE_SKILL, 0);
    } else if (isBossClass(*target)) {
        // The ADV2 type takes the boss's full maximum; the other takes half of what is left plus
        // the damage: 1000 HP and 300 damage give a hit of 800.
        rawHit(*target, whole ? target->maxHP() : target->curHP() / 2 + damage);
    } else {
        // An ordinary monster loses at least all the HP it has left, and the skill's damage plays
        // no part.
        rawHit(*target, whole ? target->maxHP() : target->curHP());
    }
}

// ---- Cao Pi and Cao Jie ----

void ABaseHeroRole::caoPiStrike(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    // With no boss on the field the list is empty and the cast deals nothing.
    for (const auto& target : GameFactory::getNearestBoss(1)) {
        if (isRaidBoss(*target)) {
            // Five times the damage, taken raw, whichever of the three types is cast.
            rawHit(*target, product(damage, 5));
            continue;
        }
        // Held as a double, so the two-thirds share is not cut to a whole number. With max 1200
        // and damage 100 the three types take 700, 800 and 1200.
        const double max = target->maxHP();
        switch (skill.castType()) {
            case SkillConst::CAST_TYPE_CAOPI_1: rawHit(*target, damage + max / 2); break;
            case SkillConst::CAST_TYPE_CAOPI_2: rawHit(*target, max * 2 / 3); break;
            default: rawHit(*target, max); break;
        }
    }
}

void ABaseHeroRole::caoJieStrike(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    // Relies on the three Cao Jie types having consecutive values: the first strikes one boss, the
    // third up to three.
    const int count = skill.castType() - SkillConst::CAST_TYPE_CAOJIE_1 + 1;
    for (const auto& target : GameFactory::getNearestBoss(count)) {
        // The damage comes before the debuffs here, unlike in skillHit, so a debuff laid by this
        // cast does not affect its own hit.
        target->beHitted(damage, HitConst::TYPE_SKILL, 0);
        for (const int buffId : buffIds(skill.hitDebuffs())) target->addBuff(buffId, HitConst::TYPE_SKILL);
        // Only targets of the Boss class are pushed. hitEffectQuality goes to the push in this
        // branch; the hit above passes 0 as its quality.
        if (auto boss = std::dynamic_pointer_cast<Boss>(target)) boss->forceHitBack(skill.hitEffectQuality(), false);
    }
}

}  // namespace varnholt
