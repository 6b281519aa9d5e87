#pragma once
// The worship's night scene, 780 × 340 and clipped to that: a sky, 50
// twinkling stars in five bands, waves of 20 sky lanterns rising from below the
// scene every 8 s, each along its own tilt (larger ones faster and farther),
// and the portrait on top. Its random draws come from the presentation stream.
// Every running clip, movement and the pending wave are kept in one list so
// that dispose takes them all off the clock.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class IAnimatable;
}

namespace varnholt {

class WorShipAnima : public engine::Sprite {
public:
    static constexpr double WW = 780;
    static constexpr double HH = 340;
    static constexpr int STARS = 50;
    static constexpr int LANTERNS = 20;
    static constexpr double WAVE_SECONDS = 8;

    WorShipAnima();
    ~WorShipAnima() override;
    void dispose() override;

    // The running animations (star clips, lantern movements, the next wave).
    [[nodiscard]] const std::vector<std::shared_ptr<engine::IAnimatable>>& mcs() const { return _mcs; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& stars() const { return _stars; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& lanterns() const { return _lanterns; }
    // Where a lantern launched at (x, y) with that tilt (radians) and scale ends.
    [[nodiscard]] static std::pair<double, double> lanternEnd(double x, double y, double tilt, double scale);

private:
    void launchWave();

    std::vector<std::shared_ptr<engine::IAnimatable>> _mcs;
    std::vector<std::shared_ptr<engine::DisplayObject>> _stars;
    std::shared_ptr<engine::Sprite> _lanterns;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
