/*
 * Builds one reward box, reacts to taps on it and moves it from closed to taken. The tap listener
 * sits on the plate, while the box picture above it lets touches through. Two flags steer
 * everything: _enabled says the floor is claimable, _getted says its reward was taken, and a tap
 * counts when the first is set and the second is not. A tap runs through onTap to onClaimed,
 * directly when offline or from the server's reply when online, and ends in setToGettedStatus. The
 * _alive token ties a pending reply to the life of the box.
 */
#include "panelModules/towerGame/TowerGameProgressViewItem.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/animation/Juggler.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/towerGame/detail/TowerLook.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kPlateOffset = 14;
// The opening clip turns about this point of its frames.
constexpr double kOpenPivotX = 18, kOpenPivotY = 20;
}  // namespace

// The last floor is tested first, so index 19 gives the gem box for any tower. For other floors an
// id outside 1 to 3 falls back to the gold box: 0 fails the first test, 4 the second, and -1
// becomes a huge unsigned value that also fails the second.
std::string TowerGameProgressViewItem::boxAsset(int towerId, int index) {
    if (index == LAST_INDEX) return LAST_BOX;
    const auto slot = static_cast<std::size_t>(towerId);
    return slot > 0 && slot < boxAssetArr.size() ? boxAssetArr[slot] : boxAssetArr.back();
}

TowerGameProgressViewItem::TowerGameProgressViewItem(int towerId, int index) : _towerId(towerId), _index(index) {
    _bgBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, detail::towerName(towerId) + "圆底");
    if (_bgBtn) {
        _bgBtn->setPos(kPlateOffset, kPlateOffset);
        _tapListener = _bgBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTap(); });
        addChild(_bgBtn);
    }
    _box = TM::createMovieClip(TM::ATLAS_MAIN_UI, boxAsset(towerId, index), 24, false, false);
    if (_box) {
        _box->setCurrentFrame(0);
        _box->pause();
        // Taps go through to the plate under it.
        _box->setTouchable(false);
        addChild(_box);
    }
}

TowerGameProgressViewItem::~TowerGameProgressViewItem() = default;

// Does nothing when a glow exists or the box is taken, so repeated calls add no second clip. The
// new glow takes its visibility from _enabled, because setEnable may have run before there was a
// glow.
void TowerGameProgressViewItem::buildEffect() {
    if (_effect || _getted) return;
    _effect = TM::createMovieClip(TM::ATLAS_MAIN_UI, GLOW, 24);
    if (!_effect) return;
    _effect->randomFrame();
    _effect->setTouchable(false);
    _effect->setPos((BOX_W - _effect->width()) / 2, (BOX_H - _effect->height()) / 2);
    _effect->setVisible(_enabled);
    // Behind the box: its rim shines around a box that can be opened.
    addChildAt(_effect, 0);
}

void TowerGameProgressViewItem::setEnable(bool value) {
    if (value == _enabled) return;
    _enabled = value;
    EnableUtils::setOnlyEnableFilter(_box, value);
    // A taken box keeps its plate untouchable even when it is enabled again.
    if (_bgBtn) _bgBtn->setTouchable(value && !_getted);
    if (_effect) _effect->setVisible(value);
}

void TowerGameProgressViewItem::setToGettedStatus() {
    // Set first and not cleared again here: from now on buildEffect builds no glow and setEnable
    // cannot make the plate touchable.
    _getted = true;
    if (_box) _box->setCurrentFrame(1);
    if (_bgBtn) _bgBtn->setTouchable(false);
    if (_effect) {
        _effect->removeFromParent(true);
        _effect.reset();
    }
}

void TowerGameProgressViewItem::onTap() {
    if (!_enabled || _getted) return;
    if (!ConfigInfo::ISNET) {
        onClaimed(nullptr);
        return;
    }
    LoadingSpinner::show();
    // The server counts floors from 1, so box 0 claims floor 1 and box 19 claims floor 20.
    UrlLoaderService::rcvRewardBox(_towerId, _index + 1,
                                   [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
                                       // The spinner is hidden before the token is checked;
                                       // otherwise a box disposed while waiting would leave it on
                                       // screen.
                                       LoadingSpinner::hide();
                                       if (!alive.lock()) return;
                                       onClaimed(&data);
                                   });
}

void TowerGameProgressViewItem::onClaimed(const nlohmann::json* rewards) {
    if (auto open = TM::createMovieClip(TM::ATLAS_MAIN_UI, OPEN_EFFECT, 24, false, true, true)) {
        open->setPivotX(kOpenPivotX);
        open->setPivotY(kOpenPivotY);
        // The position is where the pivot lands, so the pivot is added back to keep the clip
        // centred. A clip 100 wide gets x = 40 - 50 + 18 = 8, which puts its left edge at -10 and
        // its right edge at 90 around the 80 wide box.
        open->setPos(BOX_W / 2.0 - open->width() / 2 + kOpenPivotX, BOX_H / 2.0 - open->height() / 2 + kOpenPivotY);
        addChild(open);
    }
    if (auto record = GameUtils::myInfo().getTowerGameInfo(_towerId))
        record->addItemGettedRecord(_index);
    else
        engine::trace("[tower] no record of tower " + std::to_string(_towerId) + " for the taken box");
    setToGettedStatus();
    if (rewards) GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(*rewards));
}

void TowerGameProgressViewItem::dispose() {
    // Dropping the one strong reference makes the weak pointer held by a pending reply expire, so
    // that reply no longer touches this box.
    _alive.reset();
    if (_bgBtn) _bgBtn->removeEventListener(_tapListener);
    engine::Sprite::dispose();
}

}  // namespace varnholt
