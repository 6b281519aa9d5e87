#pragma once
// The request layer's tests: a headless Runtime, a real loopback server that
// plays both servers ("/acc" the account server, "/game" the game server),
// online mode, short time limits, and the shared boxes and the request
// layer's static state reset before and after each test.
#include <gtest/gtest.h>

#include <string>

#include "data/config/ConfigInfo.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "support/LoopbackServer.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/LoadingSpinner.h"

namespace vtest {

class NetFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        _saved = {varnholt::ConfigInfo::ISNET, varnholt::ConfigInfo::ACCOUNT_BASE_URL,
                  varnholt::ConfigInfo::REQUEST_BASE_URL, varnholt::UrlLoaderService::token,
                  varnholt::UrlLoaderService::deviceToken, engine::HttpClient::settings()};
        varnholt::ConfigInfo::ISNET = true;
        varnholt::ConfigInfo::ACCOUNT_BASE_URL = server.baseUrl() + "/acc";
        varnholt::ConfigInfo::REQUEST_BASE_URL = server.baseUrl() + "/game";
        engine::HttpClient::setSettings(patientLimits());
        resetShared();
    }
    void TearDown() override {
        resetShared();
        varnholt::ConfigInfo::ISNET = _saved.isNet;
        varnholt::ConfigInfo::ACCOUNT_BASE_URL = _saved.account;
        varnholt::ConfigInfo::REQUEST_BASE_URL = _saved.game;
        varnholt::UrlLoaderService::token = _saved.token;
        varnholt::UrlLoaderService::deviceToken = _saved.deviceToken;
        engine::HttpClient::setSettings(_saved.http);
    }

    static void resetShared() {
        varnholt::ServiceLoader::resetRetries();
        varnholt::Alert::clear();
        varnholt::ConfirmPanel::hide();
        varnholt::LoadingSpinner::hide();
    }

    // Turns the loop until every exchange has ended and its reply was handled.
    bool settle() { return settleNetwork(runtime); }

    engine::Runtime runtime;
    LoopbackServer server;

private:
    struct Saved {
        bool isNet;
        std::string account;
        std::string game;
        std::string token;
        std::string deviceToken;
        engine::HttpSettings http;
    } _saved;
};

}  // namespace vtest
