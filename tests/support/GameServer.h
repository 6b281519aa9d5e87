#pragma once
// The game server played by a loopback server: goOnline switches the request
// layer to it (online mode, limits a loaded machine never reaches), answer
// gives a path its reply, and settle turns the runtime until the network is
// quiet. The online mode, the
// game server's address, the HTTP limits and the retry count are put back
// when it goes.
#include <gtest/gtest.h>

#include <string>

#include "data/config/ConfigInfo.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "net/ServiceLoader.h"
#include "support/LoopbackServer.h"

namespace vtest {

class GameServer {
public:
    explicit GameServer(engine::Runtime& runtime)
        : _runtime(runtime), _isNet(varnholt::ConfigInfo::ISNET), _base(varnholt::ConfigInfo::REQUEST_BASE_URL) {}
    ~GameServer() {
        varnholt::ConfigInfo::ISNET = _isNet;
        varnholt::ConfigInfo::REQUEST_BASE_URL = _base;
        engine::HttpClient::setSettings(_http);
        varnholt::ServiceLoader::resetRetries();
    }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    void goOnline() {
        ASSERT_TRUE(server.running());
        varnholt::ConfigInfo::ISNET = true;
        varnholt::ConfigInfo::REQUEST_BASE_URL = server.baseUrl() + "/game";
        engine::HttpClient::setSettings(patientLimits());
    }
    // The game server's answer with status 200 and that data.
    void answer(const std::string& path, const std::string& data) {
        server.on("/game" + path, LoopbackServer::reply(R"({"status":200,"data":)" + data + "}"));
    }
    // The main menu's own requests answered empty: its reminders, notices,
    // news and activities.
    void answerMainMenu() {
        answer("/Interface/getMainInfo", R"({"remind":{}})");
        for (const char* path :
             {"/Notice/getNotice", "/Notice/getAnnouncement", "/Activity/getActivityInfo", "/Activity/getDoubleInfo"})
            answer(path, "[]");
    }
    bool settle() { return settleNetwork(_runtime); }

    LoopbackServer server;

private:
    engine::Runtime& _runtime;
    bool _isNet;
    std::string _base;
    engine::HttpSettings _http = engine::HttpClient::settings();
};

}  // namespace vtest
