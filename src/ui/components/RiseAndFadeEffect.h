#pragma once
// The base of the effects that rise over what they mark and fade away: the
// content rises by a step in one linear movement, then rises another step
// while fading to transparent, and the effect then takes itself off its
// parent and is released. Both movements run on the shared clock and leave
// it when the effect is released early.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class DisplayObject;
class DisplayObjectContainer;
class Tween;
}  // namespace engine

namespace varnholt {

class RiseAndFadeEffect : public engine::Sprite {
public:
    ~RiseAndFadeEffect() override;

    // At (x, y) on top of the parent's children, or of the screen layer.
    void show(double x, double y, engine::DisplayObjectContainer* parent = nullptr);
    // Both movements off the clock, then released.
    void dispose() override;

    // Whether a movement of the effect is still on the clock.
    [[nodiscard]] bool moving() const;

protected:
    RiseAndFadeEffect(double stepSeconds, double stepRise);
    // Adds the content and starts the first movement.
    void play(const std::shared_ptr<engine::DisplayObject>& content);

private:
    void second();

    double _stepSeconds, _stepRise;
    std::shared_ptr<engine::DisplayObject> _content;
    std::shared_ptr<engine::Tween> _tween1, _tween2;
};

}  // namespace varnholt
