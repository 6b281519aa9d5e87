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
#include "support/GameServer.h"
#include "support/LoopbackServer.h"
#include "ui/PanelShots.h"
#include "ui/RewardArt.h"
#include "utils/GameUtils.h"

class OnlineUi : public RewardUiFixture {
protected:
    OnlineUi() { varnholt::GameUtils::resetMyInfo(); }
    ~OnlineUi() override { varnholt::GameUtils::resetMyInfo(); }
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
    void goOnline() { _game.goOnline(); }
    void answer(const std::string& path, const std::string& data) { _game.answer(path, data); }
    bool settle() { return _game.settle(); }
    void tap(const engine::DisplayObject& object) {
        const auto [x, y] = vtest::centreOf(object);
        touch.tap(x, y);
    }

private:
    vtest::GameServer _game{hs.runtime()};

protected:
    vtest::LoopbackServer& server = _game.server;
};
