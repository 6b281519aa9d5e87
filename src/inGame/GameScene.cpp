/*
 * Runs one battle from setup to teardown on top of the shared state in GameFactory, MonsterFactory
 * and GameSceneUtil. initData resets the counters, fills the monster schedule and builds the
 * background and wall; startTheGame then adds crossbow, heroes and allies and hooks the scene to
 * the frame loop. Per frame, onEnterFrame advances the skeleton clock and the juggler, and update
 * moves the objects, the battle clock, the spawns and the HUD before it tests for an end. An end
 * goes through gameOver, gameDraw or raidEnd to the HUD, and toHome tears the battle down and
 * picks the next panel. Two holds exist side by side: _isPaused stops the frame work altogether,
 * while paused factory objects stop the battle clock but let the juggler run.
 */
#include "inGame/GameScene.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "inGame/BattleObserver.h"
#include "inGame/model/role/Hero.h"
#include "managers/QelPanelManager.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/info/PlayerInfo.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "data/staticData/sds/SceneDialogSDS.h"
#include "data/staticData/sds/SceneSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "inGame/GameFactory.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/data/MonsterPoolItemData.h"
#include "inGame/SeaBattleUtil.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/Wall.h"
#include "inGame/model/base/GameObject.h"
#include "inGame/model/role/AssistHero.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/NPC.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/SupportFullScreenView.h"
#include "inGame/model/role/monsters/PvpBoss.h"
#include "inGame/ui/IBattleHud.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/Random.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/GameLoading.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {

// Automatic aiming renews the aim once this many ms have passed.
constexpr int kAutoAimPeriod = 1000;
// A group's warning comes this long before it enters.
constexpr int kWarningLeadMs = 3500;
// The hostage hit's low-HP warning stays this long (s).
constexpr double kHeartWarningSeconds = 2;
// The tutorial's spawn hold: at this step, until this many kills.
constexpr int kHoldStep = 11;
constexpr int kHoldKills = 3;
// The server tutorial's silent stretches of its first battle: the tip after
// step 9 comes at this battle time, the one after 13 this long after the
// third kill of step 11.
constexpr int kTutorialFirstTipMs = 5500;
constexpr double kTutorialLastTipDelayMs = 4200;
// The field fade: the mask's alpha and each tween's length (s).
constexpr double kFadeAlpha = 0.5;
constexpr double kFadeSeconds = 0.2;
// The skill warning: its darkening (s), the label's size and place.
constexpr double kWarningFadeSeconds = 1.4;
constexpr int kWarningHeight = 40;
constexpr int kWarningSize = 32;
constexpr double kWarningY = 100;
// The activity hub's tab of the training level.
constexpr int kWoodManHubTab = 6;
const std::string kTutorialLoseTip = "胜败乃兵家常事，主公不要气馁。";
constexpr double kTutorialLoseMaskAlpha = 0.36;

// The game types whose description reads a scene-level row.
bool usesLevelRow(const std::string& type) {
    // Types outside this list get a null levelRow, so their win condition comes straight from the
    // vo and they have no dialogues or allies to read from a row.
    return type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD || type == LevelConst::TYPE_INSTANCE ||
           type == LevelConst::TYPE_WOODMAN;
}

// A scene-dialogue id list of the level row ("0" and empty parts are none).
std::vector<int> dialogIds(const std::vector<std::string>& texts) {
    // The order of the row is kept, because showAvatarDialog plays the ids from the front: "12",
    // "0", "15" gives 12, then 15.
    std::vector<int> ids;
    for (const auto& text : texts)
        if (const int id = StaticData::changeType(0, text); id != 0) ids.push_back(id);
    return ids;
}

}  // namespace

// The factory is initialised along with the scene; initBG later hands it the layer container and
// registers this scene as the current one.
GameScene::GameScene(std::shared_ptr<IBattleHud> ui) : _ui(std::move(ui)) { GameFactory::init(); }

// The runtime holds the frame handler, so a scene destroyed without dispose must still unhook it.
// The exists check covers a shutdown in which the runtime has gone first.
GameScene::~GameScene() {
    if (_frameHandle.id != 0 && engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frameHandle);
}

// An unchanged count skips the button refresh. The refresh goes through the registered scene and
// not through this one, so nothing is redrawn before initBG has registered a scene. initData
// writes the field directly and triggers no refresh.
void GameScene::setHeroReviveCount(int count) {
    if (count == _heroReviveCount) return;
    _heroReviveCount = count;
    if (GameFactory::gameScene && GameFactory::gameScene->ui()) GameFactory::gameScene->ui()->updateSkillBtns();
}

// Masks the player's switch without changing it: in these types the answer is false whatever
// _isAutoBattle holds, so the automatic aim in updateAutoBattle stays off there too.
bool GameScene::isAutoBattle() {
    const std::string& type = GameSceneUtil::gameType();
    if (type == LevelConst::TYPE_WOODMAN || type == LevelConst::TYPE_RAID_BOSS ||
        type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS)
        return false;
    return _isAutoBattle;
}

// Flips the raw switch but passes on the masked value. In a training battle the flag may turn true
// while the heroes are still told false.
void GameScene::autoBattle() {
    _isAutoBattle = !_isAutoBattle;
    const bool on = isAutoBattle();
    for (const auto& hero : GameFactory::heros) hero->setAutoSkill(on);
}

bool GameScene::isTutorialType() const { return GameSceneUtil::gameType() == LevelConst::TYPE_TUTORIAL; }

// Sets the flag that makes onEnterFrame return before it advances anything, so tweens and delayed
// calls on the factory's juggler freeze together with the battle.
void GameScene::pause() {
    _isPaused = true;
    removeTouchEvent();
}

void GameScene::play() {
    // Makes a finished battle final: gameOver and raidEnd set the flag before they pause, so a
    // late tip callback or resume button cannot start the field again.
    if (_isGameOver) return;
    _isPaused = false;
    if (_ui) _ui->hidePausePanel();
    // A release during the pause never reached the crossbow.
    if (_bolt) _bolt->resetShotting();
    attachTouchEvent();
}

void GameScene::setUIEnable(bool on) {
    if (!_ui) return;
    if (auto display = _ui->displayObject()) display->setTouchable(on);
}

void GameScene::attachTouchEvent() {
    // A valid handle means the listener is already in place, so repeated play calls do not stack
    // listeners. Tutorial battles never get this listener.
    if (isTutorialType() || _touchHandle.valid()) return;
    engine::Stage* on = stage();
    if (!on) return;
    // Remembered because the scene may have left the display list by the time the listener is
    // removed, and stage() would then no longer lead to it.
    _touchStage = on;
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    _touchHandle = on->addEventListener(engine::DisplayEvent::TOUCH, self, [this](engine::Event& e) { onTouch(e); });
}

