#pragma once
// The brightness pulse of the crossbow picture and of a raised wall talent: a
// colour-matrix filter on the target whose brightness climbs, faster and
// faster, to a peak and comes back down to neutral over as many frames.
//
// Each frame the counter c moves by d / 10 (d = +1 rising, -1 falling) and the
// filter's brightness is adjusted by c × stepScale of the full channel; the
// adjustments add up on the filter's matrix. When c reaches 2 (the 20th
// frame) it turns: c = 0, d = -1, and onPeak runs. When c falls to -2 (20
// frames later, the offset back at 0) the filter comes off the target, the
// frame listener stops and onEnd runs. With stepScale 1/20 the peak offset is
// 1.05 (white), with 1/40 it is 0.525.
//
// The filtered copy of the target is recomputed on the CPU each frame while
// the pulse runs (the filter's settings change every frame).
#include <functional>
#include <memory>

#include "engine/core/EventDispatcher.h"

namespace engine {
class ColorMatrixFilter;
class DisplayObject;
}  // namespace engine

namespace varnholt {

class BrightnessPulse {
public:
    static constexpr int TURN_TENTHS = 20;

    BrightnessPulse() = default;
    ~BrightnessPulse();
    BrightnessPulse(const BrightnessPulse&) = delete;
    BrightnessPulse& operator=(const BrightnessPulse&) = delete;

    // Stops a pulse still running (its filter taken off, onEnd not called)
    // and starts a new one on the target with a new filter.
    void start(const std::shared_ptr<engine::DisplayObject>& target, double stepScale,
               std::function<void()> onPeak = nullptr, std::function<void()> onEnd = nullptr);
    // Ends the pulse at once: the filter off the target, no callback.
    void stop();

    [[nodiscard]] bool running() const { return _listener.valid(); }
    // The brightness offset now, in units of the full channel range.
    [[nodiscard]] double offset() const { return _offset; }
    [[nodiscard]] const std::shared_ptr<engine::ColorMatrixFilter>& filter() const { return _filter; }

private:
    void onFrame();

    std::weak_ptr<engine::DisplayObject> _target;
    std::shared_ptr<engine::ColorMatrixFilter> _filter;
    engine::ListenerHandle _listener;
    double _stepScale = 0;
    // The counter c in tenths, so that it meets ±2 exactly.
    int _tenths = 0;
    int _direction = 1;
    double _offset = 0;
    std::function<void()> _onPeak, _onEnd;
};

}  // namespace varnholt
