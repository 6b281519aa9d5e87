#pragma once
// The timed instances (STATE_INSTANCE): the instances the server has open or
// opens within a day, each with its countdown, on the left; the chosen
// instance's level for the chosen difficulty on the right (goal, description,
// stamina cost, attempts left today, rewards); "进入副本" starts its battle
// (STATE_INSTANCE_GAME {levelID}).
//
// Every time comes from the server's list, fetched on each entry; a one-second
// timer counts both counters of every entry down without bound. An entry not
// yet open when the list came stays disabled while the screen is up; only the
// chosen entry's buttons follow its counter, and "进入副本" is offered only
// while the chosen entry is open. A counter below zero shows as 00:00:00.
// Offline nothing is asked and only the back button shows.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace engine {
class Sprite;
class Timer;
}  // namespace engine

namespace varnholt {

class DifficultyBtn;
class SceneLevelSDS;
class GameLab;
class HBox;
class LabBtn;
class LeftIndexLabBtn;

class InstancePanel : public AppPanel {
public:
    static constexpr int OPEN_WINDOW_SECONDS = 86400;
    static constexpr int DIFFICULTIES = 3;
    static inline const std::string ENTER_TEXT = "进入副本";
    static inline const std::string WAIT_TEXT = "等待开启";
    static inline const std::string NO_ATTEMPTS_TEXT = "本轮挑战次数已经用完啦！";

    struct Fight {
        int sceneLevel = 0;
        int num = 0;
    };
    struct Entry {
        int id = 0;
        int beginLeft = 0;
        int endLeft = 0;
        std::vector<Fight> fights;
        // Greyed and untouchable.
        bool locked = false;
        std::shared_ptr<LeftIndexLabBtn> btn;
        std::shared_ptr<GameLab> timeLab;
    };

    explicit InstancePanel(const std::string& panelName);
    ~InstancePanel() override;

    void show() override;
    void hide() override;
    void dispose() override;
    void onBack() override;

    [[nodiscard]] int index() const { return _index; }
    void setIndex(int value);
    [[nodiscard]] int difficultyIndex() const { return _difficultyIndex; }
    void setDifficultyIndex(int value);

    // Builds the list from the reply of the instance request.
    void loadList(const nlohmann::json& data);
    // The closing form while the entry is open, else the opening form.
    [[nodiscard]] static std::string timeText(const Entry& entry);

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::vector<Entry>& entries() const { return _entries; }
    [[nodiscard]] const std::vector<std::shared_ptr<DifficultyBtn>>& difficultyBtns() const { return _diffBtns; }
    [[nodiscard]] const std::shared_ptr<GameLab>& goalLab() const { return _goalLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& costLab() const { return _costLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::shared_ptr<HBox>& rewardRow() const { return _rewards; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }

private:
    void buildLayout();
    void showDetails();
    void tick();
    void onConfirm();
    void setConfirmEnabled(bool enabled);
    [[nodiscard]] const Fight* chosenFight() const;
    // The level row of the chosen fight; none when the tables lack it.
    [[nodiscard]] std::shared_ptr<const SceneLevelSDS> chosenLevel() const;

    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<engine::Sprite> _entryColumn;
    std::shared_ptr<engine::Sprite> _rewardBand;
    std::vector<Entry> _entries;
    std::vector<engine::ListenerHandle> _entryListeners;
    std::vector<std::shared_ptr<DifficultyBtn>> _diffBtns;
    std::vector<engine::ListenerHandle> _diffListeners;
    std::shared_ptr<GameLab> _goalLab, _descLab, _costLab, _countLab;
    std::shared_ptr<HBox> _rewards;
    std::shared_ptr<LabBtn> _confirmBtn;
    engine::ListenerHandle _confirmListener;
    std::unique_ptr<engine::Timer> _timer;
    engine::ListenerHandle _timerListener;
    int _index = -1;
    int _difficultyIndex = -1;
    bool _disposed = false;
    // Replies that come after the screen went away are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
