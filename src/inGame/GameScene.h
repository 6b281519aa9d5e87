#pragma once
// The battle scene: the display container that holds the field of one battle,
// owns the battle's HUD (an IBattleHud), the wall display and, with the
// crossbow, the crossbow, and drives the whole battle from its frame handler.
//
// One frame (the Runtime's EnterFrame phase, attached by startTheGame):
//  - the first frame after attaching only hides the loading views;
//  - every later frame, unless the scene pause is on: the battle skeleton
//    clock, then the battle juggler, advance by the frame time; then update(dt):
//      1. every filed object that is not paused, in filing order, by index
//         over the count taken at the start (objects made meanwhile are only
//         queued: they join at step 2.8 and are first updated next frame);
//      2. unless the object pause is on: automatic aiming, the battle clock,
//         spawning, the arena pool drop, the wall, the server-tutorial hooks,
//         the HUD, the registry's flush and the end rules, in this order.
// The scene pause stops all of it (battle juggler and skeleton clock too);
// the global juggler, ValueTween, timers and callLater run on.
//
// The battle clock is whole milliseconds of battle that ran with neither pause
// on: each such frame adds int(dt) (33 ms a frame at 30 frames per second).
//
// Lifetime: the launcher (or the simulator) makes the scene, puts it on the
// display and calls initData; the registry (GameFactory) keeps it as
// gameScene; teardown (GameFactory::dispose) takes it off and disposes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
class Event;
class Image;
class Quad;
}  // namespace engine

namespace varnholt {

class Bolt;
class Boss;
class Monster;
class IBattleHud;
struct MonsterPoolItemData;
class SceneLevelSDS;
class SkillSDS;
class Wall;

class GameScene : public engine::Sprite {
public:
    // Resets the registry for a new battle (GameFactory::init) and keeps the
    // HUD, which is not shown yet. A battle without a HUD runs; every HUD step
    // is skipped.
    explicit GameScene(std::shared_ptr<IBattleHud> ui = nullptr);
    ~GameScene() override;

    // Counters of the battle in progress, reset by each battle's set-up
    // (initData); forceStepMonsterNoDead is set and cleared by the opening
    // battle alone.
    static inline int killCount = 0;
    static inline int supportUseCount = 0;
    static inline int woodKillCount = 0;
    static inline int heartCount = 3;
    static inline bool forceStepMonsterNoDead = false;
    [[nodiscard]] static int heroReviveCount() { return _heroReviveCount; }
    // Every change refreshes the skill buttons' revive prices (the HUD's
    // updateSkillBtns).
    static void setHeroReviveCount(int count);

    [[nodiscard]] const std::shared_ptr<IBattleHud>& ui() const { return _ui; }
    [[nodiscard]] int gameTime() const { return _gameTime; }
    [[nodiscard]] double getGameTime() const { return _gameTime; }

    // The automatic battle as the battle sees it: always off in wood-man and
    // raid battles; the switch itself survives from one battle to the next.
    [[nodiscard]] static bool isAutoBattle();
    static void setAutoBattleSwitch(bool on) { _isAutoBattle = on; }
    // Flips the switch; every hero's automatic skill follows it.
    void autoBattle();

    // The scene pause. play() is refused once the battle is over.
    void pause();
    void play();
    [[nodiscard]] bool isPaused() const { return _isPaused; }
    [[nodiscard]] bool isGameOver() const { return _isGameOver; }
    // The HUD takes touches or not.
    void setUIEnable(bool on);

    [[nodiscard]] const std::shared_ptr<Wall>& wall() const { return _wall; }
    // The wall's look; the first call makes the wall above the background.
    void setWallState(int state);
    [[nodiscard]] int wallState() const;

