#pragma once
// One row of the ranking lists: the rank badge, the player's name and level,
// the ranked value (fight capacity or today's best endless floor) and the
// heroes of his line-up, each of which opens its details on a tap. The
// player's own row is lit.
//
// A row is built empty; its parts are built when it is first drawn, and an
// entry given while the row is off screen is drawn when the list shows it, so
// a list of 99 rows costs little until it is seen.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Quad;
}

namespace varnholt {

class GameLab;
class HBox;
class HeroIcon;
class HeroInfo;
class RankImage;

class RankListItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr std::uint32_t SELF_COLOR = 0xEBD4B3;
    static constexpr int FONT_SIZE = 24;
    static constexpr double HERO_SPACING = 10;

    using Entry = std::shared_ptr<const nlohmann::json>;

    RankListItemView();
    ~RankListItemView() override;

    // The same entry again changes nothing; off screen the drawing waits.
    void updateData(Entry entry);
    void onShown() override;

    [[nodiscard]] const Entry& entry() const { return _entry; }
    [[nodiscard]] bool built() const { return _built; }
    [[nodiscard]] bool pending() const { return _pending; }
    [[nodiscard]] int drawCount() const { return _drawCount; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& highlight() const { return _highlight; }
    [[nodiscard]] const std::shared_ptr<RankImage>& rankImage() const { return _rankImage; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& valueLab() const { return _valueLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroIcon>>& heroIcons() const { return _heroIcons; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& heroes() const { return _heroes; }

    void dispose() override;

private:
    void build();
    void draw();
    void openHero(std::size_t index);

    Entry _entry;
    bool _built = false;
    bool _pending = false;
    bool _disposed = false;
    int _drawCount = 0;
    std::shared_ptr<engine::Quad> _highlight;
    std::shared_ptr<RankImage> _rankImage;
    std::shared_ptr<GameLab> _nameLab, _levelLab, _valueLab;
    std::shared_ptr<HBox> _heroRow;
    std::vector<std::shared_ptr<HeroIcon>> _heroIcons;
    std::vector<std::shared_ptr<HeroInfo>> _heroes;
    std::vector<engine::ListenerHandle> _heroListeners;
};

}  // namespace varnholt
