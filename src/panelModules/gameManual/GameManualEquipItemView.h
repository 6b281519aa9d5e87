#pragma once
// An item of the collection manual: an owned one opens the item popup of a new
// piece of that item (server id 0, not strengthened) without action buttons;
// item id 0 opens nothing.
#include "panelModules/gameManual/GameManualItemView.h"

namespace varnholt {

class GameManualEquipItemView : public GameManualItemView {
public:
    GameManualEquipItemView(int itemId, int state) : GameManualItemView(itemId, state) {}
    [[nodiscard]] int itemID() const { return _id; }
    void onTap() override;

protected:
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeIcon(bool clickable) const override;
    [[nodiscard]] std::string name() const override;
    [[nodiscard]] double nameSize() const override { return 16; }
    [[nodiscard]] double nameY() const override { return 85; }
};

}  // namespace varnholt
