/*
 * Keeps the named tables of rows, converts element text to typed values and finds rows by id. The
 * first access through sourceMap() registers the game's tables, still without rows; initMap()
 * later builds the rows of one table from a parsed document and swaps them in. Readers take a
 * table's map from getMapByKey() and pass it to getDataByID(), which falls back to the first row.
 * The registry and its filled flag are function-local statics shared by all of these calls.
 */
#include "data/staticData/StaticData.h"

#include <cmath>
#include <cstring>
#include <utility>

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
#include "data/staticData/detail/NumberText.h"
#include "engine/core/Trace.h"
#include "platform/PlatformManager.h"

namespace varnholt {

namespace {

// One lasting object, because getMapByKey returns a reference that must outlive the call.
const StaticDataMap& emptyMap() {
    static const StaticDataMap map;
    return map;
}

}  // namespace

// The unnamed first argument only selects the overload. The text is read as a double first and
// then narrowed, so a text with a fraction goes through the same reader as a real.
int StaticData::changeType(int, std::string_view value, std::string_view, std::string_view, int) {
    return detail::toInt32(detail::readNumber(value));
}

double StaticData::changeType(double, std::string_view value, std::string_view, std::string_view, int) {
    double v = detail::readNumber(value);
    // A NaN from the reader is stored as 0, so it cannot spread into later arithmetic or make
    // comparisons fail.
    return std::isnan(v) ? 0.0 : v;
}

std::string StaticData::changeType(const std::string&, std::string_view value, std::string_view, std::string_view,
                                   int) {
    // Only the exact text "0" becomes empty; "00" and "0.0" are kept as they are.
    return value == "0" ? std::string() : std::string(value);
}

std::optional<std::string> StaticData::changeType(const std::optional<std::string>& current, std::string_view value,
                                                  std::string_view name, std::string_view className, int id) {
    // An unset text takes the text unchanged; once set it is a text like any other.
    if (!current) return std::string(value);
    // The dereferenced value picks the std::string overload, so this does not call itself. "0"
    // therefore gives an optional that holds an empty string, not an unset one.
    return changeType(*current, value, name, className, id);
}

// The comparison is exact: "TRUE", "1.0" and an empty text all give false.
bool StaticData::changeType(bool, std::string_view value, std::string_view, std::string_view, int) {
    return value == "true" || value == "1";
}

std::vector<std::string> StaticData::changeType(const std::vector<std::string>&, std::string_view value,
                                                std::string_view, std::string_view, int) {
    std::vector<std::string> parts;
    // Without this check an empty text would give one empty part instead of an empty list.
    if (value.empty()) return parts;
    for (;;) {
        auto cut = value.find('$');
        // With no "$" left, cut is npos and substr takes the whole rest, so the last part is added
        // before the loop ends. "a$" gives "a" and "".
        parts.emplace_back(value.substr(0, cut));
        if (cut == std::string_view::npos) break;
        // Must stay after the npos check: npos + 1 wraps to 0, nothing would be removed and the
        // loop would not end.
        value.remove_prefix(cut + 1);
    }
    return parts;
}

// A row without the key element gets key 0, so several such rows in one table share that key. An
// empty key element yields the text "", not null, and still goes through the conversion.
int staticDataRowKey(const pugi::xml_node& row, const char* keyName) {
    const pugi::xml_node key = row.child(keyName);
    if (!key) return 0;
    const char* text = key.child_value();
    int id = 0;
    return detail::readPlainInt(text, id) ? id : StaticData::changeType(0, text);
}

// Keeps document order and skips comments and loose text between the rows. The nodes are handles
// into the document, which must outlive the returned vector.
std::vector<pugi::xml_node> staticDataRowElements(const pugi::xml_node& root) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node e = root.first_child(); e; e = e.next_sibling())
        if (e.type() == pugi::node_element) out.push_back(e);
    return out;
}

