/*
 * Builds the frame and title of an information popup and handles its showing and closing. The
 * close button calls the virtual closeBtnClickHandler(), so a subclass can lead elsewhere instead
 * of just hiding.
 */
#include "ui/components/infoPopup/InfoPopup.h"

#include "engine/controls/Scale9Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/detail/PopupCloseBtn.h"

namespace varnholt {

InfoPopup::InfoPopup(std::string titleText, int width, int height)
    : _titleRes(std::move(titleText)), _w(width), _h(height) {
    auto frame = TextureManager::getSmallPanelBG(width, height);
    frame->setTouchable(true);  // a tap on the body never reaches the mask
    addChild(frame);
    auto title = TextureManager::createTitle(_titleRes);
    title->setPos((width - title->width()) / 2, -title->height() / 2);
    addChild(title);
}

InfoPopup::~InfoPopup() {
    if (_closeBtn) _closeBtn->removeEventListener(_closeListener);
}

void InfoPopup::buildCloseBtn() {
    // Placed by the frame's width, not by what stands out of it.
    detail::buildPopupCloseBtn(*this, _w, _closeBtn, _closeListener, [this] { closeBtnClickHandler(); }, "InfoPopup");
}

void InfoPopup::closeBtnClickHandler() { hide(); }

// The popup must already be owned by a shared_ptr, as shared_from_this() requires, so this cannot
// run in a constructor.
void InfoPopup::show() {
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, true, false, true);
    listenToMask();
}

void InfoPopup::dispose() {
    if (_closeBtn) _closeBtn->removeEventListener(_closeListener);
    // With the button reset, the destructor does not remove the listener a second time; it covers
    // a popup destroyed without dispose().
    _closeBtn.reset();
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
