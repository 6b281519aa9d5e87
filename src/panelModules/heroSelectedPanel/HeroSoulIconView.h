#pragma once
// A hero soul that comes with a starter hero: the hero's small soul icon, its
// name beside it and "武魂+" with the count below the name; with glow both
// labels get a white glow.
#include <memory>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HeroIcon;

class HeroSoulIconView : public engine::Sprite {
public:
    static constexpr std::uint32_t NAME_COLOR = 0x4B2008;
    static inline const std::string COUNT_PREFIX = "武魂+";

    HeroSoulIconView(int heroId, int count, bool glow = false);

    [[nodiscard]] int heroId() const { return _heroId; }
    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] const std::shared_ptr<HeroIcon>& icon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }

private:
    int _heroId, _count;
    std::shared_ptr<HeroIcon> _icon;
    std::shared_ptr<GameLab> _nameLab, _countLab;
};

}  // namespace varnholt
