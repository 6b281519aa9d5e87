#pragma once
// What the parts of the store platform share: the state of a run, the kit
// handlers and the calls on the kits. PlatformManager.cpp holds the channels
// and pay types, PlatformManagerStatuses.cpp what each kit's statuses lead to,
// PlatformManagerKits.cpp the kits' start, login and life, and
// PlatformManagerPay.cpp the payment flow.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ane/StoreKit.h"
#include "engine/core/Timer.h"
#include "engine/native/NativeExtension.h"

namespace varnholt::detail::store {

// The status handlers, one per kit.
enum class H {
    Qihoo, Nearme, Lenovo, Wdj, Mi, Amigo, Uc, Baidu, Vivo, Anzhi, Coolpad, Gamebox, Downjoy, Mz, Yyh, Sd, Nd, Aisi,
};

struct State {
    bool isInit = false;
    std::string notifyUrl;
    std::string vivoUid;
    int yyhAndroidVersion = 0;
    std::function<void()> onPreInitComplete;
    std::function<void()> onExitComplete;
    std::unique_ptr<engine::Timer> pauseTimer;
    // The purchase under way.
    int curID = 0;
    std::string orderID;
    std::function<void()> paySuccBack;
    std::unique_ptr<engine::Timer> payInitTimer;  // a pay kit's first start that may never report
    bool payInitWaiting = false;
    bool iapListening = false;
};

[[nodiscard]] State& st();

[[nodiscard]] bool onDesktop();
[[nodiscard]] std::string accountUrl(const char* path);
// A store setting as text / as a whole number, for a kit call.
[[nodiscard]] engine::NativeValue text(const std::string& name);
[[nodiscard]] engine::NativeValue number(const std::string& name);

// Registers the handler with its kit (once); false when the kit does not exist.
bool listen(H id);
void unlisten(H id);
// A kit that cannot be reached: the platform-error box.
void unreachable(H id);
// Registers the handler and runs `function` on the kit; the platform-error box
// when the kit does not exist.
void onKit(H id, KitId kit, const std::string& function, const engine::NativeArgs& args = {});
// A call on a kit that needs no handler (buttons, pauses, exits); nothing
// where the kit does not exist.
void callKit(KitId kit, const std::string& function, const engine::NativeArgs& args = {});
// Announces a PlatformEvent of that type.
void announce(const std::string& type);

// ---- from the payment, for the status reactions ----
// A pay success: the order completes a second later, behind the spinner.
void paid();
// A pay kit reported ready: the purchase that waited for it goes on.
void payKitReady();

}  // namespace varnholt::detail::store
