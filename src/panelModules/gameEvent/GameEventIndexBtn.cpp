/*
 * Draws the tab button of one activity, with its icon, name, "new" mark and a red dot that events
 * can switch. The dot is driven through showTip, either directly or by the two listeners that
 * bindShowEvent and bindHideEvent place on the player state. Those listeners capture this and sit
 * on an object outside the button, so both dispose and the destructor take them off.
 */
#include "panelModules/gameEvent/GameEventIndexBtn.h"

#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;

std::shared_ptr<engine::Texture> tabTexture(const std::string& name) {
    auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, name, "GameEventIndexBtn");
    // A missing frame still gives a tab of the right size.
    return texture ? texture : engine::Texture::fromColor(106, 100, 0xFF8A5A2A);
}
}  // namespace

GameEventIndexBtn::GameEventIndexBtn(int id, bool isNew)
    : GameBtn(tabTexture("ACTIVITY_BTN_NORMAL"), tabTexture("ACTIVITY_BTN_HOVER")), _id(id) {
    const double w = width(), h = height();
    // Id 7 looks for "gameEvent/ICON_ACT_7"; without that texture the tab simply has no icon.
    if (auto texture = detail::loadedTexture(TM::ATLAS_ICONS, "gameEvent/ICON_ACT_" + std::to_string(id),
                                             "GameEventIndexBtn")) {
        auto icon = std::make_shared<engine::Image>(std::move(texture));
        icon->setPos((w - icon->width()) / 2, 4);
        icon->setTouchable(false);
        // Index 0 puts the icon beneath the button's other children.
        addChildAt(icon, 0);
    }
    const auto row = StaticData::getActivity(id);
    // An id without an activity row, or a row without a name, gives an empty label.
    _nameLab = std::make_shared<GameLab>(int(w), 22, row ? row->name().value_or("") : "", TM::DEFAULT_FONT, 16, 0xFFDB29,
                                         true);
    // Leaves 8 below the 22 high label: on a button 100 high it starts at y 70.
    _nameLab->setPos(0, h - 8 - 22);
    addChild(_nameLab);
    _newMark = TM::createImage(TM::ATLAS_MAIN_UI, "heroListIconNew");
    if (_newMark) {
        _newMark->setPos(0, -10);
        _newMark->setVisible(isNew);
        addChild(_newMark);
    }
}

void GameEventIndexBtn::onTouch(const engine::TouchEvent& event) {
    // A hover over this button is swallowed, so the base class never reacts to one; every other
    // touch event is passed on.
    if (const auto touch = event.getTouch(this); touch && touch->phase() == engine::TouchPhase::HOVER) return;
    GameBtn::onTouch(event);
}

GameEventIndexBtn::~GameEventIndexBtn() {
    // Covers a button destroyed without dispose(), whose listeners would otherwise call into freed
    // memory. After a dispose() this finds no valid handle and does nothing.
    unbind(_showListener, _showTipEventName);
    unbind(_hideListener, _hideTipEventName);
}

void GameEventIndexBtn::showTip(bool show) {
    // The dot is made at the first showing, so hiding it before then creates nothing. If its
    // texture is missing, _tip stays null and the next showing tries again.
    if (show && !_tip) {
        if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "提示红点", "GameEventIndexBtn")) {
            _tip = std::make_shared<engine::Image>(std::move(texture));
            _tip->setTouchable(false);
            // Reaches 3 past the button's right edge and 5 above its top.
            _tip->setPos(width() - _tip->width() + 3, -5);
            addChild(_tip);
        }
    }
    if (_tip) _tip->setVisible(show);
}

bool GameEventIndexBtn::tipShown() const { return _tip && _tip->visible(); }

void GameEventIndexBtn::bindShowEvent(const std::string& eventName) {
    bind(_showListener, _showTipEventName, eventName, true);
}

void GameEventIndexBtn::bindHideEvent(const std::string& eventName) {
    bind(_hideListener, _hideTipEventName, eventName, false);
}

void GameEventIndexBtn::bind(engine::ListenerHandle& handle, std::optional<std::string>& name,
                             const std::string& eventName, bool show) {
    // Each direction holds one binding: a second call replaces the first event instead of adding
    // to it.
    unbind(handle, name);
    name = eventName;
    handle = GameUtils::myInfo().addEventListener(eventName, [this, show](engine::Event&) { showTip(show); });
}

void GameEventIndexBtn::unbind(engine::ListenerHandle& handle, std::optional<std::string>& name) {
    // The check, with the reset below it, lets unbind run any number of times on the same handle.
    if (handle.valid()) GameUtils::myInfo().removeEventListener(handle);
    handle = {};
    name.reset();
}

void GameEventIndexBtn::dispose() {
    unbind(_showListener, _showTipEventName);
    unbind(_hideListener, _hideTipEventName);
    _tip.reset();
    GameBtn::dispose();
}

}  // namespace varnholt
