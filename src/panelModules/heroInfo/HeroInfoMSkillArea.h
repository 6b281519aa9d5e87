#pragma once
// The hero's main-hero skill on the hero details screen: its name in the
// colour of its quality, its description under it and, for an own hero,
// "学习主将技" to their right, which opens the main-hero skill screen for the
// hero. A hero without a main-hero skill, or whose skill id has no row, shows
// an empty area.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HeroInfo;
class LabBtn;

class HeroInfoMSkillArea : public engine::Sprite {
public:
    static constexpr int WIDTH = 600;

    explicit HeroInfoMSkillArea(bool isSelf);

    void update(const std::shared_ptr<HeroInfo>& hero);
    void onLearnBtn();

    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& learnBtn() const { return _learnBtn; }
    void dispose() override;

private:
    bool _isSelf;
    std::shared_ptr<HeroInfo> _hero;
    std::shared_ptr<GameLab> _nameLab, _descLab;
    std::shared_ptr<LabBtn> _learnBtn;
    engine::ListenerHandle _learnL;
};

}  // namespace varnholt
