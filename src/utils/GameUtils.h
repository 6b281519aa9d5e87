#pragma once
// Shared game helpers reached from every screen.
namespace varnholt {

class MyInfo;

class GameUtils {
public:
    GameUtils() = delete;

    // The one player state, created on first use.
    [[nodiscard]] static MyInfo& myInfo();
    // For tests: drops the player state; the next myInfo() makes a fresh one.
    static void resetMyInfo();
    // Asks whether to buy jade: "购买" leads to the cash shop, "我再想想" closes.
    static void showDiamondNotEnough();
};

}  // namespace varnholt
