#pragma once
// The endless mode's screen (STATE_ENDLESS_INFO, "挑战模式"): a climb through
// numbered floors, one battle a floor, in runs that start at floor 1 and end
// with the first lost or abandoned battle. It shows today's tries with the
// plus button that buys one more, the current floor, today's best floor and
// the estimated rank, the legend's opening words (a tap opens all of it), the
// track of milestone floors from 5 to 99, and at the bottom "领取奖励"
// (yesterday's ranking), the automatic-run button and the challenge button.
//
// Every change of the endless state refills the labels and the buttons. Built
// anew on every entry; back leads to the main menu. Offline the purchases and
// the automatic begin succeed at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace varnholt {

class AlphaGameBtn;
class EndlessInfoBonusListItemView;
class GameBtn;
class GameLab;
class LabBtn;

class EndlessInfoPanel : public AppPanel {
public:
    static constexpr int MAX_BUY_COUNT = 5;
    static constexpr int TOP_LEVEL = 100;
    static constexpr int TRACK_ICON_KIND = 4;
    static inline const std::string TOO_MANY_TEXT = "主公，今天已经挑战的够多了，休息一下，明天再来吧！";
    static inline const std::string TOP_TEXT =
        "主公，你已经达到了前无古人后无来者的境界，今天的挑战可以告一段落了，明天再来吧。";
    static inline const std::string LOW_TEXT = "主公，你上次挑战层数过低，无法自动挑战。";
    static inline const std::string NO_TRIES_TEXT = "挑战次数不足!";

    explicit EndlessInfoPanel(const std::string& panelName);
    ~EndlessInfoPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;
    void onBack() override;

    // The milestones of the track in track order: 5 … 50, then 55 … 99.
    [[nodiscard]] static std::vector<int> milestoneFloors();
    // The whole legend and its teaser.
    [[nodiscard]] static std::string legendText();
    [[nodiscard]] static std::string legendTeaser();

    void refresh();
    void onChallenge();
    void onPlus();
    void onAuto();

    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& recordLab() const { return _recordLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rankLab() const { return _rankLab; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& plusBtn() const { return _plusBtn; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& legendBtn() const { return _legendBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& rewardBtn() const { return _rewardBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& autoBtn() const { return _autoBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& challengeBtn() const { return _challengeBtn; }
    [[nodiscard]] const std::vector<std::shared_ptr<EndlessInfoBonusListItemView>>& milestones() const {
        return _milestones;
    }

private:
    void buildLabels();
    void buildTrack();
    void buildButtons();
    // The day's limit (its alert), then the jade (onShortOfJade): the price of
    // one more try when it can be bought.
    [[nodiscard]] static std::optional<int> priceOfATry(const std::function<void()>& onShortOfJade);
    // With no tries left: the day's limit, the jade, then the question; a
    // purchase made there runs `then`.
    void offerTryWithoutTries(std::function<void()> then);
    // Buys one try; `then` follows a successful purchase.
    void buyTry(std::function<void()> then);
    void startBattle();

    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<GameLab> _countLab, _levelLab, _recordLab, _rankLab;
    std::shared_ptr<GameBtn> _plusBtn;
    std::shared_ptr<AlphaGameBtn> _legendBtn;
    std::shared_ptr<LabBtn> _rewardBtn, _autoBtn, _challengeBtn;
    std::vector<std::shared_ptr<EndlessInfoBonusListItemView>> _milestones;
    std::vector<std::pair<std::shared_ptr<engine::EventDispatcher>, engine::ListenerHandle>> _listeners;
    engine::ListenerHandle _infoListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
