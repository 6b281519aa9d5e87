/*
 * Shows a popup that exchanges souls of one hero for stones in whole batches. The constructor
 * reads the batch size and the yield, lays out the widgets and ends with updateLabels, which
 * writes the three counts. addBatch and removeBatch move _quantity within its limits and call
 * updateLabels again. refine fixes the quantity and the yield, and both its offline and its online
 * path end in refined, which books the exchange on the player data and hides the popup.
 */
#include "panelModules/heroList/LianhuaPopupPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BonusConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/shop/ShopBuyConfirmAddBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr int kAreaX = 45, kAreaY = 95, kAreaW = 560, kAreaH = 165;
constexpr int kIconY = kAreaY + 25;
constexpr int kSoulX = 110, kStoneX = 450;

// Brown on the parchment, light on the dark label area.
std::shared_ptr<GameLab> centredLab(int width, int height, int size, bool light = false) {
    auto lab = light ? TM::createCommonLab(width, height, size)
                     : std::make_shared<GameLab>(width, height, "", TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::CENTER);
    lab->setVAlign(engine::VAlign::CENTER);
    lab->setTouchable(false);
    return lab;
}

}  // namespace

// A null soul still gives a complete popup: the hero id is 0, the stack shows as 0, and addBatch
// and refine return at once.
LianhuaPopupPanel::LianhuaPopupPanel(std::shared_ptr<HeroSoulInfo> soul) : _soul(std::move(soul)) {
    const int heroId = _soul ? _soul->id() : 0;
    const auto batch = ShopItemConst::getSoulStoneChangeCountNeed(heroId);
    // At least 1, because getStoneResultCount divides by it and the step buttons move by it.
    _perBatch = batch.first > 0 ? batch.first : 1;
    _stonesPerBatch = batch.second;
    // Starting at one batch and moving only by _perBatch keeps the quantity a multiple of the
    // batch size.
    _quantity = _perBatch;

    addChild(TM::getSmallPanelBG(W, H));
    auto plate = TM::createTitle("提  示");
    // The negative y puts the middle of the title plate on the panel's top edge.
    plate->setPos((W - plate->width()) / 2, -plate->height() / 2);
    addChild(plate);

    const auto hero = StaticData::getHero(heroId);
    // A missing hero row or name leaves the name blank in the question instead of stopping the
    // popup.
    const std::string name = hero && hero->name() ? *hero->name() : "";
    _question = centredLab(W - 40, 34, 24);
    _question->setHtmlText(GameLab::color("确定要将", "#4b2008") + GameLab::color(name, "#c14e1b") +
                           GameLab::color("的武魂炼化成魂石吗？", "#4b2008"));
    _question->setPos(20, 48);
    addChild(_question);

    auto area = Scale9ImageFactory::getAlphaLabBG(kAreaW, kAreaH);
    area->setPos(kAreaX, kAreaY);
    area->setTouchable(false);
    addChild(area);

    auto soulIcon = std::make_shared<HeroIcon>(heroId, HeroIcon::SIZE_L, false, true);
    soulIcon->setPos(kSoulX, kIconY);
    soulIcon->setTouchable(false);
    addChild(soulIcon);
    _soulLab = centredLab(170, 28, 20, true);
    // 85 is half the label's width of 170, which centres the count under the icon however wide the
    // icon is.
    _soulLab->setPos(kSoulX + soulIcon->width() / 2 - 85, kIconY + soulIcon->height() + 4);
    addChild(_soulLab);

    auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "转化箭头");
    // The arrow's middle lies 43 below the icons' top (35 + 8), at y 163. The caption is placed
    // from the arrow's y, so it moves along with it.
    arrow->setPos((W - arrow->width()) / 2, kIconY + 35 - arrow->height() / 2 + 8);
    addChild(arrow);
    auto caption = centredLab(160, 26, 20, true);
    caption->setText("炼化获得");
    caption->setPos((W - 160) / 2.0, arrow->y() - 30);
    addChild(caption);

    auto stone = std::make_shared<ShopItemIcon>(ShopItemConst::SOUL_STONE_ID);
    stone->setPos(kStoneX, kIconY);
    stone->setTouchable(false);
    addChild(stone);
    const auto stoneRow = StaticData::getShopItem(ShopItemConst::SOUL_STONE_ID);
    auto stoneName = centredLab(170, 28, 20, true);
    stoneName->setText(stoneRow && stoneRow->name() ? *stoneRow->name() : "");
    stoneName->setPos(kStoneX + stone->width() / 2 - 85, kIconY + stone->height() + 4);
    addChild(stoneName);
    _stoneLab = TM::createCommonLab(80, 30, 24);
    _stoneLab->setHAlign(engine::HAlign::LEFT);
    _stoneLab->setVAlign(engine::VAlign::CENTER);
    // The yield stands 8 to the right of the stone icon, and its height of 30 is centred on the
    // icon.
    _stoneLab->setPos(kStoneX + stone->width() + 8, kIconY + (stone->height() - 30) / 2);
    _stoneLab->setTouchable(false);
    addChild(_stoneLab);

    // The number box between "-batch" and "+batch".
    const double boxW = 130, boxH = 46, boxY = kAreaY + kAreaH + 22;
    // The box starts 22 below the dark area, at y 95 + 165 + 22 = 282. Both step buttons take
    // their place from this box, 14 away from its sides and centred on its height.
    auto box = Scale9ImageFactory::getBuyConfirmNumBG(static_cast<int>(boxW), static_cast<int>(boxH));
    box->setPos((W - boxW) / 2, boxY);
    box->setTouchable(false);
    addChild(box);
    _numLab = centredLab(static_cast<int>(boxW), static_cast<int>(boxH), 24);
    _numLab->setPos(box->x(), boxY);
    addChild(_numLab);
    // The button texts carry the real step: a batch of 10 gives "-10" and "+10".
    const std::string step = std::to_string(_perBatch);
    _minus = std::make_shared<ShopBuyConfirmAddBtn>("-" + step);
    _minus->setPos(box->x() - _minus->width() - 14, boxY + (boxH - _minus->height()) / 2);
    addChild(_minus);
    _plus = std::make_shared<ShopBuyConfirmAddBtn>("+" + step, 36);
    _plus->setPos(box->x() + boxW + 14, boxY + (boxH - _plus->height()) / 2);
    addChild(_plus);

    _refineBtn = TM::createLab3Btn("炼化");
    _refineBtn->setPos(W - _refineBtn->width() - 34, H - _refineBtn->height() - 22);
    addChild(_refineBtn);

    // The three listeners capture a bare this, so their handles are kept for dispose to take them
    // off again.
    _plusL = _plus->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { addBatch(); });
    _minusL = _minus->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { removeBatch(); });
    _refineL = _refineBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { refine(); });
    buildCloseBtn();
    // Has to come after the three count labels exist, since updateLabels writes to them without a
    // check.
    updateLabels();
}

