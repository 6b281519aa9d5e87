#pragma once
// A trap laid on the field by a skill: a timed ground effect that hurts every
// enemy role standing on it in proportion to the time spent there and lays
// the skill's trap debuffs. It covers its centre row and `r` rows on either
// side (those within 0–6); the registry files it in each covered row. It
// lives the skill's trapLastTime of unpaused frames, fades over the last
// 300 ms and disposes itself.
//
// The contact tests run in the roles' updates (monsters test the player's
// traps, the player's roles the enemy traps), through touches().
#include <memory>
#include <vector>

#include "inGame/model/base/GameObject.h"

namespace varnholt {

class ARole;

class Trap : public GameObject {
public:
    static constexpr int FADE_TIME = 300;

    // The view goes on top of the row's top layer (onTopLayer) or its bottom
    // layer; the column plays no part in the rules. The creator then sets
    // isFromBoss and the position.
    Trap(int skillId, int damage, ViewPtr view, int column, int row, bool joinRegistry = true, bool onTopLayer = true,
         int radius = 0);

    void update(double dt) override;

    // The damage of one frame of contact: int(damage × dtMs) / 1000.
    [[nodiscard]] double getDamage(int dtMs) const;
    // The contact rule, with d = |dx| + |dy|: a monster (enemyRole false) is
    // touched when d < 70 + 70·r for r > 0, else when d < half its hit width;
    // a player-side role when d < h + 2·r·h, h half its hit width.
    [[nodiscard]] bool touches(const ARole& role, bool playerSide) const;

    // The centre row and the radius in rows; neither changes.
    [[nodiscard]] int vIndex() const { return _vIndex; }
    [[nodiscard]] int r() const { return _r; }
    // The first and last covered row.
    [[nodiscard]] int firstRow() const { return _vIndex - _r < 0 ? 0 : _vIndex - _r; }
    [[nodiscard]] int lastRow() const { return _vIndex + _r > 6 ? 6 : _vIndex + _r; }
    // Damage per second of contact, and the debuffs laid on contact.
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] const std::vector<int>& hitBuff() const { return _hitBuff; }
    [[nodiscard]] int lastTime() const { return _lastTime; }
    [[nodiscard]] int fadeTimer() const { return _fadeTimer; }

    // True for an enemy trap (it hurts the player's roles).
    bool isFromBoss = false;

protected:
    int _lastTime = 0;
    int _fadeTimer = 0;
    int _vIndex;
    int _r;
    int _damage;
    std::vector<int> _hitBuff;
};

}  // namespace varnholt
