/*
 * Runs the book-keeping of one battle on shared static lists. Objects enter through a queue, and
 * the flush files each by its kind into the update list and the lists that the target queries,
 * arrow buckets and row lookups read; the same kind later steers its removal. Set-up must come
 * before any filing, since it sizes the row and bucket lists, and the row layers can be used only
 * once they are built. Teardown disposes filed and queued objects while the clocks and the owner
 * still exist, and drops those last.
 */
#include "inGame/GameFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Trace.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "inGame/BattleObserver.h"
#include "managers/TextureManager.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/SeaBattleUtil.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/bullet/SkillBullet.h"
#include "inGame/model/Trap.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/model/role/monsters/Monster.h"
#include "toolkit/utils/DisplayUtils.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// Takes the first occurrence of the object out of the list; nothing when absent.
template <class List, class Ptr>
void eraseFirst(List& list, const Ptr* object) {
    // The comparison is by address, so callers cast the object to the list's own element type
    // first. Only one occurrence goes, which matches the flush: an object filed twice needs two
    // removals.
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it != list.end()) list.erase(it);
}

// Middle (index r), top (r + 7) and bottom (r + 14) layer of row r.
constexpr int kMiddle = 0;
constexpr int kTop = 1;
constexpr int kBottom = 2;

}  // namespace

void GameFactory::init() {
    const auto& vo = GameSceneUtil::vo;
    const bool raid = vo && LevelConst::isRaid(vo->type);
    // Set before the lists are sized, because the bucket count and the arrow table below both
    // depend on it: 7 + 3 - 1 = 9 buckets normally, 11 in a raid. Without a scene record the
    // battle counts as no raid.
    _objCoMaxLine = raid ? 5 : 3;

    // A battle left without teardown: its timed calls must not reach this one.
    if (_owner) engine::Juggler::removeByTargetFromAll(_owner.get());
    // The old clocks are emptied before the pointers are replaced, since someone else may still
    // share them; dropping the pointer alone would leave their entries alive there.
    if (juggler) juggler->purge();
    if (skeletonClock) skeletonClock->clear();
    juggler = std::make_shared<engine::Juggler>();
    skeletonClock = std::make_shared<engine::SkeletonClock>();
    _owner = std::make_shared<BattleOwner>();
    // The roles' skill fans fly as skill projectiles.
    ARole::skillBulletMaker = &SkillBullet::fire;

    BattleObserver::battleBegins();
    gameObjs.clear();
    monsters.clear();
    heros.clear();
    playerRoles.clear();
    charmedMonsters.clear();
    blockItems.clear();
    stoneTrap.clear();
    lineMonsters.assign(ROW_COUNT, {});
    hitCoMonsters.assign(static_cast<std::size_t>(ROW_COUNT + _objCoMaxLine - 1), {});
    lineTraps.assign(ROW_COUNT, {});
    objToAdd.clear();
    objToRemove.clear();
    buildArrowPixels();
    battleInfo = std::make_shared<BattleInfo>();
    _isObjPause = false;
    // Emptied here because buildLandPixels returns early when the battle is not at sea, and the
    // edges of the battle before would otherwise stay.
    landPixel.clear();
    buildLandPixels();
}

void GameFactory::buildArrowPixels() {
    const int k = _objCoMaxLine;
    const int buckets = ROW_COUNT + k - 1;
    for (int y = 0; y < FIELD_LINES; ++y) {
        int bucket = -1;
        for (int j = 0; j < buckets; ++j) {
            if (y <= 230 - 70 * k + 70 * j) {
                bucket = j;
                break;
            }
        }
        arrowPixelArr[static_cast<std::size_t>(y)] = bucket;
    }
}

// Leaves landPixel empty unless the battle is at sea and has a level id, so a reader has to check
// for emptiness before it indexes by row.
void GameFactory::buildLandPixels() {
    const auto& vo = GameSceneUtil::vo;
    if (!vo || !vo->isSeaBattle || vo->levelID == 0) return;
    const int board = StaticData::getSceneLevel(vo->levelID)->seaBattle();
    landPixel.resize(ROW_COUNT);
    for (int row = 0; row < ROW_COUNT; ++row) landPixel[static_cast<std::size_t>(row)] = SeaBattleUtil::landEdge(board, row);
}

