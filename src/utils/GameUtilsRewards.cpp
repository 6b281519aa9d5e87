// GameUtils: reward strings, server reward lists and their application to the
// player state. Their rows of cells are RewardViews' (ui/bonus/RewardViews.cpp).
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "tutorial/TutorialLogic.h"
#include "ui/TextAlert.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"
#include "toolkit/utils/StringUtils.h"

namespace varnholt {

namespace {

// The leading whole number of a reward token's text, clamped; 0 when there is none.
int readInt(const std::string& text) {
    // strtoll leaves end at the start when it finds no number, which tells "x" apart from a real
    // "0". Trailing text is ignored, so "12ab" reads as 12. The wide type holds a value such as
    // 3000000000 until it is clamped to the int range.
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    return (end == text.c_str()) ? 0 : detail::clampToInt(v);
}

// Applies without a popup, because the list functions announce the whole list themselves;
// otherwise each entry would open its own.
void applyEntry(const BonusEntry& e) {
    GameUtils::addBonus(e.type, e.id, e.sid, e.num, false);
}

}  // namespace

BonusList GameUtils::bonusListFromJson(const nlohmann::json& list) {
    BonusList out;
    if (!list.is_array()) {
        // A null gives an empty list silently; other values that are not arrays leave a trace.
        if (!list.is_null()) engine::trace("reward list: not a list, ignored");
        return out;
    }
    for (const auto& item : list) {
        // One bad entry does not cost the player the others. The result can therefore be shorter
        // than the JSON list, so positions in the two need not match.
        if (!item.is_object()) {
            engine::trace("reward list: an entry that is not an object, ignored");
            continue;
        }
        out.push_back({detail::recordInt(item, "type"), detail::recordInt(item, "id"), detail::recordInt(item, "sid"),
                        detail::recordInt(item, "num")});
    }
    return out;
}

// Cuts each token at the first ":" and its code at the first "#". "h#12:3" gives code "h#12", kind
// "h", id 12 and count 3; "g:500" gives code and kind "g", id 0 and count 500. Empty tokens, such
// as a trailing "$" leaves, are dropped.
std::vector<RewardToken> GameUtils::parseRewardTokens(const std::vector<std::string>& tokens) {
    std::vector<RewardToken> out;
    for (const auto& token : tokens) {
        if (token.empty()) continue;
        RewardToken t;
        const auto colon = token.find(':');
        // Without a colon the position is npos, which substr takes as "to the end", so the whole
        // token becomes the code and the count is 0. The kind is cut from the code in the same
        // way.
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

// Counts are not added up: "g:5" followed by "g:7" leaves one "g" with 5. Codes are compared with
// their ids, so "h#1" and "h#2" both stay, in order of first appearance.
std::vector<RewardToken> GameUtils::mergeRewardTokens(const std::vector<RewardToken>& tokens) {
    std::vector<RewardToken> out;
    for (const auto& t : tokens) {
        bool seen = false;
        for (const auto& o : out) seen = seen || o.code == t.code;
        if (!seen) out.push_back(t);
    }
    return out;
}

std::string GameUtils::heroName(int id) {
    // Both the row and its name may be absent, and the row is tested first because the name is
    // read through it.
    auto row = StaticData::getHero(id);
    return row && row->name() ? *row->name() : "";
}

std::string GameUtils::itemName(int id) {
    auto row = StaticData::getItem(id);
    return row && row->name() ? *row->name() : "";
}

std::string GameUtils::shopItemName(int id) {
    auto row = StaticData::getShopItem(id);
    return row && row->name() ? *row->name() : "";
}

// Changes the player state first, then adds the extra soul, and opens the popup last, so the popup
// appears over a state that already holds the reward. An unknown type changes nothing in the
// switch, but the steps after it still run.
void GameUtils::addBonus(int type, int id, int sid, int count, bool showPopup, std::shared_ptr<HeroSoulInfo> exHeroSoul,
                         const std::optional<std::string>& exHeroSoulList, const std::string& title) {
    MyInfo& me = myInfo();
    // A hero, soul, piece or stack the tables do not hold is given all the
    // same, under its own id: the lookups show it with the table's fall-back
    // row (name and picture), and the server knows it by that id.
    switch (type) {
        case BonusConst::TYPE_GOLD: me.setGold(me.gold() + count); break;
        case BonusConst::TYPE_DIAMOND: me.setDiamond(me.diamond() + count); break;
        case BonusConst::TYPE_TOWER_GAME_GOLD: me.setTowerGameGold(me.towerGameGold() + count); break;
        case BonusConst::TYPE_HERO_SOUL: me.addHeroSoul(std::make_shared<HeroSoulInfo>(id, count)); break;
        // Equipment and heroes are single objects told apart by their server id, so one call gives
        // one of them; the count reaches only the popup.
        case BonusConst::TYPE_EQUIP: me.addItem(std::make_shared<ItemInfo>(id, sid, 0)); break;
        case BonusConst::TYPE_HERO:
            me.addHero(std::make_shared<HeroInfo>(id, sid), !TutorialLogic::isInTutorial());
            break;
        case BonusConst::TYPE_SHOP_ITEM:
            // A stack with a count of zero or less is not added.
            if (count > 0) me.addShopItem(std::make_shared<ShopItemInfo>(id, count));
            break;
        default: break;
    }
    // The player state gets its own copy, so the object handed to the popup is not the one the
    // player holds.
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
        // The empty text tells addBonusByServerData to show no toast for this entry.
        default: return "";
    }
}

void GameUtils::addBonusByServerData(const BonusList& list, bool show, bool singlePopup,
                                     const std::optional<BonusList>& extra, const std::string& title) {
    if (list.empty()) return;
    // The single popup has room for one reward, so a list that comes with extra entries goes on to
    // the branches below, even when it holds one entry.
    if (list.size() == 1 && show && singlePopup && !extra) {
        const auto& e = list.front();
        addBonus(e.type, e.id, e.sid, e.num, true, nullptr, std::nullopt, title);
        return;
    }
    // The limit looks at the main list alone: 10 entries with 5 extra ones open the panel, while
    // 11 with 5 extra become a run of 16 toasts.
    if (list.size() > 10) {
        BonusList all = list;
        if (extra) all.insert(all.end(), extra->begin(), extra->end());
        // Everything is applied before the first toast, so the rewards do not depend on the
        // delayed calls ever running.
        for (const auto& e : all) applyEntry(e);
        if (!show) return;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string text = bonusToastText(all[i]);
            // A skipped entry leaves its second empty, because the delay of the later toasts comes
            // from their index.
            if (text.empty()) continue;
            // The first toast appears at once and the entry at index 3 after three seconds. The
            // delayed call captures the text by value, since the list is gone by the time it runs.
            if (i == 0) TextAlert::showTextTips(text);
            else engine::Stage::juggler().delayCall([text] { TextAlert::showTextTips(text); }, double(i));
        }
        return;
    }
    addMulityBonus(list, show, extra, title);
}

void GameUtils::addMulityBonus(const BonusList& list, bool show, const std::optional<BonusList>& extra,
                               const std::string& title) {
    // Both lists are applied before the show test, so a silent call still gives the rewards. The
    // panel receives them separately and can tell the extra ones apart.
    for (const auto& e : list) applyEntry(e);
    if (extra)
        for (const auto& e : *extra) applyEntry(e);
    if (!show) return;
    auto panel = std::make_shared<MulityBonusPanel>(list, extra, title);
    panel->show();
}

}  // namespace varnholt
