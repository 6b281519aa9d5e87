/*
 * Works out what a battle needs before it starts: the timed enemy schedule, its time limits and
 * strength multipliers, and the resources to load. One of the updateBy methods refills
 * _monsterEnemys and sets the multipliers; none of them sets type, so the caller must do that
 * first. The getters and caluteResToDownload() then read this state. Random choices come from the
 * shared battle stream, so adding, removing or reordering a draw changes the results of those
 * after it.
 */
#include "data/vo/GameSceneVO.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/SkillConst.h"
#include "data/gameConst/WallTalentConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/EndlessDifficultySDS.h"
#include "data/staticData/sds/EndlessSDS.h"
#include "data/staticData/sds/EnemySDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/PvpParamSDS.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/staticData/sds/SceneDialogSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/core/Trace.h"
#include "inGame/logic/MapLevelData.h"
#include "inGame/logic/NormalGameLogic.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using EntryPtr = std::shared_ptr<EnemySDS>;

int toInt(std::string_view text) { return StaticData::changeType(0, text); }

// Describes a single enemy by default: wave "1*1" is one column by one row, the form that
// formation groups also use. Callers overwrite wave, formation, yRandom or data where they need
// something else.
EntryPtr makeEntry(int time, int id, int level, int warning = 0) {
    auto entry = std::make_shared<EnemySDS>();
    entry->time = time;
    entry->setId(id);
    entry->level = level;
    entry->warning = warning;
    entry->wave = "1*1";
    entry->yRandom = true;
    return entry;
}

// Uniform over the list's ids, or 0 (no draw) for an empty list.
int drawId(RandomStream& stream, const std::vector<std::string>& ids) {
    // The 0 works as a marker: sortSchedule() removes entries with id 0, so a row without ids adds
    // no enemies from these draws.
    return ids.empty() ? 0 : toInt(stream.randomValueInArr(ids));
}

// A whole number from lo to hi − 1, each equally likely: the draw of
// Random.ranges over one range, made from one uniform draw without listing the
// numbers (a row's scene time can be long); lo, without a draw, when the range
// is empty.
int drawWhole(RandomStream& stream, int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened to double before the subtraction, so the difference cannot overflow int. With 1000
    // and 3000 the result runs from 1000 to 2999.
    return lo + stream.integer(static_cast<double>(hi) - lo);
}

// Rounds up for an n of 0 or more and a positive d: 31 over 3 becomes 33 / 3 = 11.
int ceilDiv(int n, int d) { return (n + d - 1) / d; }

// The special-time rule of the arena's throwers and big ones: the first time
// from 20000 to 29999, each later one within [previous + gapMin, previous +
// gapMax], drawn from 30000 to maxTime − 1 until it fits.
std::vector<int> specialTimes(RandomStream& stream, int count, int gapMin, int gapMax, int maxTime) {
    std::vector<int> times;
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        int t = 0;
        if (i == 0) {
            t = static_cast<int>(stream.range(20000, 30000));
        } else {
            // The shipped counts always leave a possible time; a series that
            // would leave none stops.
            if (previous + gapMin > maxTime - 1) break;
            // The loop ends only if the window meets the range from 30000 to maxTime − 1. The
            // first time can be as early as 20000, so a gapMax below 10000 could loop for ever;
            // the callers here pass 15000 and 28000.
            do {
                t = static_cast<int>(stream.range(30000, maxTime));
            } while (t < previous + gapMin || t > previous + gapMax);
        }
        times.push_back(t);
        previous = t;
    }
    return times;
}

}  // namespace

// ---- set-ups

bool GameSceneVO::isStoryMode() const { return type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD; }

std::shared_ptr<const SceneLevelSDS> GameSceneVO::sceneLevel() const { return StaticData::getSceneLevel(levelID); }

// Looked up afresh from the player's current tower level on each call, so the schedule,
// multipliers and boss skills match only while that level stays the same. Callers test for a
// missing row.
std::shared_ptr<const EndlessSDS> GameSceneVO::towerRow() const {
    return StaticData::getEndless(GameUtils::myInfo().getCurTowerGameLevel());
}

// Drops the entries marked with id 0 and orders the rest by time. The sort is stable, so enemies
// due at the same time keep the order in which they were added.
void GameSceneVO::sortSchedule() {
    std::erase_if(_monsterEnemys, [](const EntryPtr& e) { return e->id() == 0; });
    std::stable_sort(_monsterEnemys.begin(), _monsterEnemys.end(),
                     [](const EntryPtr& a, const EntryPtr& b) { return a->time < b->time; });
}

