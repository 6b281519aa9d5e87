// The typed lookups, searches, lists, level curves and path builders of
// StaticData (declared in StaticData.h), kept apart from the registry itself.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "data/staticData/sds/ActivitySceneSDS.h"
#include "data/staticData/sds/BossDialogSDS.h"
#include "data/staticData/sds/BowAtkLevelSDS.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "data/staticData/sds/BowSpeedLevelSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/EndlessDifficultySDS.h"
#include "data/staticData/sds/EndlessRewardSDS.h"
#include "data/staticData/sds/EndlessSDS.h"
#include "data/staticData/sds/ExpSDS.h"
#include "data/staticData/sds/ForbiddenWordsSDS.h"
#include "data/staticData/sds/GiftExchangeSDS.h"
#include "data/staticData/sds/GrowthFundSDS.h"
#include "data/staticData/sds/HelpSDS.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/HeroSetSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/LocalNotificationSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/staticData/sds/MultiLoginSDS.h"
#include "data/staticData/sds/PayRewardSDS.h"
#include "data/staticData/sds/PaySDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/PvpParamSDS.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/staticData/sds/RandomNameSDS.h"
#include "data/staticData/sds/SceneDialogSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/SceneSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "data/staticData/sds/TipsSDS.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "data/staticData/sds/WallTalentSDS.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

namespace {

// Every table's rows are built by its own row class, so the cast is exact.
template <class Row>
std::shared_ptr<const Row> rowOf(const StaticDataRow& row) {
    // The result shares ownership with the table's own row, and a null row stays null. Nothing is
    // checked at run time, so a Row that does not belong to the table is undefined behaviour.
    return std::static_pointer_cast<const Row>(row);
}

// Finds the table by name, then the row by id, and casts it. The label is only passed on to
// getDataByID. The result can be null, so callers test it before use.
template <class Row>
std::shared_ptr<const Row> lookup(const std::string& table, int id, std::string_view label) {
    return rowOf<Row>(StaticData::getDataByID(id, StaticData::getMapByKey(table), label));
}

// Walks the table in the map's order and returns the first row that matches, so among several
// matches the earliest wins. Null means that none matched.
template <class Row, class Match>
std::shared_ptr<const Row> firstWhere(const std::string& table, Match match) {
    for (const auto& [key, row] : StaticData::getMapByKey(table)) {
        auto typed = rowOf<Row>(row);
        if (match(*typed)) return typed;
    }
    return nullptr;
}

// Collects the map keys, not the rows' own id(), of the rows that pass, in the map's order.
template <class Row, class Keep>
std::vector<int> idsWhere(const std::string& table, Keep keep) {
    std::vector<int> ids;
    for (const auto& [key, row] : StaticData::getMapByKey(table)) {
        if (keep(*rowOf<Row>(row))) ids.push_back(key);
    }
    return ids;
}

std::vector<int> allIds(const std::string& table) { return StaticData::getMapByKey(table).getKeys(); }

int rowCount(const std::string& table) { return StaticData::getMapByKey(table).length(); }

// The choice is made on each call, so a change of ConfigInfo::isNew takes effect at the next
// lookup. The names are static because a reference to them is returned.
const std::string& tutorialTable() {
    static const std::string plain = "tutorial";
    static const std::string newPlatform = "tutorialNewplatform";
    return ConfigInfo::isNew ? newPlatform : plain;
}

// The level curves share one rule over tables keyed 1 to N: the value of a
// level's row, levels above N reading N and levels below 1 reading 1.
template <class Row>
int wholeValue(const std::string& table, int level) {
    const auto& map = StaticData::getMapByKey(table);
    // With 60 rows, level 75 reads row 60 and level -3 reads row 1. The inner max keeps the upper
    // bound at 1 for an empty table, as std::clamp is undefined when its bounds are reversed.
    const auto* row = map.find(std::clamp(level, 1, std::max(map.length(), 1)));
    // An empty table or a gap in its keys gives 0.
    return row ? rowOf<Row>(*row)->value() : 0;
}

int wholeExp(const std::string& table, int level) { return wholeValue<ExpSDS>(table, level); }
// The pvpExp table has a row class of its own, so it cannot go through wholeExp. Taking just a
// level, this function can be passed as it stands to neededExp and levelOfTotal.
int pvpWholeExp(int level) { return wholeValue<PvpExpSDS>("pvpExp", level); }

// The step from a level to the next is the difference of their whole values: with 300 at level 3
// and 450 at level 4, level 3 needs 150. At the top level both reads land on the last row and the
// step is 0.
template <class Whole>
int neededExp(Whole whole, int level) {
    // The level may be the server's and the rows the tables it sends: the
    // step is taken in 64 bits and clamped.
    const int next = whole(detail::addClamped(level, 1));
    // A negative value in the next level's row is answered with -1 before any difference is taken,
    // which keeps it apart from the 0 of the top level.
    if (next < 0) return -1;
    return detail::clampToInt(std::abs(std::int64_t{next} - whole(level)));
}

// A total's experience into the level that starts at `whole`; in reals, so
// that neither the difference of two ints nor a skill total's fraction is lost.
double expInto(int whole, double total) { return std::max(0.0, total - whole); }

// Finds the last level whose whole value the total has reached, by looking for the first one above
// it. This relies on a curve that rises with the level. With 0, 100 and 300 for levels 1 to 3, a
// total of 99 gives 1, exactly 100 gives 2, and 300 or more gives 3.
template <class Whole>
int levelOfTotal(Whole whole, int top, int total) {
    // Nothing earned, or a negative total (another player's, as a reply gives
    // it), is the first level: there is no row 0 to look up.
    if (total <= 0) return 1;
    for (int level = 1; level <= top; ++level) {
        // If even level 1 starts above the total, the answer is held at 1 instead of dropping to
        // 0.
        if (whole(level) > total) return std::max(level - 1, 1);
    }
    // No level lies above the total, so it is the top one. For an empty table top is 0, and so is
    // the answer to a positive total.
    return top;
}

int expLevelOfTotal(const std::string& table, int total) {
    // The lambda fixes the table so that levelOfTotal sees a function of the level alone. The row
    // count serves as top because the keys run from 1 to N.
    return levelOfTotal([&](int level) { return wholeExp(table, level); }, rowCount(table), total);
}

}  // namespace

