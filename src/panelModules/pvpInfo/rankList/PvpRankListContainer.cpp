/*
 * Lays out the ranking tab once, in the constructor, and from then on only passes new data into
 * the parts made there. Each row is held twice: by _rows, which updateData uses to reach row i for
 * entry i, and by the scroll list, which displays it. A row decides for itself whether to draw an
 * entry at once or later, so filling the list here stays cheap. dispose lets go of the rows and
 * the list before the base class is disposed.
 */
#include "panelModules/pvpInfo/rankList/PvpRankListContainer.h"

#include "data/info/detail/RecordFields.h"
#include "engine/core/Trace.h"
#include "net/UrlLoaderService.h"
#include "managers/TextureManager.h"
#include "panelModules/pvpInfo/detail/TitledFrame.h"
#include "panelModules/pvpInfo/rankList/PvpRankListItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(static_cast<std::size_t>(PvpRankListContainer::MAX_COUNT) <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {

using TM = TextureManager;

constexpr double kFrameX = 6, kFrameY = 38;
constexpr int kFrameW = 810, kFrameH = 436, kTitleH = detail::TITLED_FRAME_STRIP_H;

}  // namespace

PvpRankListContainer::PvpRankListContainer() {
    auto head = std::make_shared<GameLab>(130, 30, "您的当前排名", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    head->setHAlign(engine::HAlign::LEFT);
    head->setPos(kFrameX + 8, 4);
    addChild(head);
    _selfRankLab = TM::createCommonYellowLab(120, 30, 22);
    _selfRankLab->setHAlign(engine::HAlign::LEFT);
    _selfRankLab->setPos(head->x() + 128, 4);
    addChild(_selfRankLab);
    auto delay = std::make_shared<GameLab>(240, 30, "排名更新略有延迟", TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    delay->setHAlign(engine::HAlign::RIGHT);
    // The right edge comes to 6 + 810 - 248 + 240 = 808, which is 8 px inside the frame's right
    // edge at 816.
    delay->setPos(kFrameX + kFrameW - 248, 4);
    addChild(delay);

    // The column widths must add up to the frame: 90 + 160 + 80 + 140 + 340 = 810. The row view
    // places its cells by the same widths, so a change here needs the same change there.
    detail::addTitledFrame(*this, kFrameX, kFrameY, kFrameW, kFrameH,
                           {{"排名", 90}, {"主公", 160}, {"爵位", 80}, {"功勋", 140}, {"上阵武将", 340}}, 28);

    _list = std::make_shared<VScrollContainer>(7, PvpRankListItemView::H);
    // Taking 4 px off the height leaves 2 px free under the title strip and 2 px above the frame's
    // lower edge.
    _list->setSize(PvpRankListItemView::W, kFrameH - kTitleH - 4);
    _list->setPos(kFrameX, kFrameY + kTitleH + 2);
    addChild(_list);
    for (int i = 0; i < MAX_COUNT; ++i) {
        auto row = std::make_shared<PvpRankListItemView>();
        _rows.push_back(row);
        _list->add(row);
    }
}

void PvpRankListContainer::updateData(const nlohmann::json& data) {
    _selfRankLab->setText(detail::recordText(data, "selfRank"));
    const auto& inner = detail::recordField(data, "list");
    // A null field means the reply is not wrapped, so data itself is tried as the list.
    const nlohmann::json& list = inner.is_null() ? data : inner;
    if (!list.is_array()) {
        engine::trace("[arena] the ranking is not a list; the rows stay as they are");
        return;
    }
    // With 25 entries n is 20, and with 3 entries only rows 0 to 2 are touched.
    const std::size_t n = std::min(list.size(), _rows.size());
    for (std::size_t i = 0; i < n; ++i) _rows[i]->updateData(list[i]);
}

void PvpRankListContainer::dispose() {
    _rows.clear();
    _list.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
