#pragma once
// A purchase on a phone: the store fixture with the game server on a loopback
// port, online, a logged-in player, and helpers to answer the three payment
// requests and to turn the loop until an exchange has been handled.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "engine/net/HttpClient.h"
#include "net/ServerInfo.h"
#include "net/ServiceLoader.h"
#include "platform/StoreFixture.h"
#include "support/LoopbackServer.h"
#include "data/info/myInfos/MyInfo.h"
#include "utils/GameUtils.h"

namespace vtest {

class PaymentFixture : public StoreFixture {
protected:
    void SetUp() override {
        using namespace varnholt;
        StoreFixture::SetUp();
        ASSERT_TRUE(server.running());
        ConfigInfo::ISNET = true;
        ServerInfo chosen;
        chosen.id = 3;
        chosen.name = "三区 赤壁";
        chosen.url = server.baseUrl() + "/game";
        UrlLoaderService::setCurServer(chosen);
        UrlLoaderService::token = "tok-player";
        auto& me = GameUtils::myInfo();
        me.uid = 5;
        me.nickName = "赵云";
        me.setDiamond(120);
        answerOrder({{"orderId", "o-1"}, {"amount", 6}, {"payCode", "PC6"}, {"desc", "60勾玉"}});
        answerCompletion({{"jade", 180}});
    }
    void TearDown() override {
        using namespace varnholt;
        ConfigInfo::ISNET = false;
        UrlLoaderService::clearCurServer();
        UrlLoaderService::token = UrlLoaderService::defaultToken();
        ServiceLoader::resetRetries();
        GameUtils::resetMyInfo();
        StoreFixture::TearDown();
    }

    static std::string ok(const nlohmann::json& data) { return nlohmann::json{{"status", 200}, {"data", data}}.dump(); }
    void answer(const std::string& path, const std::string& body) {
        server.on(path, [body](const LoopbackServer::Request&, httplib::Response& res) {
            res.set_content(body, "application/json");
        });
    }
    void answerOrder(const nlohmann::json& data) { answer("/game/Pay/placeOrder", ok(data)); }
    void answerCompletion(const nlohmann::json& data) {
        answer("/game/Pay/cmpltOrder", ok(data));
        answer("/game/Pay/cmpltAppStoreOrder", ok(data));
    }

    [[nodiscard]] std::vector<LoopbackServer::Request> requestsTo(const std::string& path) const {
        std::vector<LoopbackServer::Request> out;
        for (auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Turns the loop (game time and real traffic) until the condition holds.
    bool pump(const std::function<bool()>& done, int maxWallMs = SETTLE_WALL_MS) {
        return pumpAdvancing(stage.runtime(), done, maxWallMs);
    }
    // Until every exchange has ended and its reply was handled (and `also`
    // holds, when given).
    bool settle(const std::function<bool()>& also = {}) { return settleNetworkAdvancing(stage.runtime(), also); }

    LoopbackServer server;
};

}  // namespace vtest
