#pragma once
// The tower screens' test bed: the main menu's (headless stage, menu art,
// shipped tables, a fresh player state, the loopback game server on demand)
// with helpers to set a tower's record and the passports in the bag, and to
// read the form fields of the requests the server saw.
#include <memory>
#include <string>
#include <vector>

#include "data/gameConst/ShopItemConst.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/TowerGameInfo.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"

class TowerFixture : public MenuFixture {
protected:
    ~TowerFixture() override {
        varnholt::Alert::clear();
        varnholt::ConfirmPanel::hide();
        varnholt::TextAlert::clear();
    }

    // The record of a tower, taken floors counted from 1 as the server does.
    static std::shared_ptr<varnholt::TowerGameInfo> setTower(int id, int status, int completed = 0,
                                                             std::vector<int> takenFloors = {}, int countLeft = 1,
                                                             int revives = 0, int rank = 0) {
        auto record = std::make_shared<varnholt::TowerGameInfo>(id, rank, completed, countLeft, takenFloors, status,
                                                                revives);
        varnholt::GameUtils::myInfo().towerGameInfos[static_cast<std::size_t>(id - 1)] = record;
        return record;
    }
    static void setPassports(int count) {
        using namespace varnholt;
        auto& my = GameUtils::myInfo();
        const auto stacks = my.shopItemList();
        for (const auto& stack : stacks)
            if (stack->id() == ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID) my.removeShopItem(stack);
        if (count > 0) my.addShopItem(std::make_shared<ShopItemInfo>(ShopItemConst::TOWER_GAME_PASSPORT_ITEM_ID, count));
    }
    // The form fields of every request of that path, oldest first.
    std::vector<vtest::LoopbackServer::Request> requests(const std::string& path) const {
        std::vector<vtest::LoopbackServer::Request> out;
        for (const auto& r : server.requests())
            if (r.path == "/game" + path) out.push_back(r);
        return out;
    }
    static bool enabled(const engine::DisplayObject& button) { return button.touchable() && !button.filter(); }
};
