#pragma once
// The tavern and shop screen's test bed: the main menu's bed with the recruit
// state and the item shop's list put back to the start of a run, and the
// screen entered the way a player enters it, through the main menu's tavern
// button.
#include <memory>
#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "engine/display/Image.h"
#include "panelModules/mainMenu/MainMenuBtn.h"
#include "panelModules/mainMenu/MainMenuBtns.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/shop/ItemShopData.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "panelModules/shop/ShopPanel.h"
#include "panelModules/shop/TravenHeroItemView.h"
#include "ui/TextAlert.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/TopIndexLabBtn.h"

class ShopFixture : public MenuFixture {
protected:
    explicit ShopFixture(int width = 960) : MenuFixture(width) {
        varnholt::SeekHeroUtil::reset();
        varnholt::ItemShopData::reset();
        varnholt::TextAlert::clear();
    }
    ~ShopFixture() override {
        varnholt::SeekHeroUtil::reset();
        varnholt::ItemShopData::reset();
        varnholt::TextAlert::clear();
    }

    // The main menu, then its "酒馆" button; the screen after its 0.1 s rebuild.
    std::shared_ptr<varnholt::ShopPanel> enterShop() {
        using Q = varnholt::QelPanelManager;
        // Not the first main menu of the run: no announcements in the way.
        varnholt::MainMenuPanel::_isFirstIn = false;
        auto menu = enterMenu();
        if (!menu) return nullptr;
        if (varnholt::ConfigInfo::ISNET) settle();
        tap(*menu->btns()->shopBtn());
        EXPECT_EQ(Q::curState(), Q::STATE_SHOP);
        if (Q::curState() != Q::STATE_SHOP) return nullptr;
        auto shop = std::dynamic_pointer_cast<varnholt::ShopPanel>(Q::getPanel(Q::PANEL_SHOP));
        hs.runtime().advance(150);
        return shop;
    }
    // Online with room for a busy machine: these tests time no request, and a
    // reply that takes longer than the short limits must not fail them.
    void goOnline() {
        MenuFixture::goOnline();
        engine::HttpSettings roomy;
        roomy.connectTimeoutMs = 3000;
        roomy.transferTimeoutMs = 5000;
        engine::HttpClient::setSettings(roomy);
    }
    void advance(double ms) { hs.runtime().advance(ms); }
    // Online, from the main menu with its requests answered: the player buys
    // from a screen that has talked to the server already.
    void onlineFromMenu() {
        goOnline();
        answerMenu();
        varnholt::MainMenuPanel::_isFirstIn = false;
        enterMenu();
        settle();
    }
    // The recruit state of the server, pubs 1 to 3.
    static nlohmann::json recruit(int t1, int c1, int t2, int c2, int t3, int c3) {
        return {{"cntDown1", t1}, {"leftChance1", c1}, {"cntDown2", t2},
                {"leftChance2", c2}, {"cntDown3", t3}, {"leftChance3", c3}};
    }
    void answerRecruit(const nlohmann::json& state) { answer("/Store/getRecruitInfo", state.dump()); }
    // The answer after a pause of the server, so that the screen is seen waiting.
    void answerLate(const std::string& path, const std::string& data, int ms = 120) {
        auto body = R"({"status":200,"data":)" + data + "}";
        server.on("/game" + path, [body, ms](const vtest::LoopbackServer::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            res.status = 200;
            res.set_content(body, "application/json");
        });
    }
    void refuse(const std::string& path) {
        server.on("/game" + path, vtest::LoopbackServer::reply(R"({"status":3,"info":"忙"})"));
    }
    const vtest::LoopbackServer::Request* lastRequest(const std::string& path) const {
        _requests = server.requests();
        for (auto it = _requests.rbegin(); it != _requests.rend(); ++it)
            if (it->path == "/game" + path) return &*it;
        return nullptr;
    }

private:
    mutable std::vector<vtest::LoopbackServer::Request> _requests;
};
