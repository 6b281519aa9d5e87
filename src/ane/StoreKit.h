#pragma once
// The store kits other than Qihoo and 91: one controller per kit over
// ToolBase, reached through StoreKit::of, made on first use and kept for the
// run. The game only calls them by function name (KitFunction); what a kit does
// behind a name is the store's.
//
// The kits are listed once, in kitTable(): the accessor's name (for trace
// lines), the extension id and the system the kit exists on. On another system,
// or where the platform cannot make the extension, there is no controller.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "ane/ToolBase.h"

namespace varnholt {

enum class KitId {
    Nearme, Lenovo, Wdj, Mi, Amigo, Uc, Duoku, Vivo, Anzhi, Coolpad, Gamebox, Downjoy, Mz, Yyh, Sd,
    IAppPay, MM, MMSMS, Aisi,
};

struct KitInfo {
    KitId id;
    const char* accessor;     // "NearmeKit.nearme"
    const char* extensionId;  // "org.marvo.ane.NearmeKit"
    bool ios;                 // an iOS extension (else Android)
};

[[nodiscard]] std::span<const KitInfo> kitTable();
[[nodiscard]] const KitInfo& kitInfo(KitId id);

// The function names the game calls on the kits.
struct KitFunction {
    static inline const std::string INIT = "INIT";
    static inline const std::string INIT_WDJ_MARVO_PAY = "INIT_WDJ_MARVO_PAY";
    static inline const std::string LOGIN = "LOGIN";
    static inline const std::string EXIT = "EXIT";
    static inline const std::string SET_SPRITE = "SET_SPRITE";
    static inline const std::string CREATE_FLOAT_BUTTON = "CREATE_FLOAT_BUTTON";
    static inline const std::string SHOW_FLOAT_BUTTON = "SHOW_FLOAT_BUTTON";
    static inline const std::string HIDE_FLOAT_BUTTON = "HIDE_FLOAT_BUTTON";
    static inline const std::string DESTORY_FLOAT_BUTTON = "DESTORY_FLOAT_BUTTON";
    static inline const std::string SHOW_FLOATICON = "SHOW_FLOATICON";
    static inline const std::string DESTORY_FLOATICON = "DESTORY_FLOATICON";
    static inline const std::string ON_RESUME = "ON_RESUME";
    static inline const std::string ON_PAUSE = "ON_PAUSE";
    static inline const std::string SUBMIT_INFO = "SUBMIT_INFO";
    static inline const std::string SUBMIT_EX_DATA = "SUBMIT_EX_DATA";
    static inline const std::string PAY_ORDER = "PAY_ORDER";
    static inline const std::string PAY_WITH_AMOUNT = "PAY_WITH_AMOUNT";
    // iAppPay's three merchant set-ups.
    static inline const std::string INIT_IAPPPAY = "initIAppPay";
    static inline const std::string INIT_IAPPPAY_360_SOCIAL = "initIAppPayFor360Social";
    static inline const std::string INIT_IAPPPAY_LORBE = "initIAppPayForLorbe";
};

class StoreKit : public ToolBase {
public:
    StoreKit(KitId id, std::shared_ptr<engine::NativeExtension> extension)
        : ToolBase(std::move(extension)), _id(id) {}

    // The kit's controller, or null (with a trace line) where it does not exist.
    [[nodiscard]] static StoreKit* of(KitId id);
    // Forgets every controller (disposing the contexts): tests.
    static void reset();

    engine::NativeValue call(const std::string& function, const engine::NativeArgs& args = {}) const {
        return ToolBase::call(function, args);
    }
    [[nodiscard]] KitId id() const { return _id; }

private:
    KitId _id;
};

}  // namespace varnholt
