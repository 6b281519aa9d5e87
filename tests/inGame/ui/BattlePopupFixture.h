#pragma once
// A running battle under the HUD fixture with what the support popup and the
// end panels read: the support-item and raid tables, a player with gold and
// jade, the battle's game type as the test sets it, and on demand the game
// server played by a loopback server.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "toolkit/asset/Asset.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/ui/HudFixture.h"
#include "support/GameServer.h"
#include "support/ShippedTables.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/Alert.h"
#include "ui/LoadingSpinner.h"
#include "ui/PanelShots.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace vtest {

class BattlePopupFixture : public HudFixture {
protected:
    void SetUp() override {
        _isNet = varnholt::ConfigInfo::ISNET;
        _release = varnholt::ConfigInfo::RELEASE;
        varnholt::ConfigInfo::ISNET = false;
        for (const char* table : {"supportItem", "raid", "raidMeng", "item", "shopItem", "bossDialog"}) loadShippedTable(table);
        HudFixture::SetUp();
        // The items' icons, as a battle has them once its popup has been open.
        int pending = 0;
        for (int id : varnholt::StaticData::getAllSupportItemIDs()) {
            const std::string path = varnholt::StaticData::getSupportItemIconPath(id);
            ++pending;
            varnholt::Asset::addTextureByPath(path, path, [&] { --pending; });
        }
        for (int i = 0; i < 40 && pending > 0; ++i) battle.runtime().step();
        ASSERT_EQ(pending, 0);
        auto& my = varnholt::GameUtils::myInfo();
        my.setGold(5000);
        my.setDiamond(100);
        varnholt::GameScene::supportUseCount = 0;
        varnholt::RaidBoss::totalDamage = 0;
    }
    void TearDown() override {
        varnholt::Alert::clear();
        varnholt::LoadingSpinner::hide();
        server.reset();
        HudFixture::TearDown();
        varnholt::ConfigInfo::ISNET = _isNet;
        varnholt::ConfigInfo::RELEASE = _release;
        varnholt::GameScene::supportUseCount = 0;
        varnholt::RaidBoss::totalDamage = 0;
    }

    void setType(const std::string& type) { varnholt::GameSceneUtil::vo->type = type; }
    void online() {
        server.emplace(battle.runtime());
        server->goOnline();
    }
    void tap(const engine::DisplayObject& object) {
        const auto [x, y] = centreOf(object);
        touch.tap(x, y);
    }
    [[nodiscard]] static bool paused() { return varnholt::GameFactory::gameScene->isPaused(); }
    // The requests the game server got, by path.
    [[nodiscard]] std::vector<LoopbackServer::Request> requestsTo(const std::string& path) const {
        std::vector<LoopbackServer::Request> out;
        for (const auto& r : server->server.requests())
            if (r.path == "/game" + path) out.push_back(r);
        return out;
    }

    std::optional<GameServer> server;

private:
    bool _isNet = false;
    bool _release = true;
};

}  // namespace vtest
