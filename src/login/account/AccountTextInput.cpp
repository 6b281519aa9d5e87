/*
 * Stacks a frame, a tap area, a label and a text input into one form row and keeps the input's
 * text, colour and masking in step with its focus. The input's own text is the only record of
 * whether the placeholder is shown, so txt(), onFocusIn() and onFocusOut() all ask
 * showsPlaceholder(). Focus events are handled here first and then re-emitted, so outside
 * listeners see the row already updated. setTxt() takes the same path as losing the focus,
 * including the check callback.
 */
#include "login/account/AccountTextInput.h"

#include <utility>

#include "engine/controls/Scale9Image.h"
#include "engine/controls/TextInput.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

using TM = TextureManager;

AccountTextInput::AccountTextInput(std::string label, bool displayAsPassword, std::string defaultTxt,
                                   std::function<void()> checkFunc, std::string keyboard)
    : _defaultTxt(std::move(defaultTxt)),
      _displayAsPassword(displayAsPassword),
      _checkFunc(std::move(checkFunc)),
      _keyboard(std::move(keyboard)) {
    _bg = Scale9ImageFactory::getAccountInputBG(WIDTH, HEIGHT);
    if (_bg) addChild(_bg);
    _area = TM::createAlphaGameBtn(WIDTH, HEIGHT);
    _areaTap = _area->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        if (_input) _input->setFocus();
    });
    // Added before the label and the input, so that those two lie above the tap area.
    addChild(_area);

    _label = std::make_shared<GameLab>(10, 10, std::move(label), TM::DEFAULT_FONT, 24, TM::COLOR_BROWN2);
    _label->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // The x depends on the measured width, so auto-sizing has to be on first: a label 72 px wide
    // starts at 112 - 72 = 40 and ends at 112.
    _label->setPos(LABEL_RIGHT - _label->width(), (HEIGHT - _label->height()) / 2);
    addChild(_label);

    _input = std::make_shared<engine::TextInput>(INPUT_WIDTH, INPUT_HEIGHT, TM::DEFAULT_FONT, 24, DEFAULT_COLOR);
    _input->setMaxChars(MAX_CHARS);
    _input->setText(_defaultTxt);
    // This gives x = 450 - 330 = 120, 8 px after the label's end, and y = (54 - 32) / 2 = 11.
    _input->setPos(WIDTH - INPUT_WIDTH, (HEIGHT - INPUT_HEIGHT) / 2.0);
    addChild(_input);

    _change = _input->addEventListener(engine::Event::CHANGE,
                                       [this](engine::Event&) { dispatchEventWith(engine::Event::CHANGE); });
    _focusIn = _input->addEventListener(engine::TextInput::FOCUS_IN, [this](engine::Event&) {
        onFocusIn();
        dispatchEventWith(engine::TextInput::FOCUS_IN);
    });
    _focusOut = _input->addEventListener(engine::TextInput::FOCUS_OUT, [this](engine::Event&) {
        onFocusOut();
        dispatchEventWith(engine::TextInput::FOCUS_OUT);
    });
    _enter = _input->addEventListener(engine::TextInput::ENTER, [this](engine::Event&) {
        if (_input) _input->clearFocus();
    });
}

AccountTextInput::~AccountTextInput() = default;

// Compares by content, not by a flag, so the placeholder has to be put back exactly as it is in
// _defaultTxt.
bool AccountTextInput::showsPlaceholder() const { return _input && _input->text() == _defaultTxt; }

std::string AccountTextInput::txt() const {
    if (!_input || showsPlaceholder()) return {};
    return _input->text();
}

void AccountTextInput::setTxt(const std::string& text) {
    if (!_input) return;
    _input->setText(text);
    // Runs the check callback before returning, so whatever that callback uses must exist by the
    // time setTxt() is called.
    onFocusOut();
}

void AccountTextInput::setDisplayAsPassword(bool on) {
    if (_input) _input->setDisplayAsPassword(on);
}

void AccountTextInput::onFocusIn() {
    if (showsPlaceholder()) _input->setText("");
    _input->setColor(TEXT_COLOR);
    if (_displayAsPassword) _input->setDisplayAsPassword(true);
}

void AccountTextInput::onFocusOut() {
    if (_input->text().empty() || showsPlaceholder()) {
        _input->setText(_defaultTxt);
        _input->setColor(DEFAULT_COLOR);
        // Masking goes off so that the placeholder of a password row stays readable.
        _input->setDisplayAsPassword(false);
        return;
    }
    _input->setColor(TEXT_COLOR);
    if (_displayAsPassword) _input->setDisplayAsPassword(true);
    // Runs last, so a check that reads txt() gets the final text; it is skipped while the
    // placeholder is shown.
    if (_checkFunc) _checkFunc();
}

void AccountTextInput::dispose() {
    if (_area) _area->removeEventListener(_areaTap);
    // The listeners capture this and are removed before the input is, so nothing it emits while
    // being removed reaches the row.
    if (_input) {
        _input->removeEventListener(_change);
        _input->removeEventListener(_focusIn);
        _input->removeEventListener(_focusOut);
        _input->removeEventListener(_enter);
    }
    // Releases whatever the callback captured, such as the panel that owns the row.
    _checkFunc = nullptr;
    // Disposing the input wipes what was typed.
    if (_input) _input->removeFromParent(true);
    _input.reset();
    _area.reset();
    _label.reset();
    _bg.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
