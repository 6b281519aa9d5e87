/*
 * Lets a test act as the store on a phone: it picks a build, sends statuses as the store's kit
 * would and reads back what the game called. build() sets the pay type and system, and status()
 * and kitCalls() look up their extension from that pay type, so build() comes first. Calls are
 * recorded in ext, while platform events land in three vectors filled by the listeners from SetUp.
 * TearDown removes those listeners and restores the globals that SetUp saved.
 */
#pragma once
// The store platform on a phone: a scripted platform of native extensions, a
// headless stage for the timers, the account server's base address, and a
// record of the platform events with the device token each one found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ane/QihooKit.h"
#include "ane/StoreKit.h"
#include "data/config/ConfigInfo.h"
#include "net/UrlLoaderService.h"
#include "platform/NdComPlatformClient.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformManager.h"
#include "support/HeadlessStage.h"
#include "support/ScriptedExtension.h"
#include "support/ShellReset.h"
#include "toolkit/platform/Platform.h"
#include "ui/Alert.h"
#include "ui/LoadingSpinner.h"

namespace vtest {

class StoreFixture : public testing::Test {
protected:
    using P = varnholt::PlatformManager;

    void SetUp() override {
        using namespace varnholt;
        // Saved before anything is overwritten. The values fill Saved by position and both are
        // strings, so a swapped order would still compile.
        _saved = {ConfigInfo::ACCOUNT_BASE_URL, UrlLoaderService::deviceToken};
        ConfigInfo::ACCOUNT_BASE_URL = "http://acc.example";
        Platform::type = Platform::TYPE_ANDROID;
        for (const auto& type : {PlatformEvent::INIT_COMPLETE, PlatformEvent::LOGIN_COMPLETE,
                                 PlatformEvent::LOGOUT_COMPLETE})
            P::dispatcher().addEventListener(type, [this](engine::Event& e) {
                // The three vectors grow together, so one index describes one event. callsAtEvent
                // counts the calls of all extensions so far, which tells whether a call came
                // before or after the event.
                events.push_back(e.type());
                tokens.push_back(UrlLoaderService::deviceToken);
                callsAtEvent.push_back(ext.calls().size());
            });
    }
    void TearDown() override {
        using namespace varnholt;
        // The listeners capture this, and gtest creates a new fixture object for each test. Left
        // registered, they would write into a destroyed one.
        P::dispatcher().removeEventListeners();
        ConfigInfo::ACCOUNT_BASE_URL = _saved.account;
        UrlLoaderService::deviceToken = _saved.deviceToken;
    }

    // The extension id behind a pay type's handler.
    static std::string extOf(int payType) {
        using namespace varnholt;
        // The 360 and 91 families take their ids from their own classes and not from a KitId, so
        // they are answered before the table.
        if (payType == P::PAY_TYPE_360 || payType == P::PAY_TYPE_360_NEW || payType == P::PAY_TYPE_360_MARVO)
            return QihooKit::EXT_ID;
        if (payType == P::PAY_TYPE_91 || payType == P::PAY_TYPE_91_test) return NdComPlatformClient::EXT_ID;
        static const std::vector<std::pair<int, KitId>> kits = {
            {P::PAY_TYPE_OPPO, KitId::Nearme},   {P::PAY_TYPE_LENOVO, KitId::Lenovo},
            {P::PAY_TYPE_WDJ, KitId::Wdj},       {P::PAY_TYPE_WDJ_MARVO, KitId::Wdj},
            {P::PAY_TYPE_MI, KitId::Mi},         {P::PAY_TYPE_AMIGO, KitId::Amigo},
            {P::PAY_TYPE_UC, KitId::Uc},         {P::PAY_TYPE_BAIDU, KitId::Duoku},
            {P::PAY_TYPE_VIVO, KitId::Vivo},     {P::PAY_TYPE_ANZHI, KitId::Anzhi},
            {P::PAY_TYPE_COOLPAD, KitId::Coolpad}, {P::PAY_TYPE_GAMEBOX, KitId::Gamebox},
            {P::PAY_TYPE_DOWNJOY, KitId::Downjoy}, {P::PAY_TYPE_MZ, KitId::Mz},
            {P::PAY_TYPE_YYH, KitId::Yyh},       {P::PAY_TYPE_SD, KitId::Sd},
            {P::PAY_TYPE_AISI, KitId::Aisi},     {P::PAY_TYPE_IAPPPAY, KitId::IAppPay},
            {P::PAY_TYPE_MM, KitId::MM},         {P::PAY_TYPE_MM_SMS, KitId::MMSMS},
        };
        for (const auto& [type, kit] : kits)
            if (type == payType) return kitInfo(kit).extensionId;
        // A pay type without a branch or row, such as PAY_TYPE_APPSTORE, ends here with an empty
        // id. Add a row before using status() or kitCalls() with a new one.
        return {};
    }
    // Any pay type not named here is built as Android by build().
    static bool onIos(int payType) {
        return payType == P::PAY_TYPE_91 || payType == P::PAY_TYPE_91_test || payType == P::PAY_TYPE_AISI;
    }
    // A build of the pay type on its system.
    void build(int payType) {
        using namespace varnholt;
        P::PAY_TYPE = payType;
        Platform::type = onIos(payType) ? Platform::TYPE_IOS : Platform::TYPE_ANDROID;
    }
    // A status from the kit of the build (the 91 client's own statuses for 91).
    void status(const std::string& code, const std::string& level = {}) {
        using namespace varnholt;
        // 91 statuses enter through the client's singleton and not through ext, although its
        // outgoing calls are still looked up in ext by EXT_ID.
        if (P::PAY_TYPE == P::PAY_TYPE_91 || P::PAY_TYPE == P::PAY_TYPE_91_test)
            NdComPlatformClient::getInstance().emitStatus(code, level);
        else
            ext.status(extOf(P::PAY_TYPE), code, level);
    }
    // Gives function names only, without arguments, for the current pay type. After another
    // build() it answers for the new kit.
    [[nodiscard]] std::vector<std::string> kitCalls() const { return ext.functions(extOf(varnholt::PlatformManager::PAY_TYPE)); }

    // Members are destroyed in reverse order, so reset is constructed before the stage and the
    // scripted extensions and outlives both.
    ShellReset reset;
    HeadlessStage stage{960, 640};
    ScriptedExtension ext;
    std::vector<std::string> events;
    std::vector<std::string> tokens;
    std::vector<std::size_t> callsAtEvent;

private:
    struct Saved {
        std::string account;
        std::string deviceToken;
    } _saved;
};

}  // namespace vtest
