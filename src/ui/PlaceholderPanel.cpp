#include "ui/PlaceholderPanel.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/display/TextField.h"
#include "managers/QelPanelManager.h"
#include "toolkit/sound/GameSound.h"
#include "ui/LoadingSpinner.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

PlaceholderPanel::PlaceholderPanel(std::string moduleName, std::string state, std::string className)
    : AppPanel(std::move(moduleName)), _state(std::move(state)), _className(std::move(className)) {
    // The login screen is the first one, and the player creation and the
    // starter-hero choice after it lead only forwards (the login screen is
    // gone by then); every other screen can go back.
    if (_state != QelPanelManager::STATE_LOGIN && _state != QelPanelManager::STATE_CREATE_PLAYER &&
        _state != QelPanelManager::STATE_HERO_SELECTED)
        buildBackBtn();
    // The player creation and the starter-hero choice are not built yet: their
    // placeholders lead on with "继续", so that the menus can be reached.
    if ((_state == QelPanelManager::STATE_CREATE_PLAYER || _state == QelPanelManager::STATE_HERO_SELECTED) &&
        detail::atlasLoaded(TextureManager::ATLAS_MAIN_UI)) {
        _nextBtn = TextureManager::createLabBtn("继续");
        const bool toHero = _state == QelPanelManager::STATE_CREATE_PLAYER;
        _nextBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [toHero](engine::Event&) {
            if (toHero)
                QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_SELECTED);
            else
                QelPanelManager::setToMain();
        });
        addChild(_nextBtn);
    }
    _label = std::make_shared<engine::TextField>(600, 120, _state + "\n" + _className, "simHei", 30, 0xFFF666);
    _label->setTouchable(false);
    addChild(_label);
}

void PlaceholderPanel::initData(const std::any& data) { _hasData = data.has_value(); }

void PlaceholderPanel::show() {
    // Centred on the design area as it is when shown.
    _label->setPos((GameConstData::STAGE_WIDTH - _label->width()) / 2, (640 - _label->height()) / 2);
    if (_nextBtn) _nextBtn->setPos((GameConstData::STAGE_WIDTH - _nextBtn->btnWidth()) / 2, 440);
    AppPanel::show();
    // A button may have shown the busy spinner for the screen that is not
    // built yet; nothing here would ever hide it.
    LoadingSpinner::hide();
    // The login screen is where the menu music starts.
    if (_state == QelPanelManager::STATE_LOGIN) GameSound::playBGM("qel_menu.mp3");
}

}  // namespace varnholt
