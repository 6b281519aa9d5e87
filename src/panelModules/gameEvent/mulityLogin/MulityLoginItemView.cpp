/*
 * Draws one check-in tile and claims its reward from the server. The constructor stacks the
 * pictures, after which setCanUse and setAlreadyGetted only switch visibility and touch. A tap
 * passes the checks in onGetBtnClick and sends the request; the reply books the bonus, announces
 * HAS_GET_LOGIN_REWARD on the player info and then marks the tile taken. The reply can arrive
 * after dispose, so the tile's own state is touched only while _alive still exists.
 */
#include "panelModules/gameEvent/mulityLogin/MulityLoginItemView.h"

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
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "toolkit/sound/GameSound.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
constexpr double O = MulityLoginItemView::OFFSET_VALUE;

}  // namespace

MulityLoginItemView::MulityLoginItemView(int days, std::string rewards) : _days(days), _rewards(std::move(rewards)) {
    const auto frame = Scale9ImageFactory::getActivityMultiLoginBG(TILE, TILE);
    // Without a frame or its textures no button is made and the tile cannot be tapped; the other
    // methods therefore test _loginItemBtn before using it.
    const auto looks = frame ? frame->textures() : nullptr;
    if (looks) {
        _loginItemBtn = std::make_shared<Scale9ImageBtn>(TILE, TILE, looks, looks);
        _loginItemBtn->setPos(O, O);
        _tapL = _loginItemBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                [this](engine::Event&) { onGetBtnClick(); });
        addChild(_loginItemBtn);
    }
    // Adds the picture at the moment of the call, so the order of the calls below is the drawing
    // order: claimable frame, reward, grey overlay, tick. The pictures take no touch, which lets a
    // tap through to the button beneath them. A missing picture stays null.
    const auto layer = [this](std::shared_ptr<engine::Scale9Image> image) {
        if (!image) return image;
        image->setPos(O, O);
        image->setTouchable(false);
        image->setVisible(false);
        addChild(image);
        return image;
    };
    _unCheckIcon = layer(Scale9ImageFactory::getActivityMultiLoginCanCheckBG(TILE, TILE));
    auto reward = RewardViews::getMultiLoginItem(_rewards);
    reward->setPos(O + 27, O + 22);
    reward->setTouchable(false);
    addChild(reward);
    _checkBKG = layer(Scale9ImageFactory::getActivityMultiLoginCheckBG(TILE, TILE));
    _checkIcon = TM::createImage(TM::ATLAS_MAIN_UI, "act_multiCheck");
    if (_checkIcon) {
        _checkIcon->setPos(O + 43, O + 43);
        _checkIcon->setTouchable(false);
        _checkIcon->setVisible(false);
        addChild(_checkIcon);
    }
    setCanUse(false);
}

MulityLoginItemView::~MulityLoginItemView() = default;

void MulityLoginItemView::setCanUse(bool canUse) {
    _canUse = canUse;
    if (_loginItemBtn) _loginItemBtn->setTouchable(canUse);
    if (_unCheckIcon) _unCheckIcon->setVisible(canUse);
}

// Sets the flag first and ends with setCanUse(false), so the claimable frame goes and the button
// stops reacting. Calling it again changes nothing.
void MulityLoginItemView::setAlreadyGetted() {
    _alreadyGetted = true;
    if (_checkBKG) _checkBKG->setVisible(true);
    if (_checkIcon) _checkIcon->setVisible(true);
    setCanUse(false);
}

void MulityLoginItemView::onGetBtnClick() {
    if (_alreadyGetted || !_canUse || !ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    // The weak pointer tells the reply whether the tile still lives. Bonus, sound and event do not
    // depend on it, because the reward belongs to the player even when the tile is gone.
    UrlLoaderService::getMulityLoginReward(_days,
                                           [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
                                               GameSound::playFX("open.wav");
                                               LoadingSpinner::hide();
                                               GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
                                               // Sent before the tile is marked, so a listener
                                               // still sees alreadyGetted() as false here;
                                               // MulityLoginPanel keeps its own counters and does
                                               // not read the flag.
                                               GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_GET_LOGIN_REWARD);
                                               if (alive.lock()) setAlreadyGetted();
                                           });
}

void MulityLoginItemView::onShown() {
    if (_isShown) return;
    _isShown = true;
    if (_alreadyGetted) setAlreadyGetted();
}

void MulityLoginItemView::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Expires the weak pointers held by pending claims, so a late reply skips setAlreadyGetted.
    _alive.reset();
    if (_loginItemBtn) _loginItemBtn->removeEventListener(_tapL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
