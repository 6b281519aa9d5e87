#pragma once
// The process-wide registry of the design tables: every table by name, the row
// class of its rows, the rows by id once loaded, and the one lookup rule by id
// with a fall-back row on which the typed lookups are built. The tables are
// registered on first use; their files reach the registry through
// StaticDataLoader, which hands each parsed document to initMap.
//
// changeType is the single conversion of element text into a field: its
// overloads are chosen by the kind of the field's current value.
//
// The typed lookups, searches, lists, level curves and path builders that the
// rest of the game reads the tables through are in StaticDataLookups.cpp. None
// of them changes a table. A lookup by id never fails: a missing id gives the
// table's fall-back row and one trace line (nullptr only for an empty table).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "data/staticData/StaticDataVO.h"
#include "toolkit/ds/HashMap.h"

namespace varnholt {

class ActivitySDS;
class ActivitySceneSDS;
class BossDialogSDS;
class BowAtkLevelSDS;
class BowLevelSDS;
class BowSpeedLevelSDS;
class BuffSDS;
class DropGroupSDS;
class EndlessDifficultySDS;
class EndlessRewardSDS;
class EndlessSDS;
class ExpSDS;
class GiftExchangeSDS;
class GrowthFundSDS;
class HelpSDS;
class HeroEvolutionSDS;
class HeroSDS;
class HeroSetSDS;
class ItemSDS;
class LocalNotificationSDS;
class MSkillSDS;
class MultiLoginSDS;
class PaySDS;
class PayRewardSDS;
class PvpExpSDS;
class PvpParamSDS;
class RaidMengSDS;
class RaidSDS;
class RandomNameSDS;
class SceneDialogSDS;
class SceneLevelSDS;
class SceneSDS;
class ShopItemSDS;
class SkillSDS;
class SupportItemSDS;
class TipsSDS;
class TutorialSDS;
class WallTalentSDS;

class StaticData {
public:
    StaticData() = delete;

    // The name of this build's pay table, copied at registration; "" before.
    static inline std::string payMapName;

    // Every registered table name, in the registry's order.
    [[nodiscard]] static std::vector<std::string> getAllMapNames();
    // The rows of a table by id (the rows themselves). A name that was never
    // registered gives an empty map.
    [[nodiscard]] static const StaticDataMap& getMapByKey(const std::string& name);
    // Replaces the rows of the named table by those of the document (each child
    // element of its root is a row); an unregistered name is ignored. The new
    // rows replace the old ones only when all are built: a failure (an exception
    // from a row class) leaves the table as it was and is passed on.
    static void initMap(const pugi::xml_document& doc, const std::string& name);

    // The conversion of element text by the kind of the field's current value.
    // The last three arguments name the field for diagnostics only.
    [[nodiscard]] static int changeType(int current, std::string_view value, std::string_view name = "",
                                        std::string_view className = "", int id = 0);
    [[nodiscard]] static double changeType(double current, std::string_view value, std::string_view name = "",
                                           std::string_view className = "", int id = 0);
    [[nodiscard]] static std::string changeType(const std::string& current, std::string_view value,
                                                std::string_view name = "", std::string_view className = "",
                                                int id = 0);
    [[nodiscard]] static std::optional<std::string> changeType(const std::optional<std::string>& current,
                                                               std::string_view value, std::string_view name = "",
                                                               std::string_view className = "", int id = 0);
    [[nodiscard]] static bool changeType(bool current, std::string_view value, std::string_view name = "",
                                         std::string_view className = "", int id = 0);
    [[nodiscard]] static std::vector<std::string> changeType(const std::vector<std::string>& current,
                                                             std::string_view value, std::string_view name = "",
                                                             std::string_view className = "", int id = 0);
    // A bare literal is not a field value (it would pick the flag overload).
    static void changeType(const char* current, std::string_view value, std::string_view name = "",
                           std::string_view className = "", int id = 0) = delete;

    // The row under the id; otherwise one trace line
    // "<label> data (id =<id>) not found, use default instead" and the table's
    // fall-back row, its first one (nullptr for an empty table).
    [[nodiscard]] static StaticDataRow getDataByID(int id, const StaticDataMap& map,
                                                   std::string_view label = "undefine");

    // Registers one table (the registry's own list, and tests). A name that is
    // registered already keeps its table.
    static void addNewMap(const std::string& name, SdsClass sdsClass, const std::string& indexElementName = "id");
    // The table of that name, or nullptr.
    [[nodiscard]] static std::shared_ptr<StaticDataVO> getVoByName(const std::string& name);
    // The registry as a fresh run has it: the game's own tables registered
    // again (the pay table's name read anew) and empty until their files are
    // loaded; a table registered beyond them (a test's own) is forgotten.
    static void reset();

