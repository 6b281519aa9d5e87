/*
 * Offers restart, home, resume and an auto-shot switch while the battle is paused. Restart and
 * home first pass a confirmation: openQuitPanel() keeps the quit panel and runs the chosen method
 * on its OK, while endless and tower battles ask whether to give up and, with the net on, wait for
 * the server's reply before going home. Closing runs through hide(), which ends in dispose(), so a
 * panel is used for one pause. Methods that close the panel hold a reference to it until they are
 * done.
 */
#include "inGame/ui/PausePanel.h"

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayEvent.h"
#include "engine/controls/Scale9Image.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/QuitGameConfirmPanel.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/platform/Mobile.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr int CAPTION_SIZE = 28;
constexpr double CAPTION_Y = 225;
constexpr double AUTO_X = 55;
constexpr double AUTO_Y = 290;
constexpr int AUTO_CAPTION_SIZE = 16;
constexpr std::uint32_t AUTO_CAPTION_COLOUR = 0x4B2008;

}  // namespace

PausePanel::PausePanel() {
    addChild(TextureManager::getSmallPanelBG(PANEL_WIDTH, PANEL_HEIGHT));
    auto title = TextureManager::createTitle(TITLE);
    title->setPos((PANEL_WIDTH - title->width()) / 2, -title->height() / 2);
    addChild(title);

    _reGameBtn = TextureManager::createGameBtn(TextureManager::ATLAS_INGAME, "shuaxin");
    _toMainMenuBtn = TextureManager::createGameBtn(TextureManager::ATLAS_INGAME, "huizhuye");
    _playBtn = TextureManager::createGameBtn(TextureManager::ATLAS_INGAME, "jixu");
    // The x that centres the home button; the other two stand one spacing to its left and right.
    const double middle = (PANEL_WIDTH - _toMainMenuBtn->width()) / 2;
    _reGameBtn->setPos(middle - BUTTON_SPACING, BUTTON_Y);
    _toMainMenuBtn->setPos(middle, BUTTON_Y);
    _playBtn->setPos(middle + BUTTON_SPACING, BUTTON_Y);
    for (const auto& btn : {_reGameBtn, _toMainMenuBtn, _playBtn}) addChild(btn);
    _reGameHandle = _reGameBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                 [this](engine::Event&) { onReGameBtnClick(); });
    _homeHandle = _toMainMenuBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                   [this](engine::Event&) { onToHomeClick(); });
    _playHandle = _playBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onPlayBtnClick(); });

    // Caption texts with their own x, in the order of the buttons above them.
    const std::pair<const char*, double> captions[] = {{"重新开始", 52}, {"返回主页", 231}, {"继续游戏", 420}};
    for (const auto& [text, x] : captions) {
        auto lab = TextureManager::createCommonLab(130, CAPTION_SIZE + 10, CAPTION_SIZE, text);
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        lab->setTouchable(false);
        lab->setPos(x, CAPTION_Y);
        addChild(lab);
    }

    _autoBtn = std::make_shared<SwitchButton>();
    _autoBtn->addButton(AUTO_ON, TextureManager::createGameBtn(TextureManager::ATLAS_INGAME, "自动射击选择框_1"));
    _autoBtn->addButton(AUTO_OFF, TextureManager::createGameBtn(TextureManager::ATLAS_INGAME, "自动射击选择框_2"));
    _autoBtn->showButton(GameUtils::preferenceInfo().autoShot() ? AUTO_ON : AUTO_OFF);
    _autoBtn->setPos(AUTO_X, AUTO_Y);
    _autoHandle = _autoBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                             [this](engine::Event&) { autoBtnClickHandler(); });
    addChild(_autoBtn);
    auto autoLab = std::make_shared<GameLab>(200, AUTO_CAPTION_SIZE + 8, "开启自动射击", TextureManager::DEFAULT_FONT,
                                             AUTO_CAPTION_SIZE, AUTO_CAPTION_COLOUR);
    autoLab->setHAlign(engine::HAlign::LEFT);
    autoLab->setTouchable(false);
    autoLab->setPos(AUTO_X + _autoBtn->width() + 8, AUTO_Y + (_autoBtn->height() - autoLab->height()) / 2);
    addChild(autoLab);

    buildCloseBtn();
}

