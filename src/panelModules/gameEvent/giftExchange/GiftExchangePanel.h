#pragma once
// The gift exchange of the activity hub (type 13): the consumables collected
// during the activity handed in for a gift, once per offer, the offers in the
// order of their ids. The board shows the activity's description and period;
// offline it shows them without offers.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class GameLab;
class GiftExchangeItemView;
class VScrollContainer;

class GiftExchangePanel : public GameEventSubPanel {
public:
    // The offers shown at most (an activity offers a few).
    static constexpr std::size_t MAX_OFFERS = 100;

    explicit GiftExchangePanel(int activityId);
    ~GiftExchangePanel() override;

    void loadOffers(const nlohmann::json& data);
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<GiftExchangeItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<GameLab>& dateLab() const { return _dateLab; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& container() const { return _container; }

protected:
    // The board carries the description: no description row in the list.
    void builDesc(VScrollContainer& list) override;

private:
    std::shared_ptr<VScrollContainer> _container;
    std::vector<std::shared_ptr<GiftExchangeItemView>> _rows;
    std::shared_ptr<GameLab> _descLab, _dateLab;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
