/*
 * Swaps a popup's close button for a new one and keeps the caller's button pointer and listener
 * handle in step with it.
 */
#include "ui/detail/PopupCloseBtn.h"

#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt::detail {

std::shared_ptr<GameBtn> buildPopupCloseBtn(engine::Sprite& popup, double width, std::shared_ptr<GameBtn>& old,
                                            engine::ListenerHandle& listener, std::function<void()> onTap,
                                            const char* who) {
    auto texture = loadedTexture(TextureManager::ATLAS_MAIN_UI, "close", who);
    // Without the texture nothing changes: an earlier button stays in place and is returned, or
    // null if there was none.
    if (!texture) return old;
    if (old) {
        // Must come before the handle is overwritten below, as it belongs to the old button.
        old->removeEventListener(listener);
        old->removeFromParent(true);
    }
    auto button = std::make_shared<GameBtn>(std::move(texture));
    button->setPos(width - 70, -29);
    listener = button->addEventListener(engine::DisplayEvent::TRIGGERED,
                                        [onTap = std::move(onTap)](engine::Event&) { onTap(); });
    popup.addChild(button);
    old = button;
    return button;
}

}  // namespace varnholt::detail