// The layers are stored by kind and then by row, but hung in the scene row by row, so list order
// and drawing order differ. Without a sceneContainer the layers are still made but hang nowhere,
// so the container has to be set before this call.
void GameFactory::initLayer() {
    _lineContainers.clear();
    for (int i = 0; i < ROW_COUNT * 3; ++i) {
        auto layer = std::make_shared<engine::Sprite>();
        layer->setTouchable(false);
        _lineContainers.push_back(std::move(layer));
    }
    topLayer = std::make_shared<engine::Sprite>();
    topLayer->setTouchable(false);
    if (!sceneContainer) return;
    // Back to front: for each row its bottom, middle and top layer, so that a
    // lower row covers everything of the rows above it, its roles' HP bars and
    // names included; the top layer last.
    for (int row = 0; row < ROW_COUNT; ++row) {
        sceneContainer->addChild(lineContainer(row, kBottom));
        sceneContainer->addChild(lineContainer(row, kMiddle));
        sceneContainer->addChild(lineContainer(row, kTop));
    }
    sceneContainer->addChild(topLayer);
}

void GameFactory::visibleGameScene(bool visible) {
    for (const auto& layer : _lineContainers) layer->setVisible(visible);
    if (topLayer) topLayer->setVisible(visible);
}

std::shared_ptr<engine::Sprite> GameFactory::lineContainer(int row, int kind) {
    if (row < 0 || row >= ROW_COUNT || kind < 0 || kind > 2) return nullptr;
    // Row 2 has its middle layer at index 2, its top layer at 9 and its bottom layer at 16. Before
    // initLayer and after teardown the list is empty, so the size test returns null and the
    // addToLine calls add nothing.
    const auto index = static_cast<std::size_t>(row + ROW_COUNT * kind);
    return index < _lineContainers.size() ? _lineContainers[index] : nullptr;
}

void GameFactory::addToLine(int row, const ViewPtr& view, bool atBottom) {
    auto layer = lineContainer(row, kMiddle);
    if (!layer || !view) return;
    if (atBottom)
        layer->addChildAt(view, 0);
    else
        layer->addChild(view);
}

void GameFactory::addToLineTop(int row, const ViewPtr& view) {
    if (auto layer = lineContainer(row, kTop); layer && view) layer->addChild(view);
}

void GameFactory::addToLineBottom(int row, const ViewPtr& view) {
    if (auto layer = lineContainer(row, kBottom); layer && view) layer->addChild(view);
}

// Only queued here: the lists stay as they are until the flush, so an object added during a frame
// is not yet found by the queries or by a walk over gameObjs.
void GameFactory::add(const ObjectPtr& object) {
    if (object) objToAdd.push_back(object);
}

void GameFactory::remove(const ObjectPtr& object) {
    if (object) objToRemove.push_back(object);
}

namespace {
// The kinds the registry files objects by, tested in this order.
enum Kind { kOther, kMonster, kHero, kPlayerRole, kTrap, kBlock, kBoulder };
}  // namespace

// Finds the kind by casts once and stores it in the object, where a negative value means not yet
// tested. Hero has to be tested before ABaseHeroRole, because a hero passes both tests and would
// otherwise be missing from heros. A new kind needs a case in the flush and in unfileKind as well.
int GameFactory::kindOf(GameObject& object) {
    if (object._registryKind >= 0) return object._registryKind;
    int kind = kOther;
    if (dynamic_cast<Monster*>(&object))
        kind = kMonster;
    else if (dynamic_cast<Hero*>(&object))
        kind = kHero;
    else if (dynamic_cast<ABaseHeroRole*>(&object))
        kind = kPlayerRole;
    else if (dynamic_cast<Trap*>(&object))
        kind = kTrap;
    else if (dynamic_cast<BlockItems*>(&object))
        kind = kBlock;
    else if (dynamic_cast<StoneTrap*>(&object))
        kind = kBoulder;
    object._registryKind = kind;
    return kind;
}