    // The layers of the field: background, (sea boards), the scene container
    // with the fade mask and the registry's row layers, foreground. Registers
    // the scene as GameFactory::gameScene.
    void initBG();
    // Prepares the battle: counters, clock, monster pool, the wall's HP, the
    // statistics record, layers, wall, HUD and placement. The opening
    // battle's own start joins with that battle.
    void initData();
    // The clock to 0, the game-over latch off, the monster pool built from the
    // battle description (initMonsterWave).
    void updateData();
    // Starts the fight: the crossbow (once), the line-up's heroes at their
    // cells, the assisting friend's hero, a protection level's allies, the
    // HUD's fight display, the wall-HP listener and the frame handler; then
    // it plays (a story level never won plays its begin dialogues, which hold
    // the field).
    void startTheGame();
    // The new-enemy popup for the first monster of a kind the player meets
    // (the HUD leaves it out in automatic battle); nothing without a HUD.
    void showNewMonsterWarning(int heroId);
    // Shows or hides the crossbow and the HUD's in-battle content (the
    // placement panels); the field's layers are GameFactory::visibleGameScene.
    void visibeInGameScene(bool visible);

    // The end of a battle, once: latches the game-over flag, pauses the scene
    // and routes the end: the first tutorial battle's next tip (then the
    // result as a win, whatever happened), a lost tutorial battle's tip and
    // restart, the endless win panel or progress reset, the raid end panel,
    // else the result. Later calls do nothing.
    void gameOver(bool win, int reason);
    // An arena battle's draw: the result as LOSE_REASON_DRAW, without the
    // latch and without pausing (the HUD's draw effect pauses).
    void gameDraw();
    // A won story level never won before with end dialogues shows them first;
    // a draw shows the HUD's draw; else the HUD's result.
    void showGameResult(bool win = true, int reason = 0);
    // The raid end panel (the raid boss asks for it after its retreat), over
    // the battle paused for good; once.
    void raidEnd();
    // Wood-man battles: kill points (the wood man 1, the gold man 3), a hit
    // hostage (the HUD's low-HP warning for 2 s) and the heart man's refill.
    void woodKillAdd(int n);
    void decHeart();
    void fullHeart();
    // The grade of a protected ally by its level: 0 up to 50, then one per ten
    // levels, 5 above 90.
    [[nodiscard]] static int npcGrade(int level);
    // Restarts the same battle through the launcher, nothing reloaded; the
    // assisting friend stays only in the tutorial.
    void reGame();
    // Leaves the battle (gameEnd) for the menu screen of the game type: the
    // main menu with toMain; after the first win of a story level the next
    // level's chapter (its story first on a chapter's first level, the
    // closing story after the last one); else the screen the battle came
    // from. Leaving a training level opens the activity hub at its tab 6 once
    // the activities reply came (offline at once, with the data set's rows).
    void toHome(bool afterWin = false, bool toMain = false);
    // Tears the battle down (GameFactory::dispose, which hides the game).
    void gameEnd();

    // The forwards of the heroes to their HUD skill buttons (nothing without a HUD).
    void skillBtnCoolDownBegin(int sid);
    void updateHeroHpBar(int sid, double curHP, double maxHP);

    // Darkens the field for `time` s (0: until onFadeComplete): the mask to
    // 0.5 in 0.2 s, back to 0 in 0.2 s; on the battle juggler.
    void fade(double time = 1.4);
    void onFadeComplete();
    // A floating warning text over the field with a 1.4 s darkening.
    void showSkillWarning(const std::string& text);
    // The HUD's skill portrait banner; without a HUD onDone runs at once.
    void addSkillAvatarShow(int heroId, int skillId, std::function<void(int skillId)> onDone, int side = 1);
    void removeSkillAvatarShow();
    // A full-screen strike of the skill: randomHitCount strikes (1 … 84) on
    // the shuffled 84 points of the field, one every 1000 / 84 ms on the
    // battle juggler. The player's side strikes the hittable monsters of the
    // point's row within 35 px (bosses × bossDamagePercent); an arena
    // opponent's strikes the player's side's roles of that row within 35 px
    // with the carried damage.
    void createFullScreenMagic(int skillId, bool useGivenDamage = false, double damage = 0, bool byOpponent = false);
    [[nodiscard]] double fadeTime() const { return _fadeTime; }
    [[nodiscard]] const std::shared_ptr<engine::Quad>& mask() const { return _mask; }
    // Applies a support item by its skill's cast type (its price, free use and
    // report are the support popup's): 1011 the player's living heroes to
    // full HP with the skill's hero buffs, 1012 every hero skill cooldown
    // ended, 1010 the wall to full HP with the skill's wall buffs forced on,
    // 1013 the HUD's re-placement panel, 1005 the lightning show
    // (SupportFullScreenView). An unknown item or skill only traces.
    void useSupportItem(int supportItemId);
    // How long the lightning holds the battle, in seconds.
    static constexpr double LIGHTNING_SECONDS = 61.0 / 24;

