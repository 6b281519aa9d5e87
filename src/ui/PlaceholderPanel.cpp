#include "ui/PlaceholderPanel.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/display/TextField.h"
#include "managers/QelPanelManager.h"
#include "toolkit/sound/GameSound.h"
#include "ui/LoadingSpinner.h"

namespace varnholt {

PlaceholderPanel::PlaceholderPanel(std::string moduleName, std::string state, std::string className)
    : AppPanel(std::move(moduleName)), _state(std::move(state)), _className(std::move(className)) {
    // The login screen is the first one, and the player creation and the
    // starter-hero choice after it lead only forwards (the login screen is
    // gone by then); every other screen can go back.
    if (_state != QelPanelManager::STATE_LOGIN && _state != QelPanelManager::STATE_CREATE_PLAYER &&
        _state != QelPanelManager::STATE_HERO_SELECTED)
        buildBackBtn();
    _label = std::make_shared<engine::TextField>(600, 120, _state + "\n" + _className, "simHei", 30, 0xFFF666);
    _label->setTouchable(false);
    addChild(_label);
}

void PlaceholderPanel::initData(const std::any& data) { _hasData = data.has_value(); }

void PlaceholderPanel::show() {
    // Centred on the design area as it is when shown.
    _label->setPos((GameConstData::STAGE_WIDTH - _label->width()) / 2, (640 - _label->height()) / 2);
    AppPanel::show();
    // A button may have shown the busy spinner for the screen that is not
    // built yet; nothing here would ever hide it.
    LoadingSpinner::hide();
    // The login screen is where the menu music starts.
    if (_state == QelPanelManager::STATE_LOGIN) GameSound::playBGM("qel_menu.mp3");
}

}  // namespace varnholt
