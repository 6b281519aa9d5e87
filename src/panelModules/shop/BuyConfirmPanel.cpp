/*
 * Lets the player choose how many units of one offer to buy and carries out the purchase. The
 * constructor works out the maximum, builds the controls and sets the first count. The step
 * buttons all go through setCurCount, which clamps the count and rewrites both labels. Confirming
 * checks the money again, then either adds the items locally or sends a request whose reply books
 * items, money and the purchase count and closes the popup.
 */
#include "panelModules/shop/BuyConfirmPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BonusConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/shop/BuySucPanel.h"
#include "panelModules/shop/ItemShopData.h"
#include "panelModules/shop/ShopBuyConfirmAddBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kBoxW = 151, kBoxH = 56, kBoxY = 192;

// Whole units the money covers: 250 at a price of 100 gives 2. The price must not be 0, which the
// caller checks. The negated test also turns NaN into 0, and the upper bound is tested before the
// cast because converting a double too large for int is undefined.
int affordable(double money, int unitPrice) {
    const double n = std::floor(money / unitPrice);
    if (!(n > 0)) return 0;
    return n >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(n);
}
}  // namespace

// The gold price decides when set, otherwise the jade price. With 1000 gold, a price of 300 and 2
// purchases left, 3 are affordable and the limit cuts that to 2.
int BuyConfirmPanel::maxCountOf(const ShopItemSDS& sds, int countLimit, double gold, double jade) {
    int max = 1;
    if (sds.gold() != 0)
        max = affordable(gold, sds.gold());
    else if (sds.diamond() != 0)
        max = affordable(jade, sds.diamond());
    else
        max = countLimit == -1 ? 1 : countLimit;  // free: as many as the offer allows
    // A player who can afford none still gets 1, and onConfirm then reports the shortage. This
    // must come before the limit: afterwards it would lift a used-up offer from 0 back to 1.
    max = std::max(max, 1);
    // A used-up offer (0 or fewer left) allows nothing.
    if (countLimit != -1 && max > countLimit) max = std::max(countLimit, 0);
    return max;
}

BuyConfirmPanel::BuyConfirmPanel(std::shared_ptr<const ShopItemSDS> sds, int countLimit)
    : _sds(std::move(sds)), _countLimit(countLimit) {
    auto& me = GameUtils::myInfo();
    // Worked out once, so money that changes while the popup is open does not move the maximum.
    // Without a row it is 0, which turns the confirm button off.
    _maxCount = _sds ? maxCountOf(*_sds, _countLimit, me.gold(), me.diamond()) : 0;

    auto frame = Scale9ImageFactory::getInGameAlphaBG(W, H);
    frame->setTouchable(true);
    addChild(frame);
    auto title = TM::createTitle("购买道具");
    title->setPos((W - title->width()) / 2, -title->height() / 2);
    addChild(title);

    const int id = _sds ? _sds->id() : 0;
    auto icon = std::make_shared<ShopItemIcon>(id);
    icon->setPos((W - icon->width()) / 2, 36);
    addChild(icon);
    auto name = TM::createCommonYellowLab(W, 30, 24, _sds ? _sds->name().value_or("") : "");
    name->setPos(0, 108);
    addChild(name);
    auto desc = TM::createCommonLab(W - 40, 26, 20, _sds ? _sds->desc().value_or("") : "");
    desc->setPos(20, 150);
    addChild(desc);

    auto box = Scale9ImageFactory::getBuyConfirmNumBG(kBoxW, kBoxH);
    box->setPos((W - kBoxW) / 2.0, kBoxY);
    addChild(box);
    _countLab = std::make_shared<GameLab>(kBoxW, 38, "", TM::DEFAULT_FONT, 30, 0xFFFFFF);
    _countLab->setPos(box->x(), box->y() + (kBoxH - 38) / 2.0);
    addChild(_countLab);

    const double midY = kBoxY + kBoxH / 2.0;
    auto place = [&](const std::shared_ptr<engine::DisplayObject>& b, double x) {
        b->setPos(x, midY - b->height() / 2);
        addChild(b);
    };
    // The handlers hold a bare this, so dispose takes them off the buttons.
    auto step = [this](const std::shared_ptr<ShopBuyConfirmAddBtn>& b, int delta) {
        b->addEventListener(engine::DisplayEvent::TRIGGERED, [this, delta](engine::Event&) {
            setCurCount(_curCount + delta);
        });
    };
    auto textured = [](const std::string& name) {
        auto b = std::make_shared<ShopBuyConfirmAddBtn>("", 40);
        if (auto tex = TM::getTexture(TM::ATLAS_MAIN_UI, name)) b->setUpState(tex);
        return b;
    };
    _minus1 = textured("购买减");
    _plus1 = textured("购买加");
    _minus10 = std::make_shared<ShopBuyConfirmAddBtn>("-10", 28);
    _plus10 = std::make_shared<ShopBuyConfirmAddBtn>("+10", 28);
    // The inner buttons are placed first because the outer ones are measured from them. The box
    // spans 258.5 to 409.5, so the -1 button ends at 240.5 and the +1 button starts at 427.5.
    place(_minus1, box->x() - 18 - _minus1->width());
    place(_plus1, box->x() + kBoxW + 18);
    place(_minus10, _minus1->x() - 20 - _minus10->width());
    place(_plus10, _plus1->x() + _plus1->width() + 20);
    step(_minus1, -1);
    step(_plus1, 1);
    step(_minus10, -10);
    step(_plus10, 10);

    auto coin = TM::createImage(TM::ATLAS_MAIN_UI, isGoldRow() ? "小金币" : "icon_diamond_s");
    // Without the picture the price label starts at 305 itself; with it, 5 to the right of the
    // picture.
    double px = 305;
    if (coin) {
        coin->setPos(305, 265);
        addChild(coin);
        px = coin->x() + coin->width() + 5;
    }
    _priceLab = TM::createCommonLab(200, 32, 26, "");
    _priceLab->setHAlign(engine::HAlign::LEFT);
    _priceLab->setPos(px, 265 + (coin ? (coin->height() - 32) / 2 : 0));
    addChild(_priceLab);

    _cancelBtn = TM::createLab3Btn("取消");
    _okBtn = TM::createLab3Btn("确定");
    _cancelBtn->setPos(W / 2.0 - 30 - _cancelBtn->width(), H + 25);
    _okBtn->setPos(W / 2.0 + 30, H + 25);
    addChild(_cancelBtn);
    addChild(_okBtn);
    _cancelBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { hide(); });
    _okBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    if (_maxCount < 1) EnableUtils::setButtonEnable(_okBtn, false);

    // Comes last because it writes into the labels made above. With a maximum of 0 it turns the 1
    // into 0.
    setCurCount(1);
}