    // ---- cooldown resets of the hero skills (the HUD's skill buttons) ----
    // One skill button as the reset draw sees it.
    struct SkillBtnState {
        int skillId = 0;
        int quality = 0;  // of its hero's row
        bool alive = false;
    };
    // The random reset draw, shared by every HUD: the candidates are, in
    // button order, the buttons whose skill is not skillId, whose hero is
    // alive and below quality 5; when alsoExceptSkillId is not 0 the first
    // candidate of that skill is dropped; then up to count of them are drawn
    // one after another without repetition (Random::battle().randomValueInArr).
    // Returns the indices of the drawn buttons, in draw order.
    [[nodiscard]] static std::vector<std::size_t> drawHeroCDResets(const std::vector<SkillBtnState>& buttons,
                                                                   int skillId, int count, int alsoExceptSkillId = 0);
    // Whether resetSingleHeroCD(skillId) ends this button's cooldown: its
    // skill, its hero alive and below quality 5.
    [[nodiscard]] static bool endsSingleHeroCD(const SkillBtnState& button, int skillId);
    // Asks the HUD to end up to count cooldowns by the draw above (nothing
    // without a HUD); the cooldown-resetting skills pass their own id twice.
    void resetHeroCDs(int skillId, int count, int alsoExceptSkillId = 0);
    // Asks the HUD to end the cooldown of the buttons of that skill.
    void resetSingleHeroCD(int skillId);

    // The protected allies stand on the field: arms the protect rule. Set by
    // their placement at the start of the fight.
    void setNpcInited(bool on) { _isNpcInited = on; }
    [[nodiscard]] bool isMonsterInited() const { return _isMonsterInited; }

    [[nodiscard]] bool frameHandlerAttached() const { return _frameHandle.id != 0; }
    [[nodiscard]] bool touchHandlerAttached() const { return _touchHandle.valid(); }

    void dispose() override;

    // Read by the crossbow (continuous fire in the opening battle).
    bool tutorialAutoShot = false;

    // ---- the scripted opening battle (TYPE_TUTORIAL) ----
    // The script's timed steps (s after the tap on the line before them, on
    // the global juggler, so the scene pause stops none of them).
    static constexpr double TUTORIAL_FLASH_WAIT = 2;
    // Ends the scripted battle: the skip button and the dialogue box go, every
    // timed call of the script is cancelled, the battle is torn down and the
    // second opening movie plays.
    void tutorialSceneEnd();
    void tutorialBoltShot(bool on) { tutorialAutoShot = on; }
    // The player's hero of that id (its buffs taken off) begins its cast; a
    // general of the monster pool of that id casts its hero skill.
    void castTutorialHeroSkill(int heroId);
    // The three generals flash onto the field: 10122 at (9, 3), 10120 at
    // (8, 1), 10121 at (8, 5).
    void tutorialBossFlashToScene();
    // The line on show (0 … 11) and how many timed calls of the script wait.
    [[nodiscard]] int tutorialDlgCount() const { return _tutorialDlgCount; }
    [[nodiscard]] int tutorialPendingCalls() const;
    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& tutorialSkipBtn() const { return _tutorialSkipBtn; }

    // Makes the battle's one crossbow at (BOLT_X, BOLT_Y), straight on the
    // scene; a second call keeps the first.
    void initBolt();
    [[nodiscard]] const std::shared_ptr<Bolt>& bolt() const { return _bolt; }

