#pragma once
// The last raid's ranking: a title bar 800 wide with the heads "排名", "主公",
// "等级", "造成伤害" and "上阵武将" over an 800 × 310 frame, and in it a
// vertically scrolling list of six 56-px rows a page.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace varnholt {

class RaidResultRankListItemView;
class VScrollContainer;

class RaidResultRankList : public engine::Sprite {
public:
    static constexpr int W = 800;
    static constexpr int FRAME_H = 310;
    static constexpr int ROWS_PER_PAGE = 6;
    // The rows a report shows at most; a longer ranking is cut (a server's
    // ranking is of a few hundred players).
    static constexpr std::size_t MAX_ROWS = 1000;
    static constexpr std::array<int, 5> ITEM_WW_ARR{100, 170, 90, 140, 300};

    RaidResultRankList();
    ~RaidResultRankList() override;

    void add(const std::shared_ptr<RaidResultRankListItemView>& row);
    // The rows in order, laid out once.
    void add(const std::vector<std::shared_ptr<RaidResultRankListItemView>>& rows);
    // Removes and disposes every row and scrolls back to the top.
    void clear();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }

private:
    std::shared_ptr<VScrollContainer> _list;
};

}  // namespace varnholt
