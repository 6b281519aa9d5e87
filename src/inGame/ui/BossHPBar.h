#pragma once
// The boss's HP bar: five stacked layers over a trough in a frame, each layer
// one fifth of the boss's maximum HP; the top one drains first. It follows the
// boss's "HP_CHANGE" and stays, empty, after the boss has fallen.
#include <array>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class Boss;

class BossHPBar : public engine::Sprite {
public:
    static constexpr int LAYERS = 5;

    explicit BossHPBar(const std::shared_ptr<Boss>& boss);
    ~BossHPBar() override;

    // The layers for h HP of a maximum m (whole numbers). A maximum below 5
    // still splits into real fifths; a maximum of 0 shows all layers empty.
    void update(int hp, int maxHP);
    // Layer i (0 the fifth, at the bottom; 4 the first, on top): the shown
    // share of its width, 0 … 1.
    [[nodiscard]] double layerFill(int i) const { return _fill[static_cast<std::size_t>(i)]; }

    void dispose() override;

private:
    void stopListening();

    std::weak_ptr<Boss> _boss;
    engine::ListenerHandle _hpHandle;
    std::array<std::shared_ptr<engine::Image>, LAYERS> _layers;
    std::array<double, LAYERS> _fill{1, 1, 1, 1, 1};
};

}  // namespace varnholt
