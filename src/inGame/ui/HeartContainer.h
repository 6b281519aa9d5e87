#pragma once
// The training level's hearts: three in a row, red while left, grey once lost
// (the rightmost red one greys first).
#include <array>
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class HeartContainer : public engine::Sprite {
public:
    static constexpr int HEARTS = 3;

    HeartContainer();

    // Reads GameScene::heartCount.
    void update();
    // Whether heart i (from the left) is red.
    [[nodiscard]] bool isRed(int i) const { return _red[static_cast<std::size_t>(i)]; }

private:
    std::array<std::shared_ptr<engine::Image>, HEARTS> _hearts;
    std::array<bool, HEARTS> _red{true, true, true};
};

}  // namespace varnholt
