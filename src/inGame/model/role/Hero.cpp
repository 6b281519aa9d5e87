/*
 * Layers the player's bonuses over the AI hero's base behaviour. The overrides take the base
 * value, multiply it by a lord skill factor from modifyDataByMSkill, an arena rank factor from
 * arenaFactors, or both, and cut the result to a whole number. Incoming damage is scaled the same
 * way before the base class handles it. Casts by tap or by the hero itself meet in castSkillBegin,
 * where the hook is told.
 */
#include "inGame/model/role/Hero.h"

#include <cmath>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/MSkillConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// The statistics take the hero's values every this many updates (+1).
constexpr int kStatPeriod = 50;

PvpExpSDS::Factors arenaFactors() { return GameUtils::myInfo().pvpRankFactors(); }

// A class or region of 0 in the skill row matches any hero; otherwise both must equal the hero's
// own.
bool suits(const MSkillSDS& skill, const HeroSDS& hero) {
    return (skill.classType() == 0 || skill.classType() == hero.type()) &&
           (skill.region() == 0 || skill.region() == hero.region());
}

}  // namespace

Hero::Hero(std::shared_ptr<HeroInfo> info, int row)
    : ASkillAIRole(info, makeView(info, RoleViewKind::Hero), row), sid(info ? info->sid() : 0) {}

// The base set-up must come first, because the next lines scale the values it leaves in
// _thinkPeriod and _range.
void Hero::init() {
    ASkillAIRole::init();
    _thinkPeriod = static_cast<int>(modifyDataByMSkill(_thinkPeriod, MSkillConst::TYPE_HERO_THINKPERIOD_DEC));
    _range = static_cast<int>(modifyDataByMSkill(_range, MSkillConst::TYPE_HERO_RANGE_INC));
    _autoSkill = GameScene::isAutoBattle();
}

// The two lord skills multiply one after the other. With a skill value of 200 and a count of 2 the
// exponent is 1.5, so 100 becomes about 283; a matching friend's skill of 200 then doubles that to
// about 566. Skills of another type, or that don't suit the hero, leave the value unchanged.
double Hero::modifyDataByMSkill(double value, int type) const {
    if (!_heroSds) return value;
    if (const auto& data = GameSceneUtil::myInfoDatas) {
        const auto& skill = data->mSkillSDS();
        if (skill && skill->type() == type && suits(*skill, *_heroSds))
            value *= std::pow(skill->value() / 100, 1 + data->mainHeroSkillMulityCount() / 4.0);
    }
    const auto& vo = GameSceneUtil::vo;
    if (vo && vo->assistInfo && vo->assistInfo->mainHero && vo->assistInfo->mainHero->mSkillID() != 0) {
        const int id = vo->assistInfo->mainHero->mSkillID();
        const auto skill = StaticData::getMSkill(id);
        if (skill && skill->id() == id && skill->type() == type && suits(*skill, *_heroSds))
            value *= skill->value() / 100;
    }
    return value;
}

void Hero::initProp() {
    ASkillAIRole::initProp();
    setAtk(static_cast<int>(modifyDataByMSkill(_atk, MSkillConst::TYPE_HERO_DAMAGE_INC)));
}

double Hero::getBaseFullHP() const { return std::trunc(ASkillAIRole::getBaseFullHP() * (1 + arenaFactors().hp)); }

double Hero::getBaseDef() const { return std::trunc(ASkillAIRole::getBaseDef() * (1 + arenaFactors().def)); }

int Hero::getBaseSkillCD() const {
    return static_cast<int>(ASkillAIRole::getBaseSkillCD() * (1 + arenaFactors().cd));
}

// The lord skill's damage bonus went into the attack in initProp, so just the arena factor is
// added here; applying both would count the bonus twice.
int Hero::getNormalAtkDamage() { return static_cast<int>(atk() * (1 + arenaFactors().atkDamage)); }

// The lord skill result is cut to an integer before the arena factor, and the product is cut
// again, so the order affects rounding.
int Hero::getSkillDamage(const SkillSDS& skill) {
    const int base = static_cast<int>(
        modifyDataByMSkill(ASkillAIRole::getSkillDamage(skill), MSkillConst::TYPE_HERO_SKILL_DAMAGE_INC));
    return static_cast<int>(base * (1 + arenaFactors().skillDamage));
}

// A melee or ranged hit is scaled twice, by the skill for its type and by the general one, other
// types just by the general one. True damage skips both, and a dead hero takes nothing.
int Hero::beHitted(double damage, int hitType, int quality, bool oneShot, bool trueDamage) {
    if (isDead) return 0;
    if (!trueDamage) {
        if (hitType == HitConst::TYPE_MELEE)
            damage = modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_DEF_TO_MELEE_INC);
        else if (hitType == HitConst::TYPE_RANGE)
            damage = modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_DEF_TO_RANGE_INC);
        damage = modifyDataByMSkill(damage, MSkillConst::TYPE_HERO_DEF_INC);
    }
    return ASkillAIRole::beHitted(damage, hitType, quality, oneShot, trueDamage);
}

void Hero::setCurHP(double value) {
    // The opening battle's heroes never fall.
    if (value <= 0 && GameSceneUtil::vo && GameSceneUtil::vo->type == LevelConst::TYPE_TUTORIAL) value = 1;
    ASkillAIRole::setCurHP(value);
}

void Hero::castSkillBegin() {
    ASkillAIRole::castSkillBegin();
    if (castSkillHook) castSkillHook(*this);
}

void Hero::tryToCastSkill() {
    if (const auto scene = GameFactory::gameScene) scene->skillBtnCoolDownBegin(sid);
    castSkillBegin();
}

bool Hero::showAnima(const std::string& s) {
    if (!roleView) return true;
    const int type = _skillSDS ? _skillSDS->castType() : 0;
    return roleView->showAnimation(s, type == SkillConst::CAST_TYPE_LV_BU_ADV || type == SkillConst::CAST_TYPE_LV_BU_ADV2);
}

// The cue plays on the change from false to true; setting true again does not replay it.
void Hero::setIsInCooldown(bool on) {
    if (on && !_isInCooldown && roleView) roleView->showSkillReadyAnima();
    _isInCooldown = on;
}

void Hero::onFrozenChange() { dispather.dispatchEventWith(ARoleEvent::FROZEN_CHANGE); }

void Hero::update(double dt) {
    ASkillAIRole::update(dt);
    if (++_statCounter <= kStatPeriod) return;
    _statCounter = 0;
    AntiHackData::addHeroAtrr(sid, atk(), _maxHP, static_cast<int>(_def));
}

}  // namespace varnholt
