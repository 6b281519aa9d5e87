#pragma once
// The home screen (STATE_MAIN_MENU): from the bottom up the world map, the
// settings button, the menu buttons, the strip of working heroes and, outside
// the tutorial, the notice bar. Built once and kept for the run; the map and
// the notice bar are made anew on each entry and show and destroyed on hide.
//
// Each show plays the menu music and, online outside the tutorial (or at its
// last server step), refreshes jade, gold, stamina, the server time, the mode
// timers and the reminder flags from the game server, then redraws the dots.
// An entry with a chapter's story text rolls it first; then the tutorial's
// current row is shown again, or the first entry of the run online opens the
// announcements.
#include <any>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace varnholt {

class GameBtn;
class MainMenuBtns;
class MainMenuHeroList;
class ServerAnnTip;
class TextMovie;
class WorldMap;

class MainMenuPanel : public AppPanel {
public:
    // True when the application starts; the first tutorial check clears it.
    static inline bool _isFirstIn = true;
    static constexpr double HERO_LIST_Y = 86;

    explicit MainMenuPanel(const std::string& name = "");
    ~MainMenuPanel() override;

    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;
    // The button dots from their rules.
    void updateTips();
    void dispose() override;

    // The main-info reply, applied field by field in the reply table's order;
    // a missing or mistyped field is skipped and keeps its value.
    static void applyMainInfo(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<WorldMap>& worldMap() const { return _worldMap; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& settingLayer() const { return _settingLayer; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& settingBtn() const { return _settingBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtns>& btns() const { return _btns; }
    [[nodiscard]] const std::shared_ptr<MainMenuHeroList>& heroList() const { return _heroList; }
    [[nodiscard]] const std::shared_ptr<ServerAnnTip>& serverAnnTip() const { return _serverAnnTip; }
    [[nodiscard]] const std::shared_ptr<TextMovie>& textMovie() const { return _textMovie; }

private:
    void buildWorldMap();
    void tutorialCheck();
    void listenToDevelopmentKeys();
    void stopDevelopmentKeys();

    std::shared_ptr<WorldMap> _worldMap;
    engine::ListenerHandle _mapListener;
    std::shared_ptr<engine::Sprite> _settingLayer;
    std::shared_ptr<GameBtn> _settingBtn;
    std::shared_ptr<MainMenuBtns> _btns;
    std::shared_ptr<MainMenuHeroList> _heroList;
    std::shared_ptr<ServerAnnTip> _serverAnnTip;
    std::shared_ptr<TextMovie> _textMovie;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // The stage heard for the development keys, while the menu is shown.
    std::weak_ptr<engine::EventDispatcher> _keyStage;
    engine::ListenerHandle _keyHandle;
};

}  // namespace varnholt
