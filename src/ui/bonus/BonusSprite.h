#pragma once
// One cell of the reward list popup: the reward's icon at (0, 0) and its label
// (70 × 50, size 18, the common label style) at y 76; showEffect asks the popup
// for a glow.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "utils/GameUtils.h"

namespace varnholt {

class GameLab;

class BonusSprite : public engine::Sprite {
public:
    explicit BonusSprite(const BonusEntry& entry);
    bool showEffect = false;
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _lab; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& icon() const { return _icon; }

private:
    std::shared_ptr<engine::DisplayObject> _icon;
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
