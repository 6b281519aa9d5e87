#pragma once
// The experience pill popup of the hero details screen ("经验丹", 590 × 420):
// the hero's head, its line (name, level, values) and experience bar, and the
// two pill kinds side by side, each feeding one pill per "使用". It follows
// the hero's level and experience. A tap on the dim mask never closes it; the
// close button does, and then advances the tutorial.
#include <array>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "ui/components/infoPopup/InfoPopup.h"

namespace varnholt {

class ExpBar;
class HeroExpFoodItemInfoView;
class HeroIcon;
class HeroInfo;
class HeroInfosContainer;

class UseHeroExpFoodInfoPopup : public InfoPopup {
public:
    static constexpr int W = 590;
    static constexpr int H = 420;

    explicit UseHeroExpFoodInfoPopup(std::shared_ptr<HeroInfo> hero);
    ~UseHeroExpFoodInfoPopup() override;

    // Shown as the base shows it, without listening to the mask.
    void show() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<HeroInfo>& hero() const { return _hero; }
    [[nodiscard]] const std::shared_ptr<HeroInfosContainer>& heroLine() const { return _heroLine; }
    [[nodiscard]] const std::shared_ptr<ExpBar>& expBar() const { return _expBar; }
    [[nodiscard]] const std::array<std::shared_ptr<HeroExpFoodItemInfoView>, 2>& pills() const { return _pills; }

protected:
    void onTouch(const engine::TouchEvent& event) override;

private:
    void updateBar();
    void unwatch();

    std::shared_ptr<HeroInfo> _hero;
    std::shared_ptr<HeroIcon> _icon;
    std::shared_ptr<HeroInfosContainer> _heroLine;
    std::shared_ptr<ExpBar> _expBar;
    std::array<std::shared_ptr<HeroExpFoodItemInfoView>, 2> _pills;
    engine::ListenerHandle _levelL, _expL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