void GameSceneVO::updateMultipliers() {
    // Reset first, so a scene that is set up again does not keep the factors of its last battle.
    // The types that return early, and a missing row, stay at 1.
    monsterHPK = monsterAtkK = monsterDefK = qualitK = 1;
    if (type == LevelConst::TYPE_ENDLESS || type == LevelConst::TYPE_RAID_BOSS ||
        type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS || type == LevelConst::TYPE_TUTORIAL ||
        type == LevelConst::TYPE_PVP)
        return;
    if (type == LevelConst::TYPE_TOWER) {
        if (const auto row = towerRow()) {
            monsterHPK = row->hpK();
            monsterAtkK = row->atkK();
            monsterDefK = row->defK();
            qualitK = row->hitQualityK();
        }
        return;
    }
    // The remaining types take their factors from the campaign level, so levelID must be set
    // before this method runs.
    if (const auto row = sceneLevel()) {
        monsterHPK = row->hpK();
        monsterAtkK = row->atkK();
        monsterDefK = row->defK();
        qualitK = row->hitQualityK();
    }
}

void GameSceneVO::updateByLevelData(const MapLevelData& data) {
    maxTime = data.maxTime;
    if (type == LevelConst::TYPE_HARD) timeLimit = TOWER_HARD_TIME_LIMIT;
    // A levelID of 0 stands for no campaign level: no row is looked up and the battle is not at
    // sea.
    const auto row = levelID != 0 ? sceneLevel() : nullptr;
    isSeaBattle = row && row->seaBattle() > 0;
    // Pointers are copied below, not entries, so the schedule shares them with the level data and
    // a change made through one shows in the other. Entries timed after maxTime are left out.
    _monsterEnemys.clear();
    for (const auto& entry : data.enemys)
        if (entry->id() != 0 && entry->time <= maxTime) _monsterEnemys.push_back(entry);
    if (type == LevelConst::TYPE_TUTORIAL) {
        // Released by the opening battle's script, not by the clock.
        for (const auto& [id, level] : {std::pair{10120, 1}, std::pair{10121, 1}, std::pair{10122, 10}}) {
            // The time of -1 sorts these ahead of the entries that have a clock time. They are
            // added after the time filter and carry a warning.
            auto entry = makeEntry(-1, id, level, 1);
            entry->yRandom = false;
            _monsterEnemys.push_back(std::move(entry));
        }
    }
    sortSchedule();
    updateMultipliers();
}

// Appends the enemies of one endless or tower row: the spread ones, formation groups, bosses, then
// throwers and big ones. maxTime must be set before the call, since the slot length, the group
// times and the endless boss time derive from it. The caller clears the schedule before and sorts
// it after.
void GameSceneVO::generateFromEndlessRow(const EndlessSDS& row, bool tower) {
    auto& stream = Random::battle();
    const auto& ids = row.enemyIds();
    // Spread.
    const int slotLength = maxTime / NormalGameLogic::frequency;
    for (const int slot : NormalGameLogic::slotsOf(row.disNum())) {
        // A statement of its own, so the time is settled before the id is drawn; as two arguments
        // of one call their order would be unspecified.
        const int time = NormalGameLogic::drawSlotTime(slot, slotLength);
        _monsterEnemys.push_back(makeEntry(time, drawId(stream, ids), row.enemyLevel()));
    }
    // Formation groups: a square, wedge or every-other-row group of 3 to 7
    // columns and rows whose size is at most half the row's limit. The square
    // is first held against the whole limit, which never decides anything.
    const double half = row.formationLimit() / 2.0;
    // The smallest group is 3 by 3, so half the limit must hold 9 or the draw below would not end.
    // A limit of 18 gives 9 and allows just that group; 17 gives 8.5 and skips the groups.
    if (row.formationNum() > 0 && 9 > half) {
        engine::trace("endless row " + std::to_string(row.id()) + ": formationLimit " +
                      std::to_string(row.formationLimit()) + " admits no group size; no formation groups");
    } else {
        static const std::vector<int> shapes{1, 2, 3};
        static const std::vector<int> sizes{3, 4, 5, 6, 7};
        for (int j = 0; j < row.formationNum(); ++j) {
            // Even spacing that leaves out both ends: 3 groups within 60000 come at 15000, 30000
            // and 45000.
            const auto time =
                static_cast<int>(static_cast<double>(maxTime) / (row.formationNum() + 1) * (j + 1));
            auto entry = makeEntry(time, drawId(stream, ids), row.enemyLevel(), 1);
            int shape = 0;
            int cols = 0;
            int rows = 0;
            // Shape, columns and rows are redrawn together, so nothing of a rejected group carries
            // over. With a limit of 40 the half is 20: 4 by 5 is taken, while 5 by 5 makes 25 and
            // is drawn again.
            for (;;) {
                shape = stream.randomValueInArr(shapes);
                cols = stream.randomValueInArr(sizes);
                rows = stream.randomValueInArr(sizes);
                if (shape == 1 && cols * rows > row.formationLimit()) continue;
                if (cols * rows <= half) break;
            }
            entry->formation = shape;
            entry->wave = std::to_string(cols) + "*" + std::to_string(rows);
            _monsterEnemys.push_back(std::move(entry));
        }
    }
    // Bosses.
    const auto& bossIds = row.bossId();
    const auto& bossLevels = row.bossLevel();
    // The two lists pair up by position. A blank id is skipped but still uses up its level, and a
    // boss beyond the end of the level list gets level 0.
    for (std::size_t b = 0; b < bossIds.size(); ++b) {
        if (bossIds[b].empty()) continue;
        const int level = b < bossLevels.size() ? toInt(bossLevels[b]) : 0;
        // A tower boss arrives at a drawn time from 5000 on, an endless boss exactly at maxTime.
        const int time = tower ? static_cast<int>(stream.range(5000, row.sceneTime())) : maxTime;
        _monsterEnemys.push_back(makeEntry(time, toInt(bossIds[b]), level, 1));
    }
    // Throwers and big ones, over the row's own scene time.
    const auto anyTime = [&stream, &row] { return drawWhole(stream, 0, row.sceneTime()); };
    for (int i = 0; i < row.throwerNum(); ++i)
        _monsterEnemys.push_back(makeEntry(anyTime(), HeroConst::THROWER_ID, row.throwerLevel()));
    for (int i = 0; i < row.bigoneNum(); ++i)
        _monsterEnemys.push_back(makeEntry(anyTime(), HeroConst::BIG_ONE_ID, row.bigoneLevel()));
}

