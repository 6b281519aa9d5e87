#include "inGame/model/role/monsters/PvpBoss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/MSkillConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BossDialogSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Trap.h"
#include "inGame/model/WallDamage.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/ShadowLvBu.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "inGame/view/skillAnima/ISpecSkillAnima.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

int whole(double value) { return detail::truncToInt(value); }

bool isClone(int type) {
    return type == SkillConst::CAST_TYPE_CLONE || type == SkillConst::CAST_TYPE_CLONE_AND_RESETCD ||
           type == SkillConst::CAST_TYPE_CLONE_AND_RESETALLCD;
}

// A row that is really in the table (the lookup's fall-back is another skill).
std::shared_ptr<const SkillSDS> skillRow(int skillId) {
    if (skillId == 0) return nullptr;
    auto row = StaticData::getSkill(skillId);
    return row && row->id() == skillId ? row : nullptr;
}

std::vector<int> buffIds(const std::vector<std::string>& ids) {
    std::vector<int> out;
    for (const auto& id : ids)
        if (const int buffId = std::atoi(id.c_str()); buffId != 0) out.push_back(buffId);
    return out;
}

// One side's arena rank fractions (none: 0).
struct RankFactors {
    double hp = 0, def = 0, cd = 0, atkDamage = 0, skillDamage = 0;
};

RankFactors factorsOf(const PvpExpSDS* row) {
    if (!row) return {};
    return {row->hp(), row->def(), row->cd(), row->atkDamage(), row->skillDamage()};
}

// The player's own rank; a rank the table lacks (a bare battle) has none.
RankFactors mine() {
    const int level = GameUtils::myInfo().pvpLevel();
    if (!StaticData::getMapByKey("pvpExp").find(level)) return {};
    return factorsOf(GameUtils::myInfo().pvpExpSDS().get());
}

RankFactors opponents() {
    const auto& vo = GameSceneUtil::vo;
    return factorsOf(vo ? vo->targetPlayerPvpExpSDS.get() : nullptr);
}

double param(int id) { return GameSceneUtil::vo ? GameSceneUtil::vo->getPvpParamByID(id) : 1; }

// The boss factor of a general struck by an enemy skill.
double bossFactor(const SkillSDS& skill, const ARole& role) { return role.isBoss() ? skill.bossDamagePercent() : 1; }

void strike(ARole& role, const SkillSDS& skill, double damage, int quality) {
    for (const int id : buffIds(skill.hitDebuffs())) role.addBuff(id, HitConst::TYPE_SKILL, whole(damage));
    role.beHitted(damage * bossFactor(skill, role), HitConst::TYPE_SKILL, quality);
    if (role.roleView) role.roleView->addSkillEffectMC(skill.resHit());
}

}  // namespace

PvpBoss::PvpBoss(std::shared_ptr<HeroInfo> info, RoleViewPtr view, int row)
    : Boss(info ? info->id() : 0, std::move(view), row), _info(std::move(info)) {
    // Kept before the boss's init() builds the skills from them.
    if (_info && _info->skillInfo()) _skillSDS = _info->skillInfo()->sds();
}

std::shared_ptr<PvpBoss> PvpBoss::self() { return std::static_pointer_cast<PvpBoss>(shared_from_this()); }

void PvpBoss::init() {
    Boss::init();
    _thinkPeriod = whole(modifyDataByMSkill(_thinkPeriod, MSkillConst::TYPE_HERO_THINKPERIOD_DEC));
    _range = whole(modifyDataByMSkill(_range, MSkillConst::TYPE_HERO_RANGE_INC));
}

double PvpBoss::modifyDataByMSkill(double value, int type) const {
    const auto& vo = GameSceneUtil::vo;
    if (!vo || vo->pvpMSkill == 0 || !_heroSds) return value;
    const auto skill = StaticData::getMSkill(vo->pvpMSkill);
    if (!skill || skill->id() != vo->pvpMSkill || skill->type() != type) return value;
    if (!MSkillConst::isHeroTypeOK(_heroSds->id(), vo->pvpMSkill)) return value;
    return value * std::pow(skill->value() / 100, 1 + vo->pvpMSkillCount / 4.0);
}

// ---- stats ----

void PvpBoss::initProps() {
    Boss::initProps();
    _atk = whole(modifyDataByMSkill(_atk, MSkillConst::TYPE_HERO_DAMAGE_INC));
}