// The result does not tell a found row from the fall-back: asked for 9 in a table of 1 to 3, it
// traces and returns the row at begin(). A caller that must know the difference has to check for
// the id itself.
StaticDataRow StaticData::getDataByID(int id, const StaticDataMap& map, std::string_view label) {
    if (const auto* row = map.find(id)) return *row;
    engine::trace(std::string(label) + " data (id =" + std::to_string(id) + ") not found, use default instead");
    return map.isEmpty() ? nullptr : map.begin()->second;
}

namespace {

// The bare registry, without the filling that sourceMap() sets off; reset() needs it in this form
// to clear it.
HashMap<std::string, std::shared_ptr<StaticDataVO>>& registryTables() {
    static HashMap<std::string, std::shared_ptr<StaticDataVO>> map;
    return map;
}

bool& registryFilled() {
    static bool registered = false;
    return registered;
}

}  // namespace

HashMap<std::string, std::shared_ptr<StaticDataVO>>& StaticData::sourceMap() {
    auto& map = registryTables();
    if (!registryFilled()) {
        // Set before the filling, because addNewMap calls sourceMap() again for each table; with
        // the flag still false that would recurse without end.
        registryFilled() = true;
        initResourceMap();
    }
    return map;
}

void StaticData::reset() {
    // Cleared first, since addNewMap keeps a name that is already present and the old rows would
    // survive. A StaticDataVO still held through getVoByName lives on outside the registry, but a
    // reference from getMapByKey does not keep its table alive.
    registryTables().clear();
    // Also covers a reset before any other use: the first addNewMap then finds the flag set and
    // starts no second filling inside this one.
    registryFilled() = true;
    initResourceMap();
}

void StaticData::addNewMap(const std::string& name, SdsClass sdsClass, const std::string& indexElementName) {
    auto& map = sourceMap();
    // The first registration wins. As sourceMap() has already registered the game's tables, adding
    // "hero" from outside leaves the table with HeroSDS rows in place.
    if (map.containsKey(name)) return;
    map.add(name, std::make_shared<StaticDataVO>(name, sdsClass, indexElementName));
}

std::shared_ptr<StaticDataVO> StaticData::getVoByName(const std::string& name) { return sourceMap().getValue(name); }

std::vector<std::string> StaticData::getAllMapNames() { return sourceMap().getKeys(); }

const StaticDataMap& StaticData::getMapByKey(const std::string& name) {
    const auto* vo = sourceMap().find(name);
    return vo ? (*vo)->map : emptyMap();
}

void StaticData::initMap(const pugi::xml_document& doc, const std::string& name) {
    auto vo = getVoByName(name);
    if (!vo) return;
    // A class without a build function can be registered by name alone; its table keeps the rows
    // it has and the trace names the class.
    if (!vo->sdsClass.build) {
        engine::trace("table " + name + " has no row class " + std::string(vo->sdsClass.name) + " yet, not filled");
        return;
    }
    StaticDataMap rows;
    vo->sdsClass.build(doc.document_element(), vo->indexElementName.c_str(), rows);
    // Assigns into the same map object, so a reference from getMapByKey shows the new rows
    // afterwards. Rows are replaced, not merged: an id missing from the new document is gone.
    vo->map = std::move(rows);
}

