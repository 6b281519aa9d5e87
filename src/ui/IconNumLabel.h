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
    // Where the number starts, and its size while it fits.
    static constexpr double TEXT_LEFT = 25;
    static constexpr int TEXT_SIZE = 30;
    static constexpr double TEXT_MARGIN = 4;

    IconNumLabel(const std::string& iconName, int width, int height, bool tappable = false);
    ~IconNumLabel() override;

    [[nodiscard]] std::string text() const;
    // Replaces the number and places it again. A number wider than the room
    // keeps its text and is drawn smaller until it fits.
    void setText(const std::string& text);
    // The width the number may take from its left end (x 25); by default up
    // to 4 px before the plate's right end. An owner that lays something over
    // the plate's right end narrows it.
    [[nodiscard]] double textRoom() const { return _textRoom; }
    void setTextRoom(double room);

    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& icon() const { return _icon; }

    void dispose() override;

private:
    int _height;
    double _textRoom;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<GameLab> _label;
    std::shared_ptr<AlphaGameBtn> _tap;
    engine::ListenerHandle _tapListener;
};

}  // namespace varnholt
