#include "panelModules/gameManual/GameManualHBox.h"

namespace varnholt {

namespace {
constexpr int kTopAligned = 2;
}

GameManualHBox::GameManualHBox() : HBox(kTopAligned) {}

void GameManualHBox::onShown() {
    // A copy: a cell's onShown may change what the row holds.
    const auto cells = items();
    for (const auto& cell : cells)
        if (auto* item = dynamic_cast<IScrollListItem*>(cell.get())) item->onShown();
}

engine::Rectangle GameManualHBox::getBounds(const engine::DisplayObject* targetSpace) const {
    auto r = HBox::getBounds(targetSpace);
    // The fixed height in the row's own space and in its parent's, where the
    // list measures it.
    if (targetSpace == this) {
        if (r.width == 0) r.x = 0;
        r.y = 0;
        r.height = HEIGHT;
    } else if (targetSpace == parent()) {
        if (r.width == 0) r.x = x();
        r.y = y();
        r.height = HEIGHT * scaleY();
    }
    return r;
}

}  // namespace varnholt
