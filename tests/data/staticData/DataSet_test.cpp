// The game's own data set, loaded as the game loads it: every table through its
// cache copy, then the consistency pass. Every id one table names in another must
// have its row, and the set must have the shape the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/gameConst/PVPConst.h"
#include "data/gameConst/SkillConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/ActivitySceneSDS.h"
#include "data/staticData/sds/BossDialogSDS.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/EndlessDifficultySDS.h"
#include "data/staticData/sds/EndlessRewardSDS.h"
#include "data/staticData/sds/EndlessSDS.h"
#include "data/staticData/sds/GiftExchangeSDS.h"
#include "data/staticData/sds/GrowthFundSDS.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/HeroSetSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/MultiLoginSDS.h"
#include "data/staticData/sds/PayRewardSDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/staticData/sds/RandomNameSDS.h"
#include "data/staticData/sds/SceneDialogSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/SceneSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "data/staticData/sds/WallTalentSDS.h"
#include "data/info/WallTalentInfo.h"
#include "support/TraceCapture.h"
#include "ui/Alert.h"

using namespace varnholt;

namespace {

// The game registers these 42 tables, in this order, before any other.
constexpr std::size_t kGameTables = 42;

// Every cast type a skill row may have.
const int kCastTypes[] = {
    SkillConst::CAST_TYPE_BULLET, SkillConst::CAST_TYPE_AREA_AT_FONT, SkillConst::CAST_TYPE_ALL_MONSTER_AND_HEAL_ALL,
    SkillConst::CAST_TYPE_ALL_MONSTER, SkillConst::CAST_TYPE_RANDOM_TARGET, SkillConst::CAST_TYPE_HEAL_LOWEST_HERO,
    SkillConst::CAST_TYPE_HEAL_ALL_HEROS, SkillConst::CAST_TYPE_HEAL_LOWEST_HERO_AND_NPC,
    SkillConst::CAST_TYPE_HEAL_ALL_HEROS_AND_NPC, SkillConst::CAST_TYPE_WALL_HEAL, SkillConst::CAST_TYPE_FULL_SCREEN,
    SkillConst::CAST_TYPE_AREA_TRAP, SkillConst::CAST_TYPE_WUSHUANG, SkillConst::CAST_TYPE_AROUND,
    SkillConst::CAST_TYPE_STAR, SkillConst::CAST_TYPE_RANDOM_AREA, SkillConst::CAST_TYPE_FRONT_AND_BACK_WING,
    SkillConst::CAST_TYPE_LINES_CONTAIN_SELFLINE, SkillConst::CAST_TYPE_LINE_TRAP, SkillConst::CAST_TYPE_CLONE,
    SkillConst::CAST_TYPE_CLONE_AND_RESETCD, SkillConst::CAST_TYPE_HERO_AROUND_TRAP,
    SkillConst::CAST_TYPE_LINE_STONE, SkillConst::CAST_TYPE_LV_BU, SkillConst::CAST_TYPE_LV_BU_ADV,
    SkillConst::CAST_TYPE_CLONE_AND_RESETALLCD, SkillConst::CAST_TYPE_LV_BU_ADV2,
    SkillConst::CAST_TYPE_CROSS_AREA_YU_JI, SkillConst::CAST_TYPE_ALL_MONSTER_AND_CD_HEROS,
    SkillConst::CAST_TYPE_CAOPI_1, SkillConst::CAST_TYPE_CAOPI_2, SkillConst::CAST_TYPE_CAOPI_3,
    SkillConst::CAST_TYPE_CAOJIE_1, SkillConst::CAST_TYPE_CAOJIE_2, SkillConst::CAST_TYPE_CAOJIE_3,
    SkillConst::CAST_TYPE_STAR_ROUND_REC_ZHUO_TAI, SkillConst::CAST_TYPE_SUP_ITEM_RANDOM_TARGET,
    SkillConst::CAST_TYPE_SUP_ITEM_WALL_BUFF, SkillConst::CAST_TYPE_SUP_ITEM_HERO_BUFF,
    SkillConst::CAST_TYPE_SUP_ITEM_HERO_CD, SkillConst::CAST_TYPE_SUP_ITEM_RESET_HEROES,
    SkillConst::CAST_TYPE_BOSS_CHANGE_VLINE, SkillConst::CAST_TYPE_BOSS_SUMMON,
    SkillConst::CAST_TYPE_BOSS_VLINE_FLASH, SkillConst::CAST_TYPE_BOSS_MIRROR, SkillConst::CAST_TYPE_BOSS_INVI,
    SkillConst::CAST_TYPE_BOSS_IGNORE_PLAYER_ARROW, SkillConst::CAST_TYPE_BOSS_FLASH_ATK,
    SkillConst::CAST_TYPE_BOSS_IGNORE_BUFF, SkillConst::CAST_TYPE_BOSS_ANTI_INVI};

// List columns hold their ids as text. This turns one into a number with StaticData's own
// conversion, where the 0 makes the result an int.
int num(const std::string& text) { return StaticData::changeType(0, text); }

// Collects a table's rows under their concrete type. The cast is static and unchecked, so Row must
// be the class that belongs to the named table; a wrong pairing compiles and then reads garbage.
template <class Row>
std::vector<std::shared_ptr<const Row>> rowsOf(const std::string& table) {
    std::vector<std::shared_ptr<const Row>> rows;
    for (const auto& [key, row] : StaticData::getMapByKey(table)) rows.push_back(std::static_pointer_cast<const Row>(row));
    return rows;
}

// GoogleTest builds a new fixture for each test, so the tables are loaded again before every one.
// The tests then read them through StaticData, which holds them in shared static state.
class DataSet : public testing::Test {
protected:
    void SetUp() override {
        // Captures only what the loading reports. The lines are copied out at the end because the
        // capture ends with this function, and the first test judges them.
        vtest::TraceCapture trace;
        const auto names = StaticData::getAllMapNames();
        // More tables may be registered, but not fewer. The check must come before the copy below,
        // which would otherwise run past the end of the names; a fatal failure here also keeps the
        // test body from running.
        ASSERT_GE(names.size(), kGameTables);
        _tables.assign(names.begin(), names.begin() + kGameTables);
        for (const auto& name : _tables) StaticDataLoader(StaticData::getDataPath(name)).run();
        _loadTrace = trace.lines();
    }
    // The alert is shared state too, so one raised by a test must not still be showing in the
    // next.
    void TearDown() override { Alert::clear(); }

