/*
 * Builds the reward rows and single cells that other views embed. Reward tokens are parsed by
 * GameUtils, then mostly drawn through the shared tokenPicture and tokenLabel, while the soul row
 * and the server-data row draw their cells themselves. Each call makes new display objects and
 * keeps no state between calls. Cells are designed around a 70 × 70 picture with the text below
 * it, except in the soul row, where the count sits on the icon.
 */
#include "ui/bonus/RewardViews.h"

#include "data/gameConst/BonusConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The picture of a token, 70 × 70 at (0, 0); null for a code of another kind.
std::shared_ptr<engine::DisplayObject> tokenPicture(const RewardToken& t) {
    // The frame is added after the picture and so covers its edges.
    auto framed = [](const std::string& name, double at) {
        auto box = std::make_shared<engine::Sprite>();
        auto image = TM::createImage(TM::ATLAS_ICONS, name);
        image->setPos(at, at);
        box->addChild(image);
        box->addChild(TM::getIconFrame(0));
        return box;
    };
    if (t.kind == "g") return framed("金币70", 3);
    if (t.kind == "d") return framed("勾玉70", 3);
    if (t.kind == "a") return framed("挑战币70", 3);
    // Id 0 stands for a random item and gets a general picture instead of an ItemIcon. The
    // explicit shared_ptr<DisplayObject> gives both branches of the conditional a common type.
    if (t.kind == "e") return t.id == 0 ? framed("随机宝物", 3) : std::shared_ptr<engine::DisplayObject>(std::make_shared<ItemIcon>(t.id));
    if (t.kind == "h") return t.id == 0 ? framed("随机武将", 3) : std::shared_ptr<engine::DisplayObject>(std::make_shared<HeroIcon>(t.id));
    if (t.kind == "i") return std::make_shared<ShopItemIcon>(t.id);
    if (t.kind == "s") {
        // A soul of a known hero uses the soul form of the icon; a random one borrows the random
        // hero's picture, with the mark below to tell the two apart.
        if (t.id != 0) return std::make_shared<HeroIcon>(t.id, HeroIcon::SIZE_L, false, true);
        auto box = framed("随机武将", 3);
        auto mark = std::make_shared<GameLab>(20, 20, "魂", TM::DEFAULT_FONT, 14, 0xFFFFFF, true);
        // Bottom right corner: the 20 × 20 mark covers 48 to 68, two short of the edge.
        mark->setPos(70 - 22, 70 - 22);
        box->addChild(mark);
        return box;
    }
    return nullptr;
}

// Label of a token in a row (rowLabel) or in a single cell.
std::string tokenLabel(const RewardToken& t, bool single) {
    // The single flag matters only for the three currencies: 300 gold reads "300" in a row and
    // "金币×300" in a cell of its own. Equipment and heroes show no count in either.
    const std::string n = std::to_string(t.count);
    if (t.kind == "g") return single ? "金币×" + n : n;
    if (t.kind == "d") return single ? "勾玉×" + n : n;
    if (t.kind == "a") return single ? "战功×" + n : n;
    const bool named = t.kind == "e" || t.kind == "s" || t.kind == "i" || t.kind == "h";
    // Has to come before the name lookups, since id 0 names no particular row; the random picture
    // then stands without text.
    if (named && t.id == 0) return "";
    if (t.kind == "e") return GameUtils::itemName(t.id);
    if (t.kind == "s") return GameUtils::heroName(t.id) + "武魂x" + n;
    if (t.kind == "i") return GameUtils::shopItemName(t.id) + "x" + n;
    if (t.kind == "h") return GameUtils::heroName(t.id);
    // A code of another kind: the bare count.
    return n;
}

}  // namespace

// An unknown group is treated as an empty one, so the caller still gets a row, already added to
// the parent if there is one.
std::shared_ptr<HBox> RewardViews::getListViewByDropGroup(int dropGroupId, engine::DisplayObjectContainer* parent,
                                                          double spacing) {
    auto group = StaticData::getDropGroup(dropGroupId);
    return getListViewByDropGroupItems(group ? group->items() : std::vector<std::string>{}, parent, spacing);
}

std::shared_ptr<HBox> RewardViews::getListViewByDropGroupItems(const std::vector<std::string>& tokens,
                                                               engine::DisplayObjectContainer* parent, double spacing) {
    auto row = std::make_shared<HBox>(2);
    // Tokens are merged before cells are made, so there may be fewer cells than tokens.
    for (const auto& t : GameUtils::mergeRewardTokens(GameUtils::parseRewardTokens(tokens))) {
        auto cell = std::make_shared<engine::Sprite>();
        // An invisible square that gives the cell its 70 × 70 extent even when tokenPicture
        // returns null.
        auto hit = TM::createQuad(70, 70, 0);
        hit->setAlpha(0);
        cell->addChild(hit);
        if (auto picture = tokenPicture(t)) cell->addChild(picture);
        // Font 16 in a label 18 high, 24 for a named hero.
        const int labelSize = (t.kind == "h" && t.id != 0) ? 24 : 18;
        auto lab = std::make_shared<GameLab>(70, labelSize, tokenLabel(t, false), TM::DEFAULT_FONT, 16, TM::COLOR_BROWN);
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        // Centred under the picture after sizing to the text: a label 100 wide starts at -15 and
        // sticks out 15 on both sides.
        lab->setPos((70 - lab->width()) / 2, 75);
        cell->addChild(lab);
        row->add(cell);
    }
    row->setSpacing(spacing);
    row->setPos(50, 60);
    // The parent is optional; without one the caller has to add the returned row itself.
    if (parent) parent->addChild(row);
    return row;
}

