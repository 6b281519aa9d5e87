#pragma once
// Yesterday's endless ranking (STATE_ENDLESS_DAILY_BONUS), entered from the
// endless screen: the ten best players of the daily ranking with the reward
// of each rank on the left; on the right the player's own best floor and rank
// of yesterday, the reward due for that rank and "领取奖励", which claims it
// once a day. Built anew on every entry; the back button returns to the
// screen before.
//
// Offline nothing is asked: the rows stay empty and the claim button hidden.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace varnholt {

class EndlessDailyRankListItemView;
namespace detail {
class YesterdayRankSelfView;
}

class EndlessDailyBonusPanel : public AppPanel {
public:
    static constexpr int WW = 600;
    static constexpr std::array<int, 4> ITEM_WW_ARR = {70, 150, 70, 310};
    static constexpr int ROWS = 10;
    static constexpr int RANK_LIST_TYPE = 2;

    explicit EndlessDailyBonusPanel(const std::string& panelName);
    ~EndlessDailyBonusPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;

    // The reply of the daily ranking: the rows, the own figures, the claim.
    void loadRankList(const nlohmann::json& data);
    void updateClaimBtn();

    [[nodiscard]] int selfRank() const { return _selfRank; }
    [[nodiscard]] const std::vector<std::shared_ptr<EndlessDailyRankListItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<detail::YesterdayRankSelfView>& selfView() const { return _self; }

private:
    void onClaim();

    std::shared_ptr<engine::Sprite> _content;
    std::vector<std::shared_ptr<EndlessDailyRankListItemView>> _rows;
    std::shared_ptr<detail::YesterdayRankSelfView> _self;
    engine::ListenerHandle _claimListener;
    int _selfRank = -1;
    bool _loaded = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
