#pragma once
// The first screen of the game. It runs the start-up loading on its bar, starts
// the menu music, logs the device in to the account server (through the store
// SDK of the build, or through our own e-mail accounts), shows the chosen game
// server with its list, and on the start tap logs in to that server and leads
// on by the reply: player creation, the starter-hero choice or the main menu.
// Offline (development builds) it sends nothing and leads to player creation.
//
// States: loading (bar and status text), waiting for the store login ("登录游戏
// 中..."), ready (start, settings, chosen-server and, with own accounts, the
// account button), entering the game ("创建账号信息" behind the spinner).
//
// Every reply and deferred step holds the screen weakly; hide() drops the
// screen from the navigator's cache, disposes it and releases the base UI
// atlas, which only this screen uses.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/AppPanel.h"

namespace engine {
class Image;
class Sprite;
class Timer;
}  // namespace engine

namespace varnholt {

class AccountBtn;
class GameBtn;
class GameLab;
class GamePreLoader;
class LoadingBar;
class ServerListView;
class ServerSelectedView;

class LoginPanel : public AppPanel {
public:
    static inline const std::string TEXT_VERSION = " 版本  ";
    static inline const std::string TEXT_INIT_DATA = "初始化数据中...";
    static inline const std::string TEXT_INIT_PLATFORM = "初始化平台中...";
    static inline const std::string TEXT_LOGIN = "登录游戏中...";
    static inline const std::string TEXT_CREATE = "创建账号信息";
    static inline const std::string MSG_SERVER_DOWN = "服务器正在维护中。";
    static inline const std::string MSG_LOGIN_FAILED = "无法连接服务器，服务器已关闭。";
    static inline const std::string LABEL_EXIT = "退出游戏";
    static inline const std::string MENU_MUSIC = "qel_menu.mp3";

    explicit LoginPanel(std::string moduleName);
    ~LoginPanel() override;

    // The flag of the login state: true is a tap on the background.
    void initData(const std::any& data = {}) override;
    // The base show, then (once) the loading.
    void show() override;
    void hide() override;
    void dispose() override;

    // Goes on after the loading (and, online, the accepted version).
    void resInitComplete();
    // Sets the status text and centres it on the bar.
    void setLoadingContext(const std::string& text);

    // ---- what the screen shows, for the navigator's users and tests ----
    [[nodiscard]] bool isLoadComplete() const { return _isLoadComplete; }
    [[nodiscard]] bool startShowed() const { return _startShowed; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& bgBtn() const { return _bgBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& startBtn() const { return _startBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& settingBtn() const { return _settingBtn; }
    [[nodiscard]] const std::shared_ptr<LoadingBar>& loadingBar() const { return _loadingBar; }
    [[nodiscard]] const std::shared_ptr<GameLab>& tip() const { return _tip; }
    [[nodiscard]] const std::shared_ptr<ServerSelectedView>& serverSelectedView() const { return _serverSelectedView; }
    [[nodiscard]] const std::shared_ptr<AccountBtn>& accBtn() const { return _accBtn; }
    [[nodiscard]] const std::shared_ptr<ServerListView>& serverListView() const { return _serverListView; }
    [[nodiscard]] bool hasServerList() const { return _data.has_value(); }
    [[nodiscard]] bool disposed() const { return _disposed; }

private:
    void buildVersionStrip();
    void gameLoadCompleteHandler();
    void initPlatform();
    void loginPlatform();
    void accountLogin();
    void onAccountLogin(const nlohmann::json& reply);
    void accountLogout();
    void showServerSelectedView();
    void layoutReady();
    void showStart();
    void onBgBtnClick();
    void onStartBtnClick();
    void login();
    void onLoginFailed();
    void onLogin(const nlohmann::json& reply);
    void loadTutorial(void (LoginPanel::*next)());
    void onFirstLogin();
    void toHeroSelected();
    void localLogin();
    void onServerSelectedViewClick();
    void onGetServerList(const nlohmann::json& reply);
    void onServerListComplete();
    void onAccBtnClick();
    void onSettingBtnClick();
    void unsubscribePlatform();
    void showLoading(bool visible);
    [[nodiscard]] std::weak_ptr<LoginPanel> weakSelf();

    std::shared_ptr<GameBtn> _bgBtn;
    std::shared_ptr<engine::Image> _logo;
    std::shared_ptr<engine::Sprite> _versionStrip;
    std::shared_ptr<LoadingBar> _loadingBar;
    std::shared_ptr<GameLab> _loadingBarTip;
    std::shared_ptr<GameLab> _tip;
    std::shared_ptr<GameBtn> _startBtn;
    std::shared_ptr<GameBtn> _settingBtn;
    std::shared_ptr<ServerSelectedView> _serverSelectedView;
    std::shared_ptr<engine::Image> _sTip;
    std::shared_ptr<AccountBtn> _accBtn;
    std::shared_ptr<engine::Image> _aTip;
    std::shared_ptr<ServerListView> _serverListView;
    std::shared_ptr<GamePreLoader> _loader;
    bool _isLoadComplete = false;
    bool _startShowed = false;
    bool _loadStarted = false;
    bool _disposed = false;
    std::string _loginKey;
    // The server-list reply, held for the screen's life, and the account it
    // was fetched for.
    std::optional<nlohmann::json> _data;
    long long _dataAid = 0;

    engine::ListenerHandle _bgTap, _startTap, _settingTap, _serverTap, _accTap, _serverListDone;
    engine::ListenerHandle _loaderProgress, _loaderComplete;
    engine::ListenerHandle _nameChange;
    engine::ListenerHandle _initComplete, _loginComplete, _logoutComplete;
    // Ends the wait for a store kit that never reports ready.
    std::unique_ptr<engine::Timer> _initTimeout;
};

}  // namespace varnholt
