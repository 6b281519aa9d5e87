/*
 * Builds one tile of a shop that sells jade for money and starts the payment when it is tapped.
 * The constructor lays down only the backdrop; setPayID or showMonthCardPay then chooses what is
 * sold, and both go through draw, which adds the picture, the text lines and the tap area. The
 * bonus line and the banner follow the pay row and the double flag, which may change again once a
 * payment calls back.
 */
#include "panelModules/cashShop/CashShopItem.h"

#include "data/config/ConfigInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PaySDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "platform/PlatformManager.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kBannerSize = 128;
constexpr double kDividerY = 145;

// The stem of a file name: up to its first ".".
std::string stem(const std::string& file) { return file.substr(0, file.find('.')); }

// A line of the tile centred on y, outlined so that it reads over the light.
std::shared_ptr<GameLab> lineLab(int size, double y, std::uint32_t colour) {
    // The box is 8 px taller than the font, and half of that height is taken off y: size 24
    // centred on 85 gives a 32 px box starting at 69.
    auto lab = std::make_shared<GameLab>(CashShopItem::W, size + 8, "", TM::DEFAULT_FONT, size, colour, true, 0,
                                         TM::COLOR_BROWN, 2);
    lab->setTouchable(false);
    lab->setY(y - (size + 8) / 2.0);
    return lab;
}
}  // namespace

CashShopItem::CashShopItem() {
    addChild(Scale9ImageFactory::getShopItemBG(W, H));
    auto divider = TM::createQuad(214, 2, 0xC8A878);
    divider->setPos((W - 214) / 2.0, kDividerY);
    divider->setTouchable(false);
    addChild(divider);
    if (auto light = TM::createImage(TM::ATLAS_MAIN_UI, "旋转特效")) {
        light->setScale(0.55);
        light->setPos((W - light->width()) / 2, 0);
        light->setTouchable(false);
        addChild(light);
    }
}

CashShopItem::~CashShopItem() = default;

void CashShopItem::setPayID(int payId) {
    _isMonthCard = false;
    _paySDS = StaticData::getPay(payId);
    // An unknown id leaves the bare backdrop: no lines, no price and no button, so nothing can be
    // tapped.
    if (!_paySDS) return;
    draw("icon_qian" + stem(_paySDS->icon()), std::to_string(_paySDS->diamond()) + "勾玉", _paySDS->amount());
    updateBonus();
}

void CashShopItem::showMonthCardPay() {
    _isMonthCard = true;
    // With no pay row, updateBonus returns early and cannot overwrite the month card's own bonus
    // text and banner.
    _paySDS.reset();
    draw("icon_qian月卡", "超值月卡", 30);
    _bonusLab->setText("连续30天每天可领500勾玉");
    showBanner("hot.atf");
}

// Call it once per tile, since it adds new children and a new listener without removing earlier
// ones. It leaves the bonus line empty for the caller to fill.
void CashShopItem::draw(const std::string& picture, const std::string& title, int price) {
    // A row whose picture the atlas lacks gets a tile without one.
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, picture, "CashShopItem")) {
        auto image = std::make_shared<engine::Image>(std::move(texture));
        // Centred, its bottom 76 px above the tile's bottom: the jade line lies
        // over its lower part, the bonus line just under it.
        image->setPos((W - image->width()) / 2, H - 76 - image->height());
        image->setTouchable(false);
        addChild(image);
        _picture = image;
    }
    _titleLab = lineLab(24, 85, GameLab::COLOR_WHITE);
    _bonusLab = lineLab(16, 120, GameLab::COLOR_YELLOW);
    _priceLab = lineLab(30, 150 + 15, GameLab::COLOR_COIN);
    _titleLab->setText(title);
    _priceLab->setText("￥" + std::to_string(price));
    for (const auto& lab : {_titleLab, _bonusLab, _priceLab}) addChild(lab);
    // Covers the whole tile and is added after the picture and lines, so a tap anywhere on the
    // tile reaches it.
    _btn = TM::createAlphaGameBtn(W, H);
    addChild(_btn);
    _tapListener = _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTap(); });
}

void CashShopItem::showBanner(const std::string& file) {
    const std::string url = StaticData::getCashShopBannerUrl(file);
    if (!_banner) {
        _banner = std::make_shared<LocalImage>(url, kBannerSize, kBannerSize);
        _banner->setPos(W - kBannerSize, 0);
        _banner->setTouchable(false);
        // Under the tap area, over the picture and the lines.
        addChildAt(_banner, _btn ? getChildIndex(_btn.get()) : numChildren());
    } else {
        _banner->load(url);
    }
}

// May be called before setPayID: the flag is kept, and updateBonus applies it once the row and its
// label exist.
void CashShopItem::setCanFristDouble(bool flag) {
    if (_isMonthCard) return;
    _canFristDouble = flag;
    updateBonus();
}

void CashShopItem::updateBonus() {
    if (!_paySDS || !_bonusLab) return;
    // Both the row and the flag must allow doubling. With 60 jade and a coupon value of 5, the
    // line promises 60 more when doubled, otherwise 5.
    const bool doubled = _paySDS->getDouble() > 0 && _canFristDouble;
    if (doubled)
        _bonusLab->setText("另赠" + std::to_string(_paySDS->diamond()) + "勾玉(限购1次)");
    else
        _bonusLab->setText("另赠" + std::to_string(_paySDS->couponValue()) + "勾玉");
    showBanner(doubled ? "double.atf" : _paySDS->banner());
}

void CashShopItem::onTap() {
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips("离线模式无法连接服务器");
        return;
    }
    if (_isMonthCard) {
        PlatformManager::payMonthCard();
        return;
    }
    if (!_paySDS) return;
    // The payment may call back after the tile is gone, so the callback holds it weakly. The
    // _disposed test covers a tile that was disposed while something else still owns it.
    std::weak_ptr<CashShopItem> weak = std::static_pointer_cast<CashShopItem>(shared_from_this());
    PlatformManager::pay(_paySDS->id(), [weak] {
        if (auto tile = weak.lock(); tile && !tile->_disposed) tile->setCanFristDouble(false);
    });
}

void CashShopItem::dispose() {
    if (_disposed) return;
    _disposed = true;
    // The listener captures a raw this, so it must not outlive the tile on a button held
    // elsewhere. A tile that was never drawn has neither button nor listener.
    if (_btn && _tapListener.valid()) _btn->removeEventListener(_tapListener);
    _tapListener = {};
    engine::Sprite::dispose();
}

}  // namespace varnholt
