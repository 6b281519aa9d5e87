#pragma once
// One star of the victory splash: the empty star "大星2" under the filled
// star "大星1", both centred. tween(delayMs) lights it after the delay: the
// filled star shows at scale 3 and shrinks to 1 in 0.2 s (back-in), on the
// global juggler. Disposal drops what is pending.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class WinEffectStar : public engine::Sprite {
public:
    WinEffectStar();
    void tween(double delayMs);
    [[nodiscard]] bool lit() const;
    [[nodiscard]] const std::shared_ptr<engine::Image>& filled() const { return _filled; }
    void dispose() override;

private:
    std::shared_ptr<engine::Image> _empty;
    std::shared_ptr<engine::Image> _filled;
};

}  // namespace varnholt
