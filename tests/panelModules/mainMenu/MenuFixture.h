#pragma once
// The main menu's test bed: a headless stage of the width asked for (height
// 640) with the UI layers, every menu atlas and the first atlas loaded, the
// shipped tables, a fresh player state outside the tutorial, and on demand the
// game server played by a loopback server (online, short limits). The
// process-wide state it touches is put back at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "engine/animation/Juggler.h"
#include "engine/net/HttpClient.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/MainMenuPanel.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "support/GameServer.h"
#include "support/HeadlessStage.h"
#include "support/LoopbackServer.h"
#include "support/MenuArt.h"
#include "support/ShellReset.h"
#include "support/TouchSim.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/LoadingSpinner.h"
#include "ui/PanelShots.h"
#include "utils/GameUtils.h"

class MenuFixture : public ::testing::Test {
protected:
    explicit MenuFixture(int width = 960) : hs(width, 640, 0x20242c), touch(hs.stage()) {
        using namespace varnholt;
        vtest::ShellReset::resetAll();
        GameConstData::STAGE_WIDTH = width;
        ConfigInfo::isNew = true;
        UIMananger::init(hs.stage());
        UIMananger::setContainerSize(width, 640);
        UIMananger::getBaseContainer()->setVisible(true);
        PopupManager::setContainer(UIMananger::getPopupContainer());
        EXPECT_TRUE(vtest::loadMenuArt(hs.runtime()));
        bool first = false;
        TextureManager::initQEL02([&] { first = true; });
        for (int i = 0; i < 50 && !first; ++i) hs.runtime().step();
        EXPECT_TRUE(first);
        for (const auto& name : StaticData::getAllMapNames()) StaticDataLoader(StaticData::getDataPath(name)).run();
        GameUtils::resetMyInfo();
        GameUtils::preferenceInfo().setFuncIsClose(false);
        GameUtils::preferenceInfo().setHeroInforListIsClose(false);
        MainMenuTips::reset();
        MainMenuPanel::_isFirstIn = true;
        TutorialLogic::reset();
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        TutorialLogic::preTime = -1000;
        hs.runtime().advance(300);  // past the tutorial's tap lock
    }
    ~MenuFixture() override {
        using namespace varnholt;
        varnholt::PopupManager::removeAll();
        vtest::ShellReset::resetAll();
        GameUtils::resetMyInfo();
        GameUtils::preferenceInfo().setFuncIsClose(false);
        GameUtils::preferenceInfo().setHeroInforListIsClose(false);
        MainMenuTips::reset();
        MainMenuPanel::_isFirstIn = true;
        TutorialUI::reset();
        TutorialLogic::reset();
        UIMananger::getTopContainer()->removeChildren(0, -1, true);
        Asset::disposeAll();
    }

    void goOnline() { _game.goOnline(); }
    void answer(const std::string& path, const std::string& data) { _game.answer(path, data); }
    // Every request a main-menu show sends, answered with empty data.
    void answerMenu() {
        answer("/Interface/getMainInfo", R"({"remind":{}})");
        for (const char* path : {"/Notice/getNotice", "/Notice/getAnnouncement", "/Activity/getActivityInfo",
                                 "/Activity/getDoubleInfo"})
            answer(path, "[]");
    }
    bool settle() { return _game.settle(); }
    // The requests the game server saw of that path.
    int sent(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.path == "/game" + path) ++n;
        return n;
    }
    // The last request of that path (empty when none): other screens' requests
    // may end after it.
    vtest::LoopbackServer::Request lastSent(const std::string& path) const {
        vtest::LoopbackServer::Request last;
        for (const auto& r : server.requests())
            if (r.path == "/game" + path) last = r;
        return last;
    }
    void tap(const engine::DisplayObject& object) {
        const auto [x, y] = vtest::centreOf(object);
        touch.tap(x, y);
        hs.runtime().advance(250);  // the next tap is never under the tutorial's lock
    }
    // The main menu entered through the screen manager.
    std::shared_ptr<varnholt::MainMenuPanel> enterMenu(std::any data = {}) {
        using Q = varnholt::QelPanelManager;
        Q::setPanelState(Q::STATE_MAIN_MENU, std::move(data));
        return std::dynamic_pointer_cast<varnholt::MainMenuPanel>(Q::getPanel(Q::PANEL_MAIN_MENU));
    }
    template <class T>
    static std::shared_ptr<T> shownPopup() {
        for (const auto& p : varnholt::PopupManager::getInstance().popups())
            if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
        return nullptr;
    }

    vtest::HeadlessStage hs;
    vtest::TouchSim touch;

private:
    vtest::GameServer _game{hs.runtime()};

protected:
    vtest::LoopbackServer& server = _game.server;
};
