#pragma once
// What the two level-up popups share: the band under the title plate "升级啦",
// the guide figure sliding in from the left, the slowly turning light, the
// raised dimming (0.8, back to 0.5 however the popup goes) and closing by a
// tap on the dimming once the entrance is over. At the tutorial's server step
// 11 the guide is hidden and showing moves the tutorial on by one step.
#include <memory>

#include "toolkit/slComponent/MaskClickHidePopup.h"
#include "ui/bonus/detail/RewardPopupParts.h"

namespace engine {
class Image;
class Scale9Image;
}  // namespace engine

namespace varnholt::detail {

class LevelUpPopupBase : public MaskClickHidePopup {
public:
    static constexpr int BAND_W = 668;
    static constexpr int BAND_H = 300;
    static constexpr int TUTORIAL_STEP = 11;

    void show() override;
    void hide() override;

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& guide() const { return _guide; }
    [[nodiscard]] bool entering() const { return _entering; }

protected:
    LevelUpPopupBase();
    // The light on top, at the middle of the popup as built so far.
    void addLight();
    // A tap on the dimming closes the popup unless the entrance runs or
    // keepOnMaskTap() holds.
    void onTouch(const engine::TouchEvent& event) override;
    [[nodiscard]] virtual bool keepOnMaskTap() const { return false; }
    [[nodiscard]] static bool atTutorialStep();

    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<engine::Scale9Image> _band;
    std::shared_ptr<engine::Image> _guide;
    std::shared_ptr<engine::DisplayObject> _plate;

private:
    RaisedMask _mask;
    bool _entering = false;
};

}  // namespace varnholt::detail
