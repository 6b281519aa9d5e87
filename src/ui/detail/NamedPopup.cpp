/*
 * Fills an empty popup with a background, a title plate and a centred note, added in that order so
 * the later parts lie on top.
 */
#include "ui/detail/NamedPopup.h"

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt::detail {

void buildNamedPopup(engine::DisplayObjectContainer& popup, int width, int height, const std::string& title,
                     const std::string& note) {
    popup.addChild(TextureManager::getSmallPanelBG(width, height));
    auto plate = TextureManager::createTitle(title);
    // A plate 200 × 60 on a popup 600 wide goes to (200, -30), half above the edge.
    plate->setPos((width - plate->width()) / 2, -plate->height() / 2);
    popup.addChild(plate);
    auto lab = std::make_shared<GameLab>(width - 80, 40, note, TextureManager::DEFAULT_FONT, 26,
                                         TextureManager::COLOR_BROWN);
    lab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    // Placed after automatic sizing, since the height depends on the wrapped text.
    lab->setPos(40, (height - lab->height()) / 2);
    popup.addChild(lab);
}

}  // namespace varnholt::detail
