#pragma once
// The live ranking of the raid's attack tab: a title bar 378 wide with the
// heads "排名", "主公" and "造成伤害" over a 378 × 350 frame, and the rows
// stacked from the frame's top without scrolling (ten rows of 35 fill it).
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace varnholt {

class RaidProcRankListItemView;

class RaidProcRankList : public engine::Sprite {
public:
    static constexpr int W = 378;
    static constexpr int FRAME_H = 350;
    static constexpr std::array<int, 3> ITEM_WW_ARR{70, 160, 148};
    // The rows shown at most: the frame holds ten and does not scroll.
    static constexpr std::size_t MAX_ROWS = 10;

    RaidProcRankList();
    ~RaidProcRankList() override;

    void add(const std::shared_ptr<RaidProcRankListItemView>& row);
    // Removes and disposes every row.
    void clear();
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<RaidProcRankListItemView>>& rows() const { return _rows; }

private:
    std::shared_ptr<engine::Sprite> _rowBox;
    std::vector<std::shared_ptr<RaidProcRankListItemView>> _rows;
};

}  // namespace varnholt
