/*
 * Runs the login screen from the loading bar to the entry into the game. show() starts the
 * GamePreLoader; online its completion leads through the data update, the version check and the
 * platform or account login to showStart, while offline it goes there directly. The start button
 * then logs in to the chosen server, and the reply decides between the tutorial and the main
 * scene. Late replies pass through live(), which drops them once the panel is disposed. The flags
 * _isLoadComplete, _startShowed, _versionError and _downloadApkComplete decide what a tap does at
 * each stage.
 */
#include "login/LoginPanel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <pugixml.hpp>

#include "app/Qel.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/Sprite.h"
#include "engine/native/DeviceServices.h"
#include "engine/native/UrlOpener.h"
#include "engine/storage/FileStorage.h"
#include "login/CreatePlayerProc.h"
#include "login/GamePreLoader.h"
#include "login/UpdateVersionPanel.h"
#include "login/account/AccountBtn.h"
#include "login/account/AccountCreatePanel.h"
#include "login/account/AccountInGameCreatePanel.h"
#include "login/account/UseOldAccPanel.h"
#include "login/detail/ReplyFields.h"
#include "login/serverList/ServerListView.h"
#include "login/serverList/ServerSelectedView.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "platform/LocalNotification.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformManager.h"
#include "platform/VersionHelpCls.h"
#include "toolkit/asset/BrokenPictures.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/sound/GameSound.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SettingPanel.h"
#include "ui/SmallWidgets.h"
#include "ui/components/bars/LoadingBar.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr const char* kWho = "LoginPanel";
// These texts go to the field readers in detail together with the reply, to say which request it
// answers.
const std::string kAccountReply = "reply of /Account/login";
const std::string kLoginReply = "reply of /User/userLogin";
const std::string kListReply = "reply of /Account/getServerList";
const std::string kUpdateReply = "reply of /Version/checkUpdate";
const std::string kVersionReply = "reply of /Version/checkVer";
constexpr double kUpdateBtnGap = 8;
// The new version's package: up to 30 minutes and 512 MB.
constexpr long kPackageTimeoutMs = 30L * 60 * 1000;
// The shift is done in size_t and gives 536,870,912 bytes.
constexpr std::size_t kPackageMaxBytes = std::size_t{512} << 20;

// The whole percentage of the bytes received, 0 while no total is known.
int percentOf(std::uint64_t loaded, std::uint64_t total) {
    // An unknown total would be a division by zero. Loaded is held to the total, so the result
    // stays within 0 to 100, and it is rounded down: 2 of 3 gives 66.
    if (total == 0) return 0;
    return static_cast<int>(std::min<std::uint64_t>(loaded, total) * 100 / total);
}

// The design's layout, in 960 × 640 coordinates (centred items follow the
// stage's width).
constexpr double kBarY = 470;
constexpr double kTipGap = 12;
// The same height as the loading bar: showStart hides the bar as it shows the button, so the two
// take turns in one place.
constexpr double kStartY = 470;            // with the store's login
constexpr double kStartYOwnAccounts = 500;  // below the account button
constexpr double kServerY = 380;
constexpr double kServerYOwnAccounts = 414;
constexpr double kAccountY = 336;
constexpr double kHintGap = 12;

double stageWidth() { return GameConstData::STAGE_WIDTH; }

// Returns null when the picture is not in the atlas, so callers test the result before placing it.
// Logo and hints take no touches.
std::shared_ptr<engine::Image> baseImage(const std::string& name) {
    auto texture = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, name, kWho);
    if (!texture) return nullptr;
    auto image = std::make_shared<engine::Image>(texture);
    image->setTouchable(false);
    return image;
}

// The screen while it stands: null once it is gone or disposed.
std::shared_ptr<LoginPanel> live(const std::weak_ptr<LoginPanel>& self) {
    // The disposed test is needed besides the lock: hide() and other holders can keep the object
    // alive after dispose() has emptied its members.
    auto me = self.lock();
    return me && !me->disposed() ? me : nullptr;
}

// Accepts null, as many controls exist only in some set-ups, such as the account button or a
// picture that did not load.
void setShown(const std::shared_ptr<engine::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace

// No shared_ptr owns the panel yet, so weakSelf() cannot be used in here. The handlers bound in
// the constructor capture this instead, and dispose() has to remove them.
LoginPanel::LoginPanel(std::string moduleName) : AppPanel(std::move(moduleName)) {
    // The full-screen background, drawn without blending.
    const bool isNew = ConfigInfo::isNew;
    auto bgTexture = detail::loadedTexture(isNew ? TextureManager::ATLAS_QEL02 : TextureManager::ATLAS_BASE_UI,
                                           isNew ? "loading" : "loadingBg", kWho);
    if (bgTexture) {
        _bgBtn = std::make_shared<GameBtn>(bgTexture, nullptr, false, false);
        _bgBtn->setBlendMode(engine::BlendMode::None);
        _bgBtn->setUseHandCursor(false);
        _bgBtn->setPos(static_cast<int>((stageWidth() - _bgBtn->width()) / 2), 0);
        // Touches stay off until a tap can mean something; showStart, versionOK and
        // downloadAPKComplete turn them on.
        _bgBtn->setTouchable(false);
        _bgTap = _bgBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBGClick(); });
        addChild(_bgBtn);
    }
    _logo = baseImage("logo");
    if (_logo) {
        _logo->setPos(20, 12);
        addChild(_logo);
    }
    buildVersionStrip();

    _loadingBar = std::make_shared<LoadingBar>();
    _loadingBar->setPos(static_cast<int>((stageWidth() - _loadingBar->width()) / 2), kBarY);
    addChild(_loadingBar);
    _loadingBarTip = std::make_shared<GameLab>(200, 24, "", TextureManager::DEFAULT_FONT, 16, 0xFFFFFF, true);
    // A child of the bar, so its place is relative to the bar and it disappears with it. A bar 500
    // wide puts the 200 wide label at x 150.
    _loadingBarTip->setPos((_loadingBar->width() - 200) / 2, 2);
    _loadingBarTip->setVisible(false);
    _loadingBar->addChild(_loadingBarTip);
    _tip = std::make_shared<GameLab>(600, 32, "", TextureManager::DEFAULT_FONT, 24, 0xFFFFFF, true);
    addChild(_tip);
    // Needs both the bar and the label, since it places the one under the other.
    setLoadingContext("");

    if (auto start = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, "点击开始", kWho)) {
        _startBtn = std::make_shared<GameBtn>(start);
        _startBtn->setPos(static_cast<int>((stageWidth() - _startBtn->width()) / 2), kStartY);
        // Hidden until showStart, which follows the account login when online.
        _startBtn->setVisible(false);
        _startTap = _startBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                [this](engine::Event&) { onStartBtnClick(); });
        addChild(_startBtn);
    }
    // An account panel logged in, registered or bound: the account login again.
    // Only once the first one is in (before, it is on its way), and only online,
    // where a reply comes to end the spinner.
    _nameChange = GameUtils::myInfo().addEventListener(MyEvent::ACCOUNT_NAME_CHANGE, [this](engine::Event&) {
        if (!_disposed && ConfigInfo::ISNET && _serverSelectedView) accountLogin();
    });
    // Stays true until showStart clears it.
    GameUtils::isLoading = true;
}

