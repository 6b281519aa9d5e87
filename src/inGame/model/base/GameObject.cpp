#include "inGame/model/base/GameObject.h"

#include "engine/display/DisplayObject.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"

namespace varnholt {

GameObject::GameObject(ViewPtr view, bool joinRegistry) : _view(std::move(view)), _joinRegistry(joinRegistry) {
    BattleObserver::made(this);
}

GameObject::~GameObject() { BattleObserver::gone(this); }

void GameObject::init() {
    if (_joinRegistry) GameFactory::add(shared_from_this());
}

void GameObject::setPos(double x, double y) {
    setX(x);
    setY(y);
}

void GameObject::update(double) {}

void GameObject::setX(double value) {
    _x = value;
    if (_view) _view->setX(value);
}

void GameObject::setY(double value) {
    _y = value;
    if (_view) _view->setY(value);
}

void GameObject::dispose() {
    GameFactory::remove(shared_from_this());
    if (!_view) return;
    // A skeleton skill clip releases its armature in its own dispose, which
    // runs here, before the view is gone.
    const ViewPtr view = std::move(_view);
    view->removeFromParent(true);
}

void GameObject::setPause(bool paused) { isPause = paused; }

}  // namespace varnholt
