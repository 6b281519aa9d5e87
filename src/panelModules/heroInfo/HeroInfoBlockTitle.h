#pragma once
// The plate that opens each section of the hero details screen: the main UI
// picture "武将标题底图" with the section's name on it, 20 px from its left
// edge and centred vertically.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class HeroInfoBlockTitle : public engine::Sprite {
public:
    explicit HeroInfoBlockTitle(const std::string& text);
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _lab; }

private:
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
