/*
 * Holds a mirror in CREATING from its joining until the view reports the end of the birth, then
 * lets it march; the listener is dropped at that end or at disposal, whichever comes first.
 */
#include "inGame/model/role/monsters/BossMirror.h"

#include "data/gameConst/RoleState.h"
#include "engine/display/DisplayObject.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/role/IRoleView.h"

namespace varnholt {

void BossMirror::addToScene() {
    if (roleView) roleView->onAddToScene();
    if (_view && !_bornHandle.valid()) {
        std::weak_ptr<BossMirror> weak = std::static_pointer_cast<BossMirror>(shared_from_this());
        _bornHandle = _view->addEventListener(RoleEvent::GUARD_BORN_COMPLETE, [weak](engine::Event&) {
            if (auto self = weak.lock()) self->onBornComplete();
        });
    }
    Monster::addToScene();
    // Must follow Monster::addToScene, which asks for MOVE itself and would overwrite an earlier
    // CREATING.
    setState(RoleState::CREATING);
}

void BossMirror::onBornComplete() {
    if (_view && _bornHandle.valid()) _view->removeEventListener(_bornHandle);
    _bornHandle = {};
    if (!roleView || isDead) return;
    setState(RoleState::MOVE);
}

void BossMirror::dispose() {
    if (_view && _bornHandle.valid()) _view->removeEventListener(_bornHandle);
    _bornHandle = {};
    Monster::dispose();
}

}  // namespace varnholt
