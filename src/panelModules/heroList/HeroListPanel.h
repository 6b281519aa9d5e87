#pragma once
// The hero screen (STATE_HERO_LIST): four tabs on the left — "上阵" the
// line-up with the fight capacity and the line-up count, "武将" the roster,
// "武魂" the hero souls with recruiting, evolving and refining, "觉醒" the
// heroes ready to awaken — and the confirm button in the top-right corner,
// which leads back to the level select below or else to the main menu.
//
// Opened with an int it shows that tab (from the main menu that int is then
// forgotten, so a return shows the tab last used); with anything else the tab
// last used (the line-up on the first visit); in the tutorial always the
// line-up, with the lists fixed. A tab's content is built 0.1 s after the
// choice behind the spinner. The screen is built anew on every entry; a build
// still pending or a fight-capacity reply arriving after it was hidden does
// nothing.
#include <any>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/BaseIndexAppLeftPanel.h"

namespace engine {
class DelayedCall;
class Sprite;
}  // namespace engine

namespace varnholt {

class GameLab;
class HeroListPanelAwakeItemView;
class HeroListPanelItemView;
class HeroListPanelSoulItemView;
class LabBtn;
class VScrollContainer;
class WorkingHeroListContainer;

class HeroListPanel : public BaseIndexAppLeftPanel {
public:
    static constexpr int TAB_WORKING = 0;
    static constexpr int TAB_HEROS = 1;
    static constexpr int TAB_SOULS = 2;
    static constexpr int TAB_AWAKE = 3;
    static constexpr int SPACING = 12;
    static constexpr int LIST_W = 800;
    static constexpr int LIST_H = 460;

    // The tab shown when the screen was last left.
    static inline int _curIndex = 0;

    explicit HeroListPanel(const std::string& panelName);
    ~HeroListPanel() override;

    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;
    void dispose() override;
    void setIndex(int value) override;
    // The confirm button.
    void onBack() override;

    // The fills of the three lists (the screen runs them on building a tab and
    // on the player state's hero and soul list changes).
    void fillHeroList();
    void fillSoulList();
    void fillAwakeList();

    [[nodiscard]] const std::shared_ptr<WorkingHeroListContainer>& workingView() const { return _workingView; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& heroList() const { return _heroList; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& soulList() const { return _soulList; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& awakeList() const { return _awakeList; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroListPanelItemView>>& heroRows() const { return _heroRows; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroListPanelSoulItemView>>& soulRows() const { return _soulRows; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroListPanelAwakeItemView>>& awakeRows() const { return _awakeRows; }
    [[nodiscard]] const std::shared_ptr<GameLab>& workingLab() const { return _workingLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& fightLab() const { return _fightLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& awakeCountLab() const { return _awakeCountLab; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& awakeEmpty() const { return _awakeEmpty; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& setWorkingBtn() const { return _setWorkingBtn; }

    // The fight-capacity reply.
    void onFightCapacity(const nlohmann::json& data);

protected:
    void onIndexBtnClick(int position) override;

private:
    void buildContent();
    void buildWorkingTab();

    std::shared_ptr<WorkingHeroListContainer> _workingView;
    std::shared_ptr<VScrollContainer> _heroList, _soulList, _awakeList;
    std::vector<std::shared_ptr<HeroListPanelItemView>> _heroRows;
    std::vector<std::shared_ptr<HeroListPanelSoulItemView>> _soulRows;
    std::vector<std::shared_ptr<HeroListPanelAwakeItemView>> _awakeRows;
    std::shared_ptr<engine::Sprite> _workingLabs, _awakeCounter, _awakeEmpty;
    std::shared_ptr<GameLab> _workingLab, _fightLab, _awakeCountLab, _hint0, _hint;
    std::shared_ptr<LabBtn> _setWorkingBtn;
    engine::ListenerHandle _setWorkingL, _heroListL, _soulListL;
    // Delayed builds and replies run only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
