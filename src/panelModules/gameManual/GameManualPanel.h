#pragma once
// The collection manual (STATE_GAME_MANUAL), opened from the settings' "图鉴":
// every collectable hero ("武将") and every piece of equipment ("宝物") in a
// grid of seven a row, each owned, seen or not met yet, with the count of the
// owned ones beside the title. The game server tells which; each tab asks once
// per entry, at its first view (offline every listed id counts as owned).
// Owned heroes open their details, owned items their popup.
//
// Built anew on each entry; a reply that arrives after the screen went away
// changes nothing.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/AppPanel.h"

namespace engine {
class Sprite;
}

namespace varnholt {

class GameLab;
class GameManualHBox;
class TopIndexLabBtn;
class VScrollContainer;

class GameManualPanel : public AppPanel {
public:
    static constexpr int TAB_HEROES = 0;
    static constexpr int TAB_TREASURES = 1;
    static constexpr int FRAME_W = 825;
    static constexpr int FRAME_H = 475;
    static constexpr double FRAME_Y = 135;
    static constexpr int COLUMNS = 7;
    static constexpr int CELL = 70;
    // Seven 70-px cells over the frame's width with eight equal gaps.
    static constexpr double SPACING = (FRAME_W + CELL) / 8.0;
    static constexpr double GRID_X = (FRAME_W - COLUMNS * CELL) / 8.0;

    explicit GameManualPanel(const std::string& panelName);
    ~GameManualPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] int index() const { return _index; }
    // The tab on view: 0 heroes, 1 treasures; the tab already on view changes nothing.
    void setIndex(int value);

    // The grids, from a server list of {heroId|equipId, flag} entries.
    void updateHeroList(const nlohmann::json& data);
    void updateItemList(const nlohmann::json& data);

    // The listed ids in grid order. Heroes: quality, higher first, then id.
    // Treasures: quality, higher first, then type (weapon, armour, ring), then id.
    [[nodiscard]] static std::vector<int> sortedHeroIDs(std::vector<int> ids);
    [[nodiscard]] static std::vector<int> sortedItemIDs(std::vector<int> ids);

    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list(int tab) const { return _lists[std::size_t(tab)]; }
    [[nodiscard]] const std::string& countText(int tab) const { return _countTexts[std::size_t(tab)]; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<TopIndexLabBtn>>& tabs() const { return _tabs; }

private:
    void build(int tab, const nlohmann::json& data);
    void request(int tab);

    int _index = -1;
    std::array<std::shared_ptr<VScrollContainer>, 2> _lists;
    std::array<bool, 2> _viewed{};
    std::array<std::string, 2> _countTexts;
    std::shared_ptr<engine::Sprite> _gridArea;
    std::shared_ptr<GameLab> _countLab;
    std::vector<std::shared_ptr<TopIndexLabBtn>> _tabs;
    std::vector<engine::ListenerHandle> _tabListeners;
    // Replies reach the screen only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
