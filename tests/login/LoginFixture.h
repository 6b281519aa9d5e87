#pragma once
// The login screen as the game runs it: the display root on a headless stage
// of the given width enters the login state, whose screen loads the shipped
// data and art; a loopback server plays the account server ("/acc") and the
// game servers ("/game…"). Online is a release build (the configuration
// cannot switch it off); the offline tests take a development build.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/GameMain.h"
#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/FileStorage.h"
#include "login/LoginPanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "platform/PlatformManager.h"
#include "support/HeadlessStage.h"
#include "support/LoopbackServer.h"
#include "support/ShellReset.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/components/bars/LoadingBar.h"
#include "utils/GameUtils.h"

namespace vtest {

class LoginFixture : public testing::Test {
protected:
    explicit LoginFixture(int width = 960) : stage(width, 640) {}

    void SetUp() override {
        using namespace varnholt;
        ASSERT_TRUE(server.running());
        _saved = {ConfigInfo::ACCOUNT_BASE_URL, ConfigInfo::RELEASE_REQUEST_BASE_URL, engine::HttpClient::settings()};
        ConfigInfo::RELEASE = true;
        ConfigInfo::isNew = true;
        ConfigInfo::ACCOUNT_BASE_URL = server.baseUrl() + "/acc";
        ConfigInfo::RELEASE_REQUEST_BASE_URL = server.baseUrl() + "/release";
        engine::HttpClient::setSettings(patientLimits());
        resetLogin();
        // The data update and the version check find nothing to do unless a test says otherwise.
        server.on("/acc/Version/checkUpdate", LoopbackServer::reply(ok({{"needUpdate", 0}})));
        server.on("/acc/Version/checkVer", LoopbackServer::reply(ok({{"needUpdate", 0}})));
    }
    void TearDown() override {
        using namespace varnholt;
        if (root) root->removeFromParent(true);
        root.reset();
        resetLogin();
        ConfigInfo::ACCOUNT_BASE_URL = _saved.account;
        ConfigInfo::RELEASE_REQUEST_BASE_URL = _saved.release;
        engine::HttpClient::setSettings(_saved.http);
    }

    static void resetLogin() {
        using namespace varnholt;
        ServiceLoader::resetRetries();
        GameUtils::resetMyInfo();
        UrlLoaderService::token = UrlLoaderService::defaultToken();
        UrlLoaderService::deviceToken = UrlLoaderService::defaultDeviceToken();
        UrlLoaderService::clearCurServer();
        PlatformManager::dispatcher().removeEventListeners();
        ConfigInfo::ISNET = false;
    }

    // The account-login reply with a default server of that status at "/game".
    std::string accountReply(int aid = 77, int status = 2, const std::string& url = "") const {
        nlohmann::json data = {{"aid", aid},
                               {"loginKey", "key-" + std::to_string(aid)},
                               {"isNull", 0},
                               {"ts", 1767000000},
                               {"defaultServer",
                                {{"id", 3}, {"name", "三区 赤壁"}, {"status", status},
                                 {"url", url.empty() ? server.baseUrl() + "/game" : url}}}};
        return nlohmann::json{{"status", 200}, {"data", data}}.dump();
    }
    static std::string ok(const nlohmann::json& data) { return nlohmann::json{{"status", 200}, {"data", data}}.dump(); }

    // The root on the stage; the login state is entered and its loading starts.
    void start() {
        root = std::make_shared<varnholt::GameMain>();
        stage.stage().addChild(root);
        // On Android the shell starts the root after its splash.
        if (varnholt::Platform::type == varnholt::Platform::TYPE_ANDROID) root->start(false);
        stage.runtime().advance(200);
    }
    [[nodiscard]] std::shared_ptr<varnholt::LoginPanel> panel() const {
        using Q = varnholt::QelPanelManager;
        if (!Q::hasPanel(Q::PANEL_LOGIN)) return nullptr;
        return std::dynamic_pointer_cast<varnholt::LoginPanel>(Q::getPanel(Q::PANEL_LOGIN));
    }
    // Turns the loop (game time and real traffic) until the condition holds.
    bool pump(const std::function<bool()>& done, int maxWallMs = SETTLE_WALL_MS) {
        return pumpAdvancing(stage.runtime(), done, maxWallMs);
    }
    // Loading until the screen is ready (online: the account-login reply is in).
    bool ready() {
        return pump([this] { return panel() && panel()->isLoadComplete(); });
    }
    // The loop until every exchange has ended and its reply was handled.
    bool settle() { return settleNetworkAdvancing(stage.runtime()); }
    // A tap as the button reports it.
    template <class T>
    static void tap(const std::shared_ptr<T>& button) {
        ASSERT_TRUE(button);
        button->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    }
    // Every file the game wrote into the storage folder but the protected
    // credential store, as one text.
    static std::string storageText() {
        std::string all;
        const auto root = engine::FileStorage::rootDir(engine::Root::Storage);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            if (entry.path().parent_path().filename() == engine::CredentialStore::FOLDER) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            all += text.str();
        }
        return all;
    }
    // The requests after the data update and the version check.
    [[nodiscard]] std::vector<LoopbackServer::Request> loginRequests() const {
        std::vector<LoopbackServer::Request> out;
        for (auto& r : server.requests())
            if (r.path.rfind("/acc/Version/", 0) != 0) out.push_back(r);
        return out;
    }
    [[nodiscard]] std::vector<LoopbackServer::Request> requestsTo(const std::string& path) const {
        std::vector<LoopbackServer::Request> out;
        for (auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    ShellReset reset;
    HeadlessStage stage;
    LoopbackServer server;
    std::shared_ptr<varnholt::GameMain> root;

private:
    struct Saved {
        std::string account;
        std::string release;
        engine::HttpSettings http;
    } _saved;
};

}  // namespace vtest
