#pragma once
// The activity hub opened on one activity, online against the loopback server
// (the test answers the activity's own requests first) or offline, for the
// daily activities' tests; and a gate that holds a reply back until released.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "panelModules/gameEvent/GameEventPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"

class DailyHub : public MenuFixture {
protected:
    using Q = varnholt::QelPanelManager;

    DailyHub() {
        varnholt::TextAlert::clear();
        varnholt::Alert::clear();
        // What the main menu asks on the way between two visits, with nothing to tell.
        server.onAny(vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    }
    ~DailyHub() override {
        if (_placed) {
            _placed->removeFromParent(false);
            _placed->dispose();
        }
        _gateOpen = true;
        varnholt::Alert::clear();
        varnholt::ConfirmPanel::hide();
        varnholt::TextAlert::clear();
        varnholt::ConfigInfo::ISNET = false;
    }

    // The hub's screen state with that one activity listed and selected.
    template <class T>
    std::shared_ptr<T> openHub(int activityId) {
        // Each visit builds the hub anew.
        if (Q::curState() == Q::STATE_GAME_EVENT) {
            Q::setToMain();
            settle();
        }
        Q::setPanelState(Q::STATE_GAME_EVENT,
                         varnholt::GameEventStateData{
                             std::make_shared<const nlohmann::json>(
                                 nlohmann::json::array({{{"id", activityId}, {"isNew", 0}}})),
                             activityId});
        settle();
        _hub = std::dynamic_pointer_cast<varnholt::GameEventPanel>(Q::getPanel(Q::PANEL_GAME_EVENT));
        return _hub ? std::dynamic_pointer_cast<T>(_hub->subPanel()) : nullptr;
    }
    // The activity's panel alone where the hub puts it (offline the hub lists
    // only its built-in three).
    template <class T>
    std::shared_ptr<T> placeAlone(int activityId) {
        auto panel = std::make_shared<T>(activityId);
        panel->setPos(135, 140 + panel->y());
        hs.stage().addChild(panel);
        _placed = panel;
        return panel;
    }
    // A reply held back until openGate (or 20 s).
    vtest::LoopbackServer::Handler gated(std::string data) {
        return [this, data](const vtest::LoopbackServer::Request&, httplib::Response& res) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!_gateOpen && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            res.status = 200;
            res.set_content(R"({"status":200,"data":)" + data + "}", "application/json");
        };
    }
    void openGate() { _gateOpen = true; }
    // A refusal of the game server (status 3).
    void refuse(const std::string& path) {
        server.on("/game" + path, vtest::LoopbackServer::reply(R"({"status":3,"info":"refused"})"));
    }
    std::shared_ptr<varnholt::GameEventPanel> _hub;
    std::shared_ptr<engine::DisplayObject> _placed;

private:
    std::atomic<bool> _gateOpen{false};
};