// Covers a panel destroyed without dispose(). The dispatcher and MyInfo outlive the panel, and the
// name handler captures this, so a listener left there would call into a dead object.
LoginPanel::~LoginPanel() {
    unsubscribePlatform();
    GameUtils::myInfo().removeEventListener(_nameChange);
}

// Usable only once a shared_ptr owns the panel; before that shared_from_this() throws.
std::weak_ptr<LoginPanel> LoginPanel::weakSelf() {
    return std::static_pointer_cast<LoginPanel>(shared_from_this());
}

void LoginPanel::buildVersionStrip() {
    _versionStrip = std::make_shared<engine::Sprite>();
    // Three shades laid over each other make the band under the text.
    constexpr int kStripHeight = 30;
    for (int i = 0; i < 3; ++i) _versionStrip->addChild(Scale9ImageFactory::getVersionBG(kStripHeight));
    auto text = std::make_shared<GameLab>(330, kStripHeight, TEXT_VERSION + Qel::VERSION_STR,
                                          TextureManager::DEFAULT_FONT, 20, 0xFFFFFF);
    text->setHAlign(engine::HAlign::LEFT);
    _versionStrip->addChild(text);
    _versionStrip->setTouchable(false);
    _versionStrip->setPos(0, 640 - kStripHeight);
    addChild(_versionStrip);
}

void LoginPanel::initData(const std::any& data) {
    // Only a bool that is true acts, and it does the same as a tap on the background; data of
    // another type makes any_cast return null and is ignored.
    if (const bool* flag = std::any_cast<bool>(&data); flag && *flag) onBGClick();
}

void LoginPanel::setLoadingContext(const std::string& text) {
    _tip->setText(text);
    // Placed anew with each text, centred on the bar and 12 px below it.
    _tip->setPos(_loadingBar->x() + (_loadingBar->width() - _tip->width()) / 2,
                 _loadingBar->y() + _loadingBar->height() + kTipGap);
}

void LoginPanel::showLoading(bool visible) {
    setShown(_loadingBar, visible);
    setShown(_tip, visible);
}

// ---- loading ----

void LoginPanel::show() {
    AppPanel::show();
    // Showing the panel again must not start a second loader.
    if (_loadStarted) return;
    _loadStarted = true;
    setShown(_startBtn, false);
    showLoading(true);
    _loader = std::make_shared<GamePreLoader>();
    auto self = weakSelf();
    _loaderProgress = _loader->addEventListener(GamePreLoader::PROGRESS, [self](engine::Event& e) {
        auto me = self.lock();
        if (!me || !me->_loadingBar) return;
        // The event carries a figure out of a total, while the bar takes a fraction: 30 of 100
        // becomes 0.3.
        if (const auto* p = e.dataAs<LoadProgress>(); p && p->total > 0) me->_loadingBar->setPercent(p->loaded / p->total);
    });
    _loaderComplete = _loader->addEventListener(GamePreLoader::COMPLETE, [self](engine::Event&) {
        if (auto me = live(self)) me->gameLoadCompleteHandler();
    });
    // Called after both listeners are bound, so that no progress or completion is missed.
    _loader->setup();
    setLoadingContext(TEXT_INIT_DATA);
}

// Runs inside the loader's own COMPLETE event. Dropping the loader here does not destroy it under
// its own feet, because the loader's deferred call still holds a strong pointer until it returns.
void LoginPanel::gameLoadCompleteHandler() {
    if (_loader) {
        _loader->removeEventListener(_loaderProgress);
        _loader->removeEventListener(_loaderComplete);
        _loader.reset();
    }
    // Online the data update and the version check come first; they go on
    // with resInitComplete once the version is accepted.
    if (ConfigInfo::ISNET)
        checkSubVersion();
    else
        resInitComplete();
}

void LoginPanel::resInitComplete() {
    // Reached directly when offline and through versionOK when online, so no sound starts before
    // the version is accepted.
    GameSound::initSound();
    GameSound::playBGM(MENU_MUSIC);
    if (ConfigInfo::ISNET)
        initPlatform();
    else
        showStart();
}

// ---- account login ----