// Adds come before removals, so an object queued for both in one frame is filed and then taken out
// again, and does not linger. Anything queued while this runs goes into the fresh queues.
void GameFactory::doAddAndRemove() {
    // Taken out first: filing may queue more (a role's set-up), which waits
    // for the next flush.
    auto adding = std::exchange(objToAdd, {});
    for (const auto& object : adding) {
        gameObjs.push_back(object);
        switch (kindOf(*object)) {
            case kMonster: addMonster(std::static_pointer_cast<Monster>(object)); break;
            case kHero: {
                auto hero = std::static_pointer_cast<Hero>(object);
                heros.push_back(hero);
                playerRoles.push_back(hero);
                break;
            }
            case kPlayerRole: playerRoles.push_back(std::static_pointer_cast<ABaseHeroRole>(object)); break;
            case kTrap: {
                auto trap = std::static_pointer_cast<Trap>(object);
                // Filed once for every row it covers. The rows index lineTraps directly, so they
                // must lie within 0 to 6.
                for (int row = trap->firstRow(); row <= trap->lastRow(); ++row)
                    lineTraps[static_cast<std::size_t>(row)].push_back(trap);
                break;
            }
            case kBlock: blockItems.push_back(std::static_pointer_cast<BlockItems>(object)); break;
            case kBoulder: stoneTrap.push_back(std::static_pointer_cast<StoneTrap>(object)); break;
            default: break;
        }
    }
    auto removing = std::exchange(objToRemove, {});
    if (removing.empty()) return;
    // The update list in one pass: each removal takes out one occurrence (the
    // first), in list order; an object not filed is skipped.
    for (const auto& object : removing) ++object->_pendingRemovals;
    // The counters let one pass serve all removals. An object filed twice and queued for removal
    // once has a count of 1: its first place is erased, the count falls to 0 and the second place
    // stays.
    std::erase_if(gameObjs, [](const ObjectPtr& object) {
        if (object->_pendingRemovals == 0) return false;
        --object->_pendingRemovals;
        return true;
    });
    // An object that was not in the list still has its count above 0 here. Left standing, that
    // count would erase the object if it were filed later.
    for (const auto& object : removing) object->_pendingRemovals = 0;
    for (const auto& object : removing) unfileKind(object);
}

void GameFactory::unfileKind(const ObjectPtr& object) {
    switch (kindOf(*object)) {
        case kMonster: removeMonster(std::static_pointer_cast<Monster>(object)); break;
        case kHero:
            eraseFirst(heros, static_cast<const Hero*>(object.get()));
            // A hero stands in two lists, so both must let it go. The cast passes through Hero
            // because the address compared has to be that of its ABaseHeroRole part.
            eraseFirst(playerRoles, static_cast<const ABaseHeroRole*>(static_cast<const Hero*>(object.get())));
            break;
        case kPlayerRole: eraseFirst(playerRoles, static_cast<const ABaseHeroRole*>(object.get())); break;
        case kTrap: {
            auto trap = std::static_pointer_cast<Trap>(object);
            // Walks the same rows as the filing did, so a trap must report unchanged rows for as
            // long as it is filed, or some row would keep it.
            for (int row = trap->firstRow(); row <= trap->lastRow(); ++row)
                eraseFirst(lineTraps[static_cast<std::size_t>(row)], trap.get());
            break;
        }
        case kBlock: eraseFirst(blockItems, static_cast<const BlockItems*>(object.get())); break;
        case kBoulder: eraseFirst(stoneTrap, static_cast<const StoneTrap*>(object.get())); break;
        default: break;
    }
}