    // Whether the table of that name holds a row under the id, without the
    // "not found" line the lookups write before they give the first row: for
    // a caller that treats an id the table lacks as none.
    [[nodiscard]] static bool hasRow(const std::string& table, int id);

    // ---- Lookups by id (fall-back row and one trace line for a missing id).
    [[nodiscard]] static std::shared_ptr<const HeroSDS> getHero(int id);
    [[nodiscard]] static std::shared_ptr<const SkillSDS> getSkill(int id);
    // The skill row that really has that id: null for 0 or for an id the
    // table lacks (where getSkill gives its fall-back row).
    [[nodiscard]] static std::shared_ptr<const SkillSDS> findSkill(int id);
    [[nodiscard]] static std::shared_ptr<const BuffSDS> getBuff(int id);
    [[nodiscard]] static std::shared_ptr<const MSkillSDS> getMSkill(int id);
    [[nodiscard]] static std::shared_ptr<const HeroSetSDS> getHeroSet(int id);
    [[nodiscard]] static std::shared_ptr<const SceneSDS> getScene(int id);
    [[nodiscard]] static std::shared_ptr<const SceneLevelSDS> getSceneLevel(int id);
    [[nodiscard]] static std::shared_ptr<const SceneDialogSDS> getSceneDialog(int id);
    // A timed instance (table "activityScene").
    [[nodiscard]] static std::shared_ptr<const ActivitySceneSDS> getInstance(int id);
    [[nodiscard]] static std::shared_ptr<const EndlessSDS> getEndless(int id);
    [[nodiscard]] static std::shared_ptr<const EndlessDifficultySDS> getEndlessDifficulty(int id);
    // The raid and arena tables are keyed by a level and read like any id: a
    // level the table lacks (0, or one past its last row) gives the fall-back
    // row and the "not found" line.
    [[nodiscard]] static std::shared_ptr<const RaidSDS> getRaid(int level);
    [[nodiscard]] static std::shared_ptr<const RaidMengSDS> getRaidMeng(int level);
    [[nodiscard]] static std::shared_ptr<const PvpExpSDS> getPvpExp(int level);
    [[nodiscard]] static std::shared_ptr<const PvpParamSDS> getPvpParamSDS(int id);
    [[nodiscard]] static std::shared_ptr<const ItemSDS> getItem(int id);
    [[nodiscard]] static std::shared_ptr<const ShopItemSDS> getShopItem(int id);
    [[nodiscard]] static std::shared_ptr<const SupportItemSDS> getSupportItem(int id);
    [[nodiscard]] static std::shared_ptr<const DropGroupSDS> getDropGroup(int id);
    [[nodiscard]] static std::shared_ptr<const BowLevelSDS> getBow(int id);
    [[nodiscard]] static std::shared_ptr<const BowAtkLevelSDS> getBowAtkLevel(int id);
    [[nodiscard]] static std::shared_ptr<const BowSpeedLevelSDS> getBowSpeedLevel(int id);
    [[nodiscard]] static std::shared_ptr<const WallTalentSDS> getWallTalent(int id);
    [[nodiscard]] static std::shared_ptr<const ExpSDS> getPlayerExp(int id);
    [[nodiscard]] static std::shared_ptr<const ExpSDS> getHeroExp(int id);
    [[nodiscard]] static std::shared_ptr<const ActivitySDS> getActivity(int id);
    [[nodiscard]] static std::shared_ptr<const GrowthFundSDS> getGrowthFund(int id);
    [[nodiscard]] static std::shared_ptr<const MultiLoginSDS> getMultiLogin(int id);
    [[nodiscard]] static std::shared_ptr<const GiftExchangeSDS> getGiftExchange(int id);
    [[nodiscard]] static std::shared_ptr<const HelpSDS> getHelp(int id);
    [[nodiscard]] static std::shared_ptr<const LocalNotificationSDS> getLocalNotification(int id);
    // The single row of "randomName" lies under 0.
    [[nodiscard]] static std::shared_ptr<const RandomNameSDS> getRanDomName(int id = 0);
    // "tutorialNewplatform" when ConfigInfo::isNew is set, else "tutorial".
    [[nodiscard]] static std::shared_ptr<const TutorialSDS> getTutorial(int id);
    // The words of the row (the game reads row 1); none for an empty table.
    [[nodiscard]] static std::vector<std::string> getForbiddenWordsSds(int id = 1);
    // The pay row (or the fall-back row) when it is enabled; nullptr otherwise.
    [[nodiscard]] static std::shared_ptr<const PaySDS> getPay(int id);

