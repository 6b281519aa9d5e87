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
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/display/Sprite.h"

namespace engine {
class Event;
class Image;
class Quad;
}  // namespace engine

namespace varnholt {

class Bolt;
class IBattleHud;
class SceneLevelSDS;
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
    // Flips the switch (the heroes follow once they exist).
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
    // Starts the fight: attaches the frame handler and the wall-HP listener
    // and plays. The crossbow and the heroes join with their issues.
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
    // The raid end panel (the raid boss asks for it after its retreat).
    void raidEnd();
    // Wood-man battles: kill points (the wood man 1, the gold man 3), a hit
    // hostage (the HUD's low-HP warning for 2 s) and the heart man's refill.
    void woodKillAdd(int n);
    void decHeart();
    void fullHeart();
    // Restarts the same battle through the launcher, nothing reloaded.
    void reGame();

    // The protected allies stand on the field: arms the protect rule. Set by
    // their placement at the start of the fight.
    void setNpcInited(bool on) { _isNpcInited = on; }
    [[nodiscard]] bool isMonsterInited() const { return _isMonsterInited; }

    [[nodiscard]] bool frameHandlerAttached() const { return _frameHandle.id != 0; }
    [[nodiscard]] bool touchHandlerAttached() const { return _touchHandle.valid(); }

    void dispose() override;

    // Read by the crossbow (continuous fire in the opening battle).
    bool tutorialAutoShot = false;

    // Makes the battle's one crossbow at (BOLT_X, BOLT_Y), straight on the
    // scene; a second call keeps the first.
    void initBolt();
    [[nodiscard]] const std::shared_ptr<Bolt>& bolt() const { return _bolt; }

    // The per-frame battle step with dt in ms (what the frame handler runs).
    void update(double dt);

    // The field fade on the mask below the row layers (the background, the
    // wall and the boards darken; roles and effects do not): to half darkness
    // in 0.2 s on the battle juggler; a time above 0.4 s lightens it again so
    // that the whole fade lasts that long; fade(0) holds the darkness until
    // onFadeComplete, which lightens it in 0.2 s (casts with a pause time).
    void fade(double time = 1.4);
    void onFadeComplete();
    [[nodiscard]] double maskAlpha() const;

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
    // The arena: no opponent hero left to come or alive empties the pool.
    void updateMonsterPool();
    // The server tutorial's hooks join with the tutorial's battle steps.
    void updateTutorial() {}
    // The end rules by game type and win condition.
    void updateGameOver();
    // The story dialogue sequence: the next queued dialogue, or its end.
    void showAvatarDialog();
    [[nodiscard]] bool wallFallen() const;
    // The scene-level row of a level battle; null for other types and level 0.
    [[nodiscard]] std::shared_ptr<const SceneLevelSDS> levelRow() const;
    [[nodiscard]] bool fieldCleared() const;
    [[nodiscard]] bool isTutorialType() const;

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
};

}  // namespace varnholt
