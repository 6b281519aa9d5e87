#pragma once
// One row of the last raid's ranking, 800 × 56: the rank badge (the final-blow
// mark for a rank of 0 or less, or none), the name, level and damage centred
// in their columns, and from x 500 the strike's line-up as small hero icons,
// the player's own main hero marked. A tap on a hero opens its details
// read-only (STATE_HERO_INFO), paging through the row's line-up.
//
// The player's own entry (by name) lies on a light band; every row but the one
// at position 9 ends in a double line. The row is built whole at once: its
// onShown does nothing.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class GameLab;
class HeroIcon;
class HeroInfo;
class RankImage;

class RaidResultRankListItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 800;
    static constexpr int H = 56;
    static constexpr double HEROES_X = 500;
    static constexpr double HERO_GAP = 10;
    static constexpr double HERO_SIZE = 50;

    // position: the row's place in the list (-1 for the final killer's row
    // at its head); entry: {rank, name, level, damage, btHeroList}.
    RaidResultRankListItemView(int position, const nlohmann::json& entry);
    ~RaidResultRankListItemView() override;

    void onShown() override {}
    void updateData(const nlohmann::json&) {}
    void dispose() override;

    [[nodiscard]] int position() const { return _position; }
    [[nodiscard]] bool isOwn() const { return _isOwn; }
    [[nodiscard]] bool hasFootLine() const { return _position != 9; }
    [[nodiscard]] const std::shared_ptr<RankImage>& rankImg() const { return _rankImg; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& damageLab() const { return _damageLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroIcon>>& heroIcons() const { return _icons; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& heroes() const { return _heroes; }

private:
    void buildLineUp(const nlohmann::json& list);
    void onHeroTap(std::size_t index);

    int _position;
    bool _isOwn = false;
    std::shared_ptr<RankImage> _rankImg;
    std::shared_ptr<GameLab> _nameLab, _levelLab, _damageLab;
    std::vector<std::shared_ptr<HeroInfo>> _heroes;
    std::vector<std::shared_ptr<HeroIcon>> _icons;
    std::vector<engine::ListenerHandle> _iconListeners;
};

}  // namespace varnholt
