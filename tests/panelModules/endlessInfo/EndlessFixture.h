#pragma once
// The endless screens' and the rankings' test bed: the main menu's (the menu
// art, the shipped tables, a fresh player, the loopback game server on
// demand) with the shared boxes and toasts cleared at the end, and a player
// called "我" with jade to spend.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/ValueTween.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/TraceCapture.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"

// An entry of yesterday's rankings.
inline nlohmann::json rankEntry(int rank, const std::string& name, int maxLevel, int sid = 0) {
    return {{"rank", rank}, {"name", name}, {"maxLevel", maxLevel}, {"sid", sid}};
}

class EndlessFixture : public MenuFixture {
protected:
    static constexpr const char* ME = "我";

    EndlessFixture() {
        auto& my = varnholt::GameUtils::myInfo();
        my.nickName = ME;
        my.setDiamond(10000);
    }
    ~EndlessFixture() override {
        varnholt::Alert::clear();
        varnholt::ConfirmPanel::hide();
        varnholt::TextAlert::clear();
        varnholt::LoadingSpinner::hide();
        engine::ValueTween::killAll();
    }

private:
    std::unique_ptr<vtest::TraceCapture> _battleTrace;

protected:

    // Online, the main menu's requests answered.
    void online() {
        goOnline();
        answerMenu();
    }
    // The panel of a state entered through the screen manager.
    template <class Panel>
    std::shared_ptr<Panel> enter(const std::string& state, const std::string& panel, std::any data = {}) {
        varnholt::QelPanelManager::setPanelState(state, std::move(data));
        auto p = std::dynamic_pointer_cast<Panel>(varnholt::QelPanelManager::getPanel(panel));
        EXPECT_TRUE(p) << panel;
        return p;
    }
    // The last request of that path (empty when none came).
    vtest::LoopbackServer::Request lastRequest(const std::string& path) const {
        vtest::LoopbackServer::Request last;
        for (const auto& r : server.requests())
            if (r.path == "/game" + path) last = r;
        return last;
    }
    // An endless battle is about to start: its bosses have no dialogue rows,
    // which the battle traces.
    void battleAhead() { _battleTrace = std::make_unique<vtest::TraceCapture>(); }
    void seconds(double s) { hs.runtime().advance(static_cast<int>(s * 1000) + 10); }
    static bool enabled(const engine::DisplayObject& button) { return button.touchable() && !button.filter(); }
};
