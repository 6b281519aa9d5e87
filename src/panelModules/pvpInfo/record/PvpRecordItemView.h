#pragma once
// One arena fight of the records tab, 806 × 70: its time at the top left and
// one sentence, the other player's name and the figures in green for the
// player's wins and red for his losses. A promotion ends the sentence with the
// new title in the arena-title style and "！". A defence the player lost
// shows its time alone. The other player's name is shown as typed.
#include <memory>

#include <nlohmann/json.hpp>

#include "toolkit/slComponent/ScrollListItem.h"

namespace varnholt {

class GameLab;

class PvpRecordItemView : public ScrollListItem {
public:
    static constexpr int W = 806;
    static constexpr int H = 70;

    explicit PvpRecordItemView(const nlohmann::json& record);

    [[nodiscard]] const std::shared_ptr<GameLab>& timeLab() const { return _timeLab; }
    // Null for a record without a sentence.
    [[nodiscard]] const std::shared_ptr<GameLab>& sentenceLab() const { return _sentenceLab; }
    // Null without a promotion.
    [[nodiscard]] const std::shared_ptr<GameLab>& promotionLab() const { return _promotionLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& exclaimLab() const { return _exclaimLab; }

private:
    std::shared_ptr<GameLab> _timeLab, _sentenceLab, _promotionLab, _exclaimLab;
};

}  // namespace varnholt
