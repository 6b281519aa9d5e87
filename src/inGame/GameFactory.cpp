#include "inGame/GameFactory.h"

#include <algorithm>
#include <utility>

#include "data/gameConst/LevelConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Trace.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/SeaBattleUtil.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Trap.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/BlockItems.h"
#include "inGame/model/role/monsters/Monster.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// Takes the first occurrence of the object out of the list; nothing when absent.
template <class List, class Ptr>
void eraseFirst(List& list, const Ptr* object) {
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
    const bool raid = vo && (vo->type == LevelConst::TYPE_RAID_BOSS || vo->type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS);
    _objCoMaxLine = raid ? 5 : 3;

    // A battle left without teardown: its timed calls must not reach this one.
    if (_owner) engine::Juggler::removeByTargetFromAll(_owner.get());
    if (juggler) juggler->purge();
    if (skeletonClock) skeletonClock->clear();
    juggler = std::make_shared<engine::Juggler>();
    skeletonClock = std::make_shared<engine::SkeletonClock>();
    _owner = std::make_shared<BattleOwner>();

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

void GameFactory::buildLandPixels() {
    const auto& vo = GameSceneUtil::vo;
    if (!vo || !vo->isSeaBattle || vo->levelID == 0) return;
    const int board = StaticData::getSceneLevel(vo->levelID)->seaBattle();
    landPixel.resize(ROW_COUNT);
    for (int row = 0; row < ROW_COUNT; ++row) landPixel[static_cast<std::size_t>(row)] = SeaBattleUtil::landEdge(board, row);
}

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
    // lower row covers everything of the rows above it; the top layer last.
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
    std::erase_if(gameObjs, [](const ObjectPtr& object) {
        if (object->_pendingRemovals == 0) return false;
        --object->_pendingRemovals;
        return true;
    });
    for (const auto& object : removing) object->_pendingRemovals = 0;
    for (const auto& object : removing) unfileKind(object);
}

void GameFactory::unfileKind(const ObjectPtr& object) {
    switch (kindOf(*object)) {
        case kMonster: removeMonster(std::static_pointer_cast<Monster>(object)); break;
        case kHero:
            eraseFirst(heros, static_cast<const Hero*>(object.get()));
            eraseFirst(playerRoles, static_cast<const ABaseHeroRole*>(static_cast<const Hero*>(object.get())));
            break;
        case kPlayerRole: eraseFirst(playerRoles, static_cast<const ABaseHeroRole*>(object.get())); break;
        case kTrap: {
            auto trap = std::static_pointer_cast<Trap>(object);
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
    if (_isObjPause) monster->setPause(true);
    monsters.push_back(monster);
    const int row = monster->vIndex();
    if (row < 0 || row >= ROW_COUNT) {
        engine::trace("[battle] monster filed off the rows: row " + std::to_string(row));
        return;
    }
    lineMonsters[static_cast<std::size_t>(row)].push_back(monster);
    const int k = _objCoMaxLine;
    const int h = std::clamp(monster->areaHeightCount, 1, k);
    for (int i = 0; i < h; ++i) hitCoMonsters[static_cast<std::size_t>(row + k - 1 - i)].push_back(monster);
}

void GameFactory::removeMonster(const std::shared_ptr<Monster>& monster) {
    if (!monster) return;
    eraseFirst(monsters, monster.get());
    const int row = monster->vIndex();
    if (row >= 0 && row < ROW_COUNT) {
        eraseFirst(lineMonsters[static_cast<std::size_t>(row)], monster.get());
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
        hero->setVIndex(row);
    }
}

void GameFactory::pauseAllObjExcept(const ObjectPtr& except) {
    if (gameScene) gameScene->setUIEnable(false);
    _isObjPause = true;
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

GameFactory::MonsterList GameFactory::getNearestMonsters(int n) {
    MonsterList nearest = monsters;
    std::stable_sort(nearest.begin(), nearest.end(), [](const auto& a, const auto& b) { return a->x() < b->x(); });
    if (n < 0) n = 0;
    if (nearest.size() > static_cast<std::size_t>(n)) nearest.resize(static_cast<std::size_t>(n));
    return nearest;
}

void GameFactory::monstersClear() {
    monsters.clear();
    charmedMonsters.clear();
    for (auto& row : lineMonsters) row.clear();
    for (auto& bucket : hitCoMonsters) bucket.clear();
}

void GameFactory::dispose() {
    landPixel.clear();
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
    if (_owner) engine::Juggler::removeByTargetFromAll(_owner.get());
    _owner = nullptr;
    _isObjPause = false;
}

}  // namespace varnholt
