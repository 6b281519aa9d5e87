/*
 * Builds a button from an atlas picture, or an empty texture in its place, and lays a centred
 * caption over its full size.
 */
#include "panelModules/shop/ShopBuyConfirmAddBtn.h"

#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The empty texture still has a size, which the caption's box is taken from.
std::shared_ptr<engine::Texture> stepPicture() {
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "购买确认弹窗数量按钮", "ShopBuyConfirmAddBtn"))
        return texture;
    // Without the atlas the button still works, as a bare caption.
    return engine::Texture::empty(80, 60);
}

}  // namespace

ShopBuyConfirmAddBtn::ShopBuyConfirmAddBtn(const std::string& label, int fontSize)
    : GameBtn(stepPicture(), nullptr, false, true, true) {
    // width() and height() are available here because the base is constructed first, with the
    // picture.
    _lab = std::make_shared<GameLab>(static_cast<int>(width()), static_cast<int>(height()), label, TM::DEFAULT_FONT,
                                       fontSize, 0xFFFFFF, true, 0, TM::COLOR_BROWN);
    _lab->setHAlign(engine::HAlign::CENTER);
    _lab->setVAlign(engine::VAlign::CENTER);
    _lab->setTouchable(false);
    addChild(_lab);
}

}  // namespace varnholt
