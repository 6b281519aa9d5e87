/*
 * Flies a hero's shot along its row and lets the weapon's logic types decide its look, how many
 * targets it pierces, its one-shot chance and whether it breaks obstacles. Each update moves
 * first, then strikes obstacles, then monsters, and checks the range last, so targets reached in
 * the final frame still count. Both kinds of target draw on the same hit limit.
 */
#include "inGame/model/bullet/HeroBullet.h"

#include <limits>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/view/IBattleViewFactory.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

namespace {

bool hasLogic(const std::shared_ptr<const ItemSDS>& item, int logicType) {
    return item && ItemConst::containType(item->logicType(), logicType);
}

}  // namespace

// heroId must have a row in StaticData. The base is built before _weapon takes the pointer over,
// so getBulletView still sees the weapon.
HeroBullet::HeroBullet(int heroId, int damage, int row, int range, std::shared_ptr<const ItemSDS> weapon)
    : NormalAtkBullet(heroId, damage, row, range, getBulletView(*StaticData::getHero(heroId), weapon)),
      _weapon(std::move(weapon)) {
    if (_weapon) {
        // A negative arrowPen means no practical limit; 3 lets the shot strike three targets.
        if (hasLogic(_weapon, ItemConst::L_TYPE_ARROW_PEN))
            _hitLimit = _weapon->arrowPen() < 0 ? std::numeric_limits<int>::max() : _weapon->arrowPen();
        // The rate is a fraction: 0.25 compares the draw with 25. It is rolled once, so all
        // strikes of this projectile share the outcome.
        if (hasLogic(_weapon, ItemConst::L_TYPE_ONE_SHOT))
            _isOneShot = Random::battle().integer(100) < _weapon->onShotRate() * 100;
        _oneShotStone = hasLogic(_weapon, ItemConst::L_TYPE_ATK_BLOCKITEMS);
    }
    velocityX = SPEED;
}

GameObject::ViewPtr HeroBullet::getBulletView(const HeroSDS& row, const std::shared_ptr<const ItemSDS>& weapon) {
    if (hasLogic(weapon, ItemConst::L_TYPE_BUFF) && GameFactory::viewFactory) {
        if (weapon->hitBuffID() == ICE_BUFF) return GameFactory::viewFactory->makeEffectView({"bingfeng_view_"});
        if (weapon->hitBuffID() == THUNDER_BUFF) return GameFactory::viewFactory->makeEffectView({"leiji_view_"});
    }
    return NormalAtkBullet::getBulletView(row);
}

void HeroBullet::update(double dt) {
    Bullet::update(dt);
    // The base update may have disposed the shot past the right edge; it must not strike after
    // that.
    if (_isDisposed) return;
    // The loop walks a copy, so a strike that changes the registry's list cannot break the
    // iteration.
    if (_oneShotStone)
        for (const auto& block : std::vector<std::shared_ptr<BlockItems>>(GameFactory::blockItems)) {
            if (block->vIndex() != _vIndex || block->isDead || hasStruck(*block) || !checkCollision(*block)) continue;
            // The damage equals the obstacle's full HP, whatever the shot's own damage is.
            block->beHitted(block->maxHP(), HitConst::TYPE_RANGE);
            if (!countStrike(block, _hitLimit)) return;
        }
    if (_vIndex >= 0 && _vIndex < static_cast<int>(GameFactory::lineMonsters.size())) {
        // Copied for the same reason as the obstacles; a row outside the lists strikes no monster.
        const auto inRow = GameFactory::lineMonsters[static_cast<std::size_t>(_vIndex)];
        for (const auto& monster : inRow) {
            if (!monster->canHit() || hasStruck(*monster) || !checkCollision(*monster)) continue;
            const int quality = hasLogic(_weapon, ItemConst::L_TYPE_HIT_EFFECT) ? _weapon->hitEffect() : 0;
            if (hasLogic(_weapon, ItemConst::L_TYPE_BUFF)) monster->addBuff(_weapon->hitBuffID(), HitConst::TYPE_RANGE);
            monster->beHitted(_damage, HitConst::TYPE_RANGE, quality, _isOneShot);
            if (!countStrike(monster, _hitLimit)) return;
        }
    }
    // From a base x of 100 with range 300, the shot ends once x exceeds 400.
    if (_x > _baseX + _range) dispose();
}

void HeroBullet::dispose() {
    _weapon = nullptr;
    NormalAtkBullet::dispose();
}

}  // namespace varnholt