void LoginPanel::initPlatform() {
    // Three ways lead to accountLogin. With a store kit but no channel it is called at once; with
    // a channel the kit has to report ready and log in first; with the game's own accounts a
    // stored name and password are checked beforehand.
    setLoadingContext(TEXT_INIT_PLATFORM);
    auto self = weakSelf();
    if (PlatformManager::isAccountSDK()) {
        if (PlatformManager::CHANNEL == PlatformManager::CHANNEL_NONE) {
            accountLogin();
            return;
        }
        _initComplete = PlatformManager::dispatcher().addEventListener(
            PlatformEvent::INIT_COMPLETE, std::weak_ptr<const void>(self), [self](engine::Event&) {
                if (auto me = live(self)) me->loginPlatform();
            });
        // A kit whose failed start its handler ignores would leave the screen
        // waiting for ever: after the time-out the player is told.
        _initTimeout = std::make_unique<engine::Timer>(PlatformManager::initTimeoutMs, 1);
        _initTimeout->addEventListener(engine::Timer::TIMER_COMPLETE, std::weak_ptr<const void>(self),
                                       [](engine::Event&) {
                                           engine::trace("the store kit did not report ready in time");
                                           PlatformManager::showPlatformError();
                                       });
        _initTimeout->start();
        // Comes after the listener and the timer, so that a kit reporting ready within this call
        // is heard and stops the timer.
        PlatformManager::init();
        return;
    }
    RecordInfo::initAccInfo();
    auto& me = GameUtils::myInfo();
    // Both parts are needed for the check. If either is empty, both are cleared below and the
    // device's token logs in.
    if (!me.accountName.empty() && !me.accountPsw.empty()) {
        UrlLoaderService::accountPreLogin(
            me.accountName, me.accountPsw,
            [self](const nlohmann::json& reply) {
                auto panel = live(self);
                if (!panel) return;
                const auto token = detail::replyText(reply, "loginToken", "reply of /Account/prelogin");
                // An empty token in the reply leaves the present device token as it is.
                if (!token.empty()) UrlLoaderService::deviceToken = token;
                panel->accountLogin();
            },
            [self](const nlohmann::json&) {
                auto panel = live(self);
                if (!panel) return;
                // The device's own token logs in; the stored record stays.
                auto& info = GameUtils::myInfo();
                // The empty name matters later too: onAccBtnClick chooses its panel by it.
                info.accountName.clear();
                info.accountPsw.clear();
                panel->accountLogin();
            });
        return;
    }
    me.accountName.clear();
    me.accountPsw.clear();
    accountLogin();
}

void LoginPanel::loginPlatform() {
    setLoadingContext(TEXT_LOGIN);
    PlatformManager::dispatcher().removeEventListener(_initComplete);
    // Destroys the timer, so that its error message cannot come up after the kit is ready.
    _initTimeout.reset();
    // Subscribed before the call, so that a store kit that logs in at once is heard.
    auto self = weakSelf();
    std::weak_ptr<const void> owner = self;
    _loginComplete = PlatformManager::dispatcher().addEventListener(PlatformEvent::LOGIN_COMPLETE, owner,
                                                                    [self](engine::Event&) {
                                                                        if (auto me = live(self)) me->accountLogin();
                                                                    });
    _logoutComplete = PlatformManager::dispatcher().addEventListener(PlatformEvent::LOGOUT_COMPLETE, owner,
                                                                     [self](engine::Event&) {
                                                                         if (auto me = live(self)) me->accountLogout();
                                                                     });
    PlatformManager::login();
}

void LoginPanel::accountLogin() {
    // The spinner is taken down at the top of onAccountLogin. This runs for the first login and
    // again after an account panel has changed the name.
    LoadingSpinner::show();
    auto self = weakSelf();
    UrlLoaderService::accountLogin([self](const nlohmann::json& reply) {
        if (auto me = live(self)) me->onAccountLogin(reply);
    });
}

void LoginPanel::onAccountLogin(const nlohmann::json& reply) {
    LoadingSpinner::hide();
    const long long aid = detail::replyInt64(reply, "aid", kAccountReply);
    // Kept for login(), which sends it when the start button is tapped.
    _loginKey = detail::replyText(reply, "loginKey", kAccountReply);
    if (Platform::type == Platform::TYPE_IOS) VersionHelpCls::getNotifyToken(aid, _loginKey);
    auto& me = GameUtils::myInfo();
    me.accountID = detail::clampToInt(aid);
    // Tells onAccBtnClick which of the two creation panels fits when no name is stored.
    me.isNullAccount = detail::replyInt(reply, "isNull", kAccountReply) == 1;
    MyInfo::initDate(static_cast<double>(detail::replyInt64(reply, "ts", kAccountReply)));
    if (Platform::type == Platform::TYPE_ANDROID || Platform::type == Platform::TYPE_IOS)
        LocalNotification::initNotifications();
    // A new account login starts without the game token of an earlier account.
    UrlLoaderService::token = UrlLoaderService::defaultToken();
    // The recent servers of a list fetched for another account are not this one's.
    if (_data && _dataAid != aid) _data.reset();
    const auto& server = detail::replyObject(reply, "defaultServer", kAccountReply);
    // Without a usable default server the current one is cleared, so a server of the earlier
    // account is not entered by mistake. login() then refuses until the player picks one.
    if (auto info = ServerListView::serverInfoOf(server, kAccountReply + " defaultServer"))
        UrlLoaderService::setCurServer(*info);
    else
        UrlLoaderService::clearCurServer();
    showServerSelectedView();
    // A login repeated after a name change finds the start already shown and only refreshes the
    // server view. After a logout _startShowed is false, and the start comes back.
    if (!_startShowed) showStart();
}

// Goes back to the loading view and waits. The login listener stays bound, so the kit's next
// LOGIN_COMPLETE runs the account login, and clearing _startShowed lets that bring the start
// button back.
void LoginPanel::accountLogout() {
    setLoadingContext(TEXT_LOGIN);
    _isLoadComplete = false;
    if (_bgBtn) _bgBtn->setTouchable(false);
    setShown(_startBtn, false);
    showLoading(true);
    _startShowed = false;
}

// Called by both dispose() and the destructor, so it has to bear being run twice.
void LoginPanel::unsubscribePlatform() {
    auto& d = PlatformManager::dispatcher();
    d.removeEventListener(_initComplete);
    _initTimeout.reset();
    d.removeEventListener(_loginComplete);
    d.removeEventListener(_logoutComplete);
}