void GameSceneVO::updateByEndless() {
    isSeaBattle = false;
    // Set before the row is used, because generateFromEndlessRow() reads it. If the level has no
    // row, the schedule stays empty.
    maxTime = 60000;
    _monsterEnemys.clear();
    if (const auto row = StaticData::getEndless(GameUtils::myInfo().curEndlessLevel()))
        generateFromEndlessRow(*row, false);
    sortSchedule();
    updateMultipliers();
}

void GameSceneVO::updateByTower() {
    isSeaBattle = false;
    _monsterEnemys.clear();
    timeLimit = TOWER_HARD_TIME_LIMIT;
    if (const auto row = towerRow()) {
        // The tower takes its length from the row and must have it before generating. Without a
        // row, maxTime keeps its earlier value and the schedule is empty.
        maxTime = row->sceneTime();
        generateFromEndlessRow(*row, true);
    }
    sortSchedule();
    updateMultipliers();
}

void GameSceneVO::updateByPvp(std::vector<std::shared_ptr<HeroInfo>> bossList, int targetPvpLevel,
                              int monsterLevel, std::optional<std::vector<PvpParam>> params) {
    auto& stream = Random::battle();
    isSeaBattle = false;
    // The arena has no campaign level; with 0, caluteResToDownload() looks up no row and so adds
    // no obstacles, protected characters or dialogue portraits.
    levelID = 0;
    maxTime = timeLimit = PVP_TIME_LIMIT;
    _pvpParams = std::move(params);
    _targetPvpLevel = targetPvpLevel;
    targetPlayerPvpExpSDS = StaticData::getPvpExp(targetPvpLevel);
    // Nulls go first, because the sort, the entries and the master-skill count below dereference
    // every hero.
    std::erase(bossList, nullptr);
    // Orders by hero type, a hero without a row counting as 0, and keeps equal types in the order
    // given. The result decides who arrives first and whose master skill is used.
    std::stable_sort(bossList.begin(), bossList.end(), [](const auto& a, const auto& b) {
        return (a->sds() ? a->sds()->type() : 0) < (b->sds() ? b->sds()->type() : 0);
    });
    // bossList is moved from here, so the code below reads pvpBossList.
    pvpBossList = std::move(bossList);
    _monsterEnemys.clear();

    // The opponent's heroes, one every 1 to 3 s from 1 s on.
    int t = 1000;
    for (const auto& hero : pvpBossList) {
        auto entry = makeEntry(t, hero->id(), hero->level());
        // Points at the hero itself, so the battle can reach more than the id and level that the
        // entry holds.
        entry->data = hero;
        _monsterEnemys.push_back(std::move(entry));
        // Each gap is 1000 to 2999, so the second hero arrives between 2000 and 3999.
        t += drawWhole(stream, 1000, 3000);
    }

    // Monsters: three kinds in thirds, shuffled, over three time bands.
    const int n = static_cast<int>(stream.range(30, 61));
    static const std::vector<int> kinds0{1201, 1204, 1205, 1207, 1208};
    static const std::vector<int> kinds1{1202, 1206};
    static const std::vector<int> kinds2{8001, 1203};
    const int kind0 = stream.randomValueInArr(kinds0);
    const int kind1 = stream.randomValueInArr(kinds1);
    const int kind2 = stream.randomValueInArr(kinds2);
    // n runs from 30 to 60. The first two kinds round up and the last takes the rest, which keeps
    // the pool at exactly n: 31 makes 11, 11 and 9.
    const int third = ceilDiv(n, 3);
    std::vector<int> pool;
    pool.insert(pool.end(), static_cast<std::size_t>(third), kind0);
    pool.insert(pool.end(), static_cast<std::size_t>(third), kind1);
    pool.insert(pool.end(), static_cast<std::size_t>(std::max(0, n - 2 * third)), kind2);
    stream.randomArray(pool);
    // The bands take 40, 30 and about 30 percent of the time. The last length is found by
    // subtraction, so what truncation cuts off is not lost at the end.
    const int band0 = static_cast<int>(0.4 * maxTime);
    const int band1 = static_cast<int>(0.3 * maxTime);
    const int starts[3] = {0, band0, band0 + band1};
    const int lengths[3] = {band0, band1, maxTime - band0 - band1};
    // The last band takes the remainder here as well: 31 monsters split into 10, 10 and 11, which
    // empties the pool.
    const int share = static_cast<int>(std::ceil(0.3 * n));
    const int counts[3] = {share, share, n - 2 * share};
    for (int band = 0; band < 3; ++band) {
        if (counts[band] <= 0) continue;
        // The first monster of a band comes at the band's start and the others follow in whole
        // steps, so none reaches the start of the next band.
        const int step = lengths[band] / counts[band];
        for (int j = 0; j < counts[band] && !pool.empty(); ++j) {
            _monsterEnemys.push_back(makeEntry(starts[band] + step * j, pool.back(), monsterLevel));
            pool.pop_back();
        }
    }
    if (monsterLevel > 50) {
        // From 5 to 10 throwers are asked for; specialTimes() returns fewer when no later time is
        // left.
        const int count = static_cast<int>(stream.range(5, 11));
        for (const int time : specialTimes(stream, count, 10000, 15000, maxTime))
            _monsterEnemys.push_back(makeEntry(time, HeroConst::THROWER_ID, monsterLevel));
    }
    if (monsterLevel > 70) {
        static const std::vector<int> bigOnes{HeroConst::BIG_ONE_ID, 9001, 9011};
        // Drawn once for the whole series, so a battle has a single kind of these and not a
        // mixture.
        const int kind = stream.randomValueInArr(bigOnes);
        const int count = static_cast<int>(stream.range(3, 7));
        for (const int time : specialTimes(stream, count, 20000, 28000, maxTime))
            _monsterEnemys.push_back(makeEntry(time, kind, monsterLevel));
    }
    sortSchedule();

    // The opponent's master skill: the first hero's, and how many share it.
    pvpMSkill = pvpBossList.empty() ? 0 : pvpBossList.front()->mSkillID();
    // The first hero counts too, so the count is at least 1 when there are heroes: master skills
    // 5, 5 and 7 give skill 5 and a count of 2. An empty list gives 0 for both.
    pvpMSkillCount = static_cast<int>(
        std::count_if(pvpBossList.begin(), pvpBossList.end(), [this](const auto& h) { return h->mSkillID() == pvpMSkill; }));
    updateMultipliers();
}

