/*
 * Wraps a hero's view in a draggable sprite and translates between positions and grid cells
 * through MonsterFactory. startToDrag() records the figure's position and the grab offset;
 * draging() moves the figure by that offset and stores the finger's point. The target cell,
 * offsetPos() and checkOnWall() read that stored finger point, while getCurGridx() and
 * getCurGridy() read the figure's own position, so the two cells can differ during a drag.
 */
#include "inGame/ui/DragSprite.h"

#include <cmath>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/RoleState.h"
#include "data/info/HeroInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "inGame/MonsterFactory.h"
#include "inGame/view/role/HeroView.h"

namespace varnholt {

namespace {
// Rounds down for negative values too: −0.5 becomes −1, where a plain cast would give 0.
int whole(double v) { return static_cast<int>(std::floor(v)); }
}  // namespace

DragSprite::DragSprite(const std::shared_ptr<HeroInfo>& hero, bool isNpc, bool isAssist)
    : _isNpc(isNpc), _isAssist(isAssist), data(hero ? hero->sid() : 0) {
    _touchSquare = std::make_shared<engine::Quad>(TOUCH_SIZE, TOUCH_SIZE, 0xFFFFFF);
    _touchSquare->setAlpha(0);
    // Shifted by half its size, so the square's centre lies on the sprite's origin.
    _touchSquare->setPos(-TOUCH_SIZE / 2.0, -TOUCH_SIZE / 2.0);
    addChild(_touchSquare);
    // Without a hero only the touch square exists and _view stays null.
    if (!hero) return;
    // Off the battle clock: the figure's clips run on the display engine's.
    if (isNpc)
        _view = ARoleView::create<NpcView>(hero->id(), hero->level(), false);
    else if (isAssist)
        _view = ARoleView::create<AssistHeroView>(hero->id(), hero->level(), false);
    else
        _view = ARoleView::create<HeroView>(hero->id(), hero->level(), false);
    auto display = _view->displayObject();
    // Leaves touches to the square, whatever the size of the figure's art.
    display->setTouchable(false);
    addChild(display);
    _view->showAnimation(RoleState::IDLE);
    _view->hideHPBar();
    if (!_view->sds().useBones()) _view->play();
}

DragSprite::~DragSprite() = default;

void DragSprite::setOrgPos(int column, int row) {
    setPos(MonsterFactory::getPosxByGridX(column), MonsterFactory::getPosyByGridY(row));
}

int DragSprite::getCurGridx() const { return MonsterFactory::getCurGridXByPosx(x()); }
int DragSprite::getCurGridy() const { return MonsterFactory::getCurGridYByPosy(y()); }

engine::Point DragSprite::fieldPointOf(const engine::Touch& touch) {
    return {static_cast<double>(GameConstData::getTouchX(touch.globalX())),
            static_cast<double>(GameConstData::getTouchY(touch.globalY()))};
}

void DragSprite::startToDrag(const engine::Touch& touch) {
    const auto at = fieldPointOf(touch);
    startToDrag(at.x, at.y);
}

void DragSprite::draging(const engine::Touch& touch) {
    const auto at = fieldPointOf(touch);
    draging(at.x, at.y);
}

void DragSprite::startToDrag(double fieldX, double fieldY) {
    _preX = whole(x());
    _preY = whole(y());
    _posPoint = {fieldX, fieldY};
    // For a figure at x = 205 grabbed at 215.6 the offset is 10, so a move to 300.6 puts the
    // figure at 290.6. Rounding the offset down shifts the figure by less than one unit.
    _distanceX = whole(fieldX - x());
    _distanceY = whole(fieldY - y());
}

void DragSprite::draging(double fieldX, double fieldY) {
    _posPoint = {fieldX, fieldY};
    setPos(fieldX - _distanceX, fieldY - _distanceY);
}

// The column of (x + 35) is the column whose cell holds x; the row of (y − 1)
// moves the row lines 1 px down, so a finger on a row's topmost pixel line
// names the row above.
int DragSprite::getNextGridx() const { return MonsterFactory::getCurGridXByPosx(_posPoint.x + 35); }
int DragSprite::getNextGridy() const { return MonsterFactory::getCurGridYByPosy(_posPoint.y - 1); }

// Snaps to the cell under the finger, not the one under the figure.
void DragSprite::offsetPos() { setOrgPos(getNextGridx(), getNextGridy()); }

// The start was stored in whole units, so a figure that began at a fractional position comes back
// slightly off it.
void DragSprite::returnToPrePos() { setPos(_preX, _preY); }

// At x = 170 this is 0 − 1 = −1, on the wall; at 171 it is 1 − 1 = 0, the first column. The
// clamped target cell cannot tell the two apart.
bool DragSprite::checkOnWall() const { return std::ceil((_posPoint.x - 170) / 70) - 1 < 0; }

void DragSprite::dispose() {
    if (_view) {
        // Takes the figure off the display list before its view is disposed, and only if it still
        // hangs here.
        if (auto display = _view->displayObject(); display && display->parent() == this) removeChild(display);
        _view->dispose();
        _view.reset();
    }
    engine::Sprite::dispose();
}

}  // namespace varnholt
