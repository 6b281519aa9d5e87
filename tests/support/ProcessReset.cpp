#include "support/ProcessReset.h"

#include "ane/QihooKit.h"
#include "ane/StoreKit.h"
#include "data/info/MonsterManual.h"
#include "data/info/myInfos/MyAccountInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/core/SystemClock.h"
#include "engine/media/AudioMixer.h"
#include "engine/native/InAppPurchase.h"
#include "engine/native/UrlOpener.h"
#include "engine/net/HttpClient.h"
#include "inGame/BattleObserver.h"
#include "inGame/MonsterFactory.h"
#include "login/CreatePlayerProc.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/MainMenuPanel.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/shop/ItemShopData.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "platform/NdComPlatformClient.h"
#include "platform/PlatformManager.h"
#include "support/ShellReset.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace vtest {

void resetProcessState() {
    using namespace varnholt;
    // The shell: the battle and its clocks, the loading screen, the panel
    // manager, the layers' contents, the spinner, the dialogs, platform values.
    ShellReset::resetAll();
    // The tutorial.
    TutorialUI::reset();
    TutorialLogic::reset();
    // The player state.
    GameUtils::resetMyInfo();
    GameUtils::resetPreferenceInfo();
    MyAccountInfo::resetSharedDate();
    MonsterManual::clear();
    MainMenuTips::reset();
    MainMenuPanel::_isFirstIn = true;
    SeekHeroUtil::reset();
    ItemShopData::reset();
    // The design tables: empty, as before any load (a test loads what it reads).
    StaticData::reset();
    // Static movie and loader states.
    CreatePlayerProc::reset();
    MonsterFactory::resetMakers();
    BattleObserver::install(nullptr);
    Asset::disposeAll();
    LocalImage::disposeAll();
    // The request layer: no exchange under way and no reply waiting (they
    // would answer into the next test, or keep its network from settling),
    // retries, the session, the server, the limits.
    engine::HttpClient::dropAll();
    ServiceLoader::resetRetries();
    UrlLoaderService::token = UrlLoaderService::defaultToken();
    UrlLoaderService::deviceToken = UrlLoaderService::defaultDeviceToken();
    UrlLoaderService::clearCurServer();
    engine::HttpClient::setSettings({});
    PlatformManager::dispatcher().removeEventListeners();
    NdComPlatformClient::reset();
    StoreKit::reset();
    QihooKit::reset();
    engine::InAppPurchase::reset();
    engine::UrlOpener::reset();
    // The wall clock.
    engine::SystemClock::unfix();
    // The sound device: the plays a test left running (looping effects among
    // them) end with it, so that the next test finds every mixing channel free.
    engine::AudioMixer::close();
    // Last, since the resets above may reach the layers: no UI layers (what was
    // on them disposed, and so no popups and no toasts on screen), as before
    // the shell makes them, and no toasts in the list.
    UIMananger::reset();
    TextAlert::clear();
}

}  // namespace vtest
