/*
 * Builds the player state at the start of a run, from new-player defaults or from a login record.
 * Both paths empty the base collections, run their own fill and end in the same recompute. The
 * record path first checks the whole record, because the fill then reads it field by field without
 * a way to back out. Inside that fill the order matters: pieces come before heroes, heroes before
 * the line-up, and stored bests before the current endless stage. The remaining methods answer
 * questions on tower passports and on the position of a level in its chapter.
 */
#include "data/info/myInfos/MyInfo.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/MonsterManual.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/detail/LoginRecord.h"
#include "data/record/RecordInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/core/Trace.h"
#include "inGame/ui/SupportItemInfo.h"
#include "net/ServiceLoader.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "toolkit/platform/Platform.h"
#include "tutorial/TutorialLogic.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {

using nlohmann::json;
using detail::recordField;
using detail::recordInt;

// The entries of a list the record may leave out (the check has made sure that
// a present one is an array).
const json& listOf(const json& record, const char* key) {
    // Static because the function returns a reference: a local array would be gone before the
    // caller's loop reads it. A value that is not an array gives this same empty list.
    static const json empty = json::array();
    const auto& v = recordField(record, key);
    return v.is_array() ? v : empty;
}

// Keeps order and duplicates, one id per entry.
std::vector<int> intsOf(const json& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const auto& v : list) ids.push_back(detail::intOf(v));
    return ids;
}

constexpr int kWallTalents = 10;
constexpr int kOfflineBowUpgradeLevel = 500;

// Position from 0 of a level in the chapter's list, or -1 for a closed mode, an unknown chapter or
// a level not listed there. The chapter table holds level ids as text, so the number is turned
// into text and compared as such: in a list "9001", "9002", "9003", level 9002 gives 1.
int indexIn(int sceneId, int level, bool hard) {
    if (sceneId <= 0) return -1;  // hard mode closed, nothing to look up
    auto scene = StaticData::getScene(sceneId);
    // The id is compared as well, so a row that belongs to another chapter is not searched.
    if (!scene || scene->id() != sceneId) return -1;
    const auto& levels = hard ? scene->hSceneLevel() : scene->sceneLevel();
    const auto it = std::find(levels.begin(), levels.end(), std::to_string(level));
    return it == levels.end() ? -1 : static_cast<int>(it - levels.begin());
}

}  // namespace

// ---- Filling.

void MyInfo::init() {
    // The defaults go on top of emptied collections, and the shared finish comes last because it
    // works on the filled state.
    resetBase();
    defaultVaule();
    finishInit();
}

bool MyInfo::init(const json& record) {
    // Has to stay ahead of resetBase(): a refused record must leave the present heroes, items and
    // grades in place.
    if (auto fault = detail::findLoginRecordFault(record)) {
        // Nothing of it is used: a half-read record would leave a state that
        // no screen can trust, so the run ends here as on a broken reply.
        engine::trace("login record refused: " + *fault);
        ServiceLoader::showFatal(MSG_BAD_RECORD);
        return false;
    }
    resetBase();
    initDataByServer(record);
    finishInit();
    return true;
}

// Shared end of both fills. By now the fill has handed the tutorial step to TutorialLogic and
// added the record's heroes, so this must not move ahead of it.
void MyInfo::finishInit() {
    updateMyAttrByHeros();
    if (!TutorialLogic::isInTutorial()) RecordInfo::initHeroPos();
}

// Wall talents, taken chapter rewards and free support items are not emptied here, although the
// record fill appends to them. That fill therefore counts on running once per run.
void MyInfo::resetBase() {
    clearItemList();
    clearHeros();
    clearLevelGradeMap();
    clearLevelFightMap();
}

void MyInfo::initTimeLimitEvent(const json& timeLimitPay) {
    timeLimitBuySec = recordInt(timeLimitPay, "left");
    storeTimeLimitBuyDone(detail::recordFlag(timeLimitPay, "isGet"));
}

