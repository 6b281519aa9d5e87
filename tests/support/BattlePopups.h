#pragma once
// What a walk through a battle looks for: a popup of a kind among those shown,
// and the battle's HUD.
#include <memory>

#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/GameSceneUI.h"
#include "toolkit/slComponent/PopupManager.h"

namespace vtest {

template <class Panel>
std::shared_ptr<Panel> popup() {
    for (const auto& p : varnholt::PopupManager::getInstance().popups())
        if (auto panel = std::dynamic_pointer_cast<Panel>(p)) return panel;
    return nullptr;
}

inline std::shared_ptr<varnholt::GameSceneUI> hud() {
    const auto& scene = varnholt::GameFactory::gameScene;
    return scene ? std::dynamic_pointer_cast<varnholt::GameSceneUI>(scene->ui()) : nullptr;
}

}  // namespace vtest
