#pragma once
// The arena's ranking tab: the player's own rank and up to twenty ranked
// players in a scrolling list of twenty rows made with the container. The
// reply {selfRank, list} — or a bare list — fills the first rows in order;
// rows past the reply keep what they showed, entries past the twentieth are
// dropped.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class PvpRankListItemView;
class VScrollContainer;

class PvpRankListContainer : public engine::Sprite {
public:
    static constexpr int MAX_COUNT = 20;

    PvpRankListContainer();

    void updateData(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<GameLab>& selfRankLab() const { return _selfRankLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<PvpRankListItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }

    void dispose() override;

private:
    std::shared_ptr<GameLab> _selfRankLab;
    std::vector<std::shared_ptr<PvpRankListItemView>> _rows;
    std::shared_ptr<VScrollContainer> _list;
};

}  // namespace varnholt
