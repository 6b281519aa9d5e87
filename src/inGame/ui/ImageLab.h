#pragma once
// A reward of the give-up confirmation's row: an icon and, 4 px to its right
// and vertically centred on it, a label whose text the owner sets.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class ImageLab : public engine::Sprite {
public:
    static constexpr double GAP = 4;

    ImageLab(std::shared_ptr<engine::DisplayObject> image, std::shared_ptr<GameLab> label);

    void setText(const std::string& text);
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }

private:
    void place();

    std::shared_ptr<engine::DisplayObject> _image;
    std::shared_ptr<GameLab> _label;
};

}  // namespace varnholt
