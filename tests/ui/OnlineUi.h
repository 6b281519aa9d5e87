#pragma once
// The UI fixture with the shipped tables, a fresh player state and, on demand,
// the game server played by a loopback server (online mode, short limits).
#include <gtest/gtest.h>

#include <string>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/net/HttpClient.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "support/LoopbackServer.h"
#include "ui/PanelShots.h"
#include "ui/RewardArt.h"
#include "utils/GameUtils.h"

class OnlineUi : public RewardUiFixture {
protected:
    OnlineUi() : _isNet(varnholt::ConfigInfo::ISNET), _base(varnholt::ConfigInfo::REQUEST_BASE_URL) {
        varnholt::GameUtils::resetMyInfo();
    }
    ~OnlineUi() override {
        varnholt::ConfigInfo::ISNET = _isNet;
        varnholt::ConfigInfo::REQUEST_BASE_URL = _base;
        engine::HttpClient::setSettings(_http);
        varnholt::ServiceLoader::resetRetries();
        varnholt::GameUtils::resetMyInfo();
    }
    // A level-12 player with 40 experience into the level, gold, jade and stamina.
    static void fillPlayer(int curAP, int maxAP) {
        auto& my = varnholt::GameUtils::myInfo();
        my.nickName = "赵子龙";
        my.setExp(varnholt::StaticData::getWholeLvExp(12) + 40);
        my.setMaxAP(maxAP);
        my.setCurAP(curAP);
        my.setGold(5200);
        my.setDiamond(88);
    }
    void goOnline() {
        ASSERT_TRUE(server.running());
        varnholt::ConfigInfo::ISNET = true;
        varnholt::ConfigInfo::REQUEST_BASE_URL = server.baseUrl() + "/game";
        engine::HttpSettings quick;
        quick.connectTimeoutMs = 500;
        quick.transferTimeoutMs = 300;
        engine::HttpClient::setSettings(quick);
    }
    // The game server's answer with status 200 and that data.
    void answer(const std::string& path, const std::string& data) {
        server.on("/game" + path, vtest::LoopbackServer::reply(R"({"status":200,"data":)" + data + "}"));
    }
    bool settle() {
        return vtest::pumpUntil(hs.runtime(), [] { return engine::HttpClient::pendingCount() == 0; });
    }
    void tap(const engine::DisplayObject& object) {
        const auto [x, y] = vtest::centreOf(object);
        touch.tap(x, y);
    }

    vtest::LoopbackServer server;

private:
    bool _isNet;
    std::string _base;
    engine::HttpSettings _http = engine::HttpClient::settings();
};
