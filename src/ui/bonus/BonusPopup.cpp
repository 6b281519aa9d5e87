/*
 * Builds the whole popup in the constructor, where the reward type picks title, icon, label and
 * button, and the parts are stacked downwards from the middle of the frame. show() then raises the
 * dimming, centres the popup and decides whether a tap on the dimming closes it. With a won soul,
 * that tap stays off until BonusHeroSoulView calls back into onShowEnd(). hide() lowers the
 * dimming, closes the popup and moves the tutorial on, in that order. The popup must already be
 * owned by a shared_ptr when show() runs.
 */
#include "ui/bonus/BonusPopup.h"

#include <any>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/HeroSoulInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "ui/IAppPanel.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"
#include "ui/HeroCard.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/BonusHeroSoulView.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// A missing row or a row without a name gives an empty string, so the label of an unknown hero
// with count 3 is still "武魂+3".
template <class Row>
std::string nameOf(const Row& row) {
    return row && row->name() ? *row->name() : "";
}
}  // namespace

BonusPopup::BonusPopup(int type, int id, int count, std::shared_ptr<HeroSoulInfo> exHeroSoul,
                       std::optional<std::string> exHeroSoulList, std::string title)
    : _type(type),
      _id(id),
      _count(count),
      _exHeroSoul(std::move(exHeroSoul)),
      _exHeroSoulList(std::move(exHeroSoulList)),
      _forceTitle(std::move(title)),
      _frameH(type == BonusConst::TYPE_HERO ? 400 : 300) {
    // The frame takes touches, so a tap on the popup never reaches the dimming.
    auto frame = Scale9ImageFactory::getInGameAlphaBG(W, _frameH);
    frame->setTouchable(true);
    addChild(frame);

    std::shared_ptr<engine::DisplayObject> icon;
    std::string label;
    const std::string n = std::to_string(count);
    switch (type) {
        case BonusConst::TYPE_GOLD:
            _titleText = "获得铜钱", icon = TM::createImage(TM::ATLAS_MAIN_UI, "icon_coin"), label = "铜钱 +" + n;
            break;
        case BonusConst::TYPE_DIAMOND:
            _titleText = "获得勾玉", icon = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond"), label = "勾玉 +" + n;
            break;
        case BonusConst::TYPE_HERO_SOUL:
            _titleText = "获得武魂";
            icon = std::make_shared<HeroIcon>(id, HeroIcon::SIZE_L, false, true);
            label = nameOf(StaticData::getHero(id)) + "武魂+" + n;
            break;
        case BonusConst::TYPE_EQUIP:
            _titleText = "获得宝物", icon = std::make_shared<ItemIcon>(id), label = nameOf(StaticData::getItem(id));
            _itemListBtn = TM::createLab3Btn("宝物列表");
            break;
        // No icon here: the hero's card takes its place and is created once the popup is on the
        // stage.
        case BonusConst::TYPE_HERO:
            _titleText = "获得武将";
            _listBtn = TM::createLab3Btn("武将列表");
            break;
        case BonusConst::TYPE_SHOP_ITEM:
            _titleText = "获得宝物", icon = std::make_shared<ShopItemIcon>(id);
            label = nameOf(StaticData::getShopItem(id)) + "+" + n;
            break;
        case BonusConst::TYPE_TOWER_GAME_GOLD:
            _titleText = "获得宝物", icon = TM::createImage(TM::ATLAS_MAIN_UI, "挑战币"), label = "战功 +" + n;
            break;
        default: _titleText = "获得宝物"; break;
    }
    // Applied after the switch, so a title from the caller wins over that of any type.
    if (!_forceTitle.empty()) _titleText = _forceTitle;

    // Lower edge of what has been laid out so far; the button and the tip are placed from it. A
    // type without icon or card keeps the middle of the frame, 150 for a height of 300, and its
    // tip lands at 165.
    double contentBottom = _frameH / 2.0;
    if (icon) {
        auto back = TM::createImage(TM::ATLAS_MAIN_UI, "技能图标背景");
        // Plate and icon share a centre 20 above the middle of the frame: y 130 in a frame 300
        // high.
        back->setPos((W - back->width()) / 2, _frameH / 2.0 - 20 - back->height() / 2);
        addChild(back);
        icon->setPos((W - icon->width()) / 2, _frameH / 2.0 - 20 - icon->height() / 2);
        addChild(icon);
        _mc = TM::createMovieClip(TM::ATLAS_MAIN_UI, "bonusIconEffect_view_", 24);
        if (_mc) {
            _mc->setTouchable(false);
            _mc->setPos(icon->x() + (icon->width() - _mc->width()) / 2,
                        icon->y() + (icon->height() - _mc->height()) / 2);
            addChild(_mc);
        }
        _nameLab = TM::createCommonLab(400, 30, 24, label);
        // Set before the width is read, so that the text itself is centred and not the 400-wide
        // box it was created with.
        _nameLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        _nameLab->setPos((W - _nameLab->width()) / 2, icon->y() + 132 - _nameLab->height() / 2);
        addChild(_nameLab);
        contentBottom = _nameLab->y() + _nameLab->height();
    } else if (type == BonusConst::TYPE_HERO) {
        // The bottom of the card that the stage listener adds later: 400 / 2 - 60 + 157.5 = 297.5,
        // which puts the list button at 312.5. The 60 and 315 must match those in that listener.
        contentBottom = _frameH / 2.0 - 60 + 315 / 2.0;
    }

    // At most one of the two exists, since separate cases of the switch create them.
    auto button = _listBtn ? _listBtn : _itemListBtn;
    double tipTop = contentBottom + 15;
    if (button) {
        button->setPos((W - button->width()) / 2, contentBottom + 15);
        addChild(button);
        tipTop = button->y() + button->height() + 15;
    }
    _lab = TM::getClickContinueView2();
    _lab->setPos((W - _lab->width()) / 2, tipTop);
    addChild(_lab);

    // The listeners capture a bare this: the popup owns the buttons, so a shared_ptr to itself in
    // here would keep it alive for good. After hide() they read no member.
    if (_listBtn)
        _listBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
            hide();
            QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_LIST);
        });
    if (_itemListBtn)
        _itemListBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
            // The bag opens on the tab of the item's type; an open bag just switches tab.
            // Read before hide(): the popup layer may hold the popup's last reference.
            const auto row = StaticData::getItem(_id);
            // An item missing from the static data opens the bag with type 0. The any holds a
            // nlohmann::json, so initData must take out exactly that type.
            const std::any data = nlohmann::json{{"type", row ? row->type() : 0}};
            hide();
            if (QelPanelManager::curState() == QelPanelManager::STATE_ITEM_LIST) {
                if (auto bag = QelPanelManager::getPanel(QelPanelManager::PANEL_ITEM_LIST)) bag->initData(data);
            } else {
                QelPanelManager::setPanelState(QelPanelManager::STATE_ITEM_LIST, data);
            }
        });

    _titlePlate = TM::createTitle(_titleText);
    _titlePlate->setPos((W - _titlePlate->width()) / 2, -_titlePlate->height() / 2);
    addChild(_titlePlate);

    if (type == BonusConst::TYPE_HERO) {
        // The target check skips events raised for a child, and the _card check keeps a second
        // entry to the stage from adding another card.
        addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [this](engine::Event& e) {
            if (e.target() != this || _card) return;
            _card = std::make_shared<HeroCard>(_id);
            _card->setPos((W - 240) / 2.0, _frameH / 2.0 - 60 - 315 / 2.0);
            // Beneath the title banner, which overlaps the card's top.
            addChildAt(_card, getChildIndex(_titlePlate.get()));
        });
    }
    // Covers leaving the stage without hide(). On a normal close restore() can therefore be called
    // twice.
    addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event& e) {
        if (e.target() == this) _mask.restore();
    });
}