// Asks the map directly and does not go through getDataByID, so it needs no label.
bool StaticData::hasRow(const std::string& table, int id) { return getMapByKey(table).containsKey(id); }

// ---- Lookups by id.

std::shared_ptr<const HeroSDS> StaticData::getHero(int id) { return lookup<HeroSDS>("hero", id, "hero"); }
// In these getters the table name and the row class have to belong together. A wrong pair still
// compiles, because the cast in rowOf is unchecked.
std::shared_ptr<const SkillSDS> StaticData::getSkill(int id) { return lookup<SkillSDS>("skill", id, "skill"); }

// The strict form of getSkill: 0 counts as no skill and is answered without a lookup.
std::shared_ptr<const SkillSDS> StaticData::findSkill(int id) {
    if (id == 0) return nullptr;
    auto row = getSkill(id);
    // The row's own id is compared again, so that a row is returned only if it really carries the
    // id asked for.
    return row && row->id() == id ? row : nullptr;
}
std::shared_ptr<const BuffSDS> StaticData::getBuff(int id) { return lookup<BuffSDS>("buff", id, "buff"); }
std::shared_ptr<const MSkillSDS> StaticData::getMSkill(int id) { return lookup<MSkillSDS>("mSkill", id, "mSkill"); }
std::shared_ptr<const HeroSetSDS> StaticData::getHeroSet(int id) {
    return lookup<HeroSetSDS>("heroSet", id, "heroSet");
}
std::shared_ptr<const SceneSDS> StaticData::getScene(int id) { return lookup<SceneSDS>("scene", id, "scene"); }
std::shared_ptr<const SceneLevelSDS> StaticData::getSceneLevel(int id) {
    return lookup<SceneLevelSDS>("sceneLevel", id, "sceneLevel");
}
std::shared_ptr<const SceneDialogSDS> StaticData::getSceneDialog(int id) {
    return lookup<SceneDialogSDS>("sceneDialog", id, "sceneDialog");
}
// Instances are rows of the activityScene table; there is no table called "instance" behind this
// getter.
std::shared_ptr<const ActivitySceneSDS> StaticData::getInstance(int id) {
    return lookup<ActivitySceneSDS>("activityScene", id, "activityScene");
}
std::shared_ptr<const EndlessSDS> StaticData::getEndless(int id) {
    return lookup<EndlessSDS>("endless", id, "endless");
}
std::shared_ptr<const EndlessDifficultySDS> StaticData::getEndlessDifficulty(int id) {
    return lookup<EndlessDifficultySDS>("endlessDifficulty", id, "endlessDifficulty");
}
// The level is used as the row id exactly as given. Unlike the level curves, this getter and the
// two after it do not clamp it to the table's range.
std::shared_ptr<const RaidSDS> StaticData::getRaid(int level) { return lookup<RaidSDS>("raid", level, "raid"); }
std::shared_ptr<const RaidMengSDS> StaticData::getRaidMeng(int level) {
    return lookup<RaidMengSDS>("raidMeng", level, "raidMeng");
}
std::shared_ptr<const PvpExpSDS> StaticData::getPvpExp(int level) {
    return lookup<PvpExpSDS>("pvpExp", level, "pvpExp");
}
std::shared_ptr<const PvpParamSDS> StaticData::getPvpParamSDS(int id) {
    return lookup<PvpParamSDS>("pvpParam", id, "PvpParamSDS");
}
std::shared_ptr<const ItemSDS> StaticData::getItem(int id) { return lookup<ItemSDS>("item", id, "item"); }
std::shared_ptr<const ShopItemSDS> StaticData::getShopItem(int id) {
    return lookup<ShopItemSDS>("shopItem", id, "shopItem");
}
std::shared_ptr<const SupportItemSDS> StaticData::getSupportItem(int id) {
    return lookup<SupportItemSDS>("supportItem", id, "supportItem");
}
std::shared_ptr<const DropGroupSDS> StaticData::getDropGroup(int id) {
    return lookup<DropGroupSDS>("dropGroup", id, "dropGroup");
}
std::shared_ptr<const BowLevelSDS> StaticData::getBow(int id) { return lookup<BowLevelSDS>("bowLevel", id, "bowlevel"); }
std::shared_ptr<const BowAtkLevelSDS> StaticData::getBowAtkLevel(int id) {
    return lookup<BowAtkLevelSDS>("bowAtkLevel", id, "bowAtkLevel");
}
std::shared_ptr<const BowSpeedLevelSDS> StaticData::getBowSpeedLevel(int id) {
    return lookup<BowSpeedLevelSDS>("bowSpeedLevel", id, "bowSpeedLevel");
}
std::shared_ptr<const WallTalentSDS> StaticData::getWallTalent(int id) {
    return lookup<WallTalentSDS>("wallTalent", id, "wallTalent");
}
// Gives the row itself for the exact id. getWholeLvExp reads the same table but clamps the level
// first and returns only the value.
std::shared_ptr<const ExpSDS> StaticData::getPlayerExp(int id) { return lookup<ExpSDS>("playerExp", id, "playerExp"); }
std::shared_ptr<const ExpSDS> StaticData::getHeroExp(int id) { return lookup<ExpSDS>("heroExp", id, "heroExp"); }
std::shared_ptr<const ActivitySDS> StaticData::getActivity(int id) {
    return lookup<ActivitySDS>("activity", id, "activity");
}
std::shared_ptr<const GrowthFundSDS> StaticData::getGrowthFund(int id) {
    return lookup<GrowthFundSDS>("growthFund", id, "growthFund");
}
std::shared_ptr<const MultiLoginSDS> StaticData::getMultiLogin(int id) {
    return lookup<MultiLoginSDS>("multiLogin", id, "multiLogin");
}
std::shared_ptr<const GiftExchangeSDS> StaticData::getGiftExchange(int id) {
    return lookup<GiftExchangeSDS>("giftExchange", id, "giftExchange");
}
std::shared_ptr<const HelpSDS> StaticData::getHelp(int id) { return lookup<HelpSDS>("help", id, "help"); }
std::shared_ptr<const LocalNotificationSDS> StaticData::getLocalNotification(int id) {
    return lookup<LocalNotificationSDS>("localNotification", id, "localNotification");
}
std::shared_ptr<const RandomNameSDS> StaticData::getRanDomName(int id) {
    return lookup<RandomNameSDS>("randomName", id, "randomName");
}
std::shared_ptr<const TutorialSDS> StaticData::getTutorial(int id) {
    // The name is fetched once and used as both table and label, so the two agree.
    const std::string& table = tutorialTable();
    return lookup<TutorialSDS>(table, id, table);
}

