/*
 * Carries a self-acting hero from its equipment record through attacking and casting to death and
 * revival. The set-up copies the equipment rows and skill into the role, and entering the field
 * derives the stats from the record. Each frame advances the cooldown, and a think picks the skill
 * first, then a normal attack. An attack is stored as a closure in _atkFun and lands only at the
 * animation's hit point, so target and hero are checked again there. Changes of HP in battle pass
 * through setCurHP, where armour and rings can turn a fall into a last stand or a revival.
 */
#include "inGame/model/role/ASkillAIRole.h"

#include <algorithm>
#include <cmath>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/Trace.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/bullet/HeroBullet.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/utils/Random.h"
#include "net/UrlLoaderService.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

std::shared_ptr<const ItemSDS> rowOf(const std::shared_ptr<ItemInfo>& item) { return item ? item->sds() : nullptr; }

// False for an empty slot, so a true result also lets callers dereference the item without a null
// test.
bool has(const std::shared_ptr<const ItemSDS>& item, int logicType) {
    return item && ItemConst::containType(item->logicType(), logicType);
}

// Right of the hero by less than this (5 cells): the warrior's skill reach.
constexpr double kWarriorSkillReach = 350;
// The mage counts monsters left of this x.
double mageSkillEdge() { return GameConstData::INGAME_WIDTH - 50; }

// The battle kind the paid revival's report names.
int reviveBattleKind() {
    const auto& vo = GameSceneUtil::vo;
    if (!vo) return 1;
    if (vo->type == LevelConst::TYPE_TOWER) return 4;
    if (vo->type == LevelConst::TYPE_INSTANCE) return 3;
    if (vo->type == LevelConst::TYPE_ENDLESS) return 2;
    return 1;
}

}  // namespace

ASkillAIRole::ASkillAIRole(std::shared_ptr<HeroInfo> info, RoleViewPtr view, int row)
    : ABaseHeroRole(info ? info->id() : 0, std::move(view), row) {
    _info = std::move(info);
}

ARole::RoleViewPtr ASkillAIRole::makeView(const std::shared_ptr<HeroInfo>& info, RoleViewKind kind) {
    if (!info || !GameFactory::viewFactory) return nullptr;
    return GameFactory::viewFactory->makeRoleView(kind, info->id(), info->level());
}

void ASkillAIRole::init() {
    if (_info) {
        // These pointers are the role's own: the last stand nulls a spent armour or ring here and
        // leaves the hero record untouched.
        _weapon = rowOf(_info->weapon());
        _armor = rowOf(_info->armor());
        _ring = rowOf(_info->ring());
        _ring2 = rowOf(_info->ring2());
        _oneShotStone = has(_weapon, ItemConst::L_TYPE_ATK_BLOCKITEMS);
        if (_info->skillInfo()) _skillSDS = _info->skillInfo()->sds();
        if (!_skillSDS)
            engine::trace("[battle] hero " + std::to_string(_info->id()) + " (sid " + std::to_string(_info->sid()) +
                          ") has no skill: it never casts");
    }
    // The think period and the range from the equipment just set.
    ABaseHeroRole::init();
    // Read only after _skillSDS is set, since getBaseSkillCD gives 0 without it. The timer then
    // starts full, so the first cast needs no wait.
    _skillCD = getBaseSkillCD();
    _skillCDTimer = _skillCD;
}

int ASkillAIRole::getBaseSkillCD() const {
    return _info && _info->skillInfo() && _skillSDS ? _info->skillInfo()->cd() : 0;
}

void ASkillAIRole::addToScene() {
    LinesGameObject::addToScene();
    // Skipped without a record, because initProp would overwrite hand-set stats with zeros.
    if (_info) initProp();
    // With a think period of 2000 the timer starts somewhere in 0 to 999, so heroes joining
    // together need not think on the same frame.
    _thinkTimer = Random::battle().integer(getThinkPeriod() / 2);
    setState(RoleState::IDLE);
}

