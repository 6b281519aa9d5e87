#pragma once
// One row of the live raid ranking, 378 × 35: the rank badge, the name and the
// damage as the server wrote it, each centred in its column; the player's own
// entry (by name) on a light band; a double line at the foot of every row but
// the tenth (position 9), which closes the frame.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class RankImage;

class RaidProcRankListItemView : public engine::Sprite {
public:
    static constexpr int W = 378;
    static constexpr int H = 35;

    // position: the row's place in the list, from 0; entry: {rank, name, damage}.
    RaidProcRankListItemView(int position, const nlohmann::json& entry);
    ~RaidProcRankListItemView() override;

    // Badge, damage and name from another entry.
    void updateData(const nlohmann::json& entry);
    void dispose() override;

    [[nodiscard]] int position() const { return _position; }
    [[nodiscard]] bool isOwn() const { return _isOwn; }
    [[nodiscard]] bool hasFootLine() const { return _position != 9; }
    [[nodiscard]] const std::shared_ptr<RankImage>& rankImg() const { return _rankImg; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& damageLab() const { return _damageLab; }

private:
    int _position;
    bool _isOwn = false;
    std::shared_ptr<RankImage> _rankImg;
    std::shared_ptr<GameLab> _nameLab;
    std::shared_ptr<GameLab> _damageLab;
};

}  // namespace varnholt
