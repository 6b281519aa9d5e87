#pragma once
// An obstacle on a row (a stone or an iron block). So far what the registry
// files and the normal attacks read; its hit points and its death join with
// the obstacles.
#include "inGame/model/base/LinesGameObject.h"

namespace varnholt {

class BlockItems : public LinesGameObject {
public:
    // Obstacles join through addToScene, never at construction.
    explicit BlockItems(ViewPtr view = nullptr, int row = 0) : LinesGameObject(std::move(view), row, false) {}

    // Destroyed: no longer a target.
    bool isDead = false;
};

}  // namespace varnholt
