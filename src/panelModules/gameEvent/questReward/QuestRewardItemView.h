#pragma once
// One quest row, 800 × 100 on the text-area frame (the only part drawn at
// once): the description on the left, the rewards of its reward string on the
// right at 0.7 scale, and "领取", enabled only for a completed quest. Built
// the first time the list shows it. A claim adds the rewards (silently while
// the tutorial lasts); the chain's next quest then takes the row's place, or
// the row asks its list to remove it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class GameLab;
class HBox;
class LabBtn;

class QuestRewardItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int STATUS_COMPLETE = 2;
    static constexpr int W = 800;
    static constexpr int H = 100;

    QuestRewardItemView(long long id, std::string desc, std::vector<std::string> rewards, int status);
    ~QuestRewardItemView() override;

    // A quest record of the server: {id, desc, status, display}.
    [[nodiscard]] static std::shared_ptr<QuestRewardItemView> fromRecord(const nlohmann::json& quest);

    [[nodiscard]] long long id() const { return _id; }
    [[nodiscard]] int status() const { return _status; }
    [[nodiscard]] bool built() const { return _built; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<HBox>& rewardRow() const { return _rewardRow; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& getBtn() const { return _getBtn; }

    // What the list does with a claimed quest that has no next one.
    void setOnFinished(std::function<void(QuestRewardItemView&)> onFinished) { _onFinished = std::move(onFinished); }

    void onShown() override;
    void onGet();
    // The claim's reply: {reward, next}.
    void onClaimed(const nlohmann::json& result);
    // The claimed rewards join the player state whether or not the row still
    // stands; the row then shows the next quest or reports itself finished.
    static void recordClaim(const nlohmann::json& result);
    void showNext(const nlohmann::json& result);
    void dispose() override;

private:
    void showQuest();

    long long _id;
    std::string _desc;
    std::vector<std::string> _rewards;
    int _status;
    bool _built = false;
    bool _disposed = false;
    std::shared_ptr<GameLab> _descLab;
    std::shared_ptr<HBox> _rewardRow;
    std::shared_ptr<LabBtn> _getBtn;
    engine::ListenerHandle _getL;
    std::function<void(QuestRewardItemView&)> _onFinished;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
