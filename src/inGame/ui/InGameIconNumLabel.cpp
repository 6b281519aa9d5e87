/*
 * Builds a counter whose backing and icon are its own children, while the number hangs in a
 * container passed in. The label therefore does not move with this sprite by itself:
 * placeSharedParts works out its position from the counter's own x and y, and runs at construction
 * and after a change of text. For the same reason dispose takes the label out of that container
 * itself.
 */
#include "inGame/ui/InGameIconNumLabel.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/FitWidth.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

namespace {

constexpr int TEXT_SIZE = 30;
constexpr double TEXT_LEFT = 25;

}  // namespace

InGameIconNumLabel::InGameIconNumLabel(const std::string& iconName, int width, int height,
                                       std::shared_ptr<engine::Sprite> textContainer)
    : _width(width), _height(height) {
    auto backing = TextureManager::createImage(TextureManager::ATLAS_INGAME, "数字的透明背景");
    backing->setWidth(width);
    backing->setHeight(height);
    addChild(backing);
    auto icon = TextureManager::createImage(TextureManager::ATLAS_INGAME, iconName);
    // The icon is centred on x = 5, so it sticks out left of the backing: one 40 px wide starts at
    // -15.
    icon->setPos(5 - icon->width() / 2, (height - icon->height()) / 2);
    addChild(icon);
    _label = std::make_shared<GameLab>(1, TEXT_SIZE + 6, "", TextureManager::DEFAULT_FONT, TEXT_SIZE, 0xFFFFFF, true, 0,
                                       0x000000);
    _label->setHAlign(engine::HAlign::LEFT);
    _label->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    _label->setTouchable(false);
    if (textContainer) textContainer->addChild(_label);
    placeSharedParts();
}

void InGameIconNumLabel::setText(const std::string& text) {
    // Repeated calls with the same amount stop here, before the fitting and layout.
    if (text == _text) return;
    _text = text;
    _label->setText(text);
    // A long amount ("500.001万") keeps its text and gets smaller, so that it
    // ends on the backing and never runs into the next counter.
    fitWidth(*_label, _width - TEXT_LEFT, TEXT_SIZE);
    placeSharedParts();
}

void InGameIconNumLabel::placeSharedParts() {
    // Centred in the height less 4 px, 2 px higher.
    _label->setPos(x() + TEXT_LEFT, y() + (_height - 4 - _label->height()) / 2 - 2);
}

void InGameIconNumLabel::dispose() {
    if (_label) {
        _label->removeFromParent();
        _label->dispose();
        // With the pointer cleared, a second dispose skips the label.
        _label.reset();
    }
    engine::Sprite::dispose();
}

}  // namespace varnholt
