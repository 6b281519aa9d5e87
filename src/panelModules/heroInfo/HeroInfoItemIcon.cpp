/*
 * Keeps a slot in step with one piece at a time: showing a piece first drops the listener on the
 * previous one, then subscribes to the new one and redraws. Later level changes redraw just the
 * level label.
 */
#include "panelModules/heroInfo/HeroInfoItemIcon.h"

#include "data/info/ItemInfo.h"
#include "data/info/event/ItemEvent.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"

namespace varnholt {

namespace {
constexpr double kSlot = 70;
}

HeroInfoItemIcon::HeroInfoItemIcon(int type) : EquipItemIcon(type, true, true) {
    _tip = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "可装备");
    // A quarter of the tip hangs over the corner: one 40 wide starts at 70 - 30 = 40 and ends at
    // 80.
    _tip->setPos(kSlot - _tip->width() * 0.75, kSlot - _tip->height() * 0.75);
    _tip->setTouchable(false);
    _tip->setVisible(false);
    addChild(_tip);
}

HeroInfoItemIcon::~HeroInfoItemIcon() { unwatch(); }

void HeroInfoItemIcon::unwatch() {
    // The handle belongs to the current piece, so it is removed before _item is released.
    if (_item) _item->removeEventListener(_improveL);
    _improveL = {};
    _item.reset();
}

void HeroInfoItemIcon::updateViewAndEquipTip(const std::shared_ptr<ItemInfo>& item, bool showTip) {
    unwatch();
    if (item) {
        _item = item;
        const std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(shared_from_this());
        _improveL = item->addEventListener(ItemEvent::IMPROVE_LEVEL_CHANGE, owner, [this](engine::Event&) {
            if (_item) updateImproveLevelLab(_item->improveLevel());
        });
        // A piece without a row is drawn with id 0, like an empty slot, but keeps its level and
        // its listener.
        updateView(item->sds() ? item->sds()->id() : 0, item->improveLevel());
    } else {
        updateView(0, 0);
    }
    // Above the piece's picture and badge.
    addChild(_tip);
    _tip->setVisible(showTip);
}

void HeroInfoItemIcon::dispose() {
    unwatch();
    EquipItemIcon::dispose();
}

}  // namespace varnholt