std::vector<std::string> StaticData::getForbiddenWordsSds(int id) {
    auto row = lookup<ForbiddenWordsSDS>("forbiddenWords", id, "ForbiddenWordsSDS");
    // A missing row gives an empty list, so callers can loop over the result without a test.
    return row ? row->words() : std::vector<std::string>{};
}

std::shared_ptr<const PaySDS> StaticData::getPay(int id) {
    auto row = lookup<PaySDS>(payMapName, id, payMapName);
    // A disabled row is treated like a missing one. Callers such as getCashShopIconUrl then use
    // their fallback.
    return row && row->enable() ? row : nullptr;
}

const StaticDataMap& StaticData::getGrowthFundMap() { return getMapByKey("growthFund"); }
const StaticDataMap& StaticData::getLocalNotifications() { return getMapByKey("localNotification"); }

// ---- Searches.

std::shared_ptr<const BossDialogSDS> StaticData::getBossDialog(int monsterId, int sceneId, int levelId) {
    // All three ids must match. A 0 is compared like any other number and does not stand for
    // "any".
    auto row = firstWhere<BossDialogSDS>("bossDialog", [&](const BossDialogSDS& d) {
        return d.monsterID() == monsterId && d.sceneID() == sceneId && d.levelID() == levelId;
    });
    if (!row) {
        engine::trace("get boss dialog not found, monster id " + std::to_string(monsterId) + " sceneID " +
                      std::to_string(sceneId) + " levelID " + std::to_string(levelId));
    }
    return row;
}

