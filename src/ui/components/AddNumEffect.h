#pragma once
// The rising number shown over a value that has grown: "plus" followed by the
// "killCount_" digit pictures of the value (the plus alone for 0 or less), in
// one row scaled as asked. It rises 50 px in 0.75 s, then fades out while
// rising another 50 px in 0.75 s, and then takes itself off and is released.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class DisplayObjectContainer;
class Tween;
}  // namespace engine

namespace varnholt {

class HBox;

class AddNumEffect : public engine::Sprite {
public:
    static constexpr double STEP_SECONDS = 0.75;
    static constexpr double STEP_RISE = 50;

    // The first movement starts at once on the shared clock.
    explicit AddNumEffect(int value, double scale = 1);
    ~AddNumEffect() override;

    // At (x, y) on top of the parent's children, or of the screen layer.
    void show(double x, double y, engine::DisplayObjectContainer* parent = nullptr);
    // Both movements off the clock, then released.
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<HBox>& row() const { return _box; }
    // Whether a movement of the effect is still on the clock.
    [[nodiscard]] bool moving() const;

private:
    void start();
    void second();

    std::shared_ptr<HBox> _box;
    std::shared_ptr<engine::Tween> _tween1, _tween2;
};

}  // namespace varnholt
