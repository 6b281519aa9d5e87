#pragma once
// The registry and service point of the one battle in progress (static members
// only). It holds every filed battle object in one update list and in lists by
// kind and by row, files and unfiles objects through an add queue and a remove
// queue that the frame loop flushes once per frame (doAddAndRemove), owns the
// three display layers of each of the seven rows and a layer above them, the
// battle's clocks, the object pause, the arrow collision buckets, the
// battle-info record and the land edges of sea battles, forwards the scene
// pause to the battle scene, and tears the whole battle down.
//
// Ownership: the registry owns every queued and filed object (shared
// pointers); an object leaves by its own dispose(), which queues the removal.
//
// Clocks of a battle:
//  - `juggler`, the battle juggler (timed skill steps, effect tweens, the clips
//    of skills, buffs, hits and the sea), and `skeletonClock`, which every
//    battle armature is on, are made by init(), advanced by the battle scene's
//    frame handler only while the scene pause is off (also during the object
//    pause) and purged at teardown. SkeletonClock::shared() stays the menus'.
//  - The display engine's juggler (Stage::juggler()), ValueTween, engine::Timer
//    and Runtime::callLater run on through both pauses.
// Every delayed call made for a battle, on any of these clocks, is bound to the
// one per-battle owner(), so that teardown cancels it:
//     GameFactory::juggler->delayCall(GameFactory::owner(), fn, seconds);
//     engine::ValueTween::delayedCall(GameFactory::owner(), seconds, fn);
//     engine::Runtime::instance().callLater(GameFactory::owner(), fn);
// Teardown calls Juggler::removeByTargetFromAll(owner) (which reaches
// ValueTween and the skeleton clocks) and drops the owner (which ends the
// queued callLater calls). Outside a battle owner() is null, and a call bound
// to it never runs.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/skeleton/SkeletonClock.h"
#include "inGame/model/role/Hero.h"
#include "net/BattleInfo.h"

namespace varnholt {

class ABaseHeroRole;
class ARole;
class BlockItems;
class GameObject;
class GameScene;
class IBattleViewFactory;
class Monster;
class StoneTrap;
class Trap;

// The identity that every delayed call of one battle is bound to.
struct BattleOwner {};

class GameFactory {
public:
    GameFactory() = delete;

    using ObjectPtr = std::shared_ptr<GameObject>;
    using MonsterList = std::vector<std::shared_ptr<Monster>>;
    using ViewPtr = std::shared_ptr<engine::DisplayObject>;

    // Rows of the field.
    static constexpr int ROW_COUNT = 7;
    // Pixel lines of the field, each with its arrow collision bucket.
    static constexpr int FIELD_LINES = 640;

    // The running battle scene; set by the scene when it builds its layers,
    // null after teardown.
    static inline std::shared_ptr<GameScene> gameScene;
    // The container of the field layers, made and set by the scene: the fade
    // mask, then the 21 row layers and the top layer (initLayer).
    static inline std::shared_ptr<engine::Sprite> sceneContainer;
    // Above every row: skill clips, full-screen effects. Not touchable.
    static inline std::shared_ptr<engine::Sprite> topLayer;
    // The battle clocks (see above); made by init(), null outside a battle.
    static inline std::shared_ptr<engine::Juggler> juggler;
    static inline std::shared_ptr<engine::SkeletonClock> skeletonClock;
    // Makes the views of every battle (the real views in the product, the
    // simulator's in tests and tools); installed once, kept across battles.
    static inline std::shared_ptr<IBattleViewFactory> viewFactory;
    // A fresh record per battle, read by the result screens.
    static inline std::shared_ptr<BattleInfo> battleInfo;
    // In sea battles the x of each row's land edge (empty otherwise).
    static inline std::vector<int> landPixel;
    // For each pixel line y of the field, the collision bucket an arrow at
    // that line tests; −1 for none.
    static inline std::array<int, FIELD_LINES> arrowPixelArr{};

    // The update list: every filed object, in filing order.
    static inline std::vector<ObjectPtr> gameObjs;
    // Every filed monster, and by the row it had when filed.
    static inline MonsterList monsters;
    static inline std::vector<MonsterList> lineMonsters;
    // The arrow collision buckets: bucket j holds the monsters whose hit area
    // reaches the 70-px band of row j − K + 1 (6 + K buckets).
    static inline std::vector<MonsterList> hitCoMonsters;
    // The traps covering each row.
    static inline std::vector<std::vector<std::shared_ptr<Trap>>> lineTraps;
    // The player's filed heroes (readable after the battle ends, until teardown).
    static inline std::vector<std::shared_ptr<Hero>> heros;
    // Every filed player-side role with the hero base (heroes, assist hero, allies).
    static inline std::vector<std::shared_ptr<ABaseHeroRole>> playerRoles;
    // Monsters under a charm; kept by the monster's charm switch, the registry
    // only drops a monster that leaves.
    static inline MonsterList charmedMonsters;
    static inline std::vector<std::shared_ptr<BlockItems>> blockItems;
    static inline std::vector<std::shared_ptr<StoneTrap>> stoneTrap;
    // The add queue and the remove queue.
    static inline std::vector<ObjectPtr> objToAdd;
    static inline std::vector<ObjectPtr> objToRemove;

