#pragma once
// One tile of the item shop's grid: an offer of a shopItem row with its price,
// and on the badge in the corner the purchases left ("剩n次") and, for a
// time-limited offer, "限时" with a countdown along the top edge. The icon,
// name and price are drawn when the grid first shows the tile. A tap opens
// the purchase confirmation.
//
// The countdown ticks once a second from the tile's build, writes the seconds
// left back into the offer's entry of ItemShopData (so a rebuilt grid goes on
// from there) and at 0 takes the offer out of the list and fires TIME_END.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
class Timer;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class ShopItemSDS;

class ItemShopItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 145;
    static constexpr int H = 187;

    explicit ItemShopItemView(std::shared_ptr<const ShopItemSDS> sds);
    ~ItemShopItemView() override;

    void onShown() override;
    // "剩" + left + "次" on the badge; the tile hands left to the confirmation.
    void updateBuyLimit(int left);
    // "限时" on the badge and the countdown, ticking from now.
    void updateTimeLeft(int seconds);

    [[nodiscard]] const std::shared_ptr<const ShopItemSDS>& sds() const { return _sds; }
    // -1: no limit.
    [[nodiscard]] int leftCount() const { return _leftCount; }
    [[nodiscard]] int timeLeft() const { return _timeLeft; }
    [[nodiscard]] bool isDrawn() const { return _drawn; }
    [[nodiscard]] bool badgeShown() const;
    [[nodiscard]] std::string badgeText() const;
    [[nodiscard]] std::string timeText() const;
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& button() const { return _btn; }

    // The countdown text: days "天", hours "小时", minutes "分" (while the
    // minutes or the hours are not 0), then one blank; never the seconds.
    [[nodiscard]] static std::string formatTimeLeft(int seconds);

    void dispose() override;

private:
    void onTick();
    void stopTimer();
    void layBadge();

    std::shared_ptr<const ShopItemSDS> _sds;
    int _leftCount = -1;
    int _timeLeft = 0;
    bool _timed = false;
    bool _drawn = false;
    std::shared_ptr<AlphaGameBtn> _btn;
    std::shared_ptr<engine::Image> _badge;
    std::shared_ptr<GameLab> _badgeLab;
    std::shared_ptr<GameLab> _timeLab;
    std::shared_ptr<engine::Timer> _timer;
};

}  // namespace varnholt
