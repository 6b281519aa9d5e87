/*
 * Takes a battle from placement to its first moment. init fills the panel and puts the level's
 * blocks on the field; playTheGame either asks the server to begin or goes straight to gameBegin.
 * Replies come back through onLevelBegin or onTrialBegin, which store the battle key and then call
 * gameBegin as well. _started is shared by gameBegin and onBack, so a panel either starts the
 * fight or leaves it, and does so once.
 */
#include "inGame/ui/SettingGamePanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/ui/DragSprite.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

constexpr int kMaxTowerFloor = 20;
constexpr double kAutoStartSeconds = 1;

}  // namespace

std::shared_ptr<SettingGamePanel> SettingGamePanel::create() { return build<SettingGamePanel>(); }

std::shared_ptr<SettingGamePanel> SettingGamePanel::open() { return buildAndShow<SettingGamePanel>(); }

// Uses shared_from_this, so the panel must already be owned by a shared_ptr when this runs; a
// constructor could not do this work.
void SettingGamePanel::init() {
    addNpcs();
    addRaidBoss();
    addLineUp();
    initStoneAndIron();
    buildCommonParts();
    if (hasBackButton()) {
        if (auto btn = TextureManager::createGameBtn(TextureManager::ATLAS_MAIN_UI, "backBtn")) {
            // Subtracting x() turns a stage position into a panel one: the button ends 5 from the
            // stage's right edge wherever the panel stands.
            btn->setPos(GameConstData::STAGE_WIDTH - x() - btn->width() - 5, 5);
            // The panel holds the button and the button holds the listener, so a strong pointer
            // here would form a cycle that keeps the panel alive.
            std::weak_ptr<SettingGamePanel> weak = std::static_pointer_cast<SettingGamePanel>(shared_from_this());
            _backHandle = btn->addEventListener(engine::DisplayEvent::TRIGGERED, [weak](engine::Event&) {
                if (auto panel = weak.lock()) panel->onBack();
            });
            addControl(btn);
            _backBtn = btn;
        }
    }
    // A development build that battles by itself starts on its own.
    if (!ConfigInfo::RELEASE && GameScene::isAutoBattle()) {
        // Hidden because the timer below presses in the player's place.
        if (_playBtn) _playBtn->setVisible(false);
        std::weak_ptr<SettingGamePanel> weak = std::static_pointer_cast<SettingGamePanel>(shared_from_this());
        engine::ValueTween::delayedCall(shared_from_this(), kAutoStartSeconds, [weak] {
            if (auto panel = weak.lock(); panel && !panel->isDisposed()) panel->playTheGame();
        });
    }
}

// Instances, training, raids and the arena get no back button.
bool SettingGamePanel::hasBackButton() {
    const auto& type = GameSceneUtil::gameType();
    return type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD || type == LevelConst::TYPE_ENDLESS ||
           type == LevelConst::TYPE_TOWER;
}

// The blocks are made by MonsterFactory for the battle, not as children of this panel. A level id
// of 0 or an unknown level adds none.
void SettingGamePanel::initStoneAndIron() {
    const auto& vo = GameSceneUtil::vo;
    if (!vo || vo->levelID == 0) return;
    const auto level = StaticData::getSceneLevel(vo->levelID);
    if (!level) return;
    // Every stone takes the first listed level.
    const auto& levels = level->stoneLevels();
    // An empty level list gives stones of level 0.
    const int stoneLevel = levels.empty() ? 0 : levelInt(levels.front(), 0);
    for (const auto& [c, r] : cellsOf(level->stoneX(), level->stoneY())) MonsterFactory::createStone(stoneLevel, c, r);
    for (const auto& [c, r] : cellsOf(level->ironX(), level->ironY())) MonsterFactory::createIron(c, r);
}

// A completed index of 4 asks for floor 5; 20 would give 21 and is held at 20, so the last floor
// can be asked for again.
int SettingGamePanel::towerFloor() {
    const int completed = GameUtils::myInfo().getCurTowerGameIndex();
    return std::clamp(completed + 1, 1, kMaxTowerFloor);
}

void SettingGamePanel::show() {
    InGameSettingPanel::show();
    // Read once before showNextStep, so the back button below follows the state the panel opened
    // in.
    const bool inTutorial = TutorialLogic::isInTutorial();
    if (inTutorial) {
        TutorialLogic::showNextStep();
    } else if (GameSceneUtil::vo && GameSceneUtil::vo->getLevelWinCondi() == LevelConst::WIN_COND_WOOD_MAN &&
               !TutorialLogic::firstWoodMan) {
        TutorialUI::show(WOOD_MAN_TIP);
        // True means the tip has been shown, so later panels skip it.
        TutorialLogic::firstWoodMan = true;
    }
    if (_tip) engine::Stage::juggler().add(_tip);
    if (_backBtn) EnableUtils::setButtonEnable(_backBtn, !inTutorial);
}

