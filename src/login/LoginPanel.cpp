#include "login/LoginPanel.h"

#include <utility>

#include "app/Qel.h"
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
#include "login/CreatePlayerProc.h"
#include "login/GamePreLoader.h"
#include "login/account/AccountBtn.h"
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
#include "ui/components/bars/LoadingBar.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr const char* kWho = "LoginPanel";
const std::string kAccountReply = "reply of /Account/login";
const std::string kLoginReply = "reply of /User/userLogin";
const std::string kListReply = "reply of /Account/getServerList";

// The design's layout, in 960 × 640 coordinates (centred items follow the
// stage's width).
constexpr double kBarY = 470;
constexpr double kTipGap = 12;
constexpr double kStartY = 470;            // with the store's login
constexpr double kStartYOwnAccounts = 500;  // below the account button
constexpr double kServerY = 380;
constexpr double kServerYOwnAccounts = 414;
constexpr double kAccountY = 336;
constexpr double kHintGap = 12;

double stageWidth() { return GameConstData::STAGE_WIDTH; }

std::shared_ptr<engine::Image> baseImage(const std::string& name) {
    auto texture = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, name, kWho);
    if (!texture) return nullptr;
    auto image = std::make_shared<engine::Image>(texture);
    image->setTouchable(false);
    return image;
}

// The screen while it stands: null once it is gone or disposed.
std::shared_ptr<LoginPanel> live(const std::weak_ptr<LoginPanel>& self) {
    auto me = self.lock();
    return me && !me->disposed() ? me : nullptr;
}

void setShown(const std::shared_ptr<engine::DisplayObject>& object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace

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
        _bgBtn->setTouchable(false);
        _bgTap = _bgBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBgBtnClick(); });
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
    _loadingBarTip->setPos((_loadingBar->width() - 200) / 2, 2);
    _loadingBarTip->setVisible(false);
    _loadingBar->addChild(_loadingBarTip);
    _tip = std::make_shared<GameLab>(600, 32, "", TextureManager::DEFAULT_FONT, 24, 0xFFFFFF, true);
    addChild(_tip);
    setLoadingContext("");

    if (auto start = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, "点击开始", kWho)) {
        _startBtn = std::make_shared<GameBtn>(start);
        _startBtn->setPos(static_cast<int>((stageWidth() - _startBtn->width()) / 2), kStartY);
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
    GameUtils::isLoading = true;
}

LoginPanel::~LoginPanel() {
    unsubscribePlatform();
    GameUtils::myInfo().removeEventListener(_nameChange);
}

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
    if (const bool* flag = std::any_cast<bool>(&data); flag && *flag) onBgBtnClick();
}

void LoginPanel::setLoadingContext(const std::string& text) {
    _tip->setText(text);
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
    if (_loadStarted) return;
    _loadStarted = true;
    setShown(_startBtn, false);
    showLoading(true);
    _loader = std::make_shared<GamePreLoader>();
    auto self = weakSelf();
    _loaderProgress = _loader->addEventListener(GamePreLoader::PROGRESS, [self](engine::Event& e) {
        auto me = self.lock();
        if (!me || !me->_loadingBar) return;
        if (const auto* p = e.dataAs<LoadProgress>(); p && p->total > 0) me->_loadingBar->setPercent(p->loaded / p->total);
    });
    _loaderComplete = _loader->addEventListener(GamePreLoader::COMPLETE, [self](engine::Event&) {
        if (auto me = live(self)) me->gameLoadCompleteHandler();
    });
    _loader->setup();
    setLoadingContext(TEXT_INIT_DATA);
}

void LoginPanel::gameLoadCompleteHandler() {
    if (_loader) {
        _loader->removeEventListener(_loaderProgress);
        _loader->removeEventListener(_loaderComplete);
        _loader.reset();
    }
    // Online the data update and version check come first once they exist;
    // until then the loading goes straight on.
    resInitComplete();
}

void LoginPanel::resInitComplete() {
    GameSound::initSound();
    GameSound::playBGM(MENU_MUSIC);
    if (ConfigInfo::ISNET)
        initPlatform();
    else
        showStart();
}

// ---- account login ----

