/*
 * Stores the row and hands the view to that row's layer, skipping the layer step once dispose has
 * released the view.
 */
#include "inGame/model/base/LinesGameObject.h"

#include "inGame/GameFactory.h"

namespace varnholt {

LinesGameObject::LinesGameObject(ViewPtr view, int row, bool joinRegistry)
    : MovingGameObject(std::move(view), joinRegistry), _vIndex(row) {}

void LinesGameObject::setVIndex(int row) {
    _vIndex = row;
    if (_view) GameFactory::addToLine(row, _view);
}

void LinesGameObject::addToScene() {
    GameFactory::add(shared_from_this());
    if (_view) GameFactory::addToLine(_vIndex, _view);
}

}  // namespace varnholt
