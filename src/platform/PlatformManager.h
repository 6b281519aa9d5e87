#pragma once
// The store platform of this build: its distribution channel and pay type.
// For now only the two codes the requests send; the store facade (login, pay,
// exit) joins this class with the login and payment screens.
namespace varnholt {

class PlatformManager {
public:
    PlatformManager() = delete;

    static constexpr int CHANNEL_LORBE = 1018;
    static constexpr int PAY_TYPE_IAPPPAY = 2;

    // Set by the shell at start-up (from "channel.dat" and "pay.dat" on phones).
    static inline int CHANNEL = CHANNEL_LORBE;
    static inline int PAY_TYPE = PAY_TYPE_IAPPPAY;
};

}  // namespace varnholt
