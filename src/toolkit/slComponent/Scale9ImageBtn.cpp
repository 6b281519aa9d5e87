/*
 * Swaps one nine-slice image between an up and a down look and turns touches into TRIGGERED.
 * onTouch() drives the looks through onDown() and resetContents(), while _press holds whether a
 * press is running. A selected button keeps the down look and takes no touches. The button must be
 * owned by a shared_ptr, since a press is begun with shared_from_this().
 */
#include "toolkit/slComponent/Scale9ImageBtn.h"

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Mouse.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"

namespace varnholt {

Scale9ImageBtn::Scale9ImageBtn(int width, int height, std::shared_ptr<engine::Scale9Textures> upTextures,
                               std::shared_ptr<engine::Scale9Textures> downTextures, int downWidth, int downHeight,
                               int downOffsetX, int downOffsetY, bool playFx)
    : _up(std::move(upTextures)),
      _down(downTextures ? std::move(downTextures) : _up),
      _width(width),
      _height(height),
      _downWidth(downWidth == 0 ? width : downWidth),
      _downHeight(downHeight == 0 ? height : downHeight),
      _downOffsetX(downOffsetX),
      _downOffsetY(downOffsetY),
      _playFx(playFx) {
    _image = std::make_shared<engine::Scale9Image>(_up);
    addChild(_image);
    resetContents();
    addEventListener(engine::DisplayEvent::TOUCH, [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
}

Scale9ImageBtn::~Scale9ImageBtn() = default;

void Scale9ImageBtn::setMNeedTriggerWhenHover(bool on) { _press.setLongPress(on); }

void Scale9ImageBtn::setSelected(bool selected) {
    // An unchanged value must not reset the look or end a running press.
    if (selected == _selected) return;
    _selected = selected;
    if (selected) {
        onDown();
        setTouchable(false);
    } else {
        resetContents();
        setTouchable(true);
    }
}

void Scale9ImageBtn::onDown() {
    if (!_image) return;
    _image->setTextures(_down);
    _image->setSize(_downWidth, _downHeight);
    _image->setPos(_downOffsetX, _downOffsetY);
}

void Scale9ImageBtn::resetContents() {
    // The press ends before the image check, so it ends even once dispose() has dropped the image.
    _press.end();
    if (!_image) return;
    _image->setTextures(_up);
    _image->setSize(_width, _height);
    _image->setPos(0, 0);
}

void Scale9ImageBtn::onTouch(const engine::TouchEvent& event) {
    auto touch = event.getTouch(this);
    engine::Mouse::setCursor(touch ? engine::Mouse::BUTTON : engine::Mouse::AUTO);
    // No touch on the button any more: the press is dropped, but a selected button keeps its look.
    if (!touch) {
        if (!_selected) resetContents();
        return;
    }
    const std::string& phase = touch->phase();
    const double x = touch->globalX(), y = touch->globalY();
    // A second touch that begins during a press is ignored.
    if (phase == engine::TouchPhase::BEGAN && !_press.isDown()) {
        onDown();
        _press.begin(*touch, shared_from_this());
    } else if (phase == engine::TouchPhase::MOVED && _press.isDown() && !_selected) {
        // Dragging too far ends the press, so the later ENDED finds isDown() false and triggers
        // nothing.
        if (_press.draggedTooFar(*this, x, y, MAX_DRAG_DIST)) resetContents();
    } else if (phase == engine::TouchPhase::ENDED && _press.isDown()) {
        // The look is reset before the event goes out, so a listener that selects the button keeps
        // the down look. Nothing here touches the button after the dispatch.
        if (!_selected) resetContents();
        else _press.end();
        if (!detail::ButtonPress::insideGrown(*this, x, y, MAX_DRAG_DIST)) return;
        if (playSoundFunc && _playFx) playSoundFunc();
        dispatchEventWith(engine::DisplayEvent::TRIGGERED, true, ButtonTrigger{false});
    } else if (phase == engine::TouchPhase::HOVER) {
        if (!_selected) resetContents();
    }
}

void Scale9ImageBtn::dispose() {
    // The press and its long-press mode stop before the base class is disposed.
    _press.end();
    _press.setLongPress(false);
    engine::Sprite::dispose();
    _image.reset();
    _up.reset();
    _down.reset();
}

}  // namespace varnholt
