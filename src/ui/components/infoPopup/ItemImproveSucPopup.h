#pragma once
// "强化成功": the piece just strengthened on the translucent reward frame
// (668 × 380) with the turning glow, its icon with the level badge under a
// looping sparkle, its name and stars, the new level and the new bonus on two
// strengthening bands, and "点击屏幕继续" under the frame. Shown on top with the
// dimming at 0.9; a tap on the dimming closes it and puts the dimming back to
// 0.5 (also when a screen switch takes it off).
#include <memory>

#include "toolkit/slComponent/MaskClickHidePopup.h"
#include "ui/bonus/detail/RewardPopupParts.h"

namespace engine {
class MovieClip;
}

namespace varnholt {

class GameLab;
class ItemInfo;

class ItemImproveSucPopup : public MaskClickHidePopup {
public:
    static constexpr int W = 668;
    static constexpr int H = 380;

    explicit ItemImproveSucPopup(std::shared_ptr<ItemInfo> info);
    ~ItemImproveSucPopup() override;

    void show() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& valueLab() const { return _valueLab; }

private:
    std::shared_ptr<ItemInfo> _info;
    std::shared_ptr<engine::MovieClip> _mc;
    std::shared_ptr<GameLab> _levelLab, _valueLab;
    detail::RaisedMask _mask;
};

}  // namespace varnholt
