#pragma once
// The rising number shown over a value that has grown: "plus" followed by the
// "killCount_" digit pictures of the value (the plus alone for 0 or less), in
// one row scaled as asked. It rises 50 px in 0.75 s, then fades out while
// rising another 50 px in 0.75 s, and then takes itself off and is released.
#include <memory>

#include "ui/components/RiseAndFadeEffect.h"

namespace varnholt {

class HBox;

class AddNumEffect : public RiseAndFadeEffect {
public:
    static constexpr double STEP_SECONDS = 0.75;
    static constexpr double STEP_RISE = 50;

    // The first movement starts at once on the shared clock.
    explicit AddNumEffect(int value, double scale = 1);

    [[nodiscard]] const std::shared_ptr<HBox>& row() const { return _box; }

private:
    std::shared_ptr<HBox> _box;
};

}  // namespace varnholt
