/*
 * Runs one shared question box with two callbacks, of which at most one is called per show.
 * ConfirmPanel::show takes down a box still up, stores the new content and callbacks, builds the
 * View if needed and puts it on the layer. The buttons lead to tapConfirm and tapCancel, which
 * hide the box, drop the other callback and run their own. The View is kept for later shows, and
 * its REMOVED listener clears the shown flag.
 */
#include "ui/ConfirmPanel.h"

#include <utility>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Sprite.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/IPopupable.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/detail/DialogLook.h"

namespace varnholt {

class ConfirmPanel::View : public engine::Sprite, public IPopupable {
public:
    void build() {
        detail::DialogLook::addFrameAndAvatar(*this);
        _text = detail::DialogLook::makeText(90);
        addChild(_text);
        const double middle = detail::DialogLook::WIDTH / 2.0;
        _confirm = TextureManager::createLab3Btn("确定");
        _confirm->setPos(middle + 60, 115);
        _confirm->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) { ConfirmPanel::tapConfirm(); });
        addChild(_confirm);
        _cancel = TextureManager::createLab4Btn("取消");
        // Set by its right edge at middle + 20, so the gap to the confirm button is 40 whatever
        // its width: in a frame 590 wide, a cancel button of 120 runs from 195 to 315 and confirm
        // starts at 355.
        _cancel->setPos(middle + 20 - _cancel->btnWidth(), 115);
        _cancel->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) { ConfirmPanel::tapCancel(); });
        addChild(_cancel);
        addEventListener(engine::DisplayEvent::REMOVED, [this](engine::Event& e) {
            if (e.target() == this) onRemoved();
        });
    }
    void setContent(const std::string& text, const std::string& confirm, const std::string& cancel, bool showCancel) {
        _text->setText(text);
        _confirm->setContent(confirm);
        _cancel->setContent(cancel);
        _cancel->setVisible(showCancel);
    }
    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return true; }
    void show() override { PopupManager::show(self()); }
    void hide() override { PopupManager::hide(self()); }

private:
    std::shared_ptr<View> self() { return std::static_pointer_cast<View>(shared_from_this()); }
    static void onRemoved();
    std::shared_ptr<GameLab> _text;
    std::shared_ptr<LabBtn> _confirm, _cancel;
};

namespace {
struct State {
    bool shown = false;
    bool showCancel = true;
    std::string text;
    std::string confirmLabel = "确定";
    std::string cancelLabel = "取消";
    ConfirmPanel::Callback onConfirm;
    ConfirmPanel::Callback onCancel;
    std::shared_ptr<ConfirmPanel::View> view;
};
State& state() {
    static State s;
    return s;
}
// The flag is cleared here as well as in onRemoved, because without a View there is no removal to
// report.
void takeOff() {
    auto& s = state();
    s.shown = false;
    if (s.view) s.view->hide();
}
}  // namespace

// Defined after the state it needs, which itself holds a pointer to the View.
void ConfirmPanel::View::onRemoved() { state().shown = false; }

void ConfirmPanel::show(const std::string& text, Callback onConfirm, const std::string& confirmLabel,
                        const std::string& cancelLabel, bool showCancel, Callback onCancel) {
    auto& s = state();
    // Taken off before the new values go in, so the removal cannot clear the flag set for the new
    // show.
    if (s.shown) takeOff();
    s.text = text;
    s.onConfirm = std::move(onConfirm);
    s.onCancel = std::move(onCancel);
    s.confirmLabel = confirmLabel;
    s.cancelLabel = cancelLabel;
    s.showCancel = showCancel;
    s.shown = true;
    // Without a popup layer (before the UI is up) the box keeps its state only.
    if (!s.view && !PopupManager::CONTAINER()) return;
    if (!s.view) {
        s.view = std::make_shared<View>();
        s.view->build();
    }
    s.view->setContent(text, confirmLabel, cancelLabel, showCancel);
    s.view->show();
    // Raised from the height the box has after show, and just when it really is on the layer.
    if (PopupManager::contain(s.view)) s.view->setY(s.view->y() - detail::DialogLook::RAISE);
    s.shown = true;  // again: a move from an old layer counted as a removal
}

// Neither callback runs; both stay stored until the next show replaces them, and taps are ignored
// meanwhile.
void ConfirmPanel::hide() { takeOff(); }
bool ConfirmPanel::isShown() { return state().shown; }
const std::string& ConfirmPanel::text() { return state().text; }
const std::string& ConfirmPanel::confirmLabel() { return state().confirmLabel; }
const std::string& ConfirmPanel::cancelLabel() { return state().cancelLabel; }
bool ConfirmPanel::cancelShown() { return state().showCancel; }
std::shared_ptr<engine::DisplayObject> ConfirmPanel::view() { return state().view; }

void ConfirmPanel::tapConfirm() {
    auto& s = state();
    if (!s.shown) return;
    takeOff();
    if (!s.onConfirm) return;
    // Both callbacks leave the state before cb runs. If cb opens the box again, the callbacks it
    // passes are not wiped afterwards.
    s.onCancel = nullptr;
    auto cb = std::exchange(s.onConfirm, nullptr);
    cb();
}

void ConfirmPanel::tapCancel() {
    auto& s = state();
    // With the cancel button hidden this does nothing, even when called directly.
    if (!s.shown || !s.showCancel) return;
    takeOff();
    if (!s.onCancel) return;
    s.onConfirm = nullptr;
    auto cb = std::exchange(s.onCancel, nullptr);
    cb();
}

}  // namespace varnholt
