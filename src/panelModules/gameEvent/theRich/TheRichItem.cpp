/*
 * Fills one board cell from either a reward string or the number of a special. update and
 * updateSpec each settle on a picture, a label text and a quality, then hand them to show, which
 * removes the previous icon and label and builds new ones above the background. Lighting is
 * separate: setFrame changes only the background, so a cell can be refilled and lit in either
 * order.
 */
#include "panelModules/gameEvent/theRich/TheRichItem.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

std::shared_ptr<engine::DisplayObject> mainPicture(const std::string& name) {
    return TM::createImage(TM::ATLAS_MAIN_UI, name);
}

// The small coin pictures, shared with the reward rows, are icons.
std::shared_ptr<engine::DisplayObject> coinPicture(const std::string& name) {
    return std::make_shared<IconImage>(name);
}

}  // namespace

TheRichItem::TheRichItem() {
    // Added before any icon or label so that it stays beneath them. The clip may be null, so every
    // later use of _bg is guarded.
    _bg = TM::createMovieClip(TM::ATLAS_MAIN_UI, "转转转物品框", 24, false, false);
    if (_bg) {
        _bg->stop();
        addChild(_bg);
    }
}

TheRichItem::~TheRichItem() = default;

TheRichItem::QualityLook TheRichItem::qualityLook(int quality) {
    switch (quality) {
        case 1: return {0xFFFFFF, 0, false};
        case 2: return {0x54BA0D, 0x006A1B, true};
        case 3: return {0x66C7FF, 0x003B72, true};
        case 4: return {0xFF7BFC, 0x7C0072, true};
        case 5: return {0xFFCC00, 0x942A00, true};
        // Quality 0 ends up here: an empty cell, or an item whose static row was not found, gets
        // plain black text without an outline.
        default: return {0x000000, 0, false};
    }
}

void TheRichItem::show(std::shared_ptr<engine::DisplayObject> icon, const std::string& iconName,
                       const std::string& text, int quality) {
    // Icon and label are rebuilt on each call, the label's colours being constructor arguments.
    // Without these removals a second call would stack its parts on the old ones.
    if (_icon) _icon->removeFromParent(true);
    if (_lab) _lab->removeFromParent(true);
    _icon = std::move(icon);
    _iconName = iconName;
    if (_icon) {
        _icon->setTouchable(false);
        // Centres the icon across the cell: one 70 wide lands at (94 - 70) / 2 = 12.
        _icon->setPos((W - _icon->width()) / 2, 3);
        addChild(_icon);
    }
    const auto look = qualityLook(quality);
    _lab = std::make_shared<GameLab>(int(W) - 4, 20, text, TM::DEFAULT_FONT, 14, look.color, look.hasOutline, 0,
                                     look.outline);
    _lab->setTouchable(false);
    _lab->setPos(2, H - 22);
    addChild(_lab);
}

void TheRichItem::update(const std::string& drop) {
    _isSpec = false;
    // Only the first token of the string is shown. An empty or unparsable result still goes
    // through show, so that a refilled cell loses its old contents.
    const auto tokens = GameUtils::parseRewardString(drop);
    if (tokens.empty()) {
        show(nullptr, "", "", 0);
        return;
    }
    const auto& t = tokens.front();
    const std::string count = std::to_string(t.count);
    if (t.kind == "g") {
        // The picture changes at 1000: "g:999" uses 金币70 from the icons, "g:1000" uses 金币02 from
        // the main atlas. Jade below follows the same limit.
        const bool large = t.count >= 1000;
        const std::string name = large ? "金币02" : "金币70";
        show(large ? mainPicture(name) : coinPicture(name), name, count, 1);
    } else if (t.kind == "d") {
        const bool large = t.count >= 1000;
        const std::string name = large ? "勾玉02" : "勾玉70";
        show(large ? mainPicture(name) : coinPicture(name), name, count, 1);
    } else if (t.kind == "a") {
        show(coinPicture("挑战币70"), "挑战币70", count, 1);
    } else if (t.kind == "e" && t.id != 0) {
        // The icon needs only the id, so an item without a static row still gets its picture, over
        // an empty label. The id test must precede the plain "e" branch, where id 0 means a random
        // item.
        auto icon = std::make_shared<ItemIcon>(t.id);
        icon->hideFrame();
        const auto row = StaticData::getItem(t.id);
        show(icon, "", row ? row->name().value_or("") : "", row ? row->quality() : 0);
    } else if (t.kind == "e") {
        show(std::make_shared<IconImage>("随机宝物"), "随机宝物", "随机宝物", 5);
    } else if (t.kind == "s" && t.id != 0) {
        auto icon = std::make_shared<HeroIcon>(t.id, HeroIcon::SIZE_L, false, true);
        icon->hideFrame();
        const auto row = StaticData::getHero(t.id);
        // Kinds "s" and "i" append the count, so "s#10007:5" ends in "x5"; kind "h" below shows
        // the name alone.
        show(icon, "", (row ? row->name().value_or("") : "") + "x" + count, row ? row->quality() : 0);
    } else if (t.kind == "s") {
        show(std::make_shared<IconImage>("随机武将"), "随机武将", "随机武魂", 5);
    } else if (t.kind == "i") {
        auto icon = std::make_shared<ShopItemIcon>(t.id);
        icon->hideFrame();
        const auto row = StaticData::getShopItem(t.id);
        show(icon, "", (row ? row->name().value_or("") : "") + "x" + count, row ? row->quality() : 0);
    } else if (t.kind == "h" && t.id != 0) {
        auto icon = std::make_shared<HeroIcon>(t.id, HeroIcon::SIZE_L);
        icon->hideFrame();
        const auto row = StaticData::getHero(t.id);
        show(icon, "", row ? row->name().value_or("") : "", row ? row->quality() : 0);
    } else if (t.kind == "h") {
        show(std::make_shared<IconImage>("随机武将"), "随机武将", "随机武将", 5);
    } else {
        show(nullptr, "", "", 0);
    }
}

void TheRichItem::updateSpec(int spec) {
    _isSpec = true;
    // Any value other than the first two constants is drawn as 七星连盏.
    const char* name = spec == SPEC_XINGYUNZHANPU     ? "幸运占卜"
                       : spec == SPEC_TIESUOLIANHUAN ? "铁索连环"
                                                     : "七星连盏";
    const std::string picture = std::string("转转转图标-") + name;
    show(mainPicture(picture), picture, name, 1);
}

void TheRichItem::setFrame(int frame) {
    // Every value but 1 counts as unlit. _frame is stored even when there is no background, so
    // frame() still tells the panel which cells are lit.
    _frame = frame == 1 ? 1 : 0;
    if (_bg && _frame < _bg->numFrames()) _bg->setCurrentFrame(_frame);
}

void TheRichItem::dispose() {
    _icon.reset();
    _lab.reset();
    _bg.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
