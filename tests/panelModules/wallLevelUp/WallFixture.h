#pragma once
// The wall screens' test bed: the hero screen's (headless stage, menu art,
// shipped tables, fixture players, the loopback game server on demand) with
// the wall and talent screens entered through the screen manager, frames
// stepped at the game's 30 a second, and the toasts said.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/wallLevelUp/WallLevelUpPanel.h"
#include "panelModules/wallTalent/WallTalentPanel.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"

template <int Width = 960>
class WallFixtureOf : public HeroListFixtureOf<Width> {
public:
    using Base = HeroListFixtureOf<Width>;
    using Q = varnholt::QelPanelManager;
    static constexpr double kFrameMs = 1000.0 / 30;

    WallFixtureOf() {
        varnholt::TextAlert::clear();
        plainWall();
    }
    // The offline player's rich crossbow and talents made a beginner's: grade 1,
    // both levels 1, no money, every talent at level 0.
    static void plainWall() {
        auto& my = Base::my();
        my.setCurBowLevel(1);
        my.setBowAtkLv(1);
        my.setBowSpdLv(1);
        my.setGold(0);
        my.setDiamond(0);
        my.setCurWallTalent(varnholt::MyInfo::getDefautWallTalent());
    }
    ~WallFixtureOf() override { varnholt::ConfirmPanel::hide(); }

    std::shared_ptr<varnholt::WallLevelUpPanel> enterWall() {
        Q::setPanelState(Q::STATE_WALL_LEVELUP);
        this->hs.runtime().advance(50);
        return wall();
    }
    static std::shared_ptr<varnholt::WallLevelUpPanel> wall() {
        if (!Q::hasPanel(Q::PANEL_WALL_LEVELUP)) return nullptr;
        return std::dynamic_pointer_cast<varnholt::WallLevelUpPanel>(Q::getPanel(Q::PANEL_WALL_LEVELUP));
    }
    std::shared_ptr<varnholt::WallTalentPanel> enterTalents() {
        Q::setPanelState(Q::STATE_WALL_TALENT);
        this->hs.runtime().advance(50);
        return talents();
    }
    static std::shared_ptr<varnholt::WallTalentPanel> talents() {
        if (!Q::hasPanel(Q::PANEL_WALL_TALENT)) return nullptr;
        return std::dynamic_pointer_cast<varnholt::WallTalentPanel>(Q::getPanel(Q::PANEL_WALL_TALENT));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) this->hs.runtime().advance(kFrameMs);
    }
    static bool said(const std::string& text) {
        const auto& texts = varnholt::TextAlert::recentTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The toasts of this text among the recent ones (the list outlives a test).
    static int saidTimes(const std::string& text) {
        const auto& texts = varnholt::TextAlert::recentTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // Replaces a table with these rows (the next fixture loads the shipped ones again).
    static void fillTable(const std::string& table, const std::string& rows) {
        pugi::xml_document doc;
        const std::string text = "<root>" + rows + "</root>";
        ASSERT_TRUE(doc.load_string(text.c_str())) << text;
        varnholt::StaticData::initMap(doc, table);
    }
    // A path answered after a real pause, so that taps in between meet the request still out.
    void answerSlowly(const std::string& path, const std::string& body = R"({"status":200,"data":{}})") {
        this->server.on("/game" + path, [body](const vtest::LoopbackServer::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.status = 200;
            res.set_content(body, "application/json");
        });
    }
    void refuse(const std::string& path) {
        this->server.on("/game" + path, vtest::LoopbackServer::reply(R"({"status":7,"info":"不行","keep":1})"));
    }
};
using WallFixture = WallFixtureOf<960>;
