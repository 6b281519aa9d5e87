#pragma once
// A crossbow buff in the HUD's buff row: the buff's icon under a time overlay
// whose frame shows how much of the buff has run (the first frame fresh, the
// last run out) and a frame on top. The overlay never plays; its frame is set.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class MovieClip;
}

namespace varnholt {

class BuffIcon : public engine::Sprite {
public:
    explicit BuffIcon(int buffId);

    // p: the buff's time left / its total time.
    void setPercent(double p);
    [[nodiscard]] int id() const { return _id; }
    // The overlay's frame shown (0 without the overlay's art).
    [[nodiscard]] int overlayFrame() const;

private:
    int _id;
    double _percent = 1;
    std::shared_ptr<engine::MovieClip> _overlay;
};

}  // namespace varnholt
