/*
 * Keeps one message box in a function-local state and moves it on and off the popup layer.
 * Alert::show records the text, label and callback, builds the View if there is none and a layer
 * exists, then puts it up. Taps come back through tapConfirm and tapMask, which check the state
 * before they take the box off. The box's REMOVED listener clears the shown flag, so a removal
 * from elsewhere counts too.
 */
#include "ui/Alert.h"

#include <utility>

#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/MaskClickHidePopup.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/DialogLook.h"

namespace varnholt {

// The box on the popup layer: frame, avatar, text and button.
class Alert::View : public MaskClickHidePopup {
public:
    void build(const std::string& label) {
        detail::DialogLook::addFrameAndAvatar(*this);
        _text = detail::DialogLook::makeText(125);
        addChild(_text);
        _button = TextureManager::createLab3Btn(label);
        // Centred, then moved 30 to the right: in a frame 590 wide, a button of 130 stands at 230
        // + 30 = 260. Worked out once, from the label the box is built with.
        _button->setPos((detail::DialogLook::WIDTH - _button->btnWidth()) / 2.0 + 30, 125);
        _button->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) { Alert::tapConfirm(); });
        addChild(_button);
        // Off the layer, however that happened, the box is no longer shown.
        addEventListener(engine::DisplayEvent::REMOVED, [this](engine::Event& e) {
            if (e.target() == this) onRemoved();
        });
    }
    void setContent(const std::string& text, const std::string& label) {
        _text->setText(text);
        _button->setContent(label);
    }
    void setLocked(bool locked) {
        _button->setVisible(!locked);
        setTouchable(!locked);
    }
    // Hidden for reuse, never disposed by a hide.
    void hide() override {
        stopListeningToMask();
        PopupManager::hide(std::static_pointer_cast<View>(shared_from_this()), false);
    }
    const std::shared_ptr<LabBtn>& button() const { return _button; }

protected:
    void onTouch(const engine::TouchEvent& event) override {
        const auto& mask = PopupManager::getInstance().overlapMask();
        if (mask && event.getTouch(mask.get(), engine::TouchPhase::ENDED)) Alert::tapMask();
    }

private:
    static void onRemoved();
    std::shared_ptr<GameLab> _text;
    std::shared_ptr<LabBtn> _button;
};

namespace {
struct State {
    bool shown = false;
    // Stays set through later shows; clear() resets it.
    bool locked = false;
    // After lock() a mask tap does nothing until the next show.
    bool maskDead = false;
    bool confirmOnMask = true;
    std::string text;
    std::string label = "确定";
    Alert::Callback onConfirm;
    std::shared_ptr<Alert::View> view;
};
State& state() {
    static State s;
    return s;
}
// Clears the flag itself, since a box that was never built sends no REMOVED event.
void takeOff() {
    auto& s = state();
    s.shown = false;
    if (s.view) s.view->hide();
}
// The box comes off and the callback leaves the state before it runs, so a callback that calls
// show again keeps its new box and callback.
void confirm() {
    takeOff();
    auto cb = std::exchange(state().onConfirm, nullptr);  // forgotten first: it runs once
    if (cb) cb();
}
}  // namespace

void Alert::View::onRemoved() { state().shown = false; }

void Alert::show(const std::string& text, Callback onConfirm, bool, const std::string& confirmLabel,
                 bool confirmWhenClickMask) {
    auto& s = state();
    s.text = text;
    s.onConfirm = std::move(onConfirm);
    s.label = confirmLabel;
    s.confirmOnMask = confirmWhenClickMask;
    s.maskDead = false;
    s.shown = true;
    // Without a popup layer (before the UI is up) the box keeps its state only.
    if (!s.view && !PopupManager::CONTAINER()) return;
    if (!s.view) {
        s.view = std::make_shared<View>();
        s.view->build(confirmLabel);
    }
    s.view->setContent(text, confirmLabel);
    s.view->setLocked(s.locked);
    // A box already up just gets the new content; raising it again here would move it further up
    // with each show.
    if (!PopupManager::contain(s.view)) {
        s.view->show();
        if (PopupManager::contain(s.view)) s.view->setY(s.view->y() - detail::DialogLook::RAISE);
    }
    s.shown = true;  // again: a move from an old layer counted as a removal
}

void Alert::lock() {
    auto& s = state();
    s.locked = true;
    s.maskDead = true;
    if (s.view) s.view->setLocked(true);
}

void Alert::clear() {
    auto& s = state();
    // Moved out before the reset: a removal during hide then writes to the fresh state, and the
    // local pointer keeps the box alive through dispose.
    auto view = std::move(s.view);
    s = State{};
    if (!view) return;
    view->hide();
    view->dispose();
}

// The callback stays stored, but no tap runs it while shown is false; the next show replaces it.
void Alert::hide() { takeOff(); }
bool Alert::isShown() { return state().shown; }
const std::string& Alert::text() { return state().text; }
const std::string& Alert::confirmLabel() { return state().label; }
bool Alert::locked() { return state().locked; }
std::shared_ptr<engine::DisplayObject> Alert::view() { return state().view; }

void Alert::tapConfirm() {
    if (!state().shown || state().locked) return;
    confirm();
}

void Alert::tapMask() {
    auto& s = state();
    // Tests maskDead, not locked: after lock and a new show the button stays dead while a mask tap
    // counts again.
    if (!s.shown || s.maskDead) return;
    if (s.confirmOnMask)
        confirm();
    else
        takeOff();
}

}  // namespace varnholt