double PvpBoss::getBaseFullHP() const {
    return whole(whole(Boss::getBaseFullHP()) * (mine().hp + 1) * param(3));
}

double PvpBoss::getBaseDef() const { return Boss::getBaseDef() * (mine().def + 1); }

int PvpBoss::getNormalAtkDamage() { return whole(Boss::getNormalAtkDamage() * (opponents().atkDamage + 1)); }

int PvpBoss::getSkillDamage(const SkillSDS& skill) {
    int damage = Boss::getSkillDamage(skill);
    damage = whole(modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_SKILL_DAMAGE_INC));
    damage = whole(damage * (opponents().skillDamage + 1));
    return whole(damage * param(1));
}

// ---- hits taken ----

int PvpBoss::beHitted(double damage, int hitType, int quality, bool oneShot, bool trueDamage) {
    if (isDead) return 0;
    if (!trueDamage) {
        if (hitType == HitConst::TYPE_MELEE) damage = modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_DEF_TO_MELEE_INC);
        if (hitType == HitConst::TYPE_RANGE) damage = modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_DEF_TO_RANGE_INC);
        damage = modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_DEF_INC);
        if (hitType == HitConst::TYPE_SKILL) damage *= param(4);
    }
    return Boss::beHitted(damage, hitType, quality, oneShot, trueDamage);
}

void PvpBoss::playerHitted(int damage, int quality, int critN, int buffId, int forcedTime) {
    // The type-7 factor and the reductions come again in the intake below:
    // an arrow meets both twice.
    double value = modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_DEF_INC);
    for (const auto& buff : _buffs)
        if (buff->type() == BuffConst::TYPE_DAMAGE_DEC)
            value *= 1 - (buff->sds() ? buff->sds()->heroAttrPercentChange() : 0) / 100.0;
    Boss::playerHitted(whole(value), quality, critN, buffId, forcedTime);
}

// ---- skills ----

void PvpBoss::initBossSkill() {
    _bossSkill = {SkillConst::ID_BREAK_INVI};
    _bossCDSkillDatas.clear();
    if (!_skillSDS || !_info || !_info->skillInfo()) return;
    const int rowCd = _skillSDS->cd();
    double factor = rowCd > 0 ? static_cast<double>(_info->skillInfo()->cd()) / rowCd : 1;
    factor *= mine().cd + 1;
    factor = modifyDataByMSkill(factor, MSkillConst::TYPE_HERO_SKILL_CD_DEC);
    _bossCDSkillDatas.emplace_back(_skillSDS->id(), [this](int id) { skillHero(id); }, factor);
}

std::shared_ptr<const BossDialogSDS> PvpBoss::findDialog() const {
    const int id = _heroSds ? _heroSds->id() : 0;
    for (const auto& [key, row] : StaticData::getMapByKey("bossDialog")) {
        (void)key;
        const auto dialog = std::static_pointer_cast<const BossDialogSDS>(row);
        if (dialog->monsterID() == id && dialog->sceneID() == 0 && dialog->levelID() == 0) return dialog;
    }
    return nullptr;
}

void PvpBoss::resetCD() {
    for (auto& slot : _bossCDSkillDatas) slot.setTimer(static_cast<int>(Random::battle().range(2000, 5000)));
}

void PvpBoss::resetBossCDs(int, int n) {
    int done = 0;
    for (const auto& other : liveOpponents()) {
        if (done >= n) break;
        if (other.get() == this || other->heroSds()->quality() >= 5) continue;
        other->resetCD();
        ++done;
    }
}

std::vector<std::shared_ptr<PvpBoss>> PvpBoss::liveOpponents() {
    std::vector<std::shared_ptr<PvpBoss>> out;
    for (const auto& monster : GameFactory::monsters)
        if (auto opponent = std::dynamic_pointer_cast<PvpBoss>(monster); opponent && !opponent->isDead)
            out.push_back(opponent);
    return out;
}

std::vector<std::shared_ptr<PvpBoss>> PvpBoss::lenders() const {
    std::vector<std::shared_ptr<PvpBoss>> out;
    for (const auto& monster : GameFactory::monsters) {
        auto other = std::dynamic_pointer_cast<PvpBoss>(monster);
        if (!other || other.get() == this || !other->_skillSDS || other->heroSds()->quality() >= 5) continue;
        // A lender's own clone would borrow nothing.
        if (isClone(other->_skillSDS->castType())) continue;
        out.push_back(other);
    }
    return out;
}