// The grade is matched against evolutionNum, not against the row's key, which is why this is a
// search and not a lookup by id.
std::shared_ptr<const HeroEvolutionSDS> StaticData::getHeroEvoSDSByGrade(int grade) {
    return firstWhere<HeroEvolutionSDS>("heroEvolution",
                                        [&](const HeroEvolutionSDS& e) { return e.evolutionNum() == grade; });
}

// If several levels carry the same bonusLv, the first in the map's order is returned.
std::shared_ptr<const PvpExpSDS> StaticData::getPvpExpByBonusLv(int bonusLv) {
    return firstWhere<PvpExpSDS>("pvpExp", [&](const PvpExpSDS& e) { return e.bonusLv() == bonusLv; });
}

// Several rows may share one server step, so the step alone is not enough: the row must also be
// marked as first.
std::shared_ptr<const TutorialSDS> StaticData::getFirstTutorialByServerStep(int serverStep) {
    return firstWhere<TutorialSDS>(
        "tutorial", [&](const TutorialSDS& t) { return t.serverStep() == serverStep && t.isFirst(); });
}

// Null means that no row of this step has the reset flag, or that the step does not occur at all.
std::shared_ptr<const TutorialSDS> StaticData::getResetFlagByServerStep(int serverStep) {
    return firstWhere<TutorialSDS>(
        "tutorial", [&](const TutorialSDS& t) { return t.serverStep() == serverStep && t.resetGameFlag(); });
}

// ---- Row counts.

