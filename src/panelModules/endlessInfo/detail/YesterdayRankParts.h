#pragma once
// The parts that yesterday's endless ranking and the tower ranking share: the
// table header with its four column titles, and the frame at the right with
// the player's own best floor, rank and rank reward, the tie-break line and
// the claim button "领取奖励".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class HBox;
class LabBtn;

namespace detail {

// A reply of yesterday's rankings: the own figures (−1 for none) and the
// first entries of the list. A reply of another shape reads as unranked
// without a list, with a trace line naming the screen.
struct YesterdayRanking {
    int maxLevel = -1;
    int rank = -1;
    bool claimed = false;
    bool hasList = false;
    std::vector<std::shared_ptr<const nlohmann::json>> entries;
};
[[nodiscard]] YesterdayRanking readYesterdayRanking(const nlohmann::json& data, const char* levelKey,
                                                    std::size_t rows, const std::string& who);

// The header of the ranking table: "排名", "主公", "层数", "奖励" (24 pt) in
// the columns of the daily ranking, on a frame as wide as the table.
[[nodiscard]] std::shared_ptr<engine::Sprite> buildYesterdayRankHeader();

class YesterdayRankSelfView : public engine::Sprite {
public:
    static constexpr int W = 285;
    static constexpr int H = 440;
    static inline const std::string UNPLAYED = "未挑战";
    static inline const std::string UNRANKED = "无排名";
    static inline const std::string NO_REWARD = "无奖励";
    static inline const std::string CLAIM = "领取奖励";
    static inline const std::string CLAIMED = "已领取";
    static inline const std::string TIE_HIGH = " 如层数相同，威望高的优先";
    static inline const std::string TIE_LOW = " 如层数相同，威望低的优先";

    enum class Claim { Hidden, Unranked, Claimed, Open };

    // rewardSpacing: the gap of the reward cells.
    explicit YesterdayRankSelfView(double rewardSpacing);
    ~YesterdayRankSelfView() override;

    // maxLevel −1: not played; rank −1: unranked. The reward cells of the
    // rank's drop group stand over the reward label (none for group 0).
    void setFigures(int maxLevel, int rank, int dropGroup);
    void setTieBreak(const std::string& text);
    void setClaim(Claim state);
    // The claim button's place in the frame.
    void placeClaimBtn(double y);

    [[nodiscard]] Claim claim() const { return _claim; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rankLab() const { return _rankLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rewardLab() const { return _rewardLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& tieLab() const { return _tieLab; }
    [[nodiscard]] const std::shared_ptr<HBox>& rewardRow() const { return _rewardRow; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& claimBtn() const { return _claimBtn; }

    void dispose() override;

private:
    void centreValues();

    double _rewardSpacing;
    Claim _claim = Claim::Hidden;
    std::shared_ptr<GameLab> _levelLab, _rankLab, _rewardLab, _tieLab;
    std::shared_ptr<engine::Sprite> _rewardHolder;
    std::shared_ptr<HBox> _rewardRow;
    std::shared_ptr<LabBtn> _claimBtn;
};

}  // namespace detail
}  // namespace varnholt