void LoginPanel::initPlatform() {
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
        PlatformManager::init();
        return;
    }
    RecordInfo::initAccInfo();
    auto& me = GameUtils::myInfo();
    if (!me.accountName.empty() && !me.accountPsw.empty()) {
        UrlLoaderService::accountPreLogin(
            me.accountName, me.accountPsw,
            [self](const nlohmann::json& reply) {
                auto panel = live(self);
                if (!panel) return;
                const auto token = detail::replyText(reply, "loginToken", "reply of /Account/prelogin");
                if (!token.empty()) UrlLoaderService::deviceToken = token;
                panel->accountLogin();
            },
            [self](const nlohmann::json&) {
                auto panel = live(self);
                if (!panel) return;
                // The device's own token logs in; the stored record stays.
                auto& info = GameUtils::myInfo();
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
    LoadingSpinner::show();
    auto self = weakSelf();
    UrlLoaderService::accountLogin([self](const nlohmann::json& reply) {
        if (auto me = live(self)) me->onAccountLogin(reply);
    });
}

void LoginPanel::onAccountLogin(const nlohmann::json& reply) {
    LoadingSpinner::hide();
    const long long aid = detail::replyInt(reply, "aid", kAccountReply);
    _loginKey = detail::replyText(reply, "loginKey", kAccountReply);
    if (Platform::type == Platform::TYPE_IOS) VersionHelpCls::getNotifyToken(aid, _loginKey);
    auto& me = GameUtils::myInfo();
    me.accountID = static_cast<int>(aid);
    me.isNullAccount = detail::replyInt(reply, "isNull", kAccountReply) == 1;
    MyInfo::initDate(static_cast<double>(detail::replyInt(reply, "ts", kAccountReply)));
    if (Platform::type == Platform::TYPE_ANDROID || Platform::type == Platform::TYPE_IOS)
        LocalNotification::initNotifications();
    // A new account login starts without the game token of an earlier account.
    UrlLoaderService::token = UrlLoaderService::defaultToken();
    // The recent servers of a list fetched for another account are not this one's.
    if (_data && _dataAid != aid) _data.reset();
    const auto& server = detail::replyObject(reply, "defaultServer", kAccountReply);
    if (auto info = ServerListView::serverInfoOf(server, kAccountReply + " defaultServer"))
        UrlLoaderService::setCurServer(*info);
    else
        UrlLoaderService::clearCurServer();
    showServerSelectedView();
    if (!_startShowed) showStart();
}

void LoginPanel::accountLogout() {
    setLoadingContext(TEXT_LOGIN);
    _isLoadComplete = false;
    if (_bgBtn) _bgBtn->setTouchable(false);
    setShown(_startBtn, false);
    showLoading(true);
    _startShowed = false;
}

void LoginPanel::unsubscribePlatform() {
    auto& d = PlatformManager::dispatcher();
    d.removeEventListener(_initComplete);
    _initTimeout.reset();
    d.removeEventListener(_loginComplete);
    d.removeEventListener(_logoutComplete);
}

// ---- the ready screen ----

void LoginPanel::showServerSelectedView() {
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
    if (_startBtn) _startBtn->setY(own ? kStartYOwnAccounts : kStartY);
}

void LoginPanel::showStart() {
    _isLoadComplete = true;
    if (_bgBtn) _bgBtn->setTouchable(true);
    setShown(_startBtn, true);
    showLoading(false);
    _startShowed = true;
    GameUtils::isLoading = false;
    if (!_settingBtn) {
        engine::trace("[login screen ready]");
        if (auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, "settingBtn", kWho)) {
            _settingBtn = std::make_shared<GameBtn>(texture);
            _settingBtn->setPos(static_cast<int>(stageWidth() - _settingBtn->width() - 12), 12);
            _settingTap = _settingBtn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                        [this](engine::Event&) { onSettingBtnClick(); });
            addChild(_settingBtn);
        }
    }
}

void LoginPanel::onBgBtnClick() {
    // The background takes taps only while the data update offers its download,
    // which is not built yet.
}

void LoginPanel::onSettingBtnClick() { std::make_shared<SettingPanel>(true)->show(); }

void LoginPanel::onAccBtnClick() { engine::trace("LoginPanel: the account panels are not built yet"); }

