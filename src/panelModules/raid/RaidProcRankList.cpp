/*
 * Stacks ranking rows below a fixed title and frame, placing each by the number already held, so
 * the row box and the row list must be filled and emptied together.
 */
#include "panelModules/raid/RaidProcRankList.h"

#include "panelModules/raid/RaidProcRankListItemView.h"
#include "panelModules/raid/detail/RaidRows.h"

namespace varnholt {

RaidProcRankList::RaidProcRankList() {
    raid::addTitleAndFrame(*this, W, FRAME_H, {ITEM_WW_ARR.begin(), ITEM_WW_ARR.end()}, {"排名", "主公", "造成伤害"});
    _rowBox = std::make_shared<engine::Sprite>();
    _rowBox->setY(raid::TITLE_H - raid::FRAME_OVERLAP);
    addChild(_rowBox);
}

RaidProcRankList::~RaidProcRankList() = default;

void RaidProcRankList::add(const std::shared_ptr<RaidProcRankListItemView>& row) {
    if (!row || !_rowBox) return;
    // The count is read before the push: the first row sits at 0, the third at 2 * H.
    row->setY(static_cast<double>(_rows.size()) * RaidProcRankListItemView::H);
    _rowBox->addChild(row);
    _rows.push_back(row);
}

void RaidProcRankList::clear() {
    if (_rowBox) _rowBox->removeChildren(0, -1, true);
    _rows.clear();
}

void RaidProcRankList::dispose() {
    // Must run before the box is released, since clear() skips the children once it is null; add()
    // then ignores late rows.
    clear();
    _rowBox.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