BuyConfirmPanel::~BuyConfirmPanel() = default;

bool BuyConfirmPanel::isGoldRow() const { return _sds && _sds->gold() != 0; }

int BuyConfirmPanel::price() const { return !_sds ? 0 : isGoldRow() ? _sds->gold() : _sds->diamond(); }

void BuyConfirmPanel::setCurCount(int value) {
    // The lower bound is applied first so that a maximum of 0 wins over it. With a maximum of 7,
    // +10 from 1 gives 11 and ends at 7; -10 from 7 gives -3 and ends at 1.
    if (value < 1) value = 1;
    if (value > _maxCount) value = _maxCount;
    _curCount = value;
    if (_countLab) _countLab->setText(std::to_string(_curCount));
    // The total is multiplied as long long, since a price of 2000000 times 2000 already exceeds
    // int.
    if (_priceLab) _priceLab->setText(std::to_string(static_cast<long long>(price()) * _curCount));
}

std::string BuyConfirmPanel::countText() const { return _countLab ? _countLab->text() : ""; }
std::string BuyConfirmPanel::priceText() const { return _priceLab ? _priceLab->text() : ""; }

// shared_from_this needs a shared_ptr that already owns the popup, so this cannot be called from
// the constructor.
void BuyConfirmPanel::show() { PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this())); }

void BuyConfirmPanel::hide() { PopupManager::hide(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), true); }

void BuyConfirmPanel::onConfirm() {
    // A count of 0 means the offer has no purchase left or there is no row.
    if (!_sds || _curCount < 1) return;
    auto& me = GameUtils::myInfo();
    const int count = _curCount;
    // The costs are doubles so that large counts cannot overflow int. For a row with one price the
    // other cost is 0.
    const double goldCost = double(_sds->gold()) * count, jadeCost = double(_sds->diamond()) * count;
    // A gold shortage leaves the popup open so the count can be lowered; a jade shortage closes it
    // before the prompt appears.
    if (goldCost > me.gold()) {
        TextAlert::showTextTips("没有足够的铜钱");
        return;
    }
    if (jadeCost > me.diamond()) {
        hide();
        GamePrompts::showDiamondNotEnough();
        return;
    }
    if (!ConfigInfo::ISNET) {
        // Offline the bag simply gains the items; the popup stays for more.
        GameUtils::addBonus(BonusConst::TYPE_SHOP_ITEM, _sds->id(), 0, count, false);
        return;
    }
    LoadingSpinner::show();
    // The reply may arrive after the popup has gone. Row and count are captured by value, so the
    // purchase is still booked then, and stepping the count meanwhile does not alter it; only the
    // closing needs the popup.
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    const auto sds = _sds;
    UrlLoaderService::buyShopItem(sds->id(), count, [weak, sds, count](const nlohmann::json& data) {
        LoadingSpinner::hide();
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data), false, false);
        auto& info = GameUtils::myInfo();
        // Subtracts from the gold held when the reply arrives, so changes made since the request
        // are kept.
        info.setGold(info.gold() - double(sds->gold()) * count);
        info.setDiamond(info.diamond() - double(sds->diamond()) * count);
        std::make_shared<BuySucPanel>(sds->name().value_or(""))->show();
        ItemShopData::addBuyNum(sds->id(), count);
        if (auto self = std::dynamic_pointer_cast<BuyConfirmPanel>(weak.lock())) self->hide();
    });
}

void BuyConfirmPanel::dispose() {
    // Removes the handlers before the base class disposes the sprite, as each of them points back
    // to this popup.
    for (const auto& b : {_minus1, _plus1, _minus10, _plus10})
        if (b) b->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    if (_okBtn) _okBtn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    if (_cancelBtn) _cancelBtn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    engine::Sprite::dispose();
}

}  // namespace varnholt