// Schedules practice targets so that the level grows denser: the four quarters of its time take
// 10, 20, 30 and 40 percent of the total. The kinds are shuffled in one pool and then dealt out to
// the quarters.
void GameSceneVO::updateByWoodMan(int sceneLevelId) {
    auto& stream = Random::battle();
    isSeaBattle = false;
    levelID = sceneLevelId;
    _monsterEnemys.clear();
    const auto row = sceneLevel();
    // Without a row the schedule stays empty, while maxTime and the multipliers keep their earlier
    // values.
    if (!row) return;
    const int total = row->totalNumber();
    maxTime = row->levelTime();
    // Leaves the last 5 s of the level without new targets.
    const int span = row->levelTime() - 5000;

    // Each of the two special kinds gets a tenth, rounded up: 25 targets make 3, 3 and 19 ordinary
    // ones. A total of 1 would make 1, 1 and -1, and that -1 has to become 0 before it is cast to
    // an unsigned count.
    const int tenth = ceilDiv(std::max(total, 0), 10);
    int plain = total - 2 * tenth;
    if (plain < 0) {
        engine::trace("wood-man level " + std::to_string(sceneLevelId) + ": totalNumber " + std::to_string(total) +
                      " leaves no room for the ordinary targets; taken as 0");
        plain = 0;
    }
    std::vector<int> pool;
    pool.insert(pool.end(), static_cast<std::size_t>(plain), HeroConst::WOOD_MAN_ID);
    pool.insert(pool.end(), static_cast<std::size_t>(tenth), HeroConst::WOOD_WOMAN_ID);
    pool.insert(pool.end(), static_cast<std::size_t>(tenth), HeroConst::GOLD_MAN_ID);
    stream.randomArray(pool);

    std::vector<int> quarters[4];
    static constexpr double shares[4] = {0.1, 0.2, 0.3, 0.4};
    for (int i = 0; i < 4; ++i) {
        // Cut to whole numbers, so a total of 25 gives 2, 5, 7 and 10. What then remains in the
        // pool is not scheduled.
        const int count = static_cast<int>(shares[i] * total);
        for (int j = 0; j < count && !pool.empty(); ++j) {
            quarters[i].push_back(pool.back());
            pool.pop_back();
        }
    }
    // Heart targets come on top of the total and in the second half: a value of 1 puts one in the
    // third or fourth quarter by chance, 2 puts one in each.
    if (row->hpItem() == 1) {
        quarters[stream.boolean() ? 2 : 3].push_back(HeroConst::HEART_MAN_ID);
    } else if (row->hpItem() == 2) {
        quarters[2].push_back(HeroConst::HEART_MAN_ID);
        quarters[3].push_back(HeroConst::HEART_MAN_ID);
    }
    // Shuffled again, because a heart target just appended would otherwise come last in its
    // quarter.
    for (auto& quarter : quarters) stream.randomArray(quarter);

    const int q = span / 4;
    for (int i = 0; i < 4; ++i) {
        if (quarters[i].empty()) continue;
        // With a levelTime of 45000, span is 40000 and q is 10000, so 4 targets in the third
        // quarter come at 20000, 22500, 25000 and 27500. The check above prevents a division by
        // zero.
        const int step = q / static_cast<int>(quarters[i].size());
        for (std::size_t j = 0; j < quarters[i].size(); ++j)
            _monsterEnemys.push_back(makeEntry(step * static_cast<int>(j) + q * i, quarters[i][j], 1));
    }
    sortSchedule();
    updateMultipliers();
}