// _started is left to gameBegin, so a refused request leaves the start button usable.
void SettingGamePanel::playTheGame() {
    if (_started || isDisposed()) return;
    if (TutorialLogic::isInTutorial() || !ConfigInfo::ISNET) {
        gameBegin();
        return;
    }
    const auto& type = GameSceneUtil::gameType();
    std::weak_ptr<SettingGamePanel> weak = std::static_pointer_cast<SettingGamePanel>(shared_from_this());
    // The reply may come after the panel is gone; the weak pointer then drops it.
    const auto onLevel = [weak](const nlohmann::json& data) {
        if (auto panel = weak.lock()) panel->onLevelBegin(data);
    };
    if (type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD) {
        const auto& assist = GameSceneUtil::vo ? GameSceneUtil::vo->assistInfo : nullptr;
        UrlLoaderService::levelBegin(GameSceneUtil::_groupID, GameSceneUtil::_levelID, assist ? assist->uid : 0, onLevel);
    } else if (type == LevelConst::TYPE_INSTANCE) {
        UrlLoaderService::instanceBegin(GameSceneUtil::vo->levelID, onLevel);
    } else if (type == LevelConst::TYPE_ENDLESS) {
        UrlLoaderService::endlessBegin(GameUtils::myInfo().curEndlessLevel(), onLevel);
    } else if (type == LevelConst::TYPE_TOWER) {
        UrlLoaderService::beginLevel(towerFloor(), onLevel);
    } else if (type == LevelConst::TYPE_WOODMAN) {
        UrlLoaderService::beginTrial([weak](const nlohmann::json& data) {
            if (auto panel = weak.lock()) panel->onTrialBegin(data);
        });
    } else {
        // Raids and the arena brought their key with their screen.
        gameBegin();
        // Leaves before the spinner, which is shown only when a request was sent and is hidden by
        // the reply handlers.
        return;
    }
    LoadingSpinner::show();
}

// Accepts the key as a string or a number and keeps it as text. Any other reply empties the field,
// so a key already there is not used for this battle.
void SettingGamePanel::storeKey(const nlohmann::json& data) {
    if (!GameSceneUtil::vo) return;
    const auto it = data.is_object() ? data.find("key") : data.end();
    if (it != data.end() && (it->is_string() || detail::numberOf(*it))) {
        GameSceneUtil::vo->key = detail::textOf(*it);
    } else {
        engine::trace("placement: the begin reply carries no key");
        GameSceneUtil::vo->key.clear();
    }
}

// Serves each begin request but training. For the tower, the first begin of a run changes its
// status and calls playCost; on later floors the status no longer matches, so playCost is not
// called again.
void SettingGamePanel::onLevelBegin(const nlohmann::json& data) {
    if (isDisposed()) return;
    if (GameSceneUtil::gameType() == LevelConst::TYPE_TOWER) {
        if (auto run = GameUtils::myInfo().getCurTowerInfo(); run && run->currStatus == TowerGameInfo::STATE_PRE_START) {
            run->currStatus = TowerGameInfo::STATE_PROCE;
            run->playCost();
        }
    }
    LoadingSpinner::hide();
    // Stored before gameBegin, so the key is in place when the fight starts.
    storeKey(data);
    gameBegin();
}

void SettingGamePanel::onTrialBegin(const nlohmann::json& data) {
    if (isDisposed()) return;
    LoadingSpinner::hide();
    storeKey(data);
    gameBegin();
}

// Each way of starting ends here, with or without a request. The order matters: cells are saved
// while the figures still stand, the panel closes, and only then does the scene start.
void SettingGamePanel::gameBegin() {
    if (_started || isDisposed()) return;
    _started = true;
    // Keeps the panel alive through hide to the end of the method.
    auto keep = shared_from_this();
    if (GameSceneUtil::vo && GameSceneUtil::vo->isStoryMode()) {
        auto& info = GameUtils::myInfo();
        // Story levels only: with 50 points and a cost of 6, 44 remain.
        info.setCurAP(info.curAP() - StaticData::getSceneLevel(GameSceneUtil::_levelID)->apCost());
    }
    saveData();
    hide();
    if (auto scene = GameFactory::gameScene) {
        scene->visibeInGameScene(true);
        scene->startTheGame();
    }
}

// Only stores the cells and moves no hero on the field, unlike the mid-battle panel. The assisting
// hero's cell is kept apart from the player's own records.
void SettingGamePanel::saveData() {
    for (const auto& figure : heroViewVec()) {
        if (figure->_isNpc) continue;
        const int c = figure->getCurGridx(), r = figure->getCurGridy();
        if (figure->_isAssist) {
            storeAssistCell(c, r);
        } else if (const auto& data = GameSceneUtil::myInfoDatas) {
            data->resetHeroPos(figure->data, c, r);
        }
    }
}

void SettingGamePanel::onBack() {
    if (_started || isDisposed()) return;
    // Blocks a late reply or the delayed automatic start, since gameBegin returns once this is
    // set.
    _started = true;
    auto keep = shared_from_this();
    hide();
    // The battle is torn down after the panel has closed and before the previous screen returns.
    GameFactory::dispose();
    QelPanelManager::setToLastState();
}

void SettingGamePanel::onDragBegan(DragSprite&) {
    if (TutorialLogic::isInTutorial() && TutorialLogic::curServerStep == 1) TutorialLogic::showNextStep();
}

// Returning false means the drop was undone. In the first tutorial step column 3, row 4 is
// accepted, while column 4, row 3 sends the figure back.
bool SettingGamePanel::onDragEnded(DragSprite& figure) {
    if (!TutorialLogic::isInTutorial() || TutorialLogic::curServerStep != 1) return true;
    const int c = figure.getCurGridx(), r = figure.getCurGridy();
    if (c < TUTORIAL_MIN_COLUMN || c > TUTORIAL_MAX_COLUMN || r < TUTORIAL_MIN_ROW || r > TUTORIAL_MAX_ROW) {
        figure.returnToPrePos();
        // Takes back the step that onDragBegan advanced, so the player is asked to drag again.
        TutorialLogic::showPreStep();
        return false;
    }
    TutorialLogic::showNextStep();
    return true;
}

}  // namespace varnholt