void GameScene::removeTouchEvent() {
    if (isTutorialType() || !_touchHandle.valid()) return;
    if (_touchStage) _touchStage->removeEventListener(_touchHandle);
    _touchHandle = {};
    _touchStage = nullptr;
}

void GameScene::onTouch(engine::Event& event) {
    if (_isPaused) return;
    auto* touchEvent = dynamic_cast<engine::TouchEvent*>(&event);
    if (!touchEvent) return;
    // A touch on a HUD button neither aims nor fires.
    if (auto* target = dynamic_cast<engine::DisplayObject*>(event.target())) {
        // Only the direct parent is looked at, since the target is expected to be a child drawn
        // inside the button. A target without a parent casts to null and passes as a touch on the
        // field.
        auto* parent = target->parent();
        if (dynamic_cast<GameBtn*>(parent) || dynamic_cast<Scale9ImageBtn*>(parent)) return;
    }
    const auto touch = touchEvent->getTouch(_touchStage);
    if (!touch || !_bolt) return;
    // Field coordinates: the scene holds the field at its origin. Every phase
    // turns the crossbow, so a held finger that slides keeps it aimed (and its
    // held volleys going) at the finger; moving and resting touches only aim.
    const auto at = touch->getLocation(this);
    // The turn comes before touchBegin and touchEnd, so the crossbow already points at the finger
    // when it is told of the press or release.
    _bolt->updateBoltRot(at.x, at.y);
    if (touch->phase() == engine::TouchPhase::BEGAN)
        _bolt->touchBegin(at.x, at.y);
    else if (touch->phase() == engine::TouchPhase::ENDED)
        _bolt->touchEnd(at.x, at.y);
}

void GameScene::initBolt() {
    // Keeps the existing crossbow if the battle is started again on the same scene, so its view is
    // not added twice.
    if (_bolt) return;
    _bolt = GameObject::create<Bolt>();
    _bolt->setPos(GameConstData::BOLT_X, GameConstData::BOLT_Y);
    addChild(_bolt->view());
}

// The wall is made on the first call. initData therefore calls this after initBG: with the
// background already child 0, index 1 puts the wall right over it.
void GameScene::setWallState(int state) {
    if (!_wall) {
        _wall = std::make_shared<Wall>();
        // Directly above the background.
        const int at = _bg && contains(_bg.get()) ? 1 : 0;
        addChildAt(_wall, at);
    }
    _wall->setState(state);
}

int GameScene::wallState() const { return _wall ? _wall->wallState() : 0; }

// Children are added in drawing order: background, board if the level has one, the container with
// the units, then the foreground. Moving an addChild call changes what covers what.
void GameScene::initBG() {
    const std::string atlas = GameSceneUtil::vo ? GameSceneUtil::vo->getAtlasPath() : "";
    _bg = TextureManager::createImage(atlas, "bg", true);
    if (_bg) {
        _bg->setBlendMode(engine::BlendMode::None);
        // Aligns the right edges. An image wider than the field gets a negative x and runs out on
        // the left; for a field of 900 and an image of 1000, x is -100.
        _bg->setX(GameConstData::INGAME_WIDTH - _bg->width());
    }
    auto container = std::make_shared<engine::Sprite>();
    // Touches are listened for on the stage, so the units can be left out of hit testing without
    // losing the aim.
    container->setTouchable(false);
    _mask = std::make_shared<engine::Quad>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT, 0x000000);
    _mask->setX(-2.0 * GameConstData::getDetalX());
    _mask->setAlpha(0);
    // The mask goes in before initLayer runs, so whatever is added to the container afterwards is
    // drawn over the darkening.
    container->addChild(_mask);
    GameFactory::sceneContainer = container;
    GameFactory::initLayer();
    // From here on this is the current scene. onEnterFrame and update compare themselves with this
    // pointer to notice that a teardown happened in the middle of a frame.
    GameFactory::gameScene = std::static_pointer_cast<GameScene>(shared_from_this());
    _fg = TextureManager::createImage(atlas, "fg");
    if (_fg) _fg->setPos(GameConstData::STAGE_WIDTH - _fg->width(), GameConstData::STAGE_HEIGHT - _fg->height());

    if (_bg) addChild(_bg);
    const std::string& type = GameSceneUtil::gameType();
    const bool boardType = type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD ||
                           type == LevelConst::TYPE_INSTANCE || type == LevelConst::TYPE_WOODMAN;
    if (boardType && GameSceneUtil::vo && GameSceneUtil::vo->levelID != 0) {
        const int board = StaticData::getSceneLevel(GameSceneUtil::vo->levelID)->seaBattle();
        if (board != 0) SeaBattleUtil::addBoard(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), board);
    }
    addChild(container);
    if (_fg) addChild(_fg);
}

// Must run before startTheGame, which relies on the win condition, the monster schedule and the
// layers prepared here.
void GameScene::initData() {
    GameLoading::hide();
    LoadingSpinner::hide();
    killCount = 0;
    supportUseCount = 0;
    _heroReviveCount = 0;
    woodKillCount = 0;
    heartCount = 3;
    updateData();
    // On a fresh scene the HP listener is not attached until startTheGame, so this reset does not
    // reach onHpChange. That is why the wall gets its starting state explicitly below.
    if (GameSceneUtil::myInfoDatas) GameSceneUtil::myInfoDatas->resetHPMP();
    AntiHackData::init();
    initBG();
    setWallState(1);
    // Tutorial battles leave before the HUD and its hero panel are shown.
    if (isTutorialType()) {
        initTutorialBattle();
        return;
    }
    if (_ui) {
        _ui->show();
        _ui->showSettingHeroPanel();
    }
}

// Rewinds the clock and the end flag together with a fresh schedule. The schedule holds absolute
// battle times, so the clock has to be back at 0 when it is used.
void GameScene::updateData() {
    _gameTime = 0;
    _isGameOver = false;
    initMonsterWave();
    // Level-file types without a level (the simulator's bare battles) have no
    // row to read: the wall rule.
    const auto& vo = GameSceneUtil::vo;
    // Without a vo the condition is 0, which does not matter, since updateGameOver returns early
    // in that case. A level with its row, or a type that needs none, lets the vo decide.
    _winCondi = !vo ? 0 : levelRow() || !usesLevelRow(vo->type) ? vo->getLevelWinCondi() : LevelConst::WIN_COND_WALL_LIVE;
}

// Callers must take null as "no row": a missing vo, a level id of 0, or a type that usesLevelRow
// does not list.
std::shared_ptr<const SceneLevelSDS> GameScene::levelRow() const {
    const auto& vo = GameSceneUtil::vo;
    if (!vo || vo->levelID == 0 || !usesLevelRow(vo->type)) return nullptr;
    return StaticData::getSceneLevel(vo->levelID);
}