LianhuaPopupPanel::~LianhuaPopupPanel() = default;

// The division comes first and drops an incomplete batch: with 10 souls and 3 stones per batch, 25
// souls give 25 / 10 * 3 = 6 stones.
int LianhuaPopupPanel::getStoneResultCount(int quantity) const { return quantity / _perBatch * _stonesPerBatch; }

void LianhuaPopupPanel::addBatch() {
    // The stack is read at each tap, not kept from the constructor. With batches of 10 and 25
    // souls, the quantity goes from 10 to 20, and the next step is refused because 30 is more than
    // 25.
    if (!_soul || _quantity + _perBatch > _soul->count()) return;
    _quantity += _perBatch;
    updateLabels();
}

void LianhuaPopupPanel::removeBatch() {
    // Keeps the quantity at one batch or more: at 20 a step of 10 leads to 10, and the next would
    // reach 0 and is refused.
    if (_quantity - _perBatch <= 0) return;
    _quantity -= _perBatch;
    updateLabels();
}

void LianhuaPopupPanel::updateLabels() {
    // The chosen quantity over the whole stack, such as "20/25".
    _soulLab->setText(std::to_string(_quantity) + "/" + std::to_string(_soul ? _soul->count() : 0));
    _numLab->setText(std::to_string(_quantity));
    _stoneLab->setText("X" + std::to_string(getStoneResultCount(_quantity)));
}

void LianhuaPopupPanel::refine() {
    if (!_soul) return;
    // shared_from_this needs the popup to be owned by a shared_ptr, so refine can't be used on one
    // that is created on the stack.
    const auto self = std::static_pointer_cast<LianhuaPopupPanel>(shared_from_this());
    // Copies taken before the request, so that the reply books the amounts that were sent even if
    // the step buttons change _quantity in the meantime.
    const int quantity = _quantity, stones = getStoneResultCount(_quantity);
    if (!ConfigInfo::ISNET) {
        refined(_soul, quantity, stones, self);
        return;
    }
    LoadingSpinner::show();
    // The callback holds the popup weakly and the soul strongly: a pending request doesn't keep a
    // closed popup alive, yet the exchange can still be booked when the popup is gone. For the
    // same reason refined is static and gets all it needs as arguments.
    const std::weak_ptr<LianhuaPopupPanel> popup = self;
    UrlLoaderService::soulTransform(_soul->id(), quantity,
                                    [soul = _soul, quantity, stones, popup](const nlohmann::json&) {
                                        refined(soul, quantity, stones, popup);
                                    });
}

void LianhuaPopupPanel::refined(const std::shared_ptr<HeroSoulInfo>& soul, int quantity, int stones,
                                const std::weak_ptr<LianhuaPopupPanel>& popup) {
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    // The entry is looked up again by id at this moment, and souls are taken only if the player
    // data has one.
    if (my.getHeroSoul(soul->id())) my.removeHeroSoul(soul->id(), quantity);
    GameUtils::addBonus(BonusConst::TYPE_SHOP_ITEM, ShopItemConst::SOUL_STONE_ID, 0, stones, true);
    // The popup may have gone while the request was running; then only the booking is done.
    if (auto p = popup.lock()) p->hide();
}

void LianhuaPopupPanel::dispose() {
    // The constructor makes the three buttons together, so _plus stands for them all. After the
    // first dispose it is null, and a repeated call skips the listeners.
    if (_plus) {
        _plus->removeEventListener(_plusL);
        _minus->removeEventListener(_minusL);
        _refineBtn->removeEventListener(_refineL);
    }
    _plus.reset();
    _minus.reset();
    _refineBtn.reset();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
