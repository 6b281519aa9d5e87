#include "data/staticData/StaticData.h"

#include <cmath>
#include <utility>

#include "data/staticData/detail/NumberText.h"
#include "engine/core/Trace.h"
#include "platform/PlatformManager.h"

namespace varnholt {

namespace {

const StaticDataMap& emptyMap() {
    static const StaticDataMap map;
    return map;
}

}  // namespace

int StaticData::changeType(int, std::string_view value, std::string_view, std::string_view, int) {
    return detail::toInt32(detail::readNumber(value));
}

double StaticData::changeType(double, std::string_view value, std::string_view, std::string_view, int) {
    double v = detail::readNumber(value);
    return std::isnan(v) ? 0.0 : v;
}

std::string StaticData::changeType(const std::string&, std::string_view value, std::string_view, std::string_view,
                                   int) {
    return value == "0" ? std::string() : std::string(value);
}

std::optional<std::string> StaticData::changeType(const std::optional<std::string>& current, std::string_view value,
                                                  std::string_view name, std::string_view className, int id) {
    // An unset text takes the text unchanged; once set it is a text like any other.
    if (!current) return std::string(value);
    return changeType(*current, value, name, className, id);
}

bool StaticData::changeType(bool, std::string_view value, std::string_view, std::string_view, int) {
    return value == "true" || value == "1";
}

std::vector<std::string> StaticData::changeType(const std::vector<std::string>&, std::string_view value,
                                                std::string_view, std::string_view, int) {
    std::vector<std::string> parts;
    if (value.empty()) return parts;
    for (;;) {
        auto cut = value.find('$');
        parts.emplace_back(value.substr(0, cut));
        if (cut == std::string_view::npos) break;
        value.remove_prefix(cut + 1);
    }
    return parts;
}

int staticDataRowKey(const pugi::xml_node& row, const char* keyName) {
    auto key = row.child(keyName);
    return key ? StaticData::changeType(0, key.child_value()) : 0;
}

StaticDataRow StaticData::getDataByID(int id, const StaticDataMap& map, std::string_view label) {
    if (const auto* row = map.find(id)) return *row;
    engine::trace(std::string(label) + " data (id =" + std::to_string(id) + ") not found, use default instead");
    return map.isEmpty() ? nullptr : map.begin()->second;
}

HashMap<std::string, std::shared_ptr<StaticDataVO>>& StaticData::sourceMap() {
    static HashMap<std::string, std::shared_ptr<StaticDataVO>> map;
    static bool registered = false;
    if (!registered) {
        registered = true;
        initResourceMap();
    }
    return map;
}

void StaticData::addNewMap(const std::string& name, SdsClass sdsClass, const std::string& indexElementName) {
    auto& map = sourceMap();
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
    if (!vo->sdsClass.build) {
        engine::trace("table " + name + " has no row class " + std::string(vo->sdsClass.name) + " yet, not filled");
        return;
    }
    StaticDataMap rows;
    vo->sdsClass.build(doc.document_element(), vo->indexElementName.c_str(), rows);
    vo->map = std::move(rows);
}

// The tables in the order of registration. Row classes still to be written are
// named here and registered without a builder until they exist; a written one
// takes its place as SdsClass::of<HeroSDS>("HeroSDS").
void StaticData::initResourceMap() {
    const SdsClass expSds = SdsClass::pending("ExpSDS");
    const SdsClass tutorialSds = SdsClass::pending("TutorialSDS");
    addNewMap("hero", SdsClass::pending("HeroSDS"));
    addNewMap("playerExp", expSds);
    addNewMap("heroExp", expSds);
    addNewMap("skillExp", expSds);
    addNewMap("scene", SdsClass::pending("SceneSDS"));
    addNewMap("skill", SdsClass::pending("SkillSDS"));
    addNewMap("randomName", SdsClass::pending("RandomNameSDS"));
    addNewMap("sceneLevel", SdsClass::pending("SceneLevelSDS"));
    addNewMap("bowLevel", SdsClass::pending("BowLevelSDS"));
    addNewMap("activity", SdsClass::pending("ActivitySDS"));
    payMapName = PlatformManager::payMapName();
    addNewMap(payMapName, SdsClass::pending("PaySDS"));
    addNewMap("item", SdsClass::pending("ItemSDS"));
    addNewMap("heroSet", SdsClass::pending("HeroSetSDS"));
    addNewMap("dropGroup", SdsClass::pending("DropGroupSDS"));
    addNewMap("tips", SdsClass::pending("TipsSDS"));
    addNewMap("shopItem", SdsClass::pending("ShopItemSDS"));
    addNewMap("tutorial", tutorialSds);
    addNewMap("tutorialNewplatform", tutorialSds);
    addNewMap("multiLogin", SdsClass::pending("MultiLoginSDS"));
    addNewMap("supportItem", SdsClass::pending("SupportItemSDS"));
    addNewMap("bossDialog", SdsClass::pending("BossDialogSDS"));
    addNewMap("endless", SdsClass::pending("EndlessSDS"));
    addNewMap("bowAtkLevel", SdsClass::pending("BowAtkLevelSDS"));
    addNewMap("bowSpeedLevel", SdsClass::pending("BowSpeedLevelSDS"));
    addNewMap("endlessReward", SdsClass::pending("EndlessRewardSDS"));
    addNewMap("payReward", SdsClass::pending("PayRewardSDS"));
    addNewMap("heroEvolution", SdsClass::pending("HeroEvolutionSDS"));
    addNewMap("mSkill", SdsClass::pending("MSkillSDS"));
    addNewMap("raid", SdsClass::pending("RaidSDS"));
    addNewMap("raidMeng", SdsClass::pending("RaidMengSDS"));
    addNewMap("activityScene", SdsClass::pending("ActivitySceneSDS"));
    addNewMap("buff", SdsClass::pending("BuffSDS"));
    addNewMap("wallTalent", SdsClass::pending("WallTalentSDS"));
    addNewMap("sceneDialog", SdsClass::pending("SceneDialogSDS"));
    addNewMap("help", SdsClass::pending("HelpSDS"));
    addNewMap("endlessDifficulty", SdsClass::pending("EndlessDifficultySDS"));
    addNewMap("pvpExp", SdsClass::pending("PvpExpSDS"));
    addNewMap("pvpParam", SdsClass::pending("PvpParamSDS"));
    addNewMap("localNotification", SdsClass::pending("LocalNotificationSDS"));
    addNewMap("growthFund", SdsClass::pending("GrowthFundSDS"));
    addNewMap("giftExchange", SdsClass::pending("GiftExchangeSDS"));
    addNewMap("forbiddenWords", SdsClass::pending("ForbiddenWordsSDS"));
}

}  // namespace varnholt