// Clearing matters when there is no vo, because the pool is shared and could still hold groups
// from an earlier battle. The flag is what allows fieldCleared to read an empty pool as a win.
void GameScene::initMonsterWave() {
    _isMonsterInited = true;
    if (GameSceneUtil::vo)
        MonsterFactory::initLevelMonsters(*GameSceneUtil::vo);
    else
        MonsterFactory::clear();
}

// The crossbow and the units exist before the first frame can run, as the frame handler is
// registered after them. The handle checks keep a second call from registering the listeners
// twice.
void GameScene::startTheGame() {
    initBolt();
    initHeros();
    if (_winCondi == LevelConst::WIN_COND_PROTECED) initNPCs();
    if (_ui) _ui->startGame();
    if (auto data = GameSceneUtil::myInfoDatas; data && !_hpHandle.valid()) {
        std::weak_ptr<engine::DisplayObject> self = shared_from_this();
        _hpHandle = data->addEventListener(MyEvent::HP_CHANGE, self, [this](engine::Event&) { onHpChange(); });
    }
    if (_frameHandle.id == 0 && engine::Runtime::exists()) {
        std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
        _frameHandle = engine::Runtime::instance().addPhaseHandler(engine::FramePhase::EnterFrame,
                                                                   [this, weak](double elapsedMs) {
                                                                       // The lambda captures a raw this, so the weak
                                                                       // pointer is locked first; the locked copy also
                                                                       // keeps the scene alive until onEnterFrame returns.
                                                                       if (auto alive = weak.lock()) onEnterFrame(elapsedMs);
                                                                   });
    }
    if (TutorialLogic::curServerStep == 1) {
        // The first tutorial battle starts when the player dismisses its tip.
        pauseOnNextTutorialStep();
    } else {
        play();
        const auto& vo = GameSceneUtil::vo;
        const auto row = levelRow();
        // The opening dialogue is for normal and hard levels whose stored level info is still 0,
        // so it does not repeat once the level has a result on record.
        if (vo && row && (vo->type == LevelConst::TYPE_NORMAL || vo->type == LevelConst::TYPE_HARD) &&
            GameUtils::myInfo().getLevelInfoByLevel(vo->levelID) == 0) {
            // The scene is already playing here. The dialogue holds the battle by pausing the
            // factory's objects, so frames go on but update returns before the clock moves.
            _dialogIDs = dialogIds(row->beginDialog());
            if (!_dialogIDs.empty()) showAvatarDialog();
        }
    }
    if (isTutorialType()) startTutorialScript();
}

// Freezes the field, shows the next tip and lets the tip's completion resume play. The pause comes
// first, so that a tip which completes at once is not followed by a pause nobody lifts.
void GameScene::pauseOnNextTutorialStep() {
    pause();
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    TutorialLogic::showNextStep([this, weak] {
        if (weak.lock()) play();
    });
    // A step without its tip (a short tutorial table) would hold the field for ever.
    const auto overlay = TutorialUI::instance();
    // The battle may only stay paused if a visible overlay still owes the completion call. If any
    // of the three checks fails, play is called here instead.
    if (!overlay || !overlay->isShown() || !overlay->hasPendingComplete()) {
        engine::trace("[battle] tutorial step " + std::to_string(TutorialLogic::curStep) +
                      " shows no tip to wait for; the battle goes on");
        play();
    }
}

// Nothing in here records that a tip was shown, so the cases rely on curStep moving on with
// showNextStep. They run once per update, after the battle clock has advanced.
void GameScene::updateTutorial() {
    switch (TutorialLogic::curStep) {
        case 9:
            if (_gameTime > kTutorialFirstTipMs) pauseOnNextTutorialStep();
            break;
        case kHoldStep:
            if (killCount >= kHoldKills) {
                // Stores the battle time of the third kill as the starting point for the last tip
                // in case 13.
                TutorialLogic::tempTime = _gameTime;
                pauseOnNextTutorialStep();
            }
            break;
        case 13:
            // If the third kill was noted at 20000 ms, the last tip comes once the clock is past
            // 24200. Without a stored time the delay counts from the start of the battle.
            if (_gameTime > TutorialLogic::tempTime.value_or(0) + kTutorialLastTipDelayMs) pauseOnNextTutorialStep();
            break;
        default: break;
    }
}

void GameScene::initHeros() {
    // An info the factory cannot turn into a hero is skipped, and the others still enter.
    if (const auto& data = GameSceneUtil::myInfoDatas)
        for (const auto& info : data->workingHeroList())
            if (auto hero = MonsterFactory::createSingleHero(info)) hero->addToScene();
    const auto& vo = GameSceneUtil::vo;
    // The assisting hero is optional. reGame clears assistInfo outside the tutorial, so a replay
    // does not bring this hero back by itself.
    if (vo && vo->assistInfo && vo->assistInfo->mainHero)
        if (auto assist = MonsterFactory::createSingleAssistHero(vo->assistInfo->mainHero)) assist->addToScene();
}

// Maps levels to grades in steps of ten, relying on integer division: 50 gives 0, 51 gives 10 / 10
// = 1, 60 gives 19 / 10 = 1, 61 gives 2, 90 gives 49 / 10 = 4, and 91 upwards stays at 5.
int GameScene::npcGrade(int level) {
    if (level <= 50) return 0;
    if (level > 90) return 5;
    return (level - 41) / 10;
}

void GameScene::initNPCs() {
    const auto row = levelRow();
    if (!row) return;
    const auto& ids = row->npcHeroId();
    // The row's columns are parallel lists matched by index. A column shorter than the id list
    // reads as 0 for the missing entries instead of running past its end.
    const auto at = [](const std::vector<std::string>& list, std::size_t i) {
        return i < list.size() ? StaticData::changeType(0, list[i]) : 0;
    };
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int heroId = at(ids, i);
        // An id of 0 is an empty slot; the index still advances, so later allies keep their own
        // level and position.
        if (heroId == 0) continue;
        const int level = at(row->npcLevel(), i);
        auto info = std::make_shared<HeroInfo>(heroId, 0);
        info->setGrade(npcGrade(level));
        info->forceNpcLevel(level);
        if (auto npc = MonsterFactory::createSingleNpc(info, at(row->npcX(), i), at(row->npcY(), i))) npc->addToScene();
    }
    // updateGameOver asks whether an ally died only after this is set, so allies that have not
    // been created yet do not count as dead. Without a row the flag stays false and the wall rules
    // alone decide.
    _isNpcInited = true;
}

void GameScene::skillBtnCoolDownBegin(int sid) {
    if (_ui) _ui->skillBtnCoolDownBegin(sid);
}

