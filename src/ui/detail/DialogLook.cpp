#include "ui/detail/DialogLook.h"

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt::detail {

void DialogLook::addFrameAndAvatar(engine::DisplayObjectContainer& box) {
    box.addChild(Scale9ImageFactory::getTextTipArea(WIDTH, HEIGHT));
    auto avatar = loadedTexture(TextureManager::ATLAS_MAIN_UI, "貂蝉", "dialog");
    if (!avatar) return;
    auto image = std::make_shared<engine::Image>(avatar);
    image->setTouchable(false);
    image->setPos(-100, -145);
    box.addChild(image);
}

std::shared_ptr<GameLab> DialogLook::makeText(int height) {
    auto text = std::make_shared<GameLab>(400, height, "", TextureManager::DEFAULT_FONT, 24, 0xFFC000, false, 5);
    text->setHAlign(engine::HAlign::LEFT);
    text->setVAlign(engine::VAlign::TOP);
    // The box keeps its size: a message longer than it holds is cut, with
    // "…", so the frame and the buttons stay where the player can answer.
    text->setEllipsis(true);
    text->setPos(170, 25);
    return text;
}

}  // namespace varnholt::detail
