#pragma once
// The activity hub (state STATE_GAME_EVENT): a scrolling column of tabs on the
// left, one per running activity in the server's order, and the selected
// activity's panel on the right under its name title. The state data names the
// activities (the reply of the activity list, passed through) and the activity
// to select first. Built anew on every entry; each selection builds a fresh
// panel, which asks the server for its own state. Offline the hub shows its
// built-in list: the activities that have offline content.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace engine {
class Image;
class Sprite;
}

namespace varnholt {

class GameEventIndexBtn;
class GameEventSubPanel;
class GameLab;
class VScrollContainer;

class GameEventPanel : public AppPanel {
public:
    static constexpr int SCROLL_STEP = 10;

    // One listed activity: its id and whether it carries the new mark.
    struct Title {
        int id = 0;
        bool isNew = false;
    };
    // The activity panel of a type, built with the tab's activity id; null for
    // a type whose panel is not part of the hub (the title area shows alone).
    using SubPanelFactory = std::function<std::shared_ptr<GameEventSubPanel>(int activityId)>;

    explicit GameEventPanel(const std::string& panelName = "");
    ~GameEventPanel() override;

    // The entries of the activity list's reply: an entry without a numeric id is
    // skipped with a trace line, a missing or odd "isNew" reads as not new.
    [[nodiscard]] static std::vector<Title> readTitles(const nlohmann::json& titles);
    // The built-in list of the offline mode.
    [[nodiscard]] static std::vector<Title> offlineTitles();
    // The panel of each activity type (null: none).
    [[nodiscard]] static SubPanelFactory subPanelFactory(int type);
    // The player-state event that hides a tab's dot for good, by type ("" none).
    [[nodiscard]] static std::string hideTipEvent(int type);

    void initData(const std::any& data = {}) override;
    [[nodiscard]] int index() const { return _index; }
    void setIndex(int value);
    void onBack() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<GameEventIndexBtn>>& indexBtns() const { return _indexBtns; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& indexBtnContainer() const { return _indexBtnContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& contentContainer() const { return _contentContainer; }
    [[nodiscard]] const std::shared_ptr<GameEventSubPanel>& subPanel() const { return _subPanel; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& eventTitleBar() const { return _eventTitleBar; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& boardTitleBar() const { return _boardTitleBar; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& boardTitleBarRed() const { return _boardTitleBarRed; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& topBoardArrow() const { return _topBoardArrow; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& bottomBoardArrow() const { return _bottomBoardArrow; }
    [[nodiscard]] int moveSpeed() const { return _moveSpeed; }
    [[nodiscard]] bool scrolling() const { return _frameListener.valid(); }

private:
    void buildBackground();
    void buildIndexBtns(const std::vector<Title>& titles);
    void buildArrows();
    void onArrowTouch(engine::Event& event, int speed);
    void startScroll(int speed);
    void stopScroll();
    void onFrame();
    void clearTitle();

    std::shared_ptr<VScrollContainer> _indexBtnContainer;
    std::shared_ptr<engine::DisplayObject> _indexBoard;
    std::shared_ptr<engine::Sprite> _contentContainer;
    std::shared_ptr<GameEventSubPanel> _subPanel;
    std::shared_ptr<engine::DisplayObject> _eventTitleBar;
    std::shared_ptr<GameLab> _titleLab;
    std::shared_ptr<engine::DisplayObject> _boardTitleBar;
    std::shared_ptr<engine::DisplayObject> _boardTitleBarRed;
    std::shared_ptr<engine::DisplayObject> _topBoardArrow;
    std::shared_ptr<engine::DisplayObject> _bottomBoardArrow;
    std::vector<std::shared_ptr<GameEventIndexBtn>> _indexBtns;
    std::vector<engine::ListenerHandle> _tabListeners;
    engine::ListenerHandle _topArrowListener, _bottomArrowListener, _frameListener;
    int _moveSpeed = 0;
    int _index = -1;
    bool _disposed = false;
};

}  // namespace varnholt
