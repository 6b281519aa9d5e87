/*
 * Sorts copies of the player's hero and soul lists and works out the action for a soul stack. The
 * soul order calls the same soulAction rule that decides the action, so a stack that only has a
 * tip sorts behind those that can be acted on. Both comparisons are strict, as the standard sort
 * requires, and nulls are removed before they run.
 */
#include "panelModules/heroList/HeroListOrder.h"

#include <algorithm>
#include <cstdint>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// "加N..." for the souls or stones still missing: the count needed less the
// count held, which the server sends and may sit at the edge of the int range.
std::string shortTip(int needed, int held, const char* what) {
    // With 30 needed and 12 held the recruit tip reads "加18可招募", quotes included.
    return quoted("加" + std::to_string(detail::subClamped(needed, held)) + what);
}

}  // namespace

// The main hero wins over every other rule. Two idle heroes compare by quality, level and id; two
// working ones by loc alone; in a mixed pair the working one leads.
bool HeroListOrder::heroBefore(const HeroInfo& a, const HeroInfo& b, int mainSid) {
    const bool aMain = a.sid() == mainSid, bMain = b.sid() == mainSid;
    if (aMain != bMain) return aMain;
    if (!a.isWorking() && !b.isWorking()) {
        if (a.quality() != b.quality()) return a.quality() > b.quality();
        if (a.level() != b.level()) return a.level() > b.level();
        return a.id() < b.id();
    }
    if (a.isWorking() && b.isWorking()) return a.loc < b.loc;
    return a.isWorking();
}

bool HeroListOrder::soulBefore(const HeroSoulInfo& a, const HeroSoulInfo& b) {
    // A stack's id is also its hero's id, so it finds the owned hero, or null.
    const auto& my = GameUtils::myInfo();
    const auto ha = my.getHero(a.id()), hb = my.getHero(b.id());
    const bool ea = isActionEnable(a, ha.get()), eb = isActionEnable(b, hb.get());
    if (ea != eb) return ea;
    // The −1 puts a hero not owned behind an owned one of grade 0.
    const int ga = ha ? ha->grade() : -1, gb = hb ? hb->grade() : -1;
    if (ga != gb) return ga > gb;
    const int qa = a.sds() ? a.sds()->quality() : 0, qb = b.sds() ? b.sds()->quality() : 0;
    if (qa != qb) return qa > qb;
    return a.id() < b.id();
}

std::vector<std::shared_ptr<HeroInfo>> HeroListOrder::sortedHeroes(std::vector<std::shared_ptr<HeroInfo>> heroes) {
    const auto& main = GameUtils::myInfo().mainHero;
    // Without a main hero, −1 stands in as the server id.
    const int mainSid = main ? main->sid() : -1;
    // The comparison dereferences both pointers, so nulls have to go first.
    std::erase(heroes, nullptr);
    std::stable_sort(heroes.begin(), heroes.end(),
                     [mainSid](const auto& a, const auto& b) { return heroBefore(*a, *b, mainSid); });
    return heroes;
}

std::vector<std::shared_ptr<HeroSoulInfo>> HeroListOrder::sortedSouls(std::vector<std::shared_ptr<HeroSoulInfo>> souls) {
    std::erase(souls, nullptr);
    std::stable_sort(souls.begin(), souls.end(), [](const auto& a, const auto& b) { return soulBefore(*a, *b); });
    return souls;
}

int HeroListOrder::refineStep(int heroId) { return ShopItemConst::getSoulStoneChangeCountNeed(heroId).first; }

HeroListOrder::SoulAction HeroListOrder::soulAction(const HeroSoulInfo& soul, const HeroInfo* owned) {
    using K = SoulAction::Kind;
    const int count = soul.count();
    if (!owned) {
        const int needed = soul.exchangeNeeded();
        if (count >= needed) return {K::RECRUIT, {}};
        return {K::TIP, shortTip(needed, count, "可招募")};
    }
    // Below the top grade souls are checked before pills, so a stack short of both shows the soul
    // tip.
    if (owned->grade() < HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD) {
        const auto& row = owned->gradeSDS();
        const int souls = row ? row->needSoulCount() : 0;
        if (count < souls) return {K::TIP, shortTip(souls, count, "可进阶")};
        const int pills = row ? row->getNeedItemCountBelow6() : 0;
        const int held = row ? GameUtils::myInfo().getShopItemCount(row->getNeedItemIDBelow6()) : 0;
        if (held >= pills) return {K::EVOLVE, {}};
        return {K::TIP, quoted("进阶丹不足")};
    }
    // At the top grade spare souls go into stones by the batch: with a step of 10, a stack of 7
    // gives "加3可炼化" and one of 10 gives REFINE.
    const int step = refineStep(soul.id());
    if (count >= step) return {K::REFINE, {}};
    return {K::TIP, shortTip(step, count, "可炼化")};
}

}  // namespace varnholt
