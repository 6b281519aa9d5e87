#pragma once
// The hero's active skill on the hero details screen: its icon centred in a
// 95 × 95 square at the left (a tap opens the skill information popup), the
// skill's name followed directly by "Lv:" and its level, following the
// skill's level changes, and for an own hero "升级", which leads to the
// skill level-up screen below the top level. A hero without a skill shows
// an empty label and nothing else.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HeroInfo;
class LabBtn;
class SkillIcon;
class SkillInfo;

class HeroInfoSkillArea : public engine::Sprite {
public:
    static constexpr int ICON_BOX = 95;
    // The skill level from which "升级" only says the top is reached.
    static constexpr int MAX_SKILL_LEVEL = 20;

    explicit HeroInfoSkillArea(bool isSelf);
    ~HeroInfoSkillArea() override;

    void update(const std::shared_ptr<HeroInfo>& hero);
    void onIconTap();
    void onLvUpBtn();

    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _lab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& lvUpBtn() const { return _lvUpBtn; }
    [[nodiscard]] const std::shared_ptr<SkillIcon>& icon() const { return _icon; }
    void dispose() override;

private:
    void redraw();
    void writeLabel();
    void unwatch();
    [[nodiscard]] std::shared_ptr<SkillInfo> skill() const;

    bool _isSelf;
    std::shared_ptr<HeroInfo> _hero;
    std::shared_ptr<SkillInfo> _watched;
    engine::ListenerHandle _levelL, _iconL, _btnL;
    std::shared_ptr<SkillIcon> _icon;
    std::shared_ptr<GameLab> _lab;
    std::shared_ptr<LabBtn> _lvUpBtn;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