// The tables in the order of registration.
void StaticData::initResourceMap() {
    // Shared by three tables with the same row layout; each still gets a StaticDataVO and rows of
    // its own.
    const SdsClass expSds = SdsClass::of<ExpSDS>("ExpSDS");
    const SdsClass tutorialSds = SdsClass::of<TutorialSDS>("TutorialSDS");
    // The calls here leave indexElementName at its default, so these tables are keyed by the "id"
    // element.
    addNewMap("hero", SdsClass::of<HeroSDS>("HeroSDS"));
    addNewMap("playerExp", expSds);
    addNewMap("heroExp", expSds);
    addNewMap("skillExp", expSds);
    addNewMap("scene", SdsClass::of<SceneSDS>("SceneSDS"));
    addNewMap("skill", SdsClass::of<SkillSDS>("SkillSDS"));
    addNewMap("randomName", SdsClass::of<RandomNameSDS>("RandomNameSDS"));
    addNewMap("sceneLevel", SdsClass::of<SceneLevelSDS>("SceneLevelSDS"));
    addNewMap("bowLevel", SdsClass::of<BowLevelSDS>("BowLevelSDS"));
    addNewMap("activity", SdsClass::of<ActivitySDS>("ActivitySDS"));
    // The name comes from the platform, so it is stored before it is used as the key, and later
    // lookups can find the table under payMapName.
    payMapName = PlatformManager::payMapName();
    addNewMap(payMapName, SdsClass::of<PaySDS>("PaySDS"));
    addNewMap("item", SdsClass::of<ItemSDS>("ItemSDS"));
    addNewMap("heroSet", SdsClass::of<HeroSetSDS>("HeroSetSDS"));
    addNewMap("dropGroup", SdsClass::of<DropGroupSDS>("DropGroupSDS"));
    addNewMap("tips", SdsClass::of<TipsSDS>("TipsSDS"));
    addNewMap("shopItem", SdsClass::of<ShopItemSDS>("ShopItemSDS"));
    addNewMap("tutorial", tutorialSds);
    addNewMap("tutorialNewplatform", tutorialSds);
    addNewMap("multiLogin", SdsClass::of<MultiLoginSDS>("MultiLoginSDS"));
    addNewMap("supportItem", SdsClass::of<SupportItemSDS>("SupportItemSDS"));
    addNewMap("bossDialog", SdsClass::of<BossDialogSDS>("BossDialogSDS"));
    addNewMap("endless", SdsClass::of<EndlessSDS>("EndlessSDS"));
    addNewMap("bowAtkLevel", SdsClass::of<BowAtkLevelSDS>("BowAtkLevelSDS"));
    addNewMap("bowSpeedLevel", SdsClass::of<BowSpeedLevelSDS>("BowSpeedLevelSDS"));
    addNewMap("endlessReward", SdsClass::of<EndlessRewardSDS>("EndlessRewardSDS"));
    addNewMap("payReward", SdsClass::of<PayRewardSDS>("PayRewardSDS"));
    addNewMap("heroEvolution", SdsClass::of<HeroEvolutionSDS>("HeroEvolutionSDS"));
    addNewMap("mSkill", SdsClass::of<MSkillSDS>("MSkillSDS"));
    addNewMap("raid", SdsClass::of<RaidSDS>("RaidSDS"));
    addNewMap("raidMeng", SdsClass::of<RaidMengSDS>("RaidMengSDS"));
    addNewMap("activityScene", SdsClass::of<ActivitySceneSDS>("ActivitySceneSDS"));
    addNewMap("buff", SdsClass::of<BuffSDS>("BuffSDS"));
    addNewMap("wallTalent", SdsClass::of<WallTalentSDS>("WallTalentSDS"));
    addNewMap("sceneDialog", SdsClass::of<SceneDialogSDS>("SceneDialogSDS"));
    addNewMap("help", SdsClass::of<HelpSDS>("HelpSDS"));
    addNewMap("endlessDifficulty", SdsClass::of<EndlessDifficultySDS>("EndlessDifficultySDS"));
    addNewMap("pvpExp", SdsClass::of<PvpExpSDS>("PvpExpSDS"));
    addNewMap("pvpParam", SdsClass::of<PvpParamSDS>("PvpParamSDS"));
    addNewMap("localNotification", SdsClass::of<LocalNotificationSDS>("LocalNotificationSDS"));
    addNewMap("growthFund", SdsClass::of<GrowthFundSDS>("GrowthFundSDS"));
    addNewMap("giftExchange", SdsClass::of<GiftExchangeSDS>("GiftExchangeSDS"));
    // A further table needs a line in this list too: initMap ignores a document whose name is not
    // registered, and getMapByKey answers with the empty map.
    addNewMap("forbiddenWords", SdsClass::of<ForbiddenWordsSDS>("ForbiddenWordsSDS"));
}

}  // namespace varnholt