std::vector<std::shared_ptr<WallTalentInfo>> MyInfo::getDefautWallTalent() {
    std::vector<std::shared_ptr<WallTalentInfo>> talents;
    for (int id = 1; id <= kWallTalents; ++id) talents.push_back(std::make_shared<WallTalentInfo>(id, 0));
    return talents;
}

// The three raised ids are tested inside the loop, so the list keeps the same ids and order as the
// new-player one.
std::vector<std::shared_ptr<WallTalentInfo>> MyInfo::getTutorialSceneWallTalent() {
    std::vector<std::shared_ptr<WallTalentInfo>> talents;
    for (int id = 1; id <= kWallTalents; ++id)
        talents.push_back(std::make_shared<WallTalentInfo>(id, id == 2 || id == 5 || id == 7 ? 50 : 0));
    return talents;
}

// Expects a record that has passed findLoginRecordFault(). Sections are read in an order that
// later ones depend on, so move a block only after checking what it reads from the state.
void MyInfo::initDataByServer(const json& record) {
    isShowCode = detail::recordFlag(record, "isShowCode");
    totalLogin = recordInt(record, "totalLogin");
    TutorialLogic::initServerStep(recordInt(record, "newTutorial"));
    MonsterManual::init(intsOf(listOf(record, "monsterList")));
    // A run fills once, so the lists of rewards taken start empty.
    for (int id : intsOf(listOf(record, "sceneReward"))) setSceneRewardGetted(id);
    for (int id : intsOf(listOf(record, "hSceneReward"))) setHSceneRewardGetted(id);
    SeekHeroUtil::init(recordField(record, "recruit"));

    const auto& bow = recordField(record, "bow");
    storeCurBowLevel(recordInt(bow, "level"));
    nickName = detail::recordText(record, "name");
    setExp(recordInt(record, "exp"));
    setPvpExp(recordInt(record, "pvpExp"));
    setGold(detail::recordNumber(record, "money"));
    setTowerGameGold(detail::recordNumber(record, "tgold"));
    setDiamond(detail::recordNumber(record, "jade"));
    setCurAP(recordInt(record, "ap"));
    setAPTs(recordInt(record, "apTs"));
    setHasFirstPayed(detail::recordFlag(record, "isFirstPay"));
    setBowAtkLv(recordInt(bow, "atkLv"));
    setBowSpdLv(recordInt(bow, "speedLv"));

    // Works on a copy and hands it back through the setter once, so the talents change in one
    // step. Talents already held stay in front of the record's.
    auto talents = curWallTalent();
    for (const auto& entry : listOf(record, "wallTalent"))
        talents.push_back(std::make_shared<WallTalentInfo>(recordInt(entry, "talentId"), recordInt(entry, "level")));
    setCurWallTalent(std::move(talents));

    // Pieces before heroes: the heroes' slots are filled from them.
    const auto& bag = recordField(record, "bag");
    for (const auto& equip : listOf(bag, "equip"))
        addItem(std::make_shared<ItemInfo>(recordInt(equip, "equipId"), recordInt(equip, "equipSid"),
                                           recordInt(equip, "strenLv")),
                true);
    for (const auto& item : listOf(bag, "item")) {
        const int id = recordInt(item, "itemId");
        const int num = recordInt(item, "num");
        // An entry without an id, or with a count of 0 or less, would make an empty stack in the
        // bag, so it is passed over.
        if (id != 0 && num > 0) addShopItem(std::make_shared<ShopItemInfo>(id, num), true);
    }

    for (const auto& entry : listOf(record, "heroList")) {
        auto hero = HeroPool::createNewHero(recordInt(entry, "heroId"), recordInt(entry, "heroSid"),
                                            recordInt(entry, "mSkillId"));
        // The grade first: it fixes the level cap the experience runs into.
        hero->setGrade(recordInt(entry, "grade"));
        hero->setExp(recordInt(entry, "exp"));
        hero->init3EquipBySID(entry);
        // A hero may come without a skill, and its skill experience is then ignored.
        if (hero->skillInfo()) hero->skillInfo()->setExp(recordInt(entry, "skillExp"));
        addHero(hero, false);
    }
    // Souls come as an object, with the id as the key and the count as the value. Any other shape
    // adds no souls.
    const auto& souls = recordField(record, "heroSoulList");
    if (souls.is_object()) {
        for (auto it = souls.begin(); it != souls.end(); ++it) {
            const int count = detail::intOf(it.value());
            // Object keys are plain strings, so the key is wrapped as a JSON value for intOf() to
            // read it. Counts of 0 or less create nothing.
            if (count > 0) addHeroSoul(HeroPool::createHeroSoul(detail::intOf(json(it.key())), count));
        }
    }
    // Runs after the hero list, since a line-up entry only names a hero by its sid. An entry whose
    // sid is 0 or is not among the heroes just added is skipped. The hero placed at loc 0 becomes
    // the main hero.
    for (const auto& entry : listOf(record, "btHeroList")) {
        const int sid = recordInt(entry, "heroSid");
        if (sid == 0 || !hasHeroBySID(sid)) continue;
        const int loc = recordInt(entry, "loc");
        // A full line-up refuses the entry with its tip; it then leads nothing.
        if (setHeroWorking(sid, true, true, loc) && loc == 0) setMainHero(sid);
    }

    // The chapter and level of the record are both in place before SceneLevelUtil moves on from
    // them. The hard-mode pair follows the same pattern.
    curSceneId = recordInt(recordField(record, "currMission"), "groupId");
    setCurSceneLevel(recordInt(recordField(record, "currMission"), "missionId"));
    SceneLevelUtil::setToNextLevel();
    curHSceneId = recordInt(recordField(record, "currHMission"), "groupId");
    setCurHSceneLevel(recordInt(recordField(record, "currHMission"), "missionId"));
    // Hard mode stays as the record has it while the player is in chapter 1.
    if (curSceneId != 1) SceneLevelUtil::setToNextHLevel();

    // The load flag matters for the last level: the grade map has just been emptied, so without
    // the flag a player who finished the campaign long ago would get the closing story at each
    // login.
    for (const auto& level : listOf(record, "allMission")) {
        const int id = recordInt(level, "missionId");
        addLevelInfo(id, recordInt(level, "grade"), true);
        addLevelFightNumInfo(id, recordInt(level, "num"));
    }

    const auto& endless = recordField(record, "endless");
    // The stored best must be set before the current stage, because setCurEndlessLevel() may raise
    // it. With maxLevel 5 and level 7, the best becomes 5 and then 7; in the reverse order it
    // would fall back to 5.
    setMaxEndlessRank(recordInt(endless, "maxRank"));
    setMaxEndlessLevel(recordInt(endless, "maxLevel"));
    setEndLessLeftCount(recordInt(endless, "limit"));
    // The current stage is one past the record's level: 7 in the record means stage 8 is being
    // played, and 0 means stage 1. The clamped addition keeps the largest int from overflowing.
    setCurEndlessLevel(detail::addClamped(recordInt(endless, "level"), 1));
    std::vector<SupportItemInfo> freeItems;
    for (const auto& item : listOf(endless, "supportItem"))
        freeItems.emplace_back(recordInt(item, "id"), recordInt(item, "num"));
    endlessBuyCount = recordInt(endless, "buyFightNum");
    endlessDailyRankRewardGetted = detail::recordFlag(endless, "isGetReward");
    // Entries of the same id are merged there, so the record may list an item twice.
    addFreeSupportItems(freeItems);
    setLastEndlessLevel(recordInt(endless, "lastLevel"));
    setEndlessMode(recordInt(endless, "fightMode"));

    initTimeLimitEvent(recordField(record, "timeLimitPay"));
    // The tower screen fills these from its own request.
    for (int id = 1; id <= 3; ++id)
        towerGameInfos[static_cast<std::size_t>(id - 1)] =
            std::make_shared<TowerGameInfo>(id, 0, 0, 1, std::vector<int>{}, TowerGameInfo::STATE_PRE_START, 0);

    const auto& monthCard = recordField(record, "monthCard");
    vipDayLeft = recordInt(monthCard, "leftDays");
    // Read only while the card has days left; otherwise freeQbNum keeps its earlier value.
    if (vipDayLeft > 0) freeQbNum = recordInt(monthCard, "freeQbNum");
    updateMyAttrByHeros();
}

