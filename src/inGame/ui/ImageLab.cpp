/*
 * Lays out an optional icon and an optional label, placing the label again after a text change
 * since its height may differ.
 */
#include "inGame/ui/ImageLab.h"

#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

ImageLab::ImageLab(std::shared_ptr<engine::DisplayObject> image, std::shared_ptr<GameLab> label)
    : _image(std::move(image)), _label(std::move(label)) {
    if (_image) addChild(_image);
    if (_label) addChild(_label);
    place();
}

void ImageLab::setText(const std::string& text) {
    if (!_label) return;
    _label->setText(text);
    place();
}

void ImageLab::place() {
    if (!_label) return;
    const double imageWidth = _image ? _image->width() : 0;
    const double imageHeight = _image ? _image->height() : 0;
    // An icon of 40 by 30 px puts a label 20 px high at (44, 5).
    _label->setPos(imageWidth + GAP, (imageHeight - _label->height()) / 2);
}

}  // namespace varnholt
