#include "panelModules/shop/ShopBuyConfirmAddBtn.h"

#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

ShopBuyConfirmAddBtn::ShopBuyConfirmAddBtn(const std::string& text, int fontSize)
    : GameBtn(TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, "购买确认弹窗数量按钮"), nullptr, false, true,
              true) {
    _lab = TextureManager::createCommonLab(int(width()), fontSize + 8, fontSize, text);
    _lab->setPos(0, (height() - _lab->height()) / 2);
    _lab->setTouchable(false);
    addChild(_lab);
}

void ShopBuyConfirmAddBtn::dispose() {
    _lab.reset();
    GameBtn::dispose();
}

}  // namespace varnholt