void GameSceneVO::setUpRaid(int lv, int bossId) {
    isSeaBattle = false;
    // Kept for getMapRes(), which picks the raid's map by it. The boss entry has level 1 whatever
    // lv is.
    _raidLv = lv;
    maxTime = 30000;
    // The assignment replaces any earlier schedule, and a single entry needs no sorting.
    _monsterEnemys = {makeEntry(0, bossId, 1)};
    updateMultipliers();
}

void GameSceneVO::updateByRaid(int lv) { setUpRaid(lv, HeroConst::RAID_BOSS_ID); }

void GameSceneVO::updateByRaidSouthMan(int lv) { setUpRaid(lv, HeroConst::RAID_SOUTH_MAN_BOSS_ID); }

// Lets go of the load list and the assisting friend. The schedule, limits and multipliers stay
// until the next set-up.
void GameSceneVO::clear() {
    _loadingDatas.clear();
    assistInfo = nullptr;
}

// ---- derived values

double GameSceneVO::getPvpParamByID(int id) const {
    // Values passed to updateByPvp() win over the static table, id by id. An id they lack is still
    // looked up in the table, and 0 is returned when neither has it.
    if (_pvpParams)
        for (const auto& param : *_pvpParams)
            if (param.id == id) return param.value;
    const auto row = StaticData::getPvpParamSDS(id);
    return row ? row->value() : 0;
}

