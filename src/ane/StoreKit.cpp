/*
 * Looks kits up in a fixed table and keeps the controllers made from it in a map by KitId.
 * StoreKit::of checks the map first, then the running system, and only then creates the extension
 * context. The map owns the controllers; callers get plain pointers that last until reset().
 */
#include "ane/StoreKit.h"

#include <array>
#include <map>

#include "engine/core/Trace.h"
#include "toolkit/platform/Platform.h"

namespace varnholt {

namespace {

// The size is explicit: an extra row does not compile until 19 is raised, while a missing row
// leaves a zeroed entry with null strings and the id Nearme.
constexpr std::array<KitInfo, 19> kKits = {{
    {KitId::Nearme, "NearmeKit.nearme", "org.marvo.ane.NearmeKit", false},
    {KitId::Lenovo, "LenovoKit.lenovo", "org.marvo.ane.LenovoKit", false},
    {KitId::Wdj, "WdjKit.wdj", "org.marvo.ane.WdjKit", false},
    {KitId::Mi, "MiKit.mi", "org.marvo.ane.MiKit", false},
    {KitId::Amigo, "AmigoKit.amigo", "org.marvo.ane.AmigoKit", false},
    {KitId::Uc, "UcKit.uc", "org.marvo.ane.UcKit", false},
    {KitId::Duoku, "DuokuKit.duoku", "org.marvo.ane.DuokuKit", false},
    {KitId::Vivo, "VivoKit.vivo", "org.marvo.ane.VivoKit", false},
    {KitId::Anzhi, "AnzhiKit.anzhi", "org.marvo.ane.AnzhiKit", false},
    {KitId::Coolpad, "CoolpadKit.coolpad", "org.marvo.ane.CoolpadKit", false},
    {KitId::Gamebox, "GameboxKit.gamebox", "org.marvo.ane.GameboxKit", false},
    {KitId::Downjoy, "DownjoyKit.downjoy", "org.marvo.ane.DownjoyKit", false},
    {KitId::Mz, "MzExtension.mzGCCCont", "org.marvo.ane.MzExtension", false},
    {KitId::Yyh, "YinYongHuiPayKit.YYHCCCont", "org.marvo.ane.YinYongHuiPayKit", false},
    {KitId::Sd, "SDKit.cont", "org.marvo.ane.SDKit", false},
    {KitId::IAppPay, "IAppPayKit.iAppPay", "org.marvo.ane.IAppPayKit", false},
    {KitId::MM, "MMPayKit.MMPay", "org.marvo.ane.MMPayKit", false},
    {KitId::MMSMS, "MMSMSPayKit.MMSMSPay", "org.marvo.ane.MMSMSPayKit", false},
    {KitId::Aisi, "AisiKit.aisi", "org.marvo.ane.AisiKit", true},
}};

std::map<KitId, std::unique_ptr<StoreKit>>& controllers() {
    static std::map<KitId, std::unique_ptr<StoreKit>> c;
    return c;
}

}  // namespace

std::span<const KitInfo> kitTable() { return kKits; }

const KitInfo& kitInfo(KitId id) {
    for (const auto& k : kKits)
        if (k.id == id) return k;
    // An id without a row falls back to the first one, Nearme's.
    return kKits.front();
}

StoreKit* StoreKit::of(KitId id) {
    auto& all = controllers();
    if (auto it = all.find(id); it != all.end()) return it->second.get();
    const auto& info = kitInfo(id);
    const auto& system = info.ios ? Platform::TYPE_IOS : Platform::TYPE_ANDROID;
    // A failure is not remembered in the map, so a later call goes through these checks again.
    if (Platform::type != system) {
        engine::trace(std::string(info.accessor) + " does not exist on this system");
        return nullptr;
    }
    auto context = engine::NativeExtension::create(info.extensionId);
    if (!context) return nullptr;
    auto kit = std::make_unique<StoreKit>(id, std::move(context));
    // Taken before the move, which leaves kit empty.
    auto* raw = kit.get();
    all[id] = std::move(kit);
    return raw;
}

void StoreKit::reset() { controllers().clear(); }

}  // namespace varnholt
