#include "ui/PopupPanelBase.h"

#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/detail/LoadedArt.h"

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
    auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "close", "PopupPanelBase");
    if (!texture) return;
    if (_closeBtn) {
        _closeBtn->removeEventListener(_closeListener);
        _closeBtn->removeFromParent(true);
    }
    _closeBtn = std::make_shared<GameBtn>(std::move(texture));
    _closeBtn->setPos(width() - 70, -29);
    _closeListener =
        _closeBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { closeBtnClickHandler(); });
    addChild(_closeBtn);
}

void PopupPanelBase::closeBtnClickHandler() { hide(); }

void PopupPanelBase::dispose() {
    if (_closeBtn) _closeBtn->removeEventListener(_closeListener);
    _closeBtn.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
