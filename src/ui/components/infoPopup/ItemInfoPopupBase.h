#pragma once
// What the equipment detail popup and the strengthening popup share: the
// header (at (56, 60)) and under it the half-transparent effect frame with
// "效果：" and the row's effect text, and the red bonus line, which follows the
// piece's strengthening level.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "ui/components/infoPopup/InfoPopup.h"

namespace varnholt {

class GameLab;
class ItemInfo;
class ItemInfoContainer;

class ItemInfoPopupBase : public InfoPopup {
public:
    static constexpr int MARGIN = 56;
    static constexpr int HEADER_Y = 60;

    ItemInfoPopupBase(std::shared_ptr<ItemInfo> info, std::string titleText, int width = 590, int height = 368);
    ~ItemInfoPopupBase() override;

    [[nodiscard]] const std::shared_ptr<ItemInfo>& info() const { return _info; }
    [[nodiscard]] const std::shared_ptr<ItemInfoContainer>& infoContainer() const { return _infoContainer; }
    [[nodiscard]] const std::shared_ptr<GameLab>& infoLab() const { return _infoLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    void dispose() override;

protected:
    // The bonus line built again from the piece's values.
    virtual void onImproveLevelChanged();
    // The header's bottom edge in popup space.
    [[nodiscard]] double headerBottom() const;
    // A half-transparent frame as wide as the popup less its margins, `below`
    // px under the header.
    std::shared_ptr<engine::DisplayObject> addFrameBelowHeader(double below, int height);

    std::shared_ptr<ItemInfo> _info;
    std::shared_ptr<ItemInfoContainer> _infoContainer;
    std::shared_ptr<engine::DisplayObject> _frame;
    std::shared_ptr<GameLab> _descLab, _infoLab;

private:
    engine::ListenerHandle _levelL;
};

}  // namespace varnholt