BonusPopup::~BonusPopup() = default;

std::string BonusPopup::labelText() const { return _nameLab ? _nameLab->text() : ""; }

void BonusPopup::show() {
    GameSound::playFX("open.wav");
    _mask.raise(0.9);
    MaskClickHidePopup::show();
    const bool hero = _type == BonusConst::TYPE_HERO;
    // Uses the real stage width once the popup container is on a stage, and the constant until
    // then.
    const double stageW = PopupManager::CONTAINER() && PopupManager::CONTAINER()->stage()
                              ? PopupManager::CONTAINER()->stage()->stageWidth()
                              : GameConstData::STAGE_WIDTH;
    setPos((stageW - W) / 2, (GameConstData::INGAME_HEIGHT - _frameH) / 2.0 + (hero ? 55 : 20));

    detail::addTitleFlower(*this, W);

    // At this step the tap stays off and no draw is started, even when a won soul was passed in.
    if (TutorialLogic::curServerStep == 2) {
        _clickHideEnable = false;
    } else if (_exHeroSoul) {
        _clickHideEnable = false;
        _lab->setVisible(false);
        if (_listBtn) _listBtn->setVisible(false);
        // The popup holds the view and the view holds this callback, so a strong pointer would
        // form a cycle and neither would be freed. If the popup is gone when the draw ends, lock()
        // gives null and nothing happens.
        std::weak_ptr<BonusPopup> weak = std::static_pointer_cast<BonusPopup>(shared_from_this());
        _soulView = std::make_shared<BonusHeroSoulView>(_exHeroSoul, _exHeroSoulList.value_or(""), [weak] {
            if (auto self = weak.lock()) self->onShowEnd();
        });
        // Either way the row starts 45 below the frame: 445 against a height of 400, 345 against
        // 300.
        _soulView->setPos((W - _soulView->width()) / 2 - (hero ? 30 : 0), hero ? 445 : 345);
        addChild(_soulView);
    }
    if (TutorialLogic::isInTutorial() && _itemListBtn) _itemListBtn->setVisible(false);
}

void BonusPopup::onShowEnd() { _clickHideEnable = true; }

// The tutorial step comes last, when the popup is already closed, and uses no member, as the base
// hide() may drop the last reference.
void BonusPopup::hide() {
    _mask.restore();
    MaskClickHidePopup::hide();
    TutorialLogic::showNextStep();
}

// Takes the clip off the juggler, which could otherwise go on advancing it and keep it alive. The
// listeners go before the base class disposes of the rest, because they point to this popup.
void BonusPopup::dispose() {
    if (_mc) engine::Stage::juggler().remove(_mc);
    if (_listBtn) _listBtn->removeEventListeners();
    if (_itemListBtn) _itemListBtn->removeEventListeners();
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