    // Reports a reference to a row that the table lacks.
    static void expectRow(const std::string& table, int id, const std::string& where) {
        // A non-fatal check, so a single run lists every broken reference instead of stopping at
        // the first. A failure reads like "hero 10001 names skill 7".
        EXPECT_NE(StaticData::getMapByKey(table).find(id), nullptr) << where << " names " << table << " " << id;
    }
    // The same check for ids that come from text columns.
    static void expectRow(const std::string& table, const std::string& id, const std::string& where) {
        expectRow(table, num(id), where);
    }
    // A reward token: "g:n", "d:n", "a:n" or a kind, "#", an id (0: random) and ":n".
    static void expectReward(const std::string& token, const std::string& where) {
        // Traced for "e#20001:2": the colon is at 7, the amount 2 is positive, the code is
        // "e#20001" and the item table must have row 20001. "g:500" ends at the test for the bare
        // letters, and "s#0:1" ends at id 0. A fatal check leaves only this function, so the
        // caller goes on with its next token.
        const auto colon = token.find(':');
        ASSERT_NE(colon, std::string::npos) << where << ": " << token;
        EXPECT_GT(num(token.substr(colon + 1)), 0) << where << ": " << token;
        const std::string code = token.substr(0, colon);
        if (code == "g" || code == "d" || code == "a") return;
        // The shortest valid code is a letter, "#" and one digit. Checking the length first keeps
        // the index below within the text.
        ASSERT_GE(code.size(), 3u) << where << ": " << token;
        ASSERT_EQ(code[1], '#') << where << ": " << token;
        const int id = num(code.substr(2));
        if (id == 0) return;
        // The letter picks the table in which the id is looked up; s and h share the hero table. A
        // letter without a case is a failure, so a new kind of reward has to be added here.
        switch (code[0]) {
            case 'e': expectRow("item", id, where); break;
            case 's':
            case 'h': expectRow("hero", id, where); break;
            case 'i': expectRow("shopItem", id, where); break;
            default: ADD_FAILURE() << where << ": unknown reward code in " << token;
        }
    }

