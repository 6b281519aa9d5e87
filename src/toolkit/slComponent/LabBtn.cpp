/*
 * Puts a text label on a nine-slice button and keeps it fitted and centred. The constructor makes
 * the label empty and passes the first text through setContent(), so first and later texts are
 * treated alike.
 */
#include "toolkit/slComponent/LabBtn.h"

#include "toolkit/slComponent/FitWidth.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

LabBtn::LabBtn(std::string font, std::string text, int size, std::uint32_t colour, int width, int height,
               std::shared_ptr<engine::Scale9Textures> upTextures, std::shared_ptr<engine::Scale9Textures> downTextures,
               bool glow, int downWidth, int downHeight, std::uint32_t glowColour, int offsetY, int offsetX, bool)
    : Scale9ImageBtn(width, height, std::move(upTextures), std::move(downTextures), downWidth, downHeight),
      _offsetX(offsetX),
      _offsetY(offsetY) {
    _lab = std::make_shared<GameLab>(width, height, "", std::move(font), size, colour, glow, 0, glowColour);
    _lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    addChild(_lab);
    setContent(text);
}

LabBtn::~LabBtn() = default;

void LabBtn::setContent(const std::string& text) {
    if (!_lab) return;
    // A label an earlier text cut grows with its text again.
    if (_lab->ellipsis()) {
        _lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        _lab->setEllipsis(false);
    }
    _lab->setText(text);
    const double w = btnWidth(), h = btnHeight();
    // The cut comes after the new text and before the centring, which needs the final width.
    cutToWidth(*_lab, w - _offsetX);
    // With w 200, _offsetX 20 and a label 100 wide, x is 20 + (180 - 100) / 2 = 60.
    _lab->setPos(_offsetX + (w - _offsetX - _lab->width()) / 2, (h - _offsetY - _lab->height()) / 2);
}

void LabBtn::dispose() {
    // From here on setContent() returns at once.
    _lab.reset();
    Scale9ImageBtn::dispose();
}

}  // namespace varnholt
