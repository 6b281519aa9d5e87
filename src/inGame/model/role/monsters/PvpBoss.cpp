/*
 * Turns a player's hero into an arena boss by scaling what Boss works out and casting the hero's
 * own skill. Three sources change the numbers: the battle's one MSkill, the rank factors of both
 * players and the numbered battle parameters. The player's own rank scales the boss's HP, defence
 * and cooldown, while the target player's rank scales the damage it deals. A cast runs from the
 * cooldown slot through skillHero() to castSkillBegin(), and its later steps are handed to
 * HeroSkillCast.
 */
#include "inGame/model/role/monsters/PvpBoss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/MSkillConst.h"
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
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/WallDamage.h"
#include "inGame/model/role/HeroSkillCast.h"
#include "inGame/view/role/IRoleView.h"
#include "inGame/view/skillAnima/ISpecSkillAnima.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// The player's own rank; a rank the table lacks (a bare battle) has none.
PvpExpSDS::Factors mine() { return GameUtils::myInfo().pvpRankFactors(); }

PvpExpSDS::Factors opponents() {
    const auto& vo = GameSceneUtil::vo;
    return PvpExpSDS::factorsOf(vo ? vo->targetPlayerPvpExpSDS.get() : nullptr);
}

// Without a battle vo each parameter is 1, so the products it enters stay unchanged.
double param(int id) { return GameSceneUtil::vo ? GameSceneUtil::vo->getPvpParamByID(id) : 1; }

}  // namespace

PvpBoss::PvpBoss(std::shared_ptr<HeroInfo> info, RoleViewPtr view, int row)
    : Boss(info ? info->id() : 0, std::move(view), row), _info(std::move(info)) {
    // Kept before the boss's init() builds the skills from them.
    if (_info && _info->skillInfo()) _skillSDS = _info->skillInfo()->sds();
}

void PvpBoss::init() {
    Boss::init();
    _thinkPeriod = detail::truncToInt(modifyDataByMSkill(_thinkPeriod, MSkillConst::TYPE_HERO_THINKPERIOD_DEC));
    _range = detail::truncToInt(modifyDataByMSkill(_range, MSkillConst::TYPE_HERO_RANGE_INC));
}

// Returns the value unchanged unless the battle's MSkill exists, has the asked type and suits this
// hero. As a battle holds one MSkill, callers can try several types in a row and at most the
// matching one acts. The exponent grows by a quarter per count: with a factor of 1.2, a value of
// 100 becomes 120 at count 0 and 144 at count 4.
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
    _atk = detail::truncToInt(modifyDataByMSkill(_atk, MSkillConst::TYPE_HERO_DAMAGE_INC));
}

double PvpBoss::getBaseFullHP() const {
    // The base is cut to a whole number before the rank and parameter 3 are applied, and the
    // product is cut again; merging the two steps can shift the result by a point or more.
    return detail::truncToInt(detail::truncToInt(Boss::getBaseFullHP()) * (mine().hp + 1) * param(3));
}

double PvpBoss::getBaseDef() const { return Boss::getBaseDef() * (mine().def + 1); }

int PvpBoss::getNormalAtkDamage() { return detail::truncToInt(Boss::getNormalAtkDamage() * (opponents().atkDamage + 1)); }

// Each step cuts to a whole number, so the order matters. Parameter 1 comes last because
// skillWallHit() divides it out again.
int PvpBoss::getSkillDamage(const SkillSDS& skill) {
    int damage = Boss::getSkillDamage(skill);
    damage = detail::truncToInt(modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_SKILL_DAMAGE_INC));
    damage = detail::truncToInt(damage * (opponents().skillDamage + 1));
    return detail::truncToInt(damage * param(1));
}

// ---- hits taken ----

int PvpBoss::beHitted(double damage, int hitType, int quality, bool oneShot, bool trueDamage) {
    if (isDead) return 0;
    // True damage skips every arena reduction here and reaches Boss as given. Other hits take the
    // factor for their kind and the general one; parameter 4 touches skill hits only.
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
    // Reductions multiply instead of adding up: buffs of 20 and 50 turn 100 into 80, then 40. A
    // buff without a table row counts as 0.
    for (const auto& buff : _buffs)
        if (buff->type() == BuffConst::TYPE_DAMAGE_DEC)
            value *= 1 - (buff->sds() ? buff->sds()->heroAttrPercentChange() : 0) / 100.0;
    Boss::playerHitted(detail::truncToInt(value), quality, critN, buffId, forcedTime);
}

// ---- skills ----