void ASkillAIRole::initProp() {
    _maxHP = std::floor(getBaseFullHP());
    // Written directly rather than through setCurHP, so filling the HP triggers neither the last
    // stand nor the HUD bar.
    _curHP = _maxHP;
    _baseSpeed = _heroSds->speed();
    setAtk(_info ? _info->getAtkByEquip() : 0);
    setDef(getBaseDef());
}

double ASkillAIRole::getBaseDef() const { return _info ? _info->getDefByEquip() : 0; }

double ASkillAIRole::getBaseFullHP() const { return _info ? _info->getMaxHPByEquip() : 0; }

void ASkillAIRole::castSkillBegin() {
    _skillCDTimer = 0;
    ABaseHeroRole::castSkillBegin();
}

// ---- thinking and the normal attack ----

bool ASkillAIRole::think() {
    if (_autoSkill && isSkillCastable()) {
        tryToCastSkill();
        return true;
    }
    if (tryToNormalAtk()) {
        // Only an attack chosen here re-arms the double attack. The follow-up strike calls
        // tryToNormalAtk directly from onAtkEnd, which keeps the flag set and stops the chain
        // after one extra blow.
        _doubleAtked = false;
        return true;
    }
    return false;
}

bool ASkillAIRole::tryToNormalAtk() {
    if (TutorialLogic::curServerStep == 1) return false;
    // With an obstacle-breaking weapon, an obstacle in reach is taken before any monster.
    if (_oneShotStone)
        if (auto block = getBlockItemsInNormalAtkRange()) {
            _atkCache = 0;
            storeBlockAtk(block);
            return true;
        }
    if (auto monster = getMonsterTargetInNormalAtkRange()) {
        _atkCache = 0;
        storeMonsterAtk(monster);
        return true;
    }
    return false;
}

void ASkillAIRole::updateIdle(double) {
    // The attack that does not wait for thinking: no skill, no freeze test.
    if (TutorialLogic::curServerStep == 1 || _atkCache <= getThinkPeriod()) return;
    // Cleared before the search, so even when nothing is in reach the cache must exceed the think
    // period again before the next try.
    _atkCache = 0;
    _thinkTimer = 0;
    if (_oneShotStone)
        if (auto block = getBlockItemsInNormalAtkRange()) {
            storeBlockAtk(block);
            return;
        }
    if (auto monster = getMonsterTargetInNormalAtkRange()) storeMonsterAtk(monster);
}

bool ASkillAIRole::isWarrior() const { return _heroSds->type() == HeroConst::TYPE_WARRIOR; }

int ASkillAIRole::shotCount() const {
    return has(_weapon, ItemConst::L_TYPE_MULITY_ARROW) ? std::max(1, _weapon->mulityShot()) : 1;
}

void ASkillAIRole::storeMonsterAtk(const std::shared_ptr<Monster>& target) {
    // Held weakly because the target may die or leave between the start of the animation and its
    // hit point; the attack then does nothing.
    std::weak_ptr<Monster> weak = target;
    _atkFun = [this, weak] {
        const auto monster = weak.lock();
        if (!monster || monster->isDead) return;
        // For mages and archers the target only decides whether to fire: the shots fly along the
        // hero's row and are not tied to this monster.
        if (!isWarrior()) {
            shots(shotCount(), 0.1);
            return;
        }
        // The class bonus drops the fraction: 101 damage at a factor of 1.5 gives 151.5, passed on
        // as 151.
        double damage = getNormalAtkDamage();
        if (has(_weapon, ItemConst::L_TYPE_CLASS_ATK) && monster->heroSds()->classType() == _weapon->targetType())
            damage = std::trunc(damage * _weapon->targetDamageM());
        monster->beHitted(damage, HitConst::TYPE_MELEE);
    };
    // Must follow the assignment of _atkFun: a view that cannot show the attack completes the
    // state at once, and the blow would otherwise be an old or empty one.
    setState(RoleState::ATK);
}

