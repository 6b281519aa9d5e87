#pragma once
// The look shared by the hub's activities that draw over its title area (the
// payment rewards, the gift exchange): the outer frame, the top board, the
// corner ornaments, the list's brown frame and the title plate with the
// activity's title image; and the base of their claim rows: the 785 × 115
// bar frame that is the row's tap target, with its corner ornaments.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class Scale9ImageBtn;

namespace detail {

// Adds the board's parts to the panel (its origin is the hub's content origin).
void buildClaimBoard(engine::Sprite& panel, const std::string& titleImage);

// An activity's time as the dates line shows it: "2015-04-24 00:00:00" →
// "2015年04月24日00:00:00", the parts as stored (zeros kept); the date may be
// cut from the time by "T" or a blank and its parts by "-" or "/". Text of any
// other form is shown as it stands.
[[nodiscard]] std::string activityDateText(const std::string& stored);
// "活动时间: " + the start + " - " + the end.
[[nodiscard]] std::string activityPeriodText(const std::string& start, const std::string& end);

// The ornament of that name mirrored into the four corners of a w × h box at (x, y).
void addCornerOrnaments(engine::Sprite& parent, const std::string& name, double x, double y, double w, double h);

class ClaimRow : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 785;
    static constexpr int H = 115;

    ClaimRow();
    void onShown() override {}

    [[nodiscard]] const std::shared_ptr<Scale9ImageBtn>& bgBtn() const { return _bgBtn; }

protected:
    std::shared_ptr<Scale9ImageBtn> _bgBtn;
};

}  // namespace detail

}  // namespace varnholt
