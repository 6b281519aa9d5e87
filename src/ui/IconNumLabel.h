#pragma once
// An icon with a number, as the status bar shows gold, jade and stamina: a
// translucent plate with the number, and the icon standing half outside its
// left end. A tappable one dispatches TRIGGERED (not bubbling) on a tap, to
// which its owner listens.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class AlphaGameBtn;
class GameLab;

class IconNumLabel : public engine::Sprite {
public:
    IconNumLabel(const std::string& iconName, int width, int height, bool tappable = false);
    ~IconNumLabel() override;

    [[nodiscard]] std::string text() const;
    // Replaces the number and places it again.
    void setText(const std::string& text);

    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& icon() const { return _icon; }

    void dispose() override;

private:
    int _height;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<GameLab> _label;
    std::shared_ptr<AlphaGameBtn> _tap;
    engine::ListenerHandle _tapListener;
};

}  // namespace varnholt
