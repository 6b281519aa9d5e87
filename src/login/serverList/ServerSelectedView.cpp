/*
 * Shows the name of UrlLoaderService's current server on an arrow button: the constructor starts
 * with an empty label, and update() fills it and centres it again for the new text.
 */
#include "login/serverList/ServerSelectedView.h"

#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

ServerSelectedView::ServerSelectedView()
    : ArrowButton("ServerSelectedView",
                  std::make_shared<GameLab>(WIDTH - 60, HEIGHT, "", TextureManager::DEFAULT_FONT, 20, 0x000000)) {
    update();
}

void ServerSelectedView::update() {
    if (!label()) return;
    const auto& server = UrlLoaderService::curServer();
    label()->setText(server ? server->name : std::string());
    centreLabel();
}

}  // namespace varnholt
