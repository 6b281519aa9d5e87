/*
 * Builds small display widgets from atlas textures and groups list items into scroll rows. The
 * level badge hands its ratio to the percentage bar, which turns it into a fill width. The keyed
 * switch keeps its buttons in a map, has at most one of them as a child, and passes that one's
 * taps on as its own. The list helpers pack rows into line containers, which forward the shown
 * notice to the items inside.
 */
#include "ui/SmallWidgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}  // namespace

// The fill starts one pixel in from the left and top and is 15 high against 17, so the ground
// shows as a thin rim.
ExpBar::ExpBar(int width) : _width(width) {
    _ground = Scale9ImageFactory::createScale9Image(TM::ATLAS_MAIN_UI, {3, 8, 1, 1}, "进度条2", 0, 0, width, 17);
    addChild(_ground);
    _fill = Scale9ImageFactory::createScale9Image(TM::ATLAS_MAIN_UI, {1, 7, 1, 1}, "进度条1", 1, 1, width - 4, 15);
    addChild(_fill);
}

void ExpBar::setPercent(double ratio) {
    // Must come before the clamp: comparisons with NaN are false, so it would pass through clamp
    // and the width test into setWidth.
    if (std::isnan(ratio)) ratio = 0;
    ratio = std::clamp(ratio, 0.0, 1.0);
    // For a bar 104 wide, 0.5 gives 51 pixels, while 0.005 gives 0.51 and hides the fill.
    const double w = (_width - 2) * ratio;
    if (w < 1) {
        _fill->setVisible(false);
        return;
    }
    _fill->setWidth(w);
    _fill->setVisible(true);
}

// Child order is drawing order: bar, badge over it, number on top. A badge 50 wide stands at x =
// -38 and covers the bar's first 12 pixels. The closing update centres the number and empties the
// bar.
LevelBar::LevelBar() {
    _bar = std::make_shared<ExpBar>(90);
    addChild(_bar);
    _badge = TM::createImage(TM::ATLAS_MAIN_UI, "levelIconBg");
    _badge->setPos(-0.4 * _badge->width() - 18, -0.5 * _badge->height() + 10);
    addChild(_badge);
    _lab = std::make_shared<GameLab>(40, 24, "1", TM::DEFAULT_FONT, 20, 0xFFFFFF);
    _lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    addChild(_lab);
    update(1, 0, 1);
}

// The text is set first because the label resizes to it and the centring uses the new size. 30 of
// 120 passes 0.25, a fill of 22 pixels.
void LevelBar::update(int level, double exp, double needed) {
    _lab->setText(std::to_string(level));
    _lab->setPos(_badge->x() + (_badge->width() - _lab->width()) / 2,
                 _badge->y() + (_badge->height() - _lab->height()) / 2);
    _bar->setPercent(exp / needed);
}

void CircleEffectGameBtn::addCircle() {
    if (_circle) return;
    _circle = TM::createImage(TM::ATLAS_MAIN_UI, "提示光圈");
    // With the pivot in the middle, setPos places the halo's centre and the rotation turns around
    // it.
    _circle->centerPivot();
    _circle->setPos(width() / 2, height() / 2 - 7);
    addChildAt(_circle, 0);
    engine::TweenSpec spec;
    spec.properties = {{"rotation", 2 * std::numbers::pi}};
    // Zero repeats without end; a full turn of 2π ends where it began, so no jump is seen.
    spec.repeatCount = 0;
    engine::Stage::juggler().tween(_circle, 1, spec);
}

void SwitchButton::addButton(const std::string& key, const std::shared_ptr<GameBtn>& button) {
    _buttons[key] = button;
}

// The old button stays in the map for later, so its relay is removed here; otherwise showing it
// again would add a second one and each tap would be reported twice.
void SwitchButton::showButton(const std::string& key) {
    if (_shown) {
        _shown->removeEventListener(_relay);
        _shown->removeFromParent();
        _shown.reset();
    }
    auto it = _buttons.find(key);
    if (it == _buttons.end()) return;
    _shown = it->second;
    addChild(_shown);
    _relay = _shown->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
        // The button's own event stops here and the switch sends one in its place, so listeners on
        // the switch hear a single tap whichever button is shown.
        e.stopPropagation();
        dispatchEventWith(engine::DisplayEvent::TRIGGERED, false);
    });
}

void SwitchButton::dispose() {
    // The relay holds a bare pointer to this switch, and the button may be owned elsewhere too, so
    // it is detached first.
    if (_shown) _shown->removeEventListener(_relay);
    for (auto& [key, button] : _buttons)
        if (button != _shown) button.reset();
    _buttons.clear();
    _shown.reset();
    engine::Sprite::dispose();
}

// Children that are not list items are skipped.
void VScrollListItemContainer::onShown() {
    for (int i = 0; i < numChildren(); ++i)
        if (auto* item = dynamic_cast<IScrollListItem*>(getChildAt(i).get())) item->onShown();
}

void VScrollListItemContainer::dispose() {
    while (numChildren() > 0) getChildAt(0)->removeFromParent(true);
    engine::Sprite::dispose();
}

std::shared_ptr<VScrollContainer> makeTwoRowList(double x, double y, int width, int height, double spacing) {
    auto list = std::make_shared<VScrollContainer>(6, 92);
    list->setSpacing(spacing);
    list->setSize(width, height);
    list->setPos(x, y);
    return list;
}

// Fills a line until it holds perLine rows, then starts the next: five rows at two a line give
// lines of 2, 2 and 1.
void addPerLine(VScrollContainer& list, const std::vector<std::shared_ptr<engine::DisplayObject>>& rows, int perLine,
                double rowWidth, double spacing) {
    MyScrollContainer::Items lines;
    std::shared_ptr<VScrollListItemContainer> line;
    for (const auto& row : rows) {
        if (!line || line->numChildren() >= perLine) {
            line = std::make_shared<VScrollListItemContainer>();
            lines.push_back(line);
        }
        // The count is read before the row is added, so it is the row's slot: with width 300 and
        // spacing 10, x is 0, then 310.
        row->setX(line->numChildren() * (rowWidth + spacing));
        line->addChild(row);
    }
    list.addItems(lines);
    list.reLayout();
    list.forceUpdate();
}

void addTwoPerLine(VScrollContainer& list, const std::vector<std::shared_ptr<engine::DisplayObject>>& rows,
                   double rowWidth, double spacing) {
    addPerLine(list, rows, 2, rowWidth, spacing);
}

}  // namespace varnholt
