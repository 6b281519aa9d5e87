// GameUtils: reward strings, server reward lists, their application to the
// player state and their rows of cells.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"
#include "toolkit/utils/StringUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The leading whole number of a reward token's text, clamped; 0 when there is none.
int readInt(const std::string& text) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    return (end == text.c_str()) ? 0 : detail::clampToInt(v);
}

std::string heroName(int id) {
    auto row = StaticData::getHero(id);
    return row && row->name() ? *row->name() : "";
}
std::string itemName(int id) {
    auto row = StaticData::getItem(id);
    return row && row->name() ? *row->name() : "";
}
std::string shopItemName(int id) {
    auto row = StaticData::getShopItem(id);
    return row && row->name() ? *row->name() : "";
}

// The picture of a token, 70 × 70 at (0, 0); null for a code of another kind.
std::shared_ptr<engine::DisplayObject> tokenPicture(const RewardToken& t) {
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
    if (t.kind == "e") return t.id == 0 ? framed("随机宝物", 3) : std::shared_ptr<engine::DisplayObject>(std::make_shared<ItemIcon>(t.id));
    if (t.kind == "h") return t.id == 0 ? framed("随机武将", 3) : std::shared_ptr<engine::DisplayObject>(std::make_shared<HeroIcon>(t.id));
    if (t.kind == "i") return std::make_shared<ShopItemIcon>(t.id);
    if (t.kind == "s") {
        if (t.id != 0) return std::make_shared<HeroIcon>(t.id, HeroIcon::SIZE_L, false, true);
        auto box = framed("随机武将", 3);
        auto mark = std::make_shared<GameLab>(20, 20, "魂", TM::DEFAULT_FONT, 14, 0xFFFFFF, true);
        mark->setPos(70 - 22, 70 - 22);
        box->addChild(mark);
        return box;
    }
    return nullptr;
}

// Label of a token in a row (rowLabel) or in a single cell.
std::string tokenLabel(const RewardToken& t, bool single) {
    const std::string n = std::to_string(t.count);
    if (t.kind == "g") return single ? "金币×" + n : n;
    if (t.kind == "d") return single ? "勾玉×" + n : n;
    if (t.kind == "a") return single ? "战功×" + n : n;
    const bool named = t.kind == "e" || t.kind == "s" || t.kind == "i" || t.kind == "h";
    if (named && t.id == 0) return "";
    if (t.kind == "e") return itemName(t.id);
    if (t.kind == "s") return heroName(t.id) + "武魂x" + n;
    if (t.kind == "i") return shopItemName(t.id) + "x" + n;
    if (t.kind == "h") return heroName(t.id);
    // A code of another kind: the bare count.
    return n;
}

void applyEntry(const BonusEntry& e) {
    GameUtils::addBonus(e.type, e.id, e.sid, e.num, false);
}

}  // namespace

BonusList GameUtils::bonusListFromJson(const nlohmann::json& list) {
    BonusList out;
    if (!list.is_array()) {
        if (!list.is_null()) engine::trace("reward list: not a list, ignored");
        return out;
    }
    for (const auto& item : list) {
        if (!item.is_object()) {
            engine::trace("reward list: an entry that is not an object, ignored");
            continue;
        }
        out.push_back({detail::recordInt(item, "type"), detail::recordInt(item, "id"), detail::recordInt(item, "sid"),
                        detail::recordInt(item, "num")});
    }
    return out;
}

