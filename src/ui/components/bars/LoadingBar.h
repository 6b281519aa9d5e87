#pragma once
// The start-up progress bar of the login screen: a frame that always shows
// whole and, inside it, the fill with a row of stripes over it, both clipped
// to the loaded fraction of the frame's width. The bar's width is the frame's,
// whatever the fraction.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Scale9Image;
}

namespace varnholt {

class HBox;

class LoadingBar : public engine::Sprite {
public:
    // The fill stands this far inside the frame.
    static constexpr double FILL_INSET = 4;
    // Stripes are added while the row is narrower than the fill less this.
    static constexpr double STRIPE_MARGIN = 16;
    static constexpr double STRIPE_SPACING = -1;

    // Built at 0 %.
    LoadingBar();

    // Clips the fill to p × the frame's width (p below 0 counts 0, above 1 counts 1).
    void setPercent(double p);
    [[nodiscard]] double percent() const { return _percent; }

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& maskContainer() const { return _maskContainer; }
    [[nodiscard]] const std::shared_ptr<HBox>& stripes() const { return _stripes; }

    void dispose() override;

private:
    std::shared_ptr<engine::Scale9Image> _bg;
    std::shared_ptr<engine::Sprite> _maskContainer;
    std::shared_ptr<HBox> _stripes;
    double _percent = 0;
};

}  // namespace varnholt
