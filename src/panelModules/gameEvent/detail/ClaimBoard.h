#pragma once
// The look shared by the hub's activities that draw over its title area (the
// payment rewards, the gift exchange): the outer frame, the top board, the
// corner ornaments, the list's brown frame and the title plate with the
// activity's title image; and the base of the claim rows of those and of the
// growth fund: the 785 × 115 bar frame that is the row's tap target, with its
// corner ornaments, the reward frame, the take and taken pictures and the
// darkening of a locked row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
}

namespace varnholt {

class Scale9ImageBtn;

namespace detail {

// Adds the part untouchable to the parent at (x, y); nothing for null.
void placeUntouchable(engine::Sprite& parent, const std::shared_ptr<engine::DisplayObject>& part, double x, double y);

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
    // A locked row's darkening, on the 0…1 scale of a colour.
    static constexpr double LOCKED_BRIGHTNESS = -0.3;

    ClaimRow();
    void onShown() override {}
    // Stops the row's tap and its replies' hold on it, then disposes it.
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<Scale9ImageBtn>& bgBtn() const { return _bgBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& getImage() const { return _getImage; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& alreadyGetImage() const { return _alreadyGetImage; }

protected:
    // What a tap on the row does.
    void onTap(std::function<void()> action);
    // Held by the row's requests: a reply after the row went away changes
    // only the player state.
    [[nodiscard]] std::weak_ptr<int> alive() const { return _alive; }
    // The 280 × 58 frame at (375, 26) with the rewards of the reward tokens at
    // 0.7 scale from x 390, centred on it.
    void addRewards(const std::vector<std::string>& tokens, double spacing);
    // The take and taken pictures 50 px from the right edge (the taken one hidden).
    void addTakeImages();
    // Untouchable, 50 px from the right edge, centred vertically.
    void placeAtRight(const std::shared_ptr<engine::DisplayObject>& part);
    // Darkened, or back to its own colours.
    void setLocked(bool locked);

    std::shared_ptr<Scale9ImageBtn> _bgBtn;
    std::shared_ptr<engine::Image> _getImage, _alreadyGetImage;

private:
    engine::ListenerHandle _tapL;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace detail

}  // namespace varnholt
