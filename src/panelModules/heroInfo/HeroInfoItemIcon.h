#pragma once
// One equipment slot of the hero details screen: the slot of its item type
// (clickable, with the piece's name), the "可装备" tip at its bottom-right
// corner, and the piece shown, whose strengthening it follows until another
// piece is shown or the slot is disposed.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "ui/icon/Icons.h"

namespace engine {
class Image;
}

namespace varnholt {

class ItemInfo;

class HeroInfoItemIcon : public EquipItemIcon {
public:
    explicit HeroInfoItemIcon(int type);
    ~HeroInfoItemIcon() override;

    // Shows the piece (none empties the slot) and the tip as asked.
    void updateViewAndEquipTip(const std::shared_ptr<ItemInfo>& item, bool showTip);

    [[nodiscard]] const std::shared_ptr<ItemInfo>& item() const { return _item; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& tip() const { return _tip; }
    void dispose() override;

private:
    void unwatch();

    std::shared_ptr<ItemInfo> _item;
    engine::ListenerHandle _improveL;
    std::shared_ptr<engine::Image> _tip;
};

}  // namespace varnholt
