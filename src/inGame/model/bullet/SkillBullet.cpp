/*
 * Flies a skill's projectile and strikes what it touches, looking at one row's monsters when going
 * right and at the player's side and the wall when going left. update drives the strikes;
 * strikeMonster and strikeRole answer whether it may go on, so the loops stop as soon as the hit
 * limit is spent. createAnima puts the clip on the battle juggler and dispose takes it off again.
 */
#include "inGame/model/bullet/SkillBullet.h"

#include <cstdlib>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/WallTalentConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/display/MovieClip.h"
#include "inGame/GameFactory.h"
#include "inGame/model/WallDamage.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

SkillBullet::SkillBullet(int skillId, int damage, int row, int direction)
    : Bullet(createAnima(*StaticData::getSkill(skillId), direction), damage, row),
      _sds(StaticData::getSkill(skillId)),
      _direction(direction),
      _hitLimit(_sds->bulletHitLimit() <= 0 ? 10000 : _sds->bulletHitLimit()) {
    velocityX = static_cast<double>(_sds->bulletSpd()) * direction;
}

GameObject::ViewPtr SkillBullet::createAnima(const SkillSDS& skill, int direction) {
    if (!GameFactory::viewFactory) return nullptr;
    auto view = GameFactory::viewFactory->makeEffectView(skill.resBullet());
    if (!view) return nullptr;
    if (direction == -1) view->setScaleX(-1);
    // A view that is not a MovieClip needs no clock and is returned as it is.
    if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(view); clip && GameFactory::juggler)
        GameFactory::juggler->add(clip);
    return view;
}

void SkillBullet::fire(const SkillShot& shot) {
    auto bullet = GameObject::create<SkillBullet>(shot.skillId, shot.damage, shot.row, shot.direction);
    bullet->setPos(shot.x, shot.y);
}

void SkillBullet::dispose() {
    if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(_view); clip && GameFactory::juggler)
        GameFactory::juggler->remove(clip);
    Bullet::dispose();
}

// Also true for a monster that was passed over, so the caller goes on to the next one.
bool SkillBullet::strikeMonster(const std::shared_ptr<Monster>& monster) {
    if (!monster->canHit() || hasStruck(*monster) || !checkCollision(*monster)) return true;
    // The debuffs go on before the damage, so they are in place when beHitted runs. An entry that
    // atoi reads as 0 lays none.
    for (const auto& id : _sds->hitDebuffs())
        if (const int buffId = std::atoi(id.c_str())) monster->addBuff(buffId, HitConst::TYPE_SKILL, _damage);
    // bossDamagePercent is used as a factor: _damage 200 with 0.5 takes 100 from a boss.
    const double share = monster->isBoss() ? _sds->bossDamagePercent() : 1;
    monster->beHitted(_damage * share, HitConst::TYPE_SKILL, _sds->hitEffectQuality());
    if (monster->roleView) monster->roleView->addSkillEffectMC(_sds->resHit());
    return countStrike(monster, _hitLimit);
}

// Charmed monsters come through here too, and get plain damage without debuffs, boss factor or
// clip.
bool SkillBullet::strikeRole(const std::shared_ptr<ARole>& role) {
    if (role->isDead || hasStruck(*role) || !checkCollision(*role)) return true;
    role->beHitted(_damage, HitConst::TYPE_SKILL);
    return countStrike(role, _hitLimit);
}

void SkillBullet::update(double dt) {
    Bullet::update(dt);
    if (_isDisposed) return;
    if (_direction == 1) {
        if (_vIndex < 0 || _vIndex >= static_cast<int>(GameFactory::lineMonsters.size())) return;
        const auto inRow = GameFactory::lineMonsters[static_cast<std::size_t>(_vIndex)];
        for (const auto& monster : inRow)
            if (!strikeMonster(monster)) return;
        return;
    }
    // Using up the limit leaves update at once, so a spent projectile does not reach the wall test
    // below.
    for (const auto& role : std::vector<std::shared_ptr<ABaseHeroRole>>(GameFactory::playerRoles))
        if (!strikeRole(role)) return;
    for (const auto& monster : GameFactory::MonsterList(GameFactory::charmedMonsters))
        if (!strikeRole(monster)) return;
    if (_x < GameConstData::WALL_POS_X && !_hittedWall) hitWall();
}

// The projectile ends at the wall even when isInvi holds the damage back.
void SkillBullet::hitWall() {
    _hittedWall = true;
    if (!WallDamage::isInvi())
        WallDamage::strike(WallDamage::of(_damage, 20, WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC));
    dispose();
}

}  // namespace varnholt