void ASkillAIRole::storeBlockAtk(const std::shared_ptr<BlockItems>& target) {
    std::weak_ptr<BlockItems> weak = target;
    _atkFun = [this, weak] {
        const auto block = weak.lock();
        if (!block || block->isDead) return;
        if (isWarrior())
            block->beHitted(block->maxHP(), HitConst::TYPE_MELEE);
        else
            shots(shotCount(), 0.2);
    };
    setState(RoleState::ATK);
}

void ASkillAIRole::shots(int count, double spacing) {
    // The first shot leaves at once and the rest are delayed: 3 shots at 0.1 fire after 0, 0.1 and
    // 0.2 seconds.
    shot();
    std::weak_ptr<ASkillAIRole> weak = std::static_pointer_cast<ASkillAIRole>(shared_from_this());
    for (int i = 1; i < count; ++i)
        engine::ValueTween::delayedCall(GameFactory::owner(), i * spacing, BattleObserver::carry([weak] {
            if (auto self = weak.lock()) self->shot();
        }));
}

void ASkillAIRole::shot() {
    // A fallen or removed hero fires nothing more (nor does a battle torn down).
    if (isDead || !roleView || !GameFactory::gameScene) return;
    // Damage is read when each shot is fired, so a buff that starts or ends between two shots
    // changes the later one.
    auto bullet = GameObject::create<HeroBullet>(_heroSds->id(), getNormalAtkDamage(), _vIndex, _range, _weapon);
    bullet->initPos(_x, _y - _heroSds->bulletOffsetY());
}

void ASkillAIRole::onAtkEnd() {
    if (!has(_weapon, ItemConst::L_TYPE_DOUBLE_ATK) || _doubleAtked) {
        setState(RoleState::IDLE);
        return;
    }
    // Set before the draw, so a failed draw also uses up the chance. A rate of 0.25 succeeds on
    // draws 0 to 24 out of 100.
    _doubleAtked = true;
    if (Random::battle().integer(100) < _weapon->doubleHitRate() * 100) {
        if (roleView) roleView->showDoubleAtkAnima();
        // The return to IDLE has to come first, since setState refuses the state the role is
        // already in and a second ATK would be ignored.
        setState(RoleState::IDLE);
        tryToNormalAtk();
    } else {
        setState(RoleState::IDLE);
    }
}

// ---- the automatic skill ----

bool ASkillAIRole::isSkillCastable() const {
    if (!_skillSDS || _skillCDTimer < _skillCD) return false;
    const int type = _heroSds->type();
    if (type == HeroConst::TYPE_MAGE) {
        int count = 0;
        // The mage looks at every row: one hittable boss is enough, otherwise ten monsters are
        // needed.
        for (const auto& monster : GameFactory::monsters) {
            if (!monster->canHit() || monster->x() >= mageSkillEdge()) continue;
            if (monster->isBoss()) return true;
            ++count;
        }
        return count >= 10;
    }
    if (type != HeroConst::TYPE_WARRIOR && type != HeroConst::TYPE_ARCHER) return false;
    int count = 0;
    const int rows = static_cast<int>(GameFactory::lineMonsters.size());
    // The hero's row and its neighbours, cut to the field: row 0 checks rows 0 and 1, row 6 checks
    // 5 and 6.
    for (int r = std::max(0, _vIndex - 1); r <= std::min(6, _vIndex + 1) && r < rows; ++r)
        for (const auto& monster : GameFactory::lineMonsters[static_cast<std::size_t>(r)]) {
            if (!monster->canHit() || monster->x() <= _x) continue;
            if (type == HeroConst::TYPE_WARRIOR && monster->x() - _x >= kWarriorSkillReach) continue;
            if (monster->isBoss()) return true;
            ++count;
        }
    return count >= 5;
}

// ---- hits, last stand, death and revival ----

int ASkillAIRole::beHitted(double damage, int hitType, int quality, bool oneShot, bool trueDamage) {
    if (isDead) return 0;
    return ABaseHeroRole::beHitted(damage, hitType, quality, oneShot, trueDamage);
}