// ---- the server list ----

void LoginPanel::onServerSelectedViewClick() {
    if (_serverListView) return;
    if (_data) {
        onGetServerList(*_data);
        return;
    }
    LoadingSpinner::show();
    auto self = weakSelf();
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
    if (!_data) _data = reply;
    LoadingSpinner::hide();
    if (_serverListView) return;
    const auto servers = ServerListView::serversOf(detail::replyList(reply, "serverList", kListReply), kListReply);
    const int last = static_cast<int>(detail::replyInt(reply, "lastLoginSid", kListReply));
    const int last2 = static_cast<int>(detail::replyInt(reply, "lastLoginSid2", kListReply));
    _serverListView = std::make_shared<ServerListView>(last, last2, servers);
    auto self = weakSelf();
    _serverListDone = _serverListView->addEventListener(engine::Event::COMPLETE, [self](engine::Event&) {
        if (auto me = live(self)) me->onServerListComplete();
    });
    addChild(_serverListView);
    setShown(_serverSelectedView, false);
    setShown(_sTip, false);
    setShown(_startBtn, false);
}

void LoginPanel::onServerListComplete() {
    if (_serverListView) _serverListView->removeEventListener(_serverListDone);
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
            d.removeEventListener(_loginComplete);
            d.removeEventListener(_logoutComplete);
        }
        login();
    } else {
        localLogin();
    }
}

void LoginPanel::login() {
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
    me.uid = static_cast<int>(detail::replyInt(reply, "uid", kLoginReply));
    const long long exist = detail::replyInt(reply, "exist", kLoginReply, -1);
    const bool newServerGift = detail::recordFlag(reply, "isShowNewSrvGift");
    if (exist == 0) {
        // No player on this server: the token stays the one of before.
        loadTutorial(&LoginPanel::onFirstLogin);
    } else if (exist == 1) {
        UrlLoaderService::token = detail::replyText(reply, "token", kLoginReply, UrlLoaderService::defaultToken());
        me.init();
        me.nickName = detail::replyText(reply, "name", kLoginReply);
        loadTutorial(&LoginPanel::toHeroSelected);
    } else if (exist == 2) {
        UrlLoaderService::token = detail::replyText(reply, "token", kLoginReply, UrlLoaderService::defaultToken());
        if (me.init(reply)) {
            QelPanelManager::setToMain();
            PlatformManager::submitLoginInfo();
        }
    }
    GameUtils::myInfo().isShowNewSrvGift = newServerGift;
}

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
    TextureManager::initTutorial([self, next] {
        if (auto me = live(self)) ((*me).*next)();
    });
}

void LoginPanel::onFirstLogin() {
    // The screen goes first; the state stays the login state until the player
    // creation switches it.
    auto keep = shared_from_this();
    hide();
    LoadingSpinner::hide();
    if (!ConfigInfo::ISNET && !ConfigInfo::RELEASE)
        CreatePlayerProc::createPlayer();
    else
        CreatePlayerProc::showSwfMovie(1);
}

void LoginPanel::toHeroSelected() {
    LoadingSpinner::hide();
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_SELECTED);
}

void LoginPanel::localLogin() { loadTutorial(&LoginPanel::onFirstLogin); }

// ---- leaving ----

void LoginPanel::hide() {
    auto keep = shared_from_this();
    QelPanelManager::removePanel(QelPanelManager::PANEL_LOGIN);
    AppPanel::hide();
    dispose();
    TextureManager::disposeAtlas(TextureManager::ATLAS_BASE_UI);
}

void LoginPanel::dispose() {
    if (_disposed) return;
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
    if (_serverSelectedView) _serverSelectedView->removeEventListener(_serverTap);
    if (_accBtn) _accBtn->removeEventListener(_accTap);
    if (_serverListView) _serverListView->removeEventListener(_serverListDone);
    _bgBtn.reset();
    _logo.reset();
    _versionStrip.reset();
    _loadingBar.reset();
    _loadingBarTip.reset();
    _tip.reset();
    _startBtn.reset();
    _settingBtn.reset();
    _serverSelectedView.reset();
    _sTip.reset();
    _accBtn.reset();
    _aTip.reset();
    _serverListView.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