// The runtime outlives the panel and its listener holds a bare this, so it must go even when
// dispose() never ran. After dispose() the handle is empty and nothing is left to do; the runtime
// itself may already be gone at shutdown.
PausePanel::~PausePanel() {
    if (_activateHandle.valid() && engine::Runtime::exists())
        engine::Runtime::instance().removeEventListener(_activateHandle);
}

void PausePanel::show() {
    // A second show() on an open panel does not pause the battle again.
    if (!isShown) GameFactory::pause();
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, true, false, true);
    isShown = true;
    const bool tutorial = TutorialLogic::isInTutorial();
    const std::string type = GameSceneUtil::gameType();
    // Restart is open only in normal levels and home is closed in both raids; during the tutorial
    // neither can be used.
    EnableUtils::setButtonEnable(_reGameBtn, !tutorial && type == LevelConst::TYPE_NORMAL);
    EnableUtils::setButtonEnable(_toMainMenuBtn, !tutorial && type != LevelConst::TYPE_RAID_BOSS &&
                                                     type != LevelConst::TYPE_RAID_SOUTH_MAN_BOSS);
    // Registered at most once, as a valid handle blocks a second listener when show() is called
    // again.
    if (!Mobile::isStandAlone() && !_activateHandle.valid() && engine::Runtime::exists())
        _activateHandle = engine::Runtime::instance().addEventListener(engine::Event::ACTIVATE,
                                                                       [this](engine::Event&) { onActivate(); });
}

void PausePanel::hide() {
    if (_disposed) return;
    auto keep = shared_from_this();
    isShown = false;
    PopupManager::hide(std::dynamic_pointer_cast<IPopupable>(keep), true);
    // The popup manager may already have disposed the panel, so the flag is read again after the
    // call.
    if (!_disposed) dispose();
}

void PausePanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    isShown = false;
    if (_activateHandle.valid() && engine::Runtime::exists())
        engine::Runtime::instance().removeEventListener(_activateHandle);
    // Emptied so that the destructor does not remove the same listener a second time.
    _activateHandle = {};
    stopListeningToQuit();
    _reGameBtn->removeEventListener(_reGameHandle);
    _toMainMenuBtn->removeEventListener(_homeHandle);
    _playBtn->removeEventListener(_playHandle);
    _autoBtn->removeEventListener(_autoHandle);
    PopupPanelBase::dispose();
}

// When the app becomes active again during the tutorial, the panel closes by itself and the battle
// goes on; outside the tutorial it stays open.
void PausePanel::onActivate() {
    if (!isShown || !TutorialLogic::isInTutorial()) return;
    auto keep = shared_from_this();
    hide();
    if (const auto scene = GameFactory::gameScene) scene->play();
}

void PausePanel::onPlayBtnClick() {
    auto keep = shared_from_this();
    // The scene's play has the HUD close this popup too.
    GameFactory::play();
    // Returns at once if play() has already led to the panel's disposal; otherwise it closes the
    // panel here.
    hide();
}

void PausePanel::closeBtnClickHandler() {
    auto keep = shared_from_this();
    // Closes before resuming, the other way round from the resume button, so the panel is already
    // disposed when play() runs.
    hide();
    GameFactory::play();
}

// Flips the stored preference, shows the button that matches it and saves the record at once, so
// the choice outlasts this battle.
void PausePanel::autoBtnClickHandler() {
    auto& preferences = GameUtils::preferenceInfo();
    preferences.setAutoShot(!preferences.autoShot());
    _autoBtn->showButton(preferences.autoShot() ? AUTO_ON : AUTO_OFF);
    RecordInfo::saveRecordData();
}

void PausePanel::onReGameBtnClick() {
    const auto row = StaticData::getSceneLevel(GameSceneUtil::_levelID);
    const int cost = row ? row->apCost() : 0;
    // Only compares, nothing is spent here. Action points equal to the cost are enough, and a
    // level without a row costs 0.
    if (GameUtils::myInfo().curAP() < cost) {
        GamePrompts::showApNotEnoughPanel();
        return;
    }
    openQuitPanel(&PausePanel::reGame);
}

