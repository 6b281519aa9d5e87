#pragma once
// The game's standing prompts, asked for from many screens: jade that is not
// enough, jade about to be spent, the stamina purchase, and the about text.
// Each shows the same box and does the same on its buttons wherever it is asked
// for; the texts of the about roll come from GameUtils::aboutUsLines().
#include <functional>
#include <string>

namespace varnholt {

class GamePrompts {
public:
    GamePrompts() = delete;

    // Asks whether to buy jade: "购买" leads to the cash shop, "我再想想" closes.
    static void showDiamondNotEnough();
    // Asks before spending jade; "确定" runs the action.
    static void showDiamondUseConfirm(int amount, std::function<void()> action);
    // The stamina purchase: asks the server for today's refills and their price,
    // offers one, and on "购买" buys it. The prefix is remembered for the texts.
    static void showApNotEnoughPanel(const std::string& prefix = "体力不够啦，");
    [[nodiscard]] static const std::string& apPrefix();
    // Shows the about text as a text roll on the top layer (the settings popup).
    static void showAboutUs();
};

}  // namespace varnholt
