/*
 * Builds one tappable row from a ServerInfo: a button as the background, the name over it and,
 * through update(), a status badge. The button's taps go to onTap(), which either stops them at an
 * alert or passes them on as this view's own event, so a listener needs to know only this view.
 * dispose() removes the button listener and drops the parts.
 */
#include "login/serverList/ServerListItemView.h"

#include <utility>

#include "data/config/ConfigInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/Alert.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

ServerListItemView::ServerListItemView(ServerInfo info) : _info(std::move(info)) {
    _btn = std::make_shared<Scale9ImageBtn>(WIDTH, HEIGHT, Scale9ImageFactory::getServerListItemBGTexture());
    addChild(_btn);
    _label = std::make_shared<GameLab>(WIDTH - 60, HEIGHT, _info.name, TextureManager::DEFAULT_FONT, 20, 0x000000);
    _label->setHAlign(engine::HAlign::LEFT);
    _label->setTouchable(false);
    _label->setPos(10, 0);
    addChild(_label);
    _tap = _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTap(); });
}

// An empty result is what tells update() to add no badge.
std::string ServerListItemView::badgeName(int status) {
    switch (status) {
        case ServerInfo::STATUS_RECOMMEND: return "推荐";
        case ServerInfo::STATUS_HOT: return "爆满";
        case ServerInfo::STATUS_SERVER_DOWN: return "维护";
        case ServerInfo::STATUS_NEW: return "新";
        default: return "";
    }
}

void ServerListItemView::update() {
    // At most one badge is added, so repeated calls change nothing; without a texture _badge stays
    // null and a later call tries again.
    if (_badge) return;
    const std::string name = badgeName(_info.status);
    if (name.empty()) return;
    auto texture = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, name, "ServerListItemView");
    if (!texture) return;
    _badge = std::make_shared<engine::Image>(texture);
    _badge->setTouchable(false);
    // Flush right and centred: a badge of 30 × 20 px sits at 210, 10.
    _badge->setPos(WIDTH - _badge->width(), (HEIGHT - _badge->height()) / 2);
    addChild(_badge);
}

void ServerListItemView::onTap() {
    if (_info.status == ServerInfo::STATUS_SERVER_DOWN && !ConfigInfo::IGNORE_SERVER_DOWN) {
        Alert::show(MSG_SERVER_DOWN);
        return;
    }
    dispatchEventWith(engine::DisplayEvent::TRIGGERED);
}

void ServerListItemView::dispose() {
    // Before the reset, as the listener is removed through the button.
    if (_btn) _btn->removeEventListener(_tap);
    _btn.reset();
    _label.reset();
    _badge.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
