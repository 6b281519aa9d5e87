/*
 * Adds a reminder dot to a label button and lets events of the player state switch it. Both bind
 * methods go through bind, which ends the earlier binding of its kind before it registers the new
 * one. The events end in the virtual showTip, so a subclass that places the dot elsewhere is
 * followed there too.
 */
#include "ui/LeftIndexLabBtn.h"

#include <utility>

#include "data/info/myInfos/MyInfo.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

// The base is built before the members, so it gets copies of the texture pointers; moving them
// there would leave the members below empty.
LeftIndexLabBtn::LeftIndexLabBtn(std::string font, std::string text, int size, std::uint32_t colour, int width,
                                 int height, std::shared_ptr<engine::Scale9Textures> upTextures,
                                 std::shared_ptr<engine::Scale9Textures> downTextures, bool glow, int downWidth,
                                 int downHeight, std::uint32_t glowColour, int offsetY, int offsetX, bool flag)
    : LabBtn(std::move(font), std::move(text), size, colour, width, height, upTextures, downTextures, glow, downWidth,
             downHeight, glowColour, offsetY, offsetX, flag),
      _upTextures(std::move(upTextures)),
      _downTextures(std::move(downTextures)) {}

LeftIndexLabBtn::~LeftIndexLabBtn() = default;

// On a button 100 wide the dot goes to (71, 12).
void LeftIndexLabBtn::showTip(bool show) { showTipAt(show, btnWidth() / 2.0 + 21, 12); }

void LeftIndexLabBtn::showTipAt(bool show, double x, double y) {
    // If the picture isn't loaded, _tip stays null and the next showing tries again. The position
    // counts only when the dot is made.
    if (show && !_tip) {
        if (auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "提示红点", "LeftIndexLabBtn")) {
            _tip = std::make_shared<engine::Image>(std::move(texture));
            _tip->setTouchable(false);
            _tip->setPos(x, y);
            addChild(_tip);
        }
    }
    if (_tip) _tip->setVisible(show);
}

void LeftIndexLabBtn::bindShowEvent(const std::string& eventName) {
    bind(_showListener, _showTipEventName, eventName, true);
}

void LeftIndexLabBtn::bindHideEvent(const std::string& eventName) {
    bind(_hideListener, _hideTipEventName, eventName, false);
}

void LeftIndexLabBtn::bind(engine::ListenerHandle& handle, std::optional<std::string>& name,
                           const std::string& eventName, bool show) {
    unbind(handle, name);
    name = eventName;
    // The callback holds a bare this, and the weak pointer ties it to _alive, which also goes when
    // the button is destroyed without dispose.
    handle = GameUtils::myInfo().addEventListener(eventName, std::weak_ptr<const void>(_alive),
                                                          [this, show](engine::Event&) {
                                                              if (show)
                                                                  onEventShowTip();
                                                              else
                                                                  onEventHideTip();
                                                          });
}

void LeftIndexLabBtn::unbind(engine::ListenerHandle& handle, std::optional<std::string>& name) {
    if (handle.valid()) GameUtils::myInfo().removeEventListener(handle);
    // Clearing the handle makes a repeated unbind harmless, as when dispose meets a kind that was
    // never bound.
    handle = {};
    name.reset();
}

void LeftIndexLabBtn::onEventHideTip() { showTip(false); }

void LeftIndexLabBtn::onEventShowTip() { showTip(true); }

void LeftIndexLabBtn::dispose() {
    unbind(_showListener, _showTipEventName);
    unbind(_hideListener, _hideTipEventName);
    _alive.reset();
    _tip.reset();
    LabBtn::dispose();
}

}  // namespace varnholt