// ---- the ready screen ----

void LoginPanel::showServerSelectedView() {
    // The view, its hints and the account button are built once; later logins only refresh the
    // server shown.
    if (_serverSelectedView) {
        _serverSelectedView->update();
        return;
    }
    auto self = weakSelf();
    _serverSelectedView = std::make_shared<ServerSelectedView>();
    _serverTap = _serverSelectedView->addEventListener(engine::DisplayEvent::TRIGGERED, [self](engine::Event&) {
        if (auto me = live(self)) me->onServerSelectedViewClick();
    });
    addChild(_serverSelectedView);
    _sTip = baseImage("点击选区");
    if (_sTip) addChild(_sTip);
    // With a store kit the accounts belong to the kit, so there is no button for them. Whether
    // _accBtn exists also selects the layout in layoutReady.
    if (!PlatformManager::isAccountSDK()) {
        _accBtn = std::make_shared<AccountBtn>();
        _accTap = _accBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [self](engine::Event&) {
            if (auto me = live(self)) me->onAccBtnClick();
        });
        addChild(_accBtn);
        _aTip = baseImage("切换账号");
        if (_aTip) addChild(_aTip);
    }
    layoutReady();
}

void LoginPanel::layoutReady() {
    const bool own = static_cast<bool>(_accBtn);
    const double centreX = stageWidth() / 2;
    // Centres the button and sets the hint beside it at mid-height. With centreX 480, a button 200
    // × 60 at y 414 and a hint 20 high, the button starts at x 380 and the hint at 592, 434.
    auto placeWithHint = [centreX](const std::shared_ptr<engine::DisplayObject>& button,
                                   const std::shared_ptr<engine::Image>& hint, double y) {
        if (!button) return;
        button->setPos(static_cast<int>(centreX - button->width() / 2), y);
        if (hint)
            hint->setPos(button->x() + button->width() + kHintGap,
                         static_cast<int>(y + (button->height() - hint->height()) / 2));
    };
    placeWithHint(_serverSelectedView, _sTip, own ? kServerYOwnAccounts : kServerY);
    placeWithHint(_accBtn, _aTip, kAccountY);
    // The account button takes up a line of its own, so server view and start button move down to
    // make room for it.
    if (_startBtn) _startBtn->setY(own ? kStartYOwnAccounts : kStartY);
}

void LoginPanel::showStart() {
    // onStartBtnClick ignores taps while this is false.
    _isLoadComplete = true;
    if (_bgBtn) _bgBtn->setTouchable(true);
    setShown(_startBtn, true);
    showLoading(false);
    _startShowed = true;
    GameUtils::isLoading = false;
    // showStart runs again after a logout; the settings button and the update button are built
    // with the first pass only.
    if (!_settingBtn) {
        engine::trace("[login screen ready]");
        if (auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "settingBtn", kWho)) {
            _settingBtn = std::make_shared<GameBtn>(texture);
            _settingBtn->setPos(static_cast<int>(stageWidth() - _settingBtn->width() - 12), 12);
            _settingTap = _settingBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                        [this](engine::Event&) { onSettingBtnClick(); });
            addChild(_settingBtn);
        }
        // 2 stands for an optional update. The button is placed below the settings button and so
        // has to be built after it.
        if (_needUpdate == 2) buildUpdateBtn();
    }
}

void LoginPanel::onSettingBtnClick() { std::make_shared<SettingPanel>(true)->show(); }

void LoginPanel::onAccBtnClick() {
    const auto& me = GameUtils::myInfo();
    // A stored name comes first; without one, isNullAccount separates an account still to be
    // created from one to be completed in the game.
    if (!me.accountName.empty())
        std::make_shared<UseOldAccPanel>()->show();
    else if (me.isNullAccount)
        std::make_shared<AccountCreatePanel>()->show();
    else
        std::make_shared<AccountInGameCreatePanel>()->show();
}

// ---- the data update ----

long long LoginPanel::readSubVersion() {
    // Whatever goes wrong counts as version 0, so the server is still asked and the start goes on.
    if (!engine::FileStorage::exists(engine::Root::Storage, SUBVER_FILE)) return 0;
    auto bytes = engine::FileStorage::readBytes(engine::Root::Storage, SUBVER_FILE);
    if (!bytes) {
        engine::trace("LoginPanel: the data sub-version could not be read: " + bytes.error());
        return 0;
    }
    const auto& b = bytes.value();
    if (b.empty()) return 0;
    if (b.size() < 4) {
        engine::trace("LoginPanel: the data sub-version file is cut short; it counts 0");
        return 0;
    }
    // The counterpart of the write in downloadDataFile: the bytes 0, 0, 1, 44 give 256 + 44 = 300.
    // Each byte is widened before the shift, and the last cast brings back negative numbers.
    const std::uint32_t u = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
                            std::uint32_t{b[3]};
    return static_cast<std::int32_t>(u);
}

void LoginPanel::checkSubVersion() {
    auto self = weakSelf();
    UrlLoaderService::subVersionCheck(readSubVersion(), [self](const nlohmann::json& reply) {
        if (auto me = live(self)) me->onSubVersionCheck(reply);
    });
}

void LoginPanel::onSubVersionCheck(const nlohmann::json& reply) {
    // Only 1 asks for an update; any other value goes on to the version check.
    if (detail::replyInt(reply, "needUpdate", kUpdateReply) != 1) {
        askServerForVersion();
        return;
    }
    _updateUrl = detail::replyText(reply, "url", kUpdateReply);
    _updateDataArray.clear();
    const auto& list = detail::replyList(reply, "data", kUpdateReply);
    bool skipped = false;
    if (list.is_array())
        for (const auto& entry : list) {
            if (entry.is_string())
                _updateDataArray.push_back(entry.get<std::string>());
            else
                skipped = true;
        }
    if (skipped) engine::trace("LoginPanel: " + kUpdateReply + " names a data file that is not a text; skipped");
    // Held in memory until every file is handled. An update broken off halfway leaves the old
    // number in storage, and the next start gets the whole list again.
    _subVer = detail::replyInt64(reply, "subVer", kUpdateReply);
    _updatePos = 0;
    downloadDataFile();
}

