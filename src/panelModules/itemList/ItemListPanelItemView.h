#pragma once
// A row of the bag's equipment lists: the piece's icon with its level badge,
// the hero-class plate of a weapon made for one class, the name and the
// stars, and at the right edge the wearer's name while the piece is worn. A
// piece the hero being equipped cannot use carries the "无法使用" cover, which
// takes the row's taps. Once built the row follows the piece's wearer and
// level.
#include <memory>

#include "panelModules/itemList/ItemListRow.h"

namespace varnholt {

class GameLab;
class ItemIcon;
class ItemInfo;

class ItemListPanelItemView : public ItemListRow {
public:
    explicit ItemListPanelItemView(std::shared_ptr<ItemInfo> info);
    ~ItemListPanelItemView() override;

    [[nodiscard]] const std::shared_ptr<ItemInfo>& info() const { return _info; }
    void showMask(bool show);
    [[nodiscard]] bool masked() const { return _mask != nullptr; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& heroLab() const { return _heroLab; }
    [[nodiscard]] const std::shared_ptr<ItemIcon>& icon() const { return _icon; }
    void dispose() override;

protected:
    void buildContent() override;

private:
    void updateHero();
    void updateIcon();

    std::shared_ptr<ItemInfo> _info;
    std::shared_ptr<ItemIcon> _icon;
    std::shared_ptr<GameLab> _nameLab, _heroLab;
    std::shared_ptr<engine::Sprite> _mask;
    engine::ListenerHandle _heroL, _levelL;
};

}  // namespace varnholt
