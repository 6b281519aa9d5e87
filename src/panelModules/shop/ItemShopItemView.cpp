/*
 * Draws an offer tile in two stages: the constructor lays the frame, the button and the hidden
 * badge, and onShown adds the icon, name and price once. updateBuyLimit and updateTimeLeft each
 * store their value and leave the badge text to layBadge, which joins both. The countdown runs on
 * the tile's own timer: onTick writes the remaining seconds to the shared ItemShopData list, and
 * at 0 it takes the offer out and announces it, upon which ShopPanel rebuilds its grid.
 */
#include "panelModules/shop/ItemShopItemView.h"

#include <utility>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/core/Timer.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "panelModules/shop/BuyConfirmPanel.h"
#include "panelModules/shop/ItemShopData.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"
#include "engine/controls/Scale9Image.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kBadgeLabW = 60;
}  // namespace

// The button covers the whole tile, and the divider, light and badge lie over it. They are made
// untouchable so that a tap on them still reaches the button.
ItemShopItemView::ItemShopItemView(std::shared_ptr<const ShopItemSDS> sds) : _sds(std::move(sds)) {
    addChild(Scale9ImageFactory::getShopItemBG(W, H));
    _btn = TM::createAlphaGameBtn(W, H);
    addChild(_btn);
    // The count is read at the tap, so the dialog gets the latest value, or -1 for an offer
    // without a limit. The listener holds a bare this and is therefore removed in dispose.
    _btn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        if (!_sds) return;
        std::make_shared<BuyConfirmPanel>(_sds, _leftCount)->show();
    });
    auto divider = TM::createQuad(131, 2, 0xC8A878);
    divider->setPos((W - 131) / 2.0, 135);
    divider->setTouchable(false);
    addChild(divider);
    if (auto light = TM::createImage(TM::ATLAS_MAIN_UI, "旋转特效")) {
        light->setScale(0.32);
        light->setPos((W - light->width()) / 2, 0);
        light->setTouchable(false);
        addChild(light);
    }
    _badge = TM::createImage(TM::ATLAS_MAIN_UI, "商铺-特惠底板");
    if (_badge) {
        _badge->setPos(-10, -10);
        _badge->setTouchable(false);
        _badge->setVisible(false);
        addChild(_badge);
    }
}

ItemShopItemView::~ItemShopItemView() = default;

void ItemShopItemView::onShown() {
    // A tile without a row draws nothing and stays undrawn; otherwise the flag keeps a second
    // showing from adding the contents twice.
    if (_drawn || !_sds) return;
    _drawn = true;
    auto icon = std::make_shared<IconImage>(StaticData::getShopItemIconPath(_sds->id()));
    icon->setPos((W - icon->width()) / 2, 20);
    addChild(icon);
    auto name = TM::createCommonYellowLab(W, 28, 22, _sds->name().value_or(""));
    // Leaves 4 px under the icon: one 100 px high at y 20 puts the name at 124.
    name->setPos(0, icon->y() + icon->height() + 18 - 14);
    name->setTouchable(false);
    addChild(name);
    // A gold price wins when both are set; a row with neither shows jade 0.
    const bool gold = _sds->gold() != 0;
    auto coin = TM::createImage(TM::ATLAS_MAIN_UI, gold ? "小金币" : "icon_diamond_s");
    // Left edge of the price when the coin picture is missing; with a coin it becomes the coin's
    // right edge.
    double right = 30;
    if (coin) {
        coin->setPos(30, 148);
        coin->setTouchable(false);
        addChild(coin);
        right = coin->x() + coin->width();
    }
    auto price = TM::createCommonLab(int(W - right), 30, 24, std::to_string(gold ? _sds->gold() : _sds->diamond()));
    price->setPos(right, 148 + (coin ? (coin->height() - 30) / 2 : 0));
    price->setTouchable(false);
    addChild(price);
    // The badge stays above the content.
    if (_badge) setChildIndex(_badge.get(), numChildren() - 1);
    // Raised after the badge picture, so the text ends up on top of it.
    if (_badgeLab) setChildIndex(_badgeLab.get(), numChildren() - 1);
}

