#pragma once
// The red screen-edge pulse while the wall is nearly down: four bands of red,
// 60 px deep, opaque at the screen edge and clear towards the middle, on the
// top UI layer above the popups. One shared instance while shown; the pulse
// runs on the global clock, so it goes on while the battle is paused.
#include <array>
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Quad;
class Tween;
}  // namespace engine

namespace varnholt {

class HPWarning : public engine::Sprite {
public:
    static constexpr double BAND_DEPTH = 60;
    static constexpr double PULSE_ALPHA = 0.4;
    static constexpr double PULSE_SECONDS = 1;

    HPWarning();

    // Nothing while shown / while hidden.
    static void show();
    static void hide();
    // The HUD's rule at every wall HP change: shown while 0 < ratio < 0.2.
    static void updateByWallHp(double ratio);
    [[nodiscard]] static bool isShown() { return _isShown; }
    // The shared instance (made on first use, dropped by hide).
    [[nodiscard]] static const std::shared_ptr<HPWarning>& instance();
    [[nodiscard]] int bandCount() const { return numChildren(); }

private:
    static inline bool _isShown = false;
    static inline std::shared_ptr<HPWarning> _instance;
};

}  // namespace varnholt
