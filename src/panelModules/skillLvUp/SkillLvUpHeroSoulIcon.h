#pragma once
// One kind of hero soul on the skill level-up screen, in the grid of owned
// souls or in the level-up row (`selected`): the hero's icon with the soul
// mark, its name under it and the count on a badge at its top right. The icon
// repeats its trigger while held (after 500 ms, every second frame); the soul
// icon sends each trigger on as its own, with the same data, and first turns
// the repeat off when it holds one soul or none, so a hold never runs past the
// last soul.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;
class HeroIcon;
class HeroSoulInfo;

class SkillLvUpHeroSoulIcon : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 72;

    explicit SkillLvUpHeroSoulIcon(std::shared_ptr<HeroSoulInfo> info);

    [[nodiscard]] const std::shared_ptr<HeroSoulInfo>& info() const { return _info; }
    [[nodiscard]] bool selected() const { return _selected; }
    void setSelected(bool value) { _selected = value; }
    // Rewrites the badge from the count.
    void updateView();
    void onShown() override {}

    [[nodiscard]] const std::shared_ptr<HeroIcon>& heroIcon() const { return _icon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    void dispose() override;

private:
    std::shared_ptr<HeroSoulInfo> _info;
    bool _selected = false;
    std::shared_ptr<HeroIcon> _icon;
    std::shared_ptr<GameLab> _nameLab, _countLab;
    engine::ListenerHandle _iconL;
};

}  // namespace varnholt