std::vector<std::string> GameSceneVO::getBossSkill(int heroId) const {
    if (type == LevelConst::TYPE_TOWER) {
        const auto row = towerRow();
        if (!row) return {};
        const auto& bosses = row->bossId();
        const auto skills = row->bossSkill();
        // Bosses and skill lists pair up by position. The first boss with this id decides, and one
        // beyond the end of the skill lists has no skills.
        for (std::size_t i = 0; i < bosses.size(); ++i)
            if (!bosses[i].empty() && toInt(bosses[i]) == heroId) return i < skills.size() ? skills[i] : std::vector<std::string>{};
        return {};
    }
    const auto hero = StaticData::getHero(heroId);
    if (!hero) return {};
    if (type == LevelConst::TYPE_PVP)
        return {std::to_string(hero->defaultSkill()), std::to_string(hero->advancedSkill()),
                std::to_string(hero->ghostSkill())};
    // A plain auto makes a copy, so adding the hard-mode skill below leaves the hero's row
    // unchanged.
    auto skills = hero->bossSkill();
    if (type == LevelConst::TYPE_HARD && groupID >= HARD_EXTRA_SKILL_GROUP)
        skills.push_back(std::to_string(HARD_EXTRA_BOSS_SKILL));
    return skills;
}

int GameSceneVO::getLevelWinCondi() const {
    if (type == LevelConst::TYPE_PVP) return LevelConst::WIN_COND_PVP;
    if (type == LevelConst::TYPE_TOWER || type == LevelConst::TYPE_ENDLESS || type == LevelConst::TYPE_TUTORIAL)
        return LevelConst::WIN_COND_WALL_LIVE;
    if (LevelConst::isRaid(type)) return LevelConst::WIN_COND_RAID_BOSS;
    const auto row = sceneLevel();
    // A missing row or a stored 0 falls back to WIN_COND_WALL_LIVE.
    return row && row->winCondition() != 0 ? row->winCondition() : LevelConst::WIN_COND_WALL_LIVE;
}

// caluteResToDownload() uses the same answer to decide whether the support skills are loaded, so a
// type enabled here gets its resources as well.
bool GameSceneVO::isSupportEnable() const {
    if (TutorialLogic::isInTutorial()) return false;
    return !(LevelConst::isRaid(type) || type == LevelConst::TYPE_INSTANCE || type == LevelConst::TYPE_HARD ||
             type == LevelConst::TYPE_TOWER || type == LevelConst::TYPE_PVP);
}