void GameScene::updateHeroHpBar(int sid, double curHP, double maxHP) {
    if (_ui) _ui->updateHeroHpBar(sid, curHP, maxHP);
}

// Darkens the field, holds it and lightens it again within the given time. For 1.4 s that is 0.2 s
// in, 1.0 s held and 0.2 s out. At 0.4 s or less no lightening is scheduled, and the mask stays at
// 0.5 until onFadeComplete or another fade changes it.
void GameScene::fade(double time) {
    _fadeTime = time;
    if (!_mask || !GameFactory::juggler) return;
    // A newer fade replaces the running one. If the old delayed call were left in place, it would
    // lighten the mask in the middle of the new hold.
    if (_fadeDelayCall) GameFactory::juggler->remove(_fadeDelayCall);
    _fadeDelayCall = nullptr;
    GameFactory::juggler->removeTweens(_mask.get());
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    GameFactory::juggler->tween(_mask, kFadeSeconds,
                                {.properties = {{"alpha", kFadeAlpha}}, .onComplete = [this, weak, time] {
                                     if (!weak.lock() || time <= 2 * kFadeSeconds || !GameFactory::juggler) return;
                                     _fadeDelayCall = GameFactory::juggler->delayCall(
                                         GameFactory::owner(),
                                         [this, weak] {
                                             if (weak.lock()) onFadeComplete();
                                         },
                                         time - 2 * kFadeSeconds);
                                 }});
}

// Stops whatever tween still drives the mask before starting the way back, so two tweens do not
// pull its alpha in different directions.
void GameScene::onFadeComplete() {
    if (!_mask || !GameFactory::juggler) return;
    GameFactory::juggler->removeTweens(_mask.get());
    GameFactory::juggler->tween(_mask, kFadeSeconds, {.properties = {{"alpha", 0.0}}});
}

void GameScene::showSkillWarning(const std::string& text) {
    fade(kWarningFadeSeconds);
    auto label = std::make_shared<GameLab>(static_cast<int>(GameConstData::INGAME_WIDTH), kWarningHeight, text,
                                           TextureManager::DEFAULT_FONT, kWarningSize, 0xFFFFFF);
    label->setTouchable(false);
    // A pivot at half the width, together with an x at half the field, centres the text.
    label->setPivotX(label->width() / 2);
    label->setPos(GameConstData::INGAME_WIDTH / 2.0, kWarningY);
    addChild(label);
    if (!GameFactory::juggler) return;
    // The label climbs from y 100 to 80 during the same second after which it is removed; the
    // darkening of 1.4 s outlasts it a little.
    GameFactory::juggler->tween(label, 1, {.properties = {{"y", kWarningY - 20}}});
    // Held weakly, so the delayed call does not keep the label alive if it has been destroyed by
    // then.
    std::weak_ptr<GameLab> weak = label;
    GameFactory::juggler->delayCall(
        GameFactory::owner(),
        [weak] {
            if (auto lab = weak.lock()) lab->removeFromParent(true);
        },
        1);
}

void GameScene::addSkillAvatarShow(int heroId, int skillId, std::function<void(int)> onDone, int side) {
    // Without a HUD there is no animation to wait for, so the completion runs at once; otherwise
    // whatever the caller put into it would never happen.
    if (!_ui) {
        if (onDone) onDone(skillId);
        return;
    }
    _ui->addSkillAvatarShow(heroId, skillId, std::move(onDone), side);
}

void GameScene::removeSkillAvatarShow() {
    if (_ui) _ui->removeSkillAvatarShow();
}

// Spreads a skill over random points of a grid with 12 columns and 7 rows. The 84 points are
// shuffled and the first ones taken, so no point is struck twice by one cast.
void GameScene::createFullScreenMagic(int skillId, bool useGivenDamage, double damage, bool byOpponent) {
    const auto skill = StaticData::getSkill(skillId);
    if (!skill || !GameFactory::juggler) return;
    std::vector<std::pair<double, int>> points;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 7; ++r) points.emplace_back(GameConstData::WALL_POS_X + 20 + 70.0 * c, r);
    Random::battle().randomArray(points);
    // At least one strike falls even if the skill asks for 0, and a count above 84 is cut to 84,
    // which keeps the index below inside the list.
    const int count = std::clamp(skill->randomHitCount(), 1, static_cast<int>(points.size()));
    const double d = useGivenDamage ? damage : skill->damage();
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    for (int i = 0; i < count; ++i) {
        const double x = points[static_cast<std::size_t>(i)].first;
        const int row = points[static_cast<std::size_t>(i)].second;
        // The strikes follow each other 1/84 s apart, so even a full set of 84 starts its last one
        // after 83/84 s. They are timed on the factory's juggler and so wait while the scene is
        // paused.
        GameFactory::juggler->delayCall(
            GameFactory::owner(),
            BattleObserver::carry([this, weak, skillId, x, row, d, byOpponent] {
                if (weak.lock()) strikeAt(skillId, x, row, d, byOpponent);
            }),
            i * (1.0 / static_cast<double>(points.size())));
    }
}

// One strike at a column and row: it draws the clips, then gives each role in reach its debuffs
// followed by the hit, and plays the sound even if nobody stood there.
void GameScene::strikeAt(int skillId, double x, int row, double damage, bool byOpponent) {
    const auto skill = StaticData::getSkill(skillId);
    const double y = MonsterFactory::getPosyByGridY(row);
    // The resource list is read as clip name, x offset, y offset. Missing offsets count as 0, and
    // an empty list or name draws nothing.
    const auto clip = [&](const std::vector<std::string>& res, double fps, bool atBottom) {
        if (res.empty() || res[0].empty()) return;
        const double px = res.size() > 1 ? std::atof(res[1].c_str()) : 0;
        const double py = res.size() > 2 ? std::atof(res[2].c_str()) : 0;
        auto mc = GameFactory::viewFactory ? GameFactory::viewFactory->makeSkillClip(res[0], px, py) : nullptr;
        if (!mc) return;
        mc->setFps(fps);
        mc->setPos(x, y);
        if (GameFactory::juggler) GameFactory::juggler->add(mc);
        GameFactory::addToLine(row, mc, atBottom);
    };
    clip(skill->resShow(), 25, false);
    clip(skill->resBG(), 10, true);
    // Reach is an open range of 35 to either side while the columns lie 70 apart, so within its
    // row a role is hit by at most one column. With points at 200 and 270, a role at 234 belongs
    // to the first and one at 236 to the second.
    const auto inReach = [x](const ARole& role) { return role.x() - x > -35 && role.x() - x < 35; };
    if (!byOpponent) {
        if (row >= 0 && row < static_cast<int>(GameFactory::lineMonsters.size())) {
            // A copy of the line, because a hit can kill a monster and change the shared list
            // during the loop.
            const auto inRow = GameFactory::lineMonsters[static_cast<std::size_t>(row)];
            for (const auto& monster : inRow) {
                // Asked again for each monster right before its hit, since an earlier hit of the
                // same strike may have changed what can be hit.
                if (!monster->canHit() || !inReach(*monster)) continue;
                for (const auto& id : skill->hitDebuffs())
                    monster->addBuff(std::atoi(id.c_str()), HitConst::TYPE_SKILL, static_cast<int>(damage));
                // The boss factor scales the hit alone; the debuffs above received the unscaled
                // damage, cut to a whole number.
                monster->beHitted(damage * (monster->isBoss() ? skill->bossDamagePercent() : 1), HitConst::TYPE_SKILL,
                                  skill->hitEffectQuality());
            }
        }
    } else {
        // The point's row as well as its column: one strike pattern reaches a
        // role once per point of its own row, never through the whole column.
        const auto roles = GameFactory::playerRoles;
        // Walks a copy of the player's roles for the same reason as the monster branch. No boss
        // factor applies on this side.
        for (const auto& role : roles) {
            if (!role->canHit() || role->vIndex() != row || !inReach(*role)) continue;
            for (const auto& id : skill->hitDebuffs())
                role->addBuff(std::atoi(id.c_str()), HitConst::TYPE_SKILL, static_cast<int>(damage));
            role->beHitted(damage, HitConst::TYPE_SKILL, skill->hitEffectQuality());
        }
    }
    GameSound::playFX(skill->fx());
}

