/*
 * Draws one equipment piece as a row and keeps it in step with that piece. The base row calls
 * buildContent() on its first showing, which lays out icon, plate, name, stars and wearer label
 * and only then listens to the ItemInfo; from there a wearer change goes to updateHero() and a
 * level change to updateIcon(). The cover does not depend on that build and can be put on before
 * it.
 */
#include "panelModules/itemList/ItemListPanelItemView.h"

#include <algorithm>

#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/event/ItemEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "panelModules/heroList/HeroListRow.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

ItemListPanelItemView::ItemListPanelItemView(std::shared_ptr<ItemInfo> info) : _info(std::move(info)) {}

ItemListPanelItemView::~ItemListPanelItemView() = default;

void ItemListPanelItemView::buildContent() {
    if (!_info) return;
    const auto& row = _info->sds();
    updateIcon();
    double x = 98;
    // Class 0 draws no plate and leaves the name at x 98; otherwise the name moves right by the
    // plate's width plus 4, so a plate 40 wide puts it at 142.
    if (row && row->heroType() != 0) {
        auto plate = std::make_shared<engine::Sprite>();
        auto back = TM::createImage(TM::ATLAS_MAIN_UI, "列表页面武器底图");
        plate->addChild(back);
        auto type = TM::createImage(TM::ATLAS_MAIN_UI, "heroType_" + std::to_string(row->heroType()));
        type->setPos((back->width() - type->width()) / 2, (back->height() - type->height()) / 2);
        plate->addChild(type);
        plate->setTouchable(false);
        // Equals 26 - height / 2, which centres the plate on the name's line.
        plate->setPos(x, 22 - back->height() / 2 + 4);
        addChild(plate);
        x += back->width() + 4;
    }
    _nameLab = detail::fitLab(row && row->name() ? *row->name() : "", 22, TM::COLOR_BROWN);
    _nameLab->setPos(x, 26 - _nameLab->height() / 2);
    addChild(_nameLab);
    auto stars = detail::starsView(row ? row->quality() : 0);
    stars->setPos(98, 62 - stars->height() / 2);
    addChild(stars);
    _heroLab = detail::infoLab(150, 26, "", 18, 0x0C7A00);
    _heroLab->setHAlign(engine::HAlign::RIGHT);
    _heroLab->setPos(W - 150 - 12, H - 34);
    addChild(_heroLab);
    updateHero();
    if (_mask) addChild(_mask);  // above the content built after it

    _heroL = _info->addEventListener(ItemEvent::EQUIP_HERO_CHANGED, [this](engine::Event&) { updateHero(); });
    _levelL = _info->addEventListener(ItemEvent::IMPROVE_LEVEL_CHANGE, [this](engine::Event&) { updateIcon(); });
}

void ItemListPanelItemView::updateIcon() {
    if (_icon) removeChild(_icon.get(), true);
    const auto& row = _info->sds();
    _icon = std::make_shared<ItemIcon>(row ? row->id() : 0, false, _info->improveLevel());
    _icon->setTouchable(false);
    _icon->setPos(6, (H - _icon->height()) / 2);
    // The frame can be missing, which leaves fewer than two children on the first call; the
    // minimum keeps the index within the child list.
    addChildAt(_icon, std::min(2, numChildren()));  // over the background and its tap button
}

void ItemListPanelItemView::updateHero() {
    if (!_heroLab) return;
    const auto hero = _info->equipedHero();
    const auto row = hero ? StaticData::getHero(hero->id()) : nullptr;
    _heroLab->setText(row && row->name() ? *row->name() : "");
    _heroLab->setVisible(hero != nullptr);
}

void ItemListPanelItemView::showMask(bool show) {
    // A repeated call changes nothing, so covers never stack.
    if (show == masked()) return;
    if (!show) {
        removeChild(_mask.get(), true);
        _mask.reset();
        return;
    }
    _mask = HeroListRow::makeMask("无法使用");
    addChild(_mask);
}

void ItemListPanelItemView::dispose() {
    if (disposed()) return;
    // The listeners capture this and the piece can outlive the row, so they go before the
    // reference to the piece is dropped.
    if (_info) {
        _info->removeEventListener(_heroL);
        _info->removeEventListener(_levelL);
    }
    _info.reset();
    ItemListRow::dispose();
}

}  // namespace varnholt
