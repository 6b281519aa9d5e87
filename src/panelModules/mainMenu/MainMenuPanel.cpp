/*
 * Runs the home screen through its entry, show and hide cycle. The constructor builds the lasting
 * layers and a first map; hide() destroys the map, so initData() must run before the next show()
 * to have one again. initData() ends in the tutorial check, at once or after the story roll, while
 * show() requests fresh player data and redraws the dots when the reply arrives. Callbacks that
 * may outlive the panel test a weak copy of _alive before touching it.
 */
#include "panelModules/mainMenu/MainMenuPanel.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/AnnoucementPanel.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MainMenuHeroList.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/mainMenu/ServerAnnTip.h"
#include "panelModules/mainMenu/worldMap/WorldMap.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"
#include "ui/SettingPanel.h"
#include "ui/TextMovie.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using Q = QelPanelManager;
}

MainMenuPanel::MainMenuPanel(const std::string& name) : AppPanel(name, false) {
    buildWorldMap();
    _settingLayer = std::make_shared<engine::Sprite>();
    _settingBtn = TextureManager::createGameBtn(TextureManager::ATLAS_QEL02, "settingBtn");
    _settingBtn->setPos(GameConstData::STAGE_WIDTH - 5 - _settingBtn->width(), 5);
    _settingBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                  [](engine::Event&) { std::make_shared<SettingPanel>(false)->show(); });
    _settingLayer->addChild(_settingBtn);
    addChild(_settingLayer);
    _settingLayer->flatten();  // it never changes
    _btns = std::make_shared<MainMenuBtns>();
    addChild(_btns);
    _heroList = std::make_shared<MainMenuHeroList>();
    _heroList->setPos(0, HERO_LIST_Y);
    addChild(_heroList);
}

MainMenuPanel::~MainMenuPanel() = default;

// Called by the constructor and again by initData() after a hide. Index 0 puts a rebuilt map below
// the buttons that are already children. The listener handle is kept so that hide() can detach it.
void MainMenuPanel::buildWorldMap() {
    _worldMap = std::make_shared<WorldMap>();
    addChildAt(_worldMap, 0);
    _mapListener = _worldMap->addEventListener(WorldMap::MAP_GROUP_SELECTED, [](engine::Event& e) {
        // The pointer form of any_cast gives null on a wrong type instead of throwing, so a bad
        // event is traced and dropped.
        const auto* sceneId = std::any_cast<int>(&e.data());
        if (!sceneId) {
            engine::trace("[main menu] a chosen chapter without its scene id; ignored");
            return;
        }
        Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{*sceneId, 0});
    });
}

// Data of another type, or none, means no story, and the tutorial check runs at once.
void MainMenuPanel::initData(const std::any& data) {
    if (!_worldMap) buildWorldMap();
    const auto* story = std::any_cast<MainMenuStateData>(&data);
    if (!story) {
        tutorialCheck();
        return;
    }
    std::weak_ptr<int> alive = _alive;
    _textMovie = std::make_shared<TextMovie>(story->desc, [this, alive] {
        if (alive.expired()) return;
        _textMovie.reset();
        tutorialCheck();
    }, false);
    _textMovie->show();
    // Coming back to this entry later plays no roll.
    Q::setCurData({});
}

// The first-entry mark is cleared on each path, so a first entry spent in the tutorial or offline
// uses it up and the announcements do not open on a later one.
void MainMenuPanel::tutorialCheck() {
    if (TutorialLogic::isInTutorial())
        TutorialLogic::showCurStep();
    else if (_isFirstIn && ConfigInfo::ISNET)
        std::make_shared<AnnoucementPanel>()->show();
    _isFirstIn = false;
}

void MainMenuPanel::show() {
    AppPanel::show();
    listenToDevelopmentKeys();
    GameSound::playBGM("qel_menu.mp3");
    if (_worldMap) _worldMap->onShown();
    _heroList->onShown();
    if (!TutorialLogic::isInTutorial()) {
        // A second show without a hide in between would otherwise stack a new notice bar over the
        // old one.
        if (_serverAnnTip) _serverAnnTip->removeFromParent(true);
        _serverAnnTip = std::make_shared<ServerAnnTip>();
        _serverAnnTip->setPos(270, 65);
        addChild(_serverAnnTip);
    }
    // Offline there is no reply to wait for, so the dots are drawn from the local state.
    if (!ConfigInfo::ISNET) {
        updateTips();
        return;
    }
    // Earlier in the tutorial neither the request nor the redraw of the dots happens.
    if (TutorialLogic::isInTutorial() && TutorialLogic::curServerStep != TutorialLogic::LAST_SERVER_STEP) return;
    std::weak_ptr<int> alive = _alive;
    // The reply belongs to the player data, so it is applied even if the panel is disposed by
    // then; only the redraw needs the panel.
    UrlLoaderService::loadMainInfo([this, alive](const nlohmann::json& data) {
        applyMainInfo(data);
        if (!alive.expired()) updateTips();
    });
}

