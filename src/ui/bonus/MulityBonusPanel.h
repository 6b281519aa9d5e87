#pragma once
// The popup of a list of rewards just received (already credited), optionally
// with a second list of extra rewards under "额外获得", under a title. Each
// list shows at most two rows of five cells. Closed by a tap on the dimming;
// closing moves the tutorial on by one step.
//
// The dimming goes to 0.8 while it is open; when the popup leaves the stage in
// any other way (a screen switch takes every popup off without hide()) the
// dimming still goes back to 0.5.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/slComponent/MaskClickHidePopup.h"
#include "ui/bonus/detail/RewardPopupParts.h"
#include "utils/GameUtils.h"

namespace engine {
class MovieClip;
}  // namespace engine

namespace varnholt {

class BonusSprite;

class MulityBonusPanel : public MaskClickHidePopup {
public:
    static constexpr int W = 668;
    static constexpr int H = 400;
    static constexpr int PER_ROW = 5;
    static constexpr int MAX_CELLS = 10;

    explicit MulityBonusPanel(const BonusList& list, const std::optional<BonusList>& extra = std::nullopt,
                              const std::string& title = "");
    ~MulityBonusPanel() override;
    void show() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<BonusSprite>>& cells() const { return _cells; }
    [[nodiscard]] const std::vector<std::shared_ptr<BonusSprite>>& extraCells() const { return _extraCells; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::MovieClip>>& glows() const { return _glows; }
    [[nodiscard]] const std::string& titleText() const { return _title; }
    [[nodiscard]] bool hasExtraLabel() const { return _extraLabel != nullptr; }

private:
    std::shared_ptr<engine::Sprite> buildGrid(const BonusList& list, std::vector<std::shared_ptr<BonusSprite>>& out);
    void placeGlows(const std::vector<std::shared_ptr<BonusSprite>>& cells);

    std::string _title;
    std::vector<std::shared_ptr<BonusSprite>> _cells, _extraCells;
    std::vector<std::shared_ptr<engine::MovieClip>> _glows;
    std::shared_ptr<engine::DisplayObject> _extraLabel;
    detail::RaisedMask _mask;
};

}  // namespace varnholt
