#pragma once
// A trap laid on the field by a skill: it covers its centre row and `r` rows on
// either side (those within 0–6), and the registry files it in each covered
// row. So far what the registry files; the contact damage, life and fade join
// with the traps.
#include "inGame/model/base/GameObject.h"

namespace varnholt {

class Trap : public GameObject {
public:
    Trap(ViewPtr view, int row, int radius) : GameObject(std::move(view)), _vIndex(row), _r(radius < 0 ? 0 : radius) {}

    // The centre row and the radius in rows; neither changes.
    [[nodiscard]] int vIndex() const { return _vIndex; }
    [[nodiscard]] int r() const { return _r; }
    // The first and last covered row.
    [[nodiscard]] int firstRow() const { return _vIndex - _r < 0 ? 0 : _vIndex - _r; }
    [[nodiscard]] int lastRow() const { return _vIndex + _r > 6 ? 6 : _vIndex + _r; }

    // True for an enemy trap (it hurts the player's roles).
    bool isFromBoss = false;

protected:
    int _vIndex;
    int _r;
};

}  // namespace varnholt
