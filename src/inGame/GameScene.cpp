#include "inGame/GameScene.h"

#include <utility>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "inGame/GameFactory.h"
#include "inGame/SeaBattleUtil.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/Wall.h"
#include "inGame/model/base/GameObject.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/ui/IBattleHud.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/GameLoading.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

const std::string& gameType() {
    static const std::string none;
    return GameSceneUtil::vo ? GameSceneUtil::vo->type : none;
}

// Automatic aiming renews the aim once this many ms have passed.
constexpr int kAutoAimPeriod = 1000;

}  // namespace

GameScene::GameScene(std::shared_ptr<IBattleHud> ui) : _ui(std::move(ui)) { GameFactory::init(); }

GameScene::~GameScene() {
    if (_frameHandle.id != 0 && engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frameHandle);
}

void GameScene::setHeroReviveCount(int count) {
    if (count == _heroReviveCount) return;
    _heroReviveCount = count;
    if (GameFactory::gameScene && GameFactory::gameScene->ui()) GameFactory::gameScene->ui()->updateSkillBtns();
}

bool GameScene::isAutoBattle() {
    const std::string& type = gameType();
    if (type == LevelConst::TYPE_WOODMAN || type == LevelConst::TYPE_RAID_BOSS ||
        type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS)
        return false;
    return _isAutoBattle;
}

void GameScene::autoBattle() {
    // The heroes' automatic skill follows the switch once the heroes exist.
    _isAutoBattle = !_isAutoBattle;
}

bool GameScene::isTutorialType() const { return gameType() == LevelConst::TYPE_TUTORIAL; }

void GameScene::pause() {
    _isPaused = true;
    removeTouchEvent();
}

void GameScene::play() {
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
    if (isTutorialType() || _touchHandle.valid()) return;
    engine::Stage* on = stage();
    if (!on) return;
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
        auto* parent = target->parent();
        if (dynamic_cast<GameBtn*>(parent) || dynamic_cast<Scale9ImageBtn*>(parent)) return;
    }
    const auto touch = touchEvent->getTouch(_touchStage);
    if (!touch || !_bolt) return;
    const bool began = touch->phase() == engine::TouchPhase::BEGAN;
    const bool ended = touch->phase() == engine::TouchPhase::ENDED;
    if (!began && !ended) return;
    // Field coordinates: the scene holds the field at its origin.
    const auto at = touch->getLocation(this);
    _bolt->updateBoltRot(at.x, at.y);
    if (began)
        _bolt->touchBegin(at.x, at.y);
    else
        _bolt->touchEnd(at.x, at.y);
}

void GameScene::initBolt() {
    if (_bolt) return;
    _bolt = GameObject::create<Bolt>();
    _bolt->setPos(GameConstData::BOLT_X, GameConstData::BOLT_Y);
    addChild(_bolt->view());
}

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

void GameScene::initBG() {
    const std::string atlas = GameSceneUtil::vo ? GameSceneUtil::vo->getAtlasPath() : "";
    _bg = TextureManager::createImage(atlas, "bg", true);
    if (_bg) {
        _bg->setBlendMode(engine::BlendMode::None);
        _bg->setX(GameConstData::INGAME_WIDTH - _bg->width());
    }
    auto container = std::make_shared<engine::Sprite>();
    container->setTouchable(false);
    _mask = std::make_shared<engine::Quad>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT, 0x000000);
    _mask->setX(-2.0 * GameConstData::getDetalX());
    _mask->setAlpha(0);
    container->addChild(_mask);
    GameFactory::sceneContainer = container;
    GameFactory::initLayer();
    GameFactory::gameScene = std::static_pointer_cast<GameScene>(shared_from_this());
    _fg = TextureManager::createImage(atlas, "fg");
    if (_fg) _fg->setPos(GameConstData::STAGE_WIDTH - _fg->width(), GameConstData::STAGE_HEIGHT - _fg->height());

    if (_bg) addChild(_bg);
    const std::string& type = gameType();
    const bool boardType = type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD ||
                           type == LevelConst::TYPE_INSTANCE || type == LevelConst::TYPE_WOODMAN;
    if (boardType && GameSceneUtil::vo && GameSceneUtil::vo->levelID != 0) {
        const int board = StaticData::getSceneLevel(GameSceneUtil::vo->levelID)->seaBattle();
        if (board != 0) SeaBattleUtil::addBoard(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), board);
    }
    addChild(container);
    if (_fg) addChild(_fg);
}

