#pragma once
// The hero description popup of the hero details screen: the hero's name, its
// head and description between two rules, and every hero set the hero
// belongs to in detail, one under another; 720 wide and at least 490 high.
// Unlike the other popups of these screens it comes up on top of the popups
// already shown and is raised when touched; a tap on the dim mask or the close
// button closes and releases it. A new one is built for every opening.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "toolkit/slComponent/MaskClickHidePopup.h"

namespace engine {
class Scale9Image;
}

namespace varnholt {

class GameBtn;
class GameLab;
class HeroInfoSetLab;

class HeroInfoDetailPanel : public MaskClickHidePopup {
public:
    static constexpr int WIDTH = 720;
    static constexpr int MIN_HEIGHT = 490;
    static constexpr int DESC_WIDTH = 470;
    static constexpr double SET_GAP = 5;

    explicit HeroInfoDetailPanel(int heroId);
    ~HeroInfoDetailPanel() override;

    void show() override;
    void dispose() override;

    [[nodiscard]] int popupHeight() const { return _h; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfoSetLab>>& setLabs() const { return _sets; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& closeBtn() const { return _closeBtn; }

private:
    int _h = MIN_HEIGHT;
    std::shared_ptr<engine::Scale9Image> _frame;
    std::shared_ptr<GameLab> _nameLab, _descLab;
    std::vector<std::shared_ptr<HeroInfoSetLab>> _sets;
    std::shared_ptr<GameBtn> _closeBtn;
    engine::ListenerHandle _closeL;
};

}  // namespace varnholt