void GameScene::showNewMonsterWarning(int heroId) {
    if (_ui) _ui->showNewMonsterType(heroId);
}

void GameScene::visibeInGameScene(bool visible) {
    if (_ui) _ui->visibleInGameContent(visible);
    if (_bolt) _bolt->setVisible(visible);
}

// Picks the wall's look from the HP share: from 0.8 upwards state 1, from 0.3 up to but not
// including 0.8 state 2, and below 0.3 state 3, where the support item buttons start to pulse.
// With a maximum of 0 the share means nothing, and state 1 is used.
void GameScene::onHpChange() {
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!data) return;
    const bool hasShare = data->maxHP() > 0;
    const double h = data->hpPercent();
    if (hasShare && h < 0.8 && h >= 0.3) {
        setWallState(2);
        if (_ui) _ui->playSupportItemBtnTween(false);
    } else if (hasShare && h < 0.3) {
        setWallState(3);
        if (_ui) _ui->playSupportItemBtnTween(true);
    } else {
        setWallState(1);
        if (_ui) _ui->playSupportItemBtnTween(false);
    }
}

// The first call decides the battle and later ones return at once. updateGameOver depends on this,
// since several of its checks can fire in the same pass.
void GameScene::gameOver(bool win, int reason) {
    if (_isGameOver) return;
    _isGameOver = true;
    pause();
    const std::string& type = GameSceneUtil::gameType();
    if (TutorialLogic::curServerStep == 1) {
        // The first tutorial battle always ends as a won one.
        std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
        TutorialLogic::showNextStep([this, weak] {
            if (weak.lock()) showGameResult();
        });
    } else if (TutorialLogic::isInTutorial()) {
        if (win) {
            showGameResult(true);
        } else {
            // The steps are rewound before the tip appears, because dismissing the tip goes
            // straight into reGame.
            TutorialLogic::resetToLevelBegin();
            std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
            // Remembers a failure of the tip as text, so that a thrown error and a tip that is
            // silently absent end up in the same fallback below.
            std::string why;
            try {
                TutorialUI::show(kTutorialLoseTip, std::nullopt, true, kTutorialLoseMaskAlpha,
                                 [this, weak] {
                                     if (weak.lock()) reGame();
                                 },
                                 false);
            } catch (const std::exception& e) {
                why = e.what();
            }
            // A tip that cannot be shown would hold the lost battle for ever.
            const auto overlay = TutorialUI::instance();
            if (!why.empty() || !overlay || !overlay->isShown() || !overlay->hasPendingComplete()) {
                engine::trace("[battle] the tutorial's lose tip cannot be shown" + (why.empty() ? "" : " (" + why + ")") +
                              "; the battle shows its result");
                showGameResult(false, reason);
            }
        }
    } else if (type == LevelConst::TYPE_ENDLESS) {
        // A win here does not pass through showGameResult but has its own panel. A loss resets the
        // endless progress before the result is shown.
        if (win) {
            if (_ui) _ui->showEndlessWin();
        } else {
            GameUtils::myInfo().resetEndless();
            showGameResult(false, reason);
        }
    } else if (LevelConst::isRaid(type)) {
        // Raids show the same end panel whether won or lost, so win and reason are not used.
        if (_ui) _ui->showRaidEnd();
    } else {
        showGameResult(win, reason);
    }
}

void GameScene::showGameResult(bool win, int reason) {
    const auto& vo = GameSceneUtil::vo;
    if (win && vo && vo->isStoryMode()) {
        // The closing dialogue takes the place of the result for now. Once its lines are used up,
        // showAvatarDialog sees _isGameOver and opens the won result itself. It plays only while
        // the stored level info is 0, like the opening one.
        const auto row = levelRow();
        const auto ids = row && GameUtils::myInfo().getLevelInfoByLevel(vo->levelID) == 0 ? dialogIds(row->endDialog())
                                                                                        : std::vector<int>{};
        if (!ids.empty()) {
            _dialogIDs = ids;
            showAvatarDialog();
            return;
        }
        if (_ui) _ui->showGameResult(true, reason);
        return;
    }
    if (!_ui) return;
    // A draw travels as a special lose reason, so it is sorted out here before win is looked at.
    if (reason == LevelConst::LOSE_REASON_DRAW)
        _ui->showGameDraw();
    else
        _ui->showGameResult(win, reason);
}

void GameScene::gameDraw() { showGameResult(false, LevelConst::LOSE_REASON_DRAW); }

void GameScene::raidEnd() {
    // The strike is over: the battle stands still under the end popup (no
    // arrow or buff adds to the damage already reported), and a development
    // key can no longer end it a second time with a second result.
    if (_isGameOver) return;
    _isGameOver = true;
    pause();
    if (_ui) _ui->showRaidEnd();
}

// Only counts and redraws; whether the kills are enough is decided by updateGameOver at the end of
// the update.
void GameScene::woodKillAdd(int n) {
    woodKillCount += n;
    if (_ui) _ui->updateWoodKill();
}

void GameScene::decHeart() {
    // Reaching 0 does not end the battle here. updateGameOver tests the count, so the loss comes
    // with the next check of the win condition.
    --heartCount;
    if (!_ui) return;
    _ui->updateHeart();
    _ui->showHPWaring(true);
    std::weak_ptr<IBattleHud> hud = _ui;
    // Uses the stage's juggler, because the factory's one is no longer advanced by onEnterFrame
    // once the scene is paused. The warning can thus go away even if this was the last heart.
    engine::Stage::juggler().delayCall(
        GameFactory::owner(),
        [hud] {
            if (auto alive = hud.lock()) alive->showHPWaring(false);
        },
        kHeartWarningSeconds);
}

