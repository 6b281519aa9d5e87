#include "panelModules/pvpInfo/record/PvpRecordContainer.h"

#include "data/info/detail/RecordFields.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "net/UrlLoaderService.h"
#include "panelModules/pvpInfo/record/PvpRecordItemView.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(PvpRecordContainer::MAX_RECORDS <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {
constexpr double kFrameX = 6, kFrameY = 10;
constexpr int kFrameW = 810, kFrameH = 475;
}  // namespace

PvpRecordContainer::PvpRecordContainer() {
    auto frame = Scale9ImageFactory::getTextArea2(kFrameW, kFrameH);
    frame->setPos(kFrameX, kFrameY);
    addChild(frame);
    _list = std::make_shared<VScrollContainer>(10, PvpRecordItemView::H);
    _list->setSize(PvpRecordItemView::W, kFrameH - 8);
    _list->setPos(kFrameX + 2, kFrameY + 4);
    addChild(_list);
}

void PvpRecordContainer::updateData(const nlohmann::json& data) {
    _list->removeAll(true);
    if (!data.is_array()) {
        if (!data.is_null()) engine::trace("[arena] the fight records are not a list; none shown");
        return;
    }
    // One layout for the whole list (a row at a time lays every row out again).
    MyScrollContainer::Items rows;
    for (const auto& record : detail::shownEntries(data, MAX_RECORDS, "[arena] the fight records"))
        if (record.is_object()) rows.push_back(std::make_shared<PvpRecordItemView>(record));
    _list->addItems(rows);
}

void PvpRecordContainer::dispose() {
    _list.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
