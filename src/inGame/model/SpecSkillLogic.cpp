/*
 * Starts the battle effects of a cast and keeps the books on them. run() files a new record under
 * the caster, then the branch for the key fills that record with its choices and queues its later
 * steps through delay(). Those steps hold the record weakly and do nothing once it is gone, while
 * endAfter() queues the step that marks it ended and unfiles it. The list of casters and the last
 * record are function-local statics shared by all callers, so entries are matched by battle owner
 * as well as by caster.
 */
#include "inGame/model/SpecSkillLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObject.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/Trap.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/view/IBattleViewFactory.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

namespace {

constexpr const char* ZHUGELIANG = "诸葛亮";
constexpr const char* HUANGYUEYIN = "黄月英";
constexpr const char* LUXUN = SkillSDS::TRAP_FIRE_ANIMA;
constexpr const char* YUJI = "于吉";
// Huang Yueyin's skill whose oxen push the bosses too (not the raid bosses).
constexpr int OX_PUSHES_BOSSES = 300220;
// Lu Xun's skill of the longer runs.
constexpr int LUXUN_LONG = 300217;

// The records of one caster in one battle.
struct CasterRecords {
    // Serves as an identity only: it is compared with other addresses and not dereferenced, so it
    // may outlive the role.
    const ARole* caster = nullptr;
    // Tells which battle the entry belongs to, so that a role of a later battle at the same
    // address does not inherit these records.
    std::weak_ptr<BattleOwner> owner;
    // Only counts up, also when records leave the live list, so a serial is not handed out twice
    // within the entry.
    int casts = 0;
    std::vector<std::shared_ptr<SpecSkillCast>> live;
};

std::vector<CasterRecords>& records() {
    static std::vector<CasterRecords> all;
    return all;
}

// A strong reference: the last record stays alive here after it has left its caster's live list,
// which is why last() has to test the ended flag.
std::shared_ptr<const SpecSkillCast>& lastRecord() {
    static std::shared_ptr<const SpecSkillCast> record;
    return record;
}

// The caster's records of the battle in progress; the entries of battles
// gone are dropped on the way.
CasterRecords& recordsOf(const ARole& caster) {
    // The returned reference points into the vector. A further call may erase or append entries
    // and so move them, hence it must be used up before that.
    auto& all = records();
    std::erase_if(all, [](const CasterRecords& r) { return r.owner.expired() || r.owner.lock() != GameFactory::owner(); });
    for (auto& entry : all)
        if (entry.caster == &caster) return entry;
    all.push_back({&caster, GameFactory::owner(), 0, {}});
    return all.back();
}

// The reading counterpart of recordsOf: it neither drops stale entries nor creates one, so asking
// about a caster that has not cast changes nothing.
const CasterRecords* findRecords(const ARole& caster) {
    for (const auto& entry : records())
        if (entry.caster == &caster && !entry.owner.expired() && entry.owner.lock() == GameFactory::owner())
            return &entry;
    return nullptr;
}

void delay(double seconds, std::function<void()> step) {
    // Without a battle juggler the step is dropped, not run at once.
    if (!GameFactory::juggler) return;
    GameFactory::juggler->delayCall(GameFactory::owner(), BattleObserver::carry(std::move(step)), seconds);
}

// The cast's effects end after that many seconds: the record goes.
void endAfter(const ARole& caster, const std::shared_ptr<SpecSkillCast>& record, double seconds) {
    // The delayed step takes the address instead of the reference because it only needs to find
    // the entry, whatever has become of the caster by then.
    const ARole* key = &caster;
    std::weak_ptr<SpecSkillCast> weak = record;
    delay(seconds, [key, weak] {
        auto cast = weak.lock();
        if (!cast) return;
        // Set before the record is unfiled, because other holders, such as the last-record slot,
        // still see it afterwards and must be able to tell that it is over.
        cast->ended = true;
        for (auto& entry : records())
            if (entry.caster == key) std::erase(entry.live, cast);
    });
}

// The view of one trap of the acting skills.
using MakeView = std::function<std::shared_ptr<engine::DisplayObject>()>;

// The view is made here, at the moment of laying, so that each trap gets a view of its own. An
// empty maker gives a trap without a view.
void layTrap(int skillId, int damage, int column, int row, bool enemy, const MakeView& view) {
    auto trap = GameObject::create<Trap>(skillId, damage, view ? view() : nullptr, column, row);
    trap->isFromBoss = enemy;
    trap->setPos(MonsterFactory::getPosxByGridX(column), MonsterFactory::getPosyByGridY(row));
}

// ---- 黄月英: the oxen's run ----

class OxRun : public engine::IAnimatable {
public:
    OxRun(std::shared_ptr<SpecSkillCast> record, bool pushes) : _record(std::move(record)), _pushes(pushes) {}

