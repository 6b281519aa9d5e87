#pragma once
// The cash shop's test bed: the main menu's bed on a phone build of the
// iAppPay kit, whose native side is scripted, so that a tile's purchase runs
// the whole way (kit start, order, store payment, completion) against the
// loopback game server.
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <array>
#include <vector>

#include "ane/KitEvents.h"
#include "ane/StoreKit.h"
#include "managers/QelPanelManager.h"
#include "data/staticData/sds/PaySDS.h"
#include "panelModules/cashShop/CashShopItem.h"
#include "panelModules/cashShop/CashShopPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "platform/PlatformManager.h"
#include "support/ScriptedExtension.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/TextAlert.h"

class CashShopFixture : public MenuFixture {
protected:
    using P = varnholt::PlatformManager;
    using Q = varnholt::QelPanelManager;

    CashShopFixture() { varnholt::TextAlert::clear(); }
    ~CashShopFixture() override {
        varnholt::ConfigInfo::vardeck_test = false;
        varnholt::TextAlert::clear();
    }

    // Online on an Android build of the iAppPay kit, the menu's requests answered.
    void goOnlinePhone() {
        varnholt::Platform::type = varnholt::Platform::TYPE_ANDROID;
        P::PAY_TYPE = P::PAY_TYPE_IAPPPAY;
        goOnline();
        answerMenu();
        answer("/Pay/placeOrder", R"({"orderId":"o-1","amount":30,"payCode":"PC30","desc":"300勾玉"})");
        answer("/Pay/cmpltOrder", R"({"jade":615})");
        ext.script(kit(), varnholt::KitFunction::INIT_IAPPPAY_LORBE,
                   {{varnholt::KitEvents::INIT_SUCCESS_STATUS, "success"}});
    }
    static std::string kit() { return varnholt::kitInfo(varnholt::KitId::IAppPay).extensionId; }
    std::shared_ptr<varnholt::CashShopPanel> enterCashShop() {
        Q::setPanelState(Q::STATE_CASH_SHOP);
        return std::dynamic_pointer_cast<varnholt::CashShopPanel>(Q::getPanel(Q::PANEL_CASH_SHOP));
    }
    // The tile of that pay id; null when the grid has none.
    static std::shared_ptr<varnholt::CashShopItem> tileOf(const varnholt::CashShopPanel& shop, int payId) {
        for (const auto& tile : shop.tiles())
            if (tile->paySDS() && tile->paySDS()->id() == payId) return tile;
        return nullptr;
    }
    // The kit started and the order placed: the store's payment screen is up.
    bool orderPlaced() {
        ext.replay();
        return settle();
    }
    // Runs a started purchase to its end: the kit starts, the order is placed,
    // the store reports success, the game server confirms.
    bool completePurchase() {
        if (!orderPlaced()) return false;
        ext.status(kit(), varnholt::KitEvents::PAY_RESULT_STATUS, "success");
        hs.runtime().advance(1100);
        return settle();
    }
    // The pay table replaced by rows of (id, yuan, jade, coupon jade, double).
    static void payTable(const std::vector<std::array<int, 5>>& rows) {
        pugi::xml_document doc;
        auto root = doc.append_child("root");
        for (const auto& r : rows) {
            auto row = root.append_child("row");
            const auto field = [&](const char* name, const std::string& value) {
                row.append_child(name).text().set(value.c_str());
            };
            field("id", std::to_string(r[0]));
            field("amount", std::to_string(r[1]));
            field("diamond", std::to_string(r[2] + r[3]));
            field("diamondOriginal", std::to_string(r[2]));
            field("couponValue", std::to_string(r[3]));
            field("double", std::to_string(r[4]));
            field("icon", std::to_string(r[0] % 1000) + ".png");
            field("banner", "hot.png");
            field("enable", "1");
        }
        varnholt::StaticData::initMap(doc, varnholt::StaticData::payMapName);
    }

    vtest::ScriptedExtension ext;
};
