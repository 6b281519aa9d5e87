#pragma once
// One arrow of the crossbow: it flies straight at a constant velocity, leaves
// the field at its right, top or bottom edge (never at the left), and hits at
// most one target: the first live, uncharmed monster of the collision bucket
// of its pixel line that holds it, else the first live obstacle whose box
// holds it. It joins the registry through the add queue when it is made;
// while objects are held still it waits where it is.
#include <climits>
#include <cstdint>
#include <memory>

#include "inGame/model/base/MovingGameObject.h"

namespace varnholt {

class BlockItems;
class Monster;

class Arrow : public MovingGameObject {
public:
    // Offline every arrow deals this (a development aid kept on purpose).
    static constexpr int OFFLINE_DAMAGE = INT_MAX;
    // A one-shot arrow multiplies its damage by this on a boss.
    static constexpr int ONE_SHOT_BOSS_K = 5;

    // critN below 1 becomes 1. The crossbow then sets the position and velocity.
    Arrow(ViewPtr view, int damage, int hitQuality, int critN, int buffId = 0, int forcedBuffTime = 0,
          bool oneShot = false);

    void update(double dt) override;
    void hitMonster(Monster& monster);
    void hitBlock(BlockItems& block);
    void dispose() override;

    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] int hitQuality() const { return _hitQuality; }
    [[nodiscard]] int critN() const { return _critN; }
    [[nodiscard]] int buffId() const { return _buffID; }
    [[nodiscard]] int forcedBuffTime() const { return _forceBuffTime; }
    [[nodiscard]] bool isOneShot() const { return _isOneShot; }
    bool isDisposed = false;

    // What a hit on a monster deals: one-shot ×5 on a boss (in 64 bits,
    // clamped to INT_MAX), INT_MAX on any other monster; else the damage.
    [[nodiscard]] static int monsterDamage(int damage, bool oneShot, bool boss);

private:
    void checkHit();

    int _damage;
    int _hitQuality;
    int _critN;
    int _buffID;
    int _forceBuffTime;
    bool _isOneShot;
};

}  // namespace varnholt