void GameFactory::addMonster(const std::shared_ptr<Monster>& monster) {
    if (!monster) return;
    // pauseAllObjExcept reaches only what is filed at that moment, so a monster that joins during
    // the object pause has to be stopped here.
    if (_isObjPause) monster->setPause(true);
    monsters.push_back(monster);
    const int row = monster->vIndex();
    // A monster off the rows stays in the update list and in monsters but gets no row list and no
    // bucket, so row lookups and arrow buckets do not find it.
    if (row < 0 || row >= ROW_COUNT) {
        engine::trace("[battle] monster filed off the rows: row " + std::to_string(row));
        return;
    }
    lineMonsters[static_cast<std::size_t>(row)].push_back(monster);
    const int k = _objCoMaxLine;
    const int h = std::clamp(monster->areaHeightCount, 1, k);
    // The hit area extends upwards from the monster's own row. With K = 3, a monster two rows high
    // in row 2 enters buckets 4 and 3, the bands of rows 2 and 1. Clamping the height to K keeps
    // the lowest index at row or above, so the index cannot turn negative.
    for (int i = 0; i < h; ++i) hitCoMonsters[static_cast<std::size_t>(row + k - 1 - i)].push_back(monster);
}

void GameFactory::removeMonster(const std::shared_ptr<Monster>& monster) {
    if (!monster) return;
    eraseFirst(monsters, monster.get());
    // The row is read now, not remembered from filing. A row change must therefore call this
    // before the index changes and addMonster after it, or the old row's lists keep the monster.
    const int row = monster->vIndex();
    if (row >= 0 && row < ROW_COUNT) {
        eraseFirst(lineMonsters[static_cast<std::size_t>(row)], monster.get());
        // Searches all K buckets the row can reach instead of only those of the current height, so
        // a monster whose height changed since filing still leaves each of them.
        for (int j = row; j < row + _objCoMaxLine && j < static_cast<int>(hitCoMonsters.size()); ++j)
            eraseFirst(hitCoMonsters[static_cast<std::size_t>(j)], monster.get());
    }
    eraseFirst(charmedMonsters, monster.get());
}

void GameFactory::resetCurHeroPos(int sid, int column, int row) {
    for (const auto& object : gameObjs) {
        auto hero = std::dynamic_pointer_cast<Hero>(object);
        if (!hero || hero->sid != sid) continue;
        hero->setX(MonsterFactory::getPosxByGridX(column));
        hero->setY(MonsterFactory::getPosyByGridY(row));
        // Setting the index is enough for a hero, because heroes are in no list by row;
        // getMostHeroCountLines reads the index afresh on each call.
        hero->setVIndex(row);
    }
}

void GameFactory::resetAssistHeroPos(int column, int row) {
    for (const auto& role : playerRoles) {
        if (!role->isAssistHero()) continue;
        role->setX(MonsterFactory::getPosxByGridX(column));
        role->setY(MonsterFactory::getPosyByGridY(row));
        role->setVIndex(row);
    }
}

void GameFactory::pauseAllObjExcept(const ObjectPtr& except) {
    if (gameScene) gameScene->setUIEnable(false);
    _isObjPause = true;
    // With no exception given, the comparison with null is true for each object and everything
    // filed is paused.
    for (const auto& object : gameObjs) object->setPause(object != except);
}

void GameFactory::playAllObj() {
    if (gameScene) gameScene->setUIEnable(true);
    _isObjPause = false;
    for (const auto& object : gameObjs) object->setPause(false);
}

void GameFactory::pause() {
    if (gameScene) gameScene->pause();
}

void GameFactory::play() {
    if (gameScene) gameScene->play();
}