    void advanceTime(double seconds) override {
        if (_done) return;
        // Clamped to the full run, so a long frame ends exactly at OX_TO_X. Halfway, at 1 s, the x
        // is 170 + 790 · 1 / 2 = 565.
        _elapsed = std::min(SpecSkillLogic::OX_RUN, _elapsed + seconds);
        _record->oxX = SpecSkillLogic::OX_FROM_X +
                       (SpecSkillLogic::OX_TO_X - SpecSkillLogic::OX_FROM_X) * _elapsed / SpecSkillLogic::OX_RUN;
        // Comes before the end test, so that the last frame still pushes with the oxen at their
        // final x.
        if (_pushes) push();
        if (_elapsed < SpecSkillLogic::OX_RUN) return;
        // Any further advance returns at the top, whenever the juggler acts on the removal event
        // below.
        _done = true;
        _record->oxRunning = false;
        dispatchEventWith(REMOVE_FROM_JUGGLER);
    }

private:
    void push() {
        const double front = _record->oxFront();
        for (const int row : _record->oxRows) {
            if (row < 0 || row >= static_cast<int>(GameFactory::lineMonsters.size())) continue;
            // A copy of the row's list: moving monsters and checking edges may change the
            // original, which would invalidate the loop.
            const auto inRow = GameFactory::lineMonsters[static_cast<std::size_t>(row)];
            for (const auto& monster : inRow) {
                if (monster->charmed()) continue;
                // The raid boss test goes by dynamic type, so classes derived from RaidBoss are
                // spared as well.
                const bool spared = _record->skillId == OX_PUSHES_BOSSES
                                        ? dynamic_cast<const RaidBoss*>(monster.get()) != nullptr
                                        : monster->isBoss();
                if (spared) continue;
                // Monsters are only moved to the right: with the front at 400, one at 300 jumps to
                // 400 and one at 450 stays. The two edge checks follow the move so that they see
                // the new x, and they also run for monsters that were not moved.
                if (monster->x() < front) monster->setX(front);
                monster->checkIsAtLandEdge();
                monster->checkSceneEdge(true);
            }
        }
    }