int StaticData::getMaxLv() { return rowCount("playerExp"); }
// A row count equals the highest level only while the keys run from 1 to N without a gap. With
// keys 1, 2 and 4 the count would be 3, and the curves would never read row 4.
int StaticData::getHeroMaxLv() { return rowCount("heroExp"); }
int StaticData::getSkillMaxLv() { return rowCount("skillExp"); }
int StaticData::getMaxPvpLv() { return rowCount("pvpExp"); }
int StaticData::getMaxBowAtkLv() { return rowCount("bowAtkLevel"); }
int StaticData::getMaxBowSpdLv() { return rowCount("bowSpeedLevel"); }
int StaticData::getMaxBowLevel() { return rowCount("bowLevel"); }
int StaticData::getTutorialStepLen() { return rowCount("tutorial"); }

// ---- Lists.

std::vector<int> StaticData::getAllHeroIDs(bool every, bool anyClass) {
    // With every set, the whole table is returned and anyClass has no effect.
    if (every) return allIds("hero");
    return idsWhere<HeroSDS>("hero", [&](const HeroSDS& h) {
        return h.enable() == 1 && (anyClass || h.classType() == 0);
    });
}

std::vector<int> StaticData::getGameManulHeroIDs() {
    return idsWhere<HeroSDS>("hero", [](const HeroSDS& h) {
        // A wider range than in getAllHeroIDs: a hero whose enable is 2 or 3 is listed here but is
        // left out there unless every is set.
        return h.enable() >= 1 && h.enable() <= 3 && h.classType() == 0;
    });
}

std::vector<int> StaticData::getAllSceneIDs(bool every, bool hard) {
    if (every) return allIds("scene");
    // Normal and hard mode have separate flags in the same row, so a scene can be open in one and
    // closed in the other.
    return idsWhere<SceneSDS>("scene", [&](const SceneSDS& s) { return hard ? s.hEnable() : s.enable(); });
}

std::vector<int> StaticData::getAllPayIDs() {
    return idsWhere<PaySDS>(payMapName, [](const PaySDS& p) { return p.enable(); });
}

// Returns the id of the enabled row with the largest amount, not the largest id. With amounts 6,
// 30 and 30 for ids 1, 2 and 3, visited in that order, the result is 2, because a tie does not
// replace the earlier row. Without an enabled row it is 0.
int StaticData::getMaxPayID() {
    int best = 0;
    int bestAmount = 0;
    bool found = false;
    for (const auto& [key, row] : getMapByKey(payMapName)) {
        auto pay = rowOf<PaySDS>(row);
        if (!pay->enable()) continue;
        // found lets the first enabled row in whatever its amount; comparing with the initial 0
        // alone would pass over a row whose amount is 0.
        if (!found || pay->amount() > bestAmount) {
            found = true;
            best = key;
            bestAmount = pay->amount();
        }
    }
    return best;
}

// Orders from high to low: sortFun(2, 5) is 1, so 5 goes before 2.
int StaticData::sortFun(int a, int b) {
    if (a < b) return 1;
    if (a > b) return -1;
    return 0;
}

// Orders by ascending id, the opposite direction to sortFun. The search for a rank's band depends
// on this.
int StaticData::endlessRewardSort(const EndlessRewardSDS& a, const EndlessRewardSDS& b) {
    if (a.id() < b.id()) return -1;
    if (a.id() > b.id()) return 1;
    return 0;
}

std::vector<int> StaticData::getAllItemIDs() {
    std::vector<int> ids = allIds("item");
    // The comparison with 0 turns the three-way result into the strict "goes before" test that
    // std::stable_sort requires. The ids 3, 10 and 7 come out as 10, 7 and 3.
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) { return sortFun(a, b) < 0; });
    return ids;
}

std::vector<int> StaticData::getAllSupportItemIDs() { return allIds("supportItem"); }
std::vector<int> StaticData::getAllMultiLoginIDs() { return allIds("multiLogin"); }

std::vector<std::shared_ptr<const ShopItemSDS>> StaticData::getAllShopItem() {
    std::vector<std::shared_ptr<const ShopItemSDS>> rows;
    for (const auto& [key, row] : getMapByKey("shopItem")) {
        auto item = rowOf<ShopItemSDS>(row);
        // Rows with shopId 0 are left out. The others are shared with the table, not copied.
        if (item->shopId() != 0) rows.push_back(item);
    }
    return rows;
}