std::vector<RewardToken> GameUtils::parseRewardTokens(const std::vector<std::string>& tokens) {
    std::vector<RewardToken> out;
    for (const auto& token : tokens) {
        if (token.empty()) continue;
        RewardToken t;
        const auto colon = token.find(':');
        t.code = token.substr(0, colon);
        t.count = colon == std::string::npos ? 0 : readInt(token.substr(colon + 1));
        const auto hash = t.code.find('#');
        t.kind = t.code.substr(0, hash);
        t.id = hash == std::string::npos ? 0 : readInt(t.code.substr(hash + 1));
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<std::string> GameUtils::splitRewardString(const std::string& text) {
    return StringUtils::split(text, '$');
}

std::vector<RewardToken> GameUtils::parseRewardString(const std::string& text) {
    return parseRewardTokens(splitRewardString(text));
}

std::vector<RewardToken> GameUtils::mergeRewardTokens(const std::vector<RewardToken>& tokens) {
    std::vector<RewardToken> out;
    for (const auto& t : tokens) {
        bool seen = false;
        for (const auto& o : out) seen = seen || o.code == t.code;
        if (!seen) out.push_back(t);
    }
    return out;
}

void GameUtils::addBonus(int type, int id, int sid, int count, bool showPopup, std::shared_ptr<HeroSoulInfo> exHeroSoul,
                         const std::optional<std::string>& exHeroSoulList, const std::string& title) {
    MyInfo& me = myInfo();
    switch (type) {
        case BonusConst::TYPE_GOLD: me.setGold(me.gold() + count); break;
        case BonusConst::TYPE_DIAMOND: me.setDiamond(me.diamond() + count); break;
        case BonusConst::TYPE_TOWER_GAME_GOLD: me.setTowerGameGold(me.towerGameGold() + count); break;
        case BonusConst::TYPE_HERO_SOUL: me.addHeroSoul(std::make_shared<HeroSoulInfo>(id, count)); break;
        case BonusConst::TYPE_EQUIP: me.addItem(std::make_shared<ItemInfo>(id, sid, 0)); break;
        case BonusConst::TYPE_HERO:
            me.addHero(std::make_shared<HeroInfo>(id, sid), !TutorialLogic::isInTutorial());
            break;
        case BonusConst::TYPE_SHOP_ITEM:
            if (count > 0) me.addShopItem(std::make_shared<ShopItemInfo>(id, count));
            break;
        default: break;
    }
    if (exHeroSoul) me.addHeroSoul(exHeroSoul->clone());
    if (showPopup) {
        auto popup = std::make_shared<BonusPopup>(type, id, count, exHeroSoul, exHeroSoulList, title);
        popup->show();
    }
}

std::string GameUtils::bonusToastText(const BonusEntry& e) {
    const std::string n = std::to_string(e.num);
    switch (e.type) {
        case BonusConst::TYPE_GOLD: return "获得【铜钱】" + n;
        case BonusConst::TYPE_DIAMOND: return "获得【勾玉】" + n;
        case BonusConst::TYPE_TOWER_GAME_GOLD: return "获得【战功】" + n;
        case BonusConst::TYPE_HERO_SOUL: return "获得【" + heroName(e.id) + "武魂】+" + n;
        case BonusConst::TYPE_EQUIP: return "获得【" + itemName(e.id) + "】+" + n;
        case BonusConst::TYPE_HERO: return "获得武将【" + heroName(e.id) + "】+" + n;
        case BonusConst::TYPE_SHOP_ITEM: return "获得【" + shopItemName(e.id) + "】+" + n;
        default: return "";
    }
}

void GameUtils::addBonusByServerData(const BonusList& list, bool show, bool singlePopup,
                                     const std::optional<BonusList>& extra, const std::string& title) {
    if (list.empty()) return;
    if (list.size() == 1 && show && singlePopup && !extra) {
        const auto& e = list.front();
        addBonus(e.type, e.id, e.sid, e.num, true, nullptr, std::nullopt, title);
        return;
    }
    if (list.size() > 10) {
        BonusList all = list;
        if (extra) all.insert(all.end(), extra->begin(), extra->end());
        for (const auto& e : all) applyEntry(e);
        if (!show) return;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string text = bonusToastText(all[i]);
            if (text.empty()) continue;
            if (i == 0) TextAlert::showTextTips(text);
            else engine::Stage::juggler().delayCall([text] { TextAlert::showTextTips(text); }, double(i));
        }
        return;
    }
    addMulityBonus(list, show, extra, title);
}

void GameUtils::addMulityBonus(const BonusList& list, bool show, const std::optional<BonusList>& extra,
                               const std::string& title) {
    for (const auto& e : list) applyEntry(e);
    if (extra)
        for (const auto& e : *extra) applyEntry(e);
    if (!show) return;
    auto panel = std::make_shared<MulityBonusPanel>(list, extra, title);
    panel->show();
}

std::shared_ptr<HBox> GameUtils::getListViewByDropGroup(int dropGroupId, engine::DisplayObjectContainer* parent,
                                                        double spacing) {
    auto group = StaticData::getDropGroup(dropGroupId);
    return getListViewByDropGroupItems(group ? group->items() : std::vector<std::string>{}, parent, spacing);
}

std::shared_ptr<HBox> GameUtils::getListViewByDropGroupItems(const std::vector<std::string>& tokens,
                                                             engine::DisplayObjectContainer* parent, double spacing) {
    auto row = std::make_shared<HBox>(2);
    for (const auto& t : mergeRewardTokens(parseRewardTokens(tokens))) {
        auto cell = std::make_shared<engine::Sprite>();
        auto hit = TM::createQuad(70, 70, 0);
        hit->setAlpha(0);
        cell->addChild(hit);
        if (auto picture = tokenPicture(t)) cell->addChild(picture);
        // Font 16 in a label 18 high, 24 for a named hero.
        const int labelSize = (t.kind == "h" && t.id != 0) ? 24 : 18;
        auto lab = std::make_shared<GameLab>(70, labelSize, tokenLabel(t, false), TM::DEFAULT_FONT, 16, TM::COLOR_BROWN);
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        lab->setPos((70 - lab->width()) / 2, 75);
        cell->addChild(lab);
        row->add(cell);
    }
    row->setSpacing(spacing);
    row->setPos(50, 60);
    if (parent) parent->addChild(row);
    return row;
}

std::shared_ptr<engine::Sprite> GameUtils::getMultiLoginItem(const std::string& token, int fontSize,
                                                            std::uint32_t color, bool glow, std::uint32_t glowColor,
                                                            double labelTop) {
    auto cell = std::make_shared<engine::Sprite>();
    auto tokens = parseRewardTokens({token});
    RewardToken t = tokens.empty() ? RewardToken{} : tokens.front();
    if (auto picture = tokenPicture(t)) cell->addChild(picture);
    auto lab = std::make_shared<GameLab>(70, fontSize + 6, tokenLabel(t, true), TM::DEFAULT_FONT, fontSize, color,
                                         glow, 0, glowColor);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    lab->setPos((70 - lab->width()) / 2, labelTop);
    cell->addChild(lab);
    return cell;
}

std::shared_ptr<HBox> GameUtils::getListViewByDropGroupItemsInSoulBonus(const std::vector<std::string>& tokens) {
    auto row = std::make_shared<HBox>(2);
    for (const auto& t : parseRewardTokens(tokens)) {
        auto cell = std::make_shared<engine::Sprite>();
        cell->addChild(std::make_shared<HeroIcon>(t.id, HeroIcon::SIZE_L, false, true));
        cell->addChild(Scale9ImageFactory::getHeroFrame(heroQualityAtGrade(t.id, 0), 70, 70));
        auto plate = TM::createImage(TM::ATLAS_MAIN_UI, "数字底图2");
        plate->setPos(-4, -4);
        cell->addChild(plate);
        auto lab = std::make_shared<GameLab>(int(plate->width()), int(plate->height()), std::to_string(t.count),
                                             TM::DEFAULT_FONT, 16, 0xFFFFFF);
        lab->setPos(-4, -4);
        cell->addChild(lab);
        row->add(cell);
    }
    row->setSpacing(5);
    return row;
}

std::shared_ptr<HBox> GameUtils::getBonusViewByServerData(const BonusList& list) {
    auto row = std::make_shared<HBox>(2);
    for (const auto& e : list) {
        auto cell = std::make_shared<engine::Sprite>();
        std::string text = "x" + std::to_string(e.num);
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
                text = heroName(e.id) + "武魂\nx" + std::to_string(e.num);
                break;
            case BonusConst::TYPE_EQUIP:
                cell->addChild(std::make_shared<ItemIcon>(e.id));
                text = itemName(e.id) + "\nx" + std::to_string(e.num);
                break;
            case BonusConst::TYPE_HERO:
                cell->addChild(std::make_shared<HeroIcon>(e.id));
                text = heroName(e.id) + "\nx" + std::to_string(e.num);
                break;
            case BonusConst::TYPE_SHOP_ITEM: {
                auto icon = std::make_shared<ShopItemIcon>(e.id);
                icon->hideFrame();
                cell->addChild(icon);
                cell->addChild(Scale9ImageFactory::getHeroFrame(0, 70, 70));
                text = shopItemName(e.id) + "\nx" + std::to_string(e.num);
                break;
            }
            default: break;
        }
        auto lab = TM::createCommonLab(70, 52, 16, text);
        lab->setAutoSize(engine::TextFieldAutoSize::Horizontal);
        lab->setPos((70 - lab->width()) / 2, 68);
        cell->addChild(lab);
        row->add(cell);
    }
    return row;
}

}  // namespace varnholt
