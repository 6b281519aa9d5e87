/*
 * Stacks plate, icon, number and, if asked for, a tap area, which is added last and so lies over
 * the rest. All placing of the number goes through setText, which the constructor and setTextRoom
 * call too. dispose lets go of the parts, so text and setText test the label first.
 */
#include "ui/IconNumLabel.h"

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/FitWidth.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

// A width of 150 leaves the number 150 - 25 - 4 = 121.
IconNumLabel::IconNumLabel(const std::string& iconName, int width, int height, bool tappable)
    : _height(height), _textRoom(width - TEXT_LEFT - TEXT_MARGIN) {
    const int plateHeight = height - 8;
    if (auto plate = Scale9ImageFactory::getLabelAlphaBG(width, plateHeight)) addChild(plate);
    if (auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, iconName, "IconNumLabel")) {
        _icon = std::make_shared<engine::Image>(std::move(texture));
        _icon->setTouchable(false);
        // The icon's centre stands at x 5: one 40 wide runs from -15 to 25, just where the number
        // starts.
        _icon->setPos(5 - _icon->width() / 2, (plateHeight - _icon->height()) / 2);
        addChild(_icon);
    }
    _label = TextureManager::createCommonLab(width - 20, height - 4, TEXT_SIZE);
    _label->setHAlign(engine::HAlign::LEFT);
    _label->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    addChild(_label);
    setText("");
    if (tappable) {
        _tap = TextureManager::createAlphaGameBtn(width, height);
        _tapListener = _tap->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
            // The widget's own event replaces the tap area's.
            e.stopPropagation();
            dispatchEventWith(engine::DisplayEvent::TRIGGERED, false);
        });
        addChild(_tap);
    }
}

IconNumLabel::~IconNumLabel() {
    if (_tap) _tap->removeEventListener(_tapListener);
}

std::string IconNumLabel::text() const { return _label ? _label->text() : std::string(); }

void IconNumLabel::setText(const std::string& text) {
    if (!_label) return;
    _label->setText(text);
    // Shrinking can change the label's height, so fitting comes before centring. At height 44, a
    // label 30 high goes to y 3.
    fitWidth(*_label, _textRoom, TEXT_SIZE);
    _label->setPos(TEXT_LEFT, (_height - 4 - _label->height()) / 2 - 2);
}

void IconNumLabel::setTextRoom(double room) {
    _textRoom = room;
    setText(text());
}

void IconNumLabel::dispose() {
    // The listener holds a bare pointer to this widget, so it must end before the widget does.
    // Emptying _tap makes the destructor skip a second removal.
    if (_tap) _tap->removeEventListener(_tapListener);
    _tap.reset();
    _icon.reset();
    _label.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
