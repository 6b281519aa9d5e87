#pragma once
// The training level of the activity hub (type 6): the day's wood-man battle
// with its goal, difficulty stars, description, reward and opening time. While
// the level is open the player enters the battle from here (HAS_TRY_BONUS_LEVEL
// first, which hides the tab's dot); once the server reports the goal met, the
// reward is claimed here. The battle's way home builds the panel again, which
// asks for the trial state anew. Offline it shows the data set's first
// training level, ready to enter.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class BonusLevelRetryBtn;
class GameLab;
class HBox;
class LabBtn;
class RetryByDiamondBtn;
class SceneLevelSDS;
class TimeWood;

class BonusLevelPanel : public GameEventSubPanel {
public:
    static constexpr int OFFLINE_LEVEL = 20001;

    // The lines of the button table.
    enum class Buttons { Waiting, Enter, Claim, Done, Unknown };

    explicit BonusLevelPanel(int activityId);
    ~BonusLevelPanel() override;

    // Goal, description and stars of that scene level, the level to enter.
    void update(int levelId);
    void loadInfo(const nlohmann::json& data);
    void dispose() override;

    // The line for a reply: "等待开启" while beginLeft is non-zero, else by status.
    [[nodiscard]] static Buttons buttonsFor(int beginLeft, int status);
    // The stars of a difficulty in half stars: "小星1" full, "小星3" half, "小星2" empty.
    [[nodiscard]] static std::vector<std::string> starNames(int difficulty);

    [[nodiscard]] int levelID() const { return _levelID; }
    [[nodiscard]] int retryCost() const { return _retryCost; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& getBonusBtn() const { return _getBonusBtn; }
    [[nodiscard]] const std::shared_ptr<TimeWood>& timeWood() const { return _timeWood; }
    [[nodiscard]] const std::shared_ptr<GameLab>& goalLab() const { return _goalLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<HBox>& stars() const { return _stars; }
    [[nodiscard]] const std::shared_ptr<HBox>& rewardRow() const { return _rewardRow; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<BonusLevelRetryBtn>& retryBtn() const { return _retryBtn; }
    [[nodiscard]] const std::shared_ptr<RetryByDiamondBtn>& retryByDiamondBtn() const { return _retryByDiamondBtn; }

private:
    void setButtons(Buttons line);
    void onEnter();
    void enterBattle();
    void onClaim();
    void onRetryByDiamond();

    int _levelID = 0;
    std::shared_ptr<const SceneLevelSDS> _sceneSDS;
    int _retryCost = 0;
    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<LabBtn> _confirmBtn, _getBonusBtn;
    engine::ListenerHandle _confirmL, _getBonusL;
    std::shared_ptr<TimeWood> _timeWood;
    std::shared_ptr<GameLab> _goalLab, _descLab;
    std::shared_ptr<HBox> _stars, _rewardRow;
    std::shared_ptr<BonusLevelRetryBtn> _retryBtn;
    std::shared_ptr<RetryByDiamondBtn> _retryByDiamondBtn;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