void ASkillAIRole::setCurHP(double value) {
    // NaN fails every comparison, so it would slip past the test for a fatal value below.
    if (std::isnan(value)) return;
    const bool wasDead = isDead;
    if (value <= 0 && !isDead) {
        // While the immunity lasts, every fatal value becomes 1 HP, and neither armour nor rings
        // are spent.
        if (_miansiTimer > 0) {
            value = 1;
        } else if (has(_armor, ItemConst::L_TYPE_1_HP)) {
            value = 1;
            _armor = nullptr;
            _miansiTimer = MIANSI_TIME;
            if (roleView) roleView->showOneHPAnima();
        } else if (has(_ring, ItemConst::L_TYPE_REVIVE)) {
            // Emptied before revive, which calls setCurHP again, so the same ring cannot answer
            // twice. The return keeps the fatal value from reaching the base.
            _ring = nullptr;
            revive(0);
            return;
        } else if (has(_ring2, ItemConst::L_TYPE_REVIVE)) {
            _ring2 = nullptr;
            revive(0);
            return;
        }
    }
    ABaseHeroRole::setCurHP(value);
    if (const auto scene = GameFactory::gameScene) scene->updateHeroHpBar(hudSid(), value, _maxHP);
    // Only the call that actually fells the role goes on, so later HP changes on a fallen role
    // schedule no second revival.
    if (wasDead || _state != RoleState::DEAD || !GameFactory::juggler) return;
    // The first ring wins if both delay a revival. It is not removed, so it works again at the
    // next death.
    const auto& ring = has(_ring, ItemConst::L_TYPE_DELAY_REVIVE) ? _ring : _ring2;
    if (!has(ring, ItemConst::L_TYPE_DELAY_REVIVE)) return;
    std::weak_ptr<ASkillAIRole> weak = std::static_pointer_cast<ASkillAIRole>(shared_from_this());
    _delayRevive = GameFactory::juggler->delayCall(
        GameFactory::owner(),
        [weak] {
            if (auto self = weak.lock(); self && self->isDead && !self->disposed()) self->revive(0);
        },
        ring->delay());
}

void ASkillAIRole::revive(int cost) {
    removeAllBuffs();
    // Cleared before setState, because a dead role refuses every state and would stay fallen.
    isDead = false;
    _deadFadeTimer = 0;
    setState(RoleState::IDLE);
    if (_view) _view->setAlpha(1);
    setCurHP(_maxHP);
    if (roleView) {
        roleView->showDeadFlag(false);
        roleView->showRevive();
    }
    if (cost != 0) {
        auto& me = GameUtils::myInfo();
        if (ConfigInfo::ISNET) UrlLoaderService::reviveHero(reviveBattleKind(), hudSid(), [](const nlohmann::json&) {});
        me.setGold(me.gold() - cost);
    }
    dispather.dispatchEventWith(ARoleEvent::REVIVE);
}

void ASkillAIRole::dead() {
    ABaseHeroRole::dead();
    dispather.dispatchEventWith(ARoleEvent::DEAD);
}

void ASkillAIRole::onDeadEnd() {
    // Nothing here disposes the role, which is what lets a later revive find it on its cell.
    if (roleView) roleView->showDeadFlag(true);
}

void ASkillAIRole::update(double dt) {
    // Counted before the base update, so whatever runs inside it sees the cooldown with this frame
    // included.
    _skillCDTimer += dt;
    ABaseHeroRole::update(dt);
    // The fraction is dropped each frame: 5000 less 16.7 ms leaves 4983, so the immunity can end
    // slightly early.
    if (_miansiTimer > 0) _miansiTimer = std::max(0, static_cast<int>(_miansiTimer - dt));
}

void ASkillAIRole::dispose() {
    // Cancels a pending revival, so the juggler does not keep a call for a role that has left the
    // battle.
    if (_delayRevive && GameFactory::juggler) GameFactory::juggler->remove(_delayRevive);
    _delayRevive = nullptr;
    ABaseHeroRole::dispose();
}

}  // namespace varnholt