void LoginPanel::downloadDataFile() {
    const std::string count = std::to_string(_updateDataArray.size());
    // Starts at most one download and returns; downloadDataComplete calls it again for the next
    // file. The loop itself only passes over names that updatePath refuses.
    while (_updatePos < _updateDataArray.size()) {
        const std::string name = _updateDataArray[_updatePos];
        setLoadingContext(TEXT_DOWNLOAD_FILE + std::to_string(_updatePos + 1) + "/" + count + ")...");
        // Moved on before the request, so during a download _updatePos is the file's number
        // counted from 1: the second of five shows 2/5 here and in the progress text.
        ++_updatePos;
        // A server's name becomes a path: only a plain table or level name.
        auto path = StaticDataLoader::updatePath(name);
        if (!path) continue;
        if (!detail::isWebAddress(_updateUrl)) {
            engine::trace("LoginPanel: the data update's address is not http(s)");
            onApkDownloadIOError();
            return;
        }
        startDownload(_updateUrl + "/" + name + ".xml", &LoginPanel::onDataDownloadProgress,
                      [name, file = *path](LoginPanel& me, const engine::HttpResponse& response) {
                          me.downloadDataComplete(response, name, file);
                      });
        return;
    }
    // Every file is handled: the new sub-version, four bytes big-endian.
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(_subVer));
    // 300 is stored as 0, 0, 1, 44, the order that readSubVersion expects.
    const engine::Bytes bytes = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    // A failed write does not hold up the start; the old number stays and the server is asked with
    // it next time.
    if (auto written = engine::FileStorage::write(engine::Root::Storage, SUBVER_FILE, bytes); !written)
        engine::trace("LoginPanel: the data sub-version could not be written: " + written.error());
    askServerForVersion();
}

void LoginPanel::onDataDownloadProgress(std::uint64_t loaded, std::uint64_t total) {
    // Each file fills the bar from the start again, since the percentage is that of the current
    // file alone.
    const int p = percentOf(loaded, total);
    setLoadingContext(TEXT_DOWNLOAD_FILE + std::to_string(_updatePos) + "/" + std::to_string(_updateDataArray.size()) +
                      ")..." + std::to_string(p) + "%");
    if (_loadingBar) _loadingBar->setPercent(p / 100.0);
}

// Works through one file in a fixed order: check the reply, check the XML, save it, let the loader
// read it from its path, remove it, go on. A failure before the loading ends the whole update.
void LoginPanel::downloadDataComplete(const engine::HttpResponse& response, const std::string& name,
                                      const std::string& path) {
    if (!response.ok) {
        engine::trace("LoginPanel: the data file " + name + " was not downloaded: " + response.error);
        onApkDownloadIOError();
        return;
    }
    // Only a well-formed XML text replaces a cache copy.
    pugi::xml_document doc;
    // Parsed only to test it, with the options of the table loader; the loader reads the saved
    // file itself.
    const auto parsed = doc.load_buffer(response.bytes.data(), response.bytes.size(), StaticDataLoader::PARSE_OPTIONS,
                                        pugi::encoding_utf8);
    if (!parsed || !doc.document_element()) {
        engine::trace("LoginPanel: the downloaded data file " + name + " is not XML");
        onApkDownloadIOError();
        return;
    }
    if (auto written = engine::FileStorage::write(engine::Root::Storage, path, response.bytes); !written) {
        engine::trace("LoginPanel: the data file " + name + " could not be written: " + written.error());
        onApkDownloadIOError();
        return;
    }
    // Tables (and the instance levels) have at most one "/"; the level files
    // of the campaign sit in group folders.
    if (std::count(name.begin(), name.end(), '/') <= 1)
        StaticDataLoader(path).run(true, true);
    else
        GameSceneUtil::loadMapXML(path, true);
    // The saved text is needed only until the loader has read it. A failed removal is traced, and
    // the update goes on.
    if (auto removed = engine::FileStorage::remove(engine::Root::Storage, path); !removed)
        engine::trace("LoginPanel: the downloaded data file " + name + " could not be removed: " + removed.error());
    downloadDataFile();
}

// Shared by the data update, the package download and a store page that does not open.
void LoginPanel::onApkDownloadIOError() {
    // The chain ends here; the next start asks for the same update again.
    _download.cancel();
    setLoadingContext(TEXT_DOWNLOAD_ERROR);
}

// ---- the version check ----

void LoginPanel::askServerForVersion() {
    setLoadingContext(TEXT_CHECK_VERSION);
    auto self = weakSelf();
    UrlLoaderService::versionCheck([self](const nlohmann::json& reply) {
        if (auto me = live(self)) me->onVersionCheck(reply);
    });
}

// needUpdate has three cases: 1 is a required update and stops here with a panel that cannot be
// closed, 2 is an optional one and lets the start go on, anything else needs nothing.
void LoginPanel::onVersionCheck(const nlohmann::json& reply) {
    _needUpdate = detail::replyInt(reply, "needUpdate", kVersionReply);
    if (reply.is_object() && reply.contains("announce")) {
        const auto& announce = detail::replyObject(reply, "announce", kVersionReply);
        if (announce.is_object()) {
            // Title and text are replaced only when the reply has them, so each keeps its earlier
            // value otherwise.
            if (announce.contains("title")) _updateTitle = detail::replyText(announce, "title", kVersionReply);
            if (announce.contains("content")) _updateContent = detail::replyText(announce, "content", kVersionReply);
        }
    }
    if (_needUpdate == 1) {
        // The address is kept because the download begins later, from the panel's button or from a
        // tap on the background.
        _downloadUrl = detail::replyText(reply, "downloadUrl", kVersionReply);
        showUpdatePanel(false);
    } else if (_needUpdate == 2) {
        _downloadUrl = detail::replyText(reply, "downloadUrl", kVersionReply);
        versionOK();
    } else {
        versionOK();
    }
}

