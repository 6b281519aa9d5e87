#pragma once
// The line-up tab of the hero screen: the main hero's card, the four deputy
// slots to its right (bottoms level), and below them two framed bands: the
// main hero's main-hero skill ("主将技", with "学习" leading to the main-hero
// skill screen) and the hero sets the line-up completes ("组合技"). Built
// from the player state once; the hero screen builds a new one each time the
// tab is shown.
#include <array>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class ScrollContainer;
}

namespace varnholt {

class FuHeroCard;
class GameLab;
class LabBtn;
class MainHeroCard;
class VBox;

class WorkingHeroListContainer : public engine::Sprite {
public:
    static constexpr int SPACE = 16;
    static constexpr int SKILL_BAND_H = 70;
    static constexpr int SET_BAND_H = 170;
    static constexpr double LINE_X = 175;

    WorkingHeroListContainer();

    [[nodiscard]] const std::shared_ptr<MainHeroCard>& mainCard() const { return _mainCard; }
    [[nodiscard]] const std::array<std::shared_ptr<FuHeroCard>, 4>& fuCards() const { return _fuCards; }
    [[nodiscard]] const std::shared_ptr<GameLab>& mSkillNameLab() const { return _mSkillName; }
    [[nodiscard]] const std::shared_ptr<GameLab>& mSkillDescLab() const { return _mSkillDesc; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& learnBtn() const { return _learnBtn; }
    // The column of set texts (none active: empty, the tip shows).
    [[nodiscard]] const std::shared_ptr<VBox>& setList() const { return _setList; }
    [[nodiscard]] const std::shared_ptr<GameLab>& setTip() const { return _setTip; }
    // One card and four slots with their gaps.
    [[nodiscard]] static int rowWidth();

    void dispose() override;

private:
    void buildBands();
    void buildSetList();
    void buildSkillLine();

    std::shared_ptr<MainHeroCard> _mainCard;
    std::array<std::shared_ptr<FuHeroCard>, 4> _fuCards;
    std::shared_ptr<engine::Sprite> _skillBand, _setBand;
    std::shared_ptr<GameLab> _mSkillName, _mSkillDesc, _setTip;
    std::shared_ptr<LabBtn> _learnBtn;
    engine::ListenerHandle _learnListener;
    std::shared_ptr<engine::ScrollContainer> _setScroll;
    std::shared_ptr<VBox> _setList;
};

}  // namespace varnholt