std::vector<std::shared_ptr<Hero>> PvpBoss::hittableHeroes() {
    std::vector<std::shared_ptr<Hero>> out;
    for (const auto& hero : GameFactory::heros)
        if (hero->canHit()) out.push_back(hero);
    return out;
}

void PvpBoss::skillHero(int) {
    if (_skillSDS) castSkillBegin(_skillSDS->id());
}

void PvpBoss::castSkillBegin(int skillId) {
    const auto skill = skillRow(skillId);
    if (!skill) return;
    int pause = getSkillPauseTime(*skill);
    if (isClone(skill->castType())) {
        const auto candidates = lenders();
        if (candidates.empty()) {
            _cloneSkillID = 0;
            _lenderHeroID = 0;
            pause = 0;
        } else {
            const auto& lender = Random::battle().randomValueInArr(candidates);
            _cloneSkillID = lender->_skillSDS->id();
            _lenderHeroID = lender->heroSds()->id();
            pause = lender->_skillSDS->pauseTime();
        }
    }
    beginCast(skillId, pause);
}

void PvpBoss::castSkill(int skillId) {
    const auto skill = skillRow(skillId);
    if (!skill) return;
    if (isClone(skill->castType())) {
        const int borrowed = _cloneSkillID;
        const auto lent = skillRow(borrowed);
        if (!lent) return;
        castSkillView(borrowed);
        const double delay = std::max(0, lent->pauseTime() - getSkillPauseTime(*skill)) / 1000.0;
        std::weak_ptr<PvpBoss> weak = self();
        engine::Stage::juggler().delayCall(
            GameFactory::owner(),
            [weak, borrowed] {
                if (auto caster = weak.lock(); caster && caster->_heroSds && caster->roleView) caster->castSkillLogic(borrowed);
            },
            delay);
        return;
    }
    castSkillView(skillId);
    if (getSkillPauseTime(*skill) == 0) castSkillLogic(skillId);
    if (skill->castType() == SkillConst::CAST_TYPE_WUSHUANG) {
        // One more jump, on the second group of rows.
        ++_wushuangCount;
        setState(RoleState::IDLE);
        if (!GameFactory::juggler) return;
        std::weak_ptr<PvpBoss> weak = self();
        GameFactory::juggler->delayCall(
            GameFactory::owner(),
            [weak, skillId] {
                if (auto caster = weak.lock(); caster && caster->roleView) caster->skillViewBegin(skillId);
            },
            0.2);
    }
}

void PvpBoss::castSkillView(int skillId) {
    const auto skill = skillRow(skillId);
    if (!skill) return;
    if (auto anima = SkillConst::getSpecSkillAnimaInstance(skill->specAnima())) {
        _specAnimas.push_back(anima);
        anima->call(skillId, _x, _y, getSkillDamage(*skill), -1);
        return;
    }
    switch (skill->castType()) {
        case SkillConst::CAST_TYPE_BULLET: skillShot(skillId, -1); break;
        case SkillConst::CAST_TYPE_AREA_AT_FONT:
        case SkillConst::CAST_TYPE_WUSHUANG: frontAreaView(*skill); break;
        case SkillConst::CAST_TYPE_FULL_SCREEN:
            if (GameFactory::gameScene)
                GameFactory::gameScene->createFullScreenMagic(skillId, true, getSkillDamage(*skill), true);
            break;
        case SkillConst::CAST_TYPE_BOSS_ANTI_INVI: Boss::castSkillView(skillId); break;
        default: break;
    }
}

void PvpBoss::castSkillLogic(int skillId) {
    const auto skill = skillRow(skillId);
    if (!skill) return;
    const auto team = liveOpponents();
    for (const int id : buffIds(skill->heroBuffs()))
        for (const auto& opponent : team) opponent->addBuff(id, HitConst::TYPE_SKILL);
    castTypeLogic(*skill);
}

