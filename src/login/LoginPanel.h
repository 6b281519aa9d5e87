#pragma once
// The first screen of the game. It runs the start-up loading on its bar, starts
// the menu music, logs the device in to the account server (through the store
// SDK of the build, or through our own e-mail accounts), shows the chosen game
// server with its list, and on the start tap logs in to that server and leads
// on by the reply: player creation, the starter-hero choice or the main menu.
// Offline (development builds) it sends nothing and leads to player creation.
//
// Online the loading is followed by the data update (the files the account
// server names are downloaded into the storage folder and re-cached) and the
// version check; a refused version offers the new package (Android) or the
// store page (iOS), an optional one the update button of the ready screen.
//
// States: loading (bar and status text), data download, version refused (the
// background asks for the download), downloading the new version (no
// touches), package saved (the background opens the installer again),
// waiting for the store login ("登录游戏中..."), ready (start, settings, the
// update button, chosen-server and, with own accounts, the account button),
// entering the game ("创建账号信息" behind the spinner). A download error
// leaves a still screen with its text; the player restarts the game.
//
// Every reply and deferred step holds the screen weakly; hide() drops the
// screen from the navigator's cache, disposes it and releases the base UI
// atlas, which only this screen uses.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "ui/AppPanel.h"

namespace engine {
class Image;
class Sprite;
class Timer;
}  // namespace engine

namespace varnholt {

class AccountBtn;
class CircleEffectGameBtn;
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
    static inline const std::string TEXT_DOWNLOAD_FILE = "下载更新文件(";
    static inline const std::string TEXT_DOWNLOAD_ERROR = "下载出错，请检查您的网络!";
    static inline const std::string TEXT_CHECK_VERSION = "检查游戏版本中...";
    static inline const std::string TEXT_VERSION_REFUSED = "版本过旧，点击下载新版本";
    static inline const std::string TEXT_DOWNLOAD_VERSION = "下载新版本中...";
    static inline const std::string TEXT_APP_STORE = "请前往APPSTORE下载最新版本";
    static inline const std::string TEXT_APK_SAVED = "下载新版本完成，请按照提示安装。";
    static inline const std::string MSG_MOBILE_DATA = "下载新版本需大量流量，建议切换到wifi环境下载，仍然继续吗？";
    static inline const std::string MSG_APK_WRITE_FAILED = "无法自动更新，点击确定后重试";
    // The data sub-version in the storage folder, and the package in the documents folder.
    static inline const std::string SUBVER_FILE = "subver";
    static inline const std::string APK_FILE = "qel/qel.apk";

    // The stored data sub-version: the first four bytes, big-endian; 0 for a
    // missing or empty file (and, with a trace line, for a shorter one).
    [[nodiscard]] static long long readSubVersion();
    // "1.23MB/20.00MB": each count divided by 1,000 (the fraction dropped), by
    // 1,000 again, with two decimals.
    [[nodiscard]] static std::string byteLabel(std::uint64_t loaded, std::uint64_t total);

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
    [[nodiscard]] const std::shared_ptr<CircleEffectGameBtn>& updateBtn() const { return _updateBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& loadingBarTip() const { return _loadingBarTip; }
    [[nodiscard]] int needUpdate() const { return _needUpdate; }
    [[nodiscard]] bool versionError() const { return _versionError; }
    [[nodiscard]] bool downloadApkComplete() const { return _downloadApkComplete; }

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
    void onBGClick();
    // ---- the data update and the version check ----
    void checkSubVersion();
    void onSubVersionCheck(const nlohmann::json& reply);
    void downloadDataFile();
    void onDataDownloadProgress(std::uint64_t loaded, std::uint64_t total);
    void downloadDataComplete(const engine::HttpResponse& response, const std::string& name, const std::string& path);
    void askServerForVersion();
    void onVersionCheck(const nlohmann::json& reply);
    void showUpdatePanel(bool closable);
    void versionOK();
    void tryToDownloadVer();
    void downloadVersion();
    void onApkDownloadProgress(std::uint64_t loaded, std::uint64_t total);
    void onApkDownloadIOError();
    void downloadAPKComplete(const engine::HttpResponse& response);
    void installAPK();
    void onUpdateBtnClick();
    void buildUpdateBtn();
    void startDownload(const std::string& url, void (LoginPanel::*progress)(std::uint64_t, std::uint64_t),
                       std::function<void(LoginPanel&, const engine::HttpResponse&)> done, bool package = false);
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

    // The data update: the files' base address and names, the next file's
    // index (advanced as its download starts) and the sub-version to record.
    std::string _updateUrl;
    std::vector<std::string> _updateDataArray;
    std::size_t _updatePos = 0;
    long long _subVer = 0;
    // The version check: 0 nothing to do, 1 forced update, 2 optional update.
    int _needUpdate = 0;
    std::string _downloadUrl;
    std::optional<std::string> _updateTitle, _updateContent;
    bool _versionError = false;
    bool _downloadApkComplete = false;
    std::shared_ptr<CircleEffectGameBtn> _updateBtn;
    engine::HttpHandle _download;

    engine::ListenerHandle _bgTap, _startTap, _settingTap, _updateTap, _serverTap, _accTap, _serverListDone;
    engine::ListenerHandle _loaderProgress, _loaderComplete;
    engine::ListenerHandle _nameChange;
    engine::ListenerHandle _initComplete, _loginComplete, _logoutComplete;
    // Ends the wait for a store kit that never reports ready.
    std::unique_ptr<engine::Timer> _initTimeout;
};

}  // namespace varnholt
