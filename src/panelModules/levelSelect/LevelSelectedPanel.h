#pragma once
// The chapter panel (screen state STATE_LEVEL_SELECTED): the chapter's title,
// the normal and hard tabs, the progress line with the fold-out box of the
// story and the chapter reward, the grid of the chapter's levels on the left,
// and the detail of the selected level on the right.
//
// Hard mode is open for the chapter when the chapter has one and the hard
// progress has reached it; this is decided when the panel takes its data. The
// panel is built anew on every entry; when it goes it remembers the chapter
// and the tab, and the next entry into the same chapter opens that tab. Back
// leads to the main menu, wherever the panel was entered from.
//
// On screens wider than 960 the left half moves right by half the margin, the
// right half by one and a half times it, so each stays centred in its half.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace engine {
class Image;
class ScrollContainer;
}  // namespace engine

namespace varnholt {

class GameBtn;
class GameLab;
class LabBtn;
class LevelAllContainer;
class LevelDetailContainer;
class LevelSelectedItem;
class SceneSDS;

class LevelSelectedPanel : public AppPanel {
public:
    static constexpr int COLUMNS = 5;
    static constexpr double GRID_GAP = 6;
    static constexpr double GRID_OPEN_HEIGHT = 160;
    static constexpr double GRID_CLOSED_HEIGHT = 360;
    static constexpr std::uint32_t TAB_CHOSEN_COLOR = 0xFFF666;
    static constexpr std::uint32_t TAB_CHOSEN_GLOW = 0x7D3C2A;
    static constexpr std::uint32_t TAB_OTHER_COLOR = 0x4B2008;
    // The detail's left edge in the 960 design.
    static constexpr double DETAIL_X = 490;

    // The chapter and tab shown last (-1 before any), written when a panel goes.
    static inline int lastSceneId = -1;
    static inline int lastIndex = -1;

    explicit LevelSelectedPanel(std::string moduleName);
    ~LevelSelectedPanel() override;

    // Takes {sceneID} or {sceneID, levelID} (LevelSelectedStateData).
    void initData(const std::any& data = {}) override;
    // Out of the screen manager's cache, the chapter and tab remembered, disposed.
    void hide() override;
    void onBack() override;
    void dispose() override;

    // -1 before the first tab is set, 0 normal, 1 hard.
    [[nodiscard]] int index() const { return _index; }
    // A closed hard tab toasts why and keeps the tab.
    void setIndex(int index);
    // Shows the level in the detail and marks its item; a level outside the
    // grid changes nothing.
    void selectLevel(int levelId);
    // The fold-out arrow's tap.
    void toggleBox();

    [[nodiscard]] int sceneId() const { return _sceneId; }
    [[nodiscard]] bool isHardEnabled() const { return _hardEnabled; }
    [[nodiscard]] bool isBoxOpen() const { return _boxOpen; }
    [[nodiscard]] int selectedLevel() const { return _selectedLevel; }
    [[nodiscard]] const std::vector<std::shared_ptr<LevelSelectedItem>>& items() const { return _items; }
    [[nodiscard]] std::shared_ptr<LevelSelectedItem> item(int levelId) const;
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& tab(int index) const { return index == 0 ? _normalTab : _hardTab; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& hardLock() const { return _hardLock; }
    [[nodiscard]] const std::shared_ptr<GameLab>& progressLab() const { return _progressLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& starLab() const { return _starLab; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& arrowBtn() const { return _arrowBtn; }
    [[nodiscard]] const std::shared_ptr<engine::ScrollContainer>& grid() const { return _scroller; }
    [[nodiscard]] const std::shared_ptr<LevelDetailContainer>& detail() const { return _detail; }
    [[nodiscard]] const std::shared_ptr<LevelAllContainer>& box() const { return _box; }

private:
    void buildView();
    void updateTabs();
    void buildGrid();
    void clearGrid();
    void selectDefault();
    void updateProgress();
    void layoutGrid();
    [[nodiscard]] const std::vector<std::string>& levelList() const;

    int _sceneId = 0;
    int _index = -1;
    bool _hardEnabled = false;
    bool _boxOpen = false;
    int _selectedLevel = 0;
    double _leftX = 0;
    std::shared_ptr<const SceneSDS> _scene;

    std::shared_ptr<GameLab> _titleLab;
    std::shared_ptr<LabBtn> _normalTab;
    std::shared_ptr<LabBtn> _hardTab;
    std::shared_ptr<engine::Image> _hardLock;
    std::shared_ptr<GameLab> _progressLab;
    std::shared_ptr<engine::Image> _progressStar;
    std::shared_ptr<GameLab> _starLab;
    std::shared_ptr<GameBtn> _arrowBtn;
    std::shared_ptr<engine::ScrollContainer> _scroller;
    std::shared_ptr<engine::Sprite> _gridContent;
    std::vector<std::shared_ptr<LevelSelectedItem>> _items;
    std::vector<engine::ListenerHandle> _itemListeners;
    std::shared_ptr<LevelDetailContainer> _detail;
    std::shared_ptr<LevelAllContainer> _box;
    engine::ListenerHandle _normalListener;
    engine::ListenerHandle _hardListener;
    engine::ListenerHandle _arrowListener;
};

}  // namespace varnholt