void GameScene::fullHeart() {
    heartCount = 3;
    if (_ui) _ui->updateHeart();
}

// Disposing the factory may drop its reference to this scene, so a local one keeps the object
// alive until the method returns.
void GameScene::gameEnd() {
    const auto keep = shared_from_this();
    _isGameOver = true;
    GameFactory::dispose();
}

void GameScene::toHome(bool afterWin, bool toMain) {
    removeTouchEvent();
    // Type, group and level are copied before gameEnd, because the branches below still need them
    // after the teardown.
    const std::string type = GameSceneUtil::gameType();
    const int groupID = GameSceneUtil::_groupID;
    const int levelID = GameSceneUtil::_levelID;
    // The teardown may drop the last hold on the scene.
    const auto keep = shared_from_this();
    gameEnd();
    using Q = QelPanelManager;
    if (toMain) {
        Q::setToMain();
        return;
    }
    auto& me = GameUtils::myInfo();
    const auto chapterDesc = [](int sceneId) {
        const auto scene = StaticData::getScene(sceneId);
        return scene && scene->desc() ? *scene->desc() : std::string();
    };
    if (afterWin && (type == LevelConst::TYPE_HARD || type == LevelConst::TYPE_NORMAL)) {
        const bool hard = type == LevelConst::TYPE_HARD;
        const int chapter = hard ? me.curHSceneId : me.curSceneId;
        // An index of 0 means the player's current level is the first of its chapter, so the way
        // leads to the main menu with that chapter's description instead of the level list.
        if ((hard ? me.indexOfCurHSceneLevel() : me.indexOfCurSceneLevel()) == 0) {
            Q::setPanelState(Q::STATE_MAIN_MENU, MainMenuStateData{chapterDesc(chapter)});
        } else if ((hard ? me.isLastHLevel() : me.isLastLevel()) && me.needShowAllComplete) {
            SceneLevelUtil::showAllCompleteMovie();
            // Cleared right after the movie is started, so later wins on the last level go to the
            // level list.
            me.needShowAllComplete = false;
            if (hard)
                Q::setPanelState(Q::STATE_MAIN_MENU, MainMenuStateData{chapterDesc(me.curSceneId)});
            else
                Q::setPanelState(Q::STATE_MAIN_MENU);
        } else {
            Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{chapter, 0});
        }
        return;
    }
    // Reached without a win, or after a win in another type. The level list opens at the group and
    // level that were just played.
    if (type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD)
        Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{groupID, levelID});
    else if (type == LevelConst::TYPE_INSTANCE)
        Q::setPanelState(Q::STATE_INSTANCE);
    else if (type == LevelConst::TYPE_RAID_BOSS)
        Q::setPanelState(Q::STATE_RAID);
    else if (type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS)
        Q::setPanelState(Q::STATE_RAID_SOUTH_MAN);
    else if (type == LevelConst::TYPE_TOWER)
        Q::setPanelState(Q::STATE_TOWER_GAME_INFO);
    else if (type == LevelConst::TYPE_PVP)
        Q::setPanelState(Q::STATE_PVP_INFO);
    else if (type == LevelConst::TYPE_WOODMAN)
        toActivityHub();
    else
        Q::setToMain();
}

void GameScene::toActivityHub() {
    using Q = QelPanelManager;
    // Builds the same kind of JSON list that the server's reply supplies in the other branch, so
    // the hub panel receives its data in one form. An activity without a name gets an empty one.
    if (!ConfigInfo::ISNET) {
        // Offline no activities reply ever comes: the data set's activities.
        auto titles = nlohmann::json::array();
        for (const auto& [id, row] : StaticData::getMapByKey("activity")) {
            const auto activity = std::static_pointer_cast<const ActivitySDS>(row);
            titles.push_back({{"id", id}, {"type", activity->type()}, {"name", activity->name().value_or("")}});
        }
        Q::setPanelState(Q::STATE_GAME_EVENT,
                         GameEventStateData{std::make_shared<const nlohmann::json>(std::move(titles)), kWoodManHubTab});
        return;
    }
    LoadingSpinner::show();
    // The callback captures nothing of the scene, which toHome has already torn down by the time
    // the reply arrives.
    UrlLoaderService::getActivityInfo([](const nlohmann::json& data) {
        LoadingSpinner::hide();
        Q::setPanelState(Q::STATE_GAME_EVENT,
                         GameEventStateData{std::make_shared<const nlohmann::json>(data), kWoodManHubTab});
    });
}

void GameScene::reGame() {
    removeTouchEvent();
    pause();
    LoadingSpinner::show();
    // The assisting hero is good for one battle; tutorial battles keep theirs, so that a repeated
    // attempt has the same team.
    if (GameSceneUtil::vo && !TutorialLogic::isInTutorial()) GameSceneUtil::vo->assistInfo = nullptr;
    GameSceneUtil::reGame();
}

// Follows the item to its skill and lets the skill's cast type choose the effect. An unknown item
// and an item without a skill end in the same trace and change nothing.
void GameScene::useSupportItem(int supportItemId) {
    const auto item = StaticData::getSupportItem(supportItemId);
    const auto skill = item ? StaticData::getSkill(item->skillId()) : nullptr;
    if (!skill) {
        engine::trace("GameScene: support item " + std::to_string(supportItemId) + " names no skill");
        return;
    }
    const int castType = skill->castType();
    switch (castType) {
        case SkillConst::CAST_TYPE_SUP_ITEM_HERO_BUFF: refillHeroes(*skill); break;
        case SkillConst::CAST_TYPE_SUP_ITEM_HERO_CD:
            if (_ui) _ui->resetAllHeroCDs();
            GameSound::playFX("buff_on2.ogg");
            break;
        case SkillConst::CAST_TYPE_SUP_ITEM_WALL_BUFF: refillWall(*skill); break;
        case SkillConst::CAST_TYPE_SUP_ITEM_RESET_HEROES:
            if (_ui) _ui->showResetHeroPanel();
            break;
        case SkillConst::CAST_TYPE_SUP_ITEM_RANDOM_TARGET:
            std::make_shared<SupportFullScreenView>()->show();
            break;
        default:
            engine::trace("GameScene: support item " + std::to_string(supportItemId) + " has no effect of cast type " +
                  std::to_string(castType));
            break;
    }
}