    // Prepares the registry for a new battle (the battle scene's constructor):
    // K by game type, new clocks and a new owner (the old ones purged), every
    // list and queue emptied, the buckets and the land edges built.
    static void init();
    // Makes the 21 row layers and the top layer in sceneContainer.
    static void initLayer();
    // Shows or hides the row layers and the top layer together.
    static void visibleGameScene(bool visible);

    // The per-battle owner of every delayed call (see above).
    [[nodiscard]] static const std::shared_ptr<BattleOwner>& owner() { return _owner; }

    // Row layers: the middle one (on top, or at the back when atBottom), the
    // top one and the bottom one. A row outside 0–6 adds nothing.
    static void addToLine(int row, const ViewPtr& view, bool atBottom = false);
    static void addToLineTop(int row, const ViewPtr& view);
    static void addToLineBottom(int row, const ViewPtr& view);
    // The layer of a row: kind 0 middle, 1 top, 2 bottom; null when absent.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> lineContainer(int row, int kind = 0);

    // The queues. No duplicate check: an object queued twice is filed twice.
    static void add(const ObjectPtr& object);
    static void remove(const ObjectPtr& object);
    // The flush: files the add queue, then unfiles the remove queue.
    static void doAddAndRemove();
    // Files or unfiles one monster at once (the flush, and around a row change).
    static void addMonster(const std::shared_ptr<Monster>& monster);
    static void removeMonster(const std::shared_ptr<Monster>& monster);

    // Every filed hero with that server id moves to the cell and its row.
    static void resetCurHeroPos(int sid, int column, int row);
    // The assisting friend's hero (filed) moves to the cell and its row.
    static void resetAssistHeroPos(int column, int row);

    // The object pause: everything filed stands still but `except`.
    static void pauseAllObjExcept(const ObjectPtr& except = nullptr);
    static void playAllObj();
    [[nodiscard]] static bool isObjPause() { return _isObjPause; }
    // K: the most rows a monster's hit area may span (5 in raids, else 3).
    [[nodiscard]] static int objCoMaxLine() { return _objCoMaxLine; }

    // The scene pause, forwarded to the battle scene; nothing without one.
    static void pause();
    static void play();

    // ---- target queries: each reads the lists at the moment of the call and
    // returns a new list of references ----
    using HeroList = std::vector<std::shared_ptr<Hero>>;
    using RoleList = std::vector<std::shared_ptr<ARole>>;
    // Up to n monsters, nearest the wall first, spread out: one that lies
    // within 210 px in both x and y of one already taken is skipped. Dead,
    // charmed and not yet visible monsters count like any other.
    [[nodiscard]] static MonsterList getNearestMonsters(int n = 4);
    // The same over the heroes (dead ones included).
    [[nodiscard]] static HeroList getNearestHeros(int n = 4);
    // The n rows (own row first when included) with the most monsters or
    // heroes, ties to the lower row, in ascending order; stops when the seven
    // rows are taken (also for n = 0 with includeOwn, and for n > 7).
    [[nodiscard]] static std::vector<int> getMostMonsterCountLines(int ownRow, int n = 1, bool includeOwn = false);
    [[nodiscard]] static std::vector<int> getMostHeroCountLines(int ownRow, int n = 1, bool includeOwn = false);
    // Up to n live on-screen bosses (once n are taken a later boss nearer the
    // wall replaces only the first place), topped up with live on-screen
    // monsters in list order.
    [[nodiscard]] static MonsterList getNearestBoss(int n = 1);
    // Up to n live heroes; once n are taken a later hero farther forward
    // replaces only the first place.
    [[nodiscard]] static HeroList getNearestHero(int n = 1);
    // Up to n distinct live heroes or assist heroes, drawn from the battle
    // stream; an empty candidate list draws nothing.
    [[nodiscard]] static RoleList getRandomHero(int n);
    // Up to n distinct live arena opponents (the bosses of an arena fight).
    [[nodiscard]] static MonsterList getRandomBoss(int n);
    // The filed hero of that server id or hero row, dead or alive; null when none.
    [[nodiscard]] static std::shared_ptr<Hero> getHeroBySID(int sid);
    [[nodiscard]] static std::shared_ptr<Hero> getHeroByID(int heroId);
    // A protected ally's death has run to its end.
    [[nodiscard]] static bool isNpcDead();
    // The star grade 1–3 of a won battle from the wall's HP at the end.
    [[nodiscard]] static int getLevelStar(double wallHP);

    // ---- effects ----
    // A one-shot skill clip ([name, pivot x, pivot y]) on top of the top layer,
    // on the battle juggler.
    static void createSkillAnima(const std::vector<std::string>& res, double x, double y);
    // Shakes the battle scene (a shake already running is not restarted).
    static void shakeScene(unsigned strength = 4);
    // Shows or hides the dashed placement grid at the back of the scene.
    static void showLine(bool show);

    // Empties every monster list and bucket.
    static void monstersClear();
    // Tears the battle down.
    static void dispose();

private:
    static void buildArrowPixels();
    static void buildLandPixels();
    static int kindOf(GameObject& object);
    static void unfileKind(const ObjectPtr& object);

    static inline std::vector<std::shared_ptr<engine::Sprite>> _lineContainers;
    // The placement grid, built on first use.
    static inline std::shared_ptr<engine::DisplayObject> _lines;
    static inline std::shared_ptr<BattleOwner> _owner;
    static inline bool _isObjPause = false;
    static inline int _objCoMaxLine = 3;
};

}  // namespace varnholt