    // Whole tables (the maps themselves).
    [[nodiscard]] static const StaticDataMap& getGrowthFundMap();
    [[nodiscard]] static const StaticDataMap& getLocalNotifications();

    // ---- Searches: the first matching row in the table's order, or nullptr.
    // A boss without a row of its own writes a trace line.
    [[nodiscard]] static std::shared_ptr<const BossDialogSDS> getBossDialog(int monsterId, int sceneId, int levelId);
    [[nodiscard]] static std::shared_ptr<const HeroEvolutionSDS> getHeroEvoSDSByGrade(int grade);
    [[nodiscard]] static std::shared_ptr<const PvpExpSDS> getPvpExpByBonusLv(int bonusLv);
    // Both search "tutorial", whatever ConfigInfo::isNew says.
    [[nodiscard]] static std::shared_ptr<const TutorialSDS> getFirstTutorialByServerStep(int serverStep);
    [[nodiscard]] static std::shared_ptr<const TutorialSDS> getResetFlagByServerStep(int serverStep);

    // ---- Row counts; each level table is keyed 1 to its count.
    [[nodiscard]] static int getMaxLv();
    [[nodiscard]] static int getHeroMaxLv();
    [[nodiscard]] static int getSkillMaxLv();
    [[nodiscard]] static int getMaxPvpLv();
    [[nodiscard]] static int getMaxBowAtkLv();
    [[nodiscard]] static int getMaxBowSpdLv();
    [[nodiscard]] static int getMaxBowLevel();
    [[nodiscard]] static int getTutorialStepLen();

    // ---- Lists, in the table's order (the same from call to call and run to run)
    // unless a sort is named.
    // every: every row; else enabled rows (enable 1) of heroes (class type 0) unless anyClass.
    [[nodiscard]] static std::vector<int> getAllHeroIDs(bool every = false, bool anyClass = false);
    // The heroes of the collection manual: enable 1, 2 or 3 and class type 0.
    [[nodiscard]] static std::vector<int> getGameManulHeroIDs();
    // every: every chapter; else hard: chapters with hEnable; else chapters with enable.
    [[nodiscard]] static std::vector<int> getAllSceneIDs(bool every = false, bool hard = false);
    [[nodiscard]] static std::vector<int> getAllPayIDs();
    // The enabled pay row with the largest amount (the first of equal ones); 0 with none.
    [[nodiscard]] static int getMaxPayID();
    // Every item id, largest first.
    [[nodiscard]] static std::vector<int> getAllItemIDs();
    [[nodiscard]] static std::vector<int> getAllSupportItemIDs();
    [[nodiscard]] static std::vector<int> getAllMultiLoginIDs();
    // The consumables of the item shop (shopId not 0).
    [[nodiscard]] static std::vector<std::shared_ptr<const ShopItemSDS>> getAllShopItem();
    [[nodiscard]] static std::vector<std::shared_ptr<const PayRewardSDS>> getAllPayReward();
    // One tip drawn at random; "" when the table is empty.
    [[nodiscard]] static std::string getRandomTip();
    // The sets completed by a line-up (variants count as their base hero).
    [[nodiscard]] static std::vector<int> getHeroSetIDsByWorkingHeros(const std::vector<int>& heroIds);
    // The sets a hero (or its base hero) belongs to.
    [[nodiscard]] static std::vector<int> getHeroSetIDsByHeroID(int heroId);
    // The drop group of the first band (by ascending id) whose id is at least the rank; 0 past the last.
    [[nodiscard]] static int getEndlessDailyRewardDropGroupByRank(int rank);
    // The tower's rank reward: entry rank - 1 of its list, its default reward past the end, 0 below rank 1.
    [[nodiscard]] static int getTowerGameRewardByRank(int towerId, int rank);

    // Integers from the largest down: 1 when a < b, -1 when a > b, 0 when equal.
    [[nodiscard]] static int sortFun(int a, int b);
    // "endlessReward" rows by ascending id.
    [[nodiscard]] static int endlessRewardSort(const EndlessRewardSDS& a, const EndlessRewardSDS& b);

