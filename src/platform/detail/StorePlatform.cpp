/*
 * Gives the parts of the store platform their shared state and small helpers. st() returns one
 * mutable object, created on first use, so a change made by one part is seen by the others;
 * callKit() skips a kit that does not exist.
 */
#include "platform/detail/StorePlatform.h"

#include "data/config/ConfigInfo.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformManager.h"
#include "platform/StoreSettings.h"
#include "toolkit/platform/Platform.h"

namespace varnholt::detail::store {

State& st() {
    static State s;
    return s;
}

bool onDesktop() { return Platform::type != Platform::TYPE_ANDROID && Platform::type != Platform::TYPE_IOS; }

std::string accountUrl(const char* path) { return ConfigInfo::ACCOUNT_BASE_URL + path; }

engine::NativeValue text(const std::string& name) { return StoreSettings::value(name); }
// An unset or malformed setting reaches the kit as 0, since the lookup reports no failure.
engine::NativeValue number(const std::string& name) {
    return static_cast<std::int64_t>(StoreSettings::number(name));
}

void callKit(KitId kit, const std::string& function, const engine::NativeArgs& args) {
    if (auto* k = StoreKit::of(kit)) k->call(function, args);
}

void announce(const std::string& type) {
    PlatformEvent event(type);
    PlatformManager::dispatcher().dispatchEvent(event);
}

}  // namespace varnholt::detail::store