    // The names of the first kGameTables tables, in the order in which they were registered and
    // loaded.
    std::vector<std::string> _tables;
    std::vector<std::string> _loadTrace;
};

TEST_F(DataSet, EveryTableLoadsWithoutATraceAndTheCheckIsClean) {
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list. The same holds for the check at the end of this test.
    EXPECT_TRUE(_loadTrace.empty()) << _loadTrace.front();
    EXPECT_FALSE(Alert::isShown());
    for (const auto& name : _tables) EXPECT_FALSE(StaticData::getMapByKey(name).isEmpty()) << name;
    EXPECT_EQ(StaticData::payMapName, "pay_ipay");
    vtest::TraceCapture trace;
    // The consistency pass reports through trace lines, so an empty capture is its success. A new
    // capture is used to keep its lines apart from those of the loading.
    StaticData::check();
    EXPECT_TRUE(trace.lines().empty()) << trace.lines().front();
}

// Walks the tables that refer to others and looks up each id. In the single-id columns guarded by
// a test against 0, 0 means "none" and is skipped; an id in a column without such a guard must
// have its row.
TEST_F(DataSet, EveryCrossReferenceResolves) {
    for (const auto& hero : rowsOf<HeroSDS>("hero")) {
        const std::string where = "hero " + std::to_string(hero->id());
        // The three skills are optional one by one: a hero may lack any of them, but one that is
        // named must exist.
        for (int skill : {hero->defaultSkill(), hero->advancedSkill(), hero->ghostSkill()}) {
            if (skill != 0) expectRow("skill", skill, where);
        }
        for (const auto& skill : hero->bossSkill()) expectRow("skill", skill, where);
        for (const auto& monster : hero->boatMonsters()) expectRow("hero", monster, where);
        if (hero->defaultMSkill() != 0) expectRow("mSkill", hero->defaultMSkill(), where);
        if (hero->setInsteadHeroID() != 0) expectRow("hero", hero->setInsteadHeroID(), where);
    }
    for (const auto& skill : rowsOf<SkillSDS>("skill")) {
        const std::string where = "skill " + std::to_string(skill->id());
        // The loop goes over pointers to the five buff lists so that they are not copied. They
        // have the same type, which the braced list needs.
        for (const auto* list : {&skill->heroBuffs(), &skill->hitDebuffs(), &skill->trapDebuffs(),
                                 &skill->wallBuffs(), &skill->bowBuffs()}) {
            for (const auto& buff : *list) expectRow("buff", buff, where);
        }
    }
    for (const auto& buff : rowsOf<BuffSDS>("buff")) {
        if (buff->arrowHitBuff() != 0) expectRow("buff", buff->arrowHitBuff(), "buff " + std::to_string(buff->id()));
    }
    for (const auto& item : rowsOf<ItemSDS>("item")) {
        if (item->hitBuffID() != 0) expectRow("buff", item->hitBuffID(), "item " + std::to_string(item->id()));
    }
    for (const auto& set : rowsOf<HeroSetSDS>("heroSet")) {
        for (const auto& hero : set->heros()) expectRow("hero", hero, "heroSet " + std::to_string(set->id()));
    }
    for (const auto& grade : rowsOf<HeroEvolutionSDS>("heroEvolution")) {
        for (const auto& item : grade->itemID()) expectRow("shopItem", item, "heroEvolution");
    }
    // A drop group's items are reward tokens and not plain ids. The tables that name a drop group
    // need only its row checked, because its contents are covered here.
    for (const auto& group : rowsOf<DropGroupSDS>("dropGroup")) {
        for (const auto& token : group->items()) expectReward(token, "dropGroup " + std::to_string(group->id()));
    }
    for (const auto& scene : rowsOf<SceneSDS>("scene")) {
        const std::string where = "scene " + std::to_string(scene->id());
        // Both rewards are required, so a scene with 0 in either column fails unless a drop group
        // 0 exists.
        expectRow("dropGroup", scene->scenePerfectReward(), where);
        expectRow("dropGroup", scene->hScenePerfectReward(), where);
        for (const auto& level : scene->sceneLevel()) expectRow("sceneLevel", level, where);
        for (const auto& level : scene->hSceneLevel()) expectRow("sceneLevel", level, where);
    }
    // Fetched once before the loop, because each boss level searches it and the monsters named in
    // it are checked afterwards.
    const auto bossDialogs = rowsOf<BossDialogSDS>("bossDialog");
    for (const auto& level : rowsOf<SceneLevelSDS>("sceneLevel")) {
        const std::string where = "sceneLevel " + std::to_string(level->id());
        expectRow("dropGroup", level->dropGroup(), where);
        for (const auto& dialog : level->beginDialog()) expectRow("sceneDialog", dialog, where);
        for (const auto& dialog : level->endDialog()) expectRow("sceneDialog", dialog, where);
        for (const auto& hero : level->npcHeroId()) expectRow("hero", hero, where);
        // Stones are not named by an id in the level row. A level that places any needs hero row
        // 5005, so the dependency is spelled out here.
        if (!level->stoneX().empty()) expectRow("hero", 5005, where);
        // A boss level of the campaign (hard ones match their normal twin) has its boss's lines.
        const int normal = level->id() % 1000000;
        // Level 1009025 leaves 9025 and therefore needs the same dialogue as level 9025. A
        // remainder of 10000 or more lies outside the campaign and may do without one.
        if (level->isBoss() && normal < 10000) {
            const bool spoken = std::any_of(bossDialogs.begin(), bossDialogs.end(),
                                            [&](const auto& d) { return d->levelID() == normal; });
            EXPECT_TRUE(spoken) << where << " has no boss dialogue";
        }
    }
    for (const auto& dialog : rowsOf<SceneDialogSDS>("sceneDialog")) {
        if (dialog->heroId() != 0) expectRow("hero", dialog->heroId(), "sceneDialog " + std::to_string(dialog->id()));
    }
    for (const auto& dialog : bossDialogs) expectRow("hero", dialog->monsterID(), "bossDialog");
    for (const auto& instance : rowsOf<ActivitySceneSDS>("activityScene")) {
        for (const auto& level : instance->sceneLevel()) expectRow("sceneLevel", level, "activityScene");
    }
    for (const auto& item : rowsOf<SupportItemSDS>("supportItem")) expectRow("skill", item->skillId(), "supportItem");
    for (const auto& floor : rowsOf<EndlessSDS>("endless")) {
        const std::string where = "endless " + std::to_string(floor->id());
        for (const auto& monster : floor->enemyIds()) expectRow("hero", monster, where);
        // The boss column is a list of texts in which "0" stands for no boss, so each entry is
        // converted before it is tested.
        for (const auto& boss : floor->bossId()) {
            if (num(boss) != 0) expectRow("hero", boss, where);
        }
        // The skills are nested, a list of lists. Unlike the bosses, they have no value for
        // "none": every entry must be a skill row.
        for (const auto& skills : floor->bossSkill()) {
            for (const auto& skill : skills) expectRow("skill", skill, where);
        }
    }
    for (const auto& tower : rowsOf<EndlessDifficultySDS>("endlessDifficulty")) {
        // A tower leads on to other tables: its floors are endless rows, whose monsters and skills
        // were checked in the loop above, and its rewards are drop groups.
        expectRow("dropGroup", tower->defaultReward(), "tower");
        for (const auto& floor : tower->levels()) expectRow("endless", floor, "tower");
        for (const auto& group : tower->rankReward()) expectRow("dropGroup", group, "tower");
    }
    for (const auto& band : rowsOf<EndlessRewardSDS>("endlessReward")) expectRow("dropGroup", band->dropGroup(), "endlessReward");
    for (const auto& step : rowsOf<GrowthFundSDS>("growthFund")) expectRow("dropGroup", step->dropGroup(), "growthFund");
    for (const auto& step : rowsOf<MultiLoginSDS>("multiLogin")) expectRow("dropGroup", step->dropGroup(), "multiLogin");
    for (const auto& step : rowsOf<PayRewardSDS>("payReward")) expectRow("dropGroup", step->dropGroup(), "payReward");
    for (const auto& rank : rowsOf<PvpExpSDS>("pvpExp")) expectRow("dropGroup", rank->dailyBonus(), "pvpExp");
    for (const auto& gift : rowsOf<GiftExchangeSDS>("giftExchange")) {
        expectRow("dropGroup", gift->gifts(), "giftExchange");
        // The text has the form "id:...", and only the part before the first colon is an id.
        // Without a colon, find gives npos and substr takes the whole text. The column is
        // optional, hence the two value_or calls.
        expectRow("shopItem", gift->items().value_or("").substr(0, gift->items().value_or("").find(':')), "giftExchange");
    }
    for (const auto& raid : rowsOf<RaidSDS>("raid")) {
        expectRow("dropGroup", raid->hitDropGroup(), "raid");
        expectRow("dropGroup", raid->killDropGroup(), "raid");
    }
    for (const auto& raid : rowsOf<RaidMengSDS>("raidMeng")) {
        for (const auto& group : raid->rankDropGroup()) expectRow("dropGroup", group, "raidMeng");
    }
}

// Pins rows and sizes that no other table has to mention, so the cross-reference test would not
// notice their loss. Most bounds are minimums that let the data grow; the exact numbers must be
// changed together with the tables.
TEST_F(DataSet, HasTheShapeTheGameReliesOn) {
    // Nine chapters, each with normal and hard levels; 9025 closes the campaign.
    for (int chapter = 1; chapter <= 9; ++chapter) {
        SCOPED_TRACE(chapter);
        auto scene = StaticData::getScene(chapter);
        // Fatal, because the checks after it mean nothing if the lookup hands back another
        // chapter's row.
        ASSERT_EQ(scene->id(), chapter);
        EXPECT_FALSE(scene->sceneLevel().empty());
        EXPECT_EQ(scene->sceneLevel().size(), scene->hSceneLevel().size());
        // The level ids follow from the chapter: chapter 3 starts at 3001, and its hard levels at
        // 1003001.
        EXPECT_EQ(num(scene->sceneLevel().front()), chapter * 1000 + 1);
        EXPECT_EQ(num(scene->hSceneLevel().front()), 1000000 + chapter * 1000 + 1);
    }
    EXPECT_EQ(StaticData::getScene(9)->sceneLevel().back(), "9025");
    EXPECT_EQ(StaticData::getScene(9)->hSceneLevel().back(), "1009025");
    for (int level : {1001, 1001001, 9025, 1009025, 6025, 9011}) expectRow("sceneLevel", level, "shape");
    EXPECT_GE(StaticData::getMapByKey("activityScene").length(), 2);

    // A dozen ownable heroes over four qualities and more.
    const auto heroes = StaticData::getAllHeroIDs();
    // A set keeps each quality once, so its size is the number of different qualities among the
    // ownable heroes.
    std::set<int> qualities;
    for (int id : heroes) qualities.insert(StaticData::getHero(id)->quality());
    EXPECT_GE(heroes.size(), 12u);
    EXPECT_GE(qualities.size(), 4u);
    // Hero rows that must exist by number. The message names the id, so a missing one can be found
    // without counting through the list.
    for (int id : {10001, 10002, 10003, 10020, 10021, 10011, 10010, 10022, 10007, 10067, 10027, 10095, 10015,
                   10122, 10134, 10214, 10257, 10120, 10121, 10132, 1006, 2002, 3001, 5005, 5006, 9999, 9999999}) {
        expectRow("hero", id, "shape");
    }
    std::vector<int> grades;
    // Grades start at 0, so there are seven rows. They are collected first and compared as a
    // whole, which shows the complete sequence on a failure. The last limit, 120, agrees with the
    // highest hero level checked further down.
    for (int grade = 0; grade <= 6; ++grade) {
        auto row = StaticData::getHeroEvoSDSByGrade(grade);
        ASSERT_TRUE(row) << grade;
        grades.push_back(row->levelLimit());
    }
    EXPECT_EQ(grades, (std::vector<int>{50, 60, 70, 80, 90, 100, 120}));

    // A skill of every cast type.
    std::set<int> casts;
    for (const auto& skill : rowsOf<SkillSDS>("skill")) casts.insert(skill->castType());
    // The test runs from the constants to the data: each listed type needs at least one skill. A
    // skill row with a type outside the list is not reported here.
    for (int cast : kCastTypes) EXPECT_TRUE(casts.count(cast)) << "no skill of cast type " << cast;
    // The twin-clip strikes; the bullets and full-screen strikes that a special animation would replace.
    for (int id : {300001, 300101, 300201}) {
        const auto skill = StaticData::getSkill(id);
        ASSERT_TRUE(skill) << id;
        EXPECT_TRUE(skill->castType() == 2 || skill->castType() == 15) << id;
        EXPECT_FALSE(skill->resShow().empty()) << id;
    }
    // Types 1 and 13 must leave specAnima empty, since a skill whose animation takes over would
    // play it and hit nothing.
    for (const auto& skill : rowsOf<SkillSDS>("skill")) {
        if (skill->castType() == 1 || skill->castType() == 13) {
            EXPECT_TRUE(skill->specAnima().empty()) << skill->id() << " strikes nothing with its animation";
        }
    }
    for (int skill : {100001, 100005, 200021, 210009, 200063, 200111, 300217, 300220, 300253}) {
        expectRow("skill", skill, "shape");
    }
    expectRow("mSkill", 10301, "shape");
    for (int buff : {1020000, 2020000, 3020000, 4050000, 81030000}) expectRow("buff", buff, "shape");

    // Equipment of every slot and quality; consumables of every kind.
    std::set<std::pair<int, int>> kinds;
    // Reduces the item table to the type and quality pairs that occur. The loops below then ask
    // for all 15 pairs of 3 slots and 5 qualities; other types may exist as well.
    for (const auto& item : rowsOf<ItemSDS>("item")) kinds.insert({item->type(), item->quality()});
    for (int slot = 1; slot <= 3; ++slot) {
        for (int quality = 1; quality <= 5; ++quality) {
            EXPECT_TRUE(kinds.count({slot, quality})) << "no item of slot " << slot << " quality " << quality;
        }
    }
    for (int item : {10001, 11001, 12001, 13001, 20001, 30001}) expectRow("item", item, "shape");
    std::set<int> consumables;
    for (const auto& item : rowsOf<ShopItemSDS>("shopItem")) consumables.insert(item->type());
    // Kinds 2 to 7 are each needed at least once. Other kinds are allowed and not checked.
    for (int kind = 2; kind <= 7; ++kind) EXPECT_TRUE(consumables.count(kind)) << "no consumable of kind " << kind;
    for (int item : {20001, 30002, 30003, 30004, 30005, 30006, 40001, 40002, 40003, 50001}) {
        expectRow("shopItem", item, "shape");
    }
    EXPECT_FALSE(StaticData::getAllShopItem().empty());
    // Compared as a whole, so an additional support item or a different order fails too.
    EXPECT_EQ(StaticData::getAllSupportItemIDs(), (std::vector<int>{1001, 1002, 1003, 1004, 1005}));

    // The city, the curves and the rest.
    for (int talent = 1; talent <= 10; ++talent) expectRow("wallTalent", talent, "shape");
    // Together with the ten lookups above, this length means that the ids are exactly 1 to 10,
    // with no additional talent.
    EXPECT_EQ(StaticData::getMapByKey("wallTalent").length(), 10);
    EXPECT_EQ(StaticData::getMaxBowLevel(), 11);
    // The top crossbow must be reachable: the highest attack and speed levels have to cover what
    // grade 11 asks for. With the values in the next test that is 400 against 370.
    EXPECT_GE(StaticData::getMaxBowAtkLv(), StaticData::getBow(11)->reqAtkLv());
    EXPECT_GE(StaticData::getMaxBowSpdLv(), StaticData::getBow(11)->reqSpeedLv());
    for (const char* curve : {"playerExp", "heroExp", "skillExp", "bowAtkLevel", "bowSpeedLevel", "pvpExp",
                              "tutorial", "tutorialNewplatform"}) {
        const auto& map = StaticData::getMapByKey(curve);
        // The ids must run from 1 without a gap, because the length serves as the highest level.
        // Five rows with the ids 1, 2, 3, 4 and 6 would fail at 5.
        for (int level = 1; level <= map.length(); ++level) EXPECT_NE(map.find(level), nullptr) << curve << level;
    }
    EXPECT_EQ(StaticData::getHeroMaxLv(), 120);
    for (int step = 1; step <= 12; ++step) EXPECT_TRUE(StaticData::getFirstTutorialByServerStep(step)) << step;
    EXPECT_EQ(StaticData::getMapByKey("endlessDifficulty").length(), 3);
    // Three towers with 20 floors each. The cross-reference test has already made sure that the
    // floors exist.
    for (int tower = 1; tower <= 3; ++tower) EXPECT_EQ(StaticData::getEndlessDifficulty(tower)->levels().size(), 20u);
    expectRow("dropGroup", 91002, "first purchase");
    // The daily reward depends on the rank reached: rank 3 and rank 21 must fall into different
    // bands and give different drop groups.
    EXPECT_EQ(StaticData::getEndlessDailyRewardDropGroupByRank(3), 40002);
    EXPECT_EQ(StaticData::getEndlessDailyRewardDropGroupByRank(21), 40005);
    EXPECT_EQ(StaticData::getRanDomName(0)->id(), 0);
    EXPECT_FALSE(StaticData::getForbiddenWordsSds(1).empty());
    EXPECT_FALSE(StaticData::getRandomTip().empty());
    for (int page = 1; page <= 7; ++page) expectRow("help", page, "help");
    EXPECT_EQ(StaticData::getMapByKey("localNotification").length(), 5);
    expectRow("activity", 0, "the activity fall-back row");
    EXPECT_FALSE(StaticData::getAllPayIDs().empty());
}

TEST_F(DataSet, TheCrossbowGradesAreTheShippedOnes) {
    // One expected row. atk and spd are the attack and speed levels the grade requires, not its
    // strength, and jade is compared with upgradeDiamond.
    struct Grade {
        const char* name;
        int atk, spd, weight, crit, arrows, jade;
    };
    // Ordered by id, so grade id stands at index id - 1. The last entry has -1 for jade because
    // there is no grade after it to upgrade to.
    const Grade grades[] = {{"木弩", 2, 2, 300, 5, 2, 10},          {"铁皮弩", 15, 15, 350, 10, 3, 150},
                            {"银煌弩", 35, 35, 400, 15, 3, 320},     {"青蝠弩", 60, 60, 450, 20, 4, 720},
                            {"翠晶弩", 90, 90, 500, 25, 4, 1280},    {"天芒弩", 125, 125, 550, 30, 5, 2000},
                            {"紫烨弩", 165, 165, 650, 35, 5, 2880},  {"燕翼圣弩", 210, 210, 750, 40, 6, 3920},
                            {"诸葛连弩", 260, 260, 850, 45, 6, 5120}, {"太极弩", 315, 315, 950, 50, 6, 9720},
                            {"光辉灵弩", 370, 370, 1050, 55, 7, -1}};
    // Fatal, so that a table with another number of grades is reported once and not row by row.
    ASSERT_EQ(StaticData::getMaxBowLevel(), 11);
    for (int id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        const auto& g = grades[id - 1];
        const auto row = StaticData::getBow(id);
        // The name and the res are optional columns. They are tested here because the checks below
        // dereference both.
        ASSERT_TRUE(row && row->name() && row->res());
        EXPECT_EQ(*row->name(), g.name);
        EXPECT_EQ(row->reqAtkLv(), g.atk);
        EXPECT_EQ(row->reqSpeedLv(), g.spd);
        EXPECT_EQ(row->weight(), g.weight);
        EXPECT_EQ(row->crit(), g.crit);
        EXPECT_EQ(row->arrowNum(), g.arrows);
        EXPECT_EQ(row->upgradeDiamond(), g.jade);
        EXPECT_EQ(*row->res(), "bow" + std::to_string(id));
    }
    EXPECT_EQ(StaticData::getMaxBowAtkLv(), 400);
    EXPECT_EQ(StaticData::getMaxBowSpdLv(), 400);
}

// Every talent at every level: the value and rate cut to two decimals as in
// decimal arithmetic (the table's figures have at most two decimals), and the
// prices of the next level.
TEST_F(DataSet, TheWallTalentsAreTheShippedOnesAtEveryLevel) {
    struct Talent {
        const char* name;
        // A figure at a given level is its base plus level times its step, for the prices as well
        // as for the hundredths below.
        int unlock, top, gold, goldStep, jade, jadeStep;
        // In hundredths.
        long value, valueStep, rate, rateStep;
        // The required talents and their levels, kept as text like the table's columns. The two
        // lists have the same length: talent 4 lists "1" and "2" beside "50" and "30".
        std::vector<std::string> pre, preLevel;
    };
    const Talent talents[] = {
        {"耐久", 1, 500, 500, 500, 5, 5, 0, 10000, 0, 0, {}, {}},
        {"火箭", 10, 150, 5000, 2000, 40, 20, 200, 10, 100, 10, {"1"}, {"20"}},
        {"铜墙", 10, 150, 5000, 2000, 40, 20, 1000, 60, 0, 0, {"1"}, {"20"}},
        {"强力一击", 40, 150, 20000, 10000, 180, 90, 0, 0, 500, 50, {"1", "2"}, {"50", "30"}},
        {"雷霆箭", 40, 150, 20000, 10000, 180, 90, 500, 10, 100, 10, {"1", "2"}, {"50", "30"}},
        {"倒刺", 40, 150, 20000, 10000, 180, 90, 1000, 50, 0, 0, {"1", "3"}, {"50", "30"}},
        {"铁壁", 40, 150, 20000, 10000, 180, 90, 1000, 60, 0, 0, {"1", "3"}, {"50", "30"}},
        {"终结箭", 80, 100, 100000, 50000, 800, 400, 0, 0, 10, 2, {"2", "4"}, {"50", "50"}},
        {"冰箭", 80, 100, 100000, 50000, 800, 400, 250, 5, 50, 5, {"2", "5"}, {"50", "50"}},
        {"据守", 80, 100, 100000, 50000, 800, 400, 50, 10, 0, 0, {"6", "7"}, {"50", "50"}},
    };
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const auto& t = talents[id - 1];
        const auto row = StaticData::getWallTalent(id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name(), t.name);
        EXPECT_EQ(row->requireLevel(), t.unlock);
        EXPECT_EQ(row->maxLevel(), t.top);
        EXPECT_EQ(row->preTalentId(), t.pre);
        EXPECT_EQ(row->preTalentLevel(), t.preLevel);
        EXPECT_EQ(row->icon(), "talent" + std::to_string(id));
        // Both ends are included, level 0 before the first purchase and the top level. Over the
        // ten talents that makes 1710 combinations.
        for (int level = 0; level <= t.top; ++level) {
            const WallTalentInfo info(id, level);
            // The sum is formed in whole hundredths and divided once, which gives the double
            // closest to the decimal figure. That is why the comparison below can be exact. Talent
            // 2 at level 3: 200 + 3 * 10 = 230 gives 2.3, the rate 100 + 3 * 10 = 130 gives 1.3,
            // and the gold is 5000 + 3 * 2000 = 11000.
            const double value = double(t.value + level * t.valueStep) / 100;
            const double rate = double(t.rate + level * t.rateStep) / 100;
            if (info.value() != value || info.rate() != rate || info.goldNeed() != t.gold + level * t.goldStep ||
                info.diamondNeed() != t.jade + level * t.jadeStep) {
                // One message with all four figures, then on to the next talent. A wrong step
                // would otherwise fail at nearly every level and bury the cause.
                ADD_FAILURE() << "level " << level << ": value " << info.value() << " (" << value << "), rate "
                              << info.rate() << " (" << rate << "), gold " << info.goldNeed() << ", jade "
                              << info.diamondNeed();
                break;
            }
        }
    }
    // The description puts the computed figures into the talent's text, here the 1.3 and 2.3
    // worked out above. Talent 8 at level 1 has a rate of 10 + 2 = 12 hundredths, which must
    // appear as 0.12 with both decimals.
    EXPECT_EQ(WallTalentInfo(2, 3).desc(), "1.3%几率射出火箭，附带2.3秒的灼烧效果。");
    EXPECT_EQ(WallTalentInfo(1, 0).desc(), "增加0点城墙血量。");
    EXPECT_EQ(WallTalentInfo(8, 1).desc(), "0.12%几率射出终结箭，秒杀敌兵，对敌将伤害X5。");
}

