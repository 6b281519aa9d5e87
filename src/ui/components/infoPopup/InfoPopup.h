#pragma once
// The base of the small titled information popups of the hero and item
// screens: the small popup frame of the size given (it takes the taps on the
// popup's body), the title plate with its middle on the frame's top edge and,
// when the subclass asks for it last in its constructor, the close button.
//
// Such a popup is shown at the bottom of the popup layer, beneath every popup
// already up, centred by its bounds and never raised when touched; a popup
// that leads to another therefore shows the other first and then closes
// itself. A tap on the dim mask closes it while _clickHideEnable is set: every
// popup listening to the mask hears the same tap and each decides by its own
// flag. A closed popup is released; every opening builds a new one. A screen
// switch takes it off without its hide.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "toolkit/slComponent/MaskClickHidePopup.h"

namespace varnholt {

class GameBtn;

class InfoPopup : public MaskClickHidePopup {
public:
    // How far the action buttons' bottom stands above the frame's bottom edge.
    static constexpr int BTN_BOTTOM = 36;

    explicit InfoPopup(std::string titleText, int width = 590, int height = 368);
    ~InfoPopup() override;

    void show() override;
    void dispose() override;

    [[nodiscard]] const std::string& titleText() const { return _titleRes; }
    [[nodiscard]] int popupWidth() const { return _w; }
    [[nodiscard]] int popupHeight() const { return _h; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& closeBtn() const { return _closeBtn; }
    [[nodiscard]] bool closesOnMask() const { return _clickHideEnable; }

protected:
    // The button "close" over the frame's top-right corner; called last by
    // the subclass constructor so that it lies above the content.
    void buildCloseBtn();
    virtual void closeBtnClickHandler();

    std::string _titleRes;
    int _w, _h;
    std::shared_ptr<GameBtn> _closeBtn;

private:
    engine::ListenerHandle _closeListener;
};

}  // namespace varnholt