namespace {

// The spreading rule of the nearest-first queries.
constexpr double kSpread = 35 * 6;

template <class List>
List nearestSpread(const List& all, int n) {
    List sorted = all;
    // The sort works on a copy, so the registry keeps its filing order, and being stable it leaves
    // roles at equal x in that order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->x() < b->x(); });
    List taken;
    for (const auto& role : sorted) {
        if (static_cast<int>(taken.size()) >= n) break;
        // Crowded means under 210 px on both axes at once. With roles at (300, 100), (400, 200)
        // and (520, 100), the second is skipped for being 100 px off both ways, while the third is
        // taken, its x being 220 px away.
        const bool crowded = std::any_of(taken.begin(), taken.end(), [&](const auto& t) {
            return std::abs(t->x() - role->x()) < kSpread && std::abs(t->y() - role->y()) < kSpread;
        });
        if (!crowded) taken.push_back(role);
    }
    return taken;
}

// n rows by count, the own row first when included; at most the seven rows.
std::vector<int> mostCrowdedRows(const std::array<std::size_t, GameFactory::ROW_COUNT>& counts, int ownRow, int n,
                                 bool includeOwn) {
    std::vector<int> rows;
    std::array<bool, GameFactory::ROW_COUNT> taken{};
    if (includeOwn) {
        rows.push_back(ownRow);
        if (ownRow >= 0 && ownRow < GameFactory::ROW_COUNT) taken[static_cast<std::size_t>(ownRow)] = true;
        --n;
    }
    while (n > 0) {
        int best = -1;
        for (int row = 0; row < GameFactory::ROW_COUNT; ++row) {
            const auto r = static_cast<std::size_t>(row);
            // The strict comparison gives a tie to the smaller row index. For counts 0, 2, 5, 2,
            // 0, 0, 0 with own row 6 included and n = 3, row 6 is taken first, then row 2, then
            // row 1 ahead of row 3, and the result is 1, 2, 6.
            if (!taken[r] && (best < 0 || counts[r] > counts[static_cast<std::size_t>(best)])) best = row;
        }
        if (best < 0) break;
        taken[static_cast<std::size_t>(best)] = true;
        rows.push_back(best);
        --n;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Draws up to n of the candidates from the battle stream.
template <class T>
std::vector<T> drawDistinct(std::vector<T> candidates, int n) {
    std::vector<T> drawn;
    while (n > 0 && !candidates.empty()) {
        const auto i = static_cast<std::size_t>(Random::battle().integer(static_cast<double>(candidates.size())));
        drawn.push_back(candidates[i]);
        // Taking the pick out of the copy prevents a second draw of it. When n exceeds the
        // candidates, all of them come back in drawn order.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        --n;
    }
    return drawn;
}

}  // namespace

GameFactory::MonsterList GameFactory::getNearestMonsters(int n) { return nearestSpread(monsters, n); }

GameFactory::HeroList GameFactory::getNearestHeros(int n) { return nearestSpread(heros, n); }

std::vector<int> GameFactory::getMostMonsterCountLines(int ownRow, int n, bool includeOwn) {
    std::array<std::size_t, ROW_COUNT> counts{};
    for (int row = 0; row < ROW_COUNT && row < static_cast<int>(lineMonsters.size()); ++row)
        counts[static_cast<std::size_t>(row)] = lineMonsters[static_cast<std::size_t>(row)].size();
    return mostCrowdedRows(counts, ownRow, n, includeOwn);
}

std::vector<int> GameFactory::getMostHeroCountLines(int ownRow, int n, bool includeOwn) {
    std::array<std::size_t, ROW_COUNT> counts{};
    for (const auto& hero : heros)
        if (hero->vIndex() >= 0 && hero->vIndex() < ROW_COUNT) ++counts[static_cast<std::size_t>(hero->vIndex())];
    return mostCrowdedRows(counts, ownRow, n, includeOwn);
}

GameFactory::MonsterList GameFactory::getNearestBoss(int n) {
    MonsterList taken;
    if (n <= 0) return taken;
    const auto onScreen = [](const std::shared_ptr<Monster>& m) { return !m->isDead && m->x() < 960; };
    // Only the first place is ever compared. For n = 2 and bosses at x 500, 600 and 400 in list
    // order, the third replaces the first, which leaves 400 and 600.
    for (const auto& monster : monsters) {
        if (!monster->isBoss() || !onScreen(monster)) continue;
        if (static_cast<int>(taken.size()) < n)
            taken.push_back(monster);
        else if (monster->x() < taken.front()->x())
            taken.front() = monster;
    }
    for (const auto& monster : monsters) {
        if (static_cast<int>(taken.size()) >= n) break;
        if (!monster->isBoss() && onScreen(monster)) taken.push_back(monster);
    }
    return taken;
}

GameFactory::HeroList GameFactory::getNearestHero(int n) {
    HeroList taken;
    if (n <= 0) return taken;
    for (const auto& hero : heros) {
        if (hero->isDead) continue;
        if (static_cast<int>(taken.size()) < n)
            taken.push_back(hero);
        else if (hero->x() > taken.front()->x())
            taken.front() = hero;
    }
    return taken;
}

GameFactory::RoleList GameFactory::getRandomHero(int n) {
    RoleList candidates;
    for (const auto& role : playerRoles) {
        // Other allies are in playerRoles too, so the list is narrowed to heroes and the assist
        // hero before the draw.
        const bool drawn = std::dynamic_pointer_cast<Hero>(role) != nullptr || role->isAssistHero();
        if (drawn && !role->isDead) candidates.push_back(role);
    }
    return drawDistinct(std::move(candidates), n);
}

GameFactory::MonsterList GameFactory::getRandomBoss(int n) {
    MonsterList candidates;
    const auto& vo = GameSceneUtil::vo;
    // Outside an arena battle the candidates stay empty, so the result is empty and the random
    // stream does not move.
    if (vo && vo->type == LevelConst::TYPE_PVP)
        for (const auto& monster : monsters)
            if (monster->isBoss() && !monster->isDead) candidates.push_back(monster);
    return drawDistinct(std::move(candidates), n);
}

std::shared_ptr<Hero> GameFactory::getHeroBySID(int sid) {
    for (const auto& hero : heros)
        if (hero->sid == sid) return hero;
    return nullptr;
}

std::shared_ptr<Hero> GameFactory::getHeroByID(int heroId) {
    for (const auto& hero : heros)
        if (hero->heroSds()->id() == heroId) return hero;
    return nullptr;
}

bool GameFactory::isNpcDead() {
    return std::any_of(playerRoles.begin(), playerRoles.end(),
                       [](const auto& role) { return role->isNpc() && role->isDeadEnd(); });
}

// Grades by the wall first: above 0.8 of its maximum gives 3, above 0.3 gives 2, otherwise 1, also
// when the maximum is unknown. Then one star at most is lost. A wall at 900 of 1000 with a fallen
// hero gives 2, and the revive and support count is not tested further; at 500 of 1000, three
// revives and two supports make 5 and give 1. It looks up fallen heroes in heros, so it must run
// before teardown empties that list.
int GameFactory::getLevelStar(double wallHP) {
    const auto& data = GameSceneUtil::myInfoDatas;
    const double maxHP = data ? data->maxHP() : 0;
    const double ratio = maxHP > 0 ? wallHP / maxHP : 0;
    int star = ratio > 0.8 ? 3 : ratio > 0.3 ? 2 : 1;
    bool fallen = false;
    for (const auto& info : GameUtils::myInfo().workingHeroList()) {
        const auto hero = info ? getHeroBySID(info->sid()) : nullptr;
        if (hero && hero->isDead) fallen = true;
    }
    if (star == 3) {
        if (fallen || GameScene::heroReviveCount() != 0) star = 2;
    } else if (star == 2 && GameScene::heroReviveCount() + GameScene::supportUseCount >= 5) {
        star = 1;
    }
    return star;
}

void GameFactory::createSkillAnima(const std::vector<std::string>& res, double x, double y) {
    if (res.empty() || res[0].empty() || !topLayer) return;
    const std::string& name = res[0];
    auto clip = TextureManager::createInGameMovieClip(StaticData::getSheetPath("skill/" + name + ".atf"),
                                                      name + "_view_", 24, false, true);
    if (!clip) return;
    // The pivots come as text and are optional; a missing one counts as 0.
    clip->setPivotX(res.size() > 1 ? std::atof(res[1].c_str()) : 0);
    clip->setPivotY(res.size() > 2 ? std::atof(res[2].c_str()) : 0);
    clip->setX(x);
    clip->setY(y);
    if (juggler) juggler->add(clip);
    topLayer->addChild(clip);
}

void GameFactory::shakeScene(unsigned strength) {
    if (gameScene) DisplayUtils::shake(gameScene, strength);
}

void GameFactory::showLine(bool show) {
    if (!ConfigInfo::DRAW_LINES || !sceneContainer) return;
    if (!show) {
        if (_lines && _lines->parent() == sceneContainer.get()) sceneContainer->removeChild(_lines);
        return;
    }
    if (!_lines) {
        auto batch = std::make_shared<engine::QuadBatch>();
        batch->setTouchable(false);
        constexpr int kLineW = 5;
        // Eleven vertical lines from x 170 to 870 bound ten columns of 70 px. Each is made of 49
        // dashes, one every 10 px, which covers the 490 px of seven rows.
        for (int c = 0; c <= 10; ++c) {
            for (int k = 0; k < 49; ++k) {
                engine::Quad dash(2, kLineW, 0x000000);
                dash.setAlpha(0.5);
                dash.setX(170 + 70 * c);
                dash.setY(127 + 10 * k);
                batch->addQuad(dash);
            }
        }
        for (int r = 0; r <= 7; ++r) {
            for (int k = 0; k < 70; ++k) {
                engine::Quad dash(kLineW, 2, 0x000000);
                dash.setAlpha(0.5);
                dash.setX(172 + 10 * k);
                dash.setY(125 + 70 * r);
                batch->addQuad(dash);
            }
        }
        _lines = batch;
    }
    // A grid already at the back is left alone, so repeated calls to show it change nothing.
    if (sceneContainer->numChildren() > 0 && sceneContainer->getChildAt(0) == _lines) return;
    sceneContainer->addChildAt(_lines, 0);
}

void GameFactory::monstersClear() {
    monsters.clear();
    charmedMonsters.clear();
    // The inner lists are emptied but the outer ones keep their size, so indexing by row or bucket
    // stays valid afterwards.
    for (auto& row : lineMonsters) row.clear();
    for (auto& bucket : hitCoMonsters) bucket.clear();
}

void GameFactory::dispose() {
    landPixel.clear();
    if (_lines) _lines->dispose();
    _lines = nullptr;
    if (sceneContainer) sceneContainer->removeChildren();
    sceneContainer = nullptr;
    gameScene = nullptr;
    for (const auto& layer : _lineContainers) layer->dispose();
    _lineContainers.clear();
    if (topLayer) topLayer->dispose();
    topLayer = nullptr;
    battleInfo = nullptr;
    GameSceneUtil::hideGame();

    // Every filed object, then every object still waiting to join: both are
    // the battle's and are released here (a queued object left undisposed
    // would keep its view and its timed calls).
    auto filed = std::exchange(gameObjs, {});
    for (const auto& object : filed) object->dispose();
    auto queued = std::exchange(objToAdd, {});
    for (const auto& object : queued) object->dispose();
    // Drops whatever the disposals above put into the lists and queues, chiefly the removals they
    // queued, since no flush will follow for this battle.
    gameObjs.clear();
    objToAdd.clear();
    objToRemove.clear();

    monstersClear();
    for (auto& row : lineTraps) row.clear();
    MonsterFactory::clear();
    heros.clear();
    playerRoles.clear();
    blockItems.clear();
    stoneTrap.clear();

    if (juggler) juggler->purge();
    juggler = nullptr;
    if (skeletonClock) skeletonClock->clear();
    skeletonClock = nullptr;
    // The owner's address is the key by which its timed calls are found, so they are cancelled
    // before the pointer is dropped.
    if (_owner) engine::Juggler::removeByTargetFromAll(_owner.get());
    _owner = nullptr;
    _isObjPause = false;
}

}  // namespace varnholt
