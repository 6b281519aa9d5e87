#pragma once
// The base of the popups with a close button in their top-right corner (the
// settings, the player's status, another player's details, the pause popup and
// many popups of the menu screens). Such a popup is shown at the bottom of the
// popup layer (no scale-in, centred, not raised when touched), so one opened
// while a message box is up lies beneath it, under the dim mask. It is shown
// once: hide takes it off and releases it, and opening it again means building
// a new one.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IPopupable.h"

namespace varnholt {

class GameBtn;

class PopupPanelBase : public engine::Sprite, public IPopupable {
public:
    PopupPanelBase() = default;
    ~PopupPanelBase() override;

    void show() override;
    // Off the popup layer and released.
    void hide() override;
    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return true; }
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameBtn>& closeBtn() const { return _closeBtn; }

protected:
    // The button "close" at (width − 70, −29), over the frame's top-right
    // corner: built after the frame, so that the width is known.
    void buildCloseBtn();
    // Hides the popup; a popup that does more on close calls this last.
    virtual void closeBtnClickHandler();

    std::shared_ptr<GameBtn> _closeBtn;

private:
    engine::ListenerHandle _closeListener;
};

}  // namespace varnholt
