#pragma once
// The base of popups that close when the player taps outside them: a touch that
// ends on the shared dim mask hides the popup (and disposes it) while
// _clickHideEnable is set. Several such popups shown at once all close on one tap.
#include <memory>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IPopupable.h"

namespace engine {
class Quad;
class TouchEvent;
}  // namespace engine

namespace varnholt {

class MaskClickHidePopup : public engine::Sprite, public IPopupable {
public:
    MaskClickHidePopup() = default;
    ~MaskClickHidePopup() override;

    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return true; }
    // Shown with the manager's defaults, then listens to the mask.
    void show() override;
    // Stops listening to the mask, then hides and disposes itself through the manager.
    void hide() override;
    void dispose() override;

protected:
    // Hides the popup when a touch on the mask ends (while _clickHideEnable).
    virtual void onTouch(const engine::TouchEvent& event);
    // Starts hearing taps on the shared mask (once); for popups that show
    // themselves with other choices than the manager's defaults.
    void listenToMask();
    void stopListeningToMask();

    bool _clickHideEnable = true;

private:
    // The mask listened to (the layer's mask may be made anew).
    std::weak_ptr<engine::Quad> _mask;
    engine::ListenerHandle _maskListener;
};

}  // namespace varnholt
