/*
 * Flies the arrow and, in each update, either removes it at an edge or looks for one target,
 * monsters before obstacles. A hit hands the damage to the target and disposes the arrow. A
 * disposed arrow can still be updated until the registry's next flush, so isDisposed stops a
 * second hit or removal.
 */
#include "inGame/model/bullet/Arrow.h"

#include <algorithm>
#include <cmath>

#include "data/gameConst/GameConstData.h"
#include "inGame/BattleRules.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

Arrow::Arrow(ViewPtr view, int damage, int hitQuality, int critN, int buffId, int forcedBuffTime, bool oneShot)
    : MovingGameObject(std::move(view)),
      _damage(BattleRules::online() ? damage : OFFLINE_DAMAGE),
      _hitQuality(hitQuality),
      _critN(std::max(1, critN)),
      _buffID(buffId),
      _forceBuffTime(forcedBuffTime),
      _isOneShot(oneShot) {}

int Arrow::monsterDamage(int damage, bool oneShot, bool boss) {
    if (!oneShot) return damage;
    if (!boss) return INT_MAX;
    // 600,000,000 × 5 is 3,000,000,000, too much for int; widened first, it clamps to
    // 2,147,483,647 instead of overflowing.
    const std::int64_t wide = static_cast<std::int64_t>(damage) * ONE_SHOT_BOSS_K;
    return static_cast<int>(std::clamp<std::int64_t>(wide, INT_MIN, INT_MAX));
}

void Arrow::update(double dt) {
    if (isDisposed) return;
    MovingGameObject::update(dt);
    if (_x >= GameConstData::INGAME_WIDTH || _y <= 0 || _y >= GameConstData::INGAME_HEIGHT) {
        dispose();
        return;
    }
    checkHit();
}

void Arrow::checkHit() {
    if (isDisposed) return;
    const int line = static_cast<int>(_y);
    if (line < 0 || line >= GameFactory::FIELD_LINES) return;
    const int bucket = GameFactory::arrowPixelArr[static_cast<std::size_t>(line)];
    // A line without a valid bucket ends the search here, before the obstacles are looked at.
    if (bucket < 0 || static_cast<std::size_t>(bucket) >= GameFactory::hitCoMonsters.size()) return;
    // The first one struck is held before the hit, which may unfile it; the
    // search itself changes nothing, so it walks the lists in place.
    for (const auto& monster : GameFactory::hitCoMonsters[static_cast<std::size_t>(bucket)]) {
        if (!monster || monster->isDead || monster->charmed() || !monster->checkCollision(*this)) continue;
        const auto struck = monster;
        hitMonster(*struck);
        return;
    }
    for (const auto& block : GameFactory::blockItems) {
        if (!block || block->isDead || !block->checkCollision(*this)) continue;
        const auto struck = block;
        hitBlock(*struck);
        return;
    }
}

void Arrow::hitMonster(Monster& monster) {
    monster.playerHitted(monsterDamage(_damage, _isOneShot, monster.isBoss()), _hitQuality, _critN, _buffID,
                         _forceBuffTime);
    dispose();
}

void Arrow::hitBlock(BlockItems& block) {
    // Obstacles get the plain damage: the one-shot factor, hit quality and buff are passed to
    // monsters only.
    block.playerHitted(_damage, _critN);
    dispose();
}

void Arrow::dispose() {
    if (isDisposed) return;
    isDisposed = true;
    MovingGameObject::dispose();
}

}  // namespace varnholt