    // Held strongly, so the run can finish writing to the record even if it has been unfiled
    // meanwhile.
    std::shared_ptr<SpecSkillCast> _record;
    bool _pushes;
    double _elapsed = 0;
    bool _done = false;
};

// Makes a view just to measure it. Without a factory or a view the result is 0, and the front is
// then the oxen's x itself.
double oxHalfWidth(const SkillSDS& skill) {
    if (!GameFactory::viewFactory) return 0;
    const auto view = GameFactory::viewFactory->makeEffectView(skill.resBG());
    return view ? GameFactory::viewFactory->sizeOf(*view).width / 2 : 0;
}

void runHuangyueyin(const ARole& caster, const SkillSDS& skill, int side, const std::shared_ptr<SpecSkillCast>& record) {
    record->gateRows = GameFactory::getMostMonsterCountLines(caster.vIndex(), skill.areaHCount(), false);
    std::weak_ptr<SpecSkillCast> weak = record;
    // Row, count and half width are read now and captured by value, so the delayed step needs
    // neither the caster nor the skill row to be alive.
    const int row = caster.vIndex();
    const int count = skill.areaHCount();
    const double halfWidth = oxHalfWidth(skill);
    delay(SpecSkillLogic::OX_START, [weak, row, count, halfWidth, side] {
        auto cast = weak.lock();
        if (!cast || !GameFactory::juggler) return;
        // Counted anew, since monsters may have moved, died or arrived since the cast: these rows
        // can differ from gateRows.
        cast->oxRows = GameFactory::getMostMonsterCountLines(row, count, false);
        cast->oxHalfWidth = halfWidth;
        cast->oxX = SpecSkillLogic::OX_FROM_X;
        cast->oxRunning = true;
        GameFactory::juggler->add(std::make_shared<OxRun>(cast, side == 1));
    });
    // Both times count from the cast, 11/24 + 2 ≈ 2.46 s in all.
    endAfter(caster, record, SpecSkillLogic::OX_START + SpecSkillLogic::OX_RUN);
}

// ---- 陆逊 and 于吉: traps ----

// Lays the record's traps at their times (at once for time 0) and ends the
// record when the last of them burnt out.
void runTraps(const ARole& caster, const SkillSDS& skill, int damage, int side, MakeView view,
              const std::shared_ptr<SpecSkillCast>& record) {
    const bool enemy = side == -1;
    const int skillId = skill.id();
    double lastTime = 0;
    for (const auto& cell : record->traps) {
        lastTime = std::max(lastTime, cell.time);
        std::weak_ptr<SpecSkillCast> weak = record;
        // The cell is copied into the step, which therefore does not depend on the record's vector
        // staying in place.
        auto lay = [weak, skillId, damage, cell, enemy, view] {
            auto cast = weak.lock();
            if (!cast) return;
            ++cast->trapsLaid;
            layTrap(skillId, damage, cell.column, cell.row, enemy, view);
        };
        // Cells due at once are laid before run() returns, so trapsLaid may already be above 0
        // then. Skill 300217 has six of them: columns 2 and 3 of rows 1 and 5, and column 3 of
        // rows 2 and 4.
        if (cell.time <= 0)
            lay();
        else
            delay(cell.time, lay);
    }
    // The trap lifetime is in ms and the delay in seconds. With the last trap at 0.6 s and a
    // lifetime of 5000 ms the record ends after 5.6 s; a negative lifetime counts as 0.
    endAfter(caster, record, lastTime + std::max(0, skill.trapLastTime()) / 1000.0);
}

void runLuxun(const ARole& caster, const SkillSDS& skill, int damage, int side,
              const std::shared_ptr<SpecSkillCast>& record) {
    record->traps = SpecSkillLogic::luxunTraps(skill.id());
    // Only the columns are mirrored, after the times were set from the player's columns: the trap
    // of column 4 at 0.1 s moves to column 6 and keeps its 0.1 s, so the sweep runs the other way.
    if (side == -1)
        for (auto& cell : record->traps) cell.column = 10 - cell.column;
    // The fire of each trap: the in-battle atlas clip "name/name_view_"
    // (SkillSDS::showsFromBattleAtlas), looping on the battle juggler, pivot from the triple.
    const auto res = skill.resShow();
    // Called once per trap, partly after this method has returned, hence the captured copy of res.
    MakeView fire = [res]() -> std::shared_ptr<engine::DisplayObject> {
        if (!GameFactory::viewFactory || res.empty() || res[0].empty()) return nullptr;
        auto view = GameFactory::viewFactory->makeEffectClip({res[0] + "/" + res[0] + "_view_"}, 25);
        if (!view) return nullptr;
        // With fewer than three entries the clip keeps its default pivot. Text that is not a
        // number reads as 0.
        if (res.size() >= 3) {
            view->setPivotX(std::atof(res[1].c_str()));
            view->setPivotY(std::atof(res[2].c_str()));
        }
        if (auto clip = std::dynamic_pointer_cast<engine::IAnimatable>(view); clip && GameFactory::juggler)
            GameFactory::juggler->add(clip);
        return view;
    };
    runTraps(caster, skill, damage, side, fire, record);
}

void runYuJi(const ARole& caster, const SkillSDS& skill, int damage, int side,
             const std::shared_ptr<SpecSkillCast>& record) {
    const int count = SpecSkillLogic::yuJiCentres(skill.id());
    // Cells on which a centre may fall. Heroes bar only centres: the arms of a cross may well
    // cover a hero's cell.
    std::vector<std::pair<int, int>> free;
    for (int column = 0; column <= 9; ++column)
        for (int row = 0; row <= 6; ++row) {
            // A column is 70 px wide from x 170: a hero at x 345 gives 175 / 70 = 2. The division
            // truncates toward zero, so a hero less than 70 px left of 170 still counts as column
            // 0.
            const bool taken = std::any_of(GameFactory::heros.begin(), GameFactory::heros.end(), [&](const auto& hero) {
                return hero->vIndex() == row && static_cast<int>(hero->x() - 170) / 70 == column;
            });
            if (!taken) free.emplace_back(column, row);
        }
    // Two draws can hit the same cell; it then stands twice in centres, but its cross is laid
    // once.
    for (int i = 0; i < count && !free.empty(); ++i) record->centres.push_back(Random::battle().randomValueInArr(free));
    const auto isCentre = [&](int column, int row) {
        return std::find(record->centres.begin(), record->centres.end(), std::make_pair(column, row)) !=
               record->centres.end();
    };
    // Walks the cells instead of the centres, so a cell where several arms meet gets one trap. One
    // centre gives 9 + 6 = 15 traps; two that share neither row nor column give 28. A centre stays
    // free even where another cross runs over it.
    for (int column = 0; column <= 9; ++column)
        for (int row = 0; row <= 6; ++row) {
            if (isCentre(column, row)) continue;
            const bool crossed = std::any_of(record->centres.begin(), record->centres.end(), [&](const auto& centre) {
                return centre.first == column || centre.second == row;
            });
            if (crossed) record->traps.push_back({column, row, SpecSkillLogic::YUJI_TRAP_TIME});
        }
    const auto res = skill.resShow();
    const bool skeletal = skill.useSkeleton();
    runTraps(caster, skill, damage, side, [res, skeletal] { return SpecSkillLogic::trapView(res, skeletal); }, record);
}

}  // namespace

