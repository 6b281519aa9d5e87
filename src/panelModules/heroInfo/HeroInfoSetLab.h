#pragma once
// One hero set in the hero details: the state icon ("setEnable" for a set the
// player's line-up completes, "setDisable" otherwise) and, 6 px to its right,
// the set's name on one line (short form, on the screen) or its whole text
// wrapped at 610 px (detailed form, in the description popup). Whether a set
// is active is always judged on the player's own line-up, whichever hero the
// screen shows; the line is drawn when `update` is called and does not follow
// later line-up changes.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;

class HeroInfoSetLab : public engine::Sprite {
public:
    static constexpr std::uint32_t COLOR_ACTIVE = 0xC80000;
    static constexpr std::uint32_t COLOR_INACTIVE = 0x723000;
    static constexpr int DETAIL_WIDTH = 610;
    static constexpr double TEXT_GAP = 6;

    explicit HeroInfoSetLab(int setId, bool detailed = false);

    // The icon and, in the short form, the text colour.
    void enable(bool active);
    void update();

    [[nodiscard]] int setId() const { return _setId; }
    [[nodiscard]] bool detailed() const { return _detailed; }
    [[nodiscard]] bool active() const { return _active; }
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _lab; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& icon() const { return _icon; }

private:
    void placeText();

    int _setId;
    bool _detailed;
    bool _active = false;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
