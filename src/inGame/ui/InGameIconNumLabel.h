#pragma once
// A HUD counter (gold, jade): an icon on a see-through backing, and a 30-px
// number that lives in the HUD's text layer, so that every label of the HUD
// draws above every frame (SharedLayerPart moves it along).
#include <memory>
#include <string>

#include "inGame/ui/SharedLayerPart.h"

namespace varnholt {

class GameLab;

class InGameIconNumLabel : public SharedLayerPart {
public:
    // iconName: a picture of the in-game atlas.
    InGameIconNumLabel(const std::string& iconName, int width, int height,
                       std::shared_ptr<engine::Sprite> textContainer);

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(const std::string& text);

    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    void dispose() override;

protected:
    void placeSharedParts() override;

private:
    int _width, _height;
    std::string _text;
    std::shared_ptr<GameLab> _label;
};

}  // namespace varnholt
