#include "ui/AppPanel.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "ui/detail/LoadedArt.h"
#include "toolkit/slComponent/UIMananger.h"

namespace varnholt {

AppPanel::AppPanel(std::string moduleName, bool withBackButton) : _moduleName(std::move(moduleName)) {
    if (withBackButton) buildBackBtn();
}

void AppPanel::buildBackBtn(const std::string& textureName) {
    auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, textureName, "AppPanel " + _moduleName);
    if (!texture) return;
    if (_backBtn) {
        _backBtn->removeEventListener(_backListener);
        _backBtn->removeFromParent(true);
    }
    _backBtn = std::make_shared<GameBtn>(std::move(texture));
    _backBtn->setPos(GameConstData::STAGE_WIDTH - _backBtn->width() - 5, 5);
    _backListener = _backBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBack(); });
    addChild(_backBtn);
}

void AppPanel::dispose() {
    if (_backBtn) _backBtn->removeEventListener(_backListener);
    _backBtn.reset();
    engine::Sprite::dispose();
}

void AppPanel::onBack() { QelPanelManager::setToLastState(); }

void AppPanel::destroy() { dispose(); }

void AppPanel::initData(const std::any&) {}

void AppPanel::show() { UIMananger::add(std::static_pointer_cast<engine::DisplayObject>(shared_from_this())); }

void AppPanel::hide() { UIMananger::remove(this); }

}  // namespace varnholt
