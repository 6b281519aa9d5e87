/*
 * Carries a press from touch to trigger: onTouch() reads the phase, onDown() shows the down look,
 * _press tracks the finger, and resetContents() ends the press and restores the up look.
 * Cancelling, disabling, leaving the stage and disposal go through resetContents(), so the press
 * and the picture stay in step. _showingDown records which look is on show, and the texture
 * setters consult it before touching the picture.
 */
#include "toolkit/slComponent/GameBtn.h"

#include <stdexcept>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Mouse.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"

namespace varnholt {

GameBtn::GameBtn(std::shared_ptr<engine::Texture> up, std::shared_ptr<engine::Texture> down, bool forcePos, bool playFx,
                 bool longPress)
    : mUpState(std::move(up)), mDownState(std::move(down)), _forcePos(forcePos), _playFx(playFx) {
    if (!mUpState) throw std::invalid_argument("Texture cannot be null");
    mBackground = std::make_shared<engine::Image>(mUpState);
    addChild(mBackground);
    _press.setLongPress(longPress);
    addEventListener(engine::DisplayEvent::TOUCH, [this](engine::Event& e) { onTouch(static_cast<engine::TouchEvent&>(e)); });
    addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event&) { resetContents(); });
}

GameBtn::~GameBtn() = default;

void GameBtn::setMNeedTriggerWhenHover(bool on) { _press.setLongPress(on); }

void GameBtn::setSelected(bool selected) {
    _selected = selected;
    if (selected) {
        // Without a down texture onDown() does nothing, so selecting such a button only stops its
        // touches.
        onDown();
        setTouchable(false);
    } else {
        resetContents();
        setTouchable(true);
    }
}

void GameBtn::setEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    if (mBackground) mBackground->setAlpha(enabled ? 1 : mAlphaWhenDisabled);
    setTouchable(enabled);
    // Ends a press under way, so disabling the button mid-press cannot trigger it on release.
    resetContents();
}

void GameBtn::setUpState(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return;
    mUpState = std::move(texture);
    if (!_showingDown && mBackground) {
        mBackground->setTexture(mUpState);
        mBackground->readjustSize();
    }
}

void GameBtn::setDownState(std::shared_ptr<engine::Texture> texture) {
    mDownState = std::move(texture);
    // A null texture set while the down look shows leaves the old picture in place until the next
    // reset.
    if (_showingDown && mDownState && mBackground) {
        mBackground->setTexture(mDownState);
        mBackground->readjustSize();
    }
}

void GameBtn::onDown() {
    if (!mDownState || !mBackground) return;
    _showingDown = true;
    mBackground->setTexture(mDownState);
    mBackground->readjustSize();
    // When centred, a 90 × 36 down texture over a 100 × 40 up texture is placed at (5, 2).
    if (_forcePos)
        mBackground->setPos(0, 0);
    else
        mBackground->setPos((mUpState->width() - mDownState->width()) / 2, (mUpState->height() - mDownState->height()) / 2);
}

void GameBtn::resetContents() {
    _press.end();
    _showingDown = false;
    // A reset after dispose() still ends the press but has no background left to draw on.
    if (!mBackground) return;
    mBackground->setTexture(mUpState);
    mBackground->setPos(0, 0);
    mBackground->setScale(1);
    mBackground->readjustSize();
}

void GameBtn::onTouch(const engine::TouchEvent& event) {
    auto touch = event.getTouch(this);
    engine::Mouse::setCursor(touch && mUseHandCursor && mEnabled ? engine::Mouse::BUTTON : engine::Mouse::AUTO);
    if (!touch) {
        // A selected button keeps its down look when the touch is gone.
        if (!_selected) resetContents();
        return;
    }
    if (!mEnabled) {
        resetContents();
        return;
    }
    const std::string& phase = touch->phase();
    const double x = touch->globalX(), y = touch->globalY();
    if (phase == engine::TouchPhase::BEGAN && !_press.isDown()) {
        onDown();
        _press.begin(*touch, shared_from_this());
    } else if (phase == engine::TouchPhase::MOVED && _press.isDown()) {
        // The reset ends the press, so later MOVED and ENDED phases fail the isDown() test until a
        // new BEGAN.
        if (_press.draggedTooFar(*this, x, y, MAX_DRAG_DIST)) resetContents();
    } else if (phase == engine::TouchPhase::ENDED && _press.isDown()) {
        // The press is closed before the sound and the event, so a listener that removes or
        // disposes the button finds it no longer pressed.
        if (!_selected) resetContents();
        else _press.end();
        if (playSoundFunc && _playFx) playSoundFunc();
        dispatchEventWith(engine::DisplayEvent::TRIGGERED, true);
    } else if (phase == engine::TouchPhase::HOVER) {
        // Hovering shows the down look without starting a press, so isDown() stays false.
        if (!detail::ButtonPress::insideGrown(*this, x, y, MAX_DRAG_DIST))
            resetContents();
        else
            onDown();
    }
}

void GameBtn::dispose() {
    resetContents();
    engine::Sprite::dispose();
    mBackground.reset();
    mDownState.reset();
}

}  // namespace varnholt