bool SpecSkillLogic::acts(const std::string& key) {
    return key == ZHUGELIANG || key == HUANGYUEYIN || key == LUXUN || key == YUJI;
}

int SpecSkillLogic::yuJiCentres(int skillId) {
    switch (skillId) {
        case 300053: return 1;
        case 300153: return 2;
        case 300253: return 3;
        default: return 0;
    }
}

std::vector<SpecSkillCast::TrapCell> SpecSkillLogic::luxunTraps(int skillId) {
    const bool longRuns = skillId == LUXUN_LONG;
    // (rows, first column, last column) of the base runs and of the longer ones.
    struct Run {
        std::vector<int> rows;
        int first;
        int last;
    };
    // The longer runs start two columns earlier and end one later, seven columns a row instead of
    // four.
    const std::vector<Run> runs = longRuns ? std::vector<Run>{{{1, 5}, 2, 8}, {{2, 4}, 3, 9}, {{0, 3, 6}, 4, 10}}
                                           : std::vector<Run>{{{1, 5}, 4, 7}, {{2, 4}, 5, 8}, {{0, 3, 6}, 6, 9}};
    std::vector<SpecSkillCast::TrapCell> cells;
    for (const auto& run : runs)
        for (const int row : run.rows)
            for (int column = run.first; column <= run.last; ++column)
                cells.push_back({column, row, std::max(0, column - 3) / 10.0});
    // The cells were built run by run, while laying goes by time and then by row. Equal pairs keep
    // their built order: in row 1 of the longer runs columns 2 and 3 both have time 0, and 2 stays
    // first.
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        if (a.time != b.time) return a.time < b.time;
        return a.row < b.row;
    });
    return cells;
}

std::shared_ptr<engine::DisplayObject> SpecSkillLogic::trapView(const std::vector<std::string>& res, bool skeletal) {
    if (!GameFactory::viewFactory || res.empty() || res[0].empty()) return nullptr;
    // Returns before the juggler step below, which concerns only the clip view.
    if (skeletal) return GameFactory::viewFactory->makeSkillArmature(res[0], false, false);
    auto view = GameFactory::viewFactory->makeTrapView(res);
    if (auto clip = std::dynamic_pointer_cast<engine::IAnimatable>(view); clip && GameFactory::juggler)
        GameFactory::juggler->add(clip);
    return view;
}

std::shared_ptr<const SpecSkillCast> SpecSkillLogic::run(const ARole& caster, const SkillSDS& skill, int damage,
                                                         int side) {
    const std::string& key = skill.specAnima();
    // Tested before recordsOf, so that other keys neither raise the cast count nor create an
    // entry.
    if (!acts(key)) return nullptr;
    auto& mine = recordsOf(caster);
    auto record = std::make_shared<SpecSkillCast>();
    record->key = key;
    record->skillId = skill.id();
    record->side = side;
    record->serial = ++mine.casts;
    record->startMs = GameFactory::gameScene ? GameFactory::gameScene->gameTime() : 0;
    // Filed before the branch runs: the live list keeps the record alive for the weakly bound
    // steps. This is also the last use of the entry's reference.
    mine.live.push_back(record);
    if (key == ZHUGELIANG) {
        // The shared value is overwritten by the next cast, so the record keeps its own copy.
        _randomInt = Random::battle().integer(3);
        record->element = _randomInt;
        endAfter(caster, record, RAIN_END);
    } else if (key == HUANGYUEYIN) {
        runHuangyueyin(caster, skill, side, record);
    } else if (key == LUXUN) {
        runLuxun(caster, skill, damage, side, record);
    } else {
        runYuJi(caster, skill, damage, side, record);
    }
    lastRecord() = record;
    return record;
}

// Returns a fresh list that shares the records, so the caller can iterate while casts end.
std::vector<std::shared_ptr<const SpecSkillCast>> SpecSkillLogic::casts(const ARole& caster) {
    std::vector<std::shared_ptr<const SpecSkillCast>> found;
    if (const auto* mine = findRecords(caster))
        for (const auto& record : mine->live) found.push_back(record);
    return found;
}

std::shared_ptr<const SpecSkillCast> SpecSkillLogic::cast(const ARole& caster, int serial) {
    for (const auto& record : casts(caster))
        if (record->serial == serial) return record;
    return nullptr;
}

std::shared_ptr<const SpecSkillCast> SpecSkillLogic::last() {
    const auto& record = lastRecord();
    return record && !record->ended ? record : nullptr;
}

}  // namespace varnholt