void PvpBoss::castTypeLogic(const SkillSDS& skill) {
    const int id = skill.id();
    const int h = skill.areaHCount();
    const int v = skill.areaVCount();
    switch (skill.castType()) {
        case SkillConst::CAST_TYPE_ALL_MONSTER_AND_HEAL_ALL:
            hitEveryHero(skill, false);
            healAll();
            break;
        case SkillConst::CAST_TYPE_ALL_MONSTER: hitEveryHero(skill, false); break;
        case SkillConst::CAST_TYPE_ALL_MONSTER_AND_CD_HEROS:
            hitEveryHero(skill, true);
            resetBossCDs(id, skill.randomHitCount());
            break;
        case SkillConst::CAST_TYPE_RANDOM_AREA: {
            const auto centres = GameFactory::getNearestHeros();
            const int damage = getSkillDamage(skill);
            for (const auto& hero : hittableHeroes()) {
                const bool near = std::any_of(centres.begin(), centres.end(), [&](const auto& centre) {
                    return centre == hero ||
                           (std::abs(centre->x() - hero->x()) <= 105 && std::abs(centre->y() - hero->y()) <= 105);
                });
                if (near) strike(*hero, skill, damage, skill.hitEffectQuality());
            }
            break;
        }
        case SkillConst::CAST_TYPE_AREA_AT_FONT:
            hitHeroInFrontArea(id, MonsterFactory::getCurGridXByPosx2(_x - 70) - h + 1, _vIndex - v / 2, h, v);
            break;
        case SkillConst::CAST_TYPE_WUSHUANG:
            for (const auto& [px, py] : _wushuangPoint)
                hitHeroInFrontArea(id, MonsterFactory::getCurGridXByPosx2(px + 70) - h + 1,
                                   MonsterFactory::getCurGridYByPosy(py) - v / 2, h, v);
            break;
        case SkillConst::CAST_TYPE_RANDOM_TARGET: queueHitAllHeros(id); break;
        case SkillConst::CAST_TYPE_HEAL_LOWEST_HERO:
        case SkillConst::CAST_TYPE_HEAL_LOWEST_HERO_AND_NPC: healLowest(); break;
        case SkillConst::CAST_TYPE_HEAL_ALL_HEROS:
        case SkillConst::CAST_TYPE_HEAL_ALL_HEROS_AND_NPC: healAll(); break;
        case SkillConst::CAST_TYPE_AROUND: wingHit(skill, false); break;
        case SkillConst::CAST_TYPE_FRONT_AND_BACK_WING: wingHit(skill, true); break;
        case SkillConst::CAST_TYPE_STAR: starHit(skill, false); break;
        case SkillConst::CAST_TYPE_STAR_ROUND_REC_ZHUO_TAI: starHit(skill, true); break;
        case SkillConst::CAST_TYPE_LINES_CONTAIN_SELFLINE: rowsHit(skill); break;
        case SkillConst::CAST_TYPE_LINE_TRAP: lineTraps(skill); break;
        case SkillConst::CAST_TYPE_CLONE_AND_RESETCD:
        case SkillConst::CAST_TYPE_CLONE_AND_RESETALLCD: cloneResets(skill); break;
        case SkillConst::CAST_TYPE_HERO_AROUND_TRAP: aroundTraps(skill); break;
        case SkillConst::CAST_TYPE_LINE_STONE: lineStones(skill); break;
        case SkillConst::CAST_TYPE_LV_BU:
        case SkillConst::CAST_TYPE_LV_BU_ADV:
        case SkillConst::CAST_TYPE_LV_BU_ADV2: shadows(skill); break;
        case SkillConst::CAST_TYPE_BOSS_ANTI_INVI: Boss::castSkillLogic(id); break;
        default:
            if (skill.castType() >= SkillConst::CAST_TYPE_CAOPI_1 && skill.castType() <= SkillConst::CAST_TYPE_CAOJIE_3)
                Boss::castSkillLogic(id);
            // Types 1 and 13 did their harm in the view step; 12 and 29 do nothing here.
            break;
    }
}

void PvpBoss::hitEveryHero(const SkillSDS& skill, bool oneDebuff) {
    const int damage = getSkillDamage(skill);
    const auto debuffs = buffIds(skill.hitDebuffs());
    for (const auto& hero : hittableHeroes()) {
        if (oneDebuff) {
            // The debuff of the draw 0 (fire) while no animation of this
            // cast draws another.
            if (!debuffs.empty()) hero->addBuff(debuffs.front(), HitConst::TYPE_SKILL, damage);
        } else {
            for (const int id : debuffs) hero->addBuff(id, HitConst::TYPE_SKILL, damage);
        }
        hero->beHitted(damage, HitConst::TYPE_SKILL, 0);
    }
}

void PvpBoss::healLowest() {
    std::shared_ptr<PvpBoss> lowest;
    for (const auto& opponent : liveOpponents())
        if (!lowest || opponent->hpPercent() < lowest->hpPercent()) lowest = opponent;
    if (lowest) lowest->setCurHP(lowest->maxHP());
}