void PvpBoss::initBossSkill() {
    _bossSkill = {SkillConst::ID_BREAK_INVI};
    _bossCDSkillDatas.clear();
    if (!_skillSDS || !_info || !_info->skillInfo()) return;
    const int rowCd = _skillSDS->cd();
    // The slot's factor starts as the hero's own cooldown over the table's, then takes rank and
    // MSkill. For example 8 against 10 gives 0.8, and a rank factor of -0.5 makes it 0.4. A table
    // cooldown of 0 or less starts from 1, which avoids the division.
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
        // Only rows bound to no scene and no level count, and the first match in map order wins.
        if (dialog->monsterID() == id && dialog->sceneID() == 0 && dialog->levelID() == 0) return dialog;
    }
    return nullptr;
}

// A reset does not make the skill ready at once: each slot gets its own random timer between 2000
// and 5000.
void PvpBoss::resetCD() {
    for (auto& slot : _bossCDSkillDatas) slot.setTimer(static_cast<int>(Random::battle().range(2000, 5000)));
}

// Takes the first n living opponents in field order, passing over the caller and heroes of quality
// 5 or more; those passed over do not use up n. The first argument is ignored.
void PvpBoss::resetBossCDs(int, int n) {
    int done = 0;
    for (const auto& other : liveOpponents()) {
        if (done >= n) break;
        if (other.get() == this || other->heroSds()->quality() >= 5) continue;
        other->resetCD();
        ++done;
    }
}

// The list includes the caller itself if it is on the field and alive, so callers that mean the
// others must leave it out.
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
        if (SkillConst::isClone(other->_skillSDS->castType())) continue;
        out.push_back(other);
    }
    return out;
}

void PvpBoss::skillHero(int) {
    if (_skillSDS) castSkillBegin(_skillSDS->id());
}

void PvpBoss::castSkillBegin(int skillId) {
    const auto skill = StaticData::findSkill(skillId);
    if (!skill) return;
    int pause = getSkillPauseTime(*skill);
    if (SkillConst::isClone(skill->castType())) {
        // The lender is drawn when the cast begins, because the pause must be that of the borrowed
        // skill. Both ids stay stored for the later steps of the cast; with no lender they are 0
        // and the pause is dropped.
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

void PvpBoss::castSkill(int skillId) { HeroSkillCast::hitPoint(*this, skillId); }

void PvpBoss::castSkillView(int skillId) {
    if (const auto skill = StaticData::findSkill(skillId)) HeroSkillCast::view(*this, *skill);
}

void PvpBoss::castSkillLogic(int skillId) {
    if (const auto skill = StaticData::findSkill(skillId)) HeroSkillCast::logic(*this, *skill);
}

void PvpBoss::cloneResets(const SkillSDS& skill) {
    // The lender's id is copied before the fields are cleared, since the reset below still needs
    // it. Clearing comes first so that every return path leaves no old loan behind.
    const int lender = _lenderHeroID;
    _lenderHeroID = 0;
    _cloneSkillID = 0;
    if (skill.castType() == SkillConst::CAST_TYPE_CLONE_AND_RESETCD) {
        if (lender == 0) return;
        for (const auto& opponent : liveOpponents())
            if (opponent->heroSds()->id() == lender) opponent->resetCD();
        return;
    }
    // Any other cast type resets all living opponents except the caster, whether or not a lender
    // was found.
    for (const auto& opponent : liveOpponents())
        if (opponent.get() != this) opponent->resetCD();
}

void PvpBoss::skillWallHit(int skillId) {
    if (WallDamage::isInvi()) return;
    const auto skill = StaticData::findSkill(skillId);
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!skill || !data) return;
    const double p1 = param(1);
    const int damage = getSkillDamage(*skill);
    // The damage without parameter 1, then parameter 2 of the wall.
    const int base = p1 != 0 ? detail::truncToInt(damage / p1) : damage;
    data->setCurHP(data->curHP() - detail::truncToInt(base * param(2)));
    GameFactory::shakeScene(4);
}

// ---- life ----

void PvpBoss::dead() {
    Boss::dead();
    if (_icon) _icon->showDead(true);
}

bool PvpBoss::showAnima(const std::string& s) {
    // Without a view the call reports true. The second animation is asked for only in the SKILL
    // state and only for the two cast types named here.
    if (!roleView) return true;
    const int own = _skillSDS ? _skillSDS->castType() : 0;
    const bool second = s == RoleState::SKILL &&
                        (own == SkillConst::CAST_TYPE_LV_BU_ADV || own == SkillConst::CAST_TYPE_LV_BU_ADV2);
    return roleView->showAnimation(s, second);
}

void PvpBoss::dispose() {
    _icon = nullptr;
    // From here on skillHero() does nothing, and lenders() passes this boss over, as both test the
    // skill row first.
    _skillSDS = nullptr;
    _info = nullptr;
    _specAnimas.disposeAll();
    Boss::dispose();
}

}  // namespace varnholt