    // ---- Level curves: the experience gathered in total at a level (levels above
    // the highest read the highest, levels below 1 read level 1), the experience
    // from a level to the next (0 at the highest), the level of a total.
    [[nodiscard]] static int getWholeLvExp(int level);
    [[nodiscard]] static int getLvUpNeededExp(int level);
    [[nodiscard]] static int getLvByTotalExp(int totalExp);
    [[nodiscard]] static int getHeroWholeLvExp(int level);
    [[nodiscard]] static int getHeroLvUpNeededExp(int level);
    [[nodiscard]] static int getHeroLvByTotalExp(int totalExp);
    [[nodiscard]] static int getSkillWholeLvExp(int level);
    [[nodiscard]] static int getSkillLvUpNeededExp(int level);
    [[nodiscard]] static int getSkillLvByTotalExp(int totalExp);
    [[nodiscard]] static int getWholePvpLvExp(int level);
    [[nodiscard]] static int getPvpWholeLvExp(int level) { return getWholePvpLvExp(level); }
    [[nodiscard]] static int getPvpLvUpNeededExp(int level);
    [[nodiscard]] static int getPvpLvByTotalExp(int totalExp);
    // The experience into a level: a total less the level's whole experience,
    // never below 0 (a total short of its level's start, as a record or a
    // reply may give it, reads as the start) and never past the largest int.
    // The skill curve's totals carry fractions and keep them.
    [[nodiscard]] static int getExpIntoLv(int level, int totalExp);
    [[nodiscard]] static int getHeroExpIntoLv(int level, int totalExp);
    [[nodiscard]] static double getSkillExpIntoLv(int level, double totalExp);
    [[nodiscard]] static int getPvpExpIntoLv(int level, int totalExp);

    // ---- Resource paths, relative to the application folder. The six results
    // that start with a folder name and no "res/" are texture names in the icon atlas.
    [[nodiscard]] static std::string getDataPath(std::string_view name);
    [[nodiscard]] static std::string getConfigPath();
    [[nodiscard]] static std::string getSceneLevelPath(std::string_view path);
    [[nodiscard]] static std::string getHSceneLevelPath(std::string_view path);
    [[nodiscard]] static std::string getInstanceLevelPath(std::string_view path);
    [[nodiscard]] static std::string getTutorialScenePath();
    [[nodiscard]] static std::string getSheetPath(std::string_view name);
    [[nodiscard]] static std::string getQel02SheetPath(std::string_view name);
    [[nodiscard]] static std::string getBaseUIPath(std::string_view name);
    [[nodiscard]] static std::string getSceneThumbUrl(std::string_view name);
    [[nodiscard]] static std::string getHeroAvatarPath(int heroId);
    [[nodiscard]] static std::string getCashShopIconUrl(int payId);
    [[nodiscard]] static std::string getCashShopBannerUrl(std::string_view name);
    [[nodiscard]] static std::string getShopIcon(std::string_view name);
    [[nodiscard]] static std::string getSupportItemIconPath(int supportItemId);
    [[nodiscard]] static std::string getBoltPath(std::string_view name);
    [[nodiscard]] static std::string getHeroIconUrl(int heroId);
    [[nodiscard]] static std::string getItemIconPath(int itemId);
    [[nodiscard]] static std::string getSkillIconPath(int skillId);
    [[nodiscard]] static std::string getShopItemIconPath(int shopItemId);
    [[nodiscard]] static std::string getBuffIconPath(int buffId);
    [[nodiscard]] static std::string getWallTalentIconUrl(int talentId);
    // "soundAndriod/" on Android, "soundIOS/" on every other platform.
    [[nodiscard]] static std::string getSoundBaseDir();
    [[nodiscard]] static std::string getBGMUrl(std::string_view name);
    [[nodiscard]] static std::string getFXUrl(std::string_view name);
    // The effect's copy in the storage folder (Android plays effects from there).
    [[nodiscard]] static std::string getAndriodFXUrl(std::string_view name);
    [[nodiscard]] static std::string getAndroidLocalStorePath();
    [[nodiscard]] static std::string getLogo() { return "logo.jpg"; }
    [[nodiscard]] static std::string getTileBG() { return "res/bg.jpg"; }
    [[nodiscard]] static std::string get360Logo() { return "res/360mobile.png"; }

    // The consistency pass of development builds: looks up every hero of the hero
    // sets and every buff of the skills, so that a missing one is traced.
    static void check();

private:
    static HashMap<std::string, std::shared_ptr<StaticDataVO>>& sourceMap();
    static void initResourceMap();
};

}  // namespace varnholt