// Online gives the modest start of a new player; offline gives a rich state with the tutorial
// finished. Only the offline branch creates tower records, so online the slots stay empty here.
void MyInfo::defaultVaule() {
    storeCurBowLevel(1);
    totalLogin = 1;
    setExp(0);
    if (ConfigInfo::ISNET) {
        setGold(100);
        setDiamond(10);
        TutorialLogic::initServerStep(1);
        setCurWallTalent(getDefautWallTalent());
        isShowCode = Platform::type != Platform::TYPE_IOS;
    } else {
        setGold(5000000);
        setDiamond(3010000);
        // Replaces the level 1 stored above for both modes.
        storeCurBowLevel(10);
        // Level 500 of both upgrades, or the highest level the tables hold: a
        // level past the table would read its first row, the weakest crossbow.
        setBowAtkLv(std::min(kOfflineBowUpgradeLevel, std::max(StaticData::getMaxBowAtkLv(), 1)));
        // With a table maximum of 300 this gives min(500, 300) = 300; a maximum of 0 is lifted to
        // level 1.
        setBowSpdLv(std::min(kOfflineBowUpgradeLevel, std::max(StaticData::getMaxBowSpdLv(), 1)));
        TutorialLogic::initServerStep(TutorialLogic::FINISHED_SERVER_STEP);
        std::vector<std::shared_ptr<WallTalentInfo>> talents;
        for (int id = 1; id <= kWallTalents; ++id)
            talents.push_back(std::make_shared<WallTalentInfo>(id, id <= 8 ? 50 : 10));
        setCurWallTalent(std::move(talents));
        setCurTowerGameID(1);
        // Indexed by id - 1, like the record slots: difficulties 1, 2 and 3 get 0, 3 and 12.
        const int completed[] = {0, 3, 12};
        for (int id = 1; id <= 3; ++id)
            towerGameInfos[static_cast<std::size_t>(id - 1)] = std::make_shared<TowerGameInfo>(
                id, 1, completed[id - 1], 1, std::vector<int>{}, TowerGameInfo::STATE_PRE_START, 0);
    }
    // Stamina starts full. The cap is read after experience and talents are set, so a cap that
    // depends on them is already the right one.
    setCurAP(maxAP());
    updateMyAttrByHeros();
}

// ---- Queries.

int MyInfo::getTowerGamePassportCount() const {
    // Adds up all stacks of the passport item, since the bag may hold more than one: stacks of 3
    // and 4 give 7.
    return detail::sumClamped(shopItemList(), [](const auto& stack) {
        return stack->id() == ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID ? stack->count() : 0;
    });
}

// Does nothing when no passport is held, so a caller that must know checks the count first.
void MyInfo::decTowerGamePassport() {
    for (const auto& stack : shopItemList()) {
        if (stack->id() != ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID) continue;
        // The bag drops a stack that reaches 0 while this runs: keep it alive.
        const auto held = stack;
        // The list may lose this stack during the call, which would break the running loop; the
        // return right after it keeps the loop from going on.
        held->setCount(held->count() - 1);
        return;
    }
}

int MyInfo::indexOfCurSceneLevel() const { return indexIn(curSceneId, curSceneLevel(), false); }

// A hard chapter of 0 means the mode is closed and gives -1.
int MyInfo::indexOfCurHSceneLevel() const { return indexIn(curHSceneId, curHSceneLevel(), true); }

}  // namespace varnholt
