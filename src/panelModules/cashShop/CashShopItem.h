#pragma once
// One tile of the cash shop: the month card, or a jade offer of the build's pay
// table with its picture, corner banner, jade, bonus line and price. A tap
// starts the purchase (offline it shows the offline notice and sends nothing);
// a completed purchase of an offer uses up its first-purchase double, so the
// tile falls back to its coupon bonus. The completion holds the tile weakly:
// one that comes after the tile was disposed does nothing.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class LocalImage;
class PaySDS;

class CashShopItem : public engine::Sprite {
public:
    static constexpr int W = 228;
    static constexpr int H = 195;

    CashShopItem();
    ~CashShopItem() override;

    // Takes the pay row of that id and draws the offer tile.
    void setPayID(int payId);
    // Draws the month-card tile.
    void showMonthCardPay();
    // The tile's pay row; null for the month card.
    [[nodiscard]] const std::shared_ptr<const PaySDS>& paySDS() const { return _paySDS; }
    // Whether the offer's double bonus is available: rewrites the bonus line
    // and reloads the banner. The month-card tile ignores it.
    void setCanFristDouble(bool flag);
    [[nodiscard]] bool canFristDouble() const { return _canFristDouble; }
    [[nodiscard]] bool isMonthCard() const { return _isMonthCard; }

    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& bonusLab() const { return _bonusLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& priceLab() const { return _priceLab; }
    [[nodiscard]] const std::shared_ptr<LocalImage>& banner() const { return _banner; }
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& picture() const { return _picture; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& btn() const { return _btn; }

    void dispose() override;

private:
    void draw(const std::string& picture, const std::string& title, int price);
    void showBanner(const std::string& file);
    void updateBonus();
    void onTap();

    std::shared_ptr<const PaySDS> _paySDS;
    bool _isMonthCard = false;
    bool _canFristDouble = true;
    std::shared_ptr<engine::DisplayObject> _picture;
    std::shared_ptr<LocalImage> _banner;
    std::shared_ptr<GameLab> _titleLab;
    std::shared_ptr<GameLab> _bonusLab;
    std::shared_ptr<GameLab> _priceLab;
    std::shared_ptr<AlphaGameBtn> _btn;
    engine::ListenerHandle _tapListener;
    bool _disposed = false;
};

}  // namespace varnholt