void LoginPanel::showUpdatePanel(bool closable) {
    auto self = weakSelf();
    std::make_shared<UpdateVersionPanel>(_updateTitle, _updateContent, closable, [self] {
        if (auto me = live(self)) me->tryToDownloadVer();
    })->show();
}

void LoginPanel::versionOK() {
    // Also reached when the player declines to download a required update. The start stops at this
    // message, and the background becomes touchable so that a tap asks about the download again.
    if (_needUpdate == 1) {
        setLoadingContext(TEXT_VERSION_REFUSED);
        _versionError = true;
        if (_bgBtn) _bgBtn->setTouchable(true);
        return;
    }
    resInitComplete();
}

// iOS goes on at once, as it only opens a page. Android first asks for consent unless it is on
// Wi-Fi.
void LoginPanel::tryToDownloadVer() {
    if (Platform::type == Platform::TYPE_IOS) {
        downloadVersion();
    } else if (Platform::type == Platform::TYPE_ANDROID) {
        if (engine::DeviceServices::connectionType() == engine::DeviceServices::CONNECTION_WIFI) {
            downloadVersion();
            return;
        }
        auto self = weakSelf();
        ConfirmPanel::show(
            MSG_MOBILE_DATA,
            [self] {
                if (auto me = live(self)) me->downloadVersion();
            },
            "确定", "取消", true,
            [self] {
                // A declined optional update only closes the question: the
                // account login has run already.
                auto me = live(self);
                if (me && me->_needUpdate == 1) me->versionOK();
            });
    }
    // The desktop has no package to fetch.
}

void LoginPanel::downloadVersion() {
    // From now on the screen takes no touches; popups still do.
    if (_bgBtn) _bgBtn->setTouchable(false);
    for (const auto& control : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_settingBtn, _updateBtn})
        if (control) control->setTouchable(false);
    setShown(_serverSelectedView, false);
    setShown(_accBtn, false);
    setShown(_startBtn, false);
    setShown(_sTip, false);
    setShown(_aTip, false);
    // Keeps onStartBtnClick from acting while the download runs.
    _isLoadComplete = false;
    showLoading(true);
    setLoadingContext(TEXT_DOWNLOAD_VERSION);
    // The byte count is shown for the package alone; the data files show only a percentage in the
    // tip.
    setShown(_loadingBarTip, true);
    if (Platform::type == Platform::TYPE_IOS) {
        // The store page opens only as a web address.
        if (engine::UrlOpener::open(_downloadUrl))
            setLoadingContext(TEXT_APP_STORE);
        else
            onApkDownloadIOError();
        return;
    }
    // The package reaches only the system installer, and only over https.
    if (_downloadUrl.rfind("https://", 0) != 0) {
        engine::trace("LoginPanel: the new version's address is not https");
        onApkDownloadIOError();
        return;
    }
    startDownload(
        _downloadUrl, &LoginPanel::onApkDownloadProgress,
        [](LoginPanel& me, const engine::HttpResponse& response) { me.downloadAPKComplete(response); }, true);
}

void LoginPanel::startDownload(const std::string& url, void (LoginPanel::*progress)(std::uint64_t, std::uint64_t),
                               std::function<void(LoginPanel&, const engine::HttpResponse&)> done, bool package) {
    // One download at a time, as raw bytes; nothing arrives once the screen is gone.
    auto self = weakSelf();
    engine::HttpOptions options;
    options.owner = std::weak_ptr<const void>(self);
    options.hasOwner = true;
    if (package) {
        // A whole installation package: far larger and slower than a reply,
        // and over https alone, redirects included.
        auto limits = engine::HttpClient::settings();
        // A copy of the general settings, so the longer time and larger size hold for this one
        // transfer and not for other requests.
        limits.transferTimeoutMs = kPackageTimeoutMs;
        limits.maxReplyBytes = kPackageMaxBytes;
        options.limits = limits;
        options.httpsOnly = true;
    }
    options.onProgress = [self, progress](std::uint64_t loaded, std::uint64_t total) {
        if (auto me = live(self)) ((*me).*progress)(loaded, total);
    };
    // The handle is kept so that dispose() and onApkDownloadIOError can cancel the transfer.
    _download = engine::HttpClient::download(
        url, engine::HttpBody::Bytes,
        [self, done = std::move(done)](const engine::HttpResponse& response) {
            if (auto me = live(self)) done(*me, response);
        },
        std::move(options));
}

std::string LoginPanel::byteLabel(std::uint64_t loaded, std::uint64_t total) {
    auto figure = [](std::uint64_t bytes) {
        char text[32];
        // Counts in units of 1000 and drops the part below a kilobyte first: 1,234,567 bytes
        // become 1234 and then "1.23". The largest 64-bit count still fits the 32 characters.
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(bytes / 1000) / 1000.0);
        return std::string(text);
    };
    return figure(loaded) + "MB/" + figure(total) + "MB";
}

void LoginPanel::onApkDownloadProgress(std::uint64_t loaded, std::uint64_t total) {
    // The bar gets the whole percentage as a fraction, so it moves in steps of 0.01.
    const int p = percentOf(loaded, total);
    setLoadingContext(TEXT_DOWNLOAD_VERSION + std::to_string(p) + "%");
    if (_loadingBarTip) _loadingBarTip->setText(byteLabel(loaded, total));
    if (_loadingBar) _loadingBar->setPercent(p / 100.0);
}

