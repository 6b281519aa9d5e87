/*
 * Layers a background button, a label and an optional arrow, and turns taps on the inner button
 * into TRIGGERED from this object. The caller supplies the label, which must not be null, and
 * calls centreLabel() again whenever its text or size changes.
 */
#include "login/detail/ArrowButton.h"

#include <utility>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt::detail {

ArrowButton::ArrowButton(const char* who, std::shared_ptr<GameLab> label) : _label(std::move(label)) {
    _btn = std::make_shared<Scale9ImageBtn>(WIDTH, HEIGHT, Scale9ImageFactory::getLoginOutBGTexture());
    addChild(_btn);
    // The label lies over the button and would otherwise take the taps meant for it; the same
    // holds for the arrow.
    _label->setTouchable(false);
    addChild(_label);
    // Without the picture the button still works, and _arrowWidth stays 0, which tells owners that
    // the label has more room.
    if (auto arrow = loadedTexture(TextureManager::ATLAS_BASE_UI, "输入框指示", who)) {
        auto image = std::make_shared<engine::Image>(arrow);
        image->setTouchable(false);
        // An arrow 20 px wide gets x = 290 - 10 - 20 = 260.
        image->setPos(WIDTH - 10 - image->width(), (HEIGHT - image->height()) / 2);
        addChild(image);
        _arrowWidth = image->width();
    }
    _tap = _btn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                  [this](engine::Event&) { dispatchEventWith(engine::DisplayEvent::TRIGGERED); });
}

// Uses the label's current width: 90 px gives x = (290 - 90) / 2 = 100.
void ArrowButton::centreLabel() { _label->setPos((WIDTH - _label->width()) / 2, (HEIGHT - _label->height()) / 2); }

void ArrowButton::dispose() {
    if (_btn) _btn->removeEventListener(_tap);
    _btn.reset();
    // From here on label() returns null, so owners must check it before use.
    _label.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt::detail