std::vector<std::shared_ptr<const PayRewardSDS>> StaticData::getAllPayReward() {
    std::vector<std::shared_ptr<const PayRewardSDS>> rows;
    for (const auto& [key, row] : getMapByKey("payReward")) rows.push_back(rowOf<PayRewardSDS>(row));
    return rows;
}

std::string StaticData::getRandomTip() {
    const std::vector<StaticDataRow> rows = getMapByKey("tips").getValues();
    // Returns early so that randomValueInArr is never asked to pick from an empty list.
    if (rows.empty()) return "";
    // A tip row without a text also gives an empty string.
    return rowOf<TipsSDS>(Random::randomValueInArr(rows))->value().value_or("");
}

// Lists the sets whose heroes are all in the given line-up. Each hero is first replaced by the one
// it stands in for: if hero 105 has 5 as setInsteadHeroID, the input 105 and 7 becomes 5 and 7.
// That completes a set of 5 and 7, but not one of 5, 7 and 9.
std::vector<int> StaticData::getHeroSetIDsByWorkingHeros(const std::vector<int>& heroIds) {
    std::vector<int> lineUp;
    lineUp.reserve(heroIds.size());
    for (int id : heroIds) {
        auto hero = getHero(id);
        const int instead = hero ? hero->setInsteadHeroID() : 0;
        lineUp.push_back(instead != 0 ? instead : id);
    }
    return idsWhere<HeroSetSDS>("heroSet", [&](const HeroSetSDS& set) {
        if (set.id() == 0) return false;
        // Set members are stored as text and converted for the comparison with the int ids. A set
        // without members passes, since all_of is true for an empty range.
        return std::all_of(set.heros().begin(), set.heros().end(), [&](const std::string& member) {
            return std::find(lineUp.begin(), lineUp.end(), changeType(0, member)) != lineUp.end();
        });
    });
}

std::vector<int> StaticData::getHeroSetIDsByHeroID(int heroId) {
    auto hero = getHero(heroId);
    const int instead = hero ? hero->setInsteadHeroID() : 0;
    // Here the id is turned into text and compared with the members as they are written: 7 matches
    // "7" but not "07". The line-up search above converts the members instead.
    const std::string text = std::to_string(instead != 0 ? instead : heroId);
    return idsWhere<HeroSetSDS>("heroSet", [&](const HeroSetSDS& set) {
        return std::find(set.heros().begin(), set.heros().end(), text) != set.heros().end();
    });
}

int StaticData::getEndlessDailyRewardDropGroupByRank(int rank) {
    std::vector<std::shared_ptr<const EndlessRewardSDS>> bands;
    for (const auto& [key, row] : getMapByKey("endlessReward")) bands.push_back(rowOf<EndlessRewardSDS>(row));
    // The loop below takes the first band that fits, so the bands must be in ascending order. The
    // sort makes that independent of the order in the map.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const auto& a, const auto& b) { return endlessRewardSort(*a, *b) < 0; });
    for (const auto& band : bands) {
        // A band's id is the last rank it covers. With bands 1, 10 and 50, rank 7 gets the drop
        // group of band 10 and rank 50 that of band 50, while rank 51 falls through to 0.
        if (band->id() >= rank) return band->dropGroup();
    }
    return 0;
}

int StaticData::getTowerGameRewardByRank(int towerId, int rank) {
    // Must come before the cast below: rank 0 would turn into index -1, a huge unsigned number,
    // and would earn the default reward.
    if (rank < 1) return 0;
    auto tower = getEndlessDifficulty(towerId);
    if (!tower) return 0;
    const auto& ranks = tower->rankReward();
    // Ranks count from 1 and the list from 0. With three entries, rank 3 reads index 2, and rank 4
    // and beyond get the default reward.
    if (static_cast<std::size_t>(rank - 1) >= ranks.size()) return tower->defaultReward();
    return changeType(0, ranks[static_cast<std::size_t>(rank - 1)]);
}

