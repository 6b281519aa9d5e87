/*
 * Builds one gift cell as a stack of layers and turns a tap on it into a claim request. The two
 * setters switch the overlays and the button's touch state, and claim checks the same flags again.
 * The reply pays out the bonus, announces it through MyInfo so that the popup can count it, and
 * last marks the cell if it is still there.
 */
#include "panelModules/mainMenu/NewServerGiftItemView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/sound/GameSound.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt {

NewServerGiftItemView::NewServerGiftItemView(int days, std::string rewards) : _days(days), _rewards(std::move(rewards)) {
    addChild(Scale9ImageFactory::getActivityMultiLoginBG(SIZE, SIZE));
    _canUseBG = Scale9ImageFactory::getActivityMultiLoginCanCheckBG(SIZE, SIZE);
    _canUseBG->setVisible(false);
    addChild(_canUseBG);
    auto cell = RewardViews::getMultiLoginItem(_rewards);
    cell->setPos(22, 17);
    cell->setTouchable(false);
    addChild(cell);
    _grayBG = Scale9ImageFactory::getActivityMultiLoginCheckBG(SIZE, SIZE);
    _grayBG->setVisible(false);
    addChild(_grayBG);
    _check = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "act_multiCheck");
    _check->setPos(38, 38);
    _check->setVisible(false);
    addChild(_check);
    _btn = TextureManager::createAlphaGameBtn(SIZE, SIZE);
    _btn->setTouchable(false);
    addChild(_btn);
    _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { claim(); });
}

NewServerGiftItemView::~NewServerGiftItemView() = default;

// Doesn't look at _alreadyGetted: true on a claimed cell would light it and its button again,
// though claim would still refuse. Call this first and setAlreadyGetted after it.
void NewServerGiftItemView::setCanUse(bool canUse) {
    _canUse = canUse;
    _btn->setTouchable(canUse);
    _canUseBG->setVisible(canUse);
}

void NewServerGiftItemView::setAlreadyGetted() {
    _alreadyGetted = true;
    _grayBG->setVisible(true);
    _check->setVisible(true);
    setCanUse(false);
}

void NewServerGiftItemView::claim() {
    // Offline the tap ends here, before the spinner, which only a reply takes down.
    if (!_canUse || _alreadyGetted || !ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    std::weak_ptr<int> alive = _alive;
    UrlLoaderService::rcvNewSrvReward(_days, [this, alive](const nlohmann::json& data) {
        GameSound::playFX("open.wav");
        LoadingSpinner::hide();
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
        GameUtils::myInfo().dispatchEvent(MyEvent(MyEvent::HAS_GET_NEWSERVER_REWARD));
        // Bonus and event are due even when the cell is gone by now; only this step touches the
        // cell, so only it needs the check.
        if (!alive.expired()) setAlreadyGetted();
    });
}

void NewServerGiftItemView::dispose() {
    // Expires the token first, so a later reply leaves the cell alone.
    _alive.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