void PvpBoss::healAll() {
    for (const auto& opponent : liveOpponents()) opponent->setCurHP(opponent->maxHP());
}

void PvpBoss::wingHit(const SkillSDS& skill, bool wings) {
    const int id = skill.id();
    const int c = MonsterFactory::getCurGridXByPosx(_x);
    const int v = skill.areaVCount();
    hitHeroInArea(id, c + 1, _vIndex - v / 2, skill.areaHCount(), v);
    if (!wings) {
        hitHeroInArea(id, c - 3, _vIndex - v / 2, 3, v);
        if (c - 3 <= 0) skillWallHit(id);
        return;
    }
    for (int dy = -3; dy <= 3; ++dy) {
        if (dy != 0) hitHeroInArea(id, c - 1, _vIndex + dy, 1, 1);
        hitHeroInArea(id, c, _vIndex + dy, 1, 1);
    }
    if (c - 1 <= 0) skillWallHit(id);
}

void PvpBoss::starHit(const SkillSDS& skill, bool square) {
    const int id = skill.id();
    const int c = MonsterFactory::getCurGridXByPosx(_x);
    const int radius = skill.starRadio();
    if (square)
        for (const int buff : buffIds(skill.hitDebuffs())) addBuff(buff, HitConst::TYPE_SKILL);
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            if (square || std::abs(dx) + std::abs(dy) <= radius)
                hitHeroInArea(id, c + dx, _vIndex + dy, 1, 1, square);
    if (c - radius <= 0) skillWallHit(id);
}

void PvpBoss::rowsHit(const SkillSDS& skill) {
    const auto rows = GameFactory::getMostHeroCountLines(_vIndex, skill.areaHCount(), false);
    const int damage = getSkillDamage(skill);
    for (const auto& hero : hittableHeroes())
        if (std::find(rows.begin(), rows.end(), hero->vIndex()) != rows.end()) strike(*hero, skill, damage, 0);
    skillWallHit(skill.id());
}

void PvpBoss::layTrap(const SkillSDS& skill, int damage, double x, int row, int radius) {
    std::shared_ptr<engine::DisplayObject> view;
    if (GameFactory::viewFactory) view = GameFactory::viewFactory->makeTrapView(skill.resShow());
    if (auto clip = std::dynamic_pointer_cast<engine::IAnimatable>(view); clip && GameFactory::juggler)
        GameFactory::juggler->add(clip);
    auto trap = GameObject::create<Trap>(skill.id(), damage, view, MonsterFactory::getCurGridXByPosx(x), row, true,
                                         true, radius);
    trap->isFromBoss = true;
    trap->setPos(x, MonsterFactory::getPosyByGridY(row));
}

void PvpBoss::lineTraps(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    const int c = MonsterFactory::getCurGridXByPosx(_x);
    const auto rows = GameFactory::getMostHeroCountLines(_vIndex, skill.areaHCount(), true);
    for (const int row : rows) {
        for (int column = c; column >= 0; --column) layTrap(skill, damage, MonsterFactory::getPosxByGridX(column), row, 0);
        for (const auto& hero : hittableHeroes())
            if (hero->vIndex() == row) hero->beHitted(damage * 3.0, HitConst::TYPE_SKILL, skill.hitEffectQuality());
    }
    skillWallHit(skill.id());
}

void PvpBoss::aroundTraps(const SkillSDS& skill) {
    for (const auto& monster : GameFactory::getRandomBoss(skill.randomHitCount()))
        layTrap(skill, monster->getSkillDamage(skill), monster->x(), monster->vIndex(), skill.starRadio());
}

void PvpBoss::lineStones(const SkillSDS& skill) {
    const int damage = getSkillDamage(skill);
    const int c = MonsterFactory::getCurGridXByPosx(_x);
    for (const int row : GameFactory::getMostMonsterCountLines(_vIndex, skill.areaHCount(), true)) {
        std::shared_ptr<engine::DisplayObject> rolling;
        std::shared_ptr<engine::DisplayObject> appearing;
        if (GameFactory::viewFactory) {
            rolling = GameFactory::viewFactory->makeTrapView(skill.resShow());
            appearing = GameFactory::viewFactory->makeTrapView(skill.resBG());
        }
        auto boulder = GameObject::create<StoneTrap>(skill.id(), damage, rolling, appearing, row);
        boulder->isFromBoss = true;
        boulder->setPos(MonsterFactory::getPosxByGridX(c - 1), MonsterFactory::getPosyByGridY(row));
    }
}