// Returns each id once, in order of first appearance, which the linear search preserves and a set
// would not. A boat adds its crew, so that their characters and skills are loaded with it.
std::vector<int> GameSceneVO::monsterIDS() const {
    std::vector<int> ids;
    auto add = [&ids](int id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    for (const auto& entry : _monsterEnemys) {
        add(entry->id());
        if (entry->enemyType() != HeroConst::ENEMY_TYPE_MONSTER_BOAT) continue;
        if (const auto boat = StaticData::getHero(entry->id()))
            for (const auto& crew : boat->boatMonsters()) add(toInt(crew));
    }
    return ids;
}

std::string GameSceneVO::getMapRes() const {
    // A name set from outside wins over the choice by type below.
    if (!mapRes.empty()) return mapRes;
    if (type == LevelConst::TYPE_TUTORIAL || type == LevelConst::TYPE_ENDLESS || type == LevelConst::TYPE_TOWER ||
        type == LevelConst::TYPE_PVP)
        return "10008";
    if (type == LevelConst::TYPE_RAID_BOSS) {
        const auto row = StaticData::getRaid(_raidLv);
        return row ? row->res() : std::string();
    }
    if (type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS) {
        const auto row = StaticData::getRaidMeng(_raidLv);
        return row ? row->res() : std::string();
    }
    const auto row = sceneLevel();
    return row && row->res() ? *row->res() : std::string();
}

std::string GameSceneVO::getAtlasPath() const { return StaticData::getSheetPath("inGameScenes/" + getMapRes() + ".atf"); }

std::string GameSceneVO::getLevelName() const {
    if (type == LevelConst::TYPE_PVP) return "群雄逐鹿";
    if (type == LevelConst::TYPE_ENDLESS) {
        // Room for any 32-bit int, which needs at most 11 characters and the terminator. Level 7
        // is written as "07".
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", GameUtils::myInfo().curEndlessLevel());
        return std::string("挑战模式") + digits;
    }
    if (type == LevelConst::TYPE_RAID_BOSS) return "钢铁董卓";
    if (type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS) return "钢铁南蛮";
    if (type == LevelConst::TYPE_TUTORIAL) return "";
    if (type == LevelConst::TYPE_TOWER) {
        const auto& info = GameUtils::myInfo();
        const auto tower = StaticData::getEndlessDifficulty(info.curTowerGameID());
        // The index counts from 0 and the shown floor from 1, held between 1 and 20: index 4 reads
        // as floor 5, and index 20 still as floor 20.
        const int floor = std::clamp(info.getCurTowerGameIndex() + 1, 1, 20);
        return (tower ? tower->name() : std::string()) + "第" + std::to_string(floor) + "层";
    }
    const auto row = sceneLevel();
    std::string name = row && row->name() ? *row->name() : std::string();
    if (type == LevelConst::TYPE_HARD) name += "(困难)";
    return name;
}

// ---- resources to load

// The list being built, with the de-duplication of each kind.
class GameSceneVO::ResourceList {
public:
    // Keeps a reference to the caller's vector and appends to it directly, so this object must not
    // outlive that vector.
    explicit ResourceList(std::vector<PreGameLoadingData>& out) : _out(out) {}

    void add(const std::string& kind, int id, const std::string& res) {
        // readGraphic() gives an empty name for an unset graphic, and it is dropped here. Two
        // entries are the same when kind and resource match; the id is not compared, so heroes
        // that share a resource are listed once, under the first one's id.
        if (res.empty()) return;
        for (const auto& item : _out)
            if (item.type == kind && item.res == res) return;
        _out.push_back({kind, id, res});
    }
    void character(int heroId) {
        const auto hero = StaticData::getHero(heroId);
        if (hero && hero->res()) add(PreGameLoadingData::TYPE_CHAR, heroId, *hero->res());
    }
    void avatar(int heroId) {
        if (const auto hero = StaticData::getHero(heroId)) add(PreGameLoadingData::TYPE_AVATAR, heroId, hero->avatar());
    }
    void buff(int buffId) {
        // A buff whose arrow-hit buff leads back to it is listed once.
        if (buffId == 0 || !_buffsSeen.insert(buffId).second) return;
        const auto row = StaticData::getBuff(buffId);
        if (!row) return;
        const auto res = row->buffRes2();
        if (!res.empty()) add(PreGameLoadingData::TYPE_SKILL, 0, res.front());
        if (row->arrowHitBuff() != 0) buff(row->arrowHitBuff());
    }
    void skill(int skillId) {
        if (skillId == 0) return;
        const auto row = StaticData::getSkill(skillId);
        if (!row) return;
        // A graphic is a name followed by two pivot numbers, so just its first part is a resource.
        for (const auto& res : {row->resBullet(), row->resCast(), row->resHit()})
            if (!res.empty()) add(PreGameLoadingData::TYPE_SKILL, 0, res.front());
        // Applies to the show, the background and the special resources; bullet, cast and hit
        // graphics are listed as TYPE_SKILL either way.
        const auto& kind = row->useSkeleton() ? PreGameLoadingData::TYPE_SKILL_SKELETON : PreGameLoadingData::TYPE_SKILL;
        // A show drawn from the in-battle atlas has no sheet of its own.
        if (const auto& show = row->resShow(); !show.empty() && !row->showsFromBattleAtlas())
            add(kind, 0, show.front());
        if (const auto& bg = row->resBG(); !bg.empty()) add(kind, 0, bg.front());
        const auto& spec = row->specRes();
        // Entries go in threes with the resource name in front, so positions 0, 3 and 6 are listed
        // and those between are passed over.
        for (std::size_t i = 0; i < spec.size(); i += 3) add(kind, 0, spec[i]);
        for (const auto* list : {&row->wallBuffs(), &row->heroBuffs(), &row->hitDebuffs(), &row->bowBuffs()})
            for (const auto& id : *list) buff(toInt(id));
    }
    // A player-side hero: character, skill (with its avatar when shown, or
    // always in the opening battle) and its weapon's hit buff.
    void hero(const HeroInfo& info, bool avatarAlways) {
        character(info.id());
        if (const auto& skillInfo = info.skillInfo(); skillInfo && skillInfo->sds()) {
            skill(skillInfo->sds()->id());
            if (avatarAlways || skillInfo->sds()->needAvatarShown()) avatar(info.id());
        }
        if (const auto& weapon = info.weapon(); weapon && weapon->sds() && weapon->sds()->hitBuffID() != 0)
            buff(weapon->sds()->hitBuffID());
    }

private:
    std::vector<PreGameLoadingData>& _out;
    std::set<int> _buffsSeen;
};

// Rebuilds the load list from the current schedule, type and heroes, so an updateBy method has to
// run before it and assistInfo has to be set by then. Clearing first keeps a second call from
// adding to the old list. Overlapping steps do no harm, since ResourceList drops duplicates.
void GameSceneVO::caluteResToDownload() {
    _loadingDatas.clear();
    ResourceList list(_loadingDatas);
    const bool tutorial = type == LevelConst::TYPE_TUTORIAL;

    // 1. Monsters, their extras and their boss skills.
    for (const int id : monsterIDS()) {
        list.character(id);
        const auto hero = StaticData::getHero(id);
        if (!hero) continue;
        if (hero->classType() == HeroConst::CLASS_TYPE_ELEPHANT) list.buff(BuffConst::ELEPHANT_STUN_BUFF_ID);
        // A tank brings the archer's character along, even when no archer is in the schedule.
        if (hero->classType() == HeroConst::CLASS_TYPE_TANK) list.character(HeroConst::ARCHER_ID);
        for (const auto& text : getBossSkill(id)) {
            const int skillId = toInt(text);
            if (skillId == 0) continue;
            const auto skill = StaticData::getSkill(skillId);
            if (!skill) continue;
            // In the opening battle these three cast types alone load their graphics, but the
            // portrait is listed for any skill that has a row.
            if (tutorial) {
                const int cast = skill->castType();
                if (cast == SkillConst::CAST_TYPE_AREA_AT_FONT || cast == SkillConst::CAST_TYPE_BULLET ||
                    cast == SkillConst::CAST_TYPE_RANDOM_TARGET)
                    list.skill(skillId);
                list.avatar(id);
            } else {
                list.skill(skillId);
                if (skill->needAvatarShown()) list.avatar(id);
            }
        }
    }
    // Null for a battle without a campaign level, in which case steps 2, 4 and 6 add nothing.
    const auto row = levelID != 0 ? sceneLevel() : nullptr;
    // 2. Obstacles.
    if (row && !tutorial) {
        if (!row->stoneX().empty()) list.character(HeroConst::STONE_ID);
        if (!row->ironX().empty()) list.character(HeroConst::IRON_ID);
    }
    // 3. The player's heroes.
    if (GameSceneUtil::myInfoDatas)
        for (const auto& hero : GameSceneUtil::myInfoDatas->workingHeroList())
            if (hero) list.hero(*hero, tutorial);
    // 4. Protected characters.
    if (getLevelWinCondi() == LevelConst::WIN_COND_PROTECED && row) {
        for (const auto& text : row->npcHeroId()) {
            const int id = toInt(text);
            list.character(id);
            const auto hero = StaticData::getHero(id);
            // A protected character without a default skill needs no more than its own graphics.
            if (!hero || hero->defaultSkill() == 0) continue;
            list.skill(hero->defaultSkill());
            const auto skill = StaticData::getSkill(hero->defaultSkill());
            if (tutorial || (skill && skill->needAvatarShown())) list.avatar(id);
        }
    }
    // 5. The assisting friend's main hero.
    if (assistInfo && assistInfo->mainHero) list.hero(*assistInfo->mainHero, tutorial);
    // 6. Dialogue avatars of a level not cleared yet.
    if (isStoryMode() && row && GameUtils::myInfo().getLevelInfoByLevel(levelID) == 0) {
        for (const auto* dialogs : {&row->beginDialog(), &row->endDialog()})
            for (const auto& text : *dialogs) {
                const auto dialog = StaticData::getSceneDialog(toInt(text));
                if (!dialog) continue;
                // A line with hero id 0 takes the portrait of the player's main hero, if there is
                // one.
                if (dialog->heroId() != 0)
                    list.avatar(dialog->heroId());
                else if (const auto& main = GameUtils::myInfo().mainHero)
                    list.avatar(main->id());
            }
    }
    // 7. The five support items.
    if (isSupportEnable())
        for (int id = 100001; id <= 100005; ++id) list.skill(id);
    // 8. The arena's break-invisibility skill, and the opponent heroes'
    // own skills and portraits, which they cast as the player's heroes do.
    if (type == LevelConst::TYPE_PVP) {
        list.skill(SkillConst::ID_BREAK_INVI);
        for (const auto& hero : pvpBossList)
            if (hero) list.hero(*hero, false);
    }
    // 9. Arrow talents.
    if (const auto& data = GameSceneUtil::myInfoDatas) {
        // A talent still at level 0 needs no buff graphics, so they are loaded from level 1 on.
        if (data->getWallTalentLevel(WallTalentConst::ID_FIRE_ARROW) > 0) list.buff(1020000);
        if (data->getWallTalentLevel(WallTalentConst::ID_ICE_ARROW) > 0) list.buff(2020000);
        if (data->getWallTalentLevel(WallTalentConst::ID_LIGHTING_ARROW) > 0) list.buff(3020000);
    }
    // 10. The map, always last.
    _loadingDatas.push_back({PreGameLoadingData::TYPE_MAP, 0, getMapRes()});
}

}  // namespace varnholt
