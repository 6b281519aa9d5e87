/*
 * Draws the floor path as a winding row of boxes joined by coloured bars. The static boxX and boxY
 * turn a box index into its place, and the constructor adds the bars first so that the boxes lie
 * over them. update() then lights the completed boxes and marks the taken ones from the player's
 * record.
 */
#include "panelModules/towerGame/TowerGameProgressView.h"

#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "panelModules/towerGame/TowerGameProgressViewItem.h"
#include "panelModules/towerGame/detail/TowerLook.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using Item = TowerGameProgressViewItem;
constexpr double kStep = Item::BOX_W + TowerGameProgressView::GAP;
constexpr int kBarLength = 450, kBarThickness = 4, kJoinLength = 160;
}  // namespace

// The path runs right, down, left, down and right again. Boxes 0 to 5 fill columns 0 to 5, box 6
// stands at the right edge, and 7 to 12 run back: 7 gives column 12 - 7 = 5 and 12 gives 0. Box 13
// is at the left edge and 14 starts the last row at column 0.
double TowerGameProgressView::boxX(int index) {
    if (index <= 5) return index * kStep;
    if (index == 6) return WIDTH - Item::BOX_W;
    if (index <= 12) return (12 - index) * kStep;
    if (index == 13) return 0;
    return (index - 14) * kStep;
}

double TowerGameProgressView::boxY(int index) {
    if (index <= 5) return 0;
    if (index == 6) return ROW_STEP;
    if (index <= 12) return 2 * ROW_STEP;
    if (index == 13) return 3 * ROW_STEP;
    return 4 * ROW_STEP;
}

TowerGameProgressView::TowerGameProgressView(int towerId) : _towerId(towerId) {
    const std::uint32_t color = detail::towerPathColor(towerId);
    const auto bar = [&](int w, int h, double x, double y) {
        auto quad = TextureManager::createQuad(w, h, color);
        quad->setPos(x, y);
        quad->setTouchable(false);
        addChild(quad);
        _bars.push_back(quad);
    };
    const double middle = Item::BOX_H / 2.0;
    // The long rows lie two row steps apart, at 0, 2 and 4, because boxes 6 and 13 take the
    // heights between.
    for (int row = 0; row < 3; ++row) bar(kBarLength, kBarThickness, 25, row * 2 * ROW_STEP + middle + 5);
    bar(kBarThickness, kJoinLength, WIDTH - Item::BOX_W / 2.0 - kBarThickness / 2.0, middle);
    bar(kBarThickness, kJoinLength, Item::BOX_W / 2.0 - kBarThickness / 2.0, 2 * ROW_STEP + middle);

    for (int i = 0; i < BOXES; ++i) {
        auto item = std::make_shared<Item>(towerId, i);
        item->setPos(boxX(i), boxY(i));
        addChild(item);
        _items.push_back(item);
    }
    // A second pass, run once all the boxes have been added to the view.
    for (auto& item : _items) item->buildEffect();
}

void TowerGameProgressView::update(int completed) {
    // The index counts from 0, so 3 completed floors light boxes 0, 1 and 2.
    for (auto& item : _items) item->setEnable(item->index() < completed);
    const auto record = GameUtils::myInfo().getTowerGameInfo(_towerId);
    if (!record) return;
    // Taken boxes are marked after the lighting pass, so that their status is the last one set.
    for (auto& item : _items)
        if (record->isItemGetted(item->index())) item->setToGettedStatus();
}

}  // namespace varnholt