// The package is written to storage before the installer is opened, because the installer takes a
// path and not the bytes.
void LoginPanel::downloadAPKComplete(const engine::HttpResponse& response) {
    if (!response.ok) {
        engine::trace("LoginPanel: the new version was not downloaded: " + response.error);
        onApkDownloadIOError();
        return;
    }
    if (auto written = engine::FileStorage::write(engine::Root::Documents, APK_FILE, response.bytes); !written) {
        engine::trace("LoginPanel: the new version could not be saved: " + written.error());
        auto self = weakSelf();
        // The received bytes are not kept, so the alert's button downloads the whole package
        // again.
        Alert::show(MSG_APK_WRITE_FAILED, [self] {
            if (auto me = live(self)) me->downloadVersion();
        });
        return;
    }
    setLoadingContext(TEXT_APK_SAVED);
    installAPK();
    // Lets a tap on the background open the installer again if the player has left it without
    // installing.
    _downloadApkComplete = true;
    if (_bgBtn) _bgBtn->setTouchable(true);
}

void LoginPanel::installAPK() {
    // The installer needs a full path in the file system, while the write above worked with a root
    // and a file name.
    auto path = engine::FileStorage::resolve(engine::Root::Documents, APK_FILE);
    if (!path) {
        engine::trace("LoginPanel: the saved package has no path: " + path.error());
        return;
    }
    engine::DeviceServices::openInstaller(path.value().string());
}

void LoginPanel::onBGClick() {
    // A saved package goes first: after a refused and later finished update both flags are set,
    // and a tap should install and not download again. With neither set the tap does nothing.
    if (_downloadApkComplete)
        installAPK();
    else if (_versionError)
        tryToDownloadVer();
}

void LoginPanel::buildUpdateBtn() {
    if (_updateBtn || !_settingBtn) return;
    _updateBtn = TextureManager::createCircleEffectGameBtn(TextureManager::ATLAS_BASE_UI, "更新");
    if (!_updateBtn) return;
    // Measured before the ring is added, as the ring could change the button's width.
    const double face = _updateBtn->width();
    _updateBtn->addCircle();
    // Under the settings button, with its ring clear of it and on the stage.
    const auto& ring = _updateBtn->circle();
    // How far the ring stands out on each side: a ring of 100 around a face of 60 gives 20, and a
    // ring smaller than the face gives 0.
    const double reach = ring ? std::max(0.0, (ring->width() - face) / 2) : 0;
    // Centred under the settings button unless the ring would leave the stage. On a 960 stage with
    // a settings button 60 wide at x 888, that face and ring give min(888, 880) = 880.
    const double x =
        std::min(_settingBtn->x() + (_settingBtn->width() - face) / 2, stageWidth() - face - reach);
    _updateBtn->setPos(static_cast<int>(x),
                       static_cast<int>(_settingBtn->y() + _settingBtn->height() + kUpdateBtnGap + reach));
    _updateTap = _updateBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onUpdateBtnClick(); });
    addChild(_updateBtn);
}

void LoginPanel::onUpdateBtnClick() { showUpdatePanel(true); }

// ---- the server list ----

void LoginPanel::onServerSelectedViewClick() {
    if (_serverListView) return;
    // The reply is reused for as long as the account stays the same; onAccountLogin drops it when
    // the id changes.
    if (_data) {
        onGetServerList(*_data);
        return;
    }
    LoadingSpinner::show();
    auto self = weakSelf();
    // Taken when the request is sent, so the reply can be compared with the account logged in when
    // it arrives.
    const long long aid = GameUtils::myInfo().accountID;
    UrlLoaderService::getServerList(aid, [self, aid](const nlohmann::json& reply) {
        auto me = live(self);
        if (!me) return;
        // A reply for an account that is no longer the logged-in one is dropped.
        if (aid != GameUtils::myInfo().accountID) {
            LoadingSpinner::hide();
            return;
        }
        me->_dataAid = aid;
        me->onGetServerList(reply);
    });
}

void LoginPanel::onGetServerList(const nlohmann::json& reply) {
    // When opened from the stored reply, reply is *_data itself, and the test keeps it from being
    // assigned to itself.
    if (!_data) _data = reply;
    LoadingSpinner::hide();
    // Two quick taps can send two requests; the first reply opens the list and the second ends
    // here.
    if (_serverListView) return;
    const auto servers = ServerListView::serversOf(detail::replyList(reply, "serverList", kListReply), kListReply);
    const int last = detail::replyInt(reply, "lastLoginSid", kListReply);
    const int last2 = detail::replyInt(reply, "lastLoginSid2", kListReply);
    _serverListView = std::make_shared<ServerListView>(last, last2, servers);
    auto self = weakSelf();
    _serverListDone = _serverListView->addEventListener(engine::Event::COMPLETE, [self](engine::Event&) {
        if (auto me = live(self)) me->onServerListComplete();
    });
    addChild(_serverListView);
    // The controls underneath are hidden while the list is open, and onServerListComplete brings
    // them back.
    setShown(_serverSelectedView, false);
    setShown(_sTip, false);
    setShown(_startBtn, false);
}

void LoginPanel::onServerListComplete() {
    if (_serverListView) _serverListView->removeEventListener(_serverListDone);
    // Clears the mark that onServerSelectedViewClick tests; without this the list could not be
    // opened a second time.
    _serverListView.reset();
    if (_serverSelectedView) _serverSelectedView->update();
    setShown(_serverSelectedView, true);
    setShown(_sTip, true);
    setShown(_startBtn, true);
}

// ---- the start ----

void LoginPanel::onStartBtnClick() {
    if (!_isLoadComplete) return;
    if (ConfigInfo::ISNET) {
        if (PlatformManager::isAccountSDK()) {
            auto& d = PlatformManager::dispatcher();
            // From here the game login is under way, and a logout reported by the kit must no
            // longer bring back the loading view.
            d.removeEventListener(_loginComplete);
            d.removeEventListener(_logoutComplete);
        }
        login();
    } else {
        localLogin();
    }
}

