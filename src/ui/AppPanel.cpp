/*
 * Gives full-screen panels their back and help buttons, their place on the panel layer and their
 * teardown. Both buttons are built from atlas pictures and keep a listener handle, which is needed
 * to detach them on a rebuild or in dispose. Taps on the back button go through the virtual
 * onBack, so a screen changes its way back by overriding that alone.
 */
#include "ui/AppPanel.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HelpSDS.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "ui/TextDetailPanel.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

AppPanel::AppPanel(std::string moduleName, bool withBackButton) : _moduleName(std::move(moduleName)) {
    if (withBackButton) buildBackBtn();
}

// Compares the whole name, so a new panel gets 0 until it has a line here. Two panels share page
// 5.
int AppPanel::helpIdOf(const std::string& panelName) {
    using Q = QelPanelManager;
    if (panelName == Q::PANEL_JUNJI) return 1;
    if (panelName == Q::PANEL_WALL_TALENT) return 2;
    if (panelName == Q::PANEL_RAID) return 3;
    if (panelName == Q::PANEL_INSTANCE) return 4;
    if (panelName == Q::PANEL_ENDLESS_INFO || panelName == Q::PANEL_TOWER_GAME_INFO) return 5;
    if (panelName == Q::PANEL_PVP_INFO) return 6;
    if (panelName == Q::PANEL_RAID_SOUNTH_MAN) return 7;
    return 0;
}

std::shared_ptr<GameBtn> AppPanel::buildHelpBtn(engine::DisplayObjectContainer& parent, double x, double y) {
    auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "帮助", "AppPanel " + _moduleName);
    // Leaves before the old button is touched, so a missing picture keeps the one already there.
    if (!texture) return nullptr;
    if (_helpBtn) {
        _helpBtn->removeEventListener(_helpListener);
        _helpBtn->removeFromParent(true);
    }
    _helpBtn = std::make_shared<GameBtn>(std::move(texture));
    _helpBtn->setPos(x, y);
    // Copied into the listener, so a tap does not need the panel; a help row that is not found
    // opens the popup with empty text.
    const int helpId = helpIdOf(_moduleName);
    _helpListener = _helpBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [helpId](engine::Event&) {
        const auto row = StaticData::getHelp(helpId);
        std::make_shared<TextDetailPanel>("帮  助", row ? row->content() : std::string())->show();
    });
    parent.addChild(_helpBtn);
    return _helpBtn;
}

void AppPanel::buildBackBtn(const std::string& textureName) {
    auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, textureName, "AppPanel " + _moduleName);
    if (!texture) return;
    if (_backBtn) {
        _backBtn->removeEventListener(_backListener);
        _backBtn->removeFromParent(true);
    }
    _backBtn = std::make_shared<GameBtn>(std::move(texture));
    // Five in from the right edge: on a stage 960 wide, a button of 80 stands at 875.
    _backBtn->setPos(GameConstData::STAGE_WIDTH - _backBtn->width() - 5, 5);
    _backListener = _backBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBack(); });
    addChild(_backBtn);
}

// The back listener holds a bare this, so it is detached before the panel goes.
void AppPanel::dispose() {
    if (_backBtn) _backBtn->removeEventListener(_backListener);
    if (_helpBtn) _helpBtn->removeEventListener(_helpListener);
    _backBtn.reset();
    _helpBtn.reset();
    engine::Sprite::dispose();
}

void AppPanel::onBack() { QelPanelManager::setToLastState(); }

void AppPanel::backToChapterOrMain() {
    // While the lock holds, neither the screen nor the tutorial step moves.
    if (TutorialLogic::timeLock()) return;
    if (QelPanelManager::lastState() == QelPanelManager::STATE_LEVEL_SELECTED)
        QelPanelManager::setToLastState();
    else
        QelPanelManager::setToMain();
    TutorialLogic::showNextStep();
}

void AppPanel::destroy() { dispose(); }

void AppPanel::initData(const std::any&) {}

void AppPanel::show() { UIMananger::add(std::static_pointer_cast<engine::DisplayObject>(shared_from_this())); }

void AppPanel::hide() { UIMananger::remove(this); }

void AppPanel::hideAndDispose() {
    // Kept alive to the end: the cache may hold the last reference.
    auto self = shared_from_this();
    QelPanelManager::removePanel(_moduleName);
    // Named with its class on purpose: a screen whose own hide calls hideAndDispose would
    // otherwise call itself without end.
    AppPanel::hide();
    dispose();
}

}  // namespace varnholt
