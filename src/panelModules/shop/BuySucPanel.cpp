/*
 * Tells the player that the named item was bought and offers a button that switches to the bag
 * screen.
 */
#include "panelModules/shop/BuySucPanel.h"

#include <any>

#include <nlohmann/json.hpp>

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

BuySucPanel::BuySucPanel(const std::string& itemName) {
    auto frame = Scale9ImageFactory::getInGameAlphaBG(W, H);
    frame->setTouchable(true);
    addChild(frame);
    auto title = TM::createTitle("购买成功");
    title->setPos((W - title->width()) / 2, -title->height() / 2);
    addChild(title);
    _lab = TM::createCommonLab(W - 40, 34, 24, "主公，您购买的“" + itemName + "”已放入背包。");
    _lab->setPos(20, (H - _lab->height()) / 2);
    addChild(_lab);
    _bagBtn = TM::createLab3Btn("查看背包");
    // The button sits 50 below the frame, at y 260, and the tip is placed from the button's
    // position and height, so the button has to be set first.
    _bagBtn->setPos((W - _bagBtn->width()) / 2, H + 50);
    addChild(_bagBtn);
    auto tip = TM::getClickContinueView2();
    tip->setPos((W - tip->width()) / 2, _bagBtn->y() + _bagBtn->height() + 15);
    addChild(tip);
    // The switch takes every popup off, this one with them.
    _bagBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        // The handler captures nothing, so it does not depend on this popup while the switch
        // removes it. The std::any holds a nlohmann::json, the type the receiver must cast to.
        QelPanelManager::setPanelState(QelPanelManager::STATE_ITEM_LIST, std::any(nlohmann::json{{"type", 0}}));
    });
}

std::string BuySucPanel::text() const { return _lab ? _lab->text() : ""; }

void BuySucPanel::dispose() {
    if (_bagBtn) _bagBtn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