void GameScene::refillHeroes(const SkillSDS& skill) {
    // The player's own heroes only: no assisting hero, no protected ally.
    const auto heroes = GameFactory::heros;
    for (const auto& hero : heroes) {
        // Dead heroes are left as they are; the refill does not bring anyone back.
        if (!hero || hero->isDead) continue;
        hero->setCurHP(hero->maxHP());
        for (const auto& id : skill.heroBuffs())
            if (const int buff = std::atoi(id.c_str()); buff != 0) hero->addBuff(buff, HitConst::TYPE_SKILL);
    }
    GameSound::playFX("buff_on.ogg");
}

void GameScene::refillWall(const SkillSDS& skill) {
    // The wall's HP lives in the in-battle data, the same values wallFallen reads, and not in the
    // wall object, which only receives the buffs.
    if (const auto& data = GameSceneUtil::myInfoDatas) data->setCurHP(data->maxHP());
    // Forced: the buffs' own durations, no re-use window.
    if (_wall)
        for (const auto& id : skill.wallBuffs())
            if (const int buff = std::atoi(id.c_str()); buff != 0) _wall->addBuff(buff, 0, true);
    GameSound::playFX("buff_on.ogg");
}

void GameScene::showAvatarDialog() {
    if (_ui) _ui->removeAvatarDialog();
    if (_dialogIDs.empty()) {
        if (_isGameOver) {
            if (_ui) _ui->showGameResult(true, 0);
        } else {
            GameFactory::playAllObj();
        }
        return;
    }
    GameFactory::pauseAllObjExcept();
    const int id = _dialogIDs.front();
    // Taken off the list before it is shown, so the completion call finds the next line at the
    // front.
    _dialogIDs.erase(_dialogIDs.begin());
    const auto row = StaticData::getSceneDialog(id);
    if (!_ui || !row) return;
    int speaker = row->heroId();
    // A row without a speaker is spoken by the player's main hero; if there is none, the id stays
    // 0.
    if (speaker == 0) {
        const auto& main = GameUtils::myInfo().mainHero;
        speaker = main ? main->id() : 0;
    }
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    _ui->showAvatarDialog(speaker, row->content(), row->pos() == 0 ? 1 : -1, [this, weak] {
        if (weak.lock()) showAvatarDialog();
    });
}

// Does at most one thing per call, a warning or an entrance, and then returns. Groups due at the
// same moment therefore enter on successive updates, in pool order, and the index is not used
// after an erase.
void GameScene::updateMonsterBorn(int dt) {
    auto& pool = MonsterFactory::monsterPool;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // A copy of the shared pointer, so the group outlives its removal from the pool below.
        const auto entry = pool[i];
        // A time of -1 marks a group the clock does not bring in; it stays in the pool and keeps
        // fieldCleared false.
        if (entry->time == -1) continue;
        // A group set for 10000 ms is announced once the clock is past 6500 and enters once it is
        // past 10000. Its warning value doubles as the "not yet announced" mark.
        if (entry->time - kWarningLeadMs < _gameTime && entry->warning != 0 && TutorialLogic::curServerStep != 1) {
            const std::string& type = GameSceneUtil::gameType();
            if (_ui && !(type == LevelConst::TYPE_TOWER && !entry->isBoss))
                _ui->showMonsterBornWarning(entry->warning, entry->isBoss, entry->monsters);
            // Zeroed even where the tower type suppressed the display; otherwise this branch would
            // return on every update and the group would never enter.
            entry->warning = 0;
            if (entry->isBoss) {
                if (_ui && !entry->monsters.empty()) _ui->addBossHPBar(entry->monsters.front());
                if (!LevelConst::isRaid(type)) GameSound::playBGM("qel_boss.mp3");
            }
            return;
        }
        if (entry->time < _gameTime) {
            // While the hold lasts, a due group shifts all timed groups by the clock's gain. A
            // group at 5000 with the clock at 5010 and a gain of 16 moves to 5016, and the spacing
            // between groups is kept.
            if (TutorialLogic::isInTutorial() && TutorialLogic::curStep == kHoldStep && killCount < kHoldKills) {
                // The schedule stands still by the whole ms the clock gained.
                for (const auto& held : pool)
                    if (held->time != -1) held->time += dt;
                return;
            }
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
            for (const auto& monster : entry->monsters) {
                if (!monster) continue;
                // The level is applied before the monster enters the field, so it does not appear
                // with other values first.
                monster->updateByLv(entry->level);
                monster->addToScene();
            }
            if (entry->data && GameSceneUtil::gameType() == LevelConst::TYPE_PVP) pvpBossBorn(*entry);
            return;
        }
    }
}

// Ties each opponent to its HUD icon before the HUD is told about the new arrivals.
void GameScene::pvpBossBorn(const MonsterPoolItemData& entry) {
    if (!_ui) return;
    for (const auto& monster : entry.monsters)
        if (auto opponent = std::dynamic_pointer_cast<PvpBoss>(monster))
            opponent->registerIcon(_ui->getPvpBossIcon(opponent->heroSds()->id()));
    _ui->newPvpBossBorn();
}

// Once no boss is waiting or alive, the groups still scheduled are thrown away. This empties the
// pool, which fieldCleared needs before a PVP battle can count as won.
void GameScene::updateMonsterPool() {
    auto& pool = MonsterFactory::monsterPool;
    if (std::any_of(pool.begin(), pool.end(), [](const auto& entry) { return entry->isBoss; })) return;
    for (const auto& monster : GameFactory::monsters)
        if (monster->isBoss() && !monster->isDead) return;
    // The waiting groups never reached the field, so they are disposed here before the list
    // forgets them.
    for (const auto& entry : pool) entry->dispose();
    pool.clear();
}

bool GameScene::wallFallen() const {
    // A wall without HP (no in-battle data set up) never falls.
    const auto& data = GameSceneUtil::myInfoDatas;
    return data && data->maxHP() > 0 && data->curHP() <= 0;
}

// Needs both lists empty: a group still waiting in the pool keeps the battle going even when the
// field is bare.
bool GameScene::fieldCleared() const {
    return _isMonsterInited && MonsterFactory::monsterPool.empty() && GameFactory::monsters.empty();
}

