#include "login/serverList/ServerSelectedView.h"

#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

ServerSelectedView::ServerSelectedView() {
    _btn = std::make_shared<Scale9ImageBtn>(WIDTH, HEIGHT, Scale9ImageFactory::getLoginOutBGTexture());
    addChild(_btn);
    _label = std::make_shared<GameLab>(WIDTH - 60, HEIGHT, "", TextureManager::DEFAULT_FONT, 20, 0x000000);
    _label->setTouchable(false);
    addChild(_label);
    if (auto arrow = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, "输入框指示", "ServerSelectedView")) {
        auto image = std::make_shared<engine::Image>(arrow);
        image->setTouchable(false);
        image->setPos(WIDTH - 10 - image->width(), (HEIGHT - image->height()) / 2);
        addChild(image);
    }
    _tap = _btn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                  [this](engine::Event&) { dispatchEventWith(engine::DisplayEvent::TRIGGERED); });
    update();
}

void ServerSelectedView::update() {
    const auto& server = UrlLoaderService::curServer();
    _label->setText(server ? server->name : std::string());
    _label->setPos((WIDTH - _label->width()) / 2, (HEIGHT - _label->height()) / 2);
}

void ServerSelectedView::dispose() {
    if (_btn) _btn->removeEventListener(_tap);
    _btn.reset();
    _label.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