std::vector<int> PvpBoss::shadowRows(int casterRow) {
    int base = casterRow;
    if (base != 0 && base != 3 && base != 6) {
        const auto count = [](int row) {
            return std::count_if(GameFactory::heros.begin(), GameFactory::heros.end(),
                                 [row](const auto& hero) { return hero->vIndex() == row; });
        };
        base = 0;
        for (const int row : {3, 6})
            if (count(row) < count(base)) base = row;
    }
    if (base == 0) return {2, 5};
    if (base == 3) return {1, 5};
    return {1, 4};
}

int PvpBoss::freeShadowColumn(int row, int start) {
    const auto free = [row](int column) {
        const double cx = MonsterFactory::getPosxByGridX(column);
        return std::none_of(GameFactory::playerRoles.begin(), GameFactory::playerRoles.end(), [&](const auto& role) {
            return role->vIndex() == row && std::abs(role->x() - cx) < 35;
        });
    };
    for (int column = start; column >= 0; --column)
        if (free(column)) return column;
    for (int column = start + 1; column <= 9; ++column)
        if (free(column)) return column;
    return start;
}

void PvpBoss::shadows(const SkillSDS& skill) {
    const int heroId = _heroSds->id();
    for (const int row : shadowRows(_vIndex)) {
        const int start = static_cast<int>(Random::battle().range(SHADOW_COLUMN_FROM, SHADOW_COLUMN_TO));
        const int column = freeShadowColumn(row, start);
        std::shared_ptr<IRoleView> view;
        if (GameFactory::viewFactory && GameFactory::skeletonClock)
            view = GameFactory::viewFactory->makeRoleView(RoleViewKind::ShadowLvBu, heroId);
        auto shadow = GameObject::create<ShadowLvBu>(heroId, view, row, getNormalAtkDamage(), true);
        shadow->setPos(MonsterFactory::getPosxByGridX(column), MonsterFactory::getPosyByGridY(row));
        shadow->addToScene();
    }
    const int type = skill.castType();
    if (type == SkillConst::CAST_TYPE_LV_BU) return;
    const auto heroes = hittableHeroes();
    if (heroes.empty()) return;
    const auto& target = heroes.front();
    const double raw = type == SkillConst::CAST_TYPE_LV_BU_ADV ? target->curHP() / 2 + getSkillDamage(skill)
                                                                : target->maxHP();
    target->beHitted(raw, HitConst::TYPE_SKILL, 0, false, true);
}

void PvpBoss::cloneResets(const SkillSDS& skill) {
    const int lender = _lenderHeroID;
    _lenderHeroID = 0;
    _cloneSkillID = 0;
    if (skill.castType() == SkillConst::CAST_TYPE_CLONE_AND_RESETCD) {
        if (lender == 0) return;
        for (const auto& opponent : liveOpponents())
            if (opponent->heroSds()->id() == lender) opponent->resetCD();
        return;
    }
    for (const auto& opponent : liveOpponents())
        if (opponent.get() != this) opponent->resetCD();
}

void PvpBoss::skillWallHit(int skillId) {
    if (WallDamage::isInvi()) return;
    const auto skill = skillRow(skillId);
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!skill || !data) return;
    const double p1 = param(1);
    const int damage = getSkillDamage(*skill);
    // The damage without parameter 1, then parameter 2 of the wall.
    const int base = p1 != 0 ? whole(damage / p1) : damage;
    data->setCurHP(data->curHP() - whole(base * param(2)));
    GameFactory::shakeScene(4);
}

// ---- life ----

void PvpBoss::dead() {
    Boss::dead();
    if (_icon) _icon->showDead(true);
}

bool PvpBoss::showAnima(const std::string& s) {
    if (!roleView) return true;
    const int own = _skillSDS ? _skillSDS->castType() : 0;
    const bool second = s == RoleState::SKILL &&
                        (own == SkillConst::CAST_TYPE_LV_BU_ADV || own == SkillConst::CAST_TYPE_LV_BU_ADV2);
    return roleView->showAnimation(s, second);
}

void PvpBoss::dispose() {
    _icon = nullptr;
    _skillSDS = nullptr;
    _info = nullptr;
    for (const auto& anima : std::exchange(_specAnimas, {})) anima->dispose();
    Boss::dispose();
}

}  // namespace varnholt
