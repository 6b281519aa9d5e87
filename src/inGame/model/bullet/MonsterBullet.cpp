/*
 * Turns a monster's shot to face left and resolves its flight. After moving, each update tries
 * player roles, charmed monsters, the wall and the range limit in that order, and the first match
 * ends the step.
 */
#include "inGame/model/bullet/MonsterBullet.h"

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HitConst.h"
#include "data/staticData/StaticData.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

MonsterBullet::MonsterBullet(int heroId, int damage, int row, int range)
    : NormalAtkBullet(heroId, damage, row, range, getBulletView(*StaticData::getHero(heroId))) {
    velocityX = SPEED;
    if (_view) _view->setScaleX(-1);
}

void MonsterBullet::update(double dt) {
    Bullet::update(dt);
    if (_isDisposed) return;
    const auto strikes = [this](const ARole& role) {
        return !role.isDead && role.vIndex() == _vIndex && checkCollision(role);
    };
    // Walks a copy, so a hit that changes the registry's list cannot break the loop.
    for (const auto& role : std::vector<std::shared_ptr<ABaseHeroRole>>(GameFactory::playerRoles))
        if (strikes(*role)) {
            role->beHitted(_damage, HitConst::TYPE_RANGE);
            dispose();
            return;
        }
    for (const auto& monster : GameFactory::MonsterList(GameFactory::charmedMonsters))
        if (strikes(*monster)) {
            monster->beHitted(_damage, HitConst::TYPE_RANGE);
            dispose();
            return;
        }
    if (_x < GameConstData::WALL_POS_X) {
        onWallHitted();
        return;
    }
    // The limit is measured from the start: with _baseX 800 and _range 300 the shot still flies at
    // x 500 and ends below it.
    if (_x < _baseX - _range) dispose();
}

}  // namespace varnholt
