#pragma once
// One row of yesterday's rankings: the endless daily ranking (tower id 0) and
// the three towers' rankings (tower ids 1 to 3) draw their rows with it. The
// row shows the rank badge, the player's name with his server tag, his best
// floor and the reward of his rank in text form, from the endless daily reward
// table or from the tower's rank rewards. The player's own row is lit.
//
// The fixed parts are built with the row; every row but the twentieth has a
// double line at its foot. An entry shown again as the same object changes
// nothing; no entry hides the row's content.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class DisplayObject;
class Image;
class Quad;
}  // namespace engine

namespace varnholt {

class GameLab;
class RankImage;

class EndlessDailyRankListItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int HH = 45;
    static constexpr int LAST_INDEX_WITHOUT_LINE = 19;
    static constexpr std::uint32_t SELF_COLOR = 0xEBD4B3;
    static constexpr double SERVER_TAG_X = 65;
    static constexpr double SERVER_NAME_SHIFT = 30;
    static constexpr int FONT_SIZE = 18;

    using Entry = std::shared_ptr<const nlohmann::json>;

    explicit EndlessDailyRankListItemView(int index);
    ~EndlessDailyRankListItemView() override;

    // towerId 0: the endless daily ranking; 1 to 3: that tower's ranking.
    void updateData(int towerId, Entry entry);
    void onShown() override {}

    // The reward of a rank: from the endless daily reward table for tower id
    // 0, else from the tower's rank rewards; 0 for none.
    [[nodiscard]] static int dropGroupOf(int towerId, int rank);
    // A drop group as text: each code once with the count of its first
    // appearance, each piece followed by a blank; empty for group 0.
    [[nodiscard]] static std::string dropGroupText(int dropGroupId);

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] int towerId() const { return _towerId; }
    [[nodiscard]] const Entry& entry() const { return _entry; }
    // How often an entry was drawn (a repeat of the same entry is not).
    [[nodiscard]] int drawCount() const { return _drawCount; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& separator() const { return _separator; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& highlight() const { return _highlight; }
    [[nodiscard]] const std::shared_ptr<RankImage>& rankImage() const { return _rankImage; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& serverTag() const { return _serverTag; }
    [[nodiscard]] const std::shared_ptr<GameLab>& serverLab() const { return _serverLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rewardLab() const { return _rewardLab; }

    void dispose() override;

private:
    int _index;
    int _towerId = 0;
    Entry _entry;
    int _drawCount = 0;
    std::shared_ptr<engine::DisplayObject> _separator;
    std::shared_ptr<engine::Quad> _highlight;
    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<RankImage> _rankImage;
    std::shared_ptr<GameLab> _nameLab;
    std::shared_ptr<engine::Sprite> _serverTag;
    std::shared_ptr<GameLab> _serverLab;
    std::shared_ptr<GameLab> _levelLab;
    std::shared_ptr<GameLab> _rewardLab;
};

}  // namespace varnholt
