/*
 * Carries the show, hide and close paths shared by popups with a corner button: a tap goes through
 * closeBtnClickHandler to the virtual hide, which hands the popup to PopupManager.
 */
#include "ui/PopupPanelBase.h"

#include "engine/display/DisplayEvent.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/detail/PopupCloseBtn.h"

namespace varnholt {

PopupPanelBase::~PopupPanelBase() {
    if (_closeBtn) _closeBtn->removeEventListener(_closeListener);
}

void PopupPanelBase::show() {
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, true, false, true);
}

void PopupPanelBase::hide() {
    // Kept alive to the end of the call: the manager drops the last reference.
    auto self = std::dynamic_pointer_cast<IPopupable>(shared_from_this());
    PopupManager::hide(self, true);
}

void PopupPanelBase::buildCloseBtn() {
    detail::buildPopupCloseBtn(*this, width(), _closeBtn, _closeListener, [this] { closeBtnClickHandler(); },
                               "PopupPanelBase");
}

void PopupPanelBase::closeBtnClickHandler() { hide(); }

void PopupPanelBase::dispose() {
    if (_closeBtn) _closeBtn->removeEventListener(_closeListener);
    // With the button dropped, the destructor skips its own removal; a popup that was never
    // disposed still unhooks its listener there.
    _closeBtn.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
