#pragma once
// One row of the collection manual's grids (and of the skill level-up screen's
// soul grid): its cells left to right from x 0, top-aligned, `spacing` apart,
// laid out at each add and each change of the spacing with the widths the
// cells have then. It reads 112 high whatever its cells hold, so the scroll
// list can stack rows whose cells have not been built yet. A row coming into
// view passes onShown on to each cell it holds.
#include "engine/display/Rectangle.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class GameManualHBox : public HBox, public IScrollListItem {
public:
    static constexpr double HEIGHT = 112;

    GameManualHBox();

    // Every cell must itself be a scroll-list item.
    void onShown() override;
    [[nodiscard]] engine::Rectangle getBounds(const engine::DisplayObject* targetSpace) const override;
};

}  // namespace varnholt
