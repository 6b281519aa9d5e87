#pragma once
// Yesterday's tower ranking (STATE_TOWER_GAME_RANKLIST), opened from the tower
// hub: one tab per tower, the first twenty players of the shown tower in a
// scrolling list, and on the right the player's own best floor, rank and rank
// reward with "领取奖励", which claims that tower's reward once. Built anew on
// every entry, on the chosen tower's tab (the first without one); the back
// button returns to the hub.
//
// Each tab asks the server for its own list and claim state. Offline nothing
// is asked: the list stays empty and the claim button hidden.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/BaseIndexAppPanel.h"

namespace varnholt {

class EndlessDailyRankListItemView;
class VScrollContainer;
namespace detail {
class YesterdayRankSelfView;
}

class TowerGameRankListPanel : public BaseIndexAppPanel {
public:
    static constexpr int WW = 600;
    static constexpr int ITEM_HH = 45;
    static constexpr std::array<int, 4> ITEM_WW_ARR = {70, 150, 70, 310};
    static constexpr int ROWS = 20;
    static constexpr int ROWS_PER_PAGE = 9;
    static constexpr int TOWERS = 3;

    explicit TowerGameRankListPanel(const std::string& panelName);
    ~TowerGameRankListPanel() override;

    void show() override;
    void hide() override;
    void dispose() override;
    // Tab i shows tower i + 1; the shown tab again sends nothing.
    void setIndex(int value) override;

    // The reply of a tower's ranking.
    void loadRankList(int towerId, const nlohmann::json& data);

    [[nodiscard]] int selfRank() const { return _selfRank; }
    [[nodiscard]] const std::vector<std::shared_ptr<EndlessDailyRankListItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }
    [[nodiscard]] const std::shared_ptr<detail::YesterdayRankSelfView>& selfView() const { return _self; }

private:
    void onClaim();

    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<VScrollContainer> _list;
    std::vector<std::shared_ptr<EndlessDailyRankListItemView>> _rows;
    std::shared_ptr<detail::YesterdayRankSelfView> _self;
    engine::ListenerHandle _claimListener;
    int _selfRank = -1;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
