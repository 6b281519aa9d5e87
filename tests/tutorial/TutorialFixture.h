/*
 * Sets up the static state that the tutorial runs on and puts it back after the test.
 * TutorialStage does this in its constructor and destructor for the layers, tables and tutorial
 * progress. OnlineTutorial holds such a stage and, between SetUp and TearDown, points the static
 * network settings at its loopback server. As a member, the stage is there before SetUp runs and
 * goes after TearDown. Tests let game time pass with wait, let messages finish with settle, and
 * then read what arrived with reports.
 */
#pragma once
// A headless stage of the given width with the UI layers and the menu art, the
// shipped tables loaded and the tutorial at the start of a run. Online, a
// loopback server plays the game server ("/game"); the step reports go there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/net/HttpClient.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "support/HeadlessStage.h"
#include "support/LoopbackServer.h"
#include "support/MenuArt.h"
#include "support/TouchSim.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/Alert.h"
#include "utils/GameUtils.h"

namespace vtest {

class TutorialStage {
public:
    explicit TutorialStage(int width = 960) : hs(width, 640, 0x20242c), touch(hs.stage()) {
        using namespace varnholt;
        GameConstData::STAGE_WIDTH = width;
        GameConstData::STAGE_HEIGHT = 640;
        // The layers must exist before the calls below fetch the base and popup containers.
        UIMananger::init(hs.stage());
        UIMananger::setContainerSize(width, 640);
        UIMananger::getBaseContainer()->setVisible(true);
        PopupManager::setContainer(UIMananger::getPopupContainer());
        EXPECT_TRUE(loadMenuArt(hs.runtime()));
        {
            // The capture ends with this block, so it covers the loading of the tables and not the
            // traces of the test itself.
            TraceCapture quiet;
            for (const auto& name : StaticData::getAllMapNames()) StaticDataLoader(StaticData::getDataPath(name)).run();
        }
        TutorialLogic::reset();
        GameUtils::resetMyInfo();
    }
    ~TutorialStage() {
        using namespace varnholt;
        // The tutorial, alerts and popups are cleared while their layers still exist; then the
        // layers are emptied and the root leaves the stage, and the assets go after the objects
        // that were shown with them.
        TutorialUI::reset();
        TutorialLogic::reset();
        GameUtils::resetMyInfo();
        Alert::clear();
        PopupManager::removeAll();
        UIMananger::getTopContainer()->removeChildren(0, -1, true);
        UIMananger::removeAll(true);
        UIMananger::getContainer()->removeFromParent();
        Asset::disposeAll();
        engine::Stage::juggler().purge();
        // A test may choose another width, so the usual one is set again; the height is 640 for
        // every stage and needs no such step.
        GameConstData::STAGE_WIDTH = 960;
    }
    // A striped backdrop on the panel layer, so that the mask's hole shows.
    void backdrop() {
        // Strips 40 wide every 80 leave gaps of equal width; a stage of 960 gets 12 of them, the
        // last at x = 880.
        for (int x = 0; x < varnholt::GameConstData::STAGE_WIDTH; x += 80) {
            auto q = std::make_shared<engine::Quad>(40, 640, 0x6a8caf);
            q->setX(x);
            q->setTouchable(false);
            varnholt::UIMananger::add(q);
        }
    }
    // Seconds of game time.
    void wait(double seconds) { hs.runtime().advance(seconds * 1000); }

    // Declared before touch, which is built from its stage. Members are destroyed after the
    // destructor body, so the stage is still there during the cleanup.
    HeadlessStage hs;
    TouchSim touch;
};

// The same, online against a loopback game server.
class OnlineTutorial : public testing::Test {
protected:
    void SetUp() override {
        using namespace varnholt;
        ASSERT_TRUE(server.running());
        // These settings are static, so they are saved before the first one is overwritten, in the
        // order of the fields of Saved.
        _saved = {ConfigInfo::REQUEST_BASE_URL, UrlLoaderService::token, ConfigInfo::ISNET,
                  engine::HttpClient::settings()};
        ConfigInfo::REQUEST_BASE_URL = server.baseUrl() + "/game";
        UrlLoaderService::token = "tutorial-token";
        ConfigInfo::ISNET = true;
        engine::HttpClient::setSettings(patientLimits());
        ServiceLoader::resetRetries();
    }
    void TearDown() override {
        using namespace varnholt;
        ConfigInfo::REQUEST_BASE_URL = _saved.url;
        UrlLoaderService::token = _saved.token;
        ConfigInfo::ISNET = _saved.isNet;
        engine::HttpClient::setSettings(_saved.http);
        ServiceLoader::resetRetries();
    }
    static std::string ok(const nlohmann::json& data) { return nlohmann::json{{"status", 200}, {"data", data}}.dump(); }
    [[nodiscard]] std::vector<LoopbackServer::Request> reports() const {
        std::vector<LoopbackServer::Request> out;
        // The server also records other requests, so the step reports are picked out by their
        // path.
        for (auto& r : server.requests())
            if (r.path == "/game/User/incrNewTutorial") out.push_back(r);
        return out;
    }
    // Runs the network until the tutorial has no message under way; call it before reading the
    // reports.
    bool settle() {
        return settleNetwork(stage.hs.runtime(), [] { return !varnholt::TutorialLogic::isSendingMsg(); });
    }

    TutorialStage stage;
    LoopbackServer server;

private:
    struct Saved {
        std::string url, token;
        bool isNet;
        engine::HttpSettings http;
    } _saved;
};

}  // namespace vtest
