/*
 * Lays out one stop of the milestone track from its row, floor and state, all fixed at
 * construction. The row decides the vertical order of chest and circle and the side on which the
 * arrows lie. buildArrows is static because EndlessInfoPanel also uses it for the track's start,
 * the turn between the rows and the legend teaser. Images that cannot be created are left out, and
 * the remaining parts keep their places.
 */
#include "panelModules/endlessInfo/EndlessInfoBonusListItemView.h"

#include "engine/display/Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kArrowStep = 10;
}  // namespace

std::shared_ptr<engine::Sprite> EndlessInfoBonusListItemView::buildArrows(bool green, double step, int count) {
    auto arrows = std::make_shared<engine::Sprite>();
    arrows->setTouchable(false);
    for (int i = 0; i < count; ++i) {
        auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, green ? "jiantou_g" : "arrow");
        if (!arrow) continue;
        // The pivot in the middle lets the mirroring below flip the arrow in place. It also means
        // that the positions given are centres: a step of -10 puts three arrows at 0, -10 and -20.
        arrow->setPivotX(arrow->width() / 2);
        arrow->setPivotY(arrow->height() / 2);
        // Pointing left: mirrored.
        if (step < 0) arrow->setScaleX(-1);
        arrow->setPos(step * i, 0);
        arrows->addChild(arrow);
    }
    return arrows;
}

EndlessInfoBonusListItemView::EndlessInfoBonusListItemView(bool upperRow, int iconKind, int floor, bool passed)
    : _upperRow(upperRow), _floor(floor), _passed(passed) {
    setTouchable(false);
    // On the upper row the chest box starts at 0 and the circle at 42; on the lower row the circle
    // starts at 0 and the chest box at 44 + 2 = 46.
    const double circleY = upperRow ? CHEST_H : 0;
    const double chestY = upperRow ? 0 : CIRCLE + 2;
    // Other icon kinds get no chest, so chest() may return null; the circle keeps its place all
    // the same.
    if (iconKind >= 1 && iconKind <= 4) _chest = TM::createImage(TM::ATLAS_MAIN_UI, CHEST);
    if (_chest) {
        _chest->setPos((CIRCLE - _chest->width()) / 2, chestY + (CHEST_H - _chest->height()) / 2);
        addChild(_chest);
    }
    _circle = TM::createImage(TM::ATLAS_MAIN_UI, passed ? "yuan_g" : "yuan_y");
    if (_circle) {
        _circle->setPos(0, circleY);
        addChild(_circle);
    }
    // Added after the circle so that the number is drawn on top of it, with the same size and
    // position.
    _floorLab = std::make_shared<GameLab>(CIRCLE, CIRCLE, std::to_string(floor), TM::DEFAULT_FONT, 20,
                                          GameLab::COLOR_WHITE, true, 0, TM::COLOR_BROWN3);
    _floorLab->setPos(0, circleY);
    addChild(_floorLab);
    // Upper row: on to the right, after the circle; lower row: to the left.
    const double span = W - CIRCLE;
    _arrows = buildArrows(passed, upperRow ? kArrowStep : -kArrowStep);
    // Centres three arrows in the gap of 78 - 44 = 34 between two circles; they span two steps,
    // 20. The upper row gets centres at 51, 61 and 71, the lower one at -7, -17 and -27. Changing
    // ARROWS would need the factor 2 changed too.
    _arrows->setPos(upperRow ? CIRCLE + (span - 2 * kArrowStep) / 2 : -(span - 2 * kArrowStep) / 2,
                    circleY + CIRCLE / 2.0);
    addChild(_arrows);
}

// The arrows are hidden, not removed, so arrows() still returns the sprite.
void EndlessInfoBonusListItemView::setArrowDisable() { _arrows->setVisible(false); }

}  // namespace varnholt
