/*
 * Puts a hidden dot over an image button and switches its visibility on request.
 */
#include "panelModules/mainMenu/MainMenuBtn.h"

#include "engine/display/Image.h"
#include "managers/TextureManager.h"

namespace varnholt {

MainMenuBtn::MainMenuBtn(const std::string& textureName, bool isNewArt)
    : GameBtn(TextureManager::getTexture(isNewArt ? TextureManager::ATLAS_QEL02 : TextureManager::ATLAS_MAIN_UI,
                                         textureName)) {
    _tip = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "提示红点");
    // Measured before the dot is added, so the size is the button's own: at 110 by 120 the dot
    // goes to (70, 35).
    _tip->setPos(width() / 2 + 15, height() - 85);
    _tip->setVisible(false);
    addChild(_tip);
}

void MainMenuBtn::showTip(bool show) { _tip->setVisible(show); }

bool MainMenuBtn::tipShown() const { return _tip->visible(); }

}  // namespace varnholt
