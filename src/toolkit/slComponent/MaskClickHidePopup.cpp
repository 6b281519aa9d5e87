/*
 * Ties a popup's life on the layer to touches on the shared mask. show() puts the popup up and
 * then adds one listener to the mask; a touch ending there reaches onTouch(), which calls hide().
 * Hiding, disposal and destruction all drop that listener. The popup must be owned by a
 * shared_ptr, since it hands itself to the manager.
 */
#include "toolkit/slComponent/MaskClickHidePopup.h"

#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "toolkit/slComponent/PopupManager.h"

namespace varnholt {

MaskClickHidePopup::~MaskClickHidePopup() { stopListeningToMask(); }

void MaskClickHidePopup::show() {
    PopupManager::show(std::dynamic_pointer_cast<MaskClickHidePopup>(shared_from_this()));
    listenToMask();
}

void MaskClickHidePopup::listenToMask() {
    const auto& mask = PopupManager::getInstance().overlapMask();
    if (!mask || _maskListener.valid()) return;
    // The weak pointer keeps the mask's listener from owning the popup, and lock() holds the popup
    // alive while its own touch handler hides it.
    std::weak_ptr<MaskClickHidePopup> weak = std::dynamic_pointer_cast<MaskClickHidePopup>(shared_from_this());
    _mask = mask;
    _maskListener = mask->addEventListener(engine::DisplayEvent::TOUCH, [weak](engine::Event& e) {
        if (auto p = weak.lock()) p->onTouch(static_cast<engine::TouchEvent&>(e));
    });
}

void MaskClickHidePopup::hide() {
    stopListeningToMask();
    PopupManager::hide(std::dynamic_pointer_cast<MaskClickHidePopup>(shared_from_this()), true);
}

void MaskClickHidePopup::stopListeningToMask() {
    if (!_maskListener.valid()) return;
    // The listener is taken from the mask it was added to, which may no longer be the manager's
    // current one.
    if (auto mask = _mask.lock()) mask->removeEventListener(_maskListener);
    _mask.reset();
    _maskListener = {};
}

void MaskClickHidePopup::onTouch(const engine::TouchEvent& event) {
    if (!_clickHideEnable) return;
    const auto& mask = PopupManager::getInstance().overlapMask();
    if (!mask) return;
    if (event.getTouch(mask.get(), engine::TouchPhase::ENDED)) hide();
}

void MaskClickHidePopup::dispose() {
    stopListeningToMask();
    engine::Sprite::dispose();
}

}  // namespace varnholt
