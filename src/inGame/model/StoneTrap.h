#pragma once
// A rolling boulder of a skill, on one row. So far what the registry files; the
// rolling and its strikes join with the traps.
#include "inGame/model/base/MovingGameObject.h"

namespace varnholt {

class StoneTrap : public MovingGameObject {
public:
    StoneTrap(ViewPtr view, int row) : MovingGameObject(std::move(view)), _vIndex(row) {}

    [[nodiscard]] int vIndex() const { return _vIndex; }

    // True for an enemy boulder (it rolls to the left).
    bool isFromBoss = false;

protected:
    int _vIndex;
};

}  // namespace varnholt
