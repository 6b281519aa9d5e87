/*
 * Supplies the background and tap button at construction and delays the derived row's content
 * until its first onShown().
 */
#include "panelModules/itemList/ItemListRow.h"

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

ItemListRow::ItemListRow() {
    if (auto frame = Scale9ImageFactory::getTextArea(W, H)) {
        frame->setTouchable(false);
        addChild(frame);
    }
    _bgTap = TextureManager::createAlphaGameBtn(W, H);
    addChild(_bgTap);
    _bgListener = _bgTap->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        // The handler is looked up at the tap, so setOnTap() may come after construction or
        // replace an earlier one.
        if (_onTap) _onTap();
    });
}

void ItemListRow::onShown() {
    if (_built || _disposed) return;
    // Set first, so a nested onShown() cannot build twice.
    _built = true;
    buildContent();
}

void ItemListRow::dispose() {
    if (_disposed) return;
    _disposed = true;
    _bgTap->removeEventListener(_bgListener);
    _onTap = nullptr;
    engine::Sprite::dispose();
}

}  // namespace varnholt