// A left of 0 is still written as "剩0次"; a negative value means no limit and adds no text.
void ItemShopItemView::updateBuyLimit(int left) {
    _leftCount = left;
    layBadge();
}

// May be called again: the label is reused and the old timer stopped, so two timers never count
// the same offer. The first tick comes a second later, and a start value of 1 or less ends the
// offer on it.
void ItemShopItemView::updateTimeLeft(int seconds) {
    _timed = true;
    _timeLeft = seconds;
    layBadge();
    if (!_timeLab) {
        _timeLab = TM::createCommonLab(W - 40 - 15, 20, 14, "");
        _timeLab->setHAlign(engine::HAlign::RIGHT);
        _timeLab->setPos(40, 5);
        _timeLab->setTouchable(false);
        addChild(_timeLab);
    }
    _timeLab->setText(formatTimeLeft(_timeLeft));
    stopTimer();
    _timer = std::make_shared<engine::Timer>(1000);
    _timer->addEventListener(engine::Timer::TIMER, [this](engine::Event&) { onTick(); });
    _timer->start();
}

// A timed offer with 3 purchases left reads "限时" above "剩3次"; with only one of the two facts the
// line break is left out.
void ItemShopItemView::layBadge() {
    if (_badge) _badge->setVisible(true);
    std::string text;
    if (_timed) text = "限时";
    if (_leftCount >= 0) text += (text.empty() ? "" : "\n") + ("剩" + std::to_string(_leftCount) + "次");
    if (!_badgeLab) {
        _badgeLab = TM::createCommonLab(kBadgeLabW, 36, 14, "");
        _badgeLab->setTouchable(false);
        addChild(_badgeLab);
    }
    _badgeLab->setText(text);
    // Without the badge picture the label is centred in an assumed 60 by 36 box at the same
    // corner.
    const double bx = _badge ? _badge->x() : -10, by = _badge ? _badge->y() : -10;
    const double bw = _badge ? _badge->width() : kBadgeLabW, bh = _badge ? _badge->height() : 36;
    _badgeLab->setPos(bx + (bw - _badgeLab->width()) / 2, by + (bh - _badgeLab->height()) / 2);
}

bool ItemShopItemView::badgeShown() const { return _badge && _badge->visible(); }
std::string ItemShopItemView::badgeText() const { return _badgeLab ? _badgeLab->text() : ""; }
std::string ItemShopItemView::timeText() const { return _timeLab ? _timeLab->text() : ""; }

void ItemShopItemView::onTick() {
    const auto keep = _timer;  // the timer outlives its own tick
    --_timeLeft;
    const int id = _sds ? _sds->id() : 0;
    // Looked up by id on each tick, because the list may have been replaced since the tile was
    // built.
    if (auto* entry = ItemShopData::find(id)) entry->endLeft = _timeLeft;
    if (_timeLab) _timeLab->setText(formatTimeLeft(_timeLeft));
    if (_timeLeft > 0) return;
    stopTimer();
    // The rebuild that follows disposes this tile: nothing of it runs after.
    if (ItemShopData::removeFirst(id)) ItemShopData::dispather.dispatchEvent(ItemShopDataEvent(ItemShopDataEvent::TIME_END));
}

// Does nothing without a timer, so updateTimeLeft and dispose can call it in any state.
void ItemShopItemView::stopTimer() {
    if (!_timer) return;
    _timer->stop();
    _timer->removeEventListeners();
    _timer.reset();
}

// 90061 seconds give "1天1小时1分 ", 3600 give "1小时0分 ", and anything below a minute leaves just the
// blank.
std::string ItemShopItemView::formatTimeLeft(int s) {
    std::string text;
    const int days = s / 86400, hours = (s / 3600) % 24, minutes = (s / 60) % 60;
    if (days != 0) text += std::to_string(days) + "天";
    if (hours != 0) text += std::to_string(hours) + "小时";
    if (minutes != 0 || hours != 0) text += std::to_string(minutes) + "分";
    return text + " ";
}

void ItemShopItemView::dispose() {
    stopTimer();
    if (_btn) _btn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    engine::Sprite::dispose();
}

}  // namespace varnholt