void GameScene::updateGameOver() {
    const auto& vo = GameSceneUtil::vo;
    if (!vo) return;
    const std::string& type = vo->type;
    // Checked before the win conditions, so a hard or tower level cleared in the very update that
    // reaches the limit is still lost.
    if ((type == LevelConst::TYPE_HARD || type == LevelConst::TYPE_TOWER) && _gameTime >= vo->timeLimit) {
        gameOver(false, LevelConst::LOSE_REASON_TIME_UP);
        return;
    }
    switch (_winCondi) {
        case LevelConst::WIN_COND_WOOD_MAN:
            // The order of these three checks is the ranking of the outcomes, as gameOver keeps
            // the first call. Reaching the kill target in the last moment wins even if the time is
            // up or the hearts are gone.
            if (const auto row = levelRow(); row && woodKillCount >= row->killNumber()) gameOver(true, 0);
            if (_gameTime >= vo->maxTime) gameOver(false, LevelConst::LOSE_REASON_WOOD_MAN_TIME_OVER);
            if (heartCount <= 0) gameOver(false, LevelConst::LOSE_REASON_WOOD_MAN_HEART_0);
            break;
        case LevelConst::WIN_COND_PROTECED:
            // A dead ally loses the battle outright. While the allies live, the case falls through
            // to the wall rules.
            if (_isNpcInited && GameFactory::isNpcDead()) {
                gameOver(false, LevelConst::LOSE_REASON_NPC_DEAD);
                break;
            }
            [[fallthrough]];
        case LevelConst::WIN_COND_WALL_LIVE:
        case LevelConst::WIN_COND_BOSS:
            // The wall is tested first, so a wall that falls in the same update as the last
            // monster means a loss.
            if (wallFallen())
                gameOver(false, LevelConst::LOSE_REASON_WALL_HP_0);
            else if (fieldCleared())
                gameOver(true, 0);
            break;
        case LevelConst::WIN_COND_RAID_BOSS:
            // The wall's fall makes every raid boss retreat, and the raid boss
            // asks for raidEnd; the scene itself never ends a raid.
            if (wallFallen()) retreatRaidBosses();
            break;
        case LevelConst::WIN_COND_PVP:
            if (wallFallen())
                gameOver(false, LevelConst::LOSE_REASON_WALL_HP_0);
            else if (fieldCleared())
                gameOver(true, 0);
            else if (_gameTime >= vo->timeLimit)
                gameDraw();
            break;
        default: break;
    }
}

void GameScene::retreatRaidBosses() {
    // A copy, so a boss that leaves the shared list during its retreat does not disturb the loop.
    const auto monsters = GameFactory::monsters;
    for (const auto& monster : monsters)
        if (const auto boss = std::dynamic_pointer_cast<RaidBoss>(monster)) boss->fadeOut();
}

void GameScene::onEnterFrame(double elapsedMs) {
    // The first frame only takes down the loading screens. Its elapsed time is dropped, so a long
    // load does not push the battle forward in one jump.
    if (!_firstUpdateComplete) {
        GameLoading::hide();
        LoadingSpinner::hide();
        _firstUpdateComplete = true;
        return;
    }
    if (_isPaused) return;
    // Held: a timed call may end the battle during the frame.
    const auto self = shared_from_this();
    // The clocks count in seconds and the frame time comes in ms. Both run before update, so
    // delayed strikes and tweens take effect before this frame's spawns and end check.
    if (auto clock = GameFactory::skeletonClock) clock->advanceTime(elapsedMs / 1000);
    if (auto juggler = GameFactory::juggler) juggler->advanceTime(elapsedMs / 1000);
    // A delayed call may have torn the battle down or replaced it; updating the old scene then
    // would work on the new battle's lists.
    if (GameFactory::gameScene.get() != this) return;
    update(elapsedMs);
}

void GameScene::update(double dt) {
    // By index over the count taken now: the list changes only at the flush.
    const std::size_t n = GameFactory::gameObjs.size();
    for (std::size_t i = 0; i < n && i < GameFactory::gameObjs.size(); ++i) {
        // The copied pointer keeps the object alive through its own update, even if that update
        // drops it elsewhere.
        const auto object = GameFactory::gameObjs[i];
        if (object->isPause) continue;
        BattleObserver::Acting acting(object.get());
        object->update(dt);
    }
    // With the objects held, for example by a dialogue, the clock, the spawns and the end check
    // all stand still. The second test catches a teardown caused by one of the updates above.
    if (GameFactory::isObjPause() || GameFactory::gameScene.get() != this) return;
    const int wholeDt = static_cast<int>(dt);
    updateAutoBattle(wholeDt);
    const int before = _gameTime;
    // The clock keeps whole ms, so a frame of 16.7 ms adds 16. The spawns are given the gain
    // measured on the clock, which keeps the tutorial hold exactly in step with it.
    _gameTime = static_cast<int>(_gameTime + dt);
    updateMonsterBorn(_gameTime - before);
    if (GameSceneUtil::gameType() == LevelConst::TYPE_PVP) updateMonsterPool();
    if (_wall) _wall->update(dt);
    if (TutorialLogic::isInTutorial()) updateTutorial();
    if (_ui) _ui->update(dt, _gameTime);
    // Must come between the spawns and the end check. A group that has just left the pool is not
    // in the monster list until this flush, and without it the field would look cleared.
    GameFactory::doAddAndRemove();
    updateGameOver();
}

// Turns the crossbow to the nearest monster but does not fire. The timer is tested before it
// grows: in steps of 16 ms it passes 1000 after 63 updates, at 1008, and the next one aims and
// restarts it. With no monster on the field the aim stays as it is.
void GameScene::updateAutoBattle(int dt) {
    if (!isAutoBattle() && !tutorialAutoShot) return;
    if (_autoBattleTimer > kAutoAimPeriod) {
        _autoBattleTimer = 0;
        const auto nearest = GameFactory::getNearestMonsters(1);
        if (_bolt && !nearest.empty()) _bolt->updateBoltRot(nearest.front()->x(), nearest.front()->y());
    } else {
        _autoBattleTimer += dt;
    }
}

// Callbacks are unhooked before the HUD, wall and crossbow go, so no event reaches a half-emptied
// scene. The base class is disposed last.
void GameScene::dispose() {
    clearTutorialScript();
    if (_frameHandle.id != 0 && engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frameHandle);
    _frameHandle = {};
    // Removed directly, since removeTouchEvent also depends on the current game type, which may
    // have changed by now.
    if (_touchHandle.valid() && _touchStage) _touchStage->removeEventListener(_touchHandle);
    _touchHandle = {};
    _touchStage = nullptr;
    // The in-battle data is shared and can outlive the scene, so the listener has to be taken off
    // it explicitly.
    if (_hpHandle.valid() && GameSceneUtil::myInfoDatas) GameSceneUtil::myInfoDatas->removeEventListener(_hpHandle);
    _hpHandle = {};
    if (_ui) {
        // An open dialogue holds a callback into this scene, so it is closed before the HUD is
        // hidden and released.
        _ui->removeAvatarDialog();
        _ui->hide();
        if (auto display = _ui->displayObject()) display->removeFromParent();
    }
    _ui = nullptr;
    if (_wall) _wall->dispose();
    _wall = nullptr;
    if (_bolt) _bolt->dispose();
    _bolt = nullptr;
    _gameTime = 0;
    _isPaused = false;
    engine::Sprite::dispose();
}

}  // namespace varnholt