void LoginPanel::login() {
    // Having no server chosen is treated like a server that is down. IGNORE_SERVER_DOWN lifts only
    // the second case, never the first.
    const auto& server = UrlLoaderService::curServer();
    if (!server || (server->status == ServerInfo::STATUS_SERVER_DOWN && !ConfigInfo::IGNORE_SERVER_DOWN)) {
        Alert::show(MSG_SERVER_DOWN);
        return;
    }
    LoadingSpinner::show();
    auto self = weakSelf();
    UrlLoaderService::login(
        _loginKey,
        [self](const nlohmann::json& reply) {
            if (auto me = live(self)) me->onLogin(reply);
        },
        [self](const nlohmann::json&) {
            if (auto me = live(self)) me->onLoginFailed();
        });
}

void LoginPanel::onLoginFailed() {
    LoadingSpinner::hide();
    ConfirmPanel::show(MSG_LOGIN_FAILED, &Qel::tryToExit, LABEL_EXIT, "取消", false);
}

void LoginPanel::onLogin(const nlohmann::json& reply) {
    LoadingSpinner::hide();
    auto& me = GameUtils::myInfo();
    me.uid = detail::replyInt(reply, "uid", kLoginReply);
    // A reply without the field reads as -1 and enters none of the branches, so the screen stays.
    // 0 means no player here, 1 a player who still has to choose a hero, 2 a full record to load.
    const long long exist = detail::replyInt64(reply, "exist", kLoginReply, -1);
    const bool newServerGift = detail::recordFlag(reply, "isShowNewSrvGift");
    if (exist == 0) {
        // No player on this server: the token stays the one of before.
        loadTutorial(&LoginPanel::onFirstLogin);
    } else if (exist == 1) {
        UrlLoaderService::token = detail::replyText(reply, "token", kLoginReply, UrlLoaderService::defaultToken());
        me.init();
        // Set after init(), so that resetting the player cannot wipe the name.
        me.nickName = detail::replyText(reply, "name", kLoginReply);
        loadTutorial(&LoginPanel::toHeroSelected);
    } else if (exist == 2) {
        UrlLoaderService::token = detail::replyText(reply, "token", kLoginReply, UrlLoaderService::defaultToken());
        // The main scene opens only if the record could be taken over; on false the login screen
        // stays.
        if (me.init(reply)) {
            QelPanelManager::setToMain();
            PlatformManager::submitLoginInfo();
        }
    }
    // Read before the branches but stored after them, so that neither form of init() can undo it.
    GameUtils::myInfo().isShowNewSrvGift = newServerGift;
}

// Shuts the ready screen, loads the tutorial atlas and then runs next. Both methods passed as next
// take the spinner down themselves; a broken atlas ends the start before next is reached.
void LoginPanel::loadTutorial(void (LoginPanel::*next)()) {
    LoadingSpinner::show();
    _isLoadComplete = false;
    if (_bgBtn) _bgBtn->setTouchable(false);
    setShown(_startBtn, false);
    setShown(_serverSelectedView, false);
    setShown(_sTip, false);
    setShown(_accBtn, false);
    setShown(_aTip, false);
    showLoading(true);
    setLoadingContext(TEXT_CREATE);
    auto self = weakSelf();
    // The player creation and the starter-hero choice are drawn from it.
    TextureManager::initTutorial([self, next] {
        if (Qel::endIfBroken(BrokenPictures::atlas(TextureManager::ATLAS_TUTORIAL))) return;
        if (auto me = live(self)) ((*me).*next)();
    });
}

void LoginPanel::onFirstLogin() {
    // The screen goes first; the state stays the login state until the player
    // creation switches it.
    auto keep = shared_from_this();
    hide();
    LoadingSpinner::hide();
    // Offline in a development build the movie is skipped and the player is created at once. In
    // the other cases movie 1 runs, and its end calls createPlayer.
    if (!ConfigInfo::ISNET && !ConfigInfo::RELEASE)
        CreatePlayerProc::createPlayer();
    else
        CreatePlayerProc::showSwfMovie(1);
}

void LoginPanel::toHeroSelected() {
    LoadingSpinner::hide();
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_SELECTED);
}

// Offline every start follows the path of a new player, with no server to ask for an existing one.
void LoginPanel::localLogin() { loadTutorial(&LoginPanel::onFirstLogin); }

// ---- leaving ----

void LoginPanel::hide() {
    // Leaving the panel manager and the display may drop the last other references, so this one
    // keeps the object alive until the method returns.
    auto keep = shared_from_this();
    QelPanelManager::removePanel(QelPanelManager::PANEL_LOGIN);
    AppPanel::hide();
    dispose();
    // Comes after dispose(), which has let go of the pictures drawn from this atlas.
    TextureManager::disposeAtlas(TextureManager::ATLAS_BASE_UI);
}

void LoginPanel::dispose() {
    if (_disposed) return;
    // Set before the teardown, so that live() turns away every callback from this point on and a
    // second call returns at once.
    _disposed = true;
    unsubscribePlatform();
    GameUtils::myInfo().removeEventListener(_nameChange);
    if (_loader) {
        _loader->removeEventListener(_loaderProgress);
        _loader->removeEventListener(_loaderComplete);
        _loader.reset();
    }
    if (_bgBtn) _bgBtn->removeEventListener(_bgTap);
    if (_startBtn) _startBtn->removeEventListener(_startTap);
    if (_settingBtn) _settingBtn->removeEventListener(_settingTap);
    if (_updateBtn) _updateBtn->removeEventListener(_updateTap);
    // Stops a transfer still running; its result would have no screen to go to.
    _download.cancel();
    if (_serverSelectedView) _serverSelectedView->removeEventListener(_serverTap);
    if (_accBtn) _accBtn->removeEventListener(_accTap);
    if (_serverListView) _serverListView->removeEventListener(_serverListDone);
    // The references go only after the listeners, since removing a listener needs its object.
    _bgBtn.reset();
    _logo.reset();
    _versionStrip.reset();
    _loadingBar.reset();
    _loadingBarTip.reset();
    _tip.reset();
    _startBtn.reset();
    _settingBtn.reset();
    _updateBtn.reset();
    _serverSelectedView.reset();
    _sTip.reset();
    _accBtn.reset();
    _aTip.reset();
    _serverListView.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