TEST_F(DataSet, ArenaTitlesFollowTheWins) {
    auto rank = StaticData::getPvpExp(5);
    ASSERT_TRUE(rank);
    struct Case {
        int wins;
        std::string prefix;
    };
    // Each change of prefix is tested from both sides: up to 99 wins the first, from 100 the
    // second, from 200 the third. 5000 shows that the last one has no upper end.
    const Case cases[] = {{0, rank->preName1()},   {99, rank->preName1()},  {100, rank->preName2()},
                          {199, rank->preName2()}, {200, rank->preName3()}, {5000, rank->preName3()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        EXPECT_EQ(PVPConst::getFullPvpName(5, c.wins), c.prefix + rank->name());
    }
    // If two neighbouring prefixes were equal, the cases above would pass even with a wrong limit
    // between them.
    EXPECT_NE(rank->preName1(), rank->preName2());
    EXPECT_NE(rank->preName2(), rank->preName3());
    EXPECT_EQ(PVPConst::getFullPvpName(5, 150), "百战" + rank->name());
}

TEST_F(DataSet, VariantHeroesCompleteTheSetsOfTheirBase) {
    // 桃园结义: 刘备, 关羽, 张飞; 帝·刘备 stands in for 刘备 and 圣诞飞飞 for 张飞.
    const auto sets = StaticData::getHeroSetIDsByWorkingHeros({10401, 10020, 10405});
    // The line-up may complete other sets as well, so set 1 is searched for instead of comparing
    // the whole list.
    EXPECT_NE(std::find(sets.begin(), sets.end(), 1), sets.end());
    EXPECT_EQ(*StaticData::getHeroSet(1)->desc(), "刘备、关羽、张飞");
    // The lookup for a single hero must treat the variant 10401 like its base 10001 and give the
    // same sets in the same order.
    const auto ofVariant = StaticData::getHeroSetIDsByHeroID(10401);
    EXPECT_EQ(ofVariant, StaticData::getHeroSetIDsByHeroID(10001));
}

}  // namespace