// Works without a panel, as it writes only to the player data and the reminder flags. Each field
// stands alone: one bad field does not stop those after it.
void MainMenuPanel::applyMainInfo(const nlohmann::json& data) {
    auto& my = GameUtils::myInfo();
    std::vector<std::string> skipped;
    const bool inTutorial = TutorialLogic::isInTutorial();
    // The number of a field, or none (and the field noted) when it is missing or no number.
    auto number = [&](const char* key) -> std::optional<double> {
        if (auto v = detail::numberOf(detail::recordField(data, key))) return v;
        skipped.emplace_back(key);
        return std::nullopt;
    };
    if (auto v = number("qbLeftTime")) my.quickBattleSec = detail::truncToInt(*v);
    // In the tutorial the reply's jade and gold are ignored, and their absence is not reported
    // either.
    if (!inTutorial) {
        if (auto v = number("jade")) my.setDiamond(*v);
        if (auto v = number("money")) my.setGold(*v);
    }
    if (auto v = number("ts")) {
        my.setTs(*v);
        my.checkDayChange(*v);
    }
    if (auto v = number("ap")) my.setCurAP(detail::truncToInt(*v));
    if (auto v = number("apTs")) my.setAPTs(detail::truncToInt(*v));
    if (auto v = number("dongBeginLeft")) my.dongBeginLeft = detail::truncToInt(*v);
    // The reply key and the member have different names; they are the same timer.
    if (auto v = number("mengBeginLeft")) my.southManBeginLeft = detail::truncToInt(*v);
    const auto& remind = detail::recordField(data, "remind");
    // initServerData() refuses a non-object as well, but testing here puts the field in the one
    // trace line below.
    if (remind.is_object())
        MainMenuTips::initServerData(remind);
    else
        skipped.emplace_back("remind");
    // With "ap" and "remind" missing, the names read "ap, remind".
    if (!skipped.empty()) {
        std::string names;
        for (const auto& s : skipped) names += (names.empty() ? "" : ", ") + s;
        engine::trace("[main menu] the main info lacks or mistypes " + names + "; kept as they were");
    }
}

void MainMenuPanel::updateTips() { _btns->updateTips(); }

void MainMenuPanel::listenToDevelopmentKeys() {
    // Development builds reach the endless screen, which no screen enters,
    // with the key "E".
    if (ConfigInfo::RELEASE || _keyStage.lock()) return;
    const auto& container = UIMananger::getContainer();
    engine::Stage* stage = container ? container->stage() : nullptr;
    if (!stage) return;
    // Held weakly, so the panel does not keep the stage alive. The same pointer marks that the
    // listener is in place, which stops a repeated show from adding a second one.
    _keyStage = std::dynamic_pointer_cast<engine::EventDispatcher>(stage->shared_from_this());
    _keyHandle = stage->addEventListener(engine::Event::KEY_DOWN, [](engine::Event& e) {
        const int* key = e.dataAs<int>();
        if (key && (*key == 'e' || *key == 'E'))
            QelPanelManager::setPanelState(QelPanelManager::STATE_ENDLESS_INFO);
    });
}

// Runs from both hide() and dispose(). The second call finds no stage and does nothing, and
// clearing the pointer lets the next show listen again.
void MainMenuPanel::stopDevelopmentKeys() {
    if (auto stage = _keyStage.lock()) stage->removeEventListener(_keyHandle);
    _keyStage.reset();
}

// The map's listener goes before the map itself. The null pointer left behind is what tells
// initData() to build a new one.
void MainMenuPanel::hide() {
    stopDevelopmentKeys();
    if (_worldMap) {
        _worldMap->removeEventListener(_mapListener);
        _worldMap->removeFromParent(true);
        _worldMap.reset();
    }
    if (_serverAnnTip) {
        _serverAnnTip->removeFromParent(true);
        _serverAnnTip.reset();
    }
    AppPanel::hide();
}

void MainMenuPanel::dispose() {
    stopDevelopmentKeys();
    // Expires the weak copies held by the story roll and the main-info request, so a late callback
    // leaves the members alone.
    _alive.reset();
    _worldMap.reset();
    _serverAnnTip.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
