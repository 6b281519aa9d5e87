#pragma once
// The bag's and the item popups' test bed: the main menu's bed with a player
// who holds the pieces and stacks a test gives, the tutorial's piece list put
// back, and helpers to enter the bag, to tap the dim mask and to find the
// popups shown.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/info/HeroPool.h"
#include "panelModules/itemList/ItemListPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"
#include "ui/components/infoPopup/ShopItemInfoPopup.h"

class BagFixture : public MenuFixture {
protected:
    BagFixture() {
        varnholt::TextAlert::clear();
        varnholt::ShopItemInfoPopup::_ids = {20001, 30001};
        varnholt::ItemListPanel::lastIndex = 0;
        varnholt::ItemListPanel::isRing2 = false;
    }
    ~BagFixture() override {
        varnholt::ConfirmPanel::hide();
        varnholt::TextAlert::clear();
        varnholt::ShopItemInfoPopup::_ids = {20001, 30001};
        varnholt::ItemListPanel::lastIndex = 0;
        varnholt::ItemListPanel::isRing2 = false;
    }

    static varnholt::MyInfo& me() { return varnholt::GameUtils::myInfo(); }
    // A piece in the bag (silently: no new-piece flag).
    static std::shared_ptr<varnholt::ItemInfo> piece(int itemId, int sid, int level = 0) {
        auto item = std::make_shared<varnholt::ItemInfo>(itemId, sid, level);
        me().addItem(item, true);
        return item;
    }
    static std::shared_ptr<varnholt::ShopItemInfo> stack(int id, int count) {
        me().addShopItem(std::make_shared<varnholt::ShopItemInfo>(id, count), true);
        return me().getShopItem(id);
    }
    static std::shared_ptr<varnholt::HeroInfo> hero(int heroId, int sid) {
        auto h = varnholt::HeroPool::createNewHero(heroId, sid);
        me().addHero(h);
        return h;
    }
    void advance(double ms) { hs.runtime().advance(ms); }
    // A tap on the dim mask, in a corner no popup covers.
    void tapMask() {
        touch.tap(4, 320);
        advance(250);
    }
    // The bag entered through the screen manager, after its 0.1 s build.
    std::shared_ptr<varnholt::ItemListPanel> enterBag(std::any data = {}) {
        using Q = varnholt::QelPanelManager;
        Q::setPanelState(Q::STATE_ITEM_LIST, std::move(data));
        advance(150);
        return std::dynamic_pointer_cast<varnholt::ItemListPanel>(Q::getPanel(Q::PANEL_ITEM_LIST));
    }
    template <class T>
    static int shownCount() {
        int n = 0;
        for (const auto& p : varnholt::PopupManager::getInstance().popups())
            if (std::dynamic_pointer_cast<T>(p)) ++n;
        return n;
    }
    // Online, answering every bag and hero request with empty data.
    void online() {
        goOnline();
        for (const char* path : {"/Bag/sellEquip", "/Bag/sellMultiEquips", "/Bag/strenEquip", "/Hero/equip",
                                 "/Bag/compound"})
            answer(path, "{}");
        answer("/Bag/useItem", "[]");
        answer("/Bag/useMultiItems", "[]");
        answer("/Activity/getDoubleInfo", "[]");  // the status bar asks it
    }
    const vtest::LoopbackServer::Request* lastRequest(const std::string& path) const {
        _requests = server.requests();
        for (auto it = _requests.rbegin(); it != _requests.rend(); ++it)
            if (it->path == "/game" + path) return &*it;
        return nullptr;
    }
    static bool hasToast(const std::string& text) {
        for (const auto& t : varnholt::TextAlert::recentTexts())
            if (t == text) return true;
        return false;
    }

private:
    mutable std::vector<vtest::LoopbackServer::Request> _requests;
};
