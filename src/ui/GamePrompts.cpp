/*
 * Opens the boxes and hands what follows to callbacks, run on a button or on a server reply. The
 * stamina purchase takes two requests: the first brings the price and the refills left, the second
 * buys once the player confirms. The prefix lives in one function-level static, which the reply's
 * callback reads.
 */
#include "ui/GamePrompts.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "managers/QelPanelManager.h"
#include "net/UrlLoaderService.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"
#include "ui/TextMovie.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

std::string& rememberedPrefix() {
    static std::string prefix = "体力不够啦，";
    return prefix;
}

}  // namespace

void GamePrompts::showDiamondNotEnough() {
    ConfirmPanel::show(
        "主公，勾玉不够啦，要去购买吗？", [] { QelPanelManager::setPanelState(QelPanelManager::STATE_CASH_SHOP); },
        "购买", "我再想想");
}

void GamePrompts::showDiamondUseConfirm(int amount, std::function<void()> action) {
    ConfirmPanel::show("主公确定要花费" + std::to_string(amount) + "勾玉吗？", std::move(action), "确定", "取消");
}

const std::string& GamePrompts::apPrefix() { return rememberedPrefix(); }

void GamePrompts::showApNotEnoughPanel(const std::string& prefix) {
    rememberedPrefix() = prefix;
    UrlLoaderService::getApRestoreInfo([](const nlohmann::json& data) {
        // Read when the reply arrives, so the text carries the prefix set last.
        const std::string& pre = rememberedPrefix();
        const int leftTimes = detail::recordInt(data, "leftTimes");
        const int jade = detail::recordInt(data, "jade");
        if (leftTimes <= 0) {
            Alert::show(pre + "今天的购买体力次数已用完了,请耐心等待体力恢复吧!");
            return;
        }
        // With jade 50, maximum 120 and 2 refills left, the text after the prefix reads
        // "要花费50勾玉将体力回满至120点么？(今日可购买2次)".
        const std::string text = pre + "要花费" + std::to_string(jade) + "勾玉将体力回满至" +
                                 std::to_string(GameUtils::myInfo().maxAP()) + "点么？(今日可购买" +
                                 std::to_string(leftTimes) + "次)";
        ConfirmPanel::show(
            text,
            [] {
                // In this reply "jade" is the player's new balance, where the first reply's "jade"
                // was the price. Stamina is set to the maximum here, not read from the reply.
                UrlLoaderService::restoreAp([](const nlohmann::json& reply) {
                    TextAlert::showTextTips("体力恢复成功");
                    MyInfo& me = GameUtils::myInfo();
                    me.setDiamond(detail::recordNumber(reply, "jade"));
                    me.setCurAP(me.maxAP());
                });
            },
            "购买", "取消");
    });
}

void GamePrompts::showAboutUs() {
    // One line per entry, written with the tables' line-break marks.
    std::string text;
    for (const auto& line : GameUtils::aboutUsLines()) text += line + "\\n";
    // The mark is two characters, a backslash and an n, so two are cut: entries A and B become
    // A\nB with no mark at the end.
    if (!text.empty()) text.resize(text.size() - 2);
    std::make_shared<TextMovie>(text, nullptr, false, 1000, -820, 400)->show();
}

}  // namespace varnholt
