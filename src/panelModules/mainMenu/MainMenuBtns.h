#pragma once
// The button layer of the main menu, built once with the menu panel: five
// screen buttons on the scroll banner at the bottom left, three at the bottom
// right, the column above them for the new-server gift and the time-limited
// offer (growing up from the base line), the left column of purchase
// shortcuts (filled from the first activity-list reply), and the fold button
// that slides the right-hand buttons off the screen and back.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"

namespace varnholt {

class CircleEffectGameBtn;
class GameBtn;
class GameLab;
class HBox;
class MainMenuBtn;
class VBox;

class MainMenuBtns : public engine::Sprite {
public:
    static constexpr double BANNER_W = 571;
    static constexpr double BANNER_H = 76;
    // The column step and the room the right row leaves for the fold button.
    static constexpr double RIGHT_SPACE = 90;
    static constexpr double FOLD_SECONDS = 0.2;

    MainMenuBtns();
    ~MainMenuBtns() override;

    // The dots from their rules, then the top-right column again.
    void updateTips();
    void dispose() override;

    // The countdown text of whole seconds: 1小时2分5秒, 1小时0分5秒, 1分5秒, 5秒.
    [[nodiscard]] static std::string timeText(int seconds);

    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& wallBtn() const { return _wallBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& heroBtn() const { return _heroBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& itemBtn() const { return _itemBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& friendBtn() const { return _friendBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& shopBtn() const { return _shopBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& questBtn() const { return _questBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& activityBtn() const { return _activityBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& rankBtn() const { return _rankBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& newServerBtn() const { return _newServerBtn; }
    [[nodiscard]] const std::shared_ptr<CircleEffectGameBtn>& timeLimitBtn() const { return _timeLimitBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& timeLimitLab() const { return _timeLimitLab; }
    [[nodiscard]] const std::shared_ptr<CircleEffectGameBtn>& firstPayBtn() const { return _firstPayBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& payRewardBtn() const { return _payRewardBtn; }
    [[nodiscard]] const std::shared_ptr<MainMenuBtn>& signBtn() const { return _signBtn; }
    [[nodiscard]] const std::shared_ptr<CircleEffectGameBtn>& monthCardBtn() const { return _monthCardBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& foldBtn() const { return _foldBtn; }
    [[nodiscard]] const std::shared_ptr<HBox>& rightRow() const { return _rightRow; }
    [[nodiscard]] const std::shared_ptr<VBox>& rightColumn() const { return _rightColumn; }
    [[nodiscard]] const std::shared_ptr<VBox>& leftColumn() const { return _leftColumn; }
    [[nodiscard]] bool isShowTimeLime() const { return _isShowTimeLime; }
    [[nodiscard]] int space() const { return _space; }
    [[nodiscard]] double basePointY() const { return _basePointY; }

private:
    void buildLeftColumn(const nlohmann::json* activities);
    void layoutLeftColumn();
    void layoutRightColumn();
    void updateTimeLimitVisible();
    void setTimeLimitVisible(bool show);
    void onTimeLimitTime();
    void updateFirstPay();
    void applyFoldState();
    void onFold();
    // The right row's x and the column's top when unfolded.
    [[nodiscard]] double rightRowX() const;
    [[nodiscard]] double columnY() const;
    // The activity list, then the hub on that activity (none: its first tab).
    void toGameEvent(int index, bool withSpinner);

    std::shared_ptr<MainMenuBtn> _wallBtn, _heroBtn, _itemBtn, _friendBtn, _shopBtn;
    std::shared_ptr<MainMenuBtn> _questBtn, _activityBtn, _rankBtn, _newServerBtn;
    std::shared_ptr<MainMenuBtn> _payRewardBtn, _signBtn;
    std::shared_ptr<CircleEffectGameBtn> _timeLimitBtn, _firstPayBtn, _monthCardBtn;
    std::shared_ptr<GameLab> _timeLimitLab;
    std::shared_ptr<GameBtn> _foldBtn;
    std::shared_ptr<HBox> _bottomRow, _rightRow;
    std::shared_ptr<VBox> _rightColumn, _leftColumn;
    bool _isShowTimeLime = false;
    bool _leftColumnBuilt = false;
    int _space = 0;
    double _basePointY = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