void GameScene::initData() {
    killCount = 0;
    supportUseCount = 0;
    _heroReviveCount = 0;
    woodKillCount = 0;
    heartCount = 3;
    initBG();
    setWallState(1);
    updateData();
    if (_ui) {
        _ui->show();
        _ui->showSettingHeroPanel();
    }
}

void GameScene::updateData() {
    _gameTime = 0;
    _isGameOver = false;
}

void GameScene::startTheGame() {
    if (auto data = GameSceneUtil::myInfoDatas; data && !_hpHandle.valid()) {
        std::weak_ptr<engine::DisplayObject> self = shared_from_this();
        _hpHandle = data->addEventListener(MyEvent::HP_CHANGE, self, [this](engine::Event&) { onHpChange(); });
    }
    if (_frameHandle.id == 0 && engine::Runtime::exists()) {
        std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
        _frameHandle = engine::Runtime::instance().addPhaseHandler(engine::FramePhase::EnterFrame,
                                                                   [this, weak](double elapsedMs) {
                                                                       if (auto alive = weak.lock()) onEnterFrame(elapsedMs);
                                                                   });
    }
    if (_ui) _ui->startGame();
    play();
}

void GameScene::showNewMonsterWarning(int heroId) {
    if (_ui) _ui->showNewMonsterType(heroId);
}

void GameScene::visibeInGameScene(bool visible) {
    if (_ui) _ui->visibleInGameContent(visible);
    if (_bolt) _bolt->setVisible(visible);
}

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

void GameScene::gameOver(bool win, int reason) {
    _isGameOver = true;
    pause();
    if (_ui) _ui->showGameResult(win, reason);
}

void GameScene::onEnterFrame(double elapsedMs) {
    if (!_firstUpdateComplete) {
        GameLoading::hide();
        LoadingSpinner::hide();
        _firstUpdateComplete = true;
        return;
    }
    if (_isPaused) return;
    // Held: a timed call may end the battle during the frame.
    const auto self = shared_from_this();
    if (auto clock = GameFactory::skeletonClock) clock->advanceTime(elapsedMs / 1000);
    if (auto juggler = GameFactory::juggler) juggler->advanceTime(elapsedMs / 1000);
    if (GameFactory::gameScene.get() != this) return;
    update(elapsedMs);
}

void GameScene::update(double dt) {
    // By index over the count taken now: the list changes only at the flush.
    const std::size_t n = GameFactory::gameObjs.size();
    for (std::size_t i = 0; i < n && i < GameFactory::gameObjs.size(); ++i) {
        const auto object = GameFactory::gameObjs[i];
        if (!object->isPause) object->update(dt);
    }
    if (GameFactory::isObjPause() || GameFactory::gameScene.get() != this) return;
    const int wholeDt = static_cast<int>(dt);
    updateAutoBattle(wholeDt);
    _gameTime = static_cast<int>(_gameTime + dt);
    updateMonsterBorn();
    if (gameType() == LevelConst::TYPE_PVP) updateMonsterPool();
    if (_wall) _wall->update(dt);
    if (TutorialLogic::isInTutorial()) updateTutorial();
    if (_ui) _ui->update(dt, _gameTime);
    GameFactory::doAddAndRemove();
    updateGameOver();
}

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

void GameScene::dispose() {
    if (_frameHandle.id != 0 && engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frameHandle);
    _frameHandle = {};
    if (_touchHandle.valid() && _touchStage) _touchStage->removeEventListener(_touchHandle);
    _touchHandle = {};
    _touchStage = nullptr;
    if (_hpHandle.valid() && GameSceneUtil::myInfoDatas) GameSceneUtil::myInfoDatas->removeEventListener(_hpHandle);
    _hpHandle = {};
    if (_ui) {
        _ui->removeAvatarDialog();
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