std::shared_ptr<engine::Sprite> RewardViews::getMultiLoginItem(const std::string& token, int fontSize,
                                                              std::uint32_t color, bool glow, std::uint32_t glowColor,
                                                              double labelTop) {
    auto cell = std::make_shared<engine::Sprite>();
    auto tokens = GameUtils::parseRewardTokens({token});
    // A token that cannot be parsed falls back to a default RewardToken, so the cell is still
    // built and front() is never called on an empty list.
    RewardToken t = tokens.empty() ? RewardToken{} : tokens.front();
    if (auto picture = tokenPicture(t)) cell->addChild(picture);
    // The box is 6 higher than the font, 22 for size 16, before it is sized to the text.
    auto lab = std::make_shared<GameLab>(70, fontSize + 6, tokenLabel(t, true), TM::DEFAULT_FONT, fontSize, color,
                                         glow, 0, glowColor);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    lab->setPos((70 - lab->width()) / 2, labelTop);
    cell->addChild(lab);
    return cell;
}

// Reads each token as hero souls without looking at its kind, so the ids must be hero ids. Tokens
// are not merged: two for the same hero give two cells.
std::shared_ptr<HBox> RewardViews::getListViewByDropGroupItemsInSoulBonus(const std::vector<std::string>& tokens) {
    auto row = std::make_shared<HBox>(2);
    for (const auto& t : GameUtils::parseRewardTokens(tokens)) {
        auto cell = std::make_shared<engine::Sprite>();
        cell->addChild(std::make_shared<HeroIcon>(t.id, HeroIcon::SIZE_L, false, true));
        cell->addChild(Scale9ImageFactory::getHeroFrame(heroQualityAtGrade(t.id, 0), 70, 70));
        auto plate = TM::createImage(TM::ATLAS_MAIN_UI, "数字底图2");
        plate->setPos(-4, -4);
        cell->addChild(plate);
        // Same place and size as the plate, so the number lies over it; added later, it is drawn
        // on top.
        auto lab = std::make_shared<GameLab>(int(plate->width()), int(plate->height()), std::to_string(t.count),
                                             TM::DEFAULT_FONT, 16, 0xFFFFFF);
        lab->setPos(-4, -4);
        cell->addChild(lab);
        row->add(cell);
    }
    row->setSpacing(5);
    return row;
}

std::shared_ptr<HBox> RewardViews::getBonusViewByServerData(const BonusList& list) {
    auto row = std::make_shared<HBox>(2);
    for (const auto& e : list) {
        auto cell = std::make_shared<engine::Sprite>();
        std::string text = "x" + std::to_string(e.num);
        // Centres by the measured size instead of a fixed inset, so a picture of 64 lands at 3 and
        // one of 70 at 0.
        auto coin = [&](const std::string& name) {
            auto image = TM::createImage(TM::ATLAS_ICONS, name);
            image->setPos((70 - image->width()) / 2, (70 - image->height()) / 2);
            cell->addChild(image);
            cell->addChild(TM::getIconFrame(0));
        };
        switch (e.type) {
            case BonusConst::TYPE_GOLD: coin("金币70"); break;
            case BonusConst::TYPE_DIAMOND: coin("勾玉70"); break;
            case BonusConst::TYPE_TOWER_GAME_GOLD: coin("挑战币70"); break;
            case BonusConst::TYPE_HERO_SOUL:
                cell->addChild(std::make_shared<HeroIcon>(e.id));
                text = GameUtils::heroName(e.id) + "武魂\nx" + std::to_string(e.num);
                break;
            case BonusConst::TYPE_EQUIP:
                cell->addChild(std::make_shared<ItemIcon>(e.id));
                text = GameUtils::itemName(e.id) + "\nx" + std::to_string(e.num);
                break;
            case BonusConst::TYPE_HERO:
                cell->addChild(std::make_shared<HeroIcon>(e.id));
                text = GameUtils::heroName(e.id) + "\nx" + std::to_string(e.num);
                break;
            case BonusConst::TYPE_SHOP_ITEM: {
                auto icon = std::make_shared<ShopItemIcon>(e.id);
                // The icon's own frame is hidden because another is laid over it just below;
                // otherwise both would show.
                icon->hideFrame();
                cell->addChild(icon);
                cell->addChild(Scale9ImageFactory::getHeroFrame(0, 70, 70));
                text = GameUtils::shopItemName(e.id) + "\nx" + std::to_string(e.num);
                break;
            }
            // An unknown type gets no picture, but its cell still carries the "x" and count.
            default: break;
        }
        auto lab = TM::createCommonLab(70, 52, 16, text);
        // Only the width follows the text. The height stays 52, room for the name and the count on
        // two lines, and the label spans y 68 to 120.
        lab->setAutoSize(engine::TextFieldAutoSize::Horizontal);
        lab->setPos((70 - lab->width()) / 2, 68);
        cell->addChild(lab);
        row->add(cell);
    }
    return row;
}

}  // namespace varnholt