// Leaving an endless or tower battle gives up the run, so these two ask their own question; the
// other types use the common quit panel.
void PausePanel::onToHomeClick() {
    const std::string type = GameSceneUtil::gameType();
    std::weak_ptr<PausePanel> weak = std::static_pointer_cast<PausePanel>(shared_from_this());
    if (type == LevelConst::TYPE_ENDLESS || type == LevelConst::TYPE_TOWER) {
        const bool endless = type == LevelConst::TYPE_ENDLESS;
        ConfirmPanel::show(GIVE_UP_QUESTION, [weak, endless] {
            auto panel = weak.lock();
            if (!panel) return;
            if (endless) panel->giveUpEndless();
            else panel->giveUpTower();
        }, GIVE_UP, GO_ON);
        return;
    }
    openQuitPanel(&PausePanel::toHome);
}

void PausePanel::openQuitPanel(void (PausePanel::*onOk)()) {
    // Lets go of an earlier quit panel first, so that only the newest one can trigger an action.
    stopListeningToQuit();
    _quitPanel = std::make_shared<QuitGameConfirmPanel>();
    std::weak_ptr<PausePanel> weak = std::static_pointer_cast<PausePanel>(shared_from_this());
    // The reference is weak because this panel owns the quit panel: a strong one in its listener
    // would form a ring that is never released. The action arrives as a member pointer, so restart
    // and home share this code.
    _quitOkHandle = _quitPanel->addEventListener(QuitGameConfirmPanelEvent::OK, [weak, onOk](engine::Event&) {
        auto panel = weak.lock();
        if (!panel) return;
        panel->stopListeningToQuit();
        (panel.get()->*onOk)();
    });
    _quitCancelHandle = _quitPanel->addEventListener(QuitGameConfirmPanelEvent::CANEL, [weak](engine::Event&) {
        if (auto panel = weak.lock()) panel->stopListeningToQuit();
    });
    _quitPanel->show();
}

void PausePanel::stopListeningToQuit() {
    // The member is emptied before the listeners are removed, and without a quit panel only the
    // handles are cleared, so it can be called at any time.
    if (auto quit = std::exchange(_quitPanel, nullptr)) {
        quit->removeEventListener(_quitOkHandle);
        quit->removeEventListener(_quitCancelHandle);
    }
    _quitOkHandle = _quitCancelHandle = {};
}

void PausePanel::reGame() {
    auto keep = shared_from_this();
    // The panel is gone before the scene restarts; the reference above keeps this object valid
    // until the method returns.
    hide();
    if (const auto scene = GameFactory::gameScene) scene->reGame();
}

void PausePanel::giveUpEndless() {
    // The local run is reset first, whatever the server does. Without the net there is no reply to
    // wait for and the way home starts at once.
    GameUtils::myInfo().resetEndless();
    if (!ConfigInfo::ISNET) {
        toHome();
        return;
    }
    LoadingSpinner::show();
    std::weak_ptr<PausePanel> weak = std::static_pointer_cast<PausePanel>(shared_from_this());
    UrlLoaderService::endlessFailed([weak](const nlohmann::json&) {
        // The spinner is hidden before the panel is looked up, so it also goes away when the panel
        // no longer exists.
        LoadingSpinner::hide();
        if (auto panel = weak.lock()) panel->toHome();
    });
}

void PausePanel::giveUpTower() {
    // Records the tower loss locally, then follows the same path as giving up an endless run, but
    // reports a failed level.
    GameUtils::myInfo().towerLose();
    if (!ConfigInfo::ISNET) {
        toHome();
        return;
    }
    LoadingSpinner::show();
    std::weak_ptr<PausePanel> weak = std::static_pointer_cast<PausePanel>(shared_from_this());
    UrlLoaderService::levelFail([weak](const nlohmann::json&) {
        LoadingSpinner::hide();
        if (auto panel = weak.lock()) panel->toHome();
    });
}

void PausePanel::toHome() {
    auto keep = shared_from_this();
    // The scene goes home first and the panel closes after it; if leaving has already disposed the
    // panel, hide() does nothing.
    if (const auto scene = GameFactory::gameScene) scene->toHome();
    hide();
}

}  // namespace varnholt