// ---- Level curves.

int StaticData::getWholeLvExp(int level) { return wholeExp("playerExp", level); }
// Each curve hands its own whole-value function to the same helper, so the player, hero, skill and
// pvp curves follow one rule for the step.
int StaticData::getLvUpNeededExp(int level) { return neededExp(getWholeLvExp, level); }
int StaticData::getLvByTotalExp(int totalExp) { return expLevelOfTotal("playerExp", totalExp); }
int StaticData::getHeroWholeLvExp(int level) { return wholeExp("heroExp", level); }
int StaticData::getHeroLvUpNeededExp(int level) { return neededExp(getHeroWholeLvExp, level); }
int StaticData::getHeroLvByTotalExp(int totalExp) { return expLevelOfTotal("heroExp", totalExp); }
int StaticData::getSkillWholeLvExp(int level) { return wholeExp("skillExp", level); }
int StaticData::getSkillLvUpNeededExp(int level) { return neededExp(getSkillWholeLvExp, level); }
int StaticData::getSkillLvByTotalExp(int totalExp) { return expLevelOfTotal("skillExp", totalExp); }
int StaticData::getWholePvpLvExp(int level) { return pvpWholeExp(level); }
int StaticData::getPvpLvUpNeededExp(int level) { return neededExp(pvpWholeExp, level); }
// Calls levelOfTotal directly, because expLevelOfTotal reads its rows as ExpSDS.
int StaticData::getPvpLvByTotalExp(int totalExp) { return levelOfTotal(pvpWholeExp, getMaxPvpLv(), totalExp); }
// For a level that starts at 300, a total of 420 gives 120. A total below the start, such as 250,
// gives 0 and not a negative number.
int StaticData::getExpIntoLv(int level, int totalExp) {
    return detail::truncToInt(expInto(getWholeLvExp(level), totalExp));
}
int StaticData::getHeroExpIntoLv(int level, int totalExp) {
    return detail::truncToInt(expInto(getHeroWholeLvExp(level), totalExp));
}
// Skill totals can have a fraction, so this one stays a double: with a start of 300, a total of
// 320.5 gives 20.5.
double StaticData::getSkillExpIntoLv(int level, double totalExp) {
    return expInto(getSkillWholeLvExp(level), totalExp);
}
int StaticData::getPvpExpIntoLv(int level, int totalExp) {
    return detail::truncToInt(expInto(pvpWholeExp(level), totalExp));
}

// ---- Resource paths.

std::string StaticData::getDataPath(std::string_view name) { return "res/data/" + std::string(name) + ".xml"; }
std::string StaticData::getConfigPath() { return "res/data/config.xml"; }
// The path must bring its own file extension. Only getDataPath adds ".xml".
std::string StaticData::getSceneLevelPath(std::string_view path) { return "res/data/level/" + std::string(path); }
std::string StaticData::getHSceneLevelPath(std::string_view path) { return "res/data/hlevel/" + std::string(path); }
std::string StaticData::getInstanceLevelPath(std::string_view path) {
    return "res/data/instance/" + std::string(path);
}
std::string StaticData::getTutorialScenePath() { return "res/data/level/cutscene.xml"; }
// This function and the two after it build the same path for the same name.
std::string StaticData::getSheetPath(std::string_view name) { return "res/sheet/" + std::string(name); }
std::string StaticData::getQel02SheetPath(std::string_view name) { return "res/sheet/" + std::string(name); }
std::string StaticData::getBaseUIPath(std::string_view name) { return "res/sheet/" + std::string(name); }
std::string StaticData::getSceneThumbUrl(std::string_view name) { return "res/icon/sceneThumb/" + std::string(name); }

std::string StaticData::getHeroAvatarPath(int heroId) {
    auto hero = getHero(heroId);
    // The fallback is a file name in the same folder, so the caller gets a complete path even for
    // an unknown hero.
    return "res/icon/avatar/" + (hero ? hero->avatar() : std::string("null.atf"));
}

