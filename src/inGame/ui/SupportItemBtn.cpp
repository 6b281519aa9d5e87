/*
 * Puts an image button and a count badge together and keeps the badge in step with the player's
 * free uses. The constructor registers updateCount() for count changes and calls it once itself
 * for the first value; dispose() lets go of the token given at registration.
 */
#include "inGame/ui/SupportItemBtn.h"

#include <algorithm>
#include <string>

#include "data/gameConst/LevelConst.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/Image.h"
#include "inGame/ui/SupportItemPanelItemView.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

SupportItemBtn::SupportItemBtn() {
    // Without its texture the button is left out, and the badge is placed as if the button were 0
    // wide.
    if (auto texture = detail::loadedTexture(TextureManager::ATLAS_INGAME, "增援icon", "SupportItemBtn")) {
        // Its TRIGGERED bubbles up to this button, where the HUD listens.
        _btn = std::make_shared<GameBtn>(std::move(texture));
        addChild(_btn);
    }
    _badge = std::make_shared<engine::Sprite>();
    if (auto texture = detail::loadedTexture(TextureManager::ATLAS_INGAME, "数字底图", "SupportItemBtn"))
        _badge->addChild(std::make_shared<engine::Image>(std::move(texture)));
    // The label takes the size of the badge's picture, but at least 30 by 26, so the number has
    // room even when the picture is absent.
    _countLab = std::make_shared<GameLab>(static_cast<int>(std::max(30.0, _badge->width())),
                                          static_cast<int>(std::max(26.0, _badge->height())), "",
                                          TextureManager::DEFAULT_FONT, 18, SupportItemPanelItemView::NAME_COLOR, true,
                                          0, SupportItemPanelItemView::NAME_GLOW);
    _badge->addChild(_countLab);
    const double buttonWidth = _btn ? _btn->width() : 0;
    // The badge sticks out by 6 at the right and the top: on a button of 80 a badge of 30 starts
    // at 56 and ends at 86.
    _badge->setPos(buttonWidth - _badge->width() + 6, -6);
    _badge->setTouchable(false);
    addChild(_badge);

    GameUtils::myInfo().addEventListener(MyEvent::FREE_SUPPORT_ITEM_COUNT_CHANGE, _alive,
                                         [this](engine::Event&) { updateCount(); });
    updateCount();
}

void SupportItemBtn::updateCount() {
    const int total = GameUtils::myInfo().getFreeSupportItemTotalCount();
    const bool endless = GameSceneUtil::gameType() == LevelConst::TYPE_ENDLESS;
    _countLab->setText(std::to_string(total));
    // The text is set even while the badge is hidden; only visibility depends on the battle's
    // type.
    _badge->setVisible(endless && total > 0);
}

void SupportItemBtn::dispose() {
    _alive.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