    // The per-frame battle step with dt in ms (what the frame handler runs).
    void update(double dt);

private:
    void onEnterFrame(double elapsedMs);
    void onTouch(engine::Event& event);
    void attachTouchEvent();
    void removeTouchEvent();
    void onHpChange();
    void updateAutoBattle(int dt);
    // The monster pool of the battle description.
    void initMonsterWave();
    // Spawning: at most one warning or one group a frame (see the cpp).
    void updateMonsterBorn(int dt);
    // The server tutorial's tips inside its first battle (steps 9, 11, 13).
    void updateTutorial();
    // Pauses the scene on the tutorial's next step, which plays it again when
    // the player dismisses it.
    void pauseOnNextTutorialStep();
    // The arena: no opponent hero left to come or alive empties the pool.
    void updateMonsterPool();
    // An arena opponent's hero entered: its HUD icon bound to it, the icon
    // row moved on.
    void pvpBossBorn(const MonsterPoolItemData& entry);
    // The protected allies of the level row.
    void initNPCs();
    void toActivityHub();
    void initHeros();
    void strikeAt(int skillId, double x, int row, double damage, bool byOpponent);
    // The support items' refills (cast types 1011 and 1010).
    void refillHeroes(const SkillSDS& skill);
    void refillWall(const SkillSDS& skill);
    // The raid's end rule: the wall has fallen, every raid boss retreats.
    void retreatRaidBosses();
    // The end rules by game type and win condition.
    void updateGameOver();
    // The story dialogue sequence: the next queued dialogue, or its end.
    void showAvatarDialog();
    [[nodiscard]] bool wallFallen() const;
    // The scene-level row of a level battle; null for other types and level 0.
    [[nodiscard]] std::shared_ptr<const SceneLevelSDS> levelRow() const;
    [[nodiscard]] bool fieldCleared() const;
    [[nodiscard]] bool isTutorialType() const;
    // The opening battle's set-up (the invisible HUD, the fight at once, the
    // skip button) and its start (the object pause and line 0).
    void initTutorialBattle();
    void startTutorialScript();
    void showTutorialDialog();
    void onTutorialDialogTapped(int line);
    // A timed step of the script, recorded for cancelling.
    void tutorialDelay(double seconds, std::function<void()> step);
    // The skip button and the dialogue box taken away, the timed calls cancelled.
    void clearTutorialScript();
    // The pool's general of that id; one that flashed out is built anew.
    [[nodiscard]] std::shared_ptr<Boss> tutorialGeneral(int heroId);

    static inline int _heroReviveCount = 0;
    static inline bool _isAutoBattle = false;

    bool _isGameOver = false;
    bool _isMonsterInited = false;
    // The battle's win condition (LevelConst WIN_COND_…), taken at set-up.
    int _winCondi = 0;
    bool _isPaused = false;
    bool _firstUpdateComplete = false;
    std::shared_ptr<engine::Quad> _mask;
    double _fadeTime = 0;
    bool _isNpcInited = false;
    int _autoBattleTimer = 0;
    int _tutorialDlgCount = 0;
    std::shared_ptr<engine::DisplayObject> _tutorialSkipBtn;
    engine::ListenerHandle _tutorialSkipHandle;
    std::vector<std::shared_ptr<engine::DelayedCall>> _tutorialDelayCalls;
    // The generals taken off the field by their flash out.
    std::vector<std::shared_ptr<Monster>> _tutorialGone;
    std::shared_ptr<IBattleHud> _ui;
    int _gameTime = 0;
    std::shared_ptr<Wall> _wall;
    std::shared_ptr<Bolt> _bolt;
    std::vector<int> _dialogIDs;

    std::shared_ptr<engine::Image> _bg;
    std::shared_ptr<engine::Image> _fg;
    engine::PhaseHandle _frameHandle;
    engine::ListenerHandle _touchHandle;
    engine::Stage* _touchStage = nullptr;
    engine::ListenerHandle _hpHandle;
    std::shared_ptr<engine::DelayedCall> _fadeDelayCall;
};

}  // namespace varnholt