std::string StaticData::getCashShopIconUrl(int payId) {
    auto pay = getPay(payId);
    // getPay hides disabled rows, so a disabled offer gets the fallback icon as well.
    return "res/icon/cashShop/" + (pay ? pay->icon() : std::string("null.atf"));
}

std::string StaticData::getCashShopBannerUrl(std::string_view name) {
    return "res/icon/cashShop/" + std::string(name);
}
std::string StaticData::getShopIcon(std::string_view name) { return "res/icon/shop/" + std::string(name); }

std::string StaticData::getSupportItemIconPath(int supportItemId) {
    auto item = getSupportItem(supportItemId);
    return "res/icon/supportItem/" + (item ? item->icon() : std::string(".atf"));
}

// Adds the extension itself, unlike the icon builders around it, so the name must come without
// one.
std::string StaticData::getBoltPath(std::string_view name) { return "res/icon/bolt/" + std::string(name) + ".atf"; }

// This path and the item, skill, shop item, buff and wall talent ones below start at the icon's
// own folder. They lack the "res/icon/" that getHeroAvatarPath puts in front.
std::string StaticData::getHeroIconUrl(int heroId) {
    auto hero = getHero(heroId);
    return "hero/" + (hero ? hero->icon() : std::string("null.atf"));
}

std::string StaticData::getItemIconPath(int itemId) {
    auto item = getItem(itemId);
    // An unknown item gives just "item/", with no file name. The shop item, buff and wall talent
    // paths do the same, while hero and skill icons fall back to "null.atf".
    return "item/" + (item ? item->icon() : std::string());
}

std::string StaticData::getSkillIconPath(int skillId) {
    auto skill = getSkill(skillId);
    return "skill/" + (skill ? skill->icon() : std::string("null.atf"));
}

std::string StaticData::getShopItemIconPath(int shopItemId) {
    auto item = getShopItem(shopItemId);
    return "shopItem/" + (item ? item->icon() : std::string());
}

std::string StaticData::getBuffIconPath(int buffId) {
    auto buff = getBuff(buffId);
    return "buff/" + (buff ? buff->icon() : std::string());
}

std::string StaticData::getWallTalentIconUrl(int talentId) {
    auto talent = getWallTalent(talentId);
    return "wallTalent/" + (talent ? talent->icon() : std::string());
}

// Every platform other than Android uses the iOS folder. The result ends in "/", so callers append
// to it directly.
std::string StaticData::getSoundBaseDir() { return Platform::type == Platform::TYPE_ANDROID ? "soundAndriod/" : "soundIOS/"; }
std::string StaticData::getBGMUrl(std::string_view name) { return getSoundBaseDir() + "bgm/" + std::string(name); }
std::string StaticData::getFXUrl(std::string_view name) { return getSoundBaseDir() + "fx/" + std::string(name); }
// Puts the storage folder in front of the path that getFXUrl gives relative to the sound folder's
// parent.
std::string StaticData::getAndriodFXUrl(std::string_view name) {
    return getAndroidLocalStorePath() + "/" + getFXUrl(name);
}
std::string StaticData::getAndroidLocalStorePath() {
    return engine::FileStorage::rootDir(engine::Root::Storage).string();
}

// ---- Consistency pass.

void StaticData::check() {
    // The rows found by this pass are dropped and nothing is returned or repaired, so an id
    // without a row can only be reported by the lookup itself.
    for (const auto& [key, row] : getMapByKey("heroSet")) {
        for (const auto& hero : rowOf<HeroSetSDS>(row)->heros()) (void)getHero(changeType(0, hero));
    }
    for (const auto& [key, row] : getMapByKey("skill")) {
        auto skill = rowOf<SkillSDS>(row);
        // The four buff lists are visited through pointers, so none is copied. The local skill
        // keeps their row alive meanwhile.
        for (const auto* list : {&skill->hitDebuffs(), &skill->wallBuffs(), &skill->bowBuffs(), &skill->heroBuffs()}) {
            for (const auto& buff : *list) (void)getBuff(changeType(0, buff));
        }
    }
}

}  // namespace varnholt
