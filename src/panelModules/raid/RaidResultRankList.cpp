/*
 * Draws the heads and frame of the last raid's ranking and passes its rows to a scroll container.
 * Rows can be added singly or as a batch, and each method tests _list, so calls after dispose do
 * nothing.
 */
#include "panelModules/raid/RaidResultRankList.h"

#include "panelModules/raid/RaidResultRankListItemView.h"
#include "panelModules/raid/detail/RaidRows.h"
#include "toolkit/slComponent/VScrollContainer.h"

namespace varnholt {

RaidResultRankList::RaidResultRankList() {
    raid::addTitleAndFrame(*this, W, FRAME_H, {ITEM_WW_ARR.begin(), ITEM_WW_ARR.end()},
                           {"排名", "主公", "等级", "造成伤害", "上阵武将"});
    _list = std::make_shared<VScrollContainer>(ROWS_PER_PAGE, RaidResultRankListItemView::H);
    _list->setSize(W, FRAME_H - 2);
    // One px below the frame's top edge: 48 - 8 + 1 = 41; the height is 2 less than the frame's to
    // match.
    _list->setPos(0, raid::TITLE_H - raid::FRAME_OVERLAP + 1);
    addChild(_list);
}

RaidResultRankList::~RaidResultRankList() = default;

void RaidResultRankList::add(const std::shared_ptr<RaidResultRankListItemView>& row) {
    if (_list && row) _list->add(row);
}

void RaidResultRankList::add(const std::vector<std::shared_ptr<RaidResultRankListItemView>>& rows) {
    if (_list) _list->addItems(MyScrollContainer::Items(rows.begin(), rows.end()));
}

void RaidResultRankList::clear() {
    if (_list) _list->removeAll(true);
}

void RaidResultRankList::dispose() {
    // The rows are disposed through the list, so this has to precede its reset.
    clear();
    _list.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
