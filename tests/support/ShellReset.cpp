/*
 * Construction and destruction both run the same static reset, so a test begins and ends on the
 * same state whatever ran before it. The reset takes down a running battle, the panels, the layers
 * and the pop-ups, then writes fixed values into the platform, version and configuration statics,
 * and at the end drops textures, tweens and the juggler's entries. It restores these fixed values,
 * not the ones found at construction.
 */
#include "support/ShellReset.h"

#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "engine/animation/ValueTween.h"
#include "engine/display/Stage.h"
#include "engine/native/BackKey.h"
#include "engine/native/DeviceServices.h"
#include "engine/native/NativeAlert.h"
#include "engine/native/StartErrorWindow.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "engine/native/LocalNotifier.h"
#include "engine/native/RemoteNotifier.h"
#include "platform/IOSPushMessage.h"
#include "platform/LocalNotification.h"
#include "platform/PlatformManager.h"
#include "platform/StoreSettings.h"
#include "toolkit/platform/Mobile.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GameLoading.h"
#include "ui/LoadingSpinner.h"
#include "inGame/GameFactory.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace vtest {

ShellReset::ShellReset() { resetAll(); }
ShellReset::~ShellReset() { resetAll(); }

// Needs no object: Walker calls it directly once its shell is gone.
void ShellReset::resetAll() {
    using namespace varnholt;
    // A battle a screen launched is torn down with its clocks.
    if (GameFactory::gameScene || GameSceneUtil::_gameScene) GameFactory::dispose();
    GameSceneUtil::hideGame();
    GameLoading::reset();
    QelPanelManager::reset();
    QelPanelManager::init();  // the class map without the panels a test put in
    // The check keeps the reset from asking for a container in a run that never made one.
    if (UIMananger::exists()) {  // a fresh run has no layers until the shell makes them
        UIMananger::removeAll(true);
        UIMananger::getContainer()->removeFromParent();
    }
    LoadingSpinner::hide();
    Alert::clear();
    ConfirmPanel::hide();
    engine::NativeAlert::reset();
    engine::NativeAlert::setSystemBox({});
    engine::StartErrorWindow::onShown = nullptr;
    engine::BackKey::clear();
    Platform::type = Platform::TYPE_NORMAL;
    Platform::scaleX = Platform::scaleY = 1;
    Platform::sceneX = Platform::sceneY = 0;
    Mobile::init("", 0, 0);
    GameConstData::STAGE_WIDTH = 960;
    GameConstData::STAGE_HEIGHT = 640;
    Qel::VERSION = "602008002";
    Qel::VERSION_STR = "3.1.1";
    // A hook may refer to locals of the test that set it, so it must not outlive that test.
    Qel::errorReporter = nullptr;
    PlatformManager::CHANNEL = PlatformManager::CHANNEL_LORBE;
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_IAPPPAY;
    PlatformManager::reset();
    PlatformManager::exitStep = nullptr;
    StoreSettings::reset();
    engine::DeviceServices::reset();
    LocalNotification::reset();
    IOSPushMessage::reset();
    engine::LocalNotifier::install(nullptr);
    engine::RemoteNotifier::install(nullptr);
    GameUtils::isLoading = false;
    ConfigInfo::RELEASE = true;
    ConfigInfo::ISNET = false;  // the login screen's configuration read may have set it
    ConfigInfo::isNew = false;
    // By now the panels, layers and pop-ups that could show these textures have been taken down.
    varnholt::TextureManager::disposeAll();
    engine::ValueTween::killAll();
    // The juggler belongs to the class, not to one stage, so entries left in it would run on in
    // the next test.
    engine::Stage::juggler().purge();
}

}  // namespace vtest
