#pragma once
// The header of the equipment popups: the piece's icon with its strengthening
// badge, right of it the name (upper half) and the kind line (lower half: the
// weapon's hero class, then "武器", "防具" or "饰品"), one star per point of
// quality right of the name, and at the right edge the wearer followed by
// "装备中" while the piece is worn. The badge follows the piece's level.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class ItemIcon;
class ItemInfo;

class ItemInfoContainer : public engine::Sprite {
public:
    // As wide as the popup less its two margins.
    ItemInfoContainer(std::shared_ptr<ItemInfo> info, int width);
    ~ItemInfoContainer() override;

    // "战士", "谋士", "弓手" for a weapon of that hero type, then the kind name.
    [[nodiscard]] static std::string kindLine(const ItemInfo& info);

    [[nodiscard]] const std::shared_ptr<ItemIcon>& icon() const { return _icon; }
    // The icon's height, which is the header's.
    [[nodiscard]] double iconSize() const;
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& typeLab() const { return _typeLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& equipInfoLab() const { return _equipInfoLab; }
    void dispose() override;

private:
    std::shared_ptr<ItemInfo> _info;
    std::shared_ptr<ItemIcon> _icon;
    std::shared_ptr<GameLab> _nameLab, _typeLab, _equipInfoLab;
    engine::ListenerHandle _levelL;
};

}  // namespace varnholt
